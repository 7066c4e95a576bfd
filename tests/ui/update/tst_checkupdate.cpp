/*
 * Runs the update check end to end and checks what the user would see. Each case plugs a device of
 * one family into a fresh UpdateCheckFixture and sets how its fake update and map services answer.
 * It then opens the check through DialogOpener with a DialogDriver already watching, so the driver
 * sees and clicks the windows that open. Afterwards the case compares the windows shown, the
 * notices the UiFixture's notifier recorded, the installs the InstallRecordingOpener was handed,
 * the kinds left in the work lists and the requests the services received.
 */
#include "controller/DialogOpener.h"
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentFolders.h"
#include "core/AgentTiming.h"
#include "core/DiskFailure.h"
#include "support/DialogDriver.h"
#include "support/HeardStatus.h"
#include "support/LiveWorkers.h"
#include "support/SmallVolume.h"
#include "support/UiFixture.h"
#include "support/UpdateCheckFixture.h"
#include "ui/update/CheckFreeUpdateDialog.h"
#include "ui/update/CheckUpdateDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

namespace
{
using Package = FakeUpdateService::Package;

// Expected notices are written as title, a bar, then text, which is the form notices() builds from
// each recorded notice.
const QString UP_TO_DATE = "Updates|The device's software is up-to-date.";
const QString CONNECTION = "Internet connection|Failed to connect to the ZeqShare Server. Please check your "
                           "internet connection.";
const QString UPDATE_FAILED =
    "Updates|Update failed. Please ensure that your Wendo 500 is still connected to "
    "your computer. If this problem persists, contact Zeq support.";

// "AGENT:9.9" and the like.
QList<Package> packages(const QStringList& lstSpecs)
{
    // Each spec is split at its first colon: "AGENT:9.9" gives kind "AGENT" and version "9.9".
    // section(':', 1) keeps the rest of the string, so "A:b:c" would give version "b:c".
    QList<Package> lstPackages;
    for (const QString& sSpec : lstSpecs)
        lstPackages << UpdateCheckFixture::package(sSpec.section(':', 0, 0), sSpec.section(':', 1));
    return lstPackages;
}
} // namespace

// The update check as the user meets it: the real dialogs on the real controller, the update and map
// services on a local HTTP server, and a device of either family. What opens, what the boxes say, what
// the install is handed and what the work lists hold afterwards.
class TestCheckUpdate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form_data();
    void form();
    void outcomes_data();
    void outcomes();
    void nothingAfterTheEnd_data();
    void nothingAfterTheEnd();
    void failures_data();
    void failures();
    void mapCheckFailure_data();
    void mapCheckFailure();
    void fullComputerDisk_data();
    void fullComputerDisk();
    void stopDuringTheDeviceCheck();
    void otherWindowsRequestFailsDuringTheCheck();
    void deviceChangeEndsTheMapCheck_data();
    void deviceChangeEndsTheMapCheck();
    void freeVariant();
    void serialRecoverOn71();
    void requestsAsTheServicesSeeThem();

private:
    // Flattens the recorded notices into "title|text" strings, oldest first, so a whole run can be
    // compared against one list.
    QStringList notices() const;
    // Runs the check the way the window layer opens it; the driver walks what opens.
    void runCheck(bool bRecover, bool bOfferBackup = false);
    // The update service's answer: these packages, or (none) an answer without packages or code.
    void offer(const QStringList& lstSpecs);

    // Kept for the whole run and reset in init, so each case starts with an empty notifier.
    UiFixture m_ui;
    // Rebuilt for every case in init: each case gets its own services, server and plugged device.
    QScopedPointer<UpdateCheckFixture> m_pWorld;
    // Receives what the check would install instead of opening the install; the outcomes and
    // serialRecoverOn71 cases read its m_lstInstalls.
    QScopedPointer<InstallRecordingOpener> m_pOpener;
};

void TestCheckUpdate::init()
{
    // Clears the notices and settings an earlier case left behind before the new world is built on
    // top of them.
    m_ui.reset();
    m_pWorld.reset(new UpdateCheckFixture);
    // If the fixture cannot set itself up, the case stops here instead of running against a
    // half-made world.
    QVERIFY(m_pWorld->isValid());
    m_pOpener.reset(new InstallRecordingOpener);
    // A generous default for the network watchdog; failures lowers it only for its stalled answer.
    AgentTiming::set(AgentTiming::NET_WATCHDOG, 30000);
}

void TestCheckUpdate::cleanup()
{
    // Unplugs the device and ends the controller's workers first, so none is still running when
    // the opener and the world are destroyed below.
    UpdateCheckFixture::unplug();
    ZeqAgentCtrlMgr::getInstance()->terminateAllWorker();
    m_pOpener.reset();
    m_pWorld.reset();
}

QStringList TestCheckUpdate::notices() const
{
    QStringList lstNotices;
    for (const RecordingNotifier::Notice& notice : m_ui.m_notifier.m_notices)
        lstNotices << notice.sTitle + "|" + notice.sText;
    return lstNotices;
}

void TestCheckUpdate::runCheck(bool bRecover, bool bOfferBackup)
{
    DialogOpener::instance()->runCheckUpdate(bRecover, bOfferBackup);
}

void TestCheckUpdate::offer(const QStringList& lstSpecs)
{
    // An empty list still gets an answer rather than a stall: an error answer with empty code and
    // text. requestsAsTheServicesSeeThem expects the up-to-date box from offer({}).
    if (lstSpecs.isEmpty())
        m_pWorld->m_update.answerError(QString(), QString());
    else
        m_pWorld->m_update.answerUpdates(packages(lstSpecs));
}

void TestCheckUpdate::form_data()
{
    QTest::addColumn<bool>("recover");
    QTest::newRow("normal") << false;
    QTest::newRow("recover") << true;
}

void TestCheckUpdate::form()
{
    QFETCH(bool, recover);
    m_pWorld->plug(Worker::FAMILY_DRIVE);
    // Stalling the service keeps the check from finishing while the dialog's properties are read.
    m_pWorld->m_update.answerKind(FakeUpdateService::STALL);
    // Built directly, without the opener, so its form can be checked before any loop runs.
    CheckUpdateDialog dialog(recover, false);
    QCOMPARE(dialog.accessibleName(), QString("CheckUpdateDialog"));
    QCOMPARE(dialog.windowTitle(), recover ? QString("Recover") : QString("Updates"));
    QCOMPARE(dialog.findChild<QLabel*>("label")->text(), QString("Checking for updates"));
    auto* pBar = dialog.findChild<QProgressBar*>("progressBar_check");
    // A minimum and maximum of 0 make the bar a busy indicator with no progress value.
    QCOMPARE(pBar->minimum(), 0);
    QCOMPARE(pBar->maximum(), 0);
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(!dialog.testAttribute(Qt::WA_QuitOnClose));
    dialog.show();
    // Only the normal check can be stopped; the recover form hides its stop button.
    QCOMPARE(dialog.findChild<QPushButton*>("Btn_Stop")->isVisible(), !recover);
    // Nothing is asked before the dialog's loop runs.
    QCOMPARE(m_pWorld->m_server.requestCount(), 0);
    // Escape and the window system's close do not cut the check.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // close() is refused while the check runs, so the dialog stays visible.
    dialog.close();
    QVERIFY(dialog.isVisible());
    QVERIFY(ZeqAgentCtrlMgr::getInstance()->isUpdateDialogShown());
    // Hiding is the one step left to end the case without the check finishing.
    dialog.hide();
    QVERIFY(ZeqAgentCtrlMgr::getInstance()->isUpdateDialogShown()); // hidden, it still counts
}

void TestCheckUpdate::outcomes_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("recover");
    QTest::addColumn<QStringList>("offered"); // the update service's packages, "KIND:version"
    QTest::addColumn<QStringList>("maps");    // the map service's new maps, by notes
    QTest::addColumn<QStringList>("shown");   // the windows that opened, in order
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("installs");  // "recover agent-only: Update.script kinds"
    QTest::addColumn<QStringList>("listAfter"); // "Update.script" kinds after the road
    QTest::addColumn<bool>("mapAsked");

    const int drive = Worker::FAMILY_DRIVE;
    const int serial = Worker::FAMILY_SERIAL;
    const QString check = "CheckUpdateDialog";
    const QString offer = "NewUpdateAvailableDialog";
    const QString agent = "UpdateAvailableDialog";
    const QStringList none;
    // Each row reads: family, recover, offered packages, new maps, windows shown, boxes, installs,
    // kinds left in Update.script, and whether the map service was asked.
    QTest::newRow("drive, nothing new") << drive << false << none << none << QStringList{check}
                                        << QStringList{UP_TO_DATE} << none << none << true;
    // When an agent package is offered, the agent offer wins: the map service is never asked and
    // only the AGENT row is left in the list.
    QTest::newRow("drive, agent first: agent offer, no map check")
        << drive << false << QStringList{"IMAGE:R2.0", "AGENT:9.9"} << QStringList{"OSM-EU"}
        << QStringList{check, agent} << none << none << QStringList{"AGENT"} << false;
    QTest::newRow("drive, device and maps: the offer")
        << drive << false << QStringList{"APPLICATION:200", "IMAGE:R2.0"} << QStringList{"OSM-EU"}
        << QStringList{check, offer} << none << none << QStringList{"APPLICATION", "IMAGE"} << true;
    QTest::newRow("drive, maps only: the offer") << drive << false << none << QStringList{"TA-EU"}
                                                 << QStringList{check, offer} << none << none << none << true;
    QTest::newRow("serial, nothing new") << serial << false << none << none << QStringList{check}
                                         << QStringList{UP_TO_DATE} << none << none << false;
    QTest::newRow("serial, only an agent row: agent offer")
        << serial << false << QStringList{"AGENT:9.9"} << none << QStringList{check, agent} << none << none
        << QStringList{"AGENT"} << false;
    QTest::newRow("serial, agent and device rows: agent offer")
        << serial << false << QStringList{"IMAGE:R2.0", "AGENT:9.9"} << none << QStringList{check, agent}
        << none << none << QStringList{"AGENT"} << false;
    // The install reaches a device only through its drive: a serial device is offered no device rows.
    QTest::newRow("serial, device rows: not offered")
        << serial << false << QStringList{"IMAGE:R2.0", "APPLICATION:200"} << none << QStringList{check}
        << QStringList{UP_TO_DATE} << none << none << false;
    QTest::newRow("recover, agent only: up to date")
        << drive << true << QStringList{"AGENT:9.9"} << none << QStringList{check} << QStringList{UP_TO_DATE}
        << none << none << true;
    // The install string is the recover flag, the agent-only flag and then the kinds. Here recover
    // is 1 and agent-only is 0, so "10: IMAGE" shows both agent rows were dropped from what the
    // install gets.
    QTest::newRow("recover, agent agent image: every agent row goes")
        << drive << true << QStringList{"AGENT:9.9", "AGENT:9.8", "IMAGE:R2.0"} << none << QStringList{check}
        << none << QStringList{"10: IMAGE"} << QStringList{"IMAGE"} << true;
    QTest::newRow("recover, serial: device rows not offered")
        << serial << true << QStringList{"IMAGE:R2.0", "APPLICATION:200"} << none << QStringList{check}
        << QStringList{UP_TO_DATE} << none << none << false;
    QTest::newRow("recover, software first: list unchanged")
        << drive << true << QStringList{"APPLICATION:200", "IMAGE:R2.0"} << none << QStringList{check} << none
        << QStringList{"10: APPLICATION IMAGE"} << QStringList{"APPLICATION", "IMAGE"} << true;
    // A recover with maps only is still handed to the install, with no update rows, so the kinds
    // after "10: " are empty.
    QTest::newRow("recover, maps only") << drive << true << none << QStringList{"OSM-EU"}
                                        << QStringList{check} << none << QStringList{"10: "} << none << true;
    // A serial device offers no device rows, so a recover that has only an agent row besides them
    // ends up up to date.
    QTest::newRow("serial recover, agent and image: nothing to recover with")
        << serial << true << QStringList{"AGENT:9.9", "IMAGE:R2.0"} << none << QStringList{check}
        << QStringList{UP_TO_DATE} << none << none << false;
}

void TestCheckUpdate::outcomes()
{
    QFETCH(int, family);
    QFETCH(bool, recover);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, maps);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, installs);
    QFETCH(QStringList, listAfter);
    QFETCH(bool, mapAsked);

    // The family picks the device's kind and which decisions apply, such as whether device rows
    // are offered.
    m_pWorld->plug(family);
    offer(offered);
    QList<FakeMapService::Package> lstMaps;
    for (const QString& sNotes : maps)
        lstMaps << UpdateCheckFixture::mapPackage(sNotes);
    m_pWorld->answerMaps(lstMaps);
    // Lists of an earlier check never decide this one.
    QVERIFY(WorkFile::writeRows(UpdateCheckFixture::listPath("map.script"),
                                {{"BugFixMapUpdate", "9", "1", "2020-01-01", "OSM-OLD"}}));

    DialogDriver driver;
    // value(1) is the second expected window, or an empty string when the row expects only the
    // check dialog.
    driver.click(shown.value(1), "btn_cancel"); // Later, for whichever offer opens
    runCheck(recover);
    // Problems the driver met, such as a window it could not find or click, fail the case with
    // their text.
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join("; ")));

    QCOMPARE(driver.shown(), shown);
    QCOMPARE(notices(), boxes);
    QStringList lstInstalls;
    for (const InstallRecordingOpener::Install& install : m_pOpener->m_lstInstalls) {
        QStringList lstKinds;
        for (const WorkFile::Row& row : install.updateRows)
            lstKinds << row.value(0);
        // For example, bRecover true, bAgentOnly false and rows IMAGE give "10: IMAGE"; the ints
        // avoid "truefalse".
        lstInstalls << QString("%1%2: %3")
                           .arg(int(install.bRecover))
                           .arg(int(install.bAgentOnly))
                           .arg(lstKinds.join(' '));
    }
    QCOMPARE(lstInstalls, installs);
    QCOMPARE(UpdateCheckFixture::kinds("Update.script"), listAfter);
    // "ZeqMoreDeviceMapData" is the map request the check sends once the device answer leaves room
    // for maps.
    QCOMPARE(m_pWorld->mapRequests().contains("ZeqMoreDeviceMapData"), mapAsked);
    // Once the check has ended, the controller no longer counts an update dialog as shown.
    QVERIFY(!ZeqAgentCtrlMgr::getInstance()->isUpdateDialogShown());
}

// Once the offer is open the check has ended: a result of another check (the version box's) opens no
// second offer and shows no box.
void TestCheckUpdate::nothingAfterTheEnd_data()
{
    QTest::addColumn<int>("status");
    // Rows are named by their status value; each status is sent twice once the offer is open.
    QTest::newRow("71") << int(DEVICE_CHECKSUCCESS);
    QTest::newRow("81") << int(MAP_CHECKSUCCESS);
    QTest::newRow("73") << int(DEVICE_CHECKERROR);
    QTest::newRow("74") << int(DEVICE_REQUESTERROR);
    QTest::newRow("82") << int(MAP_CHECKERROR);
    QTest::newRow("83") << int(MAP_REQUESTERROR);
}

void TestCheckUpdate::nothingAfterTheEnd()
{
    QFETCH(int, status);
    m_pWorld->plug(Worker::FAMILY_DRIVE);
    offer({"IMAGE:R2.0"});
    m_pWorld->answerMaps({});
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    DialogDriver driver;
    // Both emits happen while the offer is open. The 50 ms delay before Later gives queued
    // handlers of those statuses time to act before the offer closes.
    driver.then("NewUpdateAvailableDialog", [pCtrl, status](QWidget* pOffer) {
        emit pCtrl->actionFinish(ACTION_STATUS(status), QString());
        emit pCtrl->actionFinish(ACTION_STATUS(status), QString());
        QTimer::singleShot(50, pOffer, [pOffer] { DialogDriver::clickButton(pOffer, "btn_cancel"); });
    });
    runCheck(false);
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join("; ")));
    // Exactly one offer opened: the extra statuses opened no second one.
    QCOMPARE(driver.shown(), (QStringList{"CheckUpdateDialog", "NewUpdateAvailableDialog"}));
    QCOMPARE(notices(), QStringList());
}

void TestCheckUpdate::failures_data()
{
    // Read as an int so it can sit in a data column; it is cast back to the fake's Kind below.
    QTest::addColumn<int>("kind");           // a FakeUpdateService::Kind
    QTest::addColumn<QString>("codeBefore"); // left in the controller before the check
    QTest::addColumn<QString>("codeDuring"); // kept while the request is out
    QTest::addColumn<QString>("box");
    QTest::newRow("service 500") << int(FakeUpdateService::HTTP_500) << ""
                                 << "" << CONNECTION;
    QTest::newRow("stall") << int(FakeUpdateService::STALL) << ""
                           << "" << CONNECTION;
    QTest::newRow("cut answer") << int(FakeUpdateService::CUT) << ""
                                << "" << CONNECTION;
    // A code set before the check does not show up in the box: it stays the plain connection text.
    QTest::newRow("code of an earlier reader not shown") << int(FakeUpdateService::HTTP_500) << "E9"
                                                         << "" << CONNECTION;
    // A code set while the request is out is appended in parentheses directly after the text, with
    // no space.
    QTest::newRow("code that came back") << int(FakeUpdateService::STALL) << ""
                                         << "E1" << CONNECTION + "(E1)";
    // An answer that arrives but cannot be used gives the update-failed box, not the connection
    // box.
    QTest::newRow("malformed answer") << int(FakeUpdateService::GARBAGE) << ""
                                      << "" << UPDATE_FAILED;
    QTest::newRow("error code answer") << int(FakeUpdateService::ERROR_CODE) << ""
                                       << "" << UPDATE_FAILED;
}

void TestCheckUpdate::failures()
{
    QFETCH(int, kind);
    QFETCH(QString, codeBefore);
    QFETCH(QString, codeDuring);
    QFETCH(QString, box);
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    m_pWorld->plug(Worker::FAMILY_DRIVE);
    // The error-code case needs a code and a message in the answer, so it uses answerError instead
    // of a Kind.
    if (kind == FakeUpdateService::ERROR_CODE)
        m_pWorld->m_update.answerError("E42", "unknown device");
    else
        m_pWorld->m_update.answerKind(FakeUpdateService::Kind(kind));
    // 300 ms lets the watchdog cut the stalled request quickly instead of after the 30 s set in
    // init.
    if (kind == FakeUpdateService::STALL)
        AgentTiming::set(AgentTiming::NET_WATCHDOG, 300);
    if (!codeBefore.isEmpty())
        pCtrl->setErrorInfo(codeBefore, "left over");
    if (!codeDuring.isEmpty()) {
        // The watchdog cuts the stalled request; the code arrives while it is out.
        QTimer::singleShot(0, [this, pCtrl, codeDuring] {
            if (m_pWorld->m_server.waitForRequests(1))
                pCtrl->setErrorInfo(codeDuring, "refused");
        });
    }
    DialogDriver driver;
    runCheck(false);
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join("; ")));
    QCOMPARE(driver.shown(), QStringList{"CheckUpdateDialog"});
    QCOMPARE(notices(), QStringList{box});
    // A failed device check never goes on to the map service.
    QCOMPARE(m_pWorld->mapRequests(), QStringList());
    // The box took the code: none is left for the next one.
    QCOMPARE(pCtrl->takeErrorCode(), kind == FakeUpdateService::ERROR_CODE ? QString("E42") : QString());
}

void TestCheckUpdate::mapCheckFailure_data()
{
    // -1 is outside the fake's kinds, so it selects the error-code document instead of answerKind.
    QTest::addColumn<int>("kind"); // a FakeMapService::Kind; -1: an error code answer
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("map service 500") << int(FakeMapService::HTTP_500) << QStringList{CONNECTION};
    QTest::newRow("map check error: the controller's box, then the dialog's")
        << -1 << QStringList{CONNECTION + "(E00077)", UPDATE_FAILED};
}

void TestCheckUpdate::mapCheckFailure()
{
    QFETCH(int, kind);
    QFETCH(QStringList, boxes);
    m_pWorld->plug(Worker::FAMILY_DRIVE);
    offer({"IMAGE:R2.0"});
    if (kind < 0)
        m_pWorld->m_maps.answer("ZeqMoreDeviceMapData", FakeMapService::codeDocument("E00077", "unknown"));
    else
        m_pWorld->m_maps.answerKind("ZeqMoreDeviceMapData", FakeMapService::Kind(kind));
    DialogDriver driver;
    runCheck(false);
    QCOMPARE(driver.shown(), QStringList{"CheckUpdateDialog"});
    QCOMPARE(notices(), boxes);
}

void TestCheckUpdate::fullComputerDisk_data()
{
    QTest::addColumn<bool>("mapAnswer"); // the map service's answer is the one that finds no room
    QTest::newRow("device check") << false;
    QTest::newRow("map check") << true;
}

// The services answer, but the computer's disk takes no answer: one box tells the disk, none the Internet.
void TestCheckUpdate::fullComputerDisk()
{
    QFETCH(bool, mapAnswer);
    m_pWorld->plug(Worker::FAMILY_DRIVE);
    // 256 KiB of XML comment is added to an otherwise valid answer, so the answer is too big for
    // the filled volume to take.
    const QByteArray padding = "<!--" + QByteArray(256 * 1024, 'x') + "-->";
    if (mapAnswer) {
        offer({"IMAGE:R2.0"});
        m_pWorld->m_maps.answer("ZeqMoreDeviceMapData",
                                FakeMapService::listDocument({{"BugFixMapUpdate", {}}}) + padding);
    } else {
        m_pWorld->m_update.answerUpdates(packages({"IMAGE:R2.0"}), padding);
    }
    // A tmpfs is mounted over the agent's temp folder, where the answers are written.
    SmallVolume volume(SmallVolume::TMPFS, AgentFolders::tempDir());
    QString sWhy;
    // Mounting needs rights the test host may lack; the case is then skipped, not failed.
    if (!volume.mount(&sWhy))
        QSKIP(qPrintable("no volume can be mounted here: " + sWhy));
    // Room for the device's small list only, where the map answer is the one to find none.
    QVERIFY2(volume.fillLeaving(mapAnswer ? 6 : 0, &sWhy), qPrintable(sWhy));
    DialogDriver driver;
    runCheck(false);
    QCOMPARE(driver.shown(), QStringList{"CheckUpdateDialog"});
    QCOMPARE(notices(), QStringList{"Updates|" + DiskFailure::text()});
    // When the device answer finds no room, the map service is never asked; when the map answer is
    // the one that fails, it was asked.
    QCOMPARE(m_pWorld->mapRequests().isEmpty(), !mapAnswer);
}

void TestCheckUpdate::stopDuringTheDeviceCheck()
{
    m_pWorld->plug(Worker::FAMILY_DRIVE);
    m_pWorld->m_update.answerKind(FakeUpdateService::STALL);
    DialogDriver driver;
    driver.then("CheckUpdateDialog", [this](QWidget* pDialog) {
        // Waiting for the request makes the stop land while the device check is really out.
        QVERIFY(m_pWorld->m_server.waitForRequests(1));
        DialogDriver::clickButton(pDialog, "Btn_Stop");
    });
    runCheck(false);
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join("; ")));
    // The driver ran its step, so the stop was clicked and runCheck returned after it.
    QVERIFY(driver.isDone());
    QCOMPARE(notices(), QStringList());
    QVERIFY(!ZeqAgentCtrlMgr::getInstance()->isUpdateDialogShown());
}

// The sign-in's country names fail while the rider's check waits for the update service: their failure is
// theirs, the check goes on until the rider stops it, and no Internet box comes.
void TestCheckUpdate::otherWindowsRequestFailsDuringTheCheck()
{
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    m_pWorld->plug(Worker::FAMILY_DRIVE);
    m_pWorld->m_update.answerKind(FakeUpdateService::STALL);
    QTcpSocket closedPort; // bound, never listening: every connection to it is refused at once
    QVERIFY(closedPort.bind(QHostAddress(QHostAddress::LocalHost), 0));
    // Both requests point at the closed port, so they fail at once with a refused connection.
    for (const char* szKey : {"MapLanguage", "CountryXml"})
        UiFixture::setValue("URL", szKey,
                            QString("http://127.0.0.1:%1/%2").arg(closedPort.localPort()).arg(szKey));
    QSignalSpy finish(pCtrl, &ZeqAgentCtrlMgr::actionFinish);
    QString sMeanwhile;
    DialogDriver driver;
    driver.then("CheckUpdateDialog", [&](QWidget* pDialog) {
        QVERIFY(m_pWorld->m_server.waitForRequests(1));
        // Starts the country request while the check dialog is open and the update request stalls.
        pCtrl->GetCountryGroup(false);
        // Waits up to 30 s for the map-request error that this request reports through
        // actionFinish.
        const bool bFailed = waitForHeardStatus(finish, MAP_REQUESTERROR, 30000);
        // Lets any box or close caused by that status be handled before the state is read.
        QCoreApplication::processEvents();
        sMeanwhile = QString("failed %1, open %2, boxes %3")
                         .arg(bFailed)
                         .arg(pDialog->isVisible())
                         .arg(m_ui.m_notifier.m_notices.size());
        DialogDriver::clickButton(pDialog, "Btn_Stop");
    });
    runCheck(false);
    QVERIFY2(driver.failures().isEmpty(), qPrintable(driver.failures().join("; ")));
    QVERIFY(driver.isDone());
    // The bools print as 1: the request failed, the dialog stayed open and no box was recorded
    // meanwhile.
    QCOMPARE(sMeanwhile, QString("failed 1, open 1, boxes 0"));
    QCOMPARE(notices(), QStringList());
}

void TestCheckUpdate::deviceChangeEndsTheMapCheck_data()
{
    QTest::addColumn<bool>("arrival");
    QTest::newRow("removal") << false;
    QTest::newRow("arrival") << true;
}

void TestCheckUpdate::deviceChangeEndsTheMapCheck()
{
    QFETCH(bool, arrival);
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    m_pWorld->plug(Worker::FAMILY_DRIVE);
    offer({"IMAGE:R2.0"});
    // The map answer stalls, so the device change arrives while the map check is still waiting.
    m_pWorld->m_maps.answerKind("ZeqMoreDeviceMapData", FakeMapService::STALL);
    QSignalSpy finish(pCtrl, &ZeqAgentCtrlMgr::actionFinish);
    DialogDriver driver;
    driver.then("CheckUpdateDialog", [this, pCtrl, arrival](QWidget*) {
        // The device check is in and the map check waits for its answer.
        QVERIFY(QTest::qWaitFor([this] { return m_pWorld->mapRequests().contains("ZeqMoreDeviceMapData"); },
                                20000));
        if (arrival)
            emit pCtrl->devRefresh(true);
        else
            UpdateCheckFixture::unplug();
    });
    // Made before runCheck so that it tracks the map worker the check starts.
    LiveWorkers mapWorkers("MapFreeUpdateWorker");
    runCheck(false);
    QVERIFY(driver.isDone());
    QCOMPARE(driver.shown(), QStringList{"CheckUpdateDialog"});
    QCOMPARE(notices(), QStringList());
    // The map check was stopped: the service going away reports nothing more, since its worker is gone.
    const int nBefore = finish.count();
    // Stopping the map server would make a still-running worker report a failure; the count
    // staying the same shows none did.
    m_pWorld->m_mapServer.stop();
    QVERIFY(mapWorkers.waitUntilNone());
    QCOMPARE(finish.count(), nBefore);
}

void TestCheckUpdate::freeVariant()
{
    m_pWorld->plug(Worker::FAMILY_DRIVE);
    offer({"AGENT:9.9", "IMAGE:R2.0"});
    m_pWorld->answerMaps({});
    DialogDriver driver;
    driver.then("NewUpdateAvailableDialog", [](QWidget* pOffer) {
        // The free variant always offers a backup when the device has something to save: here it has not.
        DialogDriver::clickButton(pOffer, "btn_cancel");
    });
    {
        // Built directly, since the free variant is not reached through runCheck.
        CheckFreeUpdateDialog dialog(false);
        QCOMPARE(dialog.accessibleName(), QString("CheckFreeUpdateDialog"));
        // The flag is set as soon as the dialog is constructed, before its loop runs.
        QVERIFY(ZeqAgentCtrlMgr::getInstance()->isUpdateDialogShown());
        dialog.exec();
    }
    // No agent offer: the map check followed and the device offer opened.
    QCOMPARE(driver.shown(), (QStringList{"CheckFreeUpdateDialog", "NewUpdateAvailableDialog"}));
    QVERIFY(m_pWorld->mapRequests().contains("ZeqMoreDeviceMapData"));
    // The list keeps both rows, because no agent offer opened to narrow it.
    QCOMPARE(UpdateCheckFixture::kinds("Update.script"), (QStringList{"AGENT", "IMAGE"}));
}

// A 71 for a serial device (the controller normally turns it into 81) recovers like the 81 does.
void TestCheckUpdate::serialRecoverOn71()
{
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    m_pWorld->plug(Worker::FAMILY_SERIAL);
    // Stalling the service means the real answer never comes; the list and the status below stand
    // in for it.
    m_pWorld->m_update.answerKind(FakeUpdateService::STALL);
    DialogDriver driver;
    driver.then("CheckUpdateDialog", [this, pCtrl](QWidget*) {
        QVERIFY(m_pWorld->m_server.waitForRequests(1));
        // Rows are written as kind, a middle field and version; the check reads this file once the
        // status arrives.
        QVERIFY(WorkFile::writeRows(UpdateCheckFixture::listPath("Update.script"),
                                    {{"AGENT", "d", "9.9"}, {"IMAGE", "d", "R2.0"}}));
        emit pCtrl->actionFinish(DEVICE_CHECKSUCCESS, QString());
    });
    runCheck(true);
    QVERIFY(driver.isDone());
    // A single recover install follows, and the AGENT row is dropped from the rows it is handed.
    QCOMPARE(m_pOpener->m_lstInstalls.size(), 1);
    QCOMPARE(m_pOpener->m_lstInstalls.first().bRecover, true);
    QCOMPARE(m_pOpener->m_lstInstalls.first().updateRows.size(), 1);
    QCOMPARE(m_pOpener->m_lstInstalls.first().updateRows.first().value(0), QString("IMAGE"));
    QCOMPARE(notices(), QStringList());
}

void TestCheckUpdate::requestsAsTheServicesSeeThem()
{
    // The model name mixes XML, URL and shell special characters with non-ASCII letters, to check
    // that it reaches both services whole.
    const QString sHostile = QString::fromUtf8("W & <5> \"x\" 'y' 100% ; a, {b} Ünï");
    UiFixture::setValue("AGENT", "version", "3.2.1");
    // The fixture plugs a device reporting this model name.
    m_pWorld->plug(Worker::FAMILY_DRIVE, sHostile);
    offer({});
    m_pWorld->answerMaps({});
    DialogDriver driver;
    runCheck(false);
    const FakeUpdateService::Call call = m_pWorld->m_update.lastCall();
    // The fake could parse the request body, so the fields below come from a well-formed request.
    QVERIFY(call.bParsed);
    QCOMPARE(call.fields.value("skuid"), QString("006-B2"));
    QCOMPARE(call.fields.value("uuid"), UpdateCheckFixture::uuid());
    QCOMPARE(call.fields.value("model"), sHostile);
    QCOMPARE(call.versions.value("IMAGE"), QString("R1.0"));
    QCOMPARE(call.versions.value("APPLICATION"), QString("100"));
    // The agent version comes from the setting written above, not from the device.
    QCOMPARE(call.versions.value("AGENT"), QString("3.2.1"));
    const QList<FakeMapService::Call> mapCalls = m_pWorld->m_maps.calls();
    QVERIFY(!mapCalls.isEmpty());
    QVERIFY(mapCalls.first().bParsed);
    // The map request carries the same model name, unchanged, as a parameter.
    QCOMPARE(mapCalls.first().params.value("model"), sHostile);
    QCOMPARE(notices(), QStringList{UP_TO_DATE});
}

QTEST_MAIN(TestCheckUpdate)
#include "tst_checkupdate.moc"
