#include "HandlerOutput.h"

#include "DetachedProcess.h"
#include "NoFollowFile.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QSet>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr int MAX_TEXT = 400;
constexpr int PRIVATE_MODE = 0600;

QAtomicInt g_nRuns;

// The files of this run still on disk: a handler still starting when the agent ends leaves none behind
// (what a browser writes there may name the page it was given).
QMutex g_liveMutex;
QSet<QString>& liveFiles()
{
    static QSet<QString> files;
    return files;
}

void removeAllFiles()
{
    QMutexLocker lock(&g_liveMutex);
    for (const QString& sPath : qAsConst(liveFiles()))
        QFile::remove(sPath);
    liveFiles().clear();
}

void keepFile(const QString& sPath)
{
    QMutexLocker lock(&g_liveMutex);
    static bool bAtEnd = false;
    if (!bAtEnd && QCoreApplication::instance()) {
        qAddPostRoutine(removeAllFiles);
        bAtEnd = true;
    }
    liveFiles().insert(sPath);
}

void dropFile(const QString& sPath)
{
    QMutexLocker lock(&g_liveMutex);
    liveFiles().remove(sPath);
}

// A program of the system by its full path: the drain must not depend on what PATH holds.
QString systemProgram(const QString& sName)
{
    for (const char* pDir : {"/usr/bin/", "/bin/"}) {
        const QString sPath = QString::fromLatin1(pDir) + sName;
        if (::access(QFile::encodeName(sPath).constData(), X_OK) == 0)
            return sPath;
    }
    return QString();
}
} // namespace

HandlerOutput::~HandlerOutput()
{
    closeEnds();
    forget();
}

QString HandlerOutput::scratchPath(const QString& sDir, const QString& sSuffix)
{
    return QString("%1/handler-%2-%3%4")
        .arg(sDir)
        .arg(QCoreApplication::applicationPid())
        .arg(g_nRuns.fetchAndAddRelaxed(1))
        .arg(sSuffix);
}

bool HandlerOutput::open(const QString& sDir, QString* pWhy)
{
    const QString sShell = systemProgram("sh");
    const QString sCopy = systemProgram("dd");
    const QString sDiscard = systemProgram("cat");
    if (sShell.isEmpty() || sCopy.isEmpty() || sDiscard.isEmpty()) {
        *pWhy = "sh, dd or cat is missing";
        return false;
    }
    const QString sPath = scratchPath(sDir, ".err");
    QFile file;
    if (NoFollowFile::createNew(sPath, PRIVATE_MODE, QIODevice::WriteOnly, &file, pWhy) != NoFollowFile::DONE)
        return false;
    int nEnds[2] = {-1, -1};
    // Close-on-exec: a program another thread of the agent starts meanwhile takes no end along.
    if (::pipe2(nEnds, O_CLOEXEC) != 0) {
        *pWhy = QString::fromLocal8Bit(strerror(errno));
        file.close();
        QFile::remove(sPath);
        return false;
    }
    m_nReadEnd = nEnds[0];
    m_nWriteEnd = nEnds[1];
    m_sFile = sPath;
    keepFile(m_sFile);
    // One byte at a time, so each is in the file as soon as it is read; the rest to the null device.
    DetachedProcess::Streams streams;
    streams.nInput = m_nReadEnd;
    streams.nOutput = file.handle();
    m_nDrainPid = DetachedProcess::start(
        sShell,
        {"-c", QString("\"$1\" bs=1 count=%1 2>/dev/null; exec \"$2\" >/dev/null").arg(MAX_KEPT), "drain",
         sCopy, sDiscard},
        "/", streams, pWhy);
    file.close();
    ::close(m_nReadEnd);
    m_nReadEnd = -1;
    if (m_nDrainPid < 0) {
        closeEnds();
        forget();
        return false;
    }
    return true;
}

void HandlerOutput::letGo(bool bStarted)
{
    closeEnds();
    if (bStarted || m_nDrainPid < 0)
        return;
    // Never started, so nothing to drain: the drain is ended and reaped at once.
    ::kill(pid_t(m_nDrainPid), SIGKILL);
    int nCode = 0;
    while (DetachedProcess::poll(m_nDrainPid, &nCode) == DetachedProcess::RUNNING)
        ::usleep(1000);
    m_nDrainPid = -1;
    forget();
}

bool HandlerOutput::drainEnded()
{
    if (m_nDrainPid < 0)
        return true;
    int nCode = 0;
    if (DetachedProcess::poll(m_nDrainPid, &nCode) == DetachedProcess::RUNNING)
        return false;
    m_nDrainPid = -1;
    return true;
}

QString HandlerOutput::take()
{
    if (m_sFile.isEmpty())
        return QString();
    QFile file;
    QString sError;
    QByteArray output;
    if (NoFollowFile::openExisting(m_sFile, QIODevice::ReadOnly, &file, &sError) == NoFollowFile::DONE)
        output = file.read(MAX_KEPT);
    file.close();
    forget();
    return QString::fromLocal8Bit(output).simplified().left(MAX_TEXT);
}

void HandlerOutput::forget()
{
    if (m_sFile.isEmpty())
        return;
    QFile::remove(m_sFile);
    dropFile(m_sFile);
    m_sFile.clear();
}

void HandlerOutput::closeEnds()
{
    for (int* pFd : {&m_nReadEnd, &m_nWriteEnd}) {
        if (*pFd >= 0)
            ::close(*pFd);
        *pFd = -1;
    }
}
