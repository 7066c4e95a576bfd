#include "TestHttpServer.h"

#include <QElapsedTimer>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <zlib.h>

namespace
{

// Self-signed, for 127.0.0.1 and localhost, valid 2000 to 2100. Test material only.
const char CERTIFICATE_PEM[] = "-----BEGIN CERTIFICATE-----\n"
                               "MIIBZzCCAQ2gAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w\n"
                               "LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM\n"
                               "CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABOHiF4nvUS/995J9\n"
                               "0F1XxD+pvwy9dFn71kP1W5gRJ6N0i/g9c9N8Zz7XWTKnnUg4bmMX+4ZIrXn3g1iK\n"
                               "wT4kavqjTjBMMBoGA1UdEQQTMBGHBH8AAAGCCWxvY2FsaG9zdDAPBgNVHRMBAf8E\n"
                               "BTADAQH/MB0GA1UdDgQWBBSDu4YkFv/JWMdknpXRPdDdgykK+DAKBggqhkjOPQQD\n"
                               "AgNIADBFAiBmThkAbftdCKDzQDbVfuurBfXkCoWnwBaUTHrt7R3NbAIhAMToUOta\n"
                               "eBGVzEa97/5cPBVQWOtxRfETBrC8H3MgHB5l\n"
                               "-----END CERTIFICATE-----\n";
const char PRIVATE_KEY_PEM[] = "-----BEGIN PRIVATE KEY-----\n"
                               "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgAXJlT+O82U+yA4k+\n"
                               "wvwsUx9AQkW8vM0FVAYBWwUuaVShRANCAATh4heJ71Ev/feSfdBdV8Q/qb8MvXRZ\n"
                               "+9ZD9VuYESejdIv4PXPTfGc+11kyp51IOG5jF/uGSK1594NYisE+JGr6\n"
                               "-----END PRIVATE KEY-----\n";

// QTcpServer hands out plain sockets; taking the descriptor lets every connection be a QSslSocket.
class Listener : public QTcpServer
{
public:
    explicit Listener(std::function<void(qintptr)> onIncoming) : m_onIncoming(std::move(onIncoming)) {}

protected:
    void incomingConnection(qintptr nDescriptor) override { m_onIncoming(nDescriptor); }

private:
    std::function<void(qintptr)> m_onIncoming;
};

QByteArray reasonPhrase(int nStatus)
{
    switch (nStatus) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 416:
        return "Range Not Satisfiable";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

bool hasField(const TestHttpServer::Headers& headers, const QByteArray& name)
{
    for (const auto& field : headers) {
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArray chunk(const QByteArray& data)
{
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Request and Answer

QByteArray TestHttpServer::Request::path() const
{
    const int nQuery = target.indexOf('?');
    return nQuery < 0 ? target : target.left(nQuery);
}

bool TestHttpServer::Request::hasHeader(const QByteArray& name) const
{
    return hasField(headers, name);
}

QByteArray TestHttpServer::Request::header(const QByteArray& name) const
{
    for (const auto& field : headers) {
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            return field.second;
    }
    return QByteArray();
}

int TestHttpServer::Request::headerCount(const QByteArray& name) const
{
    int nCount = 0;
    for (const auto& field : headers)
        nCount += field.first.compare(name, Qt::CaseInsensitive) == 0 ? 1 : 0;
    return nCount;
}

TestHttpServer::Answer TestHttpServer::Answer::ok(const QByteArray& body, const QByteArray& contentType)
{
    Answer answer;
    answer.body = body;
    answer.headers.append(qMakePair(QByteArray("Content-Type"), contentType));
    return answer;
}

TestHttpServer::Answer TestHttpServer::Answer::status(int nStatus, const QByteArray& body)
{
    Answer answer;
    answer.nStatus = nStatus;
    answer.body = body;
    return answer;
}

TestHttpServer::Answer TestHttpServer::Answer::redirect(int nStatus, const QByteArray& location)
{
    Answer answer = status(nStatus, "<html>moved</html>");
    answer.headers.append(qMakePair(QByteArray("Location"), location));
    return answer;
}

TestHttpServer::Answer TestHttpServer::Answer::stall()
{
    Answer answer;
    answer.eDelivery = STALL_BEFORE_HEADERS;
    return answer;
}

TestHttpServer::Answer& TestHttpServer::Answer::withHeader(const QByteArray& name, const QByteArray& value)
{
    headers.append(qMakePair(name, value));
    return *this;
}

TestHttpServer::Answer& TestHttpServer::Answer::trickled(int nSize, int nDelayMs, bool bChunkedPieces)
{
    eDelivery = TRICKLE;
    nPieceSize = nSize;
    nPieceDelayMs = nDelayMs;
    bChunked = bChunkedPieces;
    return *this;
}

TestHttpServer::Answer& TestHttpServer::Answer::afterBurst(qint64 nBodyBytes)
{
    nBurst = nBodyBytes;
    return *this;
}

TestHttpServer::Answer& TestHttpServer::Answer::stalledAfter(qint64 nBodyBytes)
{
    eDelivery = STALL_AFTER;
    nCutAfter = nBodyBytes;
    return *this;
}

TestHttpServer::Answer& TestHttpServer::Answer::closedAfter(qint64 nBodyBytes, int nDelayMs)
{
    eDelivery = CLOSE_AFTER;
    nCutAfter = nBodyBytes;
    nPieceDelayMs = nDelayMs;
    return *this;
}

TestHttpServer::Answer& TestHttpServer::Answer::endless(int nSize, int nDelayMs, bool bChunkedPieces,
                                                        qint64 nStallAfter)
{
    eDelivery = ENDLESS;
    nCutAfter = nStallAfter;
    nPieceSize = nSize;
    nPieceDelayMs = nDelayMs;
    bChunked = bChunkedPieces;
    return *this;
}

TestHttpServer::Answer TestHttpServer::fileAnswer(const Request& request, const QByteArray& content,
                                                  bool bHonourRange)
{
    Answer answer = Answer::ok(content, "application/octet-stream");
    answer.headers.append(qMakePair(QByteArray("Accept-Ranges"), QByteArray("bytes")));
    const QByteArray range = request.header("Range").trimmed();
    if (!bHonourRange || !range.startsWith("bytes=") || !range.endsWith('-'))
        return answer;
    bool bOk = false;
    const qint64 nFrom = range.mid(6, range.size() - 7).toLongLong(&bOk);
    if (!bOk)
        return answer;
    const QByteArray total = QByteArray::number(content.size());
    if (nFrom >= content.size()) {
        answer = Answer::status(416, "<html>range not satisfiable</html>");
        return answer.withHeader("Content-Range", "bytes */" + total);
    }
    answer.nStatus = 206;
    answer.body = content.mid(int(nFrom));
    return answer.withHeader("Content-Range", "bytes " + QByteArray::number(nFrom) + "-" +
                                                  QByteArray::number(content.size() - 1) + "/" + total);
}

QByteArray TestHttpServer::gunzip(const QByteArray& data, bool* pOk)
{
    z_stream stream{};
    *pOk = inflateInit2(&stream, 16 + MAX_WBITS) == Z_OK;
    if (!*pOk)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    QByteArray out;
    int nResult = Z_OK;
    char buffer[16384];
    while (nResult == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof(buffer);
        nResult = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, int(sizeof(buffer) - stream.avail_out));
    }
    // The whole input must be exactly one member.
    *pOk = nResult == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return out;
}

QSslCertificate TestHttpServer::certificate()
{
    return QSslCertificate(QByteArray(CERTIFICATE_PEM), QSsl::Pem);
}

void TestHttpServer::trustCertificate()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificate(certificate());
    QSslConfiguration::setDefaultConfiguration(config);
}

void TestHttpServer::untrustCertificate()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates(QSslConfiguration::systemCaCertificates());
    QSslConfiguration::setDefaultConfiguration(config);
}

// ---------------------------------------------------------------------------------------------------
// Server

TestHttpServer::TestHttpServer(QObject* pParent) : QObject(pParent) {}

TestHttpServer::~TestHttpServer()
{
    stop();
}

bool TestHttpServer::start(bool bTls)
{
    stop();
    if (bTls && !QSslSocket::supportsSsl())
        return false;
    m_bTls = bTls;
    m_pListener.reset(new Listener([this](qintptr nDescriptor) { acceptConnection(nDescriptor); }));
    if (!m_pListener->listen(QHostAddress::LocalHost, 0))
        return false;
    m_nStartedPort = m_pListener->serverPort();
    return true;
}

bool TestHttpServer::restart()
{
    stop();
    if (m_nStartedPort == 0)
        return false;
    m_pListener.reset(new Listener([this](qintptr nDescriptor) { acceptConnection(nDescriptor); }));
    return m_pListener->listen(QHostAddress::LocalHost, m_nStartedPort);
}

void TestHttpServer::stop()
{
    if (m_pListener)
        m_pListener->close();
    const QList<QSslSocket*> lstSockets = m_connections.keys();
    m_connections.clear();
    m_lstStalled.clear();
    for (QSslSocket* pSocket : lstSockets) {
        pSocket->disconnect(this);
        pSocket->abort();
        pSocket->deleteLater();
    }
}

bool TestHttpServer::isListening() const
{
    return m_pListener && m_pListener->isListening();
}

quint16 TestHttpServer::port() const
{
    return m_pListener ? m_pListener->serverPort() : 0;
}

QString TestHttpServer::url(const QString& sPath) const
{
    return QString("%1://127.0.0.1:%2%3").arg(m_bTls ? "https" : "http").arg(port()).arg(sPath);
}

void TestHttpServer::enqueue(const Answer& answer)
{
    m_lstQueue.append(answer);
}

void TestHttpServer::setHandler(const Handler& handler)
{
    m_handler = handler;
}

void TestHttpServer::reset()
{
    m_lstQueue.clear();
    m_lstStalled.clear();
    m_handler = nullptr;
    m_lstRequests.clear();
}

bool TestHttpServer::waitForRequests(int nCount, int nTimeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (m_lstRequests.size() < nCount && timer.elapsed() < nTimeoutMs)
        QTest::qWait(5);
    return m_lstRequests.size() >= nCount;
}

void TestHttpServer::acceptConnection(qintptr nDescriptor)
{
    QSslSocket* pSocket = new QSslSocket(this);
    if (!pSocket->setSocketDescriptor(nDescriptor)) {
        delete pSocket;
        return;
    }
    Connection conn;
    conn.nIndex = m_nConnections++;
    m_connections.insert(pSocket, conn);
    connect(pSocket, &QIODevice::readyRead, this, [this, pSocket] { readFrom(pSocket); });
    connect(pSocket, &QAbstractSocket::disconnected, this, [this, pSocket] {
        m_connections.remove(pSocket);
        pSocket->deleteLater();
    });
    if (m_bTls) {
        pSocket->setLocalCertificate(certificate());
        pSocket->setPrivateKey(QSslKey(QByteArray(PRIVATE_KEY_PEM), QSsl::Ec, QSsl::Pem));
        pSocket->startServerEncryption();
    }
}

void TestHttpServer::readFrom(QSslSocket* pSocket)
{
    if (!m_connections.contains(pSocket))
        return;
    Connection& conn = m_connections[pSocket];
    conn.buffer.append(pSocket->readAll());
    Request request;
    while (!conn.bBusy && takeRequest(&conn, &request)) {
        request.bTls = m_bTls;
        request.nConnection = conn.nIndex;
        m_lstRequests.append(request);
        conn.bBusy = true;
        sendAnswer(pSocket, request, answerFor(request));
        if (!m_connections.contains(pSocket))
            return;
    }
}

bool TestHttpServer::takeRequest(Connection* pConn, Request* pRequest)
{
    const int nHeadEnd = pConn->buffer.indexOf("\r\n\r\n");
    if (nHeadEnd < 0)
        return false;
    const QList<QByteArray> lstLines = pConn->buffer.left(nHeadEnd).split('\n');
    const QList<QByteArray> lstWords = lstLines.value(0).trimmed().split(' ');
    Request request;
    request.method = lstWords.value(0);
    request.target = lstWords.value(1);
    request.version = lstWords.value(2);
    for (int i = 1; i < lstLines.size(); ++i) {
        const int nColon = lstLines[i].indexOf(':');
        if (nColon > 0)
            request.headers.append(
                qMakePair(lstLines[i].left(nColon).trimmed(), lstLines[i].mid(nColon + 1).trimmed()));
    }
    const int nLength = request.header("Content-Length").toInt();
    if (pConn->buffer.size() < nHeadEnd + 4 + nLength)
        return false;
    request.rawBody = pConn->buffer.mid(nHeadEnd + 4, nLength);
    pConn->buffer.remove(0, nHeadEnd + 4 + nLength);
    request.body = request.rawBody;
    if (request.header("Content-Encoding").toLower() == "gzip")
        request.body = gunzip(request.rawBody, &request.bBodyOk);
    *pRequest = request;
    return true;
}

TestHttpServer::Answer TestHttpServer::answerFor(const Request& request)
{
    if (!m_lstQueue.isEmpty())
        return m_lstQueue.takeFirst();
    if (m_handler)
        return m_handler(request);
    return Answer::status(404, "<html>not found</html>");
}

QByteArray TestHttpServer::headBlock(const Request& request, const Answer& answer)
{
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(answer.nStatus) + " " + reasonPhrase(answer.nStatus) + "\r\n";
    for (const auto& field : answer.headers)
        head += field.first + ": " + field.second + "\r\n";
    if (answer.bChunked && request.method != "HEAD")
        head += "Transfer-Encoding: chunked\r\n";
    else if (answer.eDelivery != Answer::ENDLESS && !hasField(answer.headers, "Content-Length"))
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    if (answer.bCloseAfter)
        head += "Connection: close\r\n";
    return head + "\r\n";
}

void TestHttpServer::sendAnswer(QSslSocket* pSocket, const Request& request, const Answer& answer)
{
    if (answer.eDelivery == Answer::STALL_BEFORE_HEADERS) {
        m_lstStalled.append({pSocket, request});
        return;
    }
    pSocket->write(headBlock(request, answer));
    if (request.method == "HEAD") {
        answerDone(pSocket, answer);
    } else if (answer.eDelivery == Answer::TRICKLE) {
        const QByteArray burst = answer.body.left(int(answer.nBurst));
        if (!burst.isEmpty())
            pSocket->write(answer.bChunked ? chunk(burst) : burst);
        sendPiece(pSocket, answer, burst.size());
    } else if (answer.eDelivery == Answer::ENDLESS) {
        sendEndless(pSocket, answer, 0);
    } else if (answer.eDelivery == Answer::WHOLE) {
        pSocket->write(answer.bChunked ? chunk(answer.body) + "0\r\n\r\n" : answer.body);
        answerDone(pSocket, answer);
    } else {
        const QByteArray part = answer.body.left(int(answer.nCutAfter));
        pSocket->write(answer.bChunked ? chunk(part) : part);
        if (answer.eDelivery == Answer::CLOSE_AFTER)
            QTimer::singleShot(answer.nPieceDelayMs, pSocket, [pSocket] { pSocket->disconnectFromHost(); });
    }
}

bool TestHttpServer::answerStalled(const Answer& answer)
{
    while (!m_lstStalled.isEmpty()) {
        const StalledRequest stalled = m_lstStalled.takeFirst();
        QSslSocket* pSocket = stalled.pSocket.data();
        if (pSocket && m_connections.contains(pSocket) &&
            pSocket->state() == QAbstractSocket::ConnectedState) {
            sendAnswer(pSocket, stalled.request, answer);
            return true;
        }
    }
    return false;
}

void TestHttpServer::sendPiece(QSslSocket* pSocket, const Answer& answer, qint64 nOffset)
{
    QTimer::singleShot(answer.nPieceDelayMs, pSocket, [this, pSocket, answer, nOffset] {
        if (!m_connections.contains(pSocket))
            return;
        const int nSize = answer.nPieceSize > 0 ? answer.nPieceSize : answer.body.size();
        const QByteArray piece = answer.body.mid(int(nOffset), nSize);
        if (!piece.isEmpty())
            pSocket->write(answer.bChunked ? chunk(piece) : piece);
        if (nOffset + piece.size() < answer.body.size()) {
            sendPiece(pSocket, answer, nOffset + piece.size());
            return;
        }
        if (answer.bChunked)
            pSocket->write("0\r\n\r\n");
        answerDone(pSocket, answer);
    });
}

void TestHttpServer::sendEndless(QSslSocket* pSocket, const Answer& answer, qint64 nOffset)
{
    QTimer::singleShot(answer.nPieceDelayMs, pSocket, [this, pSocket, answer, nOffset] {
        if (!m_connections.contains(pSocket) || answer.body.isEmpty() ||
            (answer.nCutAfter > 0 && nOffset >= answer.nCutAfter))
            return;
        // Only as fast as the client takes it: the server's own memory stays small.
        if (pSocket->bytesToWrite() > 4 * 1024 * 1024) {
            sendEndless(pSocket, answer, nOffset);
            return;
        }
        QByteArray piece;
        const int nSize = answer.nPieceSize > 0 ? answer.nPieceSize : answer.body.size();
        while (piece.size() < nSize) {
            const int nFrom = int((nOffset + piece.size()) % answer.body.size());
            piece += answer.body.mid(nFrom, nSize - piece.size());
        }
        pSocket->write(answer.bChunked ? chunk(piece) : piece);
        sendEndless(pSocket, answer, nOffset + piece.size());
    });
}

void TestHttpServer::answerDone(QSslSocket* pSocket, const Answer& answer)
{
    if (answer.bCloseAfter) {
        pSocket->disconnectFromHost();
        return;
    }
    m_connections[pSocket].bBusy = false;
    // Requests that came in meanwhile on this connection are served next.
    QTimer::singleShot(0, pSocket, [this, pSocket] { readFrom(pSocket); });
}
