#include "RestoreLeftovers.h"

#include "DeviceStep.h"
#include "RestoreRecord.h"
#include "RestoreSwap.h"
#include "SwapMend.h"
#include "core/AgentFolders.h"
#include "core/DebugLog.h"
#include "core/WorkFile.h"
#include "platform/DetachedThread.h"
#include "platform/DevicePath.h"
#include "platform/DevicePlace.h"
#include "platform/LockFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>

#include <sys/stat.h>

namespace
{
std::atomic<int> g_nClearing{0};
// The clear-ups started by clearInBackground and not yet ended, by device (RestoreLeftovers::deviceKey).
QMutex g_clearingMutex;
QHash<QString, int> g_mapClearing;

void countClearing(const QString& sDevice, int nStep)
{
    QMutexLocker locker(&g_clearingMutex);
    const int nCount = g_mapClearing.value(sDevice) + nStep;
    if (nCount > 0)
        g_mapClearing.insert(sDevice, nCount);
    else
        g_mapClearing.remove(sDevice);
    g_nClearing += nStep;
}

bool isClearingDevice(const QString& sDevice)
{
    QMutexLocker locker(&g_clearingMutex);
    return g_mapClearing.contains(sDevice);
}

// Every place a restore of the device writes to (BackupRestoreParam::buildRestore, with and without a
// keep list): its root laid over, or one folder replaced.
bool clearDrive(const QString& sRoot, const QStringList& lstFolders, bool bOverlayRoot)
{
    bool bOk = true;
    if (bOverlayRoot)
        bOk = RestoreSwap(sRoot, RestoreSwap::OVERLAY).clearLeftovers();
    for (const QString& sFolder : lstFolders) {
        const QString sDestination = DevicePath::resolve(sRoot, sFolder);
        // A way that leads off the device is not followed, not even to clear a name of ours: what may lie
        // there is not cleared, and the mark stays.
        if (!DevicePlace::isSafe(sRoot, sDestination)) {
            bOk = false;
            continue;
        }
        bOk = RestoreSwap(sDestination, RestoreSwap::REPLACE).clearLeftovers() && bOk;
    }
    return bOk;
}

// The file system a drive root is on: a device pulled out during the clean-up leaves its root an empty
// folder of the computer's (or nothing), where every side folder seems gone.
dev_t fileSystemOf(const QString& sRoot)
{
    struct stat info;
    if (::lstat(QFile::encodeName(sRoot).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return 0;
    return info.st_dev;
}

bool sameFileSystems(const QString& sSysRoot, dev_t sysDrive, const QString& sDataRoot, dev_t dataDrive)
{
    return sysDrive != 0 && fileSystemOf(sSysRoot) == sysDrive && dataDrive != 0 &&
           fileSystemOf(sDataRoot) == dataDrive;
}

// What was replaced, and what is left of the unpacked folders, once every step of the swap stands.
void finishSwaps(const QList<QPair<QString, int>>& lstSwaps)
{
    for (const QPair<QString, int>& place : lstSwaps)
        RestoreSwap(place.first, RestoreSwap::Mode(place.second)).finish();
}

// Every recorded place lies on one of the device's drives, by a way that does not lead off it.
bool placesAreSafe(const QList<QPair<QString, int>>& lstSwaps, const QString& sSysRoot,
                   const QString& sDataRoot)
{
    for (const QPair<QString, int>& place : lstSwaps) {
        if (!DevicePlace::isSafe(sSysRoot, place.first) && !DevicePlace::isSafe(sDataRoot, place.first))
            return false;
    }
    return true;
}
} // namespace

const char* const RestoreLeftovers::UNDER_WAY_RESULT = "restore under way";

bool RestoreLeftovers::isUnderWayCause(const QString& sResult)
{
    return sResult == QLatin1String(UNDER_WAY_RESULT);
}

QString RestoreLeftovers::deviceKey(const QStringList& lstDrive)
{
    if (lstDrive.size() < 2 || lstDrive.at(0).isEmpty() || lstDrive.at(1).isEmpty())
        return QString();
    return DevicePath::normalizeRoot(lstDrive.at(0)) + '\n' + DevicePath::normalizeRoot(lstDrive.at(1));
}

QString RestoreLeftovers::lockPath(const QStringList& lstDrive)
{
    const QString sDevice = deviceKey(lstDrive);
    if (sDevice.isEmpty())
        return QString();
    const QByteArray hash = QCryptographicHash::hash(sDevice.toUtf8(), QCryptographicHash::Sha256).toHex();
    return AgentFolders::dataDir() + "/restore-" + QString::fromLatin1(hash.left(32)) + ".lock";
}

QString RestoreLeftovers::recordPath(const QStringList& lstDrive)
{
    const QString sLock = lockPath(lstDrive);
    return sLock.isEmpty() ? QString() : sLock.left(sLock.size() - 5) + ".unfinished";
}

bool RestoreLeftovers::markUnfinished(const QStringList& lstDrive)
{
    AgentFolders::makeOwnDir(AgentFolders::dataDir());
    const bool bOk = RestoreRecord().write(recordPath(lstDrive));
    if (!bOk)
        writeLog(1, "[RestoreLeftovers][markUnfinished] the record could not be written");
    return bOk;
}

bool RestoreLeftovers::recordSwap(const QStringList& lstDrive, const QList<Swap>& lstSwaps,
                                  const QList<DetachedRenames::Step>& lstSteps, int nPivot)
{
    RestoreRecord record;
    record.m_state = RestoreRecord::SWAPPING;
    record.m_lstSwaps = lstSwaps;
    record.m_lstSteps = lstSteps;
    record.m_nPivot = nPivot;
    const bool bOk = record.write(recordPath(lstDrive));
    if (!bOk)
        writeLog(1, "[RestoreLeftovers][recordSwap] the swap's plan could not be recorded");
    return bOk;
}

bool RestoreLeftovers::recordSwapEnd(const QStringList& lstDrive, const QList<Swap>& lstSwaps, bool bRestored)
{
    RestoreRecord record;
    record.m_state = bRestored ? RestoreRecord::RESTORED : RestoreRecord::UNSWAPPED;
    record.m_lstSwaps = lstSwaps;
    return record.write(recordPath(lstDrive));
}

void RestoreLeftovers::endedWhole(const QStringList& lstDrive)
{
    WorkFile::remove(recordPath(lstDrive));
}

bool RestoreLeftovers::clear(const QStringList& lstDrive)
{
    const Mended mended = mend(lstDrive);
    return mended == NONE_FOUND || mended == MENDED_AS_BEFORE || mended == MENDED_RESTORED;
}

RestoreLeftovers::Mended RestoreLeftovers::mend(const QStringList& lstDrive)
{
    writeLog(1, "[RestoreLeftovers][clear][Entry]");
    if (deviceKey(lstDrive).isEmpty())
        return NOT_MENDED;
    AgentFolders::makeOwnDir(AgentFolders::dataDir());
    LockFile lock(lockPath(lstDrive));
    if (!lock.tryLock()) {
        writeLog(1, "[RestoreLeftovers][clear][End] a restore or its swap is under way");
        return LOCKED;
    }
    return mendHolding(lstDrive);
}

RestoreLeftovers::Mended RestoreLeftovers::mendHolding(const QStringList& lstDrive)
{
    bool bTell = false;
    return mendRecorded(lstDrive, false, &bTell);
}

// The swap is taken to one of its ends, and the record says which before any side folder is removed: a
// clean-up cut while it removes them must not read a side folder half gone as a step made or undone.
RestoreLeftovers::Mended RestoreLeftovers::mendRecorded(const QStringList& lstDrive, bool bTellOnce,
                                                        bool* pTell)
{
    if (deviceKey(lstDrive).isEmpty())
        return NOT_MENDED;
    const QString sRecordPath = recordPath(lstDrive);
    RestoreRecord record;
    const bool bFound = record.read(sRecordPath);
    const QString sSysRoot = DevicePath::normalizeRoot(lstDrive.at(0));
    const QString sDataRoot = DevicePath::normalizeRoot(lstDrive.at(1));
    const dev_t sysDrive = fileSystemOf(sSysRoot);
    const dev_t dataDrive = fileSystemOf(sDataRoot);
    bool bOk = DevicePlace::isSafe(sSysRoot, sSysRoot) && DevicePlace::isSafe(sDataRoot, sDataRoot) &&
               placesAreSafe(record.m_lstSwaps, sSysRoot, sDataRoot);
    if (record.m_state == RestoreRecord::SWAPPING) {
        // Half way it stays as it is, side folders and all, for the next plug.
        if (!bOk || !takeToAnEnd(lstDrive, &record) ||
            !sameFileSystems(sSysRoot, sysDrive, sDataRoot, dataDrive))
            return notMended(sRecordPath, record, bTellOnce, pTell);
    }
    if (bOk && record.m_state == RestoreRecord::RESTORED)
        finishSwaps(record.m_lstSwaps);
    bOk = bOk && clearDrive(sSysRoot, {"Korvo/Settings"}, true);
    bOk = clearDrive(sDataRoot, {"Korvo", "Korvo/Tracks"}, false) && bOk;
    bOk = bOk && sameFileSystems(sSysRoot, sysDrive, sDataRoot, dataDrive);
    writeLog(1, "[RestoreLeftovers][clear][End] %s", bOk ? "cleared" : "not all cleared");
    if (!bFound)
        return bOk ? NONE_FOUND : NOT_MENDED;
    if (bOk) {
        WorkFile::remove(sRecordPath);
        *pTell = true;
        return record.m_state == RestoreRecord::RESTORED ? MENDED_RESTORED : MENDED_AS_BEFORE;
    }
    return notMended(sRecordPath, record, bTellOnce, pTell);
}

// The swap is made whole when its rides stand in place, else undone; the record then names the end.
bool RestoreLeftovers::takeToAnEnd(const QStringList& lstDrive, RestoreRecord* pRecord)
{
    const SwapMend swap(*pRecord);
    const bool bForward = swap.isWhole() && swap.pivotMade() && swap.forward();
    const bool bOk = (bForward || swap.back()) && recordSwapEnd(lstDrive, pRecord->m_lstSwaps, bForward);
    writeLog(1, "[RestoreLeftovers][clear] the cut swap was taken %s",
             !bOk       ? "to neither end"
             : bForward ? "forward"
                        : "back");
    pRecord->m_state = bForward ? RestoreRecord::RESTORED : RestoreRecord::UNSWAPPED;
    return bOk;
}

// Told once: the next plug tries again, and tells only how it ends.
RestoreLeftovers::Mended RestoreLeftovers::notMended(const QString& sRecordPath, RestoreRecord record,
                                                     bool bTellOnce, bool* pTell)
{
    writeLog(1, "[RestoreLeftovers][clear][End] not all in place: the record stays");
    *pTell = !record.m_bToldNotWhole;
    if (bTellOnce && *pTell) {
        // Read again: the record may now name the end the swap was taken to.
        record.read(sRecordPath);
        record.m_bToldNotWhole = true;
        record.write(sRecordPath);
    }
    return NOT_MENDED;
}

void RestoreLeftovers::clearInBackground(const QStringList& lstDrive, const QString& sDeviceName)
{
    // The record is in the agent's own folder, never on the device.
    const QString sDevice = deviceKey(lstDrive);
    if (sDevice.isEmpty() || !WorkFile::exists(recordPath(lstDrive)))
        return;
    writeLog(1, "[RestoreLeftovers][clearInBackground]");
    countClearing(sDevice, 1);
    // Run as a device step with the device's bound: a drive that does not answer is then known as silent
    // (and the guard tells a job so), and holds this one thread; a drive known silent already is not
    // entered again. Inside a silent drive the clear-up still holds the device's lock until it returns.
    const bool bStarted = DetachedThread::start([lstDrive, sDevice, sDeviceName] {
        if (DeviceStep::run(lstDrive, [lstDrive, sDeviceName] { mendAndReport(lstDrive, sDeviceName); }) !=
            DeviceStep::ANSWERED)
            writeLog(1, "[RestoreLeftovers][clearInBackground] the device does not answer");
        countClearing(sDevice, -1);
    });
    // The record stays: the next plug tries again.
    if (!bStarted) {
        countClearing(sDevice, -1);
        writeLog(1, "[RestoreLeftovers][clearInBackground] no thread: left to the next plug");
    }
}

void RestoreLeftovers::mendAndReport(const QStringList& lstDrive, const QString& sDeviceName)
{
    LockFile lock(lockPath(lstDrive));
    if (!lock.tryLock()) {
        writeLog(1, "[RestoreLeftovers][clearInBackground] a restore or its swap is under way");
        return;
    }
    bool bTell = false;
    const Mended mended = mendRecorded(lstDrive, true, &bTell);
    if (!bTell)
        return;
    CutRestoreReport::instance()->report(mended == MENDED_RESTORED    ? CutRestoreReport::RESTORED
                                         : mended == MENDED_AS_BEFORE ? CutRestoreReport::AS_BEFORE
                                                                      : CutRestoreReport::NOT_WHOLE,
                                         sDeviceName);
}

bool RestoreLeftovers::isClearing()
{
    return g_nClearing.load() > 0;
}

bool RestoreLeftovers::isUnderWay(const QStringList& lstDrive)
{
    const QString sDevice = deviceKey(lstDrive);
    if (sDevice.isEmpty())
        return false;
    if (isClearingDevice(sDevice))
        return true;
    // No lock file: nobody ever took this device's lock in this data folder, and none is made just to ask.
    const QString sLockPath = lockPath(lstDrive);
    if (!QFile::exists(sLockPath))
        return false;
    LockFile lock(sLockPath);
    return !lock.tryLock();
}
