#pragma once

#include "core/ArchiveStallWatch.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

class ChildProcess;

// One extraction by the archive program, made and run inside a WorkerThread's own thread so that the
// process is started, read, killed and deleted in that one thread. Reports exactly one emitProcFinish:
// the program's exit code and status, or -1 with QProcess::CrashExit when no program was found, the
// output folder could not be made or the program could not be started, or NO_PROGRESS with CrashExit when
// the program made no progress for AgentTiming::ARCHIVE_WATCHDOG (StallWatch: it read, wrote, computed
// and printed nothing, as over a device that no longer answers) and was killed, or NOT_RECORDED with
// CrashExit when a write onto the DEVICE could not be recorded and so never began (failureResult() then
// names the disk or the folder that stood in the way).
class UnzipJob : public QObject
{
    Q_OBJECT

public:
    static constexpr int NO_PROGRESS = -2;
    static constexpr int NOT_RECORDED = -3;

    // Where the unpack writes. Onto a DEVICE, the program outlives the agent (ChildProcess::
    // setOutlivesAgent) so that whatever ends the agent or the session leaves no file on the device cut;
    // its output then goes to a file in the work folder, DeviceWriteRecord names it while it runs, and it
    // holds a copy of the desktop's hold (HeldInhibitor), which so lasts until the write ends.
    enum Target { OWN_FOLDER, DEVICE };

    // sDevice: the UUID of the device a DEVICE unpack writes to, which its record names.
    UnzipJob(const QString& sArchive, const QString& sOutputDir, Target eTarget = OWN_FOLDER,
             const QString& sDevice = QString());
    ~UnzipJob() override;

    void start();
    // Kills a program still running without reporting anything; one that does not end at once is left
    // to end by itself (ChildProcess::killAndRelease), never waited for.
    void stop();
    // Why a NOT_RECORDED end came: DiskFailure::RESULT or FolderFailure::result(folder); "" otherwise.
    QString failureResult() const { return m_sFailureResult; }

signals:
    void emitProcFinish(int nExitCode, QProcess::ExitStatus eExitStatus);

private slots:
    void slotDisplay();
    void slotFinished(int nExitCode, QProcess::ExitStatus eExitStatus);
    void slotError(QProcess::ProcessError eError);
    void slotStarted();
    void slotWatch();

private:
    void report(int nExitCode, QProcess::ExitStatus eExitStatus);
    void logOutputFile();
    bool canRecord();
    void prepareDeviceWrite(ChildProcess* pChild);
    void recordDeviceWrite(ChildProcess* pChild);
    void endRecord();
    static QString outputFile();

    QString m_sArchive;
    QString m_sOutputDir;
    QString m_sDevice;
    Target m_eTarget;
    qint64 m_nRecordedPid = 0;
    QProcess* m_pProcess = nullptr;
    ArchiveStallWatch m_stall;
    QTimer m_watchTimer;
    bool m_bReported = false;
    QString m_sFailureResult;
};
