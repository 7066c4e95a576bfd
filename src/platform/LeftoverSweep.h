#pragma once

#include <QString>
#include <QStringList>

// Clears what an earlier run of the agent left in its own folders when it ended without cleaning up (killed,
// a logout's SIGTERM, a power cut): the files it hands the desktop's handlers ("temp/handler-*"), the
// temporary copies of a settings save ("settings.ini.tmp-" and six letters, as NoFollowFile::replace names
// them; the same for the record of the agent's place, "WendoAgent.place"), and set-aside entries of
// "settings.ini" beyond the newest few. Only the holder of the agent's lock sweeps, so no
// running agent loses a file it still uses.
//
// Nothing else is touched: only entries of exactly those names, directly in their folder, looked at without
// following a link and never opened (a FIFO is never waited on). Handler files and temporary copies go only
// when they are regular files of this user's; a set-aside entry is ours whatever it is (a FIFO, a folder, a
// link, once put at the settings' name), so it goes as it is: a link itself, never what it names, a folder
// with what it holds, again without following a link inside.
class LeftoverSweep
{
public:
    // How many set-aside entries of one name are kept: the newest, for a person to look at.
    static const int ASIDE_KEEP = 3;

    // The whole sweep of the data folder at start; pRemoved (may be null) receives the paths removed.
    static void atStart(const QString& sDataDir, QStringList* pRemoved);

    // The regular files "handler-*" in sTempDir.
    static void removeHandlerFiles(const QString& sTempDir, QStringList* pRemoved);
    // The regular files "<name of sPath>.tmp-XXXXXX" (six letters or digits) beside sPath.
    static void removeTemporaryCopies(const QString& sPath, QStringList* pRemoved);
    // Of the entries "<name of sPath>.aside-*" beside sPath, all but the nKeep most recently set aside.
    static void keepNewestAsides(const QString& sPath, int nKeep, QStringList* pRemoved);

    static bool isHandlerFileName(const QString& sName);
    static bool isTemporaryCopyName(const QString& sName, const QString& sOf);
    static bool isAsideName(const QString& sName, const QString& sOf);
};
