#include "LocalStartListener.h"

#include "StartTalk.h"

#include <QFile>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
// Starts the kernel keeps waiting while OPEN_LIMIT of them are talked to; beyond it a start is refused
// and tries again.
const int BACKLOG = 64;
// Folders tried in turn when the chosen one was taken before the agent could make it.
const int PLACE_TRIES = 3;

bool outOfFiles(int nErrno)
{
    return nErrno == EMFILE || nErrno == ENFILE || nErrno == ENOBUFS || nErrno == ENOMEM;
}
} // namespace

LocalStartListener::LocalStartListener(const StartSocketPlace& place, std::function<void()> onShowAsked,
                                       std::function<void(const QString&)> onTrouble)
    : m_place(place), m_onShowAsked(std::move(onShowAsked)), m_onTrouble(std::move(onTrouble))
{
    m_watch.setInterval(WATCH_PERIOD_MS);
    connect(&m_watch, &QTimer::timeout, this, [this] { watchSocketFile(); });
    m_rest.setSingleShot(true);
    m_rest.setInterval(REST_MS);
    connect(&m_rest, &QTimer::timeout, this, [this] {
        updateNotifier();
        acceptStarts();
    });
}

LocalStartListener::~LocalStartListener()
{
    closeSocket();
    // The starts still talked to go while the counters they leave by still exist.
    qDeleteAll(findChildren<QLocalSocket*>(QString(), Qt::FindDirectChildrenOnly));
}

bool LocalStartListener::listen()
{
    m_sError.clear();
    if (!openSocket(&m_sError))
        return false;
    m_watch.start();
    return true;
}

// A folder someone else made in the meantime is passed over for the next one.
bool LocalStartListener::openSocket(QString* pWhy)
{
    for (int nTry = 0; nTry < PLACE_TRIES; ++nTry) {
        m_place.choose();
        if (!m_place.prepareFolder(pWhy))
            continue;
        if (!openSocketIn(pWhy))
            return false;
        recordPlace();
        return true;
    }
    return false;
}

bool LocalStartListener::openSocketIn(QString* pWhy)
{
    StartSocketPlace::Check nCheck = StartSocketPlace::UNTRUSTED;
    const int nFolderFd = m_place.openFolder(&nCheck, pWhy);
    if (nFolderFd < 0)
        return false;
    const bool bOpened = openSocketAt(nFolderFd, pWhy);
    ::close(nFolderFd);
    return bOpened;
}

// Without the record a later start of the same session still finds the agent: only the log is told.
void LocalStartListener::recordPlace()
{
    QString sWhy;
    if (!m_place.record(&sWhy) && m_onTrouble)
        m_onTrouble("later starts from another session may not find this agent: " + sWhy);
}

bool LocalStartListener::openSocketAt(int nFolderFd, QString* pWhy)
{
    const QByteArray name = QFile::encodeName(m_place.socketName());
    const auto failed = [this, pWhy](const char* pStep) {
        *pWhy = QString("the socket \"%1\" cannot be made (%2: %3)")
                    .arg(m_place.socketPath(), pStep, qt_error_string(errno));
        return false;
    };
    const QByteArray path = m_place.address(nFolderFd, pWhy);
    if (path.isEmpty())
        return false;
    if (!clearName(nFolderFd, name))
        return failed("unlink");
    const int nFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (nFd < 0)
        return failed("socket");
    struct sockaddr_un address;
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size())); // the place checked the length
    if (::bind(nFd, reinterpret_cast<const struct sockaddr*>(&address), sizeof(address)) != 0) {
        failed("bind");
        ::close(nFd);
        return false;
    }
    struct stat info;
    // The folder keeps others out meanwhile; the socket is made private as well.
    if (::fchmodat(nFolderFd, name.constData(), 0600, 0) != 0 || ::listen(nFd, BACKLOG) != 0 ||
        ::fstatat(nFolderFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        failed("listen");
        ::unlinkat(nFolderFd, name.constData(), 0);
        ::close(nFd);
        return false;
    }
    m_nFd = nFd;
    m_nDevice = info.st_dev;
    m_nInode = info.st_ino;
    m_pNotifier = new QSocketNotifier(nFd, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, [this] { acceptStarts(); });
    updateNotifier();
    return true;
}

// Whatever lies at the socket's name was left by an ended agent or put there by this user (the folder is
// private, and the lock says no other agent runs): a file or an empty folder goes, a folder with contents
// is moved aside, so nothing of it is lost and the name is free.
bool LocalStartListener::clearName(int nFolderFd, const QByteArray& name)
{
    if (::unlinkat(nFolderFd, name.constData(), 0) == 0 || errno == ENOENT)
        return true;
    if (errno != EISDIR && errno != EPERM)
        return false;
    if (::unlinkat(nFolderFd, name.constData(), AT_REMOVEDIR) == 0)
        return true;
    if (errno != ENOTEMPTY && errno != EEXIST)
        return false;
    const QByteArray aside =
        name + ".aside-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    return ::renameat2(nFolderFd, name.constData(), nFolderFd, aside.constData(), RENAME_NOREPLACE) == 0;
}

void LocalStartListener::closeSocket()
{
    // Later, not now: this may run inside the notifier's own signal.
    if (m_pNotifier) {
        m_pNotifier->setEnabled(false);
        m_pNotifier->deleteLater();
        m_pNotifier = nullptr;
    }
    if (m_nFd < 0)
        return;
    // A file put in the socket's place is not ours to remove here.
    if (socketFileIsOurs())
        ::unlink(QFile::encodeName(m_place.socketPath()).constData());
    ::close(m_nFd);
    m_nFd = -1;
}

bool LocalStartListener::socketFileIsOurs() const
{
    struct stat info;
    return ::lstat(QFile::encodeName(m_place.socketPath()).constData(), &info) == 0 &&
           S_ISSOCK(info.st_mode) && info.st_dev == m_nDevice && info.st_ino == m_nInode;
}

void LocalStartListener::acceptStarts()
{
    while (m_nFd >= 0 && m_nOpen < OPEN_LIMIT && !m_rest.isActive()) {
        const int nFd = ::accept4(m_nFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (nFd >= 0) {
            troubleOver();
            answerStart(nFd);
            continue;
        }
        const int nErrno = errno;
        if (nErrno == EINTR || nErrno == ECONNABORTED || nErrno == EPROTO)
            continue;
        if (nErrno == EAGAIN || nErrno == EWOULDBLOCK)
            break;
        if (outOfFiles(nErrno)) {
            restAfter(nErrno);
            break;
        }
        // The socket itself failed: a fresh one takes its place.
        tellTrouble(QString("the socket \"%1\" failed (%2); listening there again")
                        .arg(m_place.socketPath(), qt_error_string(nErrno)));
        closeSocket();
        watchSocketFile();
        return;
    }
    updateNotifier();
}

// The start stays in the kernel's queue meanwhile and is taken once a file can be opened again.
void LocalStartListener::restAfter(int nErrno)
{
    tellTrouble(
        QString("later starts cannot be taken for now (%1); trying again").arg(qt_error_string(nErrno)));
    m_rest.start();
}

// The folder is chosen again as well: where the one passed over at start became free, or the chosen one
// was taken, later starts look elsewhere now, and the agent follows them.
void LocalStartListener::watchSocketFile()
{
    StartSocketPlace now(m_place);
    now.choose();
    const bool bMoved = now.folder() != m_place.folder();
    if (m_nFd >= 0 && socketFileIsOurs() && !bMoved)
        return;
    if (m_nFd >= 0) {
        tellTrouble(
            bMoved ? QString("the socket moves from \"%1\" to \"%2\"").arg(m_place.folder(), now.folder())
                   : QString("the socket \"%1\" was removed or replaced; listening there again")
                         .arg(m_place.socketPath()));
        closeSocket();
    }
    QString sWhy;
    if (!openSocket(&sWhy)) {
        tellTrouble("later starts cannot reach this agent: " + sWhy + "; trying again");
        return;
    }
    troubleOver();
}

void LocalStartListener::updateNotifier()
{
    if (m_pNotifier)
        m_pNotifier->setEnabled(m_nFd >= 0 && m_nOpen < OPEN_LIMIT && !m_rest.isActive());
}

void LocalStartListener::tellTrouble(const QString& sWhat)
{
    if (sWhat == m_sTrouble)
        return;
    m_sTrouble = sWhat;
    if (m_onTrouble)
        m_onTrouble(sWhat);
}

// Told with its cause: a trouble of open files is told when no file could be opened for the log either.
void LocalStartListener::troubleOver()
{
    if (m_sTrouble.isEmpty())
        return;
    const QString sWas = m_sTrouble;
    m_sTrouble.clear();
    if (m_onTrouble)
        m_onTrouble(QString("later starts reach this agent again at \"%1\" (after: %2)")
                        .arg(m_place.socketPath(), sWas));
}

// Reads one short line; "show" is answered and shown, anything else, too long or too slow, is dropped.
void LocalStartListener::answerStart(int nFd)
{
    auto* pSocket = new QLocalSocket(this);
    if (!pSocket->setSocketDescriptor(nFd)) {
        ::close(nFd);
        delete pSocket;
        return;
    }
    ++m_nOpen;
    connect(pSocket, &QObject::destroyed, this, [this] {
        --m_nOpen;
        updateNotifier();
    });
    connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
    QTimer::singleShot(EXCHANGE_GUARD_MS, pSocket, [pSocket] {
        pSocket->abort();
        pSocket->deleteLater();
    });
    const std::function<void()> onShowAsked = m_onShowAsked;
    const auto readRequest = [pSocket, onShowAsked] {
        if (!pSocket->canReadLine()) {
            if (pSocket->bytesAvailable() > StartTalk::LINE_LIMIT)
                pSocket->abort();
            return;
        }
        const QByteArray request = pSocket->readLine(StartTalk::LINE_LIMIT + 1);
        if (request != StartTalk::SHOW_REQUEST) {
            pSocket->abort();
            return;
        }
        pSocket->write(StartTalk::SHOW_ANSWER);
        pSocket->disconnectFromServer();
        if (onShowAsked)
            onShowAsked();
    };
    connect(pSocket, &QLocalSocket::readyRead, pSocket, readRequest);
    // What came with the connection itself has no readyRead of its own.
    QTimer::singleShot(0, pSocket, readRequest);
}
