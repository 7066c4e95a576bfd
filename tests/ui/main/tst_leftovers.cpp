#include "XDisplayWithManager.h"
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/Escaping.h"
#include "support/AgentHome.h"
#include "support/DesktopHandlerStub.h"
#include "support/FakeShareService.h"
#include "support/SandboxedBrowser.h"
#include "support/TestFolders.h"
#include "support/TestHttpServer.h"

#include <QDirIterator>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// The real program killed as a user's desktop kills it (kill -9) or ended by the SIGTERM of a logout while
// it hands a page to the desktop, or after a save was cut short, and started again: nothing of the earlier
// run is left in its folders, and nothing it did not make is gone. Something that puts a FIFO at the
// settings' name before every start leaves only a few set-aside entries. A second start while the agent
// runs leaves the running agent's files alone.
class TestLeftovers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void killedDuringHandOver_data();
    void killedDuringHandOver();
    void killedAfterSignedInPage_data();
    void killedAfterSignedInPage();
    void leftoversOfAKilledRunGo_data();
    void leftoversOfAKilledRunGo();
    void startsOverAFifo();
    void manyLeftoversOneLogLine();
    void secondStartLeavesTheRunningOnesFiles();

private:
    struct Home : AgentHome {
        QString tempDir() const { return dataDir() + "/temp"; }
        QStringList handlerFiles() const
        {
            return QDir(tempDir()).entryList({"handler-*"}, QDir::AllEntries | QDir::System);
        }
    };
    std::unique_ptr<QProcess> start(const Home& home);
    // Started and at its window with a handler (the stub) running for a page it handed over, the handler's
    // output files made; false when it did not get so far.
    bool startToHandOver(const Home& home, const DesktopHandlerStub& handler,
                         std::unique_ptr<QProcess>* pProcess);
    // Started, its window built; false when it did not get so far.
    bool startToWindow(const Home& home, std::unique_ptr<QProcess>* pProcess);
    static void end(QProcess& process, int nSignal);
    static void stop(QProcess& process) { XDisplayWithManager::stopProcess(process); }

    XDisplayWithManager m_display;
};

void TestLeftovers::initTestCase()
{
    switch (m_display.start()) {
    case XDisplayWithManager::NO_XVFB:
        QSKIP("no Xvfb here");
    case XDisplayWithManager::NO_OPENBOX:
        QSKIP("no openbox here");
    case XDisplayWithManager::FAILED:
        QFAIL("the display or its window manager did not start");
    case XDisplayWithManager::READY:
        break;
    }
}

void TestLeftovers::cleanupTestCase()
{
    m_display.stop();
}

void TestLeftovers::end(QProcess& process, int nSignal)
{
    ::kill(pid_t(process.processId()), nSignal);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(30000);
    }
}

// PATH as this process has it now: a handler stub put first stands in for the desktop's.
std::unique_ptr<QProcess> TestLeftovers::start(const Home& home)
{
    std::unique_ptr<QProcess> pProcess(new QProcess());
    QProcessEnvironment env = home.environment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", m_display.display());
    env.remove("WAYLAND_DISPLAY");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    home.start(*pProcess, env);
    return pProcess;
}

bool TestLeftovers::startToWindow(const Home& home, std::unique_ptr<QProcess>* pProcess)
{
    const int nWindowsBefore = home.log().count("[ZeqAgentMainDialog][ZeqAgentMainDialog][End]");
    *pProcess = start(home);
    return (*pProcess)->waitForStarted(30000) &&
           QTest::qWaitFor(
               [&home, nWindowsBefore] {
                   return home.log().count("[ZeqAgentMainDialog][ZeqAgentMainDialog][End]") > nWindowsBefore;
               },
               60000);
}

// "Forgot password?" clicked as a person does.
bool TestLeftovers::startToHandOver(const Home& home, const DesktopHandlerStub& handler,
                                    std::unique_ptr<QProcess>* pProcess)
{
    if (!startToWindow(home, pProcess))
        return false;
    unsigned long nWindow = 0;
    if (!QTest::qWaitFor([&] { return (nWindow = m_display.screen().findShown(" WendoAgent ")) != 0; },
                         60000) ||
        !QTest::qWaitFor([&] { return m_display.screen().wmState(nWindow) == 1L; }, 30000))
        return false;
    // The link at the sign-in page's left, below the title strip (46 pixels).
    return m_display.screen().clickAt(m_display.screen().screenPosition(nWindow) +
                                      QPoint(220 + 30, 46 + 376 + 20)) &&
           handler.waitForCall("xdg-open", 60000) &&
           QTest::qWaitFor([&home] { return !home.handlerFiles().isEmpty(); }, 30000);
}

void TestLeftovers::killedDuringHandOver_data()
{
    QTest::addColumn<int>("nSignal");
    QTest::newRow("kill -9") << int(SIGKILL);
    QTest::newRow("logout") << int(SIGTERM);
}

// "Forgot password?" clicked as a person does: the page goes to a handler that never ends, and the agent
// is killed meanwhile. The handler still runs when the agent starts again.
void TestLeftovers::killedDuringHandOver()
{
    QFETCH(int, nSignal);
    DesktopHandlerStub handler({"xdg-open"}, DesktopHandlerStub::STUBS_FIRST,
                               DesktopHandlerStub::KEEPS_RUNNING);
    QVERIFY(handler.isValid());
    Home home;
    QVERIFY(home.prepare());
    std::unique_ptr<QProcess> pFirst;
    QVERIFY(startToHandOver(home, handler, &pFirst));
    end(*pFirst, nSignal);
    // A logout is the agent's own Exit: its end runs, its files of the hand-over go with it.
    if (nSignal == SIGTERM) {
        QCOMPARE(pFirst->exitStatus(), QProcess::NormalExit);
        QCOMPARE(pFirst->exitCode(), 0);
        QCOMPARE(home.handlerFiles(), QStringList());
    }

    // What the earlier run did not make stays.
    QVERIFY(TestFolders::writeFile(home.tempDir() + "/notes.txt", "the rider's"));
    std::unique_ptr<QProcess> pSecond;
    QVERIFY(startToWindow(home, &pSecond));
    QCOMPARE(home.handlerFiles(), QStringList());
    QVERIFY(QFileInfo(home.tempDir() + "/notes.txt").isFile());
    QCOMPARE(home.log().contains("[main][sweepLeftovers] left by an earlier run, removed: "),
             nSignal == SIGKILL);
    stop(*pSecond);
}

void TestLeftovers::killedAfterSignedInPage_data()
{
    QTest::addColumn<int>("nSignal");
    QTest::newRow("kill -9") << int(SIGKILL);
    QTest::newRow("logout") << int(SIGTERM);
}

// The automatic sign-in of an account not verified yet opens its verification page, which carries the
// password: a browser that runs sandboxed (it cannot read the agent's hidden folders) reaches it with the
// account's query, sent on over loopback, and the agent is killed right after. At no moment, and not
// after, does a file in the agent's folders hold the password or its Base64 form.
void TestLeftovers::killedAfterSignedInPage()
{
    QFETCH(int, nSignal);
    const QString sUser = "rider@example.org";
    const QString sPassword = "S1gned in?";
    const QString sBase64 = QString::fromLatin1(sPassword.toLatin1().toBase64());
    const QStringList lstForms = {sPassword, sBase64, Escaping::url(sBase64)};
    TestHttpServer service;
    QVERIFY(service.start());
    service.setHandler([](const TestHttpServer::Request& request) {
        if (request.path().startsWith("/login/"))
            return TestHttpServer::Answer::ok("the verification page", "text/html");
        if (request.body.contains("login"))
            return TestHttpServer::Answer::ok(FakeShareService::soapAnswer("login", "ERROR:E0013"));
        return TestHttpServer::Answer::status(500);
    });
    SandboxedBrowser browser;
    QVERIFY(browser.isValid());
    Home home;
    QVERIFY(home.prepare());
    {
        QSettings settings(home.dataDir() + "/settings.ini", QSettings::IniFormat);
        settings.setValue("URL/WebApi", service.url("/zazoziva/agent_v1/SyncService.php"));
        settings.setValue("URL/ZeqShare", service.url("/").chopped(1));
        settings.setValue("LOGIN/AutoLogin", "true");
        settings.setValue("LOGIN/user", sUser);
        settings.setValue("LOGIN/password", ZeqAgentCtrlMgr::scramblePassword(sPassword));
        settings.setValue("LOGIN/len", QString::number(sPassword.length()));
    }
    const auto filesHolding = [&] {
        QStringList lstFound;
        for (const QString& sTop : {home.dataHome.path(), home.configHome.path()}) {
            QDirIterator it(sTop, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QByteArray content = TestFolders::readFile(it.next());
                for (const QString& sForm : lstForms)
                    if (content.contains(sForm.toUtf8()))
                        lstFound << it.filePath() + " holds " + sForm;
            }
        }
        return lstFound;
    };
    std::unique_ptr<QProcess> pAgent = start(home);
    QVERIFY(pAgent->waitForStarted(30000));
    QStringList lstFound;
    QVERIFY(QTest::qWaitFor(
        [&] {
            lstFound << filesHolding();
            return browser.runs() >= 1;
        },
        90000));
    end(*pAgent, nSignal);
    lstFound << filesHolding();
    QVERIFY2(lstFound.isEmpty(), qUtf8Printable(lstFound.join('\n')));
    QStringList lstPages;
    for (const TestHttpServer::Request& request : service.requests())
        if (request.path().startsWith("/login/"))
            lstPages << QString::fromLatin1(request.target);
    QCOMPARE(lstPages, QStringList{"/login/verifyWendoAgent?email=" + Escaping::url(sUser) +
                                   "&auth=" + Escaping::url(sBase64) + "&autoLogin=true"});
    QCOMPARE(browser.lastStatuses(), QStringList{"200"});
}

void TestLeftovers::leftoversOfAKilledRunGo_data()
{
    QTest::addColumn<QString>("sLeft"); // below the data folder, as the killed run left it
    QTest::newRow("a save cut short") << "settings.ini.tmp-Qx7b2K";
    QTest::newRow("a handler's file") << "temp/handler-4711-1.err";
}

// Left with the scrambled password in it, as a killed save leaves its copy; beside it a person's own copy,
// which stays.
void TestLeftovers::leftoversOfAKilledRunGo()
{
    QFETCH(QString, sLeft);
    Home home;
    QVERIFY(home.prepare());
    QVERIFY(QDir().mkpath(home.tempDir()));
    const QString sLeftPath = home.dataDir() + "/" + sLeft;
    QVERIFY(TestFolders::writeFile(sLeftPath, "[LOGIN]\npassword=c2NyYW1ibGVk\nuser=rider@example.org\n"));
    QVERIFY(QFile::setPermissions(sLeftPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(TestFolders::writeFile(home.dataDir() + "/settings.ini.bak", "[LOGIN]\nuser=kept\n"));
    std::unique_ptr<QProcess> pAgent;
    QVERIFY(startToWindow(home, &pAgent));
    QVERIFY(!QFileInfo::exists(sLeftPath));
    QVERIFY(QFileInfo(home.dataDir() + "/settings.ini.bak").isFile());
    stop(*pAgent);
}

// Enough starts to pass the bound more than once.
void TestLeftovers::startsOverAFifo()
{
    const int STARTS = 7;
    Home home;
    QVERIFY(home.prepare());
    const QByteArray settings = QFile::encodeName(home.dataDir() + "/settings.ini");
    for (int nStart = 0; nStart < STARTS; ++nStart) {
        QCOMPARE(::mkfifo(settings.constData(), 0600), 0);
        std::unique_ptr<QProcess> pAgent = start(home);
        QVERIFY(pAgent->waitForStarted(30000));
        QTRY_COMPARE_WITH_TIMEOUT(home.log().count("holds no settings (no regular file), set aside as"),
                                  nStart + 1, 60000);
        end(*pAgent, SIGKILL);
        // The first save after it puts a file there; nothing else does before the next start.
        QFile::remove(home.dataDir() + "/settings.ini");
    }
    const QStringList lstAside =
        QDir(home.dataDir()).entryList({"settings.ini.aside-*"}, QDir::AllEntries | QDir::System);
    QCOMPARE(lstAside.size(), 3);
}

// A run killed over and over (or anything else) left very many: all go, told in one line of the log.
void TestLeftovers::manyLeftoversOneLogLine()
{
    const int LEFTOVERS = 100000;
    Home home;
    QVERIFY(home.prepare());
    QVERIFY(QDir().mkpath(home.tempDir()));
    for (int n = 1; n <= LEFTOVERS; ++n) {
        const QByteArray path = QFile::encodeName(QString("%1/handler-%2-0.err").arg(home.tempDir()).arg(n));
        const int nFd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        QVERIFY(nFd >= 0);
        ::close(nFd);
    }
    std::unique_ptr<QProcess> pAgent;
    QVERIFY(startToWindow(home, &pAgent));
    QCOMPARE(home.handlerFiles(), QStringList());
    const QByteArray log = home.log();
    QCOMPARE(log.count("[main][sweepLeftovers]"), 1);
    QVERIFY(log.contains("[main][sweepLeftovers] left by an earlier run, removed: 100000 "));
    stop(*pAgent);
}

// The first agent hands a page to the desktop, whose handler keeps running; a second start then asks the
// first for its window and ends. The first one's files stay: only the lock's holder sweeps.
void TestLeftovers::secondStartLeavesTheRunningOnesFiles()
{
    DesktopHandlerStub handler({"xdg-open"}, DesktopHandlerStub::STUBS_FIRST,
                               DesktopHandlerStub::KEEPS_RUNNING);
    QVERIFY(handler.isValid());
    Home home;
    QVERIFY(home.prepare());
    std::unique_ptr<QProcess> pFirst;
    QVERIFY(startToHandOver(home, handler, &pFirst));
    const QStringList lstFirstOnes = home.handlerFiles();

    std::unique_ptr<QProcess> pSecond = start(home);
    QVERIFY(pSecond->waitForStarted(30000));
    QVERIFY(pSecond->waitForFinished(120000));
    QCOMPARE(pSecond->exitStatus(), QProcess::NormalExit);
    QCOMPARE(pSecond->exitCode(), 0);
    QVERIFY(home.log().contains("[main][showRunningInstance] the running agent shows its window"));
    QCOMPARE(pFirst->state(), QProcess::Running);
    QCOMPARE(home.handlerFiles(), lstFirstOnes);
    QVERIFY(!home.log().contains("[main][sweepLeftovers]"));
    stop(*pFirst);
}

QTEST_GUILESS_MAIN(TestLeftovers)
#include "tst_leftovers.moc"
