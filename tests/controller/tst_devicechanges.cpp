/*
 * Drives the single ZeqAgentCtrlMgr through the fakes that ControllerTestDevices installs. A case
 * mounts or unmounts volumes in m_volumes, then sends the matching notices through m_pNotices or
 * calls notityWendoDev directly. It reads the outcome from a QSignalSpy on devRefresh, from
 * RecordingNotifier's boxes and from AgentSettings. The controller lives across all cases, so most
 * start with resetPresence and remove every volume they added, and cases that change AgentTiming
 * bounds set them back with scope guards. The silent-device cases mount FuseDrive drives whose
 * reads can be held, and skip where mounting fails.
 */
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentFolders.h"
#include "core/AgentSettings.h"
#include "core/AgentTiming.h"
#include "core/WorkFile.h"
#include "platform/DeviceCall.h"
#include "platform/Platform.h"
#include "support/ControllerTestDevices.h"
#include "support/DriveTree.h"
#include "support/FakeClock.h"
#include "support/FuseDrive.h"
#include "support/RecordingNotifier.h"
#include "support/TestFolders.h"

#include <QCryptographicHash>
#include <QDate>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The controller's side of device changes: the monitor's notices become one devRefresh per change, the
// connect date lands in the device's own group, and the update work files feed its settings.
class TestDeviceChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void arrivalAndRemovalThroughTheMonitor();
    void twoDriveDevices_data();
    void twoDriveDevices();
    void silentAtPlugIsToldThenShown_data();
    void silentAtPlugIsToldThenShown();
    void healthyDeviceBesideAWhollySilentOne_data();
    void healthyDeviceBesideAWhollySilentOne();
    void arrivalWritesTheClocksDate_data();
    void arrivalWritesTheClocksDate();
    void presence_data();
    void presence();
    void updateSetting_data();
    void updateSetting();
    void agentUpdateTest_data();
    void agentUpdateTest();
    void checksum_data();
    void checksum();

private:
    Worker::DEVINFOEX notice(bool bArrival, int nType, const QString& sUUID);
    void resetPresence();
    QScopedPointer<TestFolders> m_pFolders;
    ControllerTestDevices* m_pDevices = nullptr;
};

void TestDeviceChanges::initTestCase()
{
    m_pDevices = ControllerTestDevices::install();
    // No data drive is made: keep its search short.
    AgentTiming::set(AgentTiming::DRIVE_PASSES, 2);
    AgentTiming::set(AgentTiming::DRIVE_PASS_PAUSE, 5);
    m_pFolders.reset(new TestFolders);
    // Building the controller is what starts its watch; m_pNotices is set only once that watch
    // runs, so no notice can be sent before the wait below.
    ZeqAgentCtrlMgr::getInstance();
    QTRY_VERIFY(m_pDevices->m_pNotices); // the watch has started
}

// Family 1 gets a serial port and no drives; any other family gets the two fixed drive paths.
// Nothing is mounted there, so these notices go to notityWendoDev directly rather than through the
// monitor.
Worker::DEVINFOEX TestDeviceChanges::notice(bool bArrival, int nType, const QString& sUUID)
{
    Worker::DEVINFOEX info;
    info.bArrival = bArrival;
    info.type = nType;
    info.devInfo.sUUID = sUUID;
    if (nType == 1)
        info.sComPort = "/dev/ttyACM0";
    else
        info.lstDrive = QStringList({"/media/sys/", "/media/data/"});
    return info;
}

// Sends a removal with the held device's own family and UUID, so the controller holds nothing when
// a case starts; with no device present it sends nothing.
void TestDeviceChanges::resetPresence()
{
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    if (pCtrl->isDevicePresent())
        pCtrl->notityWendoDev(notice(false, pCtrl->deviceFamily(), pCtrl->currentDevice().devInfo.sUUID));
}

void TestDeviceChanges::arrivalAndRemovalThroughTheMonitor()
{
    DriveTree tree;
    QVERIFY(tree.writeDeviceXml("TREE-UUID-1", "SKU-500", "Wendo 500"));
    // Only the first ";"-separated field of the version line is the version: sAppVer must read
    // "1.2.3".
    QVERIFY(tree.writeVersion("app", "1.2.3;2012-05-01;1234;\r\n"));
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    QSignalSpy refresh(pCtrl, &ZeqAgentCtrlMgr::devRefresh);

    // The volume is added before its notice so the controller finds it mounted and labelled when
    // it looks; on removal the volume goes first and the notice after.
    m_pDevices->m_volumes.addVolume(tree.root(), "ZEQ_SYSTEM");
    m_pDevices->m_pNotices->send(tree.root(), true);
    QVERIFY(refresh.wait(10000));
    QCOMPARE(refresh.at(0).at(0).toBool(), true);
    QVERIFY(pCtrl->isDevicePresent());
    QCOMPARE(pCtrl->deviceFamily(), 2);
    QCOMPARE(pCtrl->currentDevice().devInfo.sUUID, QString("TREE-UUID-1"));
    QCOMPARE(pCtrl->currentDevice().devInfo.sAppVer, QString("1.2.3"));
    QCOMPARE(pCtrl->currentDrive(), tree.root());
    // No fake clock here, so the connect date is compared with the real date, written
    // year/month/day.
    QCOMPARE(AgentSettings().getDeviceString("TREE-UUID-1", "connect"),
             QDate::currentDate().toString("yyyy/MM/dd"));

    m_pDevices->m_volumes.removeVolume(tree.root());
    m_pDevices->m_pNotices->send(tree.root(), false);
    QVERIFY(refresh.wait(10000));
    QCOMPARE(refresh.count(), 2);
    QCOMPARE(refresh.at(1).at(0).toBool(), false);
    QVERIFY(!pCtrl->isDevicePresent());
}

void TestDeviceChanges::twoDriveDevices_data()
{
    // Steps on two devices "A" and "B": "+" mounts with a notice, "=" mounts without one (the device was
    // there already while the agent looked at another), "-" unmounts with a notice. After each step the
    // controller has sent the given number of refreshes in all.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<bool>>("refreshes");
    QTest::addColumn<QString>("shown"); // the device held at the end, "" for none
    // Trace of this row: "=A" only mounts, so no refresh. "+B" brings B in with one true. "-B"
    // gives a false for B leaving and a true for A now shown, three in all.
    QTest::newRow("the second leaves: the first is shown")
        << QStringList{"=A", "+B", "-B"} << QList<int>{0, 1, 3} << QList<bool>{true, false, true} << "TWO-A";
    // B's arrival adds no refresh while A is held; when A leaves, its false is followed by a true
    // for B.
    QTest::newRow("the first leaves: the second is shown")
        << QStringList{"+A", "+B", "-A"} << QList<int>{1, 1, 3} << QList<bool>{true, false, true} << "TWO-B";
    // The last removal leaves nothing to show, so it gives a single false and the count goes from
    // three to four.
    QTest::newRow("both leave: none") << QStringList{"+A", "+B", "-A", "-B"} << QList<int>{1, 1, 3, 4}
                                      << QList<bool>{true, false, true, false} << "";
}

// Two drive-family devices on the machine: the agent holds one at a time, and when the one it holds
// leaves it shows the other, as its start would.
void TestDeviceChanges::twoDriveDevices()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, counts);
    QFETCH(QList<bool>, refreshes);
    QFETCH(QString, shown);
    resetPresence();
    QMap<QString, std::shared_ptr<DriveTree>> trees;
    for (const QString& sName : {QString("A"), QString("B")}) {
        trees[sName] = std::make_shared<DriveTree>();
        QVERIFY(trees[sName]->writeDeviceXml("TWO-" + sName, "SKU-500", "Wendo 500 " + sName));
    }
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    QSignalSpy refresh(pCtrl, &ZeqAgentCtrlMgr::devRefresh);
    for (int i = 0; i < steps.size(); ++i) {
        const QString sStep = steps.at(i);
        const QString sRoot = trees[sStep.mid(1)]->root();
        if (sStep.startsWith('-'))
            m_pDevices->m_volumes.removeVolume(sRoot);
        else
            m_pDevices->m_volumes.addVolume(sRoot, "ZEQ_SYSTEM");
        // An "=" step mounts without a notice, so the controller only meets that device when it
        // looks for another one to show.
        if (!sStep.startsWith('='))
            m_pDevices->m_pNotices->send(sRoot, !sStep.startsWith('-'));
        // The counts add up over the case, so each step waits for the running total.
        QTRY_COMPARE_WITH_TIMEOUT(refresh.count(), counts.at(i), 10000);
    }
    QList<bool> seen;
    for (const QList<QVariant>& args : refresh)
        seen << args.at(0).toBool();
    QCOMPARE(seen, refreshes);
    QCOMPARE(pCtrl->isDevicePresent(), !shown.isEmpty());
    if (!shown.isEmpty()) {
        QCOMPARE(pCtrl->currentDevice().devInfo.sUUID, shown);
        // The UUID's last letter names its tree, so "TWO-A" maps back to tree "A".
        QCOMPARE(pCtrl->currentDrive(), trees[shown.right(1)]->root());
    }
    // Whatever is left goes, with its notice, so that the monitor holds nothing for the next case.
    for (const std::shared_ptr<DriveTree>& pTree : trees) {
        if (m_pDevices->m_volumes.volumeRoots().contains(pTree->root())) {
            m_pDevices->m_volumes.removeVolume(pTree->root());
            m_pDevices->m_pNotices->send(pTree->root(), false);
        }
    }
    // The case ends only once the controller holds no device, so the next one starts from an empty
    // controller.
    QTRY_VERIFY_WITH_TIMEOUT(!pCtrl->isDevicePresent(), 10000);
}

void TestDeviceChanges::silentAtPlugIsToldThenShown_data()
{
    QTest::addColumn<bool>("dataDrive"); // the silent drive: the data drive, else the system drive
    QTest::addColumn<QString>("path");   // the first call that is held
    QTest::addColumn<QString>("name");   // the device the box names
    // When the held call is the description itself, the box cannot take the device's name from it
    // and uses a generic one. In the other rows the description was read, so the box names the
    // model it gives.
    QTest::newRow("system drive, its description") << false << "/device.xml"
                                                   << "Wendo device";
    QTest::newRow("system drive, its map version") << false << "/KORVO/version.map"
                                                   << "Wendo 500";
    QTest::newRow("data drive") << true << "/user.xml"
                                << "Wendo 500";
}

// A Wendo 500 whose drive stops answering at its plug, on real mounted drives: the rider gets one box
// that the device does not answer, and once the drive answers again the device is shown without being
// plugged in again.
void TestDeviceChanges::silentAtPlugIsToldThenShown()
{
    QFETCH(bool, dataDrive);
    QFETCH(QString, path);
    QFETCH(QString, name);
    resetPresence();
    // Long enough that no healthy call of a loaded machine counts as silence.
    AgentTiming::set(AgentTiming::DEVICE_CALL, 3000);
    // Runs on every exit, a skip or a failed check included, so later cases get the 60000 bound
    // back.
    const auto restoreBound = qScopeGuard([] { AgentTiming::set(AgentTiming::DEVICE_CALL, 60000); });
    DriveTree systemTree;
    QVERIFY(systemTree.writeDeviceXml("SILENT-UUID", "SKU-500", "Wendo 500"));
    QVERIFY(systemTree.writeVersion("app", "1.2.3;2012-05-01;\n"));
    QVERIFY(systemTree.writeVersion("map", "3.1;2011-01-01;\n"));
    DriveTree dataTree; // no label: its "user.xml" tells what it is
    QVERIFY(dataTree.writeFile("user.xml", "<user/>"));
    FuseDrive system(systemTree.root());
    FuseDrive data(dataTree.root());
    // Only the drive chosen by the row is held, from the given path on; the hold is set before
    // mounting, so it is in place at the plug.
    FuseDrive& silent = dataDrive ? data : system;
    silent.setSilentOn(path);
    QString sWhy;
    // Where either drive cannot be mounted, the case skips with the reason mount gave.
    if (!system.mount(&sWhy) || !data.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    RecordingNotifier notifier;
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    QSignalSpy refresh(pCtrl, &ZeqAgentCtrlMgr::devRefresh);
    m_pDevices->m_volumes.addVolume(system.root(), "ZEQ_SYSTEM");
    m_pDevices->m_volumes.addVolume(data.root(), QString());
    m_pDevices->m_pNotices->send(system.root(), true);
    m_pDevices->m_pNotices->send(data.root(), true);

    // The box is awaited only after the held call has actually been reached; exactly one must then
    // come, with the title and text below.
    QTRY_VERIFY_WITH_TIMEOUT(silent.silent(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(notifier.m_notices.size(), 1, 20000);
    QCOMPARE(notifier.m_notices.at(0).sTitle, QString("Device"));
    QCOMPARE(notifier.m_notices.at(0).sText,
             QString("Your %1 does not answer. Please disconnect it from your computer and connect it again, "
                     "then try again.")
                 .arg(name));
    // While the drive is silent the device is not shown at all.
    QCOMPARE(refresh.count(), 0);

    // Releasing the hold, with no new notice, must be enough for the device to be shown once.
    // sTaVer takes the map version's first field, "3.1", and the drives come in system, data
    // order.
    silent.answer();
    QTRY_COMPARE_WITH_TIMEOUT(refresh.count(), 1, 20000);
    QCOMPARE(refresh.at(0).at(0).toBool(), true);
    QCOMPARE(pCtrl->currentDevice().devInfo.sUUID, QString("SILENT-UUID"));
    QCOMPARE(pCtrl->currentDevice().devInfo.sTaVer, QString("3.1"));
    QCOMPARE(pCtrl->currentDevice().lstDrive, QStringList({system.root(), data.root()}));
    // Being shown afterwards brings no second box.
    QCOMPARE(notifier.m_notices.size(), 1);

    for (const QString& sRoot : {system.root(), data.root()}) {
        m_pDevices->m_volumes.removeVolume(sRoot);
        m_pDevices->m_pNotices->send(sRoot, false);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!pCtrl->isDevicePresent(), 10000);
}

// Device A does not answer from its plug on, label reads included (or all but its system drive's label),
// for longer than the bound: its one box
// comes from what the system recorded at the plug. Device B, plugged afterwards on another USB port, is
// shown with its own drives, gets no box, and is free for a sync, a backup or an install.
void TestDeviceChanges::healthyDeviceBesideAWhollySilentOne_data()
{
    QTest::addColumn<bool>("systemLabelAnswers"); // A's system drive gives its label, then is silent
    QTest::newRow("every read silent") << false;
    QTest::newRow("system drive's label answers") << true;
}

void TestDeviceChanges::healthyDeviceBesideAWhollySilentOne()
{
    QFETCH(bool, systemLabelAnswers);
    resetPresence();
    // A bound far below the usual 60000, so A stays silent past it within the case's time.
    const int nBoundMs = 1500;
    AgentTiming::set(AgentTiming::DEVICE_CALL, nBoundMs);
    // The search for B's data drive waits as long as it does in use: its drive's notice ends the wait.
    AgentTiming::set(AgentTiming::DRIVE_PASSES, 50);
    AgentTiming::set(AgentTiming::DRIVE_PASS_PAUSE, 50);
    // Puts back the bounds the other cases expect: 60000 for a device call, 2 passes and a pause
    // of 5.
    const auto restoreBound = qScopeGuard([] {
        AgentTiming::set(AgentTiming::DEVICE_CALL, 60000);
        AgentTiming::set(AgentTiming::DRIVE_PASSES, 2);
        AgentTiming::set(AgentTiming::DRIVE_PASS_PAUSE, 5);
    });
    DriveTree systemTreeA;
    QVERIFY(systemTreeA.writeDeviceXml("SILENT-A", "SKU-500", "Wendo 500"));
    DriveTree dataTreeA;
    QVERIFY(dataTreeA.writeFile("user.xml", "<user/>"));
    FuseDrive systemA(systemTreeA.root());
    FuseDrive dataA(dataTreeA.root());
    // "*" holds every read of the drive; in the second row only the description is held on A's
    // system drive.
    systemA.setSilentOn(systemLabelAnswers ? "/device.xml" : "*");
    dataA.setSilentOn("*");
    QString sWhy;
    if (!systemA.mount(&sWhy) || !dataA.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    FakeVolumeInfo& volumes = m_pDevices->m_volumes;
    // The two USB paths differ only in the port at the end, so A's drives and B's drives are
    // recorded on different devices.
    const QString sUsbA = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1";
    const QString sUsbB = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2";
    volumes.setRecord(systemA.root(), FakeVolumeInfo::usbRecord("ZEQ_SYSTEM", sUsbA));
    volumes.setRecord(dataA.root(), FakeVolumeInfo::usbRecord("", sUsbA));
    // Label reads from the fake volume info are held as well, except the system drive's in the
    // second row.
    volumes.setLabelHeld(systemA.root(), !systemLabelAnswers);
    volumes.setLabelHeld(dataA.root(), true);
    // On any exit every hold on A is released, so no call into A is still waiting when its drives
    // go.
    const auto answer = qScopeGuard([&] {
        systemA.answer();
        dataA.answer();
        volumes.setLabelHeld(systemA.root(), false);
        volumes.setLabelHeld(dataA.root(), false);
    });
    RecordingNotifier notifier;
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    QSignalSpy refresh(pCtrl, &ZeqAgentCtrlMgr::devRefresh);
    volumes.addVolume(systemA.root(), "ZEQ_SYSTEM");
    volumes.addVolume(dataA.root(), QString());
    m_pDevices->m_pNotices->send(systemA.root(), true);
    m_pDevices->m_pNotices->send(dataA.root(), true);
    // A's description is never read, so the box names a generic device.
    QTRY_COMPARE_WITH_TIMEOUT(notifier.m_notices.size(), 1, 20000);
    QCOMPARE(
        notifier.m_notices.at(0).sText,
        QString("Your Wendo device does not answer. Please disconnect it from your computer and connect it "
                "again, then try again."));
    // Waits until DeviceCall reports a call into A's data root as stuck before B is plugged.
    QTRY_VERIFY_WITH_TIMEOUT(DeviceCall::isStuck(dataA.root()), 20000);
    QTest::qWait(nBoundMs); // A stays silent past the bound

    DriveTree systemB;
    QVERIFY(systemB.writeDeviceXml("HEALTHY-B", "SKU-500", "Wendo 500"));
    DriveTree dataB;
    // B's data drive carries a rides' folder and the ZEQ_DATA label, and its records give B's own
    // USB path, so its drives cannot be taken for A's.
    QVERIFY(dataB.writeFile("Korvo/Tracks/.keep", ""));
    volumes.setRecord(systemB.root(), FakeVolumeInfo::usbRecord("ZEQ_SYSTEM", sUsbB));
    volumes.setRecord(dataB.root(), FakeVolumeInfo::usbRecord("ZEQ_DATA", sUsbB));
    volumes.addVolume(systemB.root(), "ZEQ_SYSTEM");
    m_pDevices->m_pNotices->send(systemB.root(), true);
    QTest::qWait(100); // its data drive is mounted a moment later
    volumes.addVolume(dataB.root(), "ZEQ_DATA");
    m_pDevices->m_pNotices->send(dataB.root(), true);
    // One refresh only: B is shown, and A never was.
    QTRY_COMPARE_WITH_TIMEOUT(refresh.count(), 1, 20000);
    QCOMPARE(pCtrl->currentDevice().devInfo.sUUID, QString("HEALTHY-B"));
    QCOMPARE(pCtrl->currentDevice().lstDrive, QStringList({systemB.root(), dataB.root()}));
    // The held calls into A must leave the write guard FREE for B.
    QCOMPARE(pCtrl->deviceWriteBusy(), DeviceWriteGuard::FREE);
    // Gives any late box time to come before the count is checked.
    QTest::qWait(200);
    QCOMPARE(notifier.m_notices.size(), 1);

    for (const QString& sRoot : {systemB.root(), dataB.root(), systemA.root(), dataA.root()}) {
        volumes.removeVolume(sRoot);
        m_pDevices->m_pNotices->send(sRoot, false);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!pCtrl->isDevicePresent(), 10000);
}

void TestDeviceChanges::arrivalWritesTheClocksDate_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("connect");
    // The rows take a month and day below ten, which must be padded to two digits. They also take
    // a time a minute before midnight, which must still date that day, and a leap day, across both
    // families.
    QTest::newRow("drive, single digits") << QDateTime(QDate(2031, 2, 3), QTime(9, 5)) << 2 << "2031/02/03";
    QTest::newRow("serial, last minute of a year")
        << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)) << 1 << "1999/12/31";
    QTest::newRow("drive, leap day") << QDateTime(QDate(2028, 2, 29), QTime(0, 0)) << 2 << "2028/02/29";
}

void TestDeviceChanges::arrivalWritesTheClocksDate()
{
    QFETCH(QDateTime, now);
    QFETCH(int, family);
    QFETCH(QString, connect);
    resetPresence();
    FakeClock clock;
    clock.setNow(now);
    // The override makes the controller read the fake clock for the connect date.
    PlatformOverride platform;
    platform.setClock(&clock);
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    pCtrl->notityWendoDev(notice(true, family, "DATED-UUID"));
    QVERIFY(pCtrl->isDevicePresent());
    QCOMPARE(AgentSettings().getDeviceString("DATED-UUID", "connect"), connect);
    // The dated device is removed again so it does not stay held for the next case.
    resetPresence();
}

void TestDeviceChanges::presence_data()
{
    QTest::addColumn<QList<int>>("steps"); // +1/-1 serial arrival/removal, +2/-2 drive
    QTest::addColumn<QList<bool>>("refreshes");
    QTest::newRow("arrival then removal") << QList<int>({2, -2}) << QList<bool>({true, false});
    // A serial arrival while a drive device is held is ignored and gives no refresh; removals with
    // nothing held give none either.
    QTest::newRow("second arrival ignored") << QList<int>({2, 1, -2}) << QList<bool>({true, false});
    QTest::newRow("removal with nothing attached") << QList<int>({-2, -1}) << QList<bool>();
    // A serial removal does not remove the held drive device; only the drive removal gives the
    // false.
    QTest::newRow("other family's removal ignored") << QList<int>({2, -1, -2}) << QList<bool>({true, false});
}

void TestDeviceChanges::presence()
{
    QFETCH(QList<int>, steps);
    QFETCH(QList<bool>, refreshes);
    resetPresence();
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    QSignalSpy refresh(pCtrl, &ZeqAgentCtrlMgr::devRefresh);
    // Notices go straight to notityWendoDev and the spy is read right after, so each devRefresh
    // must be emitted within that call.
    for (int nStep : steps)
        pCtrl->notityWendoDev(notice(nStep > 0, qAbs(nStep), qAbs(nStep) == 1 ? "SERIAL-1" : "DRIVE-1"));
    QList<bool> seen;
    for (const QList<QVariant>& args : refresh)
        seen << args.at(0).toBool();
    QCOMPARE(seen, refreshes);
}

void TestDeviceChanges::updateSetting_data()
{
    QTest::addColumn<QString>("updateLine"); // empty: no file
    QTest::addColumn<QString>("mapLine");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("update");
    QTest::addColumn<QString>("releaseUrl");
    QTest::newRow("neither") << ""
                             << "" << 2 << "false"
                             << "";
    // The release link is the sixth ";"-separated field of the update line. A line shorter than
    // that still sets "update" to true, with an empty link.
    QTest::newRow("update line") << "APPLICATION;a;b;c;d;https://r.example/u;g"
                                 << "" << 2 << "true"
                                 << "https://r.example/u";
    QTest::newRow("short update line") << "APPLICATION;a"
                                       << "" << 2 << "true"
                                       << "";
    // From the map script the link is the ninth field on a "Map" line. On a "SellMapCredits" line
    // it is the tenth field for the drive family but the ninth for the serial family.
    QTest::newRow("map line, drive family")
        << ""
        << "Map;1;2;3;4;5;6;7;https://r.example/m;https://r.example/c" << 2 << "true"
        << "https://r.example/m";
    QTest::newRow("credits line, drive family")
        << ""
        << "SellMapCredits;1;2;3;4;5;6;7;https://r.example/m;https://r.example/c" << 2 << "true"
        << "https://r.example/c";
    QTest::newRow("credits line, serial family")
        << ""
        << "SellMapCredits;1;2;3;4;5;6;7;https://r.example/m;x" << 1 << "true"
        << "https://r.example/m";
}

void TestDeviceChanges::updateSetting()
{
    QFETCH(QString, updateLine);
    QFETCH(QString, mapLine);
    QFETCH(int, family);
    QFETCH(QString, update);
    QFETCH(QString, releaseUrl);
    resetPresence();
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    // Each row gets its own device from its tag: "map line, drive family" becomes
    // "UPD-map-line-drive-family", so settings from one row cannot show in the next.
    const QString sUUID = QString("UPD-%1").arg(QTest::currentDataTag()).replace(' ', '-').remove(',');
    pCtrl->notityWendoDev(notice(true, family, sUUID));
    // Both scripts are removed first, so one left by an earlier row or case is not read.
    QFile::remove(AgentFolders::tempPath("Update.script"));
    QFile::remove(AgentFolders::tempPath("map.script"));
    if (!updateLine.isEmpty())
        QVERIFY(WorkFile::writeText(AgentFolders::tempPath("Update.script"), updateLine + "\n"));
    if (!mapLine.isEmpty())
        QVERIFY(WorkFile::writeText(AgentFolders::tempPath("map.script"), mapLine + "\n"));
    pCtrl->doUpdateSetting();
    AgentSettings settings;
    QCOMPARE(settings.getDeviceString(sUUID, "update"), update);
    QCOMPARE(settings.getDeviceString(sUUID, "releaseurl"), releaseUrl);
}

void TestDeviceChanges::agentUpdateTest_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("after");
    // With AGENT as the first line an update is available and the file is cut to that line alone.
    // With APPLICATION first, the AGENT line further down does not count and the file is left
    // untouched.
    QTest::newRow("agent first") << "AGENT;1;2\nAPPLICATION;3\n" << true << "AGENT;1;2\n";
    QTest::newRow("application first") << "APPLICATION;3\nAGENT;1;2\n"
                                       << false << "APPLICATION;3\nAGENT;1;2\n";
    QTest::newRow("empty") << "" << false << "";
}

void TestDeviceChanges::agentUpdateTest()
{
    QFETCH(QString, content);
    QFETCH(bool, available);
    QFETCH(QString, after);
    const QString sPath = AgentFolders::tempPath("Update.script");
    QVERIFY(WorkFile::writeText(sPath, content));
    QCOMPARE(ZeqAgentCtrlMgr::getInstance()->checkWendoAgentUpdateAvailable(), available);
    QCOMPARE(QString::fromUtf8(TestFolders::readFile(sPath)), after);
}

void TestDeviceChanges::checksum_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("match");
    QTest::addColumn<bool>("kept");
    // The right checksum is the MD5 of the file's content as hex; the upper-case row shows the
    // comparison ignores case.
    const QString sRight =
        QString::fromLatin1(QCryptographicHash::hash("map data", QCryptographicHash::Md5).toHex());
    QTest::newRow("match") << sRight << true << true;
    QTest::newRow("match upper case") << sRight.toUpper() << true << true;
    // Thirty-two "f" characters, the length of an MD5 hex string, are accepted without comparing;
    // a wrong checksum returns false and also deletes the file.
    QTest::newRow("all f skips the check") << QString(32, 'f') << true << true;
    QTest::newRow("mismatch deletes") << QString(32, '0') << false << false;
}

void TestDeviceChanges::checksum()
{
    QFETCH(QString, server);
    QFETCH(bool, match);
    QFETCH(bool, kept);
    const QString sFile = AgentFolders::tempPath("map.7z");
    QVERIFY(TestFolders::writeFile(sFile, "map data"));
    QCOMPARE(ZeqAgentCtrlMgr::getInstance()->ChkFileCheckSume(sFile, server), match);
    QCOMPARE(QFile::exists(sFile), kept);
}

QTEST_GUILESS_MAIN(TestDeviceChanges)
#include "tst_devicechanges.moc"
