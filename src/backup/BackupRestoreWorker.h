#pragma once

#include "BackupRestoreParam.h"
#include "core/ActionStatus.h"

#include <QMutex>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <functional>
#include <memory>

class LockFile;
class RestoreSwap;

// Backs a drive-family device up into two 7z archives (system part, then data part) and restores it
// from them, on a thread of its own. The parameter text (BackupRestoreParam) says what is archived and
// where; the drive roots say which device it is. Each job ends with exactly one final status, emitted
// last: BACKUP_SUCCESS or BACKUP_FAIL (mode 0), RESTORE_SUCCESS or RESTORE_FAIL (mode 1); the only
// other status is BACKUP_PROCESS / RESTORE_PROCESS "50" once the system part is done.
//
// A backup writes only the temporary "_tmp.7z" names (BackupFiles commits them after success). A
// restore tests both archives first, extracts beside the destinations and moves the result in only when
// both extractions succeeded, so a failed or stopped restore leaves the device as it was.
//
// Stopping: requestStop() (or deleting the worker, which calls it) makes the thread kill a running 7z
// and end the job with its failure status; neither waits for 7z to finish its work. A 7z run that makes
// no progress for AgentTiming::ARCHIVE_WATCHDOG (it reads, writes, computes and prints nothing: its
// device no longer answers) is killed the same way and fails the job. A killed 7z that does not end at
// once is left to end by itself (ChildProcess::killAndRelease), so the job still ends.
//
// The job's own calls into the device (its checks, listings, side folders) run through DeviceStep: the
// job's thread only waits for them, within AgentTiming::DEVICE_CALL_WATCHDOG and never past a stop, so
// neither the job nor the destructor that waits for its thread is held by a device that stopped
// answering. Such a device is not touched again by the job, which fails with DeviceSilence::RESULT; what
// it leaves beside the destinations is cleared when the device is next plugged in, or by the next restore.
//
// A restore's swap is one change made by a child process (DetachedRenames) that holds the restore lock
// (RestoreLeftovers) and that nothing ending the agent cuts short; a SIGKILL of the child too (the end of
// the session, a power cut) leaves a record of the plan by which the next plug takes both drives to one
// end: the device ends either as it was or fully restored.
class BackupRestoreWorker : public QThread
{
    Q_OBJECT

public:
    enum { MODE_BACKUP = 0, MODE_RESTORE = 1 };

    explicit BackupRestoreWorker(QObject* parent = nullptr);
    // Requests a stop, then waits for the thread, which ends promptly: its 7z is killed, and a call it left
    // inside a device (DeviceStep) or a swap's child (DetachedRenames) is not waited for.
    ~BackupRestoreWorker() override;

    // Set before start().
    void setParam(const QString& sParam);
    void setMode(int nMode); // 0 backup, 1 restore; any other value: no job, no status
    // The device's drive roots: system drive first, data drive second, each a mount path ending in "/".
    void setDriveRoots(const QStringList& lstDrive);
    // The pause between the system part and the data part (1000 ms).
    void setPartPause(int nMs);

    // Thread-safe and returns at once: kills a running 7z and ends the job with its failure status.
    void requestStop();

signals:
    void emitStatus(ACTION_STATUS status, QString sResult);

public slots:
    void slotDisplay();
    // Records how the running 7z ended; connected directly, so it runs in the worker thread.
    void slotProcessFinish(int nExitCode, QProcess::ExitStatus exitStatus);

protected:
    void run() override;

private:
    void doBackup(const QString& sParam);
    void doRestore(const QString& sParam);
    bool backupParts(const QString& sParam);
    bool restoreParts(const QString& sParam);
    bool readJob(const QString& sParam, BackupRestoreParam::Values* pValues);
    bool checkLocations(const BackupRestoreParam::Values& values);
    bool drivesPresent();
    bool removeStaleArchives();
    bool doBackupSysProcess(const QString& sArchive, const QString& sSource);
    bool doBackupDataProcess(const QString& sArchive, const QString& sSource);
    QString sourceRoot(const QString& sFolder, int nDrive) const;
    bool doTestProcess(QProcess** ppProcess, const QString& sArchive);
    bool runBackup(QProcess** ppProcess, const QString& sArchive, const QString& sSource,
                   const QString& sRoot, const char* szPrefix);
    bool doRestoreProcess(QProcess** ppProcess, const QString& sArchive,
                          const std::shared_ptr<RestoreSwap>& pSwap, const QString& sRoot);
    bool commitRestore(const std::shared_ptr<RestoreSwap>& pSys, const std::shared_ptr<RestoreSwap>& pData,
                       int nLockFd);
    bool finishSwap(const std::shared_ptr<RestoreSwap>& pSys, const std::shared_ptr<RestoreSwap>& pData,
                    const QList<QPair<QString, int>>& lstSwaps);
    void discardRestore(const std::shared_ptr<LockFile>& pLock);
    // An earlier restore of the device left unfinished is mended first (the lock is held); false when it
    // cannot be: nothing more is done.
    bool mendEarlierRestore();
    // Takes the device's restore lock without waiting: held by an earlier restore's swap or a plug's
    // clear-up of the same drives, the restore fails at once with RestoreLeftovers::UNDER_WAY_RESULT.
    bool takeRestoreLock(LockFile* pLock);
    // Runs work (which owns all it touches: see DeviceStep) on the device; false when it returned false,
    // the device did not answer (the job then fails as the device's silence) or a stop came. Once the
    // device was silent or a stop came, nothing more is run.
    bool onDevice(const char* szWhat, const std::function<bool()>& work);
    // True while every device call so far answered: only then may what a call wrote be read.
    bool deviceAnswered() const { return !m_bDeviceSilent && !isStopRequested(); }
    bool runArchiveProgram(QProcess** ppProcess, const QStringList& args, const char* szPrefix);
    bool waitProcess(QProcess* pProcess, const char* szPrefix);
    bool pauseBetweenParts();
    bool isStopRequested() const { return m_bStop.load(); }
    void emitFinal(bool bOk);

    QString m_sParam;
    int m_nMode = -1;
    QProcess* m_pSysProcess = nullptr;  // the 7z run of the system part (worker thread only)
    QProcess* m_pDataProcess = nullptr; // the 7z run of the data part (worker thread only)
    bool m_bFailed = false;
    // A backup's archive could not be written: the computer's disk is full or read-only.
    bool m_bDiskFull = false;
    // A 7z run made no progress for its bound: the device no longer answers.
    bool m_bDeviceSilent = false;
    // The restore lock was held by another restore or its clean-up: nothing was touched.
    bool m_bRestoreUnderWay = false;
    QString m_sSysTmpArchive;
    QString m_sEmptySource; // the empty folder standing in for a part the device lacks, while a backup runs
    QString m_sDataTmpArchive;
    QStringList m_lstDrive;
    int m_nPartPauseMs = 1000;

    // How the 7z run in progress ended.
    bool m_bRunFinished = false;
    int m_nRunExitCode = -1;
    QProcess::ExitStatus m_runExitStatus = QProcess::NormalExit;

    // The swaps whose way to the extraction was found safe (destination, RestoreSwap::Mode): what a
    // failed restore clears.
    QList<QPair<QString, int>> m_lstSafeSwaps;
    // The swap's child was started and has not ended with nothing changed: its extraction is not removed.
    bool m_bSwapStarted = false;
    // The swap was made whole but its end could not be recorded: the next plug removes what it replaced.
    bool m_bSwapLeftForPlug = false;

    std::atomic<bool> m_bStop{false};
    QMutex m_stopMutex;
    QWaitCondition m_stopCondition;
};
