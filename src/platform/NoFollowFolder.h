#pragma once

#include <QString>
#include <QStringList>

// Makes the folders the agent keeps its own files in (below its data folder) so that none of them is a
// symbolic link or anything else than a real folder: a file written below it then lands in the agent's
// own folder, never in the place a link names.
class NoFollowFolder
{
public:
    // The folder sDir below sRoot with every folder between them. sRoot itself is taken as it is. A link on
    // the way (also one to a folder, or to nothing) is set aside under a new name beside it
    // (NoFollowFile::setAside), which pSetAside receives, and a real folder of mode nMode takes its name;
    // nothing behind a link is touched. False (and pError) when a folder cannot be made, a link cannot be
    // set aside, something else than a folder or a link (a file, a FIFO) stands on the way, or sDir is not
    // below sRoot.
    static bool make(const QString& sRoot, const QString& sDir, int nMode, QStringList* pSetAside,
                     QString* pError);

private:
    static bool makeOne(const QString& sPath, int nMode, QStringList* pSetAside, QString* pError);
};
