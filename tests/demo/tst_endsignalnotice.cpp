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
#include "support/FakeNotificationService.h"
#include "support/FuseDrive.h"
#include "support/PrivateSessionBus.h"
#include "support/TestFolders.h"
#include "ui/main/XDisplayWithManager.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <memory>
#include <unistd.h>

// The real program on a display of its own with a window manager and no tray (as a stock GNOME desktop),
// the desktop's notification service on a session bus of the test's own, the demo's stand-in services and a
// Wendo 500 whose system drive holds the install's write as long as the test wants. While the install
// writes, the agent gets the end signal of a logout (SIGTERM), of its terminal closing (SIGHUP to its group)
// or of Ctrl+C there (SIGINT to its group); then the drive lets the write go on.
//
// At a logout or a closed terminal nobody clicks: the install ends whole, its result goes to the log and to
// a desktop notice, and the agent ends with 0 on its own, no box waiting for a click.
class TestEndSignalNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void resultInNotice_data();
    void resultInNotice();

private:
    class GroupLeader;
    std::unique_ptr<QProcess> startAgent();
    // Waits for the start's offer and clicks its Update button; false when no offer came.
    bool clickUpdateOnOffer();
    bool waitForLog(const QByteArray& line, int nTimeoutMs = 180000);
    unsigned long shownUpdatesWindow();
    QString systemFile(const QString& sRelative) const { return m_pSystem->backing() + "/" + sRelative; }
    // The notices of the service whose text is sText.
    QList<FakeNotificationService::Notice> noticesSaying(const QString& sText) const;
    void screenshot(const QString& sName);

    PrivateSessionBus m_bus;
    std::unique_ptr<FakeNotificationService> m_pNotices;
    std::unique_ptr<AgentHome> m_home;
    std::unique_ptr<DemoServices> m_pServices;
    QTemporaryDir m_work;
    std::unique_ptr<DriveTree> m_pSystemTree;
    std::unique_ptr<DriveTree> m_pDataTree;
    std::unique_ptr<FuseDrive> m_pSystem;
    std::unique_ptr<FuseDrive> m_pData;
    std::unique_ptr<XDisplayWithManager> m_pDisplay;
    std::unique_ptr<QProcess> m_pAgent;
};

namespace
{
const qint64 BLOB_BYTES = 4000000;
const qint64 HOLD_PAST = 1024 * 1024;
const QString BLOB = "Korvo/App/blob.bin";
// Where the offer's Update button is in its window (its form places it there).
const QPoint UPDATE_BUTTON(330 + 65, 270 + 22);
const QString UPDATED_TITLE = "Updates";
const QString UPDATED =
    "Update successfully. Device should have been restarted. If not, please disconnect the "
    "device now in order to complete the update process.";
} // namespace

// The agent as a shell's job: a group of its own, the system's own handling of SIGHUP.
class TestEndSignalNotice::GroupLeader : public QProcess
{
protected:
    void setupChildProcess() override
    {
        ::setpgid(0, 0);
        ::signal(SIGHUP, SIG_DFL);
    }
};

void TestEndSignalNotice::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("The slow drive is a FUSE mount: run as root.");
    if (QStandardPaths::findExecutable("7zz").isEmpty())
        QSKIP("No 7zz: the set-up scripts install Debian's 7zip.");
    if (!m_bus.start())
        QSKIP(qPrintable("no session bus of the test's own: " + m_bus.failure()));
}

void TestEndSignalNotice::init()
{
    QVERIFY(m_work.isValid());
    m_pNotices.reset(new FakeNotificationService);
    QVERIFY(m_pNotices->start(m_bus.address()));
    m_home.reset(new AgentHome);
    QVERIFY(m_home->prepare());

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

void TestEndSignalNotice::cleanup()
{
    if (m_pAgent && m_pAgent->state() != QProcess::NotRunning) {
        ::kill(-pid_t(m_pAgent->processId()), SIGKILL);
        m_pAgent->waitForFinished(30000);
    }
    m_pAgent.reset();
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
    m_pNotices.reset();
}

std::unique_ptr<QProcess> TestEndSignalNotice::startAgent()
{
    QProcessEnvironment env = m_home->environment();
    env.insert("DISPLAY", m_pDisplay->display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("WENDO_VOLUMES_BELOW",
               QDir::cleanPath(m_pSystem->root()) + ":" + QDir::cleanPath(m_pData->root()));
    // The desktop's session bus is the test's own, with its notification service; none of the machine's
    // system services.
    env.insert("DBUS_SESSION_BUS_ADDRESS", m_bus.address());
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + m_work.filePath("no-system-bus"));
    std::unique_ptr<QProcess> pAgent(new GroupLeader);
    m_home->start(*pAgent, env);
    if (!pAgent->waitForStarted(60000))
        qWarning("the agent did not start: %s", qPrintable(pAgent->errorString()));
    return pAgent;
}

bool TestEndSignalNotice::waitForLog(const QByteArray& line, int nTimeoutMs)
{
    if (QTest::qWaitFor([&] { return m_home->log().contains(line); }, nTimeoutMs))
        return true;
    qWarning("not logged: %s", line.constData());
    return false;
}

unsigned long TestEndSignalNotice::shownUpdatesWindow()
{
    const unsigned long nWindow = m_pDisplay->screen().findShown("Updates");
    return nWindow && m_pDisplay->screen().wmState(nWindow) == 1 ? nWindow : 0;
}

bool TestEndSignalNotice::clickUpdateOnOffer()
{
    // The offer follows the sign-in, the sync and the version check: the guard only ends a wait for an
    // offer that never comes.
    if (!waitForLog("[NewUpdateAvailableDialog][NewUpdateAvailableDialog]"))
        return false;
    unsigned long nOffer = 0;
    if (!QTest::qWaitFor([&] { return (nOffer = shownUpdatesWindow()) != 0; }, 60000))
        return false;
    const QPoint at = m_pDisplay->screen().screenPosition(nOffer) + UPDATE_BUTTON;
    return m_pDisplay->screen().clickAt(at) && waitForLog("[NewUpdateAvailableDialog][slotInstallUpdate]");
}

QList<FakeNotificationService::Notice> TestEndSignalNotice::noticesSaying(const QString& sText) const
{
    QList<FakeNotificationService::Notice> lstSaying;
    for (const FakeNotificationService::Notice& notice : m_pNotices->m_notices) {
        if (notice.sBody == sText)
            lstSaying.append(notice);
    }
    return lstSaying;
}

void TestEndSignalNotice::screenshot(const QString& sName)
{
    if (m_pDisplay)
        m_pDisplay->screenshot(QString("endsignalnotice-%1-%2")
                                   .arg(QString::fromLatin1(QTest::currentDataTag()), sName)
                                   .replace(' ', '-'));
}

void TestEndSignalNotice::resultInNotice_data()
{
    QTest::addColumn<int>("nSignal");
    QTest::addColumn<bool>("toGroup");
    QTest::addColumn<bool>("atResultBox"); // the signal comes once the result box stands, not while writing
    QTest::newRow("logout") << int(SIGTERM) << false << false;
    QTest::newRow("its terminal closed") << int(SIGHUP) << true << false;
    QTest::newRow("Ctrl+C in its terminal") << int(SIGINT) << true << false;
    QTest::newRow("logout at the result box") << int(SIGTERM) << false << true;
}

void TestEndSignalNotice::resultInNotice()
{
    QFETCH(int, nSignal);
    QFETCH(bool, toGroup);
    QFETCH(bool, atResultBox);
    const QByteArray whole = DemoServices::blob(BLOB_BYTES);

    // ---- the offer's Update clicked; the write held on the device ----
    m_pAgent = startAgent();
    QVERIFY(clickUpdateOnOffer());
    DeviceWriteRecord::Entry entry;
    QVERIFY(QTest::qWaitFor([&] { return m_pSystem->holding() && DeviceWriteRecord::read(&entry); }, 180000));

    const pid_t nAgent = pid_t(m_pAgent->processId());
    const QByteArray name = nSignal == SIGTERM ? "SIGTERM" : nSignal == SIGINT ? "SIGINT" : "SIGHUP";
    if (atResultBox) {
        // ---- the write ends and its result box stands, unanswered, when the signal comes ----
        QVERIFY(QFile::remove(m_work.filePath("hold")));
        QVERIFY(
            waitForLog("[WidgetNotifier][showMessage] " + UPDATED_TITLE.toUtf8() + ": " + UPDATED.toUtf8()));
        QVERIFY(QTest::qWaitFor([this] { return shownUpdatesWindow() != 0; }, 60000));
        screenshot("result-box");
        QCOMPARE(::kill(toGroup ? -nAgent : nAgent, nSignal), 0);
        QVERIFY(waitForLog("[EndSignalExit][endAsked] " + name));
    } else {
        // ---- the end signal while the install writes: the agent waits for it ----
        QCOMPARE(::kill(toGroup ? -nAgent : nAgent, nSignal), 0);
        QVERIFY(waitForLog("[EndSignalExit][endAsked] " + name));
        QVERIFY(waitForLog("[ZeqAgentMainDialog][waitForJob] actionExit waits for the job that must finish"));
        screenshot("exit-waits");
        QCOMPARE(m_pAgent->state(), QProcess::Running);
        QVERIFY(RunningProcess::isRunning(entry.nPid, entry.nStartTime));
        // ---- the write goes on and ends ----
        QVERIFY(QFile::remove(m_work.filePath("hold")));
    }

    // ---- the agent ends by itself, nobody clicks ----
    // Waited for with the event loop running: the notification service in this process answers meanwhile.
    if (!QTest::qWaitFor([this] { return m_pAgent->state() == QProcess::NotRunning; }, 180000)) {
        screenshot("still-running");
        QFAIL("the agent still runs after the install ended");
    }
    QCOMPARE(m_pAgent->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_pAgent->exitCode(), 0);
    QVERIFY(TestFolders::readFile(systemFile(BLOB)) == whole);
    QVERIFY(!DeviceWriteRecord::read(&entry));

    // The result reached the desktop as a notice of the agent's, and stands in the log.
    const QList<FakeNotificationService::Notice> lstResult = noticesSaying(UPDATED);
    QCOMPARE(lstResult.size(), 1);
    QCOMPARE(lstResult.first().sAppName, QString("WendoAgent"));
    QCOMPARE(lstResult.first().sSummary, UPDATED_TITLE);
    const QByteArray log = m_home->log();
    QVERIFY(
        log.contains("[WidgetNotifier][showMessage] " + UPDATED_TITLE.toUtf8() + ": " + UPDATED.toUtf8()));
    QVERIFY(log.contains("[ZeqAgentMainDialog][doExitSequence][End]"));
    QVERIFY(log.contains("[main][main][End] 0"));
}

QTEST_GUILESS_MAIN(TestEndSignalNotice)
#include "tst_endsignalnotice.moc"
