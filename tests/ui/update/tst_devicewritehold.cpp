#include "controller/DeviceWriteHold.h"
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentFolders.h"
#include "core/AgentTiming.h"
#include "core/WorkFile.h"
#include "platform/ArchiveTool.h"
#include "platform/DesktopHold.h"
#include "platform/DevicePath.h"
#include "platform/Platform.h"
#include "support/BackupDialogFixture.h"
#include "support/DriveTree.h"
#include "support/FakeArchivePrograms.h"
#include "support/FakeLogind.h"
#include "support/FakeSessionManager.h"
#include "support/OfferedInstall.h"
#include "support/PrivateSessionBus.h"
#include "support/SyncBoxFixture.h"
#include "support/TestFolders.h"
#include "support/TestHttpServer.h"
#include "support/ZipBuilder.h"
#include "ui/pages/BackupRestoreDailog.h"
#include "ui/pages/MyDevShareSyncWidget.h"
#include "ui/update/InstallUpdateDialog.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The desktop's hold of a logout, a suspend and a shutdown while the agent writes onto a device, against a
// stand-in logind and session manager on a bus of the test's own (the agent's system and session bus both):
// a real install's unpack and a real restore (the real 7z, waiting at a gate until the test has looked) hold
// both, with a reason that names the device and the job, and let both go when they end. A backup (it
// writes only to the computer), a sync and an idle agent hold nothing. Where the desktop has neither, the
// job runs as ever and no box tells of it.
class TestDeviceWriteHold : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void restoreHolds();
    void installHolds();
    void backupHoldsNothing();
    void syncAndIdleHoldNothing();
    void nextJobTakesItsHoldFirst();
    void noLogindNoBox();

private:
    // Waits until every hold the agent asked for so far has reached the stand-ins: the agent's calls reach
    // them in the order sent, so once a marker hold's answer is in, any call sent before it has arrived.
    bool allCallsArrived();
    // The reasons logind and the session manager were given, markers left out, each as "why|held" where
    // held is 1 while the hold stands; "logind" first.
    QStringList holds() const;
    // The archive program: waits until gate() exists (for an install only its unpack), then hands its
    // arguments to the real 7z.
    QString gatedArchiveProgram(bool bUnpackOnly);
    QString gate() const { return m_pPrograms->dir() + "/gate"; }
    // Waits until the gated archive program writes, records holds() then, and opens the gate.
    void recordWhileWriting(QStringList* pHolds);
    bool makeGoodBackup();
    // The device of an install, a system drive of its own, and the device package that writes program()
    // onto it, served by server and named by the work list an offer leaves.
    bool prepareInstall(DriveTree& drive, TestHttpServer& server);
    static QByteArray program() { return QByteArray(150000, 'p'); }

    SyncBoxFixture m_world;       // the window fixture, and what a sync needs around it
    PlatformOverride m_linuxHold; // the Linux hold in place of the window fixture's quiet one
    std::unique_ptr<FakeLogind> m_pLogind;
    std::unique_ptr<FakeSessionManager> m_pSession;
    std::unique_ptr<FakeArchivePrograms> m_pPrograms;
    std::unique_ptr<BackupDialogFixture> m_pDevice;
};

namespace
{
PrivateSessionBus& bus()
{
    static PrivateSessionBus s_bus;
    return s_bus;
}
const int WAIT_MS = 60000; // a hang guard only
const QString MARKER = "marker";
const QString g_sRestored = "Device restore|Restored successfully";
const QString g_sBackedUp = "Device backup|Backup completed successfully";
} // namespace

void TestDeviceWriteHold::initTestCase()
{
    if (bus().address().isEmpty())
        QSKIP(qPrintable("no bus of our own: " + bus().failure()));
    if (ArchiveTool::findProgram(QString()).isEmpty())
        QSKIP("No 7-Zip program (7z, 7zz or 7za) is installed; the set-up scripts install Debian's 7zip.");
    QVERIFY(m_world.isStarted());
    m_linuxHold.setDesktopHold(Platform::DesktopHoldFactory());
    AgentTiming::set(AgentTiming::BACKUP_PART_PAUSE, 0);
    AgentTiming::set(AgentTiming::BACKUP_DONE_PAUSE, 0);
}

void TestDeviceWriteHold::init()
{
    m_world.reset();
    AgentTiming::set(AgentTiming::BACKUP_PART_PAUSE, 0);
    AgentTiming::set(AgentTiming::BACKUP_DONE_PAUSE, 0);
    QDir(BackupFiles::backupDir()).removeRecursively();
    m_pLogind.reset(new FakeLogind);
    m_pSession.reset(new FakeSessionManager);
    QVERIFY(m_pLogind->start(bus().address()));
    QVERIFY(m_pSession->start(bus().address()));
    m_pPrograms.reset(new FakeArchivePrograms);
    m_pDevice.reset(new BackupDialogFixture);
    m_pDevice->plug();
}

void TestDeviceWriteHold::cleanup()
{
    m_world.m_ui.m_platform.setArchiveProgram(QString());
    QFile::remove(gate()); // opened: a program still waiting there ends
    BackupDialogFixture::unplug();
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    pCtrl->terminateAllWorker();
    ControllerTestDevices::install()->m_volumes.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_pDevice.reset();
    m_pPrograms.reset();
    m_pLogind.reset();
    m_pSession.reset();
}

bool TestDeviceWriteHold::allCallsArrived()
{
    std::unique_ptr<DesktopHold> pMarker = Platform::makeDesktopHold();
    QSignalSpy answered(pMarker.get(), &DesktopHold::answered);
    pMarker->hold(MARKER);
    return answered.wait(WAIT_MS);
}

QStringList TestDeviceWriteHold::holds() const
{
    QStringList lstHolds;
    for (const FakeLogind::Inhibitor& inhibitor : m_pLogind->inhibitors()) {
        if (inhibitor.sWhy != MARKER)
            lstHolds << QString("logind %1|%2").arg(inhibitor.sWhy).arg(!inhibitor.bReleased);
    }
    for (const FakeSessionManager::Inhibitor& inhibitor : m_pSession->inhibitors()) {
        if (inhibitor.sReason != MARKER)
            lstHolds << QString("session %1|%2").arg(inhibitor.sReason).arg(!inhibitor.bReleased);
    }
    return lstHolds;
}

QString TestDeviceWriteHold::gatedArchiveProgram(bool bUnpackOnly)
{
    return m_pPrograms->script("7z-gated",
                               QString("if %4; then\n"
                                       "echo $$ > '%1.tmp' && mv '%1.tmp' '%1'\n"
                                       "while [ ! -e '%2' ]; do sleep 0.05; done\n"
                                       "fi\n"
                                       "exec '%3' \"$@\"\n")
                                   .arg(m_pPrograms->pidFile(), gate(), ArchiveTool::findProgram(QString()),
                                        bUnpackOnly ? "[ \"$1\" = x ]" : "true"));
}

void TestDeviceWriteHold::recordWhileWriting(QStringList* pHolds)
{
    if (QTest::qWaitFor([this] { return m_pPrograms->hangingPid() > 0; }, WAIT_MS) && allCallsArrived())
        *pHolds = holds();
    else
        *pHolds = QStringList{"not writing"};
    TestFolders::writeFile(gate(), "");
}

bool TestDeviceWriteHold::makeGoodBackup()
{
    const bool bOk = BackupDialogFixture::run(BackupRestoreDailog::MODE_BACKUP) == QDialog::Accepted &&
                     BackupDialogFixture::backupFolder() == BackupDialogFixture::committedArchives();
    m_world.m_ui.m_notifier.m_notices.clear();
    return bOk;
}

bool TestDeviceWriteHold::prepareInstall(DriveTree& drive, TestHttpServer& server)
{
    if (!OfferedInstall::prepare(drive, server, program()))
        return false;
    m_world.m_ui.m_platform.setArchiveProgram(gatedArchiveProgram(true));
    return true;
}

void TestDeviceWriteHold::restoreHolds()
{
    QVERIFY(makeGoodBackup());
    QVERIFY(m_pDevice->device().damage());
    m_world.m_ui.m_platform.setArchiveProgram(gatedArchiveProgram(false));
    QStringList lstWhileWriting;
    const int nResult = BackupDialogFixture::run(
        BackupRestoreDailog::MODE_RESTORE, false, false,
        [this, &lstWhileWriting](BackupRestoreDailog*) { recordWhileWriting(&lstWhileWriting); });
    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(lstWhileWriting,
             QStringList({"logind Restoring the Wendo 500|1", "session Restoring the Wendo 500|1"}));
    QTRY_COMPARE_WITH_TIMEOUT(
        holds(), QStringList({"logind Restoring the Wendo 500|0", "session Restoring the Wendo 500|0"}),
        WAIT_MS);
    const QList<RecordingNotifier::Notice> notices = m_world.m_ui.m_notifier.m_notices;
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().sTitle + "|" + notices.first().sText, g_sRestored);
    // The program's name and what is held, as logind and the session manager list them.
    const FakeLogind::Inhibitor system = m_pLogind->inhibitors().first();
    QCOMPARE(system.sWho + " " + system.sWhat + " " + system.sMode,
             QString("WendoAgent shutdown:sleep:idle:handle-lid-switch block"));
    const FakeSessionManager::Inhibitor session = m_pSession->inhibitors().first();
    QCOMPARE(QString("%1 %2 %3").arg(session.sAppId).arg(session.nToplevelXid).arg(session.nFlags),
             QString("WendoAgent 0 5"));
}

void TestDeviceWriteHold::installHolds()
{
    DriveTree drive;
    TestHttpServer server;
    QVERIFY(prepareInstall(drive, server));
    QStringList lstWhileWriting;
    int nResult = -2;
    {
        InstallUpdateDialog dialog(false, false, nullptr);
        QTimer::singleShot(0, &dialog, [&] { recordWhileWriting(&lstWhileWriting); });
        QTimer::singleShot(120000, &dialog, [&dialog] { dialog.done(-1); }); // hang guard only
        nResult = dialog.exec();
    }
    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(lstWhileWriting, QStringList({"logind Writing the Wendo 500's software|1",
                                           "session Writing the Wendo 500's software|1"}));
    QTRY_COMPARE_WITH_TIMEOUT(holds(),
                              QStringList({"logind Writing the Wendo 500's software|0",
                                           "session Writing the Wendo 500's software|0"}),
                              WAIT_MS);
    QCOMPARE(TestFolders::readFile(DevicePath::resolve(drive.root(), "KORVO/Program/program.bin")),
             program());
}

void TestDeviceWriteHold::backupHoldsNothing()
{
    m_world.m_ui.m_platform.setArchiveProgram(gatedArchiveProgram(false));
    QStringList lstWhileWriting;
    const int nResult = BackupDialogFixture::run(
        BackupRestoreDailog::MODE_BACKUP, false, false,
        [this, &lstWhileWriting](BackupRestoreDailog*) { recordWhileWriting(&lstWhileWriting); });
    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(lstWhileWriting, QStringList());
    QVERIFY(allCallsArrived());
    QCOMPARE(holds(), QStringList());
    QCOMPARE(m_world.m_ui.m_notifier.m_notices.size(), 1);
    QCOMPARE(m_world.m_ui.m_notifier.m_notices.first().sTitle + "|" +
                 m_world.m_ui.m_notifier.m_notices.first().sText,
             g_sBackedUp);
}

// A sync that reads the device's rides and writes a track onto it, and the agent with a device plugged in
// and nothing running.
void TestDeviceWriteHold::syncAndIdleHoldNothing()
{
    BackupDialogFixture::unplug();
    const QString sData = m_world.plugDriveDevice();
    QVERIFY(allCallsArrived());
    QCOMPARE(holds(), QStringList());

    const QString sRide = SyncBoxFixture::addRide(sData, "ride.gpx", 15);
    m_world.serveTrack("loop.gpx", "<gpx>loop</gpx>");
    m_world.m_service->setAnswer(
        "getRouteSyncList", FakeShareService::RETURN,
        SyncBoxFixture::workList({{"upload", SyncBoxFixture::hashOf(sRide)},
                                  {"download", "t1", "Morning loop", m_world.trackUrl("loop.gpx")}}));
    QSignalSpy finish(ZeqAgentCtrlMgr::getInstance(), &ZeqAgentCtrlMgr::actionFinish);
    QWidget page;
    auto* pBox = new MyDevShareSyncWidget(&page);
    pBox->show();
    page.show();
    QVERIFY(!SyncBoxFixture::waitForFinal(finish).isEmpty());
    QVERIFY(QFile::exists(sData + "Korvo/Tracks/Morning loop.gpx"));
    QVERIFY(allCallsArrived());
    QCOMPARE(holds(), QStringList());
}

// The install's maps follow its software: the maps' hold is asked for before the software's goes, so the
// desktop is held throughout; the end lets go of both.
void TestDeviceWriteHold::nextJobTakesItsHoldFirst()
{
    DeviceWriteHold hold;
    hold.take(DeviceWriteHold::INSTALL_SOFTWARE, "Wendo 500");
    QTRY_COMPARE_WITH_TIMEOUT(m_pLogind->heldCount(), 1, WAIT_MS);
    hold.take(DeviceWriteHold::INSTALL_SOFTWARE, "Wendo 500"); // the same: kept as it is
    hold.take(DeviceWriteHold::INSTALL_MAPS, "Wendo 500");
    QVERIFY(hold.isHeld());
    QTRY_COMPARE_WITH_TIMEOUT(
        holds(),
        QStringList({"logind Writing the Wendo 500's software|0", "logind Writing maps onto the Wendo 500|1",
                     "session Writing the Wendo 500's software|0",
                     "session Writing maps onto the Wendo 500|1"}),
        WAIT_MS);
    hold.release();
    QVERIFY(!hold.isHeld());
    QTRY_VERIFY_WITH_TIMEOUT(m_pLogind->heldCount() == 0 && m_pSession->heldCount() == 0, WAIT_MS);
}

// A desktop without logind and without a session manager: the restore runs and ends as ever, with its own
// result the only box; the log tells that nothing held.
void TestDeviceWriteHold::noLogindNoBox()
{
    QVERIFY(makeGoodBackup());
    m_pLogind->stop();
    m_pSession->stop();
    const int nResult = BackupDialogFixture::run(BackupRestoreDailog::MODE_RESTORE);
    QCOMPARE(nResult, int(QDialog::Accepted));
    const QList<RecordingNotifier::Notice> notices = m_world.m_ui.m_notifier.m_notices;
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().sTitle + "|" + notices.first().sText, g_sRestored);
    QTRY_VERIFY_WITH_TIMEOUT(m_world.m_ui.log().contains("[DeviceWriteHold][answered] held by: nothing"),
                             WAIT_MS);
}

// The bus comes before the application object, whose system and session bus connections go to it.
int main(int argc, char* argv[])
{
    if (bus().start())
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus().address().toLocal8Bit());
    int nResult = 0;
    {
        QApplication app(argc, argv);
        TestDeviceWriteHold tc;
        QTEST_SET_MAIN_SOURCE_PATH
        nResult = QTest::qExec(&tc, argc, argv);
    }
    bus().stop();
    return nResult;
}

#include "tst_devicewritehold.moc"
