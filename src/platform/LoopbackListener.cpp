#include "LoopbackListener.h"

#include "SocketOwner.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Looks at every character of the path with the token and at both lengths, whatever differs first, so the
// answer's time tells nothing of the token: a path cut short, lengthened or one character off is as far
// from it as any other.
bool samePath(const QByteArray& given, const QByteArray& path)
{
    uint nDiffer = uint(given.size() ^ path.size());
    for (int i = 0; i < path.size(); ++i) {
        const uchar cGiven = i < given.size() ? uchar(given.at(i)) : uchar(0);
        nDiffer |= uint(cGiven ^ uchar(path.at(i)));
    }
    return nDiffer == 0;
}

int headEnd(const QByteArray& head)
{
    const int nCrLf = head.indexOf("\r\n\r\n");
    const int nLf = head.indexOf("\n\n");
    if (nCrLf < 0)
        return nLf;
    return nLf < 0 ? nCrLf : qMin(nCrLf, nLf);
}

bool sameAddress(const QHostAddress& a, const QHostAddress& b)
{
    return a.isEqual(b, QHostAddress::ConvertV4MappedToIPv4);
}
} // namespace

LoopbackListener::LoopbackListener(const QByteArray& address, const QByteArray& path, int nWaitMs,
                                   int nRequestMs)
    : m_pServer(new QTcpServer(this)), m_pWait(new QTimer(this)), m_pRequestTimer(new QTimer(this)),
      m_baAddress(address), m_baPath(path), m_nWaitMs(nWaitMs), m_nRequestMs(nRequestMs)
{
    m_clock.start();
    m_pServer->setMaxPendingConnections(PLACES);
    connect(m_pServer, &QTcpServer::newConnection, this, &LoopbackListener::takeNew);
    m_pWait->setSingleShot(true);
    connect(m_pWait, &QTimer::timeout, this, &LoopbackListener::endWaiting);
    m_pRequestTimer->setSingleShot(true);
    connect(m_pRequestTimer, &QTimer::timeout, this, &LoopbackListener::dropOverdue);
}

LoopbackListener::~LoopbackListener()
{
    release();
}

// With as long a queue of connections not yet accepted as the system allows: while another user's flood
// fills it, the user's own browser could not even connect.
bool LoopbackListener::listen(QString* pWhy)
{
    const int nSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in address;
    std::memset(&address, 0, sizeof(address));
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (nSocket < 0 || ::bind(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(nSocket, SOMAXCONN) != 0) {
        *pWhy = QString("no listener on 127.0.0.1: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        if (nSocket >= 0)
            ::close(nSocket);
        return false;
    }
    if (m_pServer->setSocketDescriptor(nSocket))
        return true;
    *pWhy = QString("no listener on 127.0.0.1: %1").arg(m_pServer->errorString());
    ::close(nSocket);
    return false;
}

quint16 LoopbackListener::port() const
{
    return m_pServer->serverPort();
}

void LoopbackListener::begin()
{
    m_pWait->start(m_nWaitMs);
}

void LoopbackListener::close(const QString& sWhy)
{
    finish(LoopbackPage::CLOSED, sWhy);
}

// The connections go first, and tell this object nothing more on their way out.
void LoopbackListener::release()
{
    m_bEnded = true;
    m_pWait->stop();
    m_pRequestTimer->stop();
    m_pServer->close();
    m_connections.clear();
    m_lstAccepted.clear();
    const QList<QTcpSocket*> lstSockets = m_pServer->findChildren<QTcpSocket*>();
    for (QTcpSocket* pSocket : lstSockets) {
        pSocket->disconnect(this);
        delete pSocket;
    }
}

// The server tells of each connection as it accepts it, and goes on accepting while the kernel has more: they
// are taken as they come, up to a batch, and looked at together once it has accepted all (or the batch is
// full: the server then holds what comes next, up to PLACES, until the batch has been looked at).
void LoopbackListener::takeNew()
{
    while (m_lstAccepted.size() < ACCEPT_BATCH) {
        QTcpSocket* pSocket = m_pServer->nextPendingConnection();
        if (!pSocket)
            break;
        connect(pSocket, &QTcpSocket::disconnected, pSocket, &QObject::deleteLater);
        if (m_bEnded) {
            pSocket->abort();
            pSocket->deleteLater();
            continue;
        }
        m_lstAccepted.append(pSocket);
    }
    if (m_lstAccepted.isEmpty() || m_bAcceptQueued)
        return;
    m_bAcceptQueued = true;
    QMetaObject::invokeMethod(this, &LoopbackListener::accept, Qt::QueuedConnection);
}

// Learns the owners of the connections accepted at once and holds each within its user's places.
void LoopbackListener::accept()
{
    m_bAcceptQueued = false;
    QList<QTcpSocket*> lstAccepted;
    for (const QPointer<QTcpSocket>& pSocket : qAsConst(m_lstAccepted))
        if (pSocket && pSocket->state() == QAbstractSocket::ConnectedState)
            lstAccepted.append(pSocket);
    m_lstAccepted.clear();
    if (lstAccepted.isEmpty() || m_bEnded)
        return;
    const QHash<QTcpSocket*, qint64> owners = ownersOf(lstAccepted);
    for (QTcpSocket* pSocket : qAsConst(lstAccepted))
        hold(pSocket, owners.value(pSocket, NOBODY));
    for (QTcpSocket* pSocket : qAsConst(lstAccepted))
        if (m_connections.contains(pSocket))
            readFrom(pSocket);
    armRequestTimer();
    if (!m_bEnded && m_pServer->hasPendingConnections())
        takeNew();
}

// The owner of each connection, from one look at the kernel's table (a second for IPv6 sockets, only when
// some connection is not found in the first). A connection closed meanwhile is no longer established there,
// and so nobody's.
QHash<QTcpSocket*, qint64> LoopbackListener::ownersOf(const QList<QTcpSocket*>& lstSockets) const
{
    QMultiHash<quint16, QTcpSocket*> byPort;
    for (QTcpSocket* pSocket : lstSockets)
        byPort.insert(pSocket->peerPort(), pSocket);
    QHash<QTcpSocket*, qint64> owners;
    for (const auto eFamily : {QAbstractSocket::IPv4Protocol, QAbstractSocket::IPv6Protocol}) {
        QVector<SocketOwner::ConnectingEnd> ends;
        SocketOwner::connectingTo(eFamily, m_pServer->serverAddress(), m_pServer->serverPort(), &ends);
        for (const SocketOwner::ConnectingEnd& end : qAsConst(ends))
            for (auto it = byPort.constFind(end.nPort); it != byPort.cend() && it.key() == end.nPort; ++it)
                if (sameAddress(end.address, it.value()->peerAddress()))
                    owners.insert(it.value(), qint64(end.nUid));
        if (owners.size() == lstSockets.size())
            break;
    }
    return owners;
}

void LoopbackListener::hold(QTcpSocket* pSocket, qint64 nOwner)
{
    Connection connection;
    connection.nAcceptedAt = m_clock.elapsed();
    connection.nOwner = nOwner;
    connection.nOrder = ++m_nAccepted;
    m_connections.insert(pSocket, connection);
    pSocket->setReadBufferSize(LoopbackPage::HEAD_LIMIT + 1);
    connect(pSocket, &QTcpSocket::readyRead, this, [this, pSocket] { readFrom(pSocket); });
    connect(pSocket, &QTcpSocket::disconnected, this, [this, pSocket] { m_connections.remove(pSocket); });
    connect(pSocket, &QObject::destroyed, this, [this, pSocket] { m_connections.remove(pSocket); });
    keepPlaces(nOwner);
}

// A user beyond its places loses its own oldest connection; all places taken, the user holding the most
// loses its oldest.
void LoopbackListener::keepPlaces(qint64 nOwner)
{
    int nOwn = 0;
    for (const Connection& connection : qAsConst(m_connections))
        nOwn += int(connection.nOwner == nOwner);
    if (nOwn > LoopbackPage::OPEN_LIMIT)
        drop(oldestOf(nOwner));
    if (m_connections.size() > PLACES)
        drop(oldestOf(mostHoldingOwner()));
}

QTcpSocket* LoopbackListener::oldestOf(qint64 nOwner) const
{
    QTcpSocket* pOldest = nullptr;
    quint64 nOldest = 0;
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it)
        if (it->nOwner == nOwner && (!pOldest || it->nOrder < nOldest)) {
            pOldest = it.key();
            nOldest = it->nOrder;
        }
    return pOldest;
}

qint64 LoopbackListener::mostHoldingOwner() const
{
    QHash<qint64, int> held;
    qint64 nMost = NOBODY;
    for (const Connection& connection : qAsConst(m_connections))
        if (++held[connection.nOwner] > held.value(nMost))
            nMost = connection.nOwner;
    return nMost;
}

void LoopbackListener::readFrom(QTcpSocket* pSocket)
{
    auto it = m_connections.find(pSocket);
    if (it == m_connections.end()) {
        pSocket->readAll(); // answered already: what else it sends is not kept
        return;
    }
    it->head += pSocket->read(LoopbackPage::HEAD_LIMIT + 1 - it->head.size());
    const QByteArray head = it->head;
    if (headEnd(head) >= 0) {
        answer(pSocket, head.left(headEnd(head)));
        return;
    }
    if (head.size() > LoopbackPage::HEAD_LIMIT)
        refuse(pSocket, "400 Bad Request");
}

// A request for the page is sent on when this user's connection asks for it; another user's, or one whose
// owner was not found, is refused and leaves the token for the user's own.
void LoopbackListener::answer(QTcpSocket* pSocket, const QByteArray& head)
{
    const QList<QByteArray> request = head.left(head.indexOf('\n')).trimmed().split(' ');
    if (request.size() != 3 || request.at(0) != "GET" || !request.at(2).startsWith("HTTP/1.")) {
        refuse(pSocket, "400 Bad Request");
        return;
    }
    if (!samePath(request.at(1), m_baPath)) {
        refuse(pSocket, "404 Not Found");
        return;
    }
    if (m_connections.value(pSocket).nOwner != qint64(geteuid())) {
        ++m_nPageRefused;
        refuse(pSocket, "403 Forbidden");
        return;
    }
    send(pSocket, "303 See Other", "Location: " + m_baAddress + "\r\n");
    finish(LoopbackPage::FETCHED,
           m_nRefused > 0 ? QString("the browser asked for it (%1 other requests refused)").arg(m_nRefused)
                          : QString("the browser asked for it"));
}

// Ends a connection unanswered (its time is up, or a newer one needs its place).
void LoopbackListener::drop(QTcpSocket* pSocket)
{
    if (!pSocket)
        return;
    m_connections.remove(pSocket);
    ++m_nRefused;
    pSocket->abort();
    pSocket->deleteLater();
}

// A connection that has not been answered within its time is dropped, so none holds a place for long.
void LoopbackListener::dropOverdue()
{
    const qint64 nNow = m_clock.elapsed();
    QList<QTcpSocket*> lstOverdue;
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it)
        if (nNow - it->nAcceptedAt >= m_nRequestMs)
            lstOverdue.append(it.key());
    for (QTcpSocket* pSocket : qAsConst(lstOverdue))
        drop(pSocket);
    armRequestTimer();
}

void LoopbackListener::armRequestTimer()
{
    if (m_connections.isEmpty() || m_bEnded) {
        m_pRequestTimer->stop();
        return;
    }
    qint64 nOldest = m_clock.elapsed();
    for (const Connection& connection : qAsConst(m_connections))
        nOldest = qMin(nOldest, connection.nAcceptedAt);
    m_pRequestTimer->start(int(qMax<qint64>(0, nOldest + m_nRequestMs - m_clock.elapsed())));
}

void LoopbackListener::endWaiting()
{
    const QString sWait = QString::number(m_nWaitMs / 1000.0);
    if (m_nPageRefused > 0) {
        finish(LoopbackPage::REFUSED,
               QString("no browser of this user's asked for it within %1 s; %2 requests for it came "
                       "from connections not of this user and were refused")
                   .arg(sWait)
                   .arg(m_nPageRefused));
        return;
    }
    finish(LoopbackPage::TIMED_OUT, QString("no browser asked for it within %1 s").arg(sWait));
}

void LoopbackListener::refuse(QTcpSocket* pSocket, const QByteArray& status)
{
    ++m_nRefused;
    send(pSocket, status, QByteArray());
}

void LoopbackListener::send(QTcpSocket* pSocket, const QByteArray& status, const QByteArray& extraHeaders)
{
    m_connections.remove(pSocket);
    pSocket->write("HTTP/1.1 " + status + "\r\n" + extraHeaders +
                   "Cache-Control: no-store\r\n"
                   "Referrer-Policy: no-referrer\r\n"
                   "Content-Length: 0\r\n"
                   "Connection: close\r\n\r\n");
    pSocket->flush();
    pSocket->disconnectFromHost();
    if (pSocket->state() == QAbstractSocket::UnconnectedState)
        return;
    // What the other end does not take within its time is not waited for.
    QTimer::singleShot(m_nRequestMs, pSocket, [pSocket] {
        pSocket->abort();
        pSocket->deleteLater();
    });
}

void LoopbackListener::finish(LoopbackPage::End eEnd, const QString& sWhat)
{
    if (m_bEnded)
        return;
    m_bEnded = true;
    m_pWait->stop();
    m_pRequestTimer->stop();
    m_pServer->close();
    QList<QTcpSocket*> lstHeld = m_connections.keys();
    for (const QPointer<QTcpSocket>& pSocket : qAsConst(m_lstAccepted))
        if (pSocket)
            lstHeld.append(pSocket);
    m_connections.clear();
    m_lstAccepted.clear();
    for (QTcpSocket* pSocket : qAsConst(lstHeld)) {
        pSocket->disconnect(this);
        pSocket->abort();
        pSocket->deleteLater();
    }
    emit ended(eEnd, sWhat);
    thread()->quit();
}
