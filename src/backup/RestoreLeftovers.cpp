#include "RestoreLeftovers.h"

#include "RestoreSwap.h"
#include "core/AgentFolders.h"
#include "core/DebugLog.h"
#include "core/WorkFile.h"
#include "platform/DetachedThread.h"
#include "platform/DevicePath.h"
#include "platform/DevicePlace.h"
#include "platform/LockFile.h"

#include <QFile>

#include <atomic>

namespace
{
std::atomic<int> g_nClearing{0};

// Every place a restore of the device writes to (BackupRestoreParam::buildRestore, with and without a
// keep list): its root laid over, or one folder replaced.
bool clearDrive(const QString& sRoot, const QStringList& lstFolders, bool bOverlayRoot)
{
    bool bOk = true;
    if (bOverlayRoot)
        bOk = RestoreSwap(sRoot, RestoreSwap::OVERLAY).clearLeftovers();
    for (const QString& sFolder : lstFolders) {
        const QString sDestination = DevicePath::resolve(sRoot, sFolder);
        // A way that leads off the device is not followed, not even to clear a name of ours.
        if (!DevicePlace::isSafe(sRoot, sDestination))
            continue;
        bOk = RestoreSwap(sDestination, RestoreSwap::REPLACE).clearLeftovers() && bOk;
    }
    return bOk;
}
} // namespace

QString RestoreLeftovers::lockPath()
{
    return AgentFolders::dataDir() + "/restore.lock";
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
    QFile::remove(markPath());
}

bool RestoreLeftovers::clear(const QStringList& lstDrive)
{
    return clearHolding(lstDrive, lockPath(), markPath());
}

bool RestoreLeftovers::clearHolding(const QStringList& lstDrive, const QString& sLockPath,
                                    const QString& sMarkPath)
{
    writeLog(1, "[RestoreLeftovers][clear][Entry]");
    if (lstDrive.size() < 2 || lstDrive.at(0).isEmpty() || lstDrive.at(1).isEmpty())
        return false;
    LockFile lock(sLockPath);
    if (!lock.tryLock()) {
        writeLog(1, "[RestoreLeftovers][clear][End] a restore or its swap is under way");
        return false;
    }
    const QString sSysRoot = DevicePath::normalizeRoot(lstDrive.at(0));
    const QString sDataRoot = DevicePath::normalizeRoot(lstDrive.at(1));
    bool bOk = DevicePlace::isSafe(sSysRoot, sSysRoot) && clearDrive(sSysRoot, {"Korvo/Settings"}, true);
    bOk = DevicePlace::isSafe(sDataRoot, sDataRoot) &&
          clearDrive(sDataRoot, {"Korvo", "Korvo/Tracks"}, false) && bOk;
    writeLog(1, "[RestoreLeftovers][clear][End] %s", bOk ? "cleared" : "not all cleared");
    if (bOk)
        QFile::remove(sMarkPath);
    return bOk;
}

void RestoreLeftovers::clearInBackground(const QStringList& lstDrive)
{
    // The mark is in the agent's own folder, never on the device.
    if (!QFile::exists(markPath()))
        return;
    writeLog(1, "[RestoreLeftovers][clearInBackground]");
    ++g_nClearing;
    const bool bStarted = DetachedThread::start([lstDrive, sLockPath = lockPath(), sMarkPath = markPath()] {
        clearHolding(lstDrive, sLockPath, sMarkPath);
        --g_nClearing;
    });
    // The mark stays: the next plug tries again.
    if (!bStarted) {
        --g_nClearing;
        writeLog(1, "[RestoreLeftovers][clearInBackground] no thread: left to the next plug");
    }
}

bool RestoreLeftovers::isClearing()
{
    return g_nClearing.load() > 0;
}
