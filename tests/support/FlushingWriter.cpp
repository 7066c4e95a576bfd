#include "FlushingWriter.h"

#include "TestFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <sys/types.h>

FlushingWriter::FlushingWriter(const QString& sBeside, int nWriters, int nMegabytesEach)
    : m_folder(QDir(sBeside).filePath("flushing-writer-XXXXXX")), m_nWriters(nWriters),
      m_nMegabytes(nMegabytesEach)
{
    m_folder.setAutoRemove(false);
}

FlushingWriter::~FlushingWriter()
{
    stop();
}

// Each writer counts its flushes by a line in its own log, so the test can wait for the first one.
bool FlushingWriter::start(QString* pWhy)
{
    if (!m_folder.isValid()) {
        *pWhy = "no folder for the flushing writers: " + m_folder.errorString();
        return false;
    }
    // Each writer ends once the test is gone, also a test that crashed or was killed before stop(): a writer
    // left behind would hold every later test's disk busy.
    const QString sLoop = QStringLiteral("i=0; while [ $i -lt %1 ]; do "
                                         "( while kill -0 %3 2>/dev/null; do "
                                         "dd if=/dev/zero of=\"$0/big$i\" bs=1M count=%2 "
                                         "conv=fsync status=none && echo >> \"$0/done\"; "
                                         "done; rm -f \"$0/big$i\" ) & i=$((i+1)); done; wait");
    // setsid: the writers form a group of their own, which stop() ends as a whole by its id.
    m_group.start("setsid", {"sh", "-c",
                             sLoop.arg(m_nWriters).arg(m_nMegabytes).arg(QCoreApplication::applicationPid()),
                             m_folder.path()});
    if (!m_group.waitForStarted(5000)) {
        *pWhy = "the flushing writers did not start: " + m_group.errorString();
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(m_folder.filePath("big0")) && clock.elapsed() < 10000)
        QThread::msleep(10);
    if (!QFileInfo::exists(m_folder.filePath("big0"))) {
        *pWhy = "the flushing writers wrote nothing";
        stop();
        return false;
    }
    return true;
}

void FlushingWriter::stop()
{
    if (m_group.state() == QProcess::NotRunning)
        return;
    ::kill(-pid_t(m_group.processId()), SIGKILL);
    m_group.waitForFinished(5000);
    // Their large files go in a process of their own: freeing them waits for the busy disk too.
    QProcess::startDetached("rm", {"-rf", m_folder.path()});
}

int FlushingWriter::flushes() const
{
    QFile done(QDir(m_folder.path()).filePath("done"));
    return done.open(QIODevice::ReadOnly) ? int(done.size()) : 0;
}

bool FlushingWriter::wanted()
{
    return qEnvironmentVariableIsSet("WENDO_TEST_BUSY_DISK");
}

QString FlushingWriter::diskFolder()
{
    return QStringLiteral("/var/tmp");
}

void FlushingWriter::keepOnlyAgentDataOnDisk()
{
    TestFolders::setDataParent(diskFolder());
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
}
