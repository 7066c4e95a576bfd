#include "DesktopHandoff.h"

#include "NoFollowFile.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
// Enough for the handler's own message ("no method available for opening ...").
constexpr int MAX_ERROR_OUTPUT = 4096;
constexpr int MAX_ERROR_TEXT = 400;
// How often a handler is asked whether it has ended: often until the outcome is known, then rarely (a
// browser run in the foreground may run for days).
constexpr int EARLY_POLL_MS = 50;
constexpr int LATE_POLL_MS = 1000;
constexpr int PRIVATE_MODE = 0600;

QAtomicInt g_nRuns;
} // namespace

bool DesktopHandoff::findHandler(QString* pProgram, QStringList* pArgs)
{
    QString sProgram = QStandardPaths::findExecutable("xdg-open");
    QStringList lstArgs;
    if (sProgram.isEmpty()) {
        sProgram = QStandardPaths::findExecutable("gio");
        lstArgs = QStringList{"open"};
    }
    if (sProgram.isEmpty())
        return false;
    *pProgram = sProgram;
    *pArgs = lstArgs;
    return true;
}

void DesktopHandoff::start(const QString& sTarget, const QString& sWorkDir, const HandoffWatch& watch)
{
    QString sProgram;
    QStringList lstArgs;
    if (!findHandler(&sProgram, &lstArgs)) {
        watch.reportOutcome(HandoffWatch::NO_HANDLER,
                            QString("no desktop handler (xdg-open or gio) opens \"%1\"").arg(sTarget));
        return;
    }
    QFile errorFile;
    const QString sErrorFile = openErrorFile(watch.sScratchDir, &errorFile);
    QString sWhy;
    const qint64 nPid = DetachedProcess::start(sProgram, lstArgs << sTarget, sWorkDir,
                                               errorFile.isOpen() ? errorFile.handle() : -1, &sWhy);
    // The handler has its own copy: the agent keeps no descriptor of it.
    errorFile.close();
    if (nPid < 0) {
        if (!sErrorFile.isEmpty())
            QFile::remove(sErrorFile);
        watch.reportOutcome(HandoffWatch::NOT_OPENED,
                            QString("\"%1\" did not start for \"%2\" (%3)")
                                .arg(QFileInfo(sProgram).fileName(), sTarget, sWhy));
        return;
    }
    // Deletes itself once its handler has ended.
    new DesktopHandoff(nPid, sProgram, sTarget, sErrorFile, watch);
}

// A private file of its own for each run; "" (the null device) when the folder takes none.
QString DesktopHandoff::openErrorFile(const QString& sDir, QFile* pFile)
{
    if (sDir.isEmpty())
        return QString();
    const QString sPath = QString("%1/handler-%2-%3.err")
                              .arg(sDir)
                              .arg(QCoreApplication::applicationPid())
                              .arg(g_nRuns.fetchAndAddRelaxed(1));
    QString sError;
    if (NoFollowFile::createNew(sPath, PRIVATE_MODE, QIODevice::WriteOnly, pFile, &sError) !=
        NoFollowFile::DONE)
        return QString();
    return sPath;
}

DesktopHandoff::DesktopHandoff(qint64 nPid, const QString& sProgram, const QString& sTarget,
                               const QString& sErrorFile, const HandoffWatch& watch)
    : m_nPid(nPid), m_watch(watch), m_sName(QFileInfo(sProgram).fileName()), m_sTarget(sTarget),
      m_sErrorFile(sErrorFile)
{
    m_handOver.setSingleShot(true);
    connect(&m_poll, &QTimer::timeout, this, &DesktopHandoff::poll);
    connect(&m_handOver, &QTimer::timeout, this, &DesktopHandoff::onHandOverTime);
    m_poll.start(EARLY_POLL_MS);
    // The hand-over time counts from the handler's start, which is now.
    m_handOver.start(qMax(0, m_watch.nHandOverMs));
}

void DesktopHandoff::poll()
{
    int nCode = 0;
    const DetachedProcess::State eState = DetachedProcess::poll(m_nPid, &nCode);
    if (eState != DetachedProcess::RUNNING)
        ended(eState, nCode);
}

void DesktopHandoff::onHandOverTime()
{
    // An end not yet polled decides before the time does.
    int nCode = 0;
    const DetachedProcess::State eState = DetachedProcess::poll(m_nPid, &nCode);
    if (eState != DetachedProcess::RUNNING) {
        ended(eState, nCode);
        return;
    }
    m_bReported = true;
    m_poll.setInterval(LATE_POLL_MS);
    // The program it runs writes on into the removed file: no name of it stays behind.
    if (!m_sErrorFile.isEmpty())
        QFile::remove(m_sErrorFile);
    m_sErrorFile.clear();
    m_watch.reportOutcome(HandoffWatch::HANDED_OVER,
                          QString("\"%1\" still runs %2 ms after it started for \"%3\": taken over")
                              .arg(m_sName)
                              .arg(m_watch.nHandOverMs)
                              .arg(m_sTarget));
}

void DesktopHandoff::ended(DetachedProcess::State eState, int nCode)
{
    m_poll.stop();
    m_handOver.stop();
    const QString sEnd = endText(eState, nCode);
    const bool bFailed = eState == DetachedProcess::EXITED && nCode != 0;
    // What the report needs is taken first: a late end may open a box, and this run is gone after it.
    const HandoffWatch watch = m_watch;
    const bool bLate = m_bReported;
    m_bReported = true;
    deleteLater();
    if (bLate) {
        watch.reportLateEnd(bFailed, sEnd);
        return;
    }
    // A signal before the hand-over time is no handler that opened something; an end that cannot be
    // learned is never told as a failure.
    const bool bHandedOver =
        (eState == DetachedProcess::EXITED && nCode == 0) || eState == DetachedProcess::LOST;
    watch.reportOutcome(bHandedOver ? HandoffWatch::HANDED_OVER : HandoffWatch::NOT_OPENED, sEnd);
}

QString DesktopHandoff::endText(DetachedProcess::State eState, int nCode)
{
    QString sText;
    if (eState == DetachedProcess::LOST)
        sText = QString("the end of \"%1\" for \"%2\" cannot be learned").arg(m_sName, m_sTarget);
    else if (eState == DetachedProcess::SIGNALLED)
        sText = QString("\"%1\" was ended by a signal for \"%2\"").arg(m_sName, m_sTarget);
    else if (nCode == 0)
        sText = QString("\"%1\" ended well for \"%2\"").arg(m_sName, m_sTarget);
    else
        sText = QString("\"%1\" ended with exit status %2 for \"%3\"").arg(m_sName).arg(nCode).arg(m_sTarget);
    const QString sOutput = takeErrorOutput();
    return sOutput.isEmpty() ? sText : QString("%1: %2").arg(sText, sOutput);
}

// The start of what the handler wrote on its standard error; its file is removed.
QString DesktopHandoff::takeErrorOutput()
{
    if (m_sErrorFile.isEmpty())
        return QString();
    QFile file;
    QString sError;
    QByteArray output;
    if (NoFollowFile::openExisting(m_sErrorFile, QIODevice::ReadOnly, &file, &sError) == NoFollowFile::DONE)
        output = file.read(MAX_ERROR_OUTPUT);
    file.close();
    QFile::remove(m_sErrorFile);
    m_sErrorFile.clear();
    return QString::fromLocal8Bit(output).simplified().left(MAX_ERROR_TEXT);
}
