#pragma once

#include <QString>
#include <QStringList>

// Clears what an earlier run of the agent left in its own folders when it ended without cleaning up (killed,
// a logout's SIGTERM, a power cut): the files it shares with the desktop's handlers
// ("temp/handler-<pid>-<run>" with ".err", as HandlerOutput::scratchPath names them, or ".html", the
// forwarding pages of earlier versions), the temporary copies of a settings
// save ("settings.ini.tmp-" and six letters, as NoFollowFile::replace names them; the same for the record
// of the agent's place, "WendoAgent.place"), and set-aside entries of "settings.ini" (AsideName) beyond
// the newest few, and the lock files of restores ("restore-<32 hex digits>.lock", one per device's drives,
// and "restore.lock" of earlier versions) that nobody holds: a device's restore makes one, and they would
// pile up over the devices and mount places of years. Only the holder of the agent's lock sweeps, so no
// running agent loses a file it still uses.
//
// Nothing else is touched: only entries of exactly the names the agent makes, letter for letter and of
// their length, directly in their folder, looked at without following a link and never opened (a FIFO is
// never waited on), and only this user's. Handler files and temporary copies go only when they are regular
// files. A set-aside entry goes as it is (a FIFO, a link itself and never what it names), but a folder only
// when it is empty: what it holds is a person's. Which set-aside entries are the newest is read from the
// time in their names, which nothing done to an entry afterwards changes.
class LeftoverSweep
{
public:
    // How many set-aside entries of one name are kept: the newest, for a person to look at.
    static const int ASIDE_KEEP = 3;

    // The whole sweep of the data folder at start; pRemoved (may be null) receives the paths removed.
    static void atStart(const QString& sDataDir, QStringList* pRemoved);

    // The regular files "handler-<pid>-<run>.err" and ".html" in sTempDir.
    static void removeHandlerFiles(const QString& sTempDir, QStringList* pRemoved);
    // The regular files "<name of sPath>.tmp-XXXXXX" (six letters or digits) beside sPath.
    static void removeTemporaryCopies(const QString& sPath, QStringList* pRemoved);
    // Of the set-aside entries of sPath beside it, all but the nKeep set aside last; a folder that holds
    // anything stays.
    static void keepNewestAsides(const QString& sPath, int nKeep, QStringList* pRemoved);

    // The restore lock files in sDataDir that nobody holds: each is locked before it goes, so one that a
    // restore's swap child left running still holds stays.
    static void removeFreeRestoreLocks(const QString& sDataDir, QStringList* pRemoved);

    static bool isHandlerFileName(const QString& sName);
    static bool isRestoreLockName(const QString& sName);
    static bool isTemporaryCopyName(const QString& sName, const QString& sOf);
};
