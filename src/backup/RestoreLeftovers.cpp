#include "RestoreLeftovers.h"

#include "DeviceStep.h"
#include "RestoreSwap.h"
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

QString RestoreLeftovers::markPath()
{
    return AgentFolders::tempPath(QStringLiteral("restore.unfinished"));
}

void RestoreLeftovers::markUnfinished()
{
    if (!WorkFile::writeBytes(markPath(), QByteArray()))
        writeLog(1, "[RestoreLeftovers][markUnfinished] the mark could not be written");
}

void RestoreLeftovers::endedWhole()
{
    WorkFile::remove(markPath());
}

bool RestoreLeftovers::clear(const QStringList& lstDrive)
{
    return clearHolding(lstDrive, markPath());
}

bool RestoreLeftovers::clearHolding(const QStringList& lstDrive, const QString& sMarkPath)
{
    writeLog(1, "[RestoreLeftovers][clear][Entry]");
    if (deviceKey(lstDrive).isEmpty())
        return false;
    AgentFolders::makeOwnDir(AgentFolders::dataDir());
    LockFile lock(lockPath(lstDrive));
    if (!lock.tryLock()) {
        writeLog(1, "[RestoreLeftovers][clear][End] a restore or its swap is under way");
        return false;
    }
    const QString sSysRoot = DevicePath::normalizeRoot(lstDrive.at(0));
    const QString sDataRoot = DevicePath::normalizeRoot(lstDrive.at(1));
    const dev_t sysDrive = fileSystemOf(sSysRoot);
    const dev_t dataDrive = fileSystemOf(sDataRoot);
    bool bOk = DevicePlace::isSafe(sSysRoot, sSysRoot) && clearDrive(sSysRoot, {"Korvo/Settings"}, true);
    bOk = DevicePlace::isSafe(sDataRoot, sDataRoot) &&
          clearDrive(sDataRoot, {"Korvo", "Korvo/Tracks"}, false) && bOk;
    bOk = bOk && sysDrive != 0 && fileSystemOf(sSysRoot) == sysDrive && dataDrive != 0 &&
          fileSystemOf(sDataRoot) == dataDrive;
    writeLog(1, "[RestoreLeftovers][clear][End] %s", bOk ? "cleared" : "not all cleared");
    if (bOk)
        WorkFile::remove(sMarkPath);
    return bOk;
}

void RestoreLeftovers::clearInBackground(const QStringList& lstDrive)
{
    // The mark is in the agent's own folder, never on the device.
    if (!WorkFile::exists(markPath()))
        return;
    const QString sDevice = deviceKey(lstDrive);
    if (sDevice.isEmpty())
        return;
    writeLog(1, "[RestoreLeftovers][clearInBackground]");
    countClearing(sDevice, 1);
    // Run as a device step with the device's bound: a drive that does not answer is then known as silent
    // (and the guard tells a job so), and holds this one thread; a drive known silent already is not
    // entered again. Inside a silent drive the clear-up still holds the device's lock until it returns.
    const bool bStarted = DetachedThread::start([lstDrive, sDevice, sMarkPath = markPath()] {
        if (DeviceStep::run(lstDrive, [lstDrive, sMarkPath] { clearHolding(lstDrive, sMarkPath); }) !=
            DeviceStep::ANSWERED)
            writeLog(1, "[RestoreLeftovers][clearInBackground] the device does not answer");
        countClearing(sDevice, -1);
    });
    // The mark stays: the next plug tries again.
    if (!bStarted) {
        countClearing(sDevice, -1);
        writeLog(1, "[RestoreLeftovers][clearInBackground] no thread: left to the next plug");
    }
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
