#include "platform/LoopbackPage.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QtTest>

#include <memory>
#include <unistd.h>

Q_DECLARE_METATYPE(LoopbackPage::End)

namespace
{
const QString g_sPage = "https://www.zeqshare.example/login/agentLauncher?c2VjcmV0LXNjcmFtYmxlZA%3D%3D";

// The request line's target of the handed address.
QByteArray pathOf(const LoopbackPage& page)
{
    return QUrl(page.handedAddress()).path().toLatin1();
}

quint16 portOf(const LoopbackPage& page)
{
    return quint16(QUrl(page.handedAddress()).port());
}

// What the page answers to request on a connection of this process's user, read until it closes the
// connection (the event loop runs meanwhile, so the page can answer).
QByteArray ask(quint16 nPort, const QByteArray& request)
{
    QTcpSocket socket;
    QByteArray answer;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { answer += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, nPort);
    socket.write(request);
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 60000))
        return "(still open)";
    return answer + socket.readAll();
}

QByteArray get(const QByteArray& path)
{
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: test\r\n\r\n";
}

// Whether a connection to the port is refused (nothing listens there any more).
bool refusesConnections(quint16 nPort)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, nPort);
    const bool bSettled = QTest::qWaitFor(
        [&] {
            return socket.state() != QAbstractSocket::ConnectingState &&
                   socket.state() != QAbstractSocket::HostLookupState;
        },
        60000);
    return bSettled && socket.state() == QAbstractSocket::UnconnectedState &&
           socket.error() == QAbstractSocket::ConnectionRefusedError;
}

std::unique_ptr<QSignalSpy> endSpy(LoopbackPage* pPage)
{
    return std::make_unique<QSignalSpy>(pPage, &LoopbackPage::ended);
}
} // namespace

// The page that carries the account, served once over loopback: the user's own browser asking for the
// handed address is sent on to the page (303, not kept, no referrer) and the listener closes; every other
// request is refused with nothing of the page in the answer, and leaves the page for the user's own; a
// flood of connections is dropped and bounded; no request within the wait ends it all the same.
class TestLoopbackPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ownBrowserIsSentOn();
    void refused_data();
    void refused();
    void anotherUserFirst();
    void secondRequest();
    void flood();
    void silentConnectionDropped();
    void nobodyAsks();
};

void TestLoopbackPage::initTestCase()
{
    qRegisterMetaType<LoopbackPage::End>();
}

void TestLoopbackPage::ownBrowserIsSentOn()
{
    QString sWhy;
    LoopbackPage* pPage = LoopbackPage::serve(g_sPage, 600000, 600000, &sWhy);
    QVERIFY2(pPage, qUtf8Printable(sWhy));
    QVERIFY(QRegularExpression("^http://127\\.0\\.0\\.1:[0-9]+/[A-Za-z0-9_-]{43}$")
                .match(pPage->handedAddress())
                .hasMatch());
    QVERIFY(!pPage->handedAddress().contains("c2VjcmV0"));
    const quint16 nPort = portOf(*pPage);
    const auto pEnded = endSpy(pPage);
    const QByteArray answer = ask(nPort, get(pathOf(*pPage)));
    QVERIFY2(answer.startsWith("HTTP/1.1 303 See Other\r\n"), answer.constData());
    QVERIFY2(answer.contains("\r\nLocation: " + g_sPage.toLatin1() + "\r\n"), answer.constData());
    QVERIFY(answer.contains("\r\nCache-Control: no-store\r\n"));
    QVERIFY(answer.contains("\r\nReferrer-Policy: no-referrer\r\n"));
    QVERIFY(answer.endsWith("\r\n\r\n"));
    QCOMPARE(pEnded->size(), 1);
    QCOMPARE(pEnded->at(0).at(0).value<LoopbackPage::End>(), LoopbackPage::FETCHED);
    QVERIFY(refusesConnections(nPort));
}

// A wrong token, another path, another method, a request too long: a plain refusal holding nothing of
// the page, and the user's own request afterwards is still sent on.
void TestLoopbackPage::refused_data()
{
    QTest::addColumn<QByteArray>("request"); // "%1": the right path
    QTest::addColumn<QByteArray>("status");
    QTest::newRow("wrong token") << get("/AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA") << QByteArray("404");
    QTest::newRow("token lengthened") << get("%1").replace("%1 ", "%1- ") << QByteArray("404");
    QTest::newRow("root") << get("/") << QByteArray("404");
    QTest::newRow("token with a query") << get("%1?a=b") << QByteArray("404");
    QTest::newRow("token and more") << get("%1/x") << QByteArray("404");
    QTest::newRow("POST") << QByteArray("POST %1 HTTP/1.1\r\nContent-Length: 0\r\n\r\n") << QByteArray("400");
    QTest::newRow("no version") << QByteArray("GET %1\r\n\r\n") << QByteArray("400");
    QTest::newRow("head without end")
        << "GET %1 HTTP/1.1\r\nX-Filler: " + QByteArray(LoopbackPage::HEAD_LIMIT * 4, 'a')
        << QByteArray("400");
}

void TestLoopbackPage::refused()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);
    QString sWhy;
    LoopbackPage* pPage = LoopbackPage::serve(g_sPage, 600000, 600000, &sWhy);
    QVERIFY2(pPage, qUtf8Printable(sWhy));
    const auto pEnded = endSpy(pPage);
    const quint16 nPort = portOf(*pPage);
    const QByteArray answer = ask(nPort, QByteArray(request).replace("%1", pathOf(*pPage)));
    QVERIFY2(answer.startsWith("HTTP/1.1 " + status + " "), answer.constData());
    QVERIFY(!answer.contains("Location"));
    QVERIFY(!answer.contains("c2VjcmV0"));
    QCOMPARE(pEnded->size(), 0);
    QVERIFY(ask(nPort, get(pathOf(*pPage))).startsWith("HTTP/1.1 303 See Other\r\n"));
    QCOMPARE(pEnded->size(), 1);
}

// Another user of this computer asks first for the handed address (it can read the browser's command
// line): refused, and the user's own browser asking after it is still sent on.
void TestLoopbackPage::anotherUserFirst()
{
    if (geteuid() != 0)
        QSKIP("running a program as another user needs root");
    const QString sSetpriv = QStandardPaths::findExecutable("setpriv");
    const QString sCurl = QStandardPaths::findExecutable("curl");
    if (sSetpriv.isEmpty() || sCurl.isEmpty())
        QSKIP("setpriv and curl are needed to ask as another user");
    QString sWhy;
    LoopbackPage* pPage = LoopbackPage::serve(g_sPage, 600000, 600000, &sWhy);
    QVERIFY2(pPage, qUtf8Printable(sWhy));
    const auto pEnded = endSpy(pPage);
    QProcess other;
    other.start(sSetpriv, {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--", sCurl, "-sS", "-L",
                           "--max-time", "60", "-D", "-", "-o", "/dev/null", pPage->handedAddress()});
    QVERIFY(QTest::qWaitFor([&] { return other.state() == QProcess::NotRunning; }, 60000));
    const QByteArray answer = other.readAllStandardOutput();
    QVERIFY2(answer.startsWith("HTTP/1.1 403 Forbidden\r\n"),
             (answer + other.readAllStandardError()).constData());
    QVERIFY(!answer.contains("Location"));
    QVERIFY(!answer.contains("c2VjcmV0"));
    QCOMPARE(pEnded->size(), 0);
    QVERIFY(ask(portOf(*pPage), get(pathOf(*pPage))).startsWith("HTTP/1.1 303 See Other\r\n"));
    QCOMPARE(pEnded->size(), 1);
}

// Two requests for the right address that arrive together: one is sent on, the other refused; none after.
void TestLoopbackPage::secondRequest()
{
    QString sWhy;
    LoopbackPage* pPage = LoopbackPage::serve(g_sPage, 600000, 600000, &sWhy);
    QVERIFY2(pPage, qUtf8Printable(sWhy));
    const auto pEnded = endSpy(pPage);
    const quint16 nPort = portOf(*pPage);
    const QByteArray request = get(pathOf(*pPage));
    QTcpSocket first;
    QTcpSocket second;
    QByteArray answers[2];
    QTcpSocket* sockets[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        QObject::connect(sockets[i], &QTcpSocket::readyRead, [&, i] { answers[i] += sockets[i]->readAll(); });
        sockets[i]->connectToHost(QHostAddress::LocalHost, nPort);
        QVERIFY(sockets[i]->waitForConnected(60000)); // the kernel accepts it; the page has not seen it yet
        sockets[i]->write(request);
        sockets[i]->flush();
    }
    QVERIFY(QTest::qWaitFor(
        [&] {
            return first.state() == QAbstractSocket::UnconnectedState &&
                   second.state() == QAbstractSocket::UnconnectedState;
        },
        60000));
    const int nSentOn =
        int(answers[0].startsWith("HTTP/1.1 303 ")) + int(answers[1].startsWith("HTTP/1.1 303 "));
    QCOMPARE(nSentOn, 1);
    QCOMPARE(int(answers[0].contains("Location")) + int(answers[1].contains("Location")), 1);
    QCOMPARE(pEnded->size(), 1);
    QVERIFY(refusesConnections(nPort));
}

// A flood of connections that say nothing, and one that writes without end: the page holds at most
// OPEN_LIMIT of them, drops the writer once its bound is passed, and still sends the user's own browser on.
void TestLoopbackPage::flood()
{
    constexpr int CONNECTIONS = 100;
    QString sWhy;
    LoopbackPage* pPage = LoopbackPage::serve(g_sPage, 600000, 600000, &sWhy);
    QVERIFY2(pPage, qUtf8Printable(sWhy));
    const auto pEnded = endSpy(pPage);
    const quint16 nPort = portOf(*pPage);
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    for (int i = 0; i < CONNECTIONS; ++i) {
        flood.push_back(std::make_unique<QTcpSocket>());
        flood.back()->connectToHost(QHostAddress::LocalHost, nPort);
    }
    const auto held = [&flood] {
        int nHeld = 0;
        for (const auto& pSocket : flood)
            nHeld += int(pSocket->state() != QAbstractSocket::UnconnectedState);
        return nHeld;
    };
    QVERIFY(QTest::qWaitFor([&] { return held() <= LoopbackPage::OPEN_LIMIT; }, 60000));
    QTcpSocket writer;
    qint64 nWritten = 0;
    writer.connectToHost(QHostAddress::LocalHost, nPort);
    QVERIFY(writer.waitForConnected(60000));
    writer.write("GET " + pathOf(*pPage) + " HTTP/1.1\r\nX-Filler: ");
    QVERIFY(QTest::qWaitFor(
        [&] {
            if (writer.state() == QAbstractSocket::ConnectedState && writer.bytesToWrite() < 65536)
                nWritten += writer.write(QByteArray(65536, 'a'));
            return writer.state() == QAbstractSocket::UnconnectedState;
        },
        60000));
    QVERIFY2(nWritten < 64 * 1024 * 1024, qPrintable(QString::number(nWritten)));
    QCOMPARE(pEnded->size(), 0);
    QVERIFY(ask(nPort, get(pathOf(*pPage))).startsWith("HTTP/1.1 303 See Other\r\n"));
    QCOMPARE(pEnded->size(), 1);
    QVERIFY(QTest::qWaitFor([&] { return held() == 0; }, 60000));
}

// A connection that asks nothing within its time is dropped; the page waits on for the user's browser.
void TestLoopbackPage::silentConnectionDropped()
{
    QString sWhy;
    LoopbackPage* pPage = LoopbackPage::serve(g_sPage, 600000, 200, &sWhy);
    QVERIFY2(pPage, qUtf8Printable(sWhy));
    const auto pEnded = endSpy(pPage);
    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, portOf(*pPage));
    QVERIFY(silent.waitForConnected(60000));
    QVERIFY(QTest::qWaitFor([&] { return silent.state() == QAbstractSocket::UnconnectedState; }, 60000));
    QCOMPARE(pEnded->size(), 0);
    QVERIFY(ask(portOf(*pPage), get(pathOf(*pPage))).startsWith("HTTP/1.1 303 See Other\r\n"));
}

// No request of the user's within the wait: it ends, once, not fetched; connections still open are
// dropped and nothing listens any more.
void TestLoopbackPage::nobodyAsks()
{
    QString sWhy;
    LoopbackPage* pPage = LoopbackPage::serve(g_sPage, 300, 600000, &sWhy);
    QVERIFY2(pPage, qUtf8Printable(sWhy));
    const auto pEnded = endSpy(pPage);
    const quint16 nPort = portOf(*pPage);
    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, nPort);
    QVERIFY(pEnded->wait(60000));
    QCOMPARE(pEnded->at(0).at(0).value<LoopbackPage::End>(), LoopbackPage::TIMED_OUT);
    QVERIFY(QTest::qWaitFor([&] { return silent.state() == QAbstractSocket::UnconnectedState; }, 60000));
    QVERIFY(refusesConnections(nPort));
    QCOMPARE(pEnded->size(), 1);
}

QTEST_GUILESS_MAIN(TestLoopbackPage)
#include "tst_loopbackpage.moc"
