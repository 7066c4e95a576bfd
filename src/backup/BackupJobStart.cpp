/*
 * Builds the parameter text for a backup or restore job and, for a backup whose system drive has a
 * keep list, stages the files that list keeps.
 */
#include "BackupJobStart.h"

#include "BackupRestoreParam.h"
#include "BackupRestoreWorker.h"
#include "DeviceStep.h"
#include "ProcKeepFileXml.h"
#include "core/DebugLog.h"

bool BackupJobStart::read(int nMode, const QString& sUUID, const QStringList& lstDrive, QString* pParam)
{
    writeLog(1, "[BackupJobStart][read][Entry] mode %d", nMode);
    // Any mode other than MODE_BACKUP is built as a restore.
    const bool bBackup = nMode == BackupRestoreWorker::MODE_BACKUP;
    const bool bOk = bBackup ? BackupRestoreParam::buildBackup(sUUID, lstDrive, pParam)
                             : BackupRestoreParam::buildRestore(sUUID, lstDrive, pParam);
    DeviceStep::tick();
    // Checked before anything is staged: a device that cannot be backed up leaves everything as it was.
    if (!bOk || !bBackup)
        return bOk;
    // The first drive root is taken as the system root, so lstDrive must not be empty here.
    const QString sSystemRoot = lstDrive.at(0);
    if (BackupRestoreParam::hasKeepList(sSystemRoot)) {
        ProcKeepFileXml keepList;
        keepList.open(BackupRestoreParam::keepListPath(sSystemRoot));
        keepList.setSystemRoot(sSystemRoot);
        keepList.backupKeepFile();
    }
    writeLog(1, "[BackupJobStart][read][End]");
    // True whatever the staging did, since its outcome is not checked.
    return true;
}
