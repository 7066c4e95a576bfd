/*
 * Builds a folder path below a root one level at a time, so that each level is checked with lstat
 * before it is made, and a symbolic link found at any level is moved aside instead of being
 * followed. make cleans both paths, refuses a target outside the root, then calls makeOne for each
 * component from the root down. makeOne loops through lstat, setAside and mkdir until a real
 * folder stands there, something else blocks it, or it has lost a bounded number of races.
 */
#include "NoFollowFolder.h"

#include "NoFollowFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace
{
// A folder made by another at the same moment is taken; so often, and something keeps undoing it.
const int MAKE_TRIES = 10;

bool refuse(QString* pError, const QString& sText)
{
    if (pError)
        *pError = sText;
    return false;
}
} // namespace

bool NoFollowFolder::make(const QString& sRoot, const QString& sDir, int nMode, QStringList* pSetAside,
                          QString* pError)
{
    // Both paths are cleaned before they are compared, so "/data/" and "/data/./x/.." count as the
    // same folder as "/data", and nothing needs to be made.
    const QString sCleanRoot = QDir::cleanPath(sRoot);
    const QString sCleanDir = QDir::cleanPath(sDir);
    if (sCleanDir == sCleanRoot)
        return true;
    // The '/' appended to the root keeps a sibling such as /data2 from passing as below /data. An
    // empty root is refused because root plus '/' would then be "/", which every absolute path
    // starts with.
    if (sCleanRoot.isEmpty() || !sCleanDir.startsWith(sCleanRoot + '/'))
        return refuse(pError, sDir + " is not below " + sRoot);
    QString sPath = sCleanRoot;
    // For root /data and dir /data/a/b the parts are "a" and "b", so /data/a is made before
    // /data/a/b.
    for (const QString& sPart : sCleanDir.mid(sCleanRoot.size() + 1).split('/', Qt::SkipEmptyParts)) {
        sPath += '/' + sPart;
        if (!makeOne(sPath, nMode, pSetAside, pError))
            return false;
    }
    return true;
}

bool NoFollowFolder::makeOne(const QString& sPath, int nMode, QStringList* pSetAside, QString* pError)
{
    const QByteArray path = QFile::encodeName(sPath);
    for (int i = 0; i < MAKE_TRIES; ++i) {
        struct stat info;
        if (::lstat(path.constData(), &info) == 0) {
            if (S_ISDIR(info.st_mode))
                return true;
            // Another's file or FIFO is not ours to move: the folder cannot be made.
            if (!S_ISLNK(info.st_mode))
                return refuse(pError, sPath + ": not a folder");
            QString sAside;
            if (NoFollowFile::setAside(sPath, &sAside, pError) != NoFollowFile::DONE)
                return false;
            if (pSetAside)
                pSetAside->append(sAside);
        } else if (errno != ENOENT) {
            return refuse(pError, sPath + ": " + QString::fromLocal8Bit(std::strerror(errno)));
        }
        // If something appeared between the lstat and this call, mkdir fails with EEXIST and the
        // loop looks again.
        if (::mkdir(path.constData(), mode_t(nMode)) == 0)
            return true;
        if (errno != EEXIST)
            return refuse(pError, sPath + ": " + QString::fromLocal8Bit(std::strerror(errno)));
    }
    return refuse(pError, sPath + ": keeps changing");
}
