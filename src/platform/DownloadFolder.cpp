/*
 * Finds the user's download folder and saves a file there without ever replacing or writing
 * through anything already in the folder. saveCopy works in a fixed order. It removes hidden part
 * files a killed save left behind, creates a new part file exclusively, copies the bytes into it
 * and syncs it. It then renames the part to the first free candidate name and finally syncs the
 * folder. All file operations after the first open go through the folder's descriptor, and every
 * failure unlinks the part so that no partial copy stays.
 */
#include "DownloadFolder.h"

#include "DesktopTool.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// How many taken names are stepped over before the folder is given up on.
constexpr int MAX_TRIES = 1000;

QString errorText(int nError)
{
    return QString::fromLocal8Bit(std::strerror(nError));
}

// A descriptor closed however the save ends.
struct Descriptor {
    int nFd = -1;
    ~Descriptor()
    {
        if (nFd >= 0)
            ::close(nFd);
    }
};

bool copyAll(int nFrom, int nTo, QString* pWhy)
{
    // A 64 KiB stack buffer is filled until read returns 0 at the end of the source.
    char buffer[65536];
    for (;;) {
        const ssize_t nRead = ::read(nFrom, buffer, sizeof(buffer));
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead < 0) {
            *pWhy = "cannot read the package: " + errorText(errno);
            return false;
        }
        if (nRead == 0)
            return true;
        // A short write is resumed from nDone until the whole chunk read has been written.
        ssize_t nDone = 0;
        while (nDone < nRead) {
            const ssize_t nWritten = ::write(nTo, buffer + nDone, size_t(nRead - nDone));
            if (nWritten < 0 && errno == EINTR)
                continue;
            // A write that returns 0 makes no progress, so it is reported as ENOSPC instead of
            // looping forever.
            if (nWritten <= 0) {
                *pWhy = "cannot write the copy: " + errorText(nWritten < 0 ? errno : ENOSPC);
                return false;
            }
            nDone += nWritten;
        }
    }
}

QString partPrefix(const QString& sName)
{
    return QString(".%1.part-").arg(sName);
}

// A copy of this name that a killed save left half-made (a regular file, never what a link names) goes.
void removeLeftParts(int nFolder, const QString& sFolder, const QString& sName)
{
    // The pattern only matches names of the form createPart makes. For "a.zip" that is
    // ".a.zip.part-" followed by exactly eight lowercase hex digits.
    const QRegularExpression left("^" + QRegularExpression::escape(partPrefix(sName)) + "[0-9a-f]{8}$");
    for (const QString& sEntry : QDir(sFolder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        struct stat info {
        };
        const QByteArray entry = QFile::encodeName(sEntry);
        // AT_SYMLINK_NOFOLLOW looks at the entry itself, so a link with a matching name is left
        // standing.
        if (left.match(sEntry).hasMatch() &&
            ::fstatat(nFolder, entry.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            ::unlinkat(nFolder, entry.constData(), 0);
    }
}

// A new hidden file in the folder, created exclusively: never through a link, never another's file.
int createPart(int nFolder, const QString& sName, QByteArray* pPartName, QString* pWhy)
{
    // Up to 100 random names are tried, and only EEXIST moves on to another one.
    for (int nTry = 0; nTry < 100; ++nTry) {
        *pPartName = QFile::encodeName(
            QString(".%1.part-%2").arg(sName).arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0')));
        const int nFd = ::openat(nFolder, pPartName->constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (nFd >= 0)
            return nFd;
        if (errno != EEXIST) {
            *pWhy = "cannot create a file in the folder: " + errorText(errno);
            return -1;
        }
    }
    *pWhy = "no free name for a new file in the folder";
    return -1;
}

// Gives the finished copy a name nothing has; EEXIST: taken, try the next.
int nameWithoutReplacing(int nFolder, const QByteArray& partName, const QByteArray& name)
{
    // RENAME_NOREPLACE fails with EEXIST when the name is taken. EINVAL or ENOSYS mean the flag or
    // the call is not supported here.
    if (::renameat2(nFolder, partName.constData(), nFolder, name.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without a rename that keeps what stands: a hard link never replaces either.
    if (::linkat(nFolder, partName.constData(), nFolder, name.constData(), 0) != 0)
        return errno;
    ::unlinkat(nFolder, partName.constData(), 0);
    return 0;
}
} // namespace

QString DownloadFolder::path(QString* pHow)
{
    const QString sHome = QDir::cleanPath(QDir::homePath());
    QString sAnswer;
    QString sWhy;
    // The answer is used only when it came back, is absolute and is not the home folder itself.
    if (DesktopTool::ask("xdg-user-dir", {"DOWNLOAD"}, &sAnswer, &sWhy) == DesktopTool::ANSWERED &&
        QDir::isAbsolutePath(sAnswer) && QDir::cleanPath(sAnswer) != sHome) {
        *pHow = sWhy;
        return QDir::cleanPath(sAnswer);
    }
    *pHow = sWhy + "; the usual folder is taken";
    return sHome + "/Downloads";
}

QString DownloadFolder::candidateName(const QString& sName, int nTry)
{
    // Worked cases: "report.tar.gz" at try 2 gives "report.tar (2).gz". ".bashrc" has its only dot
    // at 0, so it gives ".bashrc (2)". "notes" gives "notes (2)".
    if (nTry == 0)
        return sName;
    const int nDot = sName.lastIndexOf('.');
    const QString sNumber = QString(" (%1)").arg(nTry);
    return nDot <= 0 ? sName + sNumber : sName.left(nDot) + sNumber + sName.mid(nDot);
}

bool DownloadFolder::saveCopy(const QString& sSource, const QString& sFolder, const QString& sName,
                              QString* pSaved, QString* pWhy)
{
    if (!QDir().mkpath(sFolder)) {
        *pWhy = QString("cannot make the folder \"%1\"").arg(sFolder);
        return false;
    }
    Descriptor folder;
    // Holding the folder open lets every later step use *at calls relative to the same directory.
    folder.nFd = ::open(QFile::encodeName(sFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Descriptor source;
    source.nFd =
        ::open(QFile::encodeName(sSource).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat info {
    };
    if (folder.nFd < 0 || source.nFd < 0 || ::fstat(source.nFd, &info) != 0 || !S_ISREG(info.st_mode)) {
        *pWhy = folder.nFd < 0 ? QString("cannot open the folder \"%1\": %2").arg(sFolder, errorText(errno))
                               : QString("\"%1\" is no regular file to copy").arg(sSource);
        return false;
    }
    removeLeftParts(folder.nFd, sFolder, sName);
    QByteArray partName;
    Descriptor part;
    part.nFd = createPart(folder.nFd, sName, &partName, pWhy);
    if (part.nFd < 0)
        return false;
    bool bDone = copyAll(source.nFd, part.nFd, pWhy);
    // The data is synced before the file gets its name, so the final name never shows bytes that
    // are not yet on the device.
    if (bDone && ::fsync(part.nFd) != 0) {
        *pWhy = "cannot sync the copy: " + errorText(errno);
        bDone = false;
    }
    // Each try takes the next candidate after an EEXIST. Any other error ends the loop with bDone
    // false.
    for (int nTry = 0; bDone && nTry < MAX_TRIES; ++nTry) {
        const QString sCandidate = candidateName(sName, nTry);
        const int nError = nameWithoutReplacing(folder.nFd, partName, QFile::encodeName(sCandidate));
        if (nError == EEXIST)
            continue;
        if (nError != 0) {
            *pWhy = QString("cannot name the copy \"%1\": %2").arg(sCandidate, errorText(nError));
            bDone = false;
            break;
        }
        // The name is kept once the folder is.
        ::fsync(folder.nFd);
        *pSaved = QDir(sFolder).filePath(sCandidate);
        return true;
    }
    if (bDone)
        *pWhy = QString("every name for \"%1\" is taken in \"%2\"").arg(sName, sFolder);
    ::unlinkat(folder.nFd, partName.constData(), 0);
    return false;
}
