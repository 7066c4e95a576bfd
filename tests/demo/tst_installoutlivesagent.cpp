#include "DemoAccount.h"
#include "DemoDevices.h"
#include "DemoServices.h"
#include "controller/RememberedSignIn.h"
#include "core/AgentFolders.h"
#include "core/AgentSettings.h"
#include "core/DeviceWriteRecord.h"
#include "platform/RunningProcess.h"
#include "support/AgentHome.h"
#include "support/DriveTree.h"
#include "support/FuseDrive.h"
#include "support/SessionScope.h"
#include "support/TestFolders.h"
#include "ui/main/XDisplayWithManager.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <X11/keysym.h>
#include <csignal>
#include <memory>
#include <unistd.h>

// The real program on a display of its own with a window manager, the demo's stand-in services and a
// Wendo 500 whose system drive is slow: its update's software holds a 12 MB file, and the drive holds the
// write of that file once 1 MiB of it is on the device, as long as the test wants. The agent is ended in
// the middle of that write as a rider's desktop or terminal ends it: its display gone, its terminal closed
// (SIGHUP to its group), a stop that gives up after the polite signal (SIGTERM, then SIGKILL), or the
// session's end, which a desktop's service manager carries out as SIGTERM to every process of the session's
// scope, the archive program included, then SIGKILL to what is left once its stop time-out has passed.
// Clicks are real (XTest) on the windows the agent shows.
//
// Whatever ended it, the file ends whole on the device. An agent that died leaves the device's version
// files as they were, so its next start offers the update again; while the earlier write still runs, that
// start starts no second one and says why; once it has ended, the install completes.
class TestInstallOutlivesAgent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void endedMidWrite_data();
    void endedMidWrite();

private:
    class GroupLeader;
    std::unique_ptr<QProcess> startAgent();
    // Waits for the start's offer and clicks its Update button; false when no offer came.
    bool clickUpdateOnOffer();
    // Waits for the box that says sText and answers it with Return, as a rider does; false without it.
    bool answerBox(const QByteArray& sText);
    unsigned long shownUpdatesWindow();
    QByteArray logSinceStart() const { return m_home->log().mid(m_nLogStart); }
    bool waitForLog(const QByteArray& line, int nTimeoutMs = 180000);
    QString systemFile(const QString& sRelative) const { return m_pSystem->backing() + "/" + sRelative; }
    QByteArray deviceVersion() const { return TestFolders::readFile(systemFile("Korvo/version.app")); }
    void screenshot(const QString& sName);
    bool endAgent(QProcess* pAgent);

    std::unique_ptr<AgentHome> m_home;
    std::unique_ptr<DemoServices> m_pServices;
    QTemporaryDir m_work;
    std::unique_ptr<DriveTree> m_pSystemTree;
    std::unique_ptr<DriveTree> m_pDataTree;
    std::unique_ptr<FuseDrive> m_pSystem;
    std::unique_ptr<FuseDrive> m_pData;
    std::unique_ptr<XDisplayWithManager> m_pDisplay;
    std::unique_ptr<QProcess> m_pAgent;
    int m_nLogStart = 0;
    int m_nOffersClicked = 0;
};

namespace
{
const qint64 BLOB_BYTES = 12000000;
const qint64 HOLD_PAST = 1024 * 1024;
const QString BLOB = "Korvo/App/blob.bin";
const QByteArray OLD_VERSION = "1.2.3;2012-05-01;1;";
// Where the offer's Update button is in its window (its form places it there).
const QPoint UPDATE_BUTTON(330 + 65, 270 + 22);
const QByteArray STILL_RUNS = "[EarlierWriteWatch][begin] an earlier run's write to ";
const QByteArray REFUSED = "[EarlierWriteNotice][refuses]";
const QByteArray INSTALL_OPENED = "[InstallUpdateDialog][InstallUpdateDialog][Entry]";
const QByteArray UPDATED = "Update successfully.";
const QByteArray EARLIER_ENDED = "[EarlierWriteWatch][slotPoll] the earlier write has ended";
} // namespace

// The agent as a shell's job: a group of its own, the system's own handling of SIGHUP.
class TestInstallOutlivesAgent::GroupLeader : public QProcess
{
protected:
    void setupChildProcess() override
    {
        ::setpgid(0, 0);
        ::signal(SIGHUP, SIG_DFL);
    }
};

void TestInstallOutlivesAgent::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("The slow drive is a FUSE mount: run as root.");
    if (QStandardPaths::findExecutable("7zz").isEmpty())
        QSKIP("No 7zz: the set-up scripts install Debian's 7zip.");
}

void TestInstallOutlivesAgent::init()
{
    QVERIFY(m_work.isValid());
    m_home.reset(new AgentHome);
    QVERIFY(m_home->prepare());
    m_nLogStart = 0;
    m_nOffersClicked = 0;

    // The device: a system drive that holds the large file's write while the hold file exists, and a data
    // drive with a ride, both where only this test's agent looks for volumes.
    m_pSystemTree.reset(new DriveTree);
    m_pDataTree.reset(new DriveTree);
    QVERIFY(DemoDevices::writeSystemDrive(m_pSystemTree.get()));
    QVERIFY(DemoDevices::writeDataDrive(m_pDataTree.get()));
    QVERIFY(TestFolders::writeFile(m_work.filePath("hold"), "held\n"));
    m_pSystem.reset(new FuseDrive(m_pSystemTree->root()));
    m_pSystem->setHoldWrites(HOLD_PAST, m_work.filePath("hold"));
    m_pData.reset(new FuseDrive(m_pDataTree->root()));
    QString sWhy;
    if (!m_pSystem->mount(&sWhy) || !m_pData->mount(&sWhy))
        QSKIP(qPrintable("No FUSE drive here: " + sWhy));

    m_pServices.reset(new DemoServices(m_work.filePath("record.txt")));
    m_pServices->setDeviceSoftwareBlob(BLOB_BYTES);
    QVERIFY2(m_pServices->start(QString(), &sWhy), qPrintable(sWhy));
    const QString sAdded = QDate::currentDate().addDays(-200).toString("yyyy-MM-dd");
    m_pServices->account().addDevice({DemoDevices::DRIVE_UUID, "SKU-500", "Wendo 500", sAdded});

    // The agent's settings point it at the stand-ins and remember the demo account, as the demo writes them.
    AgentFolders::setDataDir(m_home->dataDir());
    {
        AgentSettings settings;
        for (const auto& url : m_pServices->urlSettings())
            settings.setValue("URL", url.first, url.second);
    }
    RememberedSignIn::write(DemoAccount::USER, DemoAccount::PASSWORD);

    m_pDisplay.reset(new XDisplayWithManager);
    switch (m_pDisplay->start()) {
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

void TestInstallOutlivesAgent::cleanup()
{
    if (m_pAgent && m_pAgent->state() != QProcess::NotRunning) {
        ::kill(-pid_t(m_pAgent->processId()), SIGKILL);
        m_pAgent->waitForFinished(30000);
    }
    m_pAgent.reset();
    // A write the agent left behind is let go, then its program ended, before its drive goes.
    QFile::remove(m_work.filePath("hold"));
    DeviceWriteRecord::Entry entry;
    if (DeviceWriteRecord::read(&entry) && RunningProcess::isRunning(entry.nPid, entry.nStartTime))
        RunningProcess::killGroup(entry.nPid);
    if (QTest::currentTestFailed())
        qWarning("the agent's log:\n%s", m_home->log().right(6000).constData());
    m_pDisplay.reset();
    m_pServices.reset();
    m_pSystem.reset();
    m_pData.reset();
    m_pSystemTree.reset();
    m_pDataTree.reset();
    m_home.reset();
}

std::unique_ptr<QProcess> TestInstallOutlivesAgent::startAgent()
{
    m_nLogStart = m_home->log().size();
    QProcessEnvironment env = m_home->environment();
    env.insert("DISPLAY", m_pDisplay->display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("WENDO_VOLUMES_BELOW",
               QDir::cleanPath(m_pSystem->root()) + ":" + QDir::cleanPath(m_pData->root()));
    // No desktop session around it, and none of the machine's own services.
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + m_work.filePath("no-system-bus"));
    std::unique_ptr<QProcess> pAgent(new GroupLeader);
    m_home->start(*pAgent, env);
    if (!pAgent->waitForStarted(60000))
        qWarning("the agent did not start: %s", qPrintable(pAgent->errorString()));
    return pAgent;
}

bool TestInstallOutlivesAgent::waitForLog(const QByteArray& line, int nTimeoutMs)
{
    if (QTest::qWaitFor([&] { return logSinceStart().contains(line); }, nTimeoutMs))
        return true;
    qWarning("not logged: %s", line.constData());
    return false;
}

unsigned long TestInstallOutlivesAgent::shownUpdatesWindow()
{
    const unsigned long nWindow = m_pDisplay->screen().findShown("Updates");
    return nWindow && m_pDisplay->screen().wmState(nWindow) == 1 ? nWindow : 0;
}

bool TestInstallOutlivesAgent::clickUpdateOnOffer()
{
    // The offer follows the sign-in, the sync and the version check: the guard only ends a wait for an
    // offer that never comes.
    if (!waitForLog("[NewUpdateAvailableDialog][NewUpdateAvailableDialog]"))
        return false;
    unsigned long nOffer = 0;
    if (!QTest::qWaitFor([&] { return (nOffer = shownUpdatesWindow()) != 0; }, 60000))
        return false;
    screenshot(QString("offer-%1").arg(++m_nOffersClicked));
    const QPoint at = m_pDisplay->screen().screenPosition(nOffer) + UPDATE_BUTTON;
    return m_pDisplay->screen().clickAt(at) && waitForLog("[NewUpdateAvailableDialog][slotInstallUpdate]");
}

bool TestInstallOutlivesAgent::answerBox(const QByteArray& sText)
{
    if (!waitForLog("[WidgetNotifier][showMessage] Updates: " + sText))
        return false;
    unsigned long nBox = 0;
    XTopWindows& screen = m_pDisplay->screen();
    if (!QTest::qWaitFor([&] { return (nBox = shownUpdatesWindow()) != 0 && screen.hasFocus(nBox); }, 60000))
        return false;
    screenshot(QString("box-%1").arg(QString::fromUtf8(sText.left(20))));
    return screen.pressKey(XK_Return) && QTest::qWaitFor([&] { return shownUpdatesWindow() != nBox; }, 60000);
}

void TestInstallOutlivesAgent::screenshot(const QString& sName)
{
    if (m_pDisplay)
        m_pDisplay->screenshot(QString("installcut-%1-%2")
                                   .arg(QString::fromLatin1(QTest::currentDataTag()), sName)
                                   .replace(' ', '-'));
}

// An agent with nothing under way ends as its Exit does.
bool TestInstallOutlivesAgent::endAgent(QProcess* pAgent)
{
    ::kill(pid_t(pAgent->processId()), SIGTERM);
    return pAgent->waitForFinished(120000) && pAgent->exitStatus() == QProcess::NormalExit &&
           pAgent->exitCode() == 0;
}

void TestInstallOutlivesAgent::endedMidWrite_data()
{
    QTest::addColumn<QString>("sEnd");
    QTest::newRow("display gone") << "display";
    QTest::newRow("terminal closed") << "hangup";
    QTest::newRow("SIGTERM then SIGKILL") << "kill";
    QTest::newRow("session ended") << "session";
}

void TestInstallOutlivesAgent::endedMidWrite()
{
    QFETCH(QString, sEnd);
    const QByteArray whole = DemoServices::blob(BLOB_BYTES);
    SessionScope scope;
    QString sNoScope;
    if (sEnd == "session" && !scope.make(&sNoScope))
        QSKIP(qPrintable("No control group for the session here: " + sNoScope));

    // ---- the offer's Update clicked; the large file's write held at 1 MiB ----
    m_pAgent = startAgent();
    // In the session's scope before it starts anything: what it starts stays there.
    if (sEnd == "session")
        QVERIFY(TestFolders::writeFile(scope.procsFile(), QByteArray::number(m_pAgent->processId())));
    QVERIFY(clickUpdateOnOffer());
    // The archive program's record, written before its first byte, names it.
    DeviceWriteRecord::Entry entry;
    QVERIFY(QTest::qWaitFor([&] { return m_pSystem->holding() && DeviceWriteRecord::read(&entry); }, 180000));
    QVERIFY(RunningProcess::isRunning(entry.nPid, entry.nStartTime));
    const qint64 nCutAt = QFileInfo(systemFile(BLOB)).size();
    QVERIFY2(nCutAt > 0 && nCutAt <= HOLD_PAST, qPrintable(QString::number(nCutAt)));
    screenshot("writing");

    // ---- the agent ended in the middle of it ----
    const pid_t nAgent = pid_t(m_pAgent->processId());
    if (sEnd == "hangup") {
        // Its terminal closed: the shell hands SIGHUP to the job's group. It is an Exit, which waits for
        // the job and says so in a line that the install's window grows for; the write goes on, and the
        // agent ends once the install has.
        const unsigned long nInstall = shownUpdatesWindow();
        QVERIFY(nInstall);
        const int nHeight = m_pDisplay->screen().size(nInstall).height();
        QCOMPARE(::kill(-nAgent, SIGHUP), 0);
        QVERIFY(waitForLog("[EndSignalExit][endAsked] SIGHUP"));
        QVERIFY(
            QTest::qWaitFor([&] { return m_pDisplay->screen().size(nInstall).height() > nHeight; }, 60000));
        screenshot("exit-waits");
        QCOMPARE(m_pAgent->state(), QProcess::Running);
        QVERIFY(RunningProcess::isRunning(entry.nPid, entry.nStartTime));
        QCOMPARE(deviceVersion(), OLD_VERSION);
        QVERIFY(QFile::remove(m_work.filePath("hold")));
        // Nobody is there to click at a closed terminal: the install's result goes to the log (and a desktop
        // notice), and the agent ends by itself.
        QVERIFY(waitForLog("[WidgetNotifier][showMessage] Updates: " + UPDATED));
        QVERIFY(m_pAgent->waitForFinished(180000));
        QCOMPARE(m_pAgent->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_pAgent->exitCode(), 0);
        QVERIFY(TestFolders::readFile(systemFile(BLOB)) == whole);
        QVERIFY(deviceVersion().startsWith(QByteArray(DemoServices::APP_VERSION) + ";"));
        QVERIFY(!DeviceWriteRecord::read(&entry));
        return;
    }
    if (sEnd == "session") {
        // Every process of the scope is told to end; the agent waits for the install as for an Exit, the
        // archive program does not take the signal. The drive then lets the write go on, and what is left
        // once the stop time-out (the service manager's default, 90 s) has passed is killed.
        QVERIFY(!scope.processes().isEmpty());
        scope.signalAll(SIGTERM);
        QVERIFY(waitForLog("[EndSignalExit][endAsked] SIGTERM"));
        QVERIFY(QFile::remove(m_work.filePath("hold")));
        const bool bEnded = QTest::qWaitFor([&] { return scope.processes().isEmpty(); }, 90000);
        scope.signalAll(SIGKILL);
        QVERIFY2(bEnded, "the session's programs did not end before its stop time-out");
        QVERIFY(m_pAgent->waitForFinished(60000));
        QCOMPARE(m_pAgent->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_pAgent->exitCode(), 0);
        QVERIFY(logSinceStart().contains("Updates: " + UPDATED));
        QVERIFY(TestFolders::readFile(systemFile(BLOB)) == whole);
        QVERIFY(deviceVersion().startsWith(QByteArray(DemoServices::APP_VERSION) + ";"));
        QVERIFY(!DeviceWriteRecord::read(&entry));
        return;
    }
    if (sEnd == "display") {
        m_pDisplay->killDisplay();
    } else {
        // A stop that gives up on the Exit it asked for: SIGKILL once the agent has said it waits.
        QCOMPARE(::kill(nAgent, SIGTERM), 0);
        QVERIFY(waitForLog("[EndSignalExit][endAsked] SIGTERM"));
        QCOMPARE(::kill(nAgent, SIGKILL), 0);
    }
    QVERIFY(m_pAgent->waitForFinished(60000));
    QVERIFY(m_pAgent->exitStatus() == QProcess::CrashExit || m_pAgent->exitCode() != 0);
    // The archive program lives on, holding its place in the file; the device's versions are as they were.
    QVERIFY(RunningProcess::isRunning(entry.nPid, entry.nStartTime));
    QCOMPARE(QFileInfo(systemFile(BLOB)).size(), nCutAt);
    QCOMPARE(deviceVersion(), OLD_VERSION);

    // ---- the next start: offered the update again, it starts no second write while the first runs ----
    if (sEnd == "display") {
        m_pDisplay.reset(new XDisplayWithManager);
        QCOMPARE(int(m_pDisplay->start()), int(XDisplayWithManager::READY));
    }
    m_pAgent = startAgent();
    QVERIFY(waitForLog(STILL_RUNS));
    QVERIFY(clickUpdateOnOffer());
    QVERIFY(waitForLog(REFUSED));
    QVERIFY(answerBox("WendoAgent is still finishing an earlier update on your Wendo 500. Please wait"));
    QVERIFY(!logSinceStart().contains(INSTALL_OPENED));
    DeviceWriteRecord::Entry still;
    QVERIFY(DeviceWriteRecord::read(&still));
    QCOMPARE(still.nPid, entry.nPid);
    QCOMPARE(QFileInfo(systemFile(BLOB)).size(), nCutAt);

    // ---- the device lets the write go on: it ends whole, and the agent notices ----
    QVERIFY(QFile::remove(m_work.filePath("hold")));
    QVERIFY(waitForLog(EARLIER_ENDED));
    QVERIFY(TestFolders::readFile(systemFile(BLOB)) == whole);
    QVERIFY(!DeviceWriteRecord::read(&still));
    // No agent finished that install: the versions still name the old software, so it stays offered.
    QCOMPARE(deviceVersion(), OLD_VERSION);
    QVERIFY(endAgent(m_pAgent.get()));

    // ---- the start after it: the install completes ----
    m_pAgent = startAgent();
    QVERIFY(clickUpdateOnOffer());
    QVERIFY(waitForLog(INSTALL_OPENED));
    QVERIFY(QTest::qWaitFor(
        [this] { return deviceVersion().startsWith(QByteArray(DemoServices::APP_VERSION) + ";"); }, 180000));
    QVERIFY(answerBox(UPDATED));
    QVERIFY(TestFolders::readFile(systemFile(BLOB)) == whole);
    QVERIFY(endAgent(m_pAgent.get()));
    QVERIFY(!DeviceWriteRecord::read(&still));
}

QTEST_GUILESS_MAIN(TestInstallOutlivesAgent)
#include "tst_installoutlivesagent.moc"
