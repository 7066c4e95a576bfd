#include "BackupTestJob.h"

#include "backup/BackupFiles.h"
#include "backup/BackupRestoreParam.h"
#include "backup/BackupRestoreWorker.h"
#include "support/TestFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

QStringList BackupTestJob::run(BackupRestoreWorker* pWorker)
{
    QStringList statuses;
    QObject receiver; // lives in this thread, so statuses arrive queued as they do at the controller
    QObject::connect(pWorker, &BackupRestoreWorker::emitStatus, &receiver,
                     [&statuses](ACTION_STATUS status, const QString& sResult) {
                         statuses.append(QString("%1:%2").arg(static_cast<int>(status)).arg(sResult));
                     });
    pWorker->start();
    // Waits up to 200 s. A thread still running then adds an extra line to the list, so a
    // comparison with the expected statuses fails instead of waiting forever.
    if (!pWorker->wait(200000))
        statuses.append("thread did not end");
    // The statuses were posted as queued calls to receiver, which lives in this thread. Without
    // delivering them here the list would come back empty.
    QCoreApplication::sendPostedEvents();
    return statuses;
}

QStringList BackupTestJob::run(int nMode, const QString& sParam, const QStringList& lstDrive)
{
    BackupRestoreWorker worker;
    worker.setMode(nMode);
    worker.setParam(sParam);
    worker.setDriveRoots(lstDrive);
    worker.setPartPause(0);
    return run(&worker);
}

bool BackupTestJob::backUpWhole(const QString& sUuid, const QStringList& lstDrive)
{
    QString sParam;
    BackupRestoreParam::buildBackup(sUuid, lstDrive, &sParam);
    const QStringList statuses = run(BackupRestoreWorker::MODE_BACKUP, sParam, lstDrive);
    // The commit and the clean-up run even after a failed job, so the backup folder ends in the
    // same state either way. True needs both a commit and exactly the two statuses of a whole
    // backup.
    const bool bCommitted = BackupFiles::commitArchives(sUuid);
    BackupFiles::removeTemporaryFiles(sUuid);
    return bCommitted && statuses == QStringList({"53:50", "51:"});
}

QString BackupTestJob::realProgram()
{
    // Looked up by name rather than through ArchiveTool, which would answer with a test's override.
    for (const char* szName : {"7z", "7zz", "7za"}) {
        // The first name found on the search path wins, tried in the order 7z, 7zz, 7za.
        const QString sFound = QStandardPaths::findExecutable(QString::fromLatin1(szName));
        if (!sFound.isEmpty())
            return sFound;
    }
    return QString();
}

QString BackupTestJob::writeScript(const QString& sDir, const QString& sName, const QString& sBody)
{
    const QString sPath = sDir + "/" + sName;
    QString sText = "#!/bin/sh\n" + sBody + "\n";
    sText.replace("@REAL@", realProgram());
    sText.replace("@MARK@", markPath(sDir));
    TestFolders::writeFile(sPath, sText.toUtf8());
    // Owner read, write and execute plus group read and execute, so the job can start the script
    // as a program.
    QFile::setPermissions(sPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                     QFile::ExeGroup);
    return sPath;
}

QString BackupTestJob::writeUnstartable(const QString& sDir)
{
    // A script whose interpreter does not exist: the file is there and executable, but exec fails.
    const QString sPath = sDir + "/7z-unstartable";
    TestFolders::writeFile(sPath, "#!/nonexistent/interpreter\nexit 0\n");
    QFile::setPermissions(sPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return sPath;
}
