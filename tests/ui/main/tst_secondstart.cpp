/*
 * Starts the real WendoAgent binary on a display of the test's own and checks from outside,
 * through the screen and the agent's log, that a second start reaches the first instance, shows
 * its hidden window again and exits with 0. Each row builds a fresh Home of temporary folders, and
 * start() points the agent's XDG folders, TMPDIR and DISPLAY at them. The display, and the trayer
 * process that may run on it, are shared by all rows: initTestCase starts the display, setTrayHost
 * starts or stops trayer before each row, and cleanupTestCase tears both down. The binary comes
 * from WENDO_TEST_BIN and the desktop entry from WENDO_SOURCE_DIR.
 */
#include "XDisplayWithManager.h"
#include "support/AgentRuntimeDir.h"
#include "support/TestFolders.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <X11/keysym.h>

// The real program started twice on a desktop of the test's own (Xvfb, openbox, and trayer as the tray
// host where a row asks for one), watched from outside as a person sees the screen: the title strip's
// close by a real click, or a click into the window and Escape, then a second start, which brings the
// first one's window back and ends with 0. The window's class is the one its desktop entry names, so the
// desktop ties the window to the entry's icon.
class TestSecondStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void secondStartShowsTheWindow_data();
    void secondStartShowsTheWindow();
    void secondStartFindsTheSocket_data();
    void secondStartFindsTheSocket();
    void secondStartFromAnotherSession_data();
    void secondStartFromAnotherSession();

private:
    // One run's folders; each QTemporaryDir is removed when the Home goes out of scope, so every
    // row starts with empty folders.
    struct Home {
        QTemporaryDir dataHome;
        QTemporaryDir configHome;
        AgentRuntimeDir runtimeDir;
        QTemporaryDir tempDir;
        QString sRuntime; // XDG_RUNTIME_DIR where not runtimeDir; "none" for none
        QString sTemp;    // TMPDIR where set
        QString dataDir() const { return dataHome.path() + "/WendoAgent"; }
        // Reads the file anew on each call, so the QTRY_ loops below see lines the agent writes
        // while they poll.
        QByteArray log() const { return TestFolders::readFile(dataDir() + "/WendoAgent.log"); }
    };
    std::unique_ptr<QProcess> start(const Home& home);
    bool setTrayHost(bool bPresent);
    void screenshot(const QString& sName);
    static void stop(QProcess& process) { XDisplayWithManager::stopProcess(process); }
    // The value of a key of the installed desktop entry's main group.
    static QString desktopEntryValue(const QString& sKey);

    // Started once in initTestCase and shared by every row; the agent and trayer both run on it.
    XDisplayWithManager m_display;
    // Kept running across rows that ask for a tray host, so consecutive tray rows reuse one
    // trayer.
    QProcess m_trayHost;
};

void TestSecondStart::initTestCase()
{
    // QSKIP and QFAIL return from this function, so no case falls through; a skip here skips the
    // whole test case.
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
    // trayer must draw on the test's display, not the one the tests were launched from.
    m_trayHost.setProcessEnvironment(m_display.environment());
}

void TestSecondStart::cleanupTestCase()
{
    // trayer is stopped before the display it is a client of.
    stop(m_trayHost);
    m_display.stop();
}

bool TestSecondStart::setTrayHost(bool bPresent)
{
    // An already running trayer is left alone, so only the first row of a tray pair pays its
    // start.
    if (bPresent && m_trayHost.state() == QProcess::NotRunning) {
        const QString sTrayer = QStandardPaths::findExecutable("trayer");
        // A missing trayer yields false, which the caller's QVERIFY turns into a failure rather
        // than a skip.
        if (sTrayer.isEmpty())
            return false;
        m_trayHost.start(sTrayer, {"--edge", "top", "--align", "right", "--widthtype", "pixel", "--width",
                                   "120", "--height", "32"});
        if (!m_trayHost.waitForStarted(30000))
            return false;
    } else if (!bPresent) {
        stop(m_trayHost);
    }
    // Either way the row only goes on once the screen's report of a tray host matches bPresent, so
    // the agent's createTray sees the intended state.
    return QTest::qWaitFor([this, bPresent] { return m_display.screen().hasTrayHost() == bPresent; }, 30000);
}

std::unique_ptr<QProcess> TestSecondStart::start(const Home& home)
{
    std::unique_ptr<QProcess> pProcess(new QProcess());
    // The system environment is the base, but the XDG folders are overridden so the agent never
    // touches the user's real files.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home.dataHome.path());
    env.insert("XDG_CONFIG_HOME", home.configHome.path());
    // "none" removes XDG_RUNTIME_DIR as in an ssh session; an empty sRuntime falls back to
    // runtimeDir; any other value is used as given.
    if (home.sRuntime == "none")
        env.remove("XDG_RUNTIME_DIR");
    else
        env.insert("XDG_RUNTIME_DIR", home.sRuntime.isEmpty() ? home.runtimeDir.path() : home.sRuntime);
    if (!home.sTemp.isEmpty())
        env.insert("TMPDIR", home.sTemp);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", m_display.display());
    // With these removed the agent has only the test's X display.
    env.remove("WAYLAND_DISPLAY");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    pProcess->setProcessEnvironment(env);
    // Append keeps the output of both starts of a row in the same files;
    // secondStartFromAnotherSession prints stderr.txt when the second start fails.
    pProcess->setStandardOutputFile(home.dataHome.path() + "/stdout.txt", QIODevice::Append);
    pProcess->setStandardErrorFile(home.dataHome.path() + "/stderr.txt", QIODevice::Append);
    // The start is asynchronous; each caller waits for started or finished itself.
    pProcess->start(QString::fromLocal8Bit(qgetenv("WENDO_TEST_BIN")) + "/WendoAgent", QStringList());
    return pProcess;
}

void TestSecondStart::screenshot(const QString& sName)
{
    m_display.screenshot(sName);
}

QString TestSecondStart::desktopEntryValue(const QString& sKey)
{
    const QString sPath =
        QString::fromLocal8Bit(qgetenv("WENDO_SOURCE_DIR")) + "/packaging/com.zeqwendo.WendoAgent.desktop.in";
    // The first line beginning with the key and '=' wins, and an empty string means no such line.
    // For "StartupWMClass", 14 characters, mid(15) leaves just the value.
    for (const QByteArray& line : TestFolders::readFile(sPath).split('\n')) {
        if (line.startsWith(sKey.toUtf8() + "="))
            return QString::fromUtf8(line.mid(sKey.size() + 1));
    }
    return QString();
}

void TestSecondStart::secondStartShowsTheWindow_data()
{
    QTest::addColumn<bool>("bTrayHost");
    QTest::addColumn<bool>("bEscape"); // a click into the window and Escape instead of the close button
    QTest::newRow("no tray host") << false << false;
    QTest::newRow("no tray host, Escape") << false << true;
    QTest::newRow("tray host") << true << false;
    QTest::newRow("tray host, Escape") << true << true;
}

void TestSecondStart::secondStartShowsTheWindow()
{
    QFETCH(bool, bTrayHost);
    QFETCH(bool, bEscape);
    QVERIFY(setTrayHost(bTrayHost));
    // For instance a tray host with Escape gives "tray-escape", so each row's screenshots get
    // their own names.
    const QString sRow = QString(bTrayHost ? "tray" : "notray") + (bEscape ? "-escape" : "");
    Home home;
    QVERIFY(home.dataHome.isValid() && home.configHome.isValid() && home.runtimeDir.isValid());
    // Written before the first start so the agent finds this log setting when it starts; the
    // checks below read that log.
    QVERIFY(TestFolders::writeFile(home.dataDir() + "/msg.ini", "[DEBUG]\nLOG_LEVEL=2\n"));

    auto pFirst = start(home);
    QVERIFY(pFirst->waitForStarted(30000));
    unsigned long nWindow = 0;
    // findShown yields 0 while no shown window's title matches; the assignment keeps the id that
    // was found for the checks below.
    QTRY_VERIFY_WITH_TIMEOUT((nWindow = m_display.screen().findShown(" WendoAgent ")) != 0, 60000);
    // 1 is the ICCCM NormalState, so the window manager has mapped the window.
    QTRY_COMPARE_WITH_TIMEOUT(m_display.screen().wmState(nWindow), 1L, 30000);
    // Without this guard a missing key would compare an empty string with the window's class.
    QVERIFY(!desktopEntryValue("StartupWMClass").isEmpty());
    QCOMPARE(m_display.screen().windowClass(nWindow), desktopEntryValue("StartupWMClass"));
    QVERIFY(home.log().contains(bTrayHost ? "[ZeqAgentMainDialog][createTray] tray icon shown"
                                          : "[ZeqAgentMainDialog][createTray] no tray host"));
    // Waiting for the dialog's constructor to end makes sure the click below reaches a fully built
    // window.
    QTRY_VERIFY_WITH_TIMEOUT(home.log().contains("[ZeqAgentMainDialog][ZeqAgentMainDialog][End]"), 30000);
    screenshot("secondstart-1-shown-" + sRow);
    // The close button's centre is 778 + 6, 10 + 6 = 784, 16 of the window, so the click lands in
    // the middle of the 12 x 12 button.
    if (bEscape) {
        // A click on the title strip's empty middle gives the window the focus, then Escape.
        QVERIFY(m_display.screen().clickAt(m_display.screen().screenPosition(nWindow) + QPoint(400, 23)));
        QTRY_VERIFY_WITH_TIMEOUT(m_display.screen().hasFocus(nWindow), 30000);
        QVERIFY(m_display.screen().pressKey(XK_Escape));
    } else {
        // The strip's close button, 12 x 12 at 778, 10 of the window, clicked as a person does.
        QVERIFY(m_display.screen().clickAt(m_display.screen().screenPosition(nWindow) + QPoint(784, 16)));
    }
    if (bTrayHost)
        QTRY_COMPARE_WITH_TIMEOUT(m_display.screen().wmState(nWindow), 0L, 30000); // withdrawn into the tray
    else
        QTRY_COMPARE_WITH_TIMEOUT(m_display.screen().wmState(nWindow), 3L, 30000); // iconic
    // Hidden either way: no shown window matches the title any more, though the first process
    // still runs.
    QCOMPARE(m_display.screen().findShown(" WendoAgent "), 0UL);
    screenshot("secondstart-2-closed-" + sRow);

    // Same data folder and runtime folder as the first, so this start should find the first one's
    // socket and end on its own.
    auto pSecond = start(home);
    QVERIFY(pSecond->waitForFinished(60000));
    QCOMPARE(pSecond->exitStatus(), QProcess::NormalExit);
    QCOMPARE(pSecond->exitCode(), 0);
    // Same id as before: the first instance maps its existing window again rather than opening a
    // new one.
    QTRY_COMPARE_WITH_TIMEOUT(m_display.screen().wmState(nWindow), 1L, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(m_display.screen().findShown(" WendoAgent "), nWindow, 30000);
    screenshot("secondstart-3-back-" + sRow);
    const QByteArray log = home.log();
    QVERIFY(log.contains("[main][main] another instance is running"));
    QVERIFY(log.contains("[main][showRunningInstance] the running agent shows its window"));
    QVERIFY(log.contains("[main][main] a second start asks for the window"));
    QCOMPARE(pFirst->state(), QProcess::Running);
    // kill runs only when the process did not end within 30 s of terminate.
    pFirst->terminate();
    QVERIFY(pFirst->waitForFinished(30000) || (pFirst->kill(), pFirst->waitForFinished(30000)));
}

void TestSecondStart::secondStartFindsTheSocket_data()
{
    QTest::addColumn<QString>("sSetup");
    QTest::newRow("no runtime folder, temporary folder of another user") << "foreign temp";
    QTest::newRow("runtime and temporary folders too long for a socket") << "long";
    QTest::newRow("socket's name made a folder while the agent runs") << "folder";
}

// Wherever the socket's usual places are taken or too long, or its name is taken while the agent runs,
// the agent listens in a place of the user's own, and a second start finds it and shows the window.
void TestSecondStart::secondStartFindsTheSocket()
{
    QFETCH(QString, sSetup);
    const struct passwd* pNobody = ::getpwnam("nobody");
    // Handing a folder to nobody needs root, and that user must exist.
    if (sSetup == "foreign temp" && (::getuid() != 0 || !pNobody))
        QSKIP("needs root and the user nobody");
    QVERIFY(setTrayHost(false));
    Home home;
    QVERIFY(home.dataHome.isValid() && home.runtimeDir.isValid() && home.tempDir.isValid());
    QVERIFY(TestFolders::writeFile(home.dataDir() + "/msg.ini", "[DEBUG]\nLOG_LEVEL=2\n"));
    home.sTemp = home.tempDir.path();
    if (sSetup == "foreign temp") {
        home.sRuntime = "none";
        // Creates the per-user name WendoAgent-<uid> under TMPDIR ahead of the agent, owned by
        // nobody, so that place is taken; run as root the name is WendoAgent-0.
        const QByteArray taken = QFile::encodeName(home.sTemp + "/WendoAgent-" + QString::number(::getuid()));
        QCOMPARE(::mkdir(taken.constData(), 0700), 0);
        QCOMPARE(::chown(taken.constData(), pNobody->pw_uid, pNobody->pw_gid), 0);
    }
    if (sSetup == "long") {
        // A 100-character subfolder pushes both paths past the length a Unix socket path may have
        // (108 bytes on Linux).
        home.sRuntime = home.runtimeDir.path() + "/" + QString(100, 'r');
        home.sTemp = home.tempDir.path() + "/" + QString(100, 't');
        QCOMPARE(::mkdir(QFile::encodeName(home.sRuntime).constData(), 0700), 0);
        QCOMPARE(::mkdir(QFile::encodeName(home.sTemp).constData(), 0700), 0);
    }

    auto pFirst = start(home);
    QVERIFY(pFirst->waitForStarted(30000));
    QTRY_VERIFY_WITH_TIMEOUT(home.log().contains("[ZeqAgentMainDialog][ZeqAgentMainDialog][End]"), 60000);
    // On failure the whole log is printed.
    QVERIFY2(!home.log().contains("later starts cannot reach this one"), home.log().constData());
    const QString sDataPlace = home.dataDir() + "/start-socket";
    // The socket is swapped for a folder of the same name while the agent runs; the agent must
    // notice and log that later starts can reach it again.
    if (sSetup == "folder") {
        QCOMPARE(home.runtimeDir.sockets().size(), 1);
        const QString sSocket = home.runtimeDir.path() + "/" + home.runtimeDir.sockets().first();
        QVERIFY(QFile::remove(sSocket));
        QVERIFY(QDir().mkdir(sSocket));
        QTRY_VERIFY_WITH_TIMEOUT(home.log().contains("later starts reach this agent again"), 60000);
    } else {
        // In the other rows the socket falls back to the data folder; QDir::System is needed for
        // entryList to list sockets.
        QCOMPARE(QDir(sDataPlace).entryList({"WendoAgent-*.socket"}, QDir::System).size(), 1);
    }

    auto pSecond = start(home);
    QVERIFY(pSecond->waitForFinished(60000));
    QCOMPARE(pSecond->exitStatus(), QProcess::NormalExit);
    QCOMPARE(pSecond->exitCode(), 0);
    const QByteArray log = home.log();
    QVERIFY2(log.contains("[main][showRunningInstance] the running agent shows its window"), log.constData());
    QVERIFY(log.contains("[main][main] a second start asks for the window"));
    QTRY_VERIFY_WITH_TIMEOUT(m_display.screen().findShown(" WendoAgent ") != 0, 30000);
    QCOMPARE(pFirst->state(), QProcess::Running);
    pFirst->terminate();
    QVERIFY(pFirst->waitForFinished(30000) || (pFirst->kill(), pFirst->waitForFinished(30000)));
}

void TestSecondStart::secondStartFromAnotherSession_data()
{
    QTest::addColumn<QString>("sRuntime"); // the second start's runtime folder: "other" or "none"
    QTest::newRow("another runtime folder (su, another desktop's terminal)") << "other";
    QTest::newRow("no runtime folder (ssh)") << "none";
}

// The agent started in the desktop's session, its window hidden; a start from a shell of another session
// shares only the data folder with it, and still brings the window back.
void TestSecondStart::secondStartFromAnotherSession()
{
    QFETCH(QString, sRuntime);
    QVERIFY(setTrayHost(false));
    Home home;
    QVERIFY(home.dataHome.isValid() && home.runtimeDir.isValid() && home.tempDir.isValid());
    QVERIFY(TestFolders::writeFile(home.dataDir() + "/msg.ini", "[DEBUG]\nLOG_LEVEL=2\n"));
    home.sTemp = home.tempDir.path();
    auto pFirst = start(home);
    QVERIFY(pFirst->waitForStarted(30000));
    unsigned long nWindow = 0;
    QTRY_VERIFY_WITH_TIMEOUT((nWindow = m_display.screen().findShown(" WendoAgent ")) != 0, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(m_display.screen().wmState(nWindow), 1L, 30000);
    QCOMPARE(home.runtimeDir.sockets().size(), 1);
    QVERIFY(m_display.screen().clickAt(m_display.screen().screenPosition(nWindow) + QPoint(784, 16)));
    QTRY_COMPARE_WITH_TIMEOUT(m_display.screen().wmState(nWindow), 3L, 30000); // iconic
    QCOMPARE(m_display.screen().findShown(" WendoAgent "), 0UL);

    // A second, empty runtime folder as another session would have; the second start must leave no
    // socket in it.
    AgentRuntimeDir otherRuntime;
    QVERIFY(otherRuntime.isValid());
    home.sRuntime = sRuntime == "other" ? otherRuntime.path() : "none";
    auto pSecond = start(home);
    QVERIFY(pSecond->waitForFinished(60000));
    QCOMPARE(pSecond->exitStatus(), QProcess::NormalExit);
    QVERIFY2(pSecond->exitCode() == 0,
             TestFolders::readFile(home.dataHome.path() + "/stderr.txt").constData());
    QTRY_COMPARE_WITH_TIMEOUT(m_display.screen().findShown(" WendoAgent "), nWindow, 30000);
    const QByteArray log = home.log();
    QVERIFY2(log.contains("[main][showRunningInstance] the running agent shows its window"), log.constData());
    QVERIFY(log.contains("[main][main] a second start asks for the window"));
    QCOMPARE(otherRuntime.sockets(), QStringList());
    QCOMPARE(pFirst->state(), QProcess::Running);
    pFirst->terminate();
    QVERIFY(pFirst->waitForFinished(30000) || (pFirst->kill(), pFirst->waitForFinished(30000)));
}

QTEST_GUILESS_MAIN(TestSecondStart)
#include "tst_secondstart.moc"
