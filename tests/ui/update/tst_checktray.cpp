/*
 * Runs the tray's "Check for Updates" item and the offer that follows an automatic check on a real
 * main window, against the fake update and map services and the fake devices of
 * UpdateCheckFixture. Each test gets a fresh UI recorder, fixture, install opener, temp folder and
 * window from init; cleanup removes them again. DialogDriver records which dialogs appear and
 * answers them by object name. The controller is a singleton that outlives every test, so state
 * the tests put on it has to be undone in cleanup.
 */
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentFolders.h"
#include "core/WorkFile.h"
#include "support/DialogDriver.h"
#include "support/UiFixture.h"
#include "support/UpdateCheckFixture.h"
#include "ui/main/ZeqAgentMainDialog.h"
#include "ui/update/NewUpdateAvailableDialog.h"

#include "support/MachineLoad.h"
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QMenu>

#include <QtTest>

#include <memory>

// The tray's "Check for Updates" and the offer after an automatic check, on the real main window.
class TestCheckTray : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void withDevice_data();
    void withDevice();
    void withoutDevice();
    void refusedWhileAnUpdateDialogExists_data();
    void refusedWhileAnUpdateDialogExists();
    void automaticCheckOffers_data();
    void automaticCheckOffers();

private:
    // Looks the action up by object name through the current window's "TrayMenu" each time it is
    // called, so it can only be used between init and cleanup.
    QAction* checkItem() const;

    UiFixture m_ui;
    QScopedPointer<UpdateCheckFixture> m_pWorld;
    QScopedPointer<InstallRecordingOpener> m_pOpener;
    std::unique_ptr<ZeqAgentMainDialog> m_pWindow;
};

void TestCheckTray::init()
{
    m_ui.reset();
    m_pWorld.reset(new UpdateCheckFixture);
    QVERIFY(m_pWorld->isValid());
    m_pOpener.reset(new InstallRecordingOpener);
    QDir().mkpath(AgentFolders::tempDir());
    m_pWindow.reset(new ZeqAgentMainDialog());
}

void TestCheckTray::cleanup()
{
    // The window goes first, then the device and the workers. m_nDevPageStyle goes back to 0
    // because withDevice writes it on the controller singleton, which the next test would
    // otherwise inherit.
    m_pWindow.reset();
    UpdateCheckFixture::unplug();
    ZeqAgentCtrlMgr::getInstance()->terminateAllWorker();
    ZeqAgentCtrlMgr::getInstance()->m_nDevPageStyle = 0;
    m_pOpener.reset();
    m_pWorld.reset();
}

QAction* TestCheckTray::checkItem() const
{
    return m_pWindow->findChild<QMenu*>("TrayMenu")->findChild<QAction*>("actionCheck");
}

void TestCheckTray::withDevice_data()
{
    QTest::addColumn<int>("pageStyle");
    QTest::addColumn<bool>("backupOffered");
    QTest::newRow("registered to this account: backup offered") << 0 << true;
    QTest::newRow("another account's device: no backup") << 1 << false;
}

void TestCheckTray::withDevice()
{
    QFETCH(int, pageStyle);
    QFETCH(bool, backupOffered);
    // Row 0 expects the backup box on the offer and row 1 expects none; the style is set on the
    // controller before the device is plugged.
    ZeqAgentCtrlMgr::getInstance()->m_nDevPageStyle = pageStyle;
    QVERIFY(QDir().mkpath(m_pWorld->m_system.root() + "Korvo/Settings"));
    QVERIFY(QDir().mkpath(m_pWorld->m_data.root() + "Korvo/Tracks"));
    m_pWorld->plug(Worker::FAMILY_DRIVE);
    m_pWorld->m_update.answerUpdates({UpdateCheckFixture::package("APPLICATION", "200")});
    m_pWorld->answerMaps({});
    bool bBoxShown = false;
    DialogDriver driver;
    // Cancel ends the road at the offer, so only the check and the offer appear in shown().
    driver.then("NewUpdateAvailableDialog", [&bBoxShown, backupOffered](QWidget* pOffer) {
        QCheckBox* pBox = pOffer->findChild<QCheckBox*>("checkbox_backup");
        // The device is asked off the window's thread: the box comes with its answer.
        if (backupOffered)
            MachineLoad::waitFor([pBox] { return pBox->isVisible(); }, 5000);
        // When no backup is expected there is no wait: the box's visibility is read at once and
        // must be false, as in the "another account's device" row.
        bBoxShown = pBox->isVisible();
        DialogDriver::clickButton(pOffer, "btn_cancel");
    });
    checkItem()->trigger();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join("; ")));
    QCOMPARE(driver.shown(), (QStringList{"CheckUpdateDialog", "NewUpdateAvailableDialog"}));
    QCOMPARE(bBoxShown, backupOffered);
}

void TestCheckTray::withoutDevice()
{
    m_pWorld->m_update.answerUpdates({UpdateCheckFixture::package("AGENT", "9.9")});
    DialogDriver driver;
    driver.click("UpdateAvailableDialog", "btn_cancel");
    checkItem()->trigger();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join("; ")));
    QCOMPARE(driver.shown(), (QStringList{"CheckWendoAgentUpdateDialog", "UpdateAvailableDialog"}));
    // With no device plugged, the service call has no uuid; value() also returns an empty string
    // when the key is absent, so either case passes.
    QCOMPARE(m_pWorld->m_update.lastCall().fields.value("uuid"), QString());
}

void TestCheckTray::refusedWhileAnUpdateDialogExists_data()
{
    QTest::addColumn<bool>("device");
    QTest::newRow("with a device") << true;
    QTest::newRow("without a device") << false;
}

void TestCheckTray::refusedWhileAnUpdateDialogExists()
{
    QFETCH(bool, device);
    if (device) {
        QVERIFY(QDir().mkpath(m_pWorld->m_system.root() + "Korvo/Settings"));
        QVERIFY(QDir().mkpath(m_pWorld->m_data.root() + "Korvo/Tracks"));
        m_pWorld->plug(Worker::FAMILY_DRIVE);
    }
    // With the service stalled, a request from the first press would still be pending when the
    // second press asks, and the count at the end would show it.
    m_pWorld->m_update.answerKind(FakeUpdateService::STALL);
    // An offer that exists, not yet shown: the tray opens no check beside it.
    std::unique_ptr<NewUpdateAvailableDialog> pOpen(new NewUpdateAvailableDialog(false, false));
    {
        DialogDriver driver;
        // The braces end this driver before the second one is made, so each driver records only
        // its own press; this press must show no dialog at all.
        checkItem()->trigger();
        QCOMPARE(driver.shown(), QStringList());
    }
    // Once the offer is gone the same item checks: had the first press asked the service too, its
    // request would be heard before this one's.
    pOpen.reset();
    // Which offer dialog appears depends on whether a device is plugged, so the package kind
    // follows the same row.
    m_pWorld->m_update.answerUpdates({UpdateCheckFixture::package(device ? "APPLICATION" : "AGENT", "200")});
    m_pWorld->answerMaps({});
    DialogDriver driver;
    const QString sOffer = device ? "NewUpdateAvailableDialog" : "UpdateAvailableDialog";
    driver.click(sOffer, "btn_cancel");
    checkItem()->trigger();
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join("; ")));
    QCOMPARE(driver.shown(),
             (QStringList{device ? "CheckUpdateDialog" : "CheckWendoAgentUpdateDialog", sOffer}));
    // A count of one means the refused first press never reached the service.
    QCOMPARE(m_pWorld->m_update.calls().size(), 1);
}

void TestCheckTray::automaticCheckOffers_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("update");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("balloons");
    const QStringList offer = {"NewUpdateAvailableDialog"};
    // Only an automatic result, with the device's "update" setting "true", on a visible window
    // opens the offer; with the window hidden, one tray balloon is expected instead.
    QTest::newRow("visible, automatic, update: the offer") << true << "AutoCheck"
                                                           << "true" << offer << 0;
    QTest::newRow("visible, user's check: nothing") << true << "success"
                                                    << "true" << QStringList{} << 0;
    QTest::newRow("visible, automatic, no update: nothing") << true << "AutoCheck"
                                                            << "false" << QStringList{} << 0;
    QTest::newRow("hidden: the balloon") << false << "AutoCheck"
                                         << "true" << QStringList{} << 1;
}

void TestCheckTray::automaticCheckOffers()
{
    QFETCH(bool, visible);
    QFETCH(QString, result);
    QFETCH(QString, update);
    QFETCH(QStringList, shown);
    QFETCH(int, balloons);
    m_pWorld->plug(Worker::FAMILY_SERIAL);
    AgentSettings().setDeviceValue(UpdateCheckFixture::uuid(), "update", update);
    // No check runs here, since actionFinish is emitted directly, so the list file the offer reads
    // is written by hand with one IMAGE row.
    QVERIFY(WorkFile::writeRows(UpdateCheckFixture::listPath("Update.script"), {{"IMAGE", "d", "R2.0"}}));
    visible ? m_pWindow->show() : m_pWindow->hide();
    // The item starts disabled. The comparison below expects it to be enabled again only in rows
    // where the offer was shown; in "visible, user's check" it stays disabled.
    checkItem()->setEnabled(false);
    DialogDriver driver;
    driver.click("NewUpdateAvailableDialog", "btn_cancel");
    emit ZeqAgentCtrlMgr::getInstance()->actionFinish(MAP_CHECKSUCCESS, result);
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join("; ")));
    QCOMPARE(driver.shown(), shown);
    QCOMPARE(checkItem()->isEnabled(), !shown.isEmpty());
    QVERIFY(m_ui.m_pTray);
    QCOMPARE(m_ui.m_pTray->m_balloons.size(), balloons);
}

QTEST_MAIN(TestCheckTray)
#include "tst_checktray.moc"
