#include "platform/LoopbackPage.h"
#include "support/AnotherUsersFlood.h"
#include "support/CrowdedSocketTable.h"
#include "support/MachineLoad.h"
#include "support/WindowHeartbeat.h"

#include <QDir>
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

int threadCount()
{
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 where there is none.
qint64 statusKb(const QByteArray& name)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name + ":"))
            return line.mid(name.size() + 1).simplified().split(' ').value(0).toLongLong();
    return -1;
}

// The process's peak resident memory since now (the kernel's high-water mark, set back to what it holds
// now); false where the kernel does not set it back.
bool resetPeakMemory()
{
    QFile clear("/proc/self/clear_refs");
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1 && clear.flush();
}

// Whether the memory a process holds tells what it keeps: under AddressSanitizer freed memory is held back
// (its quarantine, up to 256 MB) for a while, so a flood's many short-lived connections show as growth,
// and the sanitizer's own leak check at the end tells what was kept instead.
constexpr bool memoryTellsWhatIsKept()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}

// A flood of another user's: asking for the handed path, or for the site's root.
QByteArray floodRequest(const LoopbackPage& page, bool bWithToken)
{
    return get(bWithToken ? pathOf(page) : QByteArray("/"));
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
    void servedDuringFlood_data();
    void servedDuringFlood();
    void endsDuringFlood_data();
    void endsDuringFlood();
    void pagesLeaveNothing();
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

// Another user's program asks for the handed address and closes its connection at once, over and over:
// whether the page learns the connection's owner before the close or after it (its entry then lingers,
// closed, and with no program left the kernel gives it to root), it is not the user's. With the agent run
// as root too, no such request is taken for its own, the token stays, and the user's own browser asking
// after them is sent on.
void TestLoopbackPage::closedByAnotherUser()
{
    constexpr int REQUESTS = 50;
    QString sWhy;
    if (!canRunAsAnotherUser(&sWhy))
        QSKIP(qPrintable(sWhy));
    LoopbackPage* pPage = LoopbackPage::serve(g_sPage, 600000, 600000, &sWhy);
    QVERIFY2(pPage, qUtf8Printable(sWhy));
    const auto pEnded = endSpy(pPage);
    const quint16 nPort = portOf(*pPage);
    QProcess other;
    startAsNobody(&other,
                  QString("for i in $(seq %1); do\n"
                          "  exec 3<>/dev/tcp/127.0.0.1/$1 || exit 1\n"
                          "  printf 'GET %s HTTP/1.1\\r\\nHost: 127.0.0.1\\r\\n\\r\\n' \"$2\" >&3\n"
                          "  exec 3>&-\n"
                          "done\n")
                      .arg(REQUESTS),
                  nPort, pathOf(*pPage));
    QVERIFY(other.waitForFinished(MachineLoad::guardMs(60000)));
    QCOMPARE(other.exitCode(), 0);
    QCOMPARE(pEnded->size(), 0);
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

// Another user floods the page's port with connections, as fast as the machine lets it, asking for the
// handed address or for another, in a network namespace of the test's own whose socket table is crowded as
// a busy computer's; meanwhile the user's own browser asks. It is sent on while the flood still runs, this
// thread (the window's in the agent) never stands still long enough to be seen frozen, the agent's memory
// stays bounded, and once the page has ended no thread of it is left.
void TestLoopbackPage::servedDuringFlood_data()
{
    QTest::addColumn<bool>("withToken");
    QTest::newRow("with the token") << true;
    QTest::newRow("without the token") << false;
}

void TestLoopbackPage::servedDuringFlood()
{
    QFETCH(bool, withToken);
    constexpr int SOCKETS = 24009;
    constexpr int FLOOD_BEFORE = 20000; // connections the flood has made before the browser asks
    constexpr qint64 MEMORY_GROWTH_KB = 32 * 1024;
    QString sWhy;
    if (!AnotherUsersFlood::isPossible(&sWhy))
        QSKIP(qPrintable(sWhy));
    CrowdedSocketTable table;
    if (!table.fill(SOCKETS, &sWhy))
        QSKIP(qPrintable("no network namespace of the test's own here: " + sWhy));
    const int nThreads = threadCount();
    LoopbackPage* pPage = LoopbackPage::serve(g_sPage, 600000, 600000, &sWhy);
    QVERIFY2(pPage, qUtf8Printable(sWhy));
    const auto pEnded = endSpy(pPage);
    const quint16 nPort = portOf(*pPage);
    const bool bPeakKnown = resetPeakMemory();
    const qint64 nMemoryBeforeKb = statusKb("VmRSS");
    AnotherUsersFlood flood;
    WindowHeartbeat heartbeat;
    heartbeat.start();
    QVERIFY2(
        flood.start(nPort, floodRequest(*pPage, withToken), 1000000, MachineLoad::guardMs(120000), &sWhy),
        qUtf8Printable(sWhy));
    QVERIFY2(flood.waitForConnections(FLOOD_BEFORE, 60000),
             qPrintable(QString("the flood made %1 connections").arg(flood.connections())));
    const QByteArray answer = ask(nPort, get(pathOf(*pPage)));
    const bool bFloodRan = flood.isRunning();
    heartbeat.stop();
    flood.stop();
    const qint64 nMemoryAfterKb = statusKb(bPeakKnown ? "VmHWM" : "VmRSS");
    QVERIFY2(answer.startsWith("HTTP/1.1 303 See Other\r\n"), answer.constData());
    QVERIFY(bFloodRan);
    QVERIFY2(heartbeat.longestGapMs() <= WindowHeartbeat::FROZEN_MS,
             qPrintable(QString("the thread stood still for %1 ms").arg(heartbeat.longestGapMs())));
    QCOMPARE(pEnded->size(), 1);
    QCOMPARE(pEnded->at(0).at(0).value<LoopbackPage::End>(), LoopbackPage::FETCHED);
    if (withToken)
        QVERIFY2(
            flood.forbidden() > 0,
            qPrintable(
                QString("%1 of %2 answered, none refused").arg(flood.answered()).arg(flood.connections())));
    if (memoryTellsWhatIsKept())
        QVERIFY2(nMemoryAfterKb - nMemoryBeforeKb < MEMORY_GROWTH_KB,
                 qPrintable(QString("%1 kB before, %2 kB after").arg(nMemoryBeforeKb).arg(nMemoryAfterKb)));
    QVERIFY(MachineLoad::waitFor([&] { return threadCount() == nThreads; }, 60000));
}

// The page ends while another user floods its port: closed (a newer page handed over) it tells so once,
// and deleted (the agent ends) it ends its thread before it goes; either way no thread of it is left and
// nothing listens any more.
void TestLoopbackPage::endsDuringFlood_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::newRow("closed") << false;
    QTest::newRow("deleted with the agent") << true;
}

void TestLoopbackPage::endsDuringFlood()
{
    QFETCH(bool, deleted);
    constexpr int FLOOD_BEFORE = 2000;
    QString sWhy;
    if (!AnotherUsersFlood::isPossible(&sWhy))
        QSKIP(qPrintable(sWhy));
    CrowdedSocketTable table;
    if (!table.fill(0, &sWhy))
        QSKIP(qPrintable("no network namespace of the test's own here: " + sWhy));
    const int nThreads = threadCount();
    QPointer<LoopbackPage> pPage = LoopbackPage::serve(g_sPage, 600000, 600000, &sWhy);
    QVERIFY2(pPage, qUtf8Printable(sWhy));
    const auto pEnded = endSpy(pPage);
    const quint16 nPort = portOf(*pPage);
    AnotherUsersFlood flood;
    QVERIFY2(flood.start(nPort, floodRequest(*pPage, true), 1000000, MachineLoad::guardMs(120000), &sWhy),
             qUtf8Printable(sWhy));
    QVERIFY(flood.waitForConnections(FLOOD_BEFORE, 60000));
    if (deleted) {
        delete pPage;
        // Its thread has returned; the system takes a moment to let go of it.
        QVERIFY(MachineLoad::waitFor([&] { return threadCount() == nThreads; }, 60000));
    } else {
        pPage->close("a newer page");
        QVERIFY(MachineLoad::waitFor([&] { return !pEnded->isEmpty(); }, 60000));
        QCOMPARE(pEnded->at(0).at(0).value<LoopbackPage::End>(), LoopbackPage::CLOSED);
        QCOMPARE(pEnded->at(0).at(1).toString(), QString("a newer page"));
        QVERIFY(MachineLoad::waitFor([&] { return pPage.isNull() && threadCount() == nThreads; }, 60000));
    }
    QVERIFY(flood.isRunning());
    flood.stop();
    QVERIFY(refusesConnections(nPort));
    QCOMPARE(pEnded->size(), deleted ? 0 : 1);
}

// The agent runs for weeks and serves a page at every sign-in: each page, fetched or closed, takes its
// thread with it, and memory does not grow with the pages served.
void TestLoopbackPage::pagesLeaveNothing()
{
    constexpr int PAGES = 300;
    constexpr qint64 MEMORY_GROWTH_KB = 16 * 1024;
    const auto serveAndEnd = [](int nPage) {
        QString sWhy;
        QPointer<LoopbackPage> pPage = LoopbackPage::serve(g_sPage, 600000, 600000, &sWhy);
        if (!pPage)
            return false;
        if (nPage % 2 == 0 && !ask(portOf(*pPage), get(pathOf(*pPage))).startsWith("HTTP/1.1 303 "))
            return false;
        if (nPage % 2 == 1)
            pPage->close("a newer page");
        return MachineLoad::waitFor([&] { return pPage.isNull(); }, 60000);
    };
    QVERIFY(serveAndEnd(0)); // what the first page sets up once (the kernel's sockets, the event loop's)
    const int nThreads = threadCount();
    const qint64 nMemoryBeforeKb = statusKb("VmRSS");
    for (int i = 1; i <= PAGES; ++i)
        QVERIFY2(serveAndEnd(i), qPrintable(QString("page %1").arg(i)));
    QVERIFY(MachineLoad::waitFor([&] { return threadCount() == nThreads; }, 60000));
    const qint64 nMemoryAfterKb = statusKb("VmRSS");
    QVERIFY2(nMemoryAfterKb - nMemoryBeforeKb < MEMORY_GROWTH_KB,
             qPrintable(QString("%1 kB before, %2 kB after").arg(nMemoryBeforeKb).arg(nMemoryAfterKb)));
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
