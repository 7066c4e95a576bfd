#pragma once

#include <QString>
#include <QStringList>

// What the start of a backup or restore reads on the device, before the job's worker runs: whether the
// device has a keep list (which decides the parameter text, BackupRestoreParam), and for a backup with
// one, the staging copy of what it keeps (ProcKeepFileXml). Every step is a call into the device: the
// backup dialog runs it through DeviceStep, never on the window's thread.
class BackupJobStart
{
public:
    // nMode: BackupRestoreWorker::MODE_BACKUP or MODE_RESTORE. False when the device cannot have such a
    // job (then nothing was staged); an unreadable keep list or a failed staging copy is no failure: the
    // backup archives what was staged.
    static bool read(int nMode, const QString& sUUID, const QStringList& lstDrive, QString* pParam);
};
