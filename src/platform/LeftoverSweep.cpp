#include "LeftoverSweep.h"

#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Letters of a temporary copy's name after the dot (NoFollowFile::replace).
const int TEMPORARY_LETTERS = 6;
const char* const TEMPORARY_INFIX = ".tmp-";
// A set-aside folder deeper than this keeps what lies below; no run of the agent makes such a tree.
const int TREE_DEPTH_LIMIT = 32;

struct Entry {
    QString sName;
    struct stat info;
};

// The entries of the opened folder nFolderFd, each looked at without following a link; the descriptor stays
// open.
QVector<Entry> entriesOf(int nFolderFd)
{
    QVector<Entry> entries;
    const int nListFd = ::dup(nFolderFd);
    DIR* pDir = nListFd >= 0 ? ::fdopendir(nListFd) : nullptr;
    if (!pDir) {
        if (nListFd >= 0)
            ::close(nListFd);
        return entries;
    }
    ::rewinddir(pDir);
    while (const struct dirent* pEntry = ::readdir(pDir)) {
        if (std::strcmp(pEntry->d_name, ".") == 0 || std::strcmp(pEntry->d_name, "..") == 0)
            continue;
        Entry entry;
        entry.sName = QFile::decodeName(pEntry->d_name);
        if (::fstatat(nFolderFd, pEntry->d_name, &entry.info, AT_SYMLINK_NOFOLLOW) == 0)
            entries.append(entry);
    }
    ::closedir(pDir);
    return entries;
}

// Opens a folder without following a link and without waiting on whatever stands there; -1 when it is none.
int openFolder(int nAtFd, const QByteArray& name)
{
    return ::openat(nAtFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
}

bool isOwnRegularFile(const struct stat& info)
{
    return S_ISREG(info.st_mode) && info.st_uid == ::getuid();
}

// Removes a folder with everything below it, reached through descriptors only, so a link inside is removed
// itself and nothing it names is touched.
bool removeTree(int nParentFd, const QByteArray& name, int nDepth)
{
    if (nDepth > TREE_DEPTH_LIMIT)
        return false;
    const int nFd = openFolder(nParentFd, name);
    if (nFd < 0)
        return false;
    for (const Entry& entry : entriesOf(nFd)) {
        const QByteArray child = QFile::encodeName(entry.sName);
        if (S_ISDIR(entry.info.st_mode))
            removeTree(nFd, child, nDepth + 1);
        else
            ::unlinkat(nFd, child.constData(), 0);
    }
    ::close(nFd);
    return ::unlinkat(nParentFd, name.constData(), AT_REMOVEDIR) == 0;
}

bool removeEntry(int nFolderFd, const Entry& entry)
{
    const QByteArray name = QFile::encodeName(entry.sName);
    if (S_ISDIR(entry.info.st_mode))
        return removeTree(nFolderFd, name, 0);
    return ::unlinkat(nFolderFd, name.constData(), 0) == 0;
}

// Runs pick over the entries of sFolder and removes those it names; the folder itself is taken only when it
// is a real folder, never through a link.
template <typename Pick> void sweepFolder(const QString& sFolder, QStringList* pRemoved, Pick pick)
{
    const int nFd = openFolder(AT_FDCWD, QFile::encodeName(sFolder));
    if (nFd < 0)
        return;
    for (const Entry& entry : pick(entriesOf(nFd))) {
        if (removeEntry(nFd, entry) && pRemoved)
            pRemoved->append(sFolder + "/" + entry.sName);
    }
    ::close(nFd);
}

bool setAsideLater(const Entry& first, const Entry& second)
{
    if (first.info.st_ctim.tv_sec != second.info.st_ctim.tv_sec)
        return first.info.st_ctim.tv_sec > second.info.st_ctim.tv_sec;
    if (first.info.st_ctim.tv_nsec != second.info.st_ctim.tv_nsec)
        return first.info.st_ctim.tv_nsec > second.info.st_ctim.tv_nsec;
    return first.sName < second.sName;
}
} // namespace

void LeftoverSweep::atStart(const QString& sDataDir, QStringList* pRemoved)
{
    removeHandlerFiles(sDataDir + "/temp", pRemoved);
    const QString sSettings = sDataDir + "/settings.ini";
    removeTemporaryCopies(sSettings, pRemoved);
    keepNewestAsides(sSettings, ASIDE_KEEP, pRemoved);
    // The record of where the agent listens for later starts is written the same way.
    removeTemporaryCopies(sDataDir + "/WendoAgent.place", pRemoved);
}

void LeftoverSweep::removeHandlerFiles(const QString& sTempDir, QStringList* pRemoved)
{
    sweepFolder(sTempDir, pRemoved, [](const QVector<Entry>& entries) {
        QVector<Entry> picked;
        for (const Entry& entry : entries) {
            if (isHandlerFileName(entry.sName) && isOwnRegularFile(entry.info))
                picked.append(entry);
        }
        return picked;
    });
}

void LeftoverSweep::removeTemporaryCopies(const QString& sPath, QStringList* pRemoved)
{
    const QFileInfo path(sPath);
    const QString sOf = path.fileName();
    sweepFolder(path.path(), pRemoved, [&sOf](const QVector<Entry>& entries) {
        QVector<Entry> picked;
        for (const Entry& entry : entries) {
            if (isTemporaryCopyName(entry.sName, sOf) && isOwnRegularFile(entry.info))
                picked.append(entry);
        }
        return picked;
    });
}

// The time an entry was renamed aside is its status change time: the rename sets it, and nothing of the
// agent's changes an aside entry afterwards.
void LeftoverSweep::keepNewestAsides(const QString& sPath, int nKeep, QStringList* pRemoved)
{
    const QFileInfo path(sPath);
    const QString sOf = path.fileName();
    sweepFolder(path.path(), pRemoved, [&sOf, nKeep](const QVector<Entry>& entries) {
        QVector<Entry> asides;
        for (const Entry& entry : entries) {
            if (isAsideName(entry.sName, sOf) && entry.info.st_uid == ::getuid())
                asides.append(entry);
        }
        std::sort(asides.begin(), asides.end(), setAsideLater);
        return asides.mid(qMax(nKeep, 0));
    });
}

bool LeftoverSweep::isHandlerFileName(const QString& sName)
{
    return sName.startsWith("handler-") && sName.size() > int(sizeof("handler-") - 1);
}

bool LeftoverSweep::isTemporaryCopyName(const QString& sName, const QString& sOf)
{
    const QString sStart = sOf + TEMPORARY_INFIX;
    if (sName.size() != sStart.size() + TEMPORARY_LETTERS || !sName.startsWith(sStart))
        return false;
    for (const QChar letter : sName.right(TEMPORARY_LETTERS)) {
        const ushort nCode = letter.unicode();
        const bool bLetter = (nCode >= 'a' && nCode <= 'z') || (nCode >= 'A' && nCode <= 'Z') ||
                             (nCode >= '0' && nCode <= '9');
        if (!bLetter)
            return false;
    }
    return true;
}

bool LeftoverSweep::isAsideName(const QString& sName, const QString& sOf)
{
    const QString sPrefix = sOf + ".aside-";
    return sName.startsWith(sPrefix) && sName.size() > sPrefix.size();
}
