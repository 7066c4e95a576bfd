#include "XDisplayWithManager.h"
#include "support/AgentRuntimeDir.h"
#include "support/DesktopHandlerStub.h"
#include "support/TestFolders.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// The real program killed as a user's desktop kills it (kill -9) or ended by the SIGTERM of a logout while
// it hands a page to the desktop, or after a save was cut short, and started again: nothing of the earlier
// run is left in its folders, and nothing it did not make is gone. Something that puts a FIFO at the
// settings' name before every start leaves only a few set-aside entries.
class TestLeftovers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void killedDuringHandOver_data();
    void killedDuringHandOver();
    void leftoversOfAKilledRunGo_data();
    void leftoversOfAKilledRunGo();
    void startsOverAFifo();

private:
    struct Home {
        QTemporaryDir dataHome;
        QTemporaryDir configHome;
        AgentRuntimeDir runtimeDir;
        QString dataDir() const { return dataHome.path() + "/WendoAgent"; }
        QString tempDir() const { return dataDir() + "/temp"; }
        QByteArray log() const { return TestFolders::readFile(dataDir() + "/WendoAgent.log"); }
        QStringList handlerFiles() const
        {
            return QDir(tempDir()).entryList({"handler-*"}, QDir::AllEntries | QDir::System);
        }
    };
    std::unique_ptr<QProcess> start(const Home& home);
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
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home.dataHome.path());
    env.insert("XDG_CONFIG_HOME", home.configHome.path());
    env.insert("XDG_RUNTIME_DIR", home.runtimeDir.path());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", m_display.display());
    env.remove("WAYLAND_DISPLAY");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    pProcess->setProcessEnvironment(env);
    pProcess->setStandardOutputFile(home.dataHome.path() + "/stdout.txt", QIODevice::Append);
    pProcess->setStandardErrorFile(home.dataHome.path() + "/stderr.txt", QIODevice::Append);
    pProcess->start(QString::fromLocal8Bit(qgetenv("WENDO_TEST_BIN")) + "/WendoAgent", QStringList());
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
    QVERIFY(home.dataHome.isValid() && home.configHome.isValid() && home.runtimeDir.isValid());
    QVERIFY(TestFolders::writeFile(home.dataDir() + "/msg.ini", "[DEBUG]\nLOG_LEVEL=2\n"));
    std::unique_ptr<QProcess> pFirst;
    QVERIFY(startToWindow(home, &pFirst));
    unsigned long nWindow = 0;
    QTRY_VERIFY_WITH_TIMEOUT((nWindow = m_display.screen().findShown(" WendoAgent ")) != 0, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(m_display.screen().wmState(nWindow), 1L, 30000);
    // The link at the sign-in page's left, below the title strip (46 pixels).
    QVERIFY(m_display.screen().clickAt(m_display.screen().screenPosition(nWindow) +
                                       QPoint(220 + 30, 46 + 376 + 20)));
    QVERIFY(handler.waitForCall("xdg-open", 60000));
    QTRY_VERIFY_WITH_TIMEOUT(!home.handlerFiles().isEmpty(), 30000);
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
    QVERIFY(home.dataHome.isValid() && home.configHome.isValid() && home.runtimeDir.isValid());
    QVERIFY(TestFolders::writeFile(home.dataDir() + "/msg.ini", "[DEBUG]\nLOG_LEVEL=2\n"));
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
    QVERIFY(home.dataHome.isValid() && home.configHome.isValid() && home.runtimeDir.isValid());
    QVERIFY(TestFolders::writeFile(home.dataDir() + "/msg.ini", "[DEBUG]\nLOG_LEVEL=2\n"));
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

QTEST_GUILESS_MAIN(TestLeftovers)
#include "tst_leftovers.moc"
