#include "BackupRestoreWorker.h"

#include "BackupFiles.h"
#include "BackupLinks.h"
#include "DeviceStep.h"
#include "RestoreLeftovers.h"
#include "RestoreSwap.h"
#include "core/AgentFolders.h"
#include "core/ArchiveStallWatch.h"
#include "core/DebugLog.h"
#include "core/DeviceSilence.h"
#include "core/DiskFullWatch.h"
#include "core/FolderFailure.h"
#include "core/WorkFile.h"
#include "platform/ArchiveTool.h"
#include "platform/ChildProcess.h"
#include "platform/DetachedRenames.h"
#include "platform/DetachedThread.h"
#include "platform/DevicePath.h"
#include "platform/DevicePlace.h"
#include "platform/LockFile.h"
#include "platform/Platform.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

namespace
{
const int g_nPollMs = 100;           // how often a running 7z is checked for a stop request
const int g_nWaitLogMs = 30000;      // a long run logs that it is still waiting this often
const int g_nOutputTailBytes = 4096; // the end of 7z's output, logged when a run fails

bool isUnder(const QString& sPath, const QString& sRoot)
{
    const QString sCleanPath = QDir::cleanPath(sPath);
    const QString sCleanRoot = QDir::cleanPath(sRoot);
    return sCleanPath == sCleanRoot || sCleanPath.startsWith(sCleanRoot == "/" ? "/" : sCleanRoot + "/");
}

bool isSameDir(const QString& sPath, const QString& sRoot)
{
    return QDir::cleanPath(sPath) == QDir::cleanPath(sRoot);
}

// The folder a 7z source pattern such as "/media/x/Korvo/Settings/*" reads.
QString patternFolder(const QString& sPattern)
{
    return sPattern.endsWith("/*") ? sPattern.left(sPattern.size() - 2) : QFileInfo(sPattern).path();
}

const char* utf8(const QString& sText, QByteArray* pBuffer)
{
    *pBuffer = sText.toUtf8();
    return pBuffer->constData();
}

// A device that never made one of the folders a backup reads (a new device has no "Korvo/Settings" yet)
// holds nothing there, and its backup holds nothing there either: that part is read from an empty
// folder, so it becomes an empty archive instead of a failed backup, and restoring it puts back the
// empty folder. A link or anything else that exists under the name is left to the normal road.
QString presentSource(const QString& sSource, bool bPresent, const QTemporaryDir& empty)
{
    const QString sFolder = patternFolder(sSource);
    if (bPresent || !empty.isValid())
        return sSource;
    QByteArray buffer;
    writeLog(1, "[BackupRestoreWorker][backupParts] the device has no %s; that part of the backup is empty",
             utf8(sFolder, &buffer));
    return empty.path() + "/*";
}
} // namespace

BackupRestoreWorker::BackupRestoreWorker(QObject* parent) : QThread(parent) {}

BackupRestoreWorker::~BackupRestoreWorker()
{
    writeLog(1, "[BackupRestoreWorker][~BackupRestoreWorker][Entry]");
    requestStop();
    quit();
    wait();
    writeLog(1, "[BackupRestoreWorker][~BackupRestoreWorker][End]");
}

void BackupRestoreWorker::setParam(const QString& sParam)
{
    m_sParam = sParam;
}

void BackupRestoreWorker::setMode(int nMode)
{
    m_nMode = nMode;
}

void BackupRestoreWorker::setDriveRoots(const QStringList& lstDrive)
{
    m_lstDrive = lstDrive;
}

void BackupRestoreWorker::setPartPause(int nMs)
{
    m_nPartPauseMs = nMs;
}

void BackupRestoreWorker::requestStop()
{
    QMutexLocker lock(&m_stopMutex);
    m_bStop.store(true);
    m_stopCondition.wakeAll();
}

void BackupRestoreWorker::slotDisplay() {}

void BackupRestoreWorker::slotProcessFinish(int nExitCode, QProcess::ExitStatus exitStatus)
{
    writeLog(1, "[BackupRestoreWorker][slotProcessFinish] nExitCode:%d exitStatus:%d", nExitCode,
             static_cast<int>(exitStatus));
    m_bRunFinished = true;
    m_nRunExitCode = nExitCode;
    m_runExitStatus = exitStatus;
    if (nExitCode != 0 || exitStatus != QProcess::NormalExit)
        m_bFailed = true;
}

void BackupRestoreWorker::run()
{
    if (m_nMode == MODE_BACKUP)
        doBackup(m_sParam);
    else if (m_nMode == MODE_RESTORE)
        doRestore(m_sParam);
    else
        exec(); // no job: wait until the worker is deleted
}

void BackupRestoreWorker::emitFinal(bool bOk)
{
    const bool bSuccess = bOk && !m_bFailed;
    if (!bSuccess && m_bRestoreUnderWay) {
        emit emitStatus(RESTORE_FAIL, RestoreLeftovers::UNDER_WAY_RESULT);
        return;
    }
    if (!bSuccess && m_bDeviceSilent) {
        emit emitStatus(m_nMode == MODE_BACKUP ? BACKUP_FAIL : RESTORE_FAIL, DeviceSilence::RESULT);
        return;
    }
    if (m_nMode == MODE_BACKUP)
        emit emitStatus(bSuccess ? BACKUP_SUCCESS : BACKUP_FAIL,
                        DiskFullWatch::failureResult(!bSuccess && m_bDiskFull, QString()));
    else
        emit emitStatus(bSuccess ? RESTORE_SUCCESS : RESTORE_FAIL, QString());
}

void BackupRestoreWorker::doBackup(const QString& sParam)
{
    writeLog(1, "[BackupRestoreWorker][doBackup][Entry]");
    const DiskFullWatch watch;
    const FolderFailure::Watch folderWatch;
    const bool bOk = backupParts(sParam);
    m_bDiskFull = m_bDiskFull || (!bOk && watch.seen());
    writeLog(1, "[BackupRestoreWorker][doBackup][End] %s", bOk ? "ok" : "failed");
    // The backup folder could not be made: that folder is the cause to tell, not the device.
    if (!bOk && !m_bDiskFull && folderWatch.seen()) {
        emit emitStatus(BACKUP_FAIL, FolderFailure::result(folderWatch.folder()));
        return;
    }
    emitFinal(bOk);
}

void BackupRestoreWorker::doRestore(const QString& sParam)
{
    writeLog(1, "[BackupRestoreWorker][doRestore][Entry]");
    const bool bOk = restoreParts(sParam);
    writeLog(1, "[BackupRestoreWorker][doRestore] end %s", bOk ? "ok" : "failed");
    emitFinal(bOk);
}

bool BackupRestoreWorker::readJob(const QString& sParam, BackupRestoreParam::Values* pValues)
{
    if (!BackupRestoreParam::parse(sParam, pValues)) {
        writeLog(1, "[BackupRestoreWorker][readJob] unusable parameter text");
        return false;
    }
    if (m_lstDrive.size() < 2) {
        writeLog(1, "[BackupRestoreWorker][readJob] no drive roots");
        return false;
    }
    if (!drivesPresent()) {
        QByteArray buffer;
        writeLog(1, "[BackupRestoreWorker][readJob] drive root missing: %s",
                 utf8(m_lstDrive.join(' '), &buffer));
        return false;
    }
    return checkLocations(*pValues);
}

bool BackupRestoreWorker::drivesPresent()
{
    return onDevice("drivesPresent", [lstDrive = m_lstDrive] {
        for (const QString& sRoot : lstDrive) {
            if (sRoot.isEmpty() || !QFileInfo(sRoot).isDir())
                return false;
        }
        return true;
    });
}

bool BackupRestoreWorker::onDevice(const char* szWhat, const std::function<bool()>& work)
{
    if (m_bDeviceSilent || isStopRequested())
        return false;
    auto pOk = std::make_shared<bool>(false);
    const DeviceStep::Outcome outcome = DeviceStep::run(
        m_lstDrive, [pOk, work] { *pOk = work(); }, &m_bStop);
    if (outcome == DeviceStep::SILENT) {
        writeLog(1, "[BackupRestoreWorker][onDevice] %s: the device does not answer", szWhat);
        m_bFailed = true;
        m_bDeviceSilent = true;
    }
    return outcome == DeviceStep::ANSWERED && *pOk;
}

bool BackupRestoreWorker::checkLocations(const BackupRestoreParam::Values& values)
{
    const QString& sSysRoot = m_lstDrive.at(0);
    const QString& sDataRoot = m_lstDrive.at(1);
    // 7z expands "*" and "?" in archive names and folders: "x" of "*-sys.7z" would restore every device's
    // archive. The one pattern a job holds is the last part of a backup source.
    bool bOk = values.sSysSrc.endsWith(".7z") && values.sDataSrc.endsWith(".7z") &&
               !BackupRestoreParam::hasPattern(values.sSysSrc) &&
               !BackupRestoreParam::hasPattern(values.sDataSrc);
    if (m_nMode == MODE_BACKUP) {
        const QString sSysFolder = patternFolder(values.sSysDst);
        const QString sDataFolder = patternFolder(values.sDataDst);
        bOk = bOk && !BackupRestoreParam::hasPattern(sSysFolder) &&
              !BackupRestoreParam::hasPattern(sDataFolder) &&
              (isUnder(sSysFolder, sSysRoot) || isUnder(sSysFolder, BackupFiles::stagingDir())) &&
              isUnder(sDataFolder, sDataRoot);
    } else {
        bOk = bOk && values.sSysDst.startsWith("-o") && values.sDataDst.startsWith("-o") &&
              !BackupRestoreParam::hasPattern(values.sSysDst) &&
              !BackupRestoreParam::hasPattern(values.sDataDst) && isUnder(values.sSysDst.mid(2), sSysRoot) &&
              isUnder(values.sDataDst.mid(2), sDataRoot);
    }
    if (!bOk)
        writeLog(1, "[BackupRestoreWorker][checkLocations] archives or folders do not match the device");
    return bOk;
}

bool BackupRestoreWorker::removeStaleArchives()
{
    // 7z "a" adds to an archive that already exists; what an earlier job left must not end up in this one.
    // A link under the name is removed itself: 7z would otherwise write the archive where it points.
    for (const QString& sArchive : {m_sSysTmpArchive, m_sDataTmpArchive}) {
        const QFileInfo info(sArchive);
        if ((info.exists() || info.isSymLink()) && !QFile::remove(sArchive)) {
            QByteArray buffer;
            writeLog(1, "[BackupRestoreWorker][doBackup] cannot remove %s", utf8(sArchive, &buffer));
            return false;
        }
    }
    return true;
}

bool BackupRestoreWorker::backupParts(const QString& sParam)
{
    BackupRestoreParam::Values values;
    if (!readJob(sParam, &values))
        return false;
    AgentFolders::makeOwnDir(BackupFiles::backupDir());
    m_sSysTmpArchive = BackupFiles::tmpArchive(values.sSysSrc);
    m_sDataTmpArchive = BackupFiles::tmpArchive(values.sDataSrc);
    const QTemporaryDir empty(QDir::tempPath() + "/wendoagent-empty-XXXXXX");
    m_sEmptySource = empty.isValid() ? empty.path() : QString();
    // Which of the two folders the device has (a link or anything else under the name counts).
    auto pPresent = std::make_shared<QPair<bool, bool>>(false, false);
    const QString sSysFolder = patternFolder(values.sSysDst);
    const QString sDataFolder = patternFolder(values.sDataDst);
    bool bOk = onDevice("backupParts", [pPresent, sSysFolder, sDataFolder] {
        const QFileInfo sys(sSysFolder);
        const QFileInfo data(sDataFolder);
        *pPresent = qMakePair(sys.exists() || sys.isSymLink(), data.exists() || data.isSymLink());
        return true;
    });
    bOk = bOk && removeStaleArchives() &&
          doBackupSysProcess(m_sSysTmpArchive, presentSource(values.sSysDst, pPresent->first, empty));
    if (bOk) {
        emit emitStatus(BACKUP_PROCESS, QStringLiteral("50"));
        bOk = pauseBetweenParts() &&
              doBackupDataProcess(m_sDataTmpArchive, presentSource(values.sDataDst, pPresent->second, empty));
    }
    m_sEmptySource.clear();
    return bOk;
}

bool BackupRestoreWorker::restoreParts(const QString& sParam)
{
    BackupRestoreParam::Values values;
    if (!readJob(sParam, &values))
        return false;
    const QString& sSysRoot = m_lstDrive.at(0);
    const QString sSysDst = values.sSysDst.mid(2);
    const QString sDataDst = values.sDataDst.mid(2);
    // Nothing is touched until the program runs and both archives read back whole.
    if (!doTestProcess(&m_pSysProcess, values.sSysSrc) || !doTestProcess(&m_pDataProcess, values.sDataSrc))
        return false;
    // Held until the job (and a clean-up it leaves running) ends; a swap's child shares it till its end.
    auto pLock = std::make_shared<LockFile>(RestoreLeftovers::lockPath(m_lstDrive));
    if (!takeRestoreLock(pLock.get()) || !mendEarlierRestore())
        return false;
    RestoreLeftovers::markUnfinished(m_lstDrive);
    auto pKeepList = std::make_shared<bool>(false);
    if (!onDevice("hasKeepList", [pKeepList, sSysRoot] {
            *pKeepList = BackupRestoreParam::hasKeepList(sSysRoot);
            return true;
        }))
        return false;
    const bool bOverlaySys = *pKeepList || isSameDir(sSysDst, sSysRoot);
    auto pSys =
        std::make_shared<RestoreSwap>(sSysDst, bOverlaySys ? RestoreSwap::OVERLAY : RestoreSwap::REPLACE);
    auto pData = std::make_shared<RestoreSwap>(
        sDataDst, isSameDir(sDataDst, m_lstDrive.at(1)) ? RestoreSwap::OVERLAY : RestoreSwap::REPLACE);
    writeLog(1, "[BackupRestoreWorker][doRestore] sys");
    bool bOk = doRestoreProcess(&m_pSysProcess, values.sSysSrc, pSys, sSysRoot);
    if (bOk) {
        writeLog(1, "[BackupRestoreWorker][doRestore] data");
        emit emitStatus(RESTORE_PROCESS, QStringLiteral("50"));
        bOk = pauseBetweenParts() &&
              doRestoreProcess(&m_pDataProcess, values.sDataSrc, pData, m_lstDrive.at(1));
    }
    bOk = bOk && !isStopRequested() && commitRestore(pSys, pData, pLock->descriptor());
    if (!bOk)
        discardRestore(pLock);
    else if (!m_bSwapLeftForPlug)
        RestoreLeftovers::endedWhole(m_lstDrive);
    return bOk;
}

// An earlier restore of this device that was cut short is taken to one of its ends before anything is
// unpacked beside it: a swap left half way is made whole or undone, not cleared as side folders.
bool BackupRestoreWorker::mendEarlierRestore()
{
    if (!WorkFile::exists(RestoreLeftovers::recordPath(m_lstDrive)))
        return true;
    writeLog(1, "[BackupRestoreWorker][doRestore] an earlier restore of this device did not end whole");
    if (onDevice("mendEarlier", [lstDrive = m_lstDrive] {
            return RestoreLeftovers::mendHolding(lstDrive) != RestoreLeftovers::NOT_MENDED;
        }))
        return true;
    m_bFailed = true;
    return false;
}

bool BackupRestoreWorker::takeRestoreLock(LockFile* pLock)
{
    AgentFolders::makeOwnDir(AgentFolders::dataDir());
    if (pLock->tryLock())
        return true;
    // An earlier restore's swap or a plug's clean-up holds it: the device is being written, which is what
    // the rider is told, not that the device does not answer.
    writeLog(1, "[BackupRestoreWorker][doRestore] the restore lock is held: a restore or its clean-up is "
                "still under way");
    m_bFailed = true;
    m_bRestoreUnderWay = true;
    return false;
}

// The extractions beside the destinations are removed. A device that did not answer, or a job stopped half
// way, would hold the job (and a destructor waiting for it) as long as it is silent: the removal is then
// tried off the job's road, on objects of its own, holding the restore lock so that no next restore
// prepares beside it; whatever it leaves the next plug or restore clears. Once a swap's child has started,
// it alone decides what the device holds: nothing is removed beside it.
void BackupRestoreWorker::discardRestore(const std::shared_ptr<LockFile>& pLock)
{
    if (m_bSwapStarted) {
        writeLog(1, "[BackupRestoreWorker][doRestore] the swap's side folders stay until the device is next "
                    "plugged in");
        return;
    }
    const QList<QPair<QString, int>> lstSwaps = m_lstSafeSwaps;
    // Besides this job's extraction, what an earlier cut restore left there (and the job's preparation
    // could not put back) is cleared as a plug would. Only when nothing is left does the mark go:
    // otherwise it stays and the next plug tries again.
    const auto discard = [lstSwaps] {
        bool bCleared = true;
        for (const QPair<QString, int>& swap : lstSwaps)
            bCleared = RestoreSwap(swap.first, RestoreSwap::Mode(swap.second)).clearLeftovers() && bCleared;
        return bCleared;
    };
    if (!m_bDeviceSilent && !isStopRequested()) {
        if (onDevice("discard", discard))
            RestoreLeftovers::endedWhole(m_lstDrive);
        return;
    }
    writeLog(1, "[BackupRestoreWorker][doRestore] the device does not answer or the job was stopped: its "
                "clean-up goes on its own");
    // Without a thread the mark of an unfinished restore stays, and the next plug clears what is left.
    if (!DetachedThread::start([discard, pLock, lstDrive = m_lstDrive] {
            if (discard())
                RestoreLeftovers::endedWhole(lstDrive);
        }))
        writeLog(1, "[BackupRestoreWorker][doRestore] no thread for the clean-up: the next plug clears it");
}

// Both drives' moves are one plan, carried out by a child that the agent's end does not stop, and recorded
// whole before its first step: a child killed half way (the session's end kills every process of it) is
// taken to one of the plan's ends at the next plug. The data drive's moves come first, so that the step
// that puts the restored rides in place decides that end (RestoreLeftovers).
bool BackupRestoreWorker::commitRestore(const std::shared_ptr<RestoreSwap>& pSys,
                                        const std::shared_ptr<RestoreSwap>& pData, int nLockFd)
{
    auto pSteps = std::make_shared<QList<DetachedRenames::Step>>();
    auto pPivot = std::make_shared<int>(-1);
    if (!onDevice("plan", [pSys, pData, pSteps, pPivot] {
            if (!pData->plan(pSteps.get()))
                return false;
            *pPivot = int(pSteps->size()) - 1;
            return pSys->plan(pSteps.get());
        }))
        return false;
    const QList<RestoreLeftovers::Swap> lstSwaps = {qMakePair(pData->destination(), int(pData->mode())),
                                                    qMakePair(pSys->destination(), int(pSys->mode()))};
    if (!RestoreLeftovers::recordSwap(m_lstDrive, lstSwaps, *pSteps, *pPivot)) {
        m_bFailed = true;
        return false;
    }
    writeLog(1, "[BackupRestoreWorker][doRestore] swap: %d steps", pSteps->size());
    m_bSwapStarted = true;
    const DetachedRenames::Result result =
        DetachedRenames::run(*pSteps, nLockFd, DeviceStep::boundMs(), &m_bStop);
    writeLog(1, "[BackupRestoreWorker][doRestore] swap result %d", int(result));
    switch (result) {
    case DetachedRenames::DONE:
        return finishSwap(pSys, pData, lstSwaps);
    case DetachedRenames::UNDONE:
    case DetachedRenames::NOT_STARTED:
        // Nothing was moved in; the unpacked folders go only once the record no longer names the plan, which
        // would read them gone as steps made.
        m_bSwapStarted = !RestoreLeftovers::recordSwapEnd(m_lstDrive, lstSwaps, false);
        m_bFailed = true;
        return false;
    case DetachedRenames::SILENT:
        m_bFailed = true;
        m_bDeviceSilent = true;
        return false;
    default:
        m_bFailed = true;
        return false;
    }
}

// What was replaced is removed once the record says every step was made; a device silent now keeps it
// until the next plug. Unrecorded, it stays for the next plug too, which then finds the swap whole.
bool BackupRestoreWorker::finishSwap(const std::shared_ptr<RestoreSwap>& pSys,
                                     const std::shared_ptr<RestoreSwap>& pData,
                                     const QList<RestoreLeftovers::Swap>& lstSwaps)
{
    if (!RestoreLeftovers::recordSwapEnd(m_lstDrive, lstSwaps, true)) {
        writeLog(1, "[BackupRestoreWorker][doRestore] the swap's end could not be recorded: its side folders "
                    "stay until the device is next plugged in");
        m_bSwapLeftForPlug = true;
        return true;
    }
    return onDevice("finish", [pSys, pData] {
        pSys->finish();
        pData->finish();
        return true;
    });
}

bool BackupRestoreWorker::doBackupSysProcess(const QString& sArchive, const QString& sSource)
{
    QByteArray archive, source;
    writeLog(1, "[BackupRestoreWorker][doBackupSysProcess] a -r %s %s", utf8(sArchive, &archive),
             utf8(sSource, &source));
    const QString sFolder = patternFolder(sSource);
    const QString sRoot =
        isUnder(sFolder, BackupFiles::stagingDir()) ? BackupFiles::stagingDir() : sourceRoot(sFolder, 0);
    return runBackup(&m_pSysProcess, sArchive, sSource, sRoot, "[BackupRestoreWorker][doBackupSysProcess]");
}

bool BackupRestoreWorker::doBackupDataProcess(const QString& sArchive, const QString& sSource)
{
    QByteArray archive, source;
    writeLog(1, "[BackupRestoreWorker][doBackupDataProcess] a -r %s %s", utf8(sArchive, &archive),
             utf8(sSource, &source));
    return runBackup(&m_pDataProcess, sArchive, sSource, sourceRoot(patternFolder(sSource), 1),
                     "[BackupRestoreWorker][doBackupDataProcess]");
}

// The folder a part is read from must lie below its drive's root, except the agent's own empty folder that
// stands in for a part the device does not have.
QString BackupRestoreWorker::sourceRoot(const QString& sFolder, int nDrive) const
{
    if (!m_sEmptySource.isEmpty() && isUnder(sFolder, m_sEmptySource))
        return m_sEmptySource;
    return m_lstDrive.at(nDrive);
}

// The device's links are left out: what they name may be any file of the computer. A source folder reached
// through a link is not archived at all.
bool BackupRestoreWorker::runBackup(QProcess** ppProcess, const QString& sArchive, const QString& sSource,
                                    const QString& sRoot, const char* szPrefix)
{
    const QString sFolder = patternFolder(sSource);
    auto pWhy = std::make_shared<QString>();
    auto pLinks = std::make_shared<QStringList>();
    const bool bSafe = onDevice("runBackup", [sRoot, sFolder, pWhy, pLinks] {
        if (!DevicePlace::isSafe(sRoot, sFolder, pWhy.get()))
            return false;
        *pLinks = BackupLinks::below(sFolder);
        return true;
    });
    if (!bSafe) {
        QByteArray why;
        writeLog(1, "%s refused: %s", szPrefix, utf8(deviceAnswered() ? *pWhy : QString("no answer"), &why));
        m_bFailed = true;
        return false;
    }
    const QStringList lstLinks = *pLinks;
    for (const QString& sLink : lstLinks) {
        QByteArray link;
        writeLog(1, "%s left out, a link: %s", szPrefix, utf8(sLink, &link));
    }
    const QString sList = lstLinks.isEmpty() ? QString() : sArchive + ".links";
    if (!sList.isEmpty() && !BackupLinks::writeExclusions(sList, lstLinks)) {
        writeLog(1, "%s cannot write the list of links", szPrefix);
        m_bFailed = true;
        return false;
    }
    const bool bOk = runArchiveProgram(ppProcess, ArchiveTool::addArgs(sArchive, sSource, sList), szPrefix);
    if (!sList.isEmpty())
        QFile::remove(sList);
    return bOk;
}

bool BackupRestoreWorker::doTestProcess(QProcess** ppProcess, const QString& sArchive)
{
    QByteArray archive;
    writeLog(1, "[BackupRestoreWorker][doTestProcess] t %s", utf8(sArchive, &archive));
    if (!QFileInfo(sArchive).isFile()) {
        writeLog(1, "[BackupRestoreWorker][doTestProcess] no archive %s", archive.constData());
        return false;
    }
    return runArchiveProgram(ppProcess, ArchiveTool::testArgs(sArchive),
                             "[BackupRestoreWorker][doTestProcess]");
}

bool BackupRestoreWorker::doRestoreProcess(QProcess** ppProcess, const QString& sArchive,
                                           const std::shared_ptr<RestoreSwap>& pSwap, const QString& sRoot)
{
    QByteArray archive, output;
    writeLog(1, "[BackupRestoreWorker][doRestoreProcess] x -y %s -o%s", utf8(sArchive, &archive),
             utf8(pSwap->extractDir(), &output));
    // A drive that left must not come back as an empty folder where its mount point was.
    if (!drivesPresent()) {
        writeLog(1, "[BackupRestoreWorker][doRestoreProcess] the device's drives are gone");
        m_bFailed = true;
        return false;
    }
    // Nothing on the way to the destination may lead off the device.
    auto pWhy = std::make_shared<QString>();
    const bool bSafe = onDevice("doRestoreProcess", [pSwap, sRoot, pWhy] {
        return DevicePlace::isSafe(sRoot, pSwap->destination(), pWhy.get()) &&
               DevicePlace::isSafe(sRoot, pSwap->extractDir(), pWhy.get());
    });
    if (!bSafe) {
        QByteArray why;
        writeLog(1, "[BackupRestoreWorker][doRestoreProcess] refused: %s",
                 utf8(deviceAnswered() ? *pWhy : QString("no answer"), &why));
        m_bFailed = true;
        return false;
    }
    m_lstSafeSwaps.append(qMakePair(pSwap->destination(), int(pSwap->mode())));
    if (!onDevice("prepare", [pSwap, sRoot] {
            return pSwap->prepare() && DevicePlace::isFolder(sRoot, pSwap->extractDir());
        })) {
        writeLog(1, "[BackupRestoreWorker][doRestoreProcess] cannot create %s", output.constData());
        return false;
    }
    // An archive's links are not restored: the program may make one that names the computer's files.
    const QString sExtractDir = pSwap->extractDir();
    return runArchiveProgram(ppProcess, ArchiveTool::extractArgs(sArchive, sExtractDir),
                             "[BackupRestoreWorker][doRestoreProcess]") &&
           onDevice("dropBelow", [sExtractDir] { return BackupLinks::dropBelow(sExtractDir); });
}

bool BackupRestoreWorker::runArchiveProgram(QProcess** ppProcess, const QStringList& args,
                                            const char* szPrefix)
{
    const QString sProgram = Platform::archiveProgram(AgentFolders::programDir());
    if (sProgram.isEmpty()) {
        writeLog(1, "%s No 7z",
                 m_nMode == MODE_BACKUP ? "[BackupRestoreWorker][doBackup]"
                                        : "[BackupRestoreWorker][doRestoreProcess]");
        m_bFailed = true;
        return false;
    }
    if (isStopRequested())
        return false;
    m_bRunFinished = false;
    m_nRunExitCode = -1;
    m_runExitStatus = QProcess::NormalExit;
    QProcess* pProcess = new ChildProcess;
    *ppProcess = pProcess;
    pProcess->setProcessChannelMode(QProcess::MergedChannels);
    pProcess->setReadChannel(QProcess::StandardOutput);
    connect(pProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &BackupRestoreWorker::slotProcessFinish, Qt::DirectConnection);
    pProcess->start(sProgram, args, QIODevice::ReadWrite);
    const bool bOk = waitProcess(pProcess, szPrefix);
    // A program stopped, or given up for making no progress, is not waited for.
    *ppProcess = nullptr;
    ChildProcess::killAndRelease(pProcess);
    return bOk;
}

bool BackupRestoreWorker::waitProcess(QProcess* pProcess, const char* szPrefix)
{
    if (!pProcess->waitForStarted(-1)) {
        QByteArray error;
        writeLog(1, "%s cannot start 7z: %s", szPrefix, utf8(pProcess->errorString(), &error));
        m_bFailed = true;
        return false;
    }
    QElapsedTimer sinceLog;
    sinceLog.start();
    QByteArray tail;
    ArchiveStallWatch stall;
    // The program leads its own group (ChildProcess); the device's drives read and write for it.
    stall.watch(pProcess->processId(), m_lstDrive);
    while (!m_bRunFinished && pProcess->state() != QProcess::NotRunning) {
        if (isStopRequested()) {
            writeLog(1, "%s stopped: killing 7z", szPrefix);
            return false;
        }
        // The download's watchdog is the model: a device that no longer answers must not hold the job.
        if (stall.stalled()) {
            writeLog(1, "%s 7z made no progress for %d ms%s: killing it", szPrefix, stall.currentBoundMs(),
                     stall.insideFileCall() ? " inside a file's write, close or sync" : "");
            m_bFailed = true;
            m_bDeviceSilent = true;
            return false;
        }
        if (!pProcess->waitForFinished(qMin(g_nPollMs, stall.pollMs())) &&
            sinceLog.elapsed() >= g_nWaitLogMs) {
            writeLog(1, "%s waiting process finish", szPrefix);
            sinceLog.restart();
        }
        const QByteArray output = pProcess->readAll();
        if (!output.isEmpty())
            stall.noteOutput();
        tail = (tail + output).right(g_nOutputTailBytes);
    }
    tail = (tail + pProcess->readAll()).right(g_nOutputTailBytes);
    const bool bOk = m_bRunFinished && m_runExitStatus == QProcess::NormalExit && m_nRunExitCode == 0;
    if (!bOk) {
        m_bFailed = true;
        writeLog(1, "%s 7z failed (code %d, %s): %s", szPrefix, m_nRunExitCode,
                 m_runExitStatus == QProcess::CrashExit ? "crashed" : "exited", tail.constData());
        // A backup only writes to the computer (the device is read): no room is the computer's disk.
        if (m_nMode == MODE_BACKUP && ArchiveTool::saysNoRoom(tail))
            m_bDiskFull = true;
    }
    return bOk;
}

bool BackupRestoreWorker::pauseBetweenParts()
{
    QMutexLocker lock(&m_stopMutex);
    if (!m_bStop.load() && m_nPartPauseMs > 0)
        m_stopCondition.wait(&m_stopMutex, static_cast<unsigned long>(m_nPartPauseMs));
    return !m_bStop.load();
}
