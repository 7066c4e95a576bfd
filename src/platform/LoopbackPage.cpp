#include "LoopbackPage.h"

#include "SocketOwner.h"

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

// Takes as long for a wrong path as for a right one, so the answer's time tells nothing of the token.
bool samePath(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    char nDiffer = 0;
    for (int i = 0; i < a.size(); ++i)
        nDiffer |= char(a.at(i) ^ b.at(i));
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
    connect(&m_wait, &QTimer::timeout, this, [this] {
        finish(TIMED_OUT, QString("no browser asked for it within %1 s").arg(m_wait.interval() / 1000.0));
    });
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
            m_heads.remove(pSocket);
            m_acceptedAt.remove(pSocket);
        });
        // A connection that has not asked within its time is dropped, so none holds a place for long.
        QTimer::singleShot(m_nRequestMs, pSocket, [this, pSocket] {
            if (m_heads.remove(pSocket) > 0) {
                m_acceptedAt.remove(pSocket);
                ++m_nRefused;
                pSocket->abort();
            }
        });
        readFrom(pSocket);
    }
}

void LoopbackPage::readFrom(QTcpSocket* pSocket)
{
    auto it = m_heads.find(pSocket);
    if (it == m_heads.end()) {
        pSocket->readAll(); // answered already: what else it sends is not kept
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
    if (!isOwnUsers(pSocket)) {
        refuse(pSocket, "403 Forbidden");
        return;
    }
    send(pSocket, "303 See Other", "Location: " + m_baAddress + "\r\n");
    finish(FETCHED, m_nRefused > 0
                        ? QString("the browser asked for it (%1 other requests refused)").arg(m_nRefused)
                        : QString("the browser asked for it"));
}

// The connecting socket's owner, as the kernel's table has it while the socket waits for the answer.
bool LoopbackPage::isOwnUsers(QTcpSocket* pSocket) const
{
    uint nUid = 0;
    return SocketOwner::find(pSocket->peerAddress(), pSocket->peerPort(), pSocket->localAddress(),
                             pSocket->localPort(), &nUid) &&
           nUid == uint(geteuid());
}

void LoopbackPage::refuse(QTcpSocket* pSocket, const QByteArray& status)
{
    ++m_nRefused;
    send(pSocket, status, QByteArray());
}

void LoopbackPage::send(QTcpSocket* pSocket, const QByteArray& status, const QByteArray& extraHeaders)
{
    m_heads.remove(pSocket);
    m_acceptedAt.remove(pSocket);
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
    if (!pOldest)
        return;
    m_heads.remove(pOldest);
    m_acceptedAt.remove(pOldest);
    ++m_nRefused;
    pOldest->abort();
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
    for (QTcpSocket* pSocket : lstWaiting)
        pSocket->abort();
    emit ended(eEnd, sWhat);
    deleteLater();
}
