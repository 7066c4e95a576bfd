#include "StartSocketPlace.h"

#include "NoFollowFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The data folder's own place for the socket, for when no other folder may be used.
const char DATA_SOCKET_FOLDER[] = "start-socket";
// Beside the lock: where the running agent listens.
const char RECORD_NAME[] = "WendoAgent.place";
// A record is one path and its line end; anything longer is no record of ours.
const int RECORD_LIMIT = 4096;

enum FolderState { MISSING, PRIVATE, TAKEN };

QString modeText(mode_t nMode)
{
    return QString("0%1").arg(nMode & 07777, 3, 8, QChar('0'));
}

// Why a folder is no private folder of this user, or "" when it is one. Private means open to nobody else,
// its group included: whoever may write into it could put a socket of theirs in the agent's place.
QString folderFault(const struct stat& info)
{
    if (S_ISLNK(info.st_mode))
        return "it is a link";
    if (!S_ISDIR(info.st_mode))
        return "it is not a folder";
    if (info.st_uid != ::getuid())
        return QString("it belongs to the user with id %1").arg(info.st_uid);
    if (info.st_mode & 077)
        return QString("it is open to others: mode %1").arg(modeText(info.st_mode));
    return QString();
}

FolderState folderState(const QString& sPath)
{
    struct stat info;
    if (::lstat(QFile::encodeName(sPath).constData(), &info) != 0)
        return errno == ENOENT ? MISSING : TAKEN;
    return folderFault(info).isEmpty() ? PRIVATE : TAKEN;
}

bool fits(const QByteArray& path)
{
    return path.size() <= StartSocketPlace::SOCKET_PATH_LIMIT;
}

bool fits(const QString& sPath)
{
    return fits(QFile::encodeName(sPath));
}
} // namespace

StartSocketPlace::StartSocketPlace(const QString& sLockDir)
    : m_sDataFolder(QDir::cleanPath(sLockDir) + "/" + DATA_SOCKET_FOLDER),
      m_sRecordPath(QDir::cleanPath(sLockDir) + "/" + RECORD_NAME)
{
    // One socket per data folder, so agents (and tests) with folders of their own never meet.
    const QByteArray folderHash =
        QCryptographicHash::hash(QFile::encodeName(sLockDir), QCryptographicHash::Sha256).toHex().left(16);
    m_sSocketName = "WendoAgent-" + QString::fromLatin1(folderHash) + ".socket";
    choose();
}

void StartSocketPlace::choose()
{
    const QString sRuntime = QDir::cleanPath(QFile::decodeName(qgetenv("XDG_RUNTIME_DIR")));
    if (sRuntime.startsWith('/') && fits(sRuntime + "/" + m_sSocketName) &&
        folderState(sRuntime) == PRIVATE) {
        m_sFolder = sRuntime;
        return;
    }
    // Someone else may have made this one first, or opened it: then it is passed over, never used.
    const QString sTemp = QDir::tempPath() + "/WendoAgent-" + QString::number(::getuid());
    if (fits(sTemp + "/" + m_sSocketName) && folderState(sTemp) != TAKEN) {
        m_sFolder = sTemp;
        return;
    }
    m_sFolder = m_sDataFolder;
}

bool StartSocketPlace::chooseRecorded()
{
    const QString sRecorded = recordedFolder();
    if (sRecorded.isEmpty())
        return false;
    m_sFolder = sRecorded;
    return true;
}

bool StartSocketPlace::record(QString* pWhy) const
{
    QString sError;
    if (NoFollowFile::replace(m_sRecordPath, QFile::encodeName(m_sFolder) + "\n", 0600,
                              QDateTime::currentMSecsSinceEpoch(), &sError) == NoFollowFile::DONE)
        return true;
    *pWhy = QString("the socket's place cannot be recorded in \"%1\" (%2)").arg(m_sRecordPath, sError);
    return false;
}

void StartSocketPlace::forgetRecord() const
{
    ::unlink(QFile::encodeName(m_sRecordPath).constData());
}

// Opened without following a link or waiting on a FIFO, and judged by what was opened: anyone who could
// write it could send later starts elsewhere. A private folder of this user is all it may name.
QString StartSocketPlace::recordedFolder() const
{
    const int nFd = ::open(QFile::encodeName(m_sRecordPath).constData(),
                           O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (nFd < 0)
        return QString();
    struct stat info;
    QByteArray text(RECORD_LIMIT + 1, '\0');
    ssize_t nRead = -1;
    if (::fstat(nFd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid() &&
        !(info.st_mode & 077) && info.st_size <= RECORD_LIMIT) {
        do {
            nRead = ::read(nFd, text.data(), size_t(text.size()));
        } while (nRead < 0 && errno == EINTR);
    }
    ::close(nFd);
    if (nRead <= 0 || nRead > RECORD_LIMIT)
        return QString();
    text.truncate(int(nRead));
    if (!text.endsWith('\n') || text.count('\n') != 1 || text.contains('\0'))
        return QString();
    const QString sFolder = QFile::decodeName(text.left(text.size() - 1));
    if (!sFolder.startsWith('/') || QDir::cleanPath(sFolder) != sFolder || folderState(sFolder) != PRIVATE)
        return QString();
    return sFolder;
}

StartSocketPlace::Check StartSocketPlace::checkFolder(QString* pWhy) const
{
    Check nCheck = UNTRUSTED;
    const int nFd = openFolder(&nCheck, pWhy);
    if (nFd >= 0)
        ::close(nFd);
    return nCheck;
}

int StartSocketPlace::openFolder(Check* pCheck, QString* pWhy) const
{
    const int nFd = ::open(QFile::encodeName(m_sFolder).constData(),
                           O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    QString sFault;
    struct stat info;
    if (nFd < 0) {
        const int nErrno = errno;
        *pCheck = nErrno == ENOENT ? NOT_YET : UNTRUSTED;
        struct stat named;
        if (::lstat(QFile::encodeName(m_sFolder).constData(), &named) == 0 && !folderFault(named).isEmpty())
            sFault = folderFault(named);
        else
            sFault = qt_error_string(nErrno);
        if (*pCheck == NOT_YET)
            *pWhy = QString("the socket folder \"%1\" cannot be looked at (%2)").arg(m_sFolder, sFault);
    } else if (::fstat(nFd, &info) != 0) {
        *pCheck = UNTRUSTED;
        sFault = qt_error_string(errno);
    } else {
        sFault = folderFault(info);
        *pCheck = sFault.isEmpty() ? TRUSTED : UNTRUSTED;
    }
    if (*pCheck == TRUSTED)
        return nFd;
    if (*pCheck == UNTRUSTED)
        *pWhy = QString("the socket folder \"%1\" is not a private folder of this user (%2)")
                    .arg(m_sFolder, sFault);
    if (nFd >= 0)
        ::close(nFd);
    return -1;
}

bool StartSocketPlace::prepareFolder(QString* pWhy) const
{
    const QByteArray folder = QFile::encodeName(m_sFolder);
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) {
        *pWhy =
            QString("the socket folder \"%1\" cannot be created (%2)").arg(m_sFolder, qt_error_string(errno));
        return false;
    }
    // Inside the user's own data folder a folder of this user's that someone opened is simply closed again.
    if (isDataFolder()) {
        const int nFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat info;
        if (nFd >= 0 && ::fstat(nFd, &info) == 0 && info.st_uid == ::getuid() && (info.st_mode & 077))
            (void)::fchmod(nFd, 0700);
        if (nFd >= 0)
            ::close(nFd);
    }
    return checkFolder(pWhy) == TRUSTED;
}

StartSocketPlace::Check StartSocketPlace::checkSocket(QString* pWhy) const
{
    const QString sSocketPath = socketPath();
    struct stat info;
    if (::lstat(QFile::encodeName(sSocketPath).constData(), &info) != 0) {
        const int nErrno = errno;
        *pWhy =
            QString("the socket \"%1\" cannot be looked at (%2)").arg(sSocketPath, qt_error_string(nErrno));
        return nErrno == ENOENT ? NOT_YET : UNTRUSTED;
    }
    // Only this user (or the system's administrator) can put anything into the private folder: a link or
    // a file there is what an ended agent left, and the running one replaces it when it listens.
    if (S_ISLNK(info.st_mode) || !S_ISSOCK(info.st_mode)) {
        *pWhy = QString("the socket \"%1\" is %2")
                    .arg(sSocketPath, S_ISLNK(info.st_mode) ? "a link" : "not a socket");
        return NOT_YET;
    }
    if (info.st_uid != ::getuid()) {
        *pWhy = QString("the socket \"%1\" belongs to the user with id %2").arg(sSocketPath).arg(info.st_uid);
        return UNTRUSTED;
    }
    return TRUSTED;
}

QByteArray StartSocketPlace::address(int nFolderFd, QString* pWhy) const
{
    const QByteArray path = QFile::encodeName(socketPath());
    if (fits(path))
        return path;
    // The opened folder itself, whatever the length of its path.
    const QByteArray folderLink = "/proc/self/fd/" + QByteArray::number(nFolderFd);
    const QByteArray shortPath = folderLink + "/" + QFile::encodeName(m_sSocketName);
    struct stat linked;
    struct stat opened;
    if (fits(shortPath) && ::stat(folderLink.constData(), &linked) == 0 && ::fstat(nFolderFd, &opened) == 0 &&
        linked.st_dev == opened.st_dev && linked.st_ino == opened.st_ino)
        return shortPath;
    *pWhy = QString("the socket path \"%1\" is longer than a local socket takes (%2 bytes), and the folder "
                    "cannot be reached by a shorter one")
                .arg(socketPath())
                .arg(SOCKET_PATH_LIMIT);
    return QByteArray();
}
