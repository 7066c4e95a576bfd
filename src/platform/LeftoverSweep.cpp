#include "LeftoverSweep.h"

#include "AsideName.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Letters of a temporary copy's name after its infix (NoFollowFile::replace).
const int TEMPORARY_LETTERS = 6;
const char TEMPORARY_INFIX[] = ".tmp-";

struct Entry {
    QString sName;
    struct stat info;
    QString sStamp; // a set-aside entry's time
};

// The entries of the opened folder nFolderFd whose names wanted takes, each looked at without following a
// link (only those: a folder of many others costs no more than reading it); the descriptor stays open.
QVector<Entry> entriesOf(int nFolderFd, const std::function<bool(Entry*)>& wanted)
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
        Entry entry;
        entry.sName = QFile::decodeName(pEntry->d_name);
        if (!wanted(&entry))
            continue;
        if (::fstatat(nFolderFd, pEntry->d_name, &entry.info, AT_SYMLINK_NOFOLLOW) == 0 &&
            entry.info.st_uid == ::getuid())
            entries.append(entry);
    }
    ::closedir(pDir);
    return entries;
}

// Opens a folder without following a link and without waiting on whatever stands there; -1 when it is none.
int openFolder(const QString& sFolder)
{
    return ::openat(AT_FDCWD, QFile::encodeName(sFolder).constData(),
                    O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
}

// A folder goes only when empty (the system refuses it otherwise), so nothing in it is ever touched.
bool removeEntry(int nFolderFd, const Entry& entry)
{
    const QByteArray name = QFile::encodeName(entry.sName);
    return ::unlinkat(nFolderFd, name.constData(), S_ISDIR(entry.info.st_mode) ? AT_REMOVEDIR : 0) == 0;
}

// Runs pick over the wanted entries of sFolder and removes those it names; the folder itself is taken only
// when it is a real folder, never through a link.
template <typename Pick>
void sweepFolder(const QString& sFolder, QStringList* pRemoved, const std::function<bool(Entry*)>& wanted,
                 Pick pick)
{
    const int nFd = openFolder(sFolder);
    if (nFd < 0)
        return;
    for (const Entry& entry : pick(entriesOf(nFd, wanted))) {
        if (removeEntry(nFd, entry) && pRemoved)
            pRemoved->append(sFolder + "/" + entry.sName);
    }
    ::close(nFd);
}

QVector<Entry> regularFilesOf(const QVector<Entry>& entries)
{
    QVector<Entry> picked;
    for (const Entry& entry : entries) {
        if (S_ISREG(entry.info.st_mode))
            picked.append(entry);
    }
    return picked;
}

bool setAsideLater(const Entry& first, const Entry& second)
{
    if (first.sStamp != second.sStamp)
        return first.sStamp > second.sStamp;
    return first.sName > second.sName;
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
    removeFreeRestoreLocks(sDataDir, pRemoved);
}

// Locked while it is unlinked: a holder's lock cannot be taken, so a lock in use never goes. Nothing else
// takes a restore lock while the sweep runs: only the start of the one running agent sweeps.
void LeftoverSweep::removeFreeRestoreLocks(const QString& sDataDir, QStringList* pRemoved)
{
    const int nFd = openFolder(sDataDir);
    if (nFd < 0)
        return;
    const QVector<Entry> locks =
        regularFilesOf(entriesOf(nFd, [](Entry* pEntry) { return isRestoreLockName(pEntry->sName); }));
    for (const Entry& entry : locks) {
        const QByteArray name = QFile::encodeName(entry.sName);
        const int nLockFd = ::openat(nFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (nLockFd < 0)
            continue;
        if (::flock(nLockFd, LOCK_EX | LOCK_NB) == 0 && ::unlinkat(nFd, name.constData(), 0) == 0 && pRemoved)
            pRemoved->append(sDataDir + "/" + entry.sName);
        ::close(nLockFd);
    }
    ::close(nFd);
}

bool LeftoverSweep::isRestoreLockName(const QString& sName)
{
    static const QRegularExpression pattern("^restore(-[0-9a-f]{32})?\\.lock$");
    return pattern.match(sName).hasMatch();
}

void LeftoverSweep::removeHandlerFiles(const QString& sTempDir, QStringList* pRemoved)
{
    sweepFolder(
        sTempDir, pRemoved, [](Entry* pEntry) { return isHandlerFileName(pEntry->sName); }, regularFilesOf);
}

void LeftoverSweep::removeTemporaryCopies(const QString& sPath, QStringList* pRemoved)
{
    const QFileInfo path(sPath);
    const QString sOf = path.fileName();
    sweepFolder(
        path.path(), pRemoved, [&sOf](Entry* pEntry) { return isTemporaryCopyName(pEntry->sName, sOf); },
        regularFilesOf);
}

void LeftoverSweep::keepNewestAsides(const QString& sPath, int nKeep, QStringList* pRemoved)
{
    const QFileInfo path(sPath);
    const QString sOf = path.fileName();
    sweepFolder(
        path.path(), pRemoved,
        [&sOf](Entry* pEntry) { return AsideName::parse(pEntry->sName, sOf, &pEntry->sStamp); },
        [nKeep](QVector<Entry> asides) {
            std::sort(asides.begin(), asides.end(), setAsideLater);
            return asides.mid(qMax(nKeep, 0));
        });
}

// As HandlerOutput::scratchPath writes them: decimal numbers without leading zeros, and the ending of the
// drain's file, or of the forwarding pages that earlier versions left there (they carry the account).
bool LeftoverSweep::isHandlerFileName(const QString& sName)
{
    static const QRegularExpression name(
        QRegularExpression::anchoredPattern("handler-[1-9][0-9]{0,9}-(0|[1-9][0-9]{0,9})\\.(err|html)"));
    return name.match(sName).hasMatch();
}

bool LeftoverSweep::isTemporaryCopyName(const QString& sName, const QString& sOf)
{
    const QString sStart = sOf + TEMPORARY_INFIX;
    static const QRegularExpression letters(
        QRegularExpression::anchoredPattern(QString("[A-Za-z0-9]{%1}").arg(TEMPORARY_LETTERS)));
    return sName.startsWith(sStart) && letters.match(sName.mid(sStart.size())).hasMatch();
}
