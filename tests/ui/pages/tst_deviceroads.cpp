#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentFolders.h"
#include "core/AgentTiming.h"
#include "core/DeviceSilence.h"
#include "core/JsonHelper.h"
#include "platform/DeviceCall.h"
#include "support/ControllerTestDevices.h"
#include "support/DriveTree.h"
#include "support/FakeShareService.h"
#include "support/FlushingWriter.h"
#include "support/FuseDrive.h"
#include "support/MachineLoad.h"
#include "support/SyncBoxFixture.h"
#include "support/TestFolders.h"
#include "support/TestHttpServer.h"
#include "support/UiFixture.h"
#include "support/WindowHeartbeat.h"
#include "ui/main/AgentResources.h"
#include "ui/pages/MyDevShareSyncWidget.h"
#include "ui/pages/ZeqAgentInfoWidget.h"
#include "ui/update/MapManagementWidget.h"
#include "ui/update/UpdateDialogOpener.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace
{
// Short bounds: a silent drive answers nothing, so only the bound ends what waits on it.
const int BOUND_MS = 400;
// What a loaded machine may add to a road beyond its healthy length and the bound (twice: the sync's
// watch asks the drive once per bound).
const int GRACE_MS = 5000;
const char* const UUID = "ROADS0123456789A";
const char* const HEALTHY_UUID = "HEALTHY012345678";
const QString g_sSilent = "Your Wendo 500 does not answer. Please disconnect it from your computer and "
                          "connect it again, then try again.";
const QString GROUPS = "Western Europe:Germany,Austria,Switzerland\n";
} // namespace

// A Wendo 500 whose two drives are FUSE drives that record every call with the calling thread. Each road
// the windows take with such a device (the plug-time reads, My Device shown, the map page, a sync with a
// route download) is run once to record its calls: none may come from the window's thread. Then, for each
// first call of a kind on a path, the road runs again on fresh drives that go silent at that call: the
// window's thread never freezes, and the road ends within its bound and a grace. A job the rider started
// (the sync) ends with the device's box, once; a read the rider did not ask for shows the device as not
// there (the plug-time reads report no device, the map page shows none of its maps).
class TestDeviceRoads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void roads_data();
    void roads();

private:
    enum Road { PLUG, MY_DEVICE, MAP_PAGE, SYNC };

    // The device's two drives, fresh for each run.
    struct Device {
        FuseDrive system;
        FuseDrive data;
        QString sRide; // the ride's path below the data drive's root
        FuseDrive& drive(int nDrive) { return nDrive == 0 ? system : data; }
    };
    struct Run {
        bool bEnded = false;
        qint64 nMs = 0;
        qint64 nLongestGapMs = 0;
        QList<FuseDrive::Call> calls[2];
        bool bBlocked = false;
        QStringList boxes;
        QString sWhy; // what went wrong, for the failure message
    };

    bool makeDevice(Device* pDevice, int nSilentDrive, qint64 nSilentAt, QString* pWhy);
    // One run of the road; nSilentDrive -1: healthy.
    Run runRoad(Road eRoad, int nSilentDrive = -1, qint64 nSilentAt = -1, qint64 nLimitMs = 30000);
    bool startRoad(Road eRoad, Device& device, std::unique_ptr<QWidget>* pWindow);
    bool roadEnded(Road eRoad, const Device& device, QWidget* pWindow, bool bSilent) const;
    void endRoad(Road eRoad, const Device& device);
    void plugRecord(const Device& device);
    QStringList boxes() const;

    std::unique_ptr<TestHttpServer> m_pServer;
    std::unique_ptr<TestHttpServer> m_pTracks;
    std::unique_ptr<FakeShareService> m_pService;
    std::unique_ptr<FlushingWriter> m_pDiskLoad;
    std::unique_ptr<UiFixture> m_pUi;
    std::unique_ptr<QSignalSpy> m_pFinish;
    UpdateDialogOpener m_opener; // the signed-in page's map tab is the real map page
};

void TestDeviceRoads::initTestCase()
{
    if (FlushingWriter::wanted())
        FlushingWriter::keepOnlyAgentDataOnDisk();
    FuseDrive probe;
    QString sWhy;
    if (!probe.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    // Asked for: another program keeps the computer's disk busy with flushes all along, and the window waits
    // for none of them.
    if (FlushingWriter::wanted()) {
        m_pDiskLoad.reset(new FlushingWriter(FlushingWriter::diskFolder()));
        QString sLoadWhy;
        QVERIFY2(m_pDiskLoad->start(&sLoadWhy), qPrintable(sLoadWhy));
    }
    probe.unmount();
    AgentResources::init();
    DialogOpener::setInstance(&m_opener);
    m_pServer.reset(new TestHttpServer);
    m_pTracks.reset(new TestHttpServer);
    QVERIFY(m_pServer->start() && m_pTracks->start());
    m_pService.reset(new FakeShareService(*m_pServer));
    m_pUi.reset(new UiFixture(false, m_pService->serviceUrl()));
    m_pFinish.reset(new QSignalSpy(ZeqAgentCtrlMgr::getInstance(), &ZeqAgentCtrlMgr::actionFinish));
    // Each page once without a device: what a first page loads (pictures, fonts, styles) is no part of a
    // road, and would show as a gap of the heartbeat.
    {
        QWidget window;
        new ZeqAgentInfoWidget(&window);
        MapManagementWidget mapPage;
        MyDevShareSyncWidget syncBox;
        window.show();
        mapPage.show();
        syncBox.show();
        QCoreApplication::processEvents();
    }
    m_pTracks->setHandler([](const TestHttpServer::Request& request) {
        return TestHttpServer::fileAnswer(request, QByteArray("<gpx>loop</gpx>\n"));
    });
}

void TestDeviceRoads::cleanupTestCase()
{
    DialogOpener::setInstance(nullptr);
}

void TestDeviceRoads::init()
{
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    m_pUi->reset();
    UiFixture::setValue("URL", "WebApi", m_pService->serviceUrl());
    // The map page's shop questions stay on loopback too (and find nothing there).
    UiFixture::setValue("URL", "MapUpdate", m_pServer->url("/maps"));
    UiFixture::setValue("URL", "Eshop", m_pServer->url("/shop"));
    m_pService->setAnswer("checkDeviceReg", FakeShareService::RETURN, "SUCCESS:S0001");
    m_pService->setAnswer("login", FakeShareService::RETURN, "SESSION-42");
    m_pService->setAnswer("getDeviceList", FakeShareService::RETURN, "[]");
    m_pService->setAnswer("uploadRec", FakeShareService::RETURN, "SUCCESS:S0001");
    pCtrl->login(JsonHelper::object({{"user", "rider@example.com"}, {"password", "secret"}}));
    QTRY_VERIFY_WITH_TIMEOUT(pCtrl->isSignedIn(), 10000);
    QVERIFY(TestFolders::writeFile(AgentFolders::tempPath("country.script"), GROUPS.toUtf8()));
    AgentTiming::set(AgentTiming::DEVICE_CALL, BOUND_MS);
    AgentTiming::set(AgentTiming::DRIVE_PASSES, 2);
    AgentTiming::set(AgentTiming::DRIVE_PASS_PAUSE, 0);
    AgentTiming::set(AgentTiming::SYNC_AUTOSTART, 0);
    ControllerTestDevices::install()->m_volumes.clear();
    ControllerTestDevices::install()->m_volumes.setRealFreeSpace(true);
    QTRY_VERIFY_WITH_TIMEOUT(ControllerTestDevices::install()->m_pNotices &&
                                 ControllerTestDevices::install()->m_pNotices->isWatching(),
                             10000);
}

void TestDeviceRoads::cleanup()
{
    ZeqAgentCtrlMgr::getInstance()->doStopSyncWorker();
    ControllerTestDevices::install()->m_volumes.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList TestDeviceRoads::boxes() const
{
    QStringList lst;
    for (const RecordingNotifier::Notice& notice : m_pUi->m_notifier.m_notices) {
        if (!notice.bBalloon)
            lst << notice.sTitle + "|" + notice.sText;
    }
    return lst;
}

bool TestDeviceRoads::makeDevice(Device* pDevice, int nSilentDrive, qint64 nSilentAt, QString* pWhy)
{
    // Written below the drives' backing folders: the test itself never calls into a drive.
    const QString sSystem = pDevice->system.backing() + "/";
    const QString sData = pDevice->data.backing() + "/";
    bool bOk = TestFolders::writeFile(sSystem + "device.xml",
                                      DriveTree::deviceXml(UUID, "1", "Wendo 500", "2.1.0", "Z500")) &&
               TestFolders::writeFile(sSystem + "Korvo/version.app", "1.0;2020-01-01\n") &&
               TestFolders::writeFile(sSystem + "Korvo/version.osm", "2.0;2016-01-02\n") &&
               TestFolders::writeFile(sSystem + "HDD/Map/sigreg.dat", "DE_Germany.dat AT_Austria.dat\n") &&
               TestFolders::writeFile(sData + "user.xml", "<user/>\n") &&
               QDir().mkpath(sData + "Korvo/Tracks");
    const QString sRide = SyncBoxFixture::addRide(sData, "ride.gpx", 15);
    pDevice->sRide = sRide.mid(sData.size());
    if (!bOk || sRide.isEmpty()) {
        *pWhy = "the device's files were not written";
        return false;
    }
    for (int nDrive = 0; nDrive < 2; ++nDrive) {
        FuseDrive& drive = pDevice->drive(nDrive);
        drive.setRecording(true);
        if (nDrive == nSilentDrive)
            drive.setSilentAt(nSilentAt);
        if (!drive.mount(pWhy))
            return false;
    }
    return true;
}

void TestDeviceRoads::plugRecord(const Device& device)
{
    Worker::DEVINFOEX info;
    info.bArrival = true;
    info.type = Worker::FAMILY_DRIVE;
    info.devInfo.sUUID = UUID;
    info.devInfo.sSkuID = "1";
    info.devInfo.sHWName = "Wendo 500";
    info.devInfo.sOsmDate = "2016-01-02";
    info.lstDrive = QStringList{device.system.root(), device.data.root()};
    FakeVolumeInfo& volumes = ControllerTestDevices::install()->m_volumes;
    volumes.addVolume(device.system.root());
    volumes.addVolume(device.data.root());
    ZeqAgentCtrlMgr::getInstance()->notityWendoDev(info);
}

bool TestDeviceRoads::startRoad(Road eRoad, Device& device, std::unique_ptr<QWidget>* pWindow)
{
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    FakeVolumeInfo& volumes = ControllerTestDevices::install()->m_volumes;
    switch (eRoad) {
    case PLUG:
        // Unlabelled drives: the monitor tells them by their files.
        volumes.addVolume(device.system.root());
        volumes.addVolume(device.data.root());
        ControllerTestDevices::install()->m_pNotices->send(device.system.root(), true);
        return true;
    case MY_DEVICE: {
        UiFixture::setValue("DEBUG", "Sync", "true"); // the sync is a road of its own
        pWindow->reset(new QWidget);
        (*pWindow)->resize(800, 493);
        new ZeqAgentInfoWidget(pWindow->get());
        (*pWindow)->show();
        plugRecord(device);
        return true;
    }
    case MAP_PAGE:
        plugRecord(device);
        pWindow->reset(new MapManagementWidget());
        (*pWindow)->show();
        return true;
    case SYNC: {
        UiFixture::setValue("SYNC", "KeptHistory", "false"); // an uploaded ride is removed from the drive
        const QString sHash = SyncBoxFixture::hashOf(device.data.backing() + "/" + device.sRide);
        m_pService->setAnswer(
            "getRouteSyncList", FakeShareService::RETURN,
            SyncBoxFixture::workList(
                {{"upload", sHash}, {"download", "t1", "Loop", m_pTracks->url("/loop.gpx")}}));
        plugRecord(device);
        pWindow->reset(new MyDevShareSyncWidget());
        (*pWindow)->show();
        return pCtrl->isDevicePresent();
    }
    }
    return false;
}

bool TestDeviceRoads::roadEnded(Road eRoad, const Device& device, QWidget* pWindow, bool bSilent) const
{
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    const bool bStuck = DeviceCall::isStuck(device.system.root()) || DeviceCall::isStuck(device.data.root());
    switch (eRoad) {
    case PLUG:
        // Silent: the monitor gave the device up and tells of the next one (below).
        return pCtrl->isDevicePresent() &&
               pCtrl->currentDevice().devInfo.sUUID == (bSilent ? HEALTHY_UUID : UUID);
    case MY_DEVICE: {
        QTabWidget* pTabs = pWindow->findChild<QTabWidget*>();
        QLabel* pMaps = pWindow->findChild<QLabel*>("label_MapList");
        return pTabs && pTabs->count() == 4 && pMaps && (bSilent ? bStuck : !pMaps->text().isEmpty());
    }
    case MAP_PAGE: {
        QLabel* pMaps = pWindow->findChild<QLabel*>("label_MapList");
        return pMaps && (bSilent ? bStuck : !pMaps->text().isEmpty());
    }
    case SYNC:
        for (const QList<QVariant>& args : *m_pFinish) {
            if (SyncBoxFixture::isFinal(int(args.at(0).value<ACTION_STATUS>())))
                return true;
        }
        return false;
    }
    return false;
}

void TestDeviceRoads::endRoad(Road eRoad, const Device& device)
{
    FakeVolumeInfo& volumes = ControllerTestDevices::install()->m_volumes;
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    volumes.removeVolume(device.system.root());
    volumes.removeVolume(device.data.root());
    if (eRoad == PLUG) {
        ControllerTestDevices::install()->m_pNotices->send(device.system.root(), false);
        ControllerTestDevices::install()->m_pNotices->send(device.data.root(), false);
        if (!QTest::qWaitFor([pCtrl] { return !pCtrl->isDevicePresent(); }, 10000))
            qWarning("the device's removal was not told");
    } else if (pCtrl->isDevicePresent()) {
        Worker::DEVINFOEX info = pCtrl->currentDevice();
        info.bArrival = false;
        pCtrl->notityWendoDev(info);
    }
}

TestDeviceRoads::Run TestDeviceRoads::runRoad(Road eRoad, int nSilentDrive, qint64 nSilentAt, qint64 nLimitMs)
{
    Run run;
    Device device;
    if (!makeDevice(&device, nSilentDrive, nSilentAt, &run.sWhy))
        return run;
    m_pFinish->clear();
    m_pUi->m_notifier.m_notices.clear();
    const bool bSilent = nSilentDrive >= 0;
    std::unique_ptr<QWidget> pWindow;
    WindowHeartbeat heartbeat;
    QElapsedTimer clock;
    clock.start();
    if (!startRoad(eRoad, device, &pWindow)) {
        run.sWhy = "the road did not start";
        return run;
    }
    // From the page's first paint on: building and drawing a page is the window's own work, which a
    // loaded machine may well stretch beyond a heartbeat; a call into the device is not (the calls' threads
    // are checked below).
    QCoreApplication::processEvents();
    // The next device's drive is made before the beat starts and goes after it: the test's own files are
    // no work of the window's.
    std::unique_ptr<DriveTree> pHealthy;
    if (eRoad == PLUG && bSilent) {
        pHealthy.reset(new DriveTree);
        pHealthy->writeDeviceXml(HEALTHY_UUID, "1", "Wendo 500");
    }
    heartbeat.start();
    if (eRoad == PLUG && bSilent) {
        // The silent device is given up within the bound; the next device is then told at once.
        if (!QTest::qWaitFor([&device] { return device.drive(0).blocked() || device.drive(1).blocked(); },
                             5000))
            qWarning("the drive did not go silent");
        const DriveTree& healthy = *pHealthy;
        FakeVolumeInfo& volumes = ControllerTestDevices::install()->m_volumes;
        volumes.removeVolume(device.system.root());
        volumes.removeVolume(device.data.root());
        volumes.addVolume(healthy.root(), "ZEQ_SYSTEM");
        ControllerTestDevices::install()->m_pNotices->send(healthy.root(), true);
        run.bEnded = QTest::qWaitFor([&] { return roadEnded(eRoad, device, pWindow.get(), true); }, nLimitMs);
        volumes.removeVolume(healthy.root());
        ControllerTestDevices::install()->m_pNotices->send(healthy.root(), false);
        ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
        if (!QTest::qWaitFor([pCtrl] { return !pCtrl->isDevicePresent(); }, 10000))
            qWarning("the next device's removal was not told");
    } else {
        run.bEnded =
            QTest::qWaitFor([&] { return roadEnded(eRoad, device, pWindow.get(), bSilent); }, nLimitMs);
    }
    run.nMs = clock.elapsed();
    if (!run.bEnded && pWindow) {
        QTabWidget* pTabs = pWindow->findChild<QTabWidget*>();
        QStringList lstMaps;
        for (QLabel* pMaps : pWindow->findChildren<QLabel*>("label_MapList"))
            lstMaps << pMaps->text();
        run.sWhy = QString("not ended: %1 tabs, maps \"%2\"")
                       .arg(pTabs ? pTabs->count() : -1)
                       .arg(lstMaps.join("\", \""));
    }
    // What a finished road still posts (the boxes open from the event loop) shows up here.
    QTest::qWait(50);
    heartbeat.stop();
    run.nLongestGapMs = heartbeat.longestGapMs();
    run.boxes = boxes();
    run.bBlocked = device.system.blocked() || device.data.blocked();
    run.calls[0] = device.system.calls();
    run.calls[1] = device.data.calls();
    pWindow.reset();
    endRoad(eRoad, device);
    ZeqAgentCtrlMgr::getInstance()->doStopSyncWorker();
    device.system.unmount();
    device.data.unmount();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return run;
}

void TestDeviceRoads::roads_data()
{
    QTest::addColumn<int>("road");
    QTest::newRow("plug-time reads") << int(PLUG);
    QTest::newRow("My Device shown") << int(MY_DEVICE);
    QTest::newRow("map page") << int(MAP_PAGE);
    QTest::newRow("sync with a route download") << int(SYNC);
}

void TestDeviceRoads::roads()
{
    QFETCH(int, road);
    const Road eRoad = Road(road);
    const qint64 nMainThread = QCoreApplication::applicationPid();
    const Run recorded = runRoad(eRoad);
    QVERIFY2(recorded.bEnded, qPrintable("the road did not end on a healthy device: " + recorded.sWhy));
    QVERIFY2(recorded.sWhy.isEmpty(), qPrintable(recorded.sWhy));
    QVERIFY2(recorded.nLongestGapMs <= WindowHeartbeat::FROZEN_MS,
             qPrintable(QString::number(recorded.nLongestGapMs)));
    QCOMPARE(recorded.boxes.filter(g_sSilent).size(), 0);
    // The steps: the first call of each kind on each path of each drive, as the healthy road made them.
    QList<QPair<int, qint64>> steps;
    for (int nDrive = 0; nDrive < 2; ++nDrive) {
        QSet<QString> seen;
        for (int i = 0; i < recorded.calls[nDrive].size(); ++i) {
            const FuseDrive::Call& call = recorded.calls[nDrive].at(i);
            QVERIFY2(call.nThread != nMainThread,
                     qPrintable(call.sKind + " " + call.sPath + " on the window's thread"));
            if (!seen.contains(call.sKind + "|" + call.sPath)) {
                seen.insert(call.sKind + "|" + call.sPath);
                steps.append({nDrive, i + 1});
            }
        }
    }
    qInfo("%d steps, the healthy road took %lld ms", int(steps.size()), recorded.nMs);
    const qint64 nLimitMs = recorded.nMs + 2 * BOUND_MS + MachineLoad::guardMs(GRACE_MS);
    for (const auto& step : steps) {
        const Run run = runRoad(eRoad, step.first, step.second, nLimitMs);
        const FuseDrive::Call& call = recorded.calls[step.first].at(int(step.second - 1));
        const QString sStep = QString("silent at call %1 of drive %2 (%3 %4)")
                                  .arg(step.second)
                                  .arg(step.first)
                                  .arg(call.sKind, call.sPath);
        QVERIFY2(run.sWhy.isEmpty(), qPrintable(sStep + ": " + run.sWhy));
        QVERIFY2(run.bEnded, qPrintable(sStep + ": the road did not end within its bound and a grace"));
        QVERIFY2(run.nLongestGapMs <= WindowHeartbeat::FROZEN_MS,
                 qPrintable(sStep + QString(": the window's thread froze for %1 ms").arg(run.nLongestGapMs)));
        for (int nDrive = 0; nDrive < 2; ++nDrive) {
            for (const FuseDrive::Call& made : run.calls[nDrive])
                QVERIFY2(made.nThread != nMainThread, qPrintable(sStep + ": " + made.sKind + " " +
                                                                 made.sPath + " on the window's thread"));
        }
        // Only a job the rider started tells of the silent device, once; a read nobody asked for does not.
        const int nSilentBoxes = run.boxes.filter(g_sSilent).size();
        if (eRoad == SYNC && run.bBlocked)
            QVERIFY2(run.boxes.contains("ZeqShare synchronisation|" + g_sSilent) && nSilentBoxes == 1,
                     qPrintable(sStep + ": " + run.boxes.join(" / ")));
        else
            QVERIFY2(nSilentBoxes == 0, qPrintable(sStep + ": " + run.boxes.join(" / ")));
        if (eRoad == PLUG && run.bBlocked)
            QVERIFY2(run.bEnded, qPrintable(sStep + ": the silent device was reported"));
    }
}

QTEST_MAIN(TestDeviceRoads)
#include "tst_deviceroads.moc"
