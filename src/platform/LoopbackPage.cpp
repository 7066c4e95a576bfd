#include "LoopbackPage.h"

#include "OwnerLookup.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTcpSocket>

#include <unistd.h>

namespace
{
constexpr int TOKEN_WORDS = 8; // 256 bits

QByteArray newToken()
{
    quint32 words[TOKEN_WORDS];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof(words))
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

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

// Only what a fully encoded address holds: nothing that could end a header line.
bool isPlainAddress(const QByteArray& address)
{
    if (address.isEmpty())
        return false;
    for (const char c : address)
        if (c <= ' ' || c > '~')
            return false;
    return true;
}

int headEnd(const QByteArray& head)
{
    const int nCrLf = head.indexOf("\r\n\r\n");
    const int nLf = head.indexOf("\n\n");
    if (nCrLf < 0)
        return nLf;
    return nLf < 0 ? nCrLf : qMin(nCrLf, nLf);
}
} // namespace

LoopbackPage* LoopbackPage::serve(const QString& sAddress, int nWaitMs, int nRequestMs, QString* pWhy)
{
    const QByteArray address = sAddress.toLatin1();
    if (!isPlainAddress(address) || QString::fromLatin1(address) != sAddress) {
        *pWhy = "the address is not fully encoded";
        return nullptr;
    }
    auto* pPage = new LoopbackPage(address, nWaitMs, nRequestMs);
    if (!pPage->m_server.listen(QHostAddress::LocalHost, 0)) {
        *pWhy = QString("no listener on 127.0.0.1: %1").arg(pPage->m_server.errorString());
        delete pPage;
        return nullptr;
    }
    pPage->m_wait.start();
    return pPage;
}

// Owned by the application until it ends itself, so one still waiting at the agent's end goes with it.
LoopbackPage::LoopbackPage(const QByteArray& address, int nWaitMs, int nRequestMs)
    : QObject(QCoreApplication::instance()), m_baAddress(address), m_baPath("/" + newToken()),
      m_nRequestMs(nRequestMs)
{
    m_clock.start();
    m_server.setMaxPendingConnections(OPEN_LIMIT);
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackPage::accept);
    m_wait.setSingleShot(true);
    m_wait.setInterval(nWaitMs);
    connect(&m_wait, &QTimer::timeout, this, &LoopbackPage::endWaiting);
}

// The connections go first, and tell this object nothing more on their way out.
LoopbackPage::~LoopbackPage()
{
    m_server.close();
    const QList<QTcpSocket*> lstSockets = m_server.findChildren<QTcpSocket*>();
    for (QTcpSocket* pSocket : lstSockets) {
        pSocket->disconnect(this);
        delete pSocket;
    }
}

QString LoopbackPage::handedAddress() const
{
    return QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QString::fromLatin1(m_baPath));
}

void LoopbackPage::close(const QString& sWhy)
{
    finish(CLOSED, sWhy);
}

void LoopbackPage::accept()
{
    while (QTcpSocket* pSocket = m_server.nextPendingConnection()) {
        connect(pSocket, &QTcpSocket::disconnected, pSocket, &QObject::deleteLater);
        if (m_bEnded) {
            pSocket->abort();
            continue;
        }
        if (m_heads.size() >= OPEN_LIMIT)
            dropOldest();
        m_heads.insert(pSocket, QByteArray());
        m_acceptedAt.insert(pSocket, m_clock.elapsed());
        pSocket->setReadBufferSize(HEAD_LIMIT + 1);
        connect(pSocket, &QTcpSocket::readyRead, this, [this, pSocket] { readFrom(pSocket); });
        connect(pSocket, &QTcpSocket::disconnected, this, [this, pSocket] {
            if (awaitsOwner(pSocket))
                ++m_nPageRefused; // closed before its owner was known: nobody's
            forget(pSocket);
        });
        // A connection that has not been answered within its time is dropped, so none holds a place for
        // long.
        QTimer::singleShot(m_nRequestMs, pSocket, [this, pSocket] {
            if (m_heads.contains(pSocket))
                drop(pSocket);
        });
        readFrom(pSocket);
    }
}

void LoopbackPage::readFrom(QTcpSocket* pSocket)
{
    auto it = m_heads.find(pSocket);
    if (it == m_heads.end() || awaitsOwner(pSocket)) {
        pSocket->readAll(); // answered already, or asked: what else it sends is not kept
        return;
    }
    it.value() += pSocket->read(HEAD_LIMIT + 1 - it.value().size());
    const QByteArray head = it.value();
    if (headEnd(head) >= 0) {
        answer(pSocket, head.left(headEnd(head)));
        return;
    }
    if (head.size() > HEAD_LIMIT)
        refuse(pSocket, "400 Bad Request");
}

void LoopbackPage::answer(QTcpSocket* pSocket, const QByteArray& head)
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
    m_lstAwaitingOwner.append(pSocket);
    lookUpNextOwner();
}

// The connecting socket's owner, asked of the kernel while the socket waits for the answer; one at a time,
// so a flood of requests for the page holds one thread at most.
void LoopbackPage::lookUpNextOwner()
{
    if (m_bAskingOwner || m_bEnded || m_lstAwaitingOwner.isEmpty())
        return;
    m_pOwnerAsked = m_lstAwaitingOwner.takeFirst();
    m_bAskingOwner = true;
    OwnerLookup* pLookup = OwnerLookup::start(m_pOwnerAsked->peerAddress(), m_pOwnerAsked->peerPort(),
                                              m_pOwnerAsked->localAddress(), m_pOwnerAsked->localPort());
    connect(pLookup, &OwnerLookup::answered, this, &LoopbackPage::ownerAnswered);
}

// The owner not found (the connection closed, or the kernel did not answer) refuses the request as
// another user's does; either leaves the token for the user's own.
void LoopbackPage::ownerAnswered(bool bFound, uint nUid)
{
    QTcpSocket* pSocket = m_pOwnerAsked;
    m_pOwnerAsked = nullptr;
    m_bAskingOwner = false;
    if (!pSocket || m_bEnded) {
        lookUpNextOwner();
        return;
    }
    if (!bFound || nUid != uint(geteuid())) {
        ++m_nPageRefused;
        refuse(pSocket, "403 Forbidden");
        lookUpNextOwner();
        return;
    }
    send(pSocket, "303 See Other", "Location: " + m_baAddress + "\r\n");
    finish(FETCHED, m_nRefused > 0
                        ? QString("the browser asked for it (%1 other requests refused)").arg(m_nRefused)
                        : QString("the browser asked for it"));
}

bool LoopbackPage::awaitsOwner(QTcpSocket* pSocket) const
{
    return pSocket == m_pOwnerAsked || m_lstAwaitingOwner.contains(pSocket);
}

// This page holds the connection no more: answered, dropped or gone.
void LoopbackPage::forget(QTcpSocket* pSocket)
{
    m_heads.remove(pSocket);
    m_acceptedAt.remove(pSocket);
    m_lstAwaitingOwner.removeAll(pSocket);
    if (m_pOwnerAsked == pSocket)
        m_pOwnerAsked = nullptr;
}

// Ends a connection unanswered (its time is up, or a newer one needs its place).
void LoopbackPage::drop(QTcpSocket* pSocket)
{
    if (awaitsOwner(pSocket))
        ++m_nPageRefused;
    forget(pSocket);
    ++m_nRefused;
    pSocket->abort();
}

void LoopbackPage::endWaiting()
{
    const QString sWait = QString::number(m_wait.interval() / 1000.0);
    if (m_nPageRefused > 0) {
        finish(REFUSED, QString("no browser of this user's asked for it within %1 s; %2 requests for it came "
                                "from connections not of this user and were refused")
                            .arg(sWait)
                            .arg(m_nPageRefused));
        return;
    }
    finish(TIMED_OUT, QString("no browser asked for it within %1 s").arg(sWait));
}

void LoopbackPage::refuse(QTcpSocket* pSocket, const QByteArray& status)
{
    ++m_nRefused;
    send(pSocket, status, QByteArray());
}

void LoopbackPage::send(QTcpSocket* pSocket, const QByteArray& status, const QByteArray& extraHeaders)
{
    forget(pSocket);
    pSocket->write("HTTP/1.1 " + status + "\r\n" + extraHeaders +
                   "Cache-Control: no-store\r\n"
                   "Referrer-Policy: no-referrer\r\n"
                   "Content-Length: 0\r\n"
                   "Connection: close\r\n\r\n");
    pSocket->flush();
    pSocket->disconnectFromHost();
}

void LoopbackPage::dropOldest()
{
    QTcpSocket* pOldest = nullptr;
    qint64 nOldest = 0;
    for (auto it = m_acceptedAt.cbegin(); it != m_acceptedAt.cend(); ++it)
        if (!pOldest || it.value() < nOldest) {
            pOldest = it.key();
            nOldest = it.value();
        }
    if (pOldest)
        drop(pOldest);
}

void LoopbackPage::finish(End eEnd, const QString& sWhat)
{
    if (m_bEnded)
        return;
    m_bEnded = true;
    m_wait.stop();
    m_server.close();
    const QList<QTcpSocket*> lstWaiting = m_heads.keys();
    m_heads.clear();
    m_acceptedAt.clear();
    m_lstAwaitingOwner.clear();
    m_pOwnerAsked = nullptr;
    for (QTcpSocket* pSocket : lstWaiting)
        pSocket->abort();
    emit ended(eEnd, sWhat);
    deleteLater();
}
