#include "platform/LoopbackPage.h"
#include "support/CrowdedSocketTable.h"
#include "support/MachineLoad.h"
#include "support/WindowHeartbeat.h"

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

// The handed path with one change: a character replaced by another of the token's alphabet, or the
// token cut or lengthened by one.
QByteArray changedPath(const QByteArray& path, const QString& sChange)
{
    const auto other = [](char c) { return c == 'A' ? 'B' : 'A'; };
    QByteArray changed = path;
    const int nTokenStart = 1; // after the "/"
    if (sChange == "first")
        changed[nTokenStart] = other(changed.at(nTokenStart));
    else if (sChange == "middle")
        changed[(nTokenStart + changed.size()) / 2] = other(changed.at((nTokenStart + changed.size()) / 2));
    else if (sChange == "last")
        changed[changed.size() - 1] = other(changed.at(changed.size() - 1));
    else if (sChange == "cut")
        changed.chop(1);
    else if (sChange == "lengthened")
        changed += other(changed.at(changed.size() - 1));
    return changed;
}

// Whether this test can run programs as another user: it runs as root and has setpriv; *pWhy says why not.
bool canRunAsAnotherUser(QString* pWhy)
{
    if (geteuid() != 0) {
        *pWhy = "running a program as another user needs root";
        return false;
    }
    if (QStandardPaths::findExecutable("setpriv").isEmpty() ||
        QStandardPaths::findExecutable("bash").isEmpty()) {
        *pWhy = "setpriv and bash are needed to ask as another user";
        return false;
    }
    return true;
}

// Starts bash as "nobody" with sScript; $1 is the port, $2 the path to ask for.
void startAsNobody(QProcess* pProcess, const QString& sScript, quint16 nPort, const QByteArray& path)
{
    pProcess->start(QStandardPaths::findExecutable("setpriv"),
                    {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--",
                     QStandardPaths::findExecutable("bash"), "-c", sScript, "bash", QString::number(nPort),
                     QString::fromLatin1(path)});
}

// Whether the kernel's table holds a connection to nPort on 127.0.0.1 that its program has closed and the
// other end has acknowledged (FIN_WAIT2): the entry then no longer names its program's user.
bool hasClosedConnectionTo(quint16 nPort)
{
    QFile table("/proc/net/tcp");
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray remote = "0100007F:" + QByteArray::number(nPort, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray& line : table.read(16 * 1024 * 1024).split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 3 && fields.at(2) == remote && fields.at(3) == "05")
            return true;
    }
    return false;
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
    void nearTokens_data();
    void nearTokens();
    void anotherUserFirst();
    void closedByAnotherUser();
    void floodOfAnotherUser();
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

// The handed token with one character off (first, middle, last), cut short or lengthened by one: refused as
// any other path, and the user's own request afterwards is still sent on.
void TestLoopbackPage::nearTokens_data()
{
    QTest::addColumn<QString>("change");
    for (const char* szChange : {"first", "middle", "last", "cut", "lengthened"})
        QTest::newRow(szChange) << QString(szChange);
}

void TestLoopbackPage::nearTokens()
{
    QFETCH(QString, change);
    QString sWhy;
    LoopbackPage* pPage = LoopbackPage::serve(g_sPage, 600000, 600000, &sWhy);
    QVERIFY2(pPage, qUtf8Printable(sWhy));
    const auto pEnded = endSpy(pPage);
    const quint16 nPort = portOf(*pPage);
    const QByteArray path = changedPath(pathOf(*pPage), change);
    QVERIFY(path != pathOf(*pPage));
    QCOMPARE(path.size() - pathOf(*pPage).size(), change == "cut" ? -1 : change == "lengthened" ? 1 : 0);
    const QByteArray answer = ask(nPort, get(path));
    QVERIFY2(answer.startsWith("HTTP/1.1 404 "), answer.constData());
    QVERIFY(!answer.contains("Location"));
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

// Another user's program asks for the handed address and closes its connection at once: the connection's
// entry lingers, closed, and with no program left the kernel gives it to root. Nobody's: with the agent run
// as root too, the request is not taken for its own, the token stays, and the user's own browser asking
// after it is sent on.
void TestLoopbackPage::closedByAnotherUser()
{
    QString sWhy;
    if (!canRunAsAnotherUser(&sWhy))
        QSKIP(qPrintable(sWhy));
    LoopbackPage* pPage = LoopbackPage::serve(g_sPage, 600000, 600000, &sWhy);
    QVERIFY2(pPage, qUtf8Printable(sWhy));
    const auto pEnded = endSpy(pPage);
    const quint16 nPort = portOf(*pPage);
    QProcess other;
    startAsNobody(
        &other,
        "exec 3<>/dev/tcp/127.0.0.1/$1 && printf 'GET %s HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n' \"$2\" >&3",
        nPort, pathOf(*pPage));
    // Without handling events meanwhile: the page reads the request once the program has closed and its
    // entry is the closed one.
    QVERIFY(other.waitForFinished(MachineLoad::guardMs(60000)));
    QCOMPARE(other.exitCode(), 0);
    QElapsedTimer waited;
    waited.start();
    while (!hasClosedConnectionTo(nPort) && waited.elapsed() < MachineLoad::guardMs(60000))
        QThread::msleep(10);
    QVERIFY(hasClosedConnectionTo(nPort));
    QVERIFY(ask(nPort, get(pathOf(*pPage))).startsWith("HTTP/1.1 303 See Other\r\n"));
    QCOMPARE(pEnded->size(), 1);
    QCOMPARE(pEnded->at(0).at(0).value<LoopbackPage::End>(), LoopbackPage::FETCHED);
}

// Another user's programs ask for the handed address over and over, as many at once as the page holds,
// while the kernel's socket table is crowded (150,000 listeners): every request is refused, and this
// thread (the window's in the agent) goes on beating all the while, never still for more than 250 ms, as
// the owner of each connection is asked of the kernel elsewhere. The user's own browser is sent on after.
void TestLoopbackPage::floodOfAnotherUser()
{
    constexpr int FLOODERS = LoopbackPage::OPEN_LIMIT;
    constexpr int REQUESTS = 25; // each
    QString sWhy;
    if (!canRunAsAnotherUser(&sWhy))
        QSKIP(qPrintable(sWhy));
    CrowdedSocketTable table;
    if (!table.fill(150000, &sWhy))
        QSKIP(qPrintable("no crowded socket table here: " + sWhy));
    LoopbackPage* pPage = LoopbackPage::serve(g_sPage, 600000, 600000, &sWhy);
    QVERIFY2(pPage, qUtf8Printable(sWhy));
    const auto pEnded = endSpy(pPage);
    const quint16 nPort = portOf(*pPage);
    // Each request's answer line, one a line.
    const QString sScript = QString("for i in $(seq %1); do\n"
                                    "  exec 3<>/dev/tcp/127.0.0.1/$1 || exit 1\n"
                                    "  printf 'GET %s HTTP/1.1\\r\\nHost: 127.0.0.1\\r\\n\\r\\n' \"$2\" >&3\n"
                                    "  head -n 1 <&3 | tr -d '\\r'\n"
                                    "  exec 3<&-\n"
                                    "done\n")
                                .arg(REQUESTS);
    std::vector<std::unique_ptr<QProcess>> flooders;
    WindowHeartbeat heartbeat;
    heartbeat.start();
    for (int i = 0; i < FLOODERS; ++i) {
        flooders.push_back(std::make_unique<QProcess>());
        startAsNobody(flooders.back().get(), sScript, nPort, pathOf(*pPage));
    }
    // Until the flood has passed, or the thread has stood still too long.
    QVERIFY(MachineLoad::waitFor(
        [&] {
            if (heartbeat.longestGapMs() > 250)
                return true;
            for (const auto& pFlooder : flooders)
                if (pFlooder->state() != QProcess::NotRunning)
                    return false;
            return true;
        },
        60000));
    const qint64 nLongestGapMs = heartbeat.longestGapMs();
    QVERIFY2(nLongestGapMs <= 250,
             qPrintable(QString("the thread stood still for %1 ms").arg(nLongestGapMs)));
    QByteArray answers;
    for (const auto& pFlooder : flooders)
        answers += pFlooder->readAllStandardOutput();
    QCOMPARE(answers.count("HTTP/1.1 403 Forbidden\n"), FLOODERS * REQUESTS);
    QCOMPARE(pEnded->size(), 0);
    QVERIFY(ask(nPort, get(pathOf(*pPage))).startsWith("HTTP/1.1 303 See Other\r\n"));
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
