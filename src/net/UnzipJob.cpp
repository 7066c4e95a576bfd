#include "UnzipJob.h"

#include "core/AgentFolders.h"
#include "core/DebugLog.h"
#include "core/DeviceWriteRecord.h"
#include "core/DiskFailure.h"
#include "core/FolderFailure.h"
#include "platform/ArchiveTool.h"
#include "platform/ChildProcess.h"
#include "platform/HeldInhibitor.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace
{
// What of the program's output file is logged at its end: its last lines.
const qint64 g_nOutputLogLimit = 64 * 1024;
} // namespace

UnzipJob::UnzipJob(const QString& sArchive, const QString& sOutputDir, Target eTarget, const QString& sDevice)
    : m_sArchive(sArchive), m_sOutputDir(sOutputDir), m_sDevice(sDevice), m_eTarget(eTarget)
{
    m_watchTimer.setInterval(m_stall.pollMs());
    connect(&m_watchTimer, &QTimer::timeout, this, &UnzipJob::slotWatch);
}

UnzipJob::~UnzipJob()
{
    stop();
}

void UnzipJob::start()
{
    const QString sProgram = Platform::archiveProgram(AgentFolders::programDir());
    if (sProgram.isEmpty()) {
        writeLog(1,
                 "[WorkerThread][doUnzip] no archive program: no 7z beside the program and no 7z, 7zz or 7za "
                 "on PATH");
        report(-1, QProcess::CrashExit);
        return;
    }
    if (!AgentFolders::makeOwnDir(m_sOutputDir)) {
        writeLog(1, "[WorkerThread][doUnzip] cannot create %s", qUtf8Printable(m_sOutputDir));
        report(-1, QProcess::CrashExit);
        return;
    }
    if (m_eTarget == DEVICE && !canRecord()) {
        report(NOT_RECORDED, QProcess::CrashExit);
        return;
    }
    auto* pChild = new ChildProcess(this);
    m_pProcess = pChild;
    m_pProcess->setProcessChannelMode(QProcess::MergedChannels);
    m_pProcess->setReadChannel(QProcess::StandardOutput);
    // The desktop's hold, which the program holds too: it lasts as long as the write.
    int nHold = -1;
    if (m_eTarget == DEVICE) {
        prepareDeviceWrite(pChild);
        nHold = HeldInhibitor::takeCopyOnceAnswered();
        pChild->setInheritedDescriptor(nHold);
    } else {
        // Output to a file leaves nothing to read: only a pipe's lines are logged as they come.
        connect(m_pProcess, &QProcess::readyReadStandardOutput, this, &UnzipJob::slotDisplay);
    }
    // "-y" answers every question; a closed input keeps anything else from waiting for an answer.
    m_pProcess->setStandardInputFile(QProcess::nullDevice());
    connect(m_pProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &UnzipJob::slotFinished);
    connect(m_pProcess, &QProcess::errorOccurred, this, &UnzipJob::slotError);
    connect(m_pProcess, &QProcess::started, this, &UnzipJob::slotStarted);
    const QStringList lstArgs = ArchiveTool::extractArgs(m_sArchive, m_sOutputDir);
    writeLog(1, "[WorkerThread][doUnzip] %s %s", qUtf8Printable(sProgram), qUtf8Printable(lstArgs.join(' ')));
    m_pProcess->start(sProgram, lstArgs, QIODevice::ReadOnly);
    if (nHold >= 0)
        ::close(nHold); // the program has its own copy now
    if (m_eTarget == DEVICE)
        recordDeviceWrite(pChild);
}

void UnzipJob::prepareDeviceWrite(ChildProcess* pChild)
{
    pChild->setOutlivesAgent(true);
    if (!pChild->setHeldUntilReleased())
        writeLog(1, "[WorkerThread][doUnzip] the program cannot wait for its record: it runs at once");
    QFile::remove(outputFile());
    m_pProcess->setStandardOutputFile(outputFile(), QIODevice::Truncate);
}

// The record's folder is the agent's own: one that cannot be made is told as such, before anything runs.
bool UnzipJob::canRecord()
{
    const FolderFailure::Watch watch;
    if (AgentFolders::makeOwnDir(AgentFolders::tempDir()))
        return true;
    m_sFailureResult = watch.seen() ? FolderFailure::result(watch.folder()) : QString(DiskFailure::RESULT);
    writeLog(1, "[WorkerThread][doUnzip] no folder for the device write's record: nothing is written");
    return false;
}

// The program waits, before its first byte, for its record: an agent that ends in between lets it go
// unrun, so a write that outlives the agent is always one that its next start finds. A record that cannot
// be written lets it go unrun too: the next start could not know of the write.
void UnzipJob::recordDeviceWrite(ChildProcess* pChild)
{
    const qint64 nPid = pChild->processId();
    if (nPid <= 0)
        return; // not started: its error follows
    const FolderFailure::Watch watch;
    DeviceWriteRecord::noteOwn(nPid, true);
    if (!DeviceWriteRecord::write(nPid, m_sOutputDir, m_sDevice)) {
        DeviceWriteRecord::noteOwn(nPid, false);
        // The disk that took no record: full or read-only, unless a folder of ours stood in the way.
        m_sFailureResult =
            watch.seen() ? FolderFailure::result(watch.folder()) : QString(DiskFailure::RESULT);
        writeLog(
            1, "[WorkerThread][doUnzip] the device write is not recorded: the archive program does not run");
        stop();
        QFile::remove(outputFile());
        report(NOT_RECORDED, QProcess::CrashExit);
        return;
    }
    m_nRecordedPid = nPid;
    // A child that is not told ends without running the program: its exit code then reports the failure.
    if (!pChild->release())
        writeLog(1, "[WorkerThread][doUnzip] the archive program could not be let go: it does not run");
}

void UnzipJob::stop()
{
    m_watchTimer.stop();
    if (!m_pProcess)
        return;
    if (m_pProcess->state() != QProcess::NotRunning)
        writeLog(1, "[WorkerThread][~WorkerThread] killing the archive program");
    ChildProcess::killAndRelease(m_pProcess);
    m_pProcess = nullptr;
    endRecord();
}

void UnzipJob::slotStarted()
{
    // The program leads its own group (ChildProcess); the output folder's device writes for it.
    m_stall.watch(m_pProcess->processId(), {m_sOutputDir});
    m_watchTimer.start();
}

// The model is the download's watchdog: a program that moved nothing for the bound is given up. Its
// device's failure is the likely cause, so the owner ends as for a failed unpack.
void UnzipJob::slotWatch()
{
    if (!m_stall.stalled())
        return;
    writeLog(1, "[WorkerThread][doUnzip] the archive program made no progress for %d ms%s: stopping it",
             m_stall.currentBoundMs(),
             m_stall.insideFileCall() ? " inside a file's write, close or sync" : "");
    stop();
    report(NO_PROGRESS, QProcess::CrashExit);
}

void UnzipJob::slotDisplay()
{
    m_stall.noteOutput();
    if (!m_pProcess->isReadable())
        return; // its output goes to a file
    while (m_pProcess->canReadLine())
        writeLog(1, "[WorkerThread][slotDisplay] %s", m_pProcess->readLine().trimmed().constData());
}

void UnzipJob::slotFinished(int nExitCode, QProcess::ExitStatus eExitStatus)
{
    m_watchTimer.stop();
    slotDisplay();
    const QByteArray rest = m_pProcess->isReadable() ? m_pProcess->readAll().trimmed() : QByteArray();
    if (!rest.isEmpty())
        writeLog(1, "[WorkerThread][slotDisplay] %s", rest.constData());
    logOutputFile();
    endRecord();
    writeLog(1, "[WorkerThread][slotProcFinish] exit code %d, %s", nExitCode,
             eExitStatus == QProcess::NormalExit ? "normal" : "crashed");
    report(nExitCode, eExitStatus);
}

void UnzipJob::slotError(QProcess::ProcessError eError)
{
    // Only a failed start is never followed by finished().
    if (eError != QProcess::FailedToStart)
        return;
    writeLog(1, "[WorkerThread][doUnzip] the archive program failed to start: %s",
             qUtf8Printable(m_pProcess->errorString()));
    report(-1, QProcess::CrashExit);
}

void UnzipJob::report(int nExitCode, QProcess::ExitStatus eExitStatus)
{
    if (m_bReported)
        return;
    m_bReported = true;
    emit emitProcFinish(nExitCode, eExitStatus);
}

QString UnzipJob::outputFile()
{
    return DeviceWriteRecord::outputPath();
}

// The output of a program that outlives the agent went to a file: its end is logged, then it goes.
void UnzipJob::logOutputFile()
{
    if (m_eTarget != DEVICE)
        return;
    QFile file(outputFile());
    if (file.open(QIODevice::ReadOnly)) {
        if (file.size() > g_nOutputLogLimit)
            file.seek(file.size() - g_nOutputLogLimit);
        const QList<QByteArray> lines = file.read(g_nOutputLogLimit).split('\n');
        for (const QByteArray& line : lines) {
            if (!line.trimmed().isEmpty())
                writeLog(1, "[WorkerThread][slotDisplay] %s", line.trimmed().constData());
        }
    }
}

void UnzipJob::endRecord()
{
    if (m_nRecordedPid == 0)
        return;
    DeviceWriteRecord::remove(m_nRecordedPid);
    DeviceWriteRecord::noteOwn(m_nRecordedPid, false);
    m_nRecordedPid = 0;
}
