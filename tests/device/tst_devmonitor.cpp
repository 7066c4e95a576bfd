/*
 * Tests DevMonitorThread, which turns drive and serial-port notices into records of attached
 * devices, sent through its notityWendoDev signal. The monitor reads volumes through
 * FakeVolumeInfo or StuckVolumeInfo and ports through FakeSerialPorts; drives are DriveTree
 * folders, FUSE mounts or stuck volumes, and a serial device is a SerialDeviceSim on a
 * pseudo-terminal. Most tests call checkWendo500Dev or checkWendo100Dev directly on an unstarted
 * monitor and watch the signal with a QSignalSpy. The thread tests start it, feed notifyDev and
 * collect records in a Recorder. init shortens the search timing; cleanup unlists every tree,
 * frees it and restores the timing defaults.
 */
#include "core/AgentTiming.h"
#include "device/DevMonitorThread.h"
#include "platform/DeviceCall.h"
#include "platform/DevicePath.h"
#include "support/DriveTree.h"
#include "support/FakeSerialPorts.h"
#include "support/FakeVolumeInfo.h"
#include "support/FuseDrive.h"
#include "support/HangGuard.h"
#include "support/SerialDeviceSim.h"
#include "support/StuckVolumeInfo.h"
#include "support/TestFolders.h"

#include <QSignalSpy>
#include <QtTest>

// Receives the monitor's signal the way the controller does: queued into this thread.
class Recorder : public QObject
{
    Q_OBJECT

public:
    // Every record received, in arrival order; lstThreads holds, at the same index, the thread the
    // slot ran in.
    QList<Worker::DEVINFOEX> lstRecords;
    QList<QThread*> lstThreads;

public slots:
    // Connected with the default connection type from a monitor thread, so this runs in the
    // Recorder's own thread once the event loop delivers it; tests read the lists only after QTRY
    // waits, which spin that loop.
    void notityWendoDev(Worker::DEVINFOEX devinfo)
    {
        lstRecords.append(devinfo);
        lstThreads.append(QThread::currentThread());
    }
};

// Each test builds its drives and ports on the shared fakes, then drives a fresh monitor. The
// record's type is 2 for the drive family and 1 for the serial family, as the checks below show.
class TestDevMonitor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void systemDriveByDeviceXmlOnly();
    void dataDriveRecognised_data();
    void dataDriveRecognised();
    void missingIdentityIsNoDevice_data();
    void missingIdentityIsNoDevice();
    void recordCarriesVersions();
    void noDataDrive();
    void removalOfSystemRootGivesOneRemoval();
    void dataDriveMountedFirst();
    void unrelatedDrivesChangeNothing();

    void serialIdentity();
    void serialRemovalAndReturn();
    void emptyUuidIsNotReported();
    void secondSerialPortIsNoRemoval();
    void failedFieldKeepsSameDevicesValue();
    void familiesDoNotRemoveEachOther();

    void startupScanPrefersSerial();
    void startupScanFindsDriveInMonitorThread();
    void removalTellsOfTheOtherFamilysDevice();
    void noticesBeforeStartAreChecked();
    void searchRunsOffTheCallersThread();
    void stopEndsASearch();
    void systemDriveGoneDuringSearch();
    void freeSpace();

    void hostileDriveFile_data();
    void hostileDriveFile();
    void stopIsBoundedWhenACheckHangs();
    void silentLabelHoldsNoOtherDevice();
    void dataDriveTellingLateWakesTheSearch();
    void drivesPairWithinTheirUsbDevice();
    void usbIdsOfAnIdentifiedDeviceAreKnown();
    void loneSilentDataDriveIsTold();

private:
    // Lists the drive at once. Defaults give a system drive labelled ZEQ_SYSTEM whose device.xml
    // carries UUID-500, so most tests expect that UUID in their records.
    DriveTree* addSystemDrive(const QString& sLabel = "ZEQ_SYSTEM", const QString& sUuid = "UUID-500");
    // A system drive not yet among the volumes: a running monitor cannot look at it while the test fills
    // it. showDrive then lists it whole, as a mount shows a drive.
    DriveTree* newSystemDrive(const QString& sLabel, const QString& sUuid);
    // Adds the tree's root to the fake volumes under the tree's label; from then on a listing of
    // the volumes includes it.
    void showDrive(const DriveTree* pTree);
    // Like a system drive it is listed at once; the Korvo/Tracks file alone does not make it a
    // data drive, as the unlabelled rows of dataDriveRecognised expect no pairing.
    DriveTree* addDataDrive(const QString& sLabel = "ZEQ_DATA");
    // A monitor that is not started: its check methods run in the caller's thread, so a QSignalSpy
    // sees their signals directly.
    std::unique_ptr<DevMonitorThread> makeMonitor();
    // A started monitor whose notices the recorder receives.
    std::unique_ptr<DevMonitorThread> startRecordedMonitor(Recorder& recorder);
    // Returns false when the simulator cannot start; the serial tests then skip, since it needs a
    // pseudo-terminal.
    bool startSim(const QString& sUuid = "UUID-100");
    // Waits until the monitor has listed the volumes nPasses more times: a search is passing.
    bool waitForSearchPasses(int nBefore, int nPasses);

    // Built fresh in init and dropped last in cleanup, after the volumes are unlisted and the
    // trees freed.
    std::unique_ptr<TestFolders> m_pFolders;
    // Shared by every monitor a test makes; init clears it, and rootListings counts how often a
    // monitor has listed the volumes.
    FakeVolumeInfo m_volumes;
    FakeSerialPorts m_ports;
    // Owns every DriveTree the helpers create; the raw pointers they hand out stay valid until
    // cleanup, because the vector moves only the unique_ptrs when it grows, not the trees.
    std::vector<std::unique_ptr<DriveTree>> m_trees;
    // Reset first in cleanup, before the volumes and trees go.
    std::unique_ptr<SerialDeviceSim> m_pSim;
};

namespace
{
// A notice for the root sPath: an arrival when bArrival is true, a removal otherwise.
UsbNotification::USBNOTIFYINFO notice(const QString& sPath, bool bArrival)
{
    return UsbNotification::USBNOTIFYINFO{sPath, bArrival};
}

// The first argument of the nIndex-th emission the spy caught, as a record; the caller must have
// checked that the spy holds that many.
Worker::DEVINFOEX recordAt(const QSignalSpy& spy, int nIndex)
{
    return spy.at(nIndex).at(0).value<Worker::DEVINFOEX>();
}
} // namespace

void TestDevMonitor::init()
{
    // A new TestFolders per test, so files of one test do not reach the next.
    m_pFolders = std::make_unique<TestFolders>(true);
    m_volumes.clear();
    m_ports.clear();
    // Few passes with a short pause make a search for a missing data drive end soon; tests that
    // need a long search raise these again, and cleanup puts back the defaults.
    AgentTiming::set(AgentTiming::DRIVE_PASSES, 3);
    AgentTiming::set(AgentTiming::DRIVE_PASS_PAUSE, 1);
}

void TestDevMonitor::cleanup()
{
    // The simulator goes before the trees are unlisted and freed.
    m_pSim.reset();
    // Unlist each tree before freeing it, so no volume stays listed with a root whose tree is
    // gone.
    for (const auto& pTree : m_trees)
        m_volumes.removeVolume(pTree->root());
    m_trees.clear();
    AgentTiming::resetDefaults();
    m_pFolders.reset();
}

bool TestDevMonitor::waitForSearchPasses(int nBefore, int nPasses)
{
    // Counts listings rather than time: a search lists the volumes once per pass. For example
    // nBefore 5 and nPasses 3 waits for rootListings to reach 8, or fails after 20 s.
    return QTest::qWaitFor([this, nBefore, nPasses] { return m_volumes.rootListings() >= nBefore + nPasses; },
                           20000);
}

DriveTree* TestDevMonitor::addSystemDrive(const QString& sLabel, const QString& sUuid)
{
    // Fills the drive before listing it, so a running monitor can never list it half-written.
    DriveTree* pTree = newSystemDrive(sLabel, sUuid);
    showDrive(pTree);
    return pTree;
}

DriveTree* TestDevMonitor::newSystemDrive(const QString& sLabel, const QString& sUuid)
{
    // Kept in m_trees so cleanup unlists and frees it even when the test fails before showing it.
    m_trees.push_back(std::make_unique<DriveTree>());
    DriveTree* pTree = m_trees.back().get();
    pTree->setLabel(sLabel);
    // The device.xml carries a SKU, a display name, a version and a model besides the UUID;
    // missingIdentityIsNoDevice shows that an empty id, SKU or display name makes the drive no
    // device.
    pTree->writeDeviceXml(sUuid, "SKU-500", "Wendo 500", "2.1.0", "Z500");
    return pTree;
}

void TestDevMonitor::showDrive(const DriveTree* pTree)
{
    // Uses the tree's own label, so newSystemDrive's label is the one the volume list shows.
    m_volumes.addVolume(pTree->root(), pTree->label());
}

DriveTree* TestDevMonitor::addDataDrive(const QString& sLabel)
{
    // Owned by m_trees, so cleanup unlists it as well.
    m_trees.push_back(std::make_unique<DriveTree>());
    DriveTree* pTree = m_trees.back().get();
    pTree->setLabel(sLabel);
    pTree->writeFile("Korvo/Tracks/.keep", "");
    m_volumes.addVolume(pTree->root(), sLabel);
    return pTree;
}

std::unique_ptr<DevMonitorThread> TestDevMonitor::makeMonitor()
{
    // Connects the monitor to the shared fakes; each call makes an independent monitor with no
    // memory of earlier tests.
    return std::make_unique<DevMonitorThread>(&m_volumes, &m_ports, SerialLinkFactory());
}

std::unique_ptr<DevMonitorThread> TestDevMonitor::startRecordedMonitor(Recorder& recorder)
{
    // The connection is made before start, so records of the start-up scan reach the recorder too.
    auto pMonitor = makeMonitor();
    // The recorder lives in this thread and the signal comes from the monitor's, so delivery is
    // queued.
    connect(pMonitor.get(), &DevMonitorThread::notityWendoDev, &recorder, &Recorder::notityWendoDev);
    pMonitor->start();
    return pMonitor;
}

bool TestDevMonitor::startSim(const QString& sUuid)
{
    // A fresh simulator per call; the earlier one, if any, ends here.
    m_pSim = std::make_unique<SerialDeviceSim>();
    if (!m_pSim->start())
        return false;
    // The identity the sim answers with; serialIdentity expects exactly these fields in the
    // record.
    m_pSim->setIdentity(sUuid, "SKU-100", "Wendo 100", "1.0.7");
    m_ports.addPortWithoutIds("/dev/ttyS0"); // a port of the machine itself, listed first
    // The device's port with vendor and product ids, listed after the id-less one; tests re-add it
    // with the same ids after removing it.
    m_ports.addPort(m_pSim->portName(), 0x0483, 0x5740);
    return true;
}

// ---- drive family ----

void TestDevMonitor::systemDriveByDeviceXmlOnly()
{
    // An empty label: only device.xml can make this a system drive.
    DriveTree* pSystem = addSystemDrive("");
    DriveTree* pData = addDataDrive();
    auto pMonitor = makeMonitor();
    QSignalSpy spy(pMonitor.get(), &DevMonitorThread::notityWendoDev);
    // The check's return value is true exactly when it emitted a record, which the count below
    // confirms.
    QVERIFY(pMonitor->checkWendo500Dev(notice(pSystem->root(), true)));
    QCOMPARE(spy.count(), 1);
    const Worker::DEVINFOEX record = recordAt(spy, 0);
    QVERIFY(record.bArrival);
    QCOMPARE(record.type, 2);
    // The system drive comes first, then the data drive it paired with; the other tests expect the
    // same order.
    QCOMPARE(record.lstDrive, QStringList({pSystem->root(), pData->root()}));
    QCOMPARE(record.devInfo.sUUID, QString("UUID-500"));
}

void TestDevMonitor::dataDriveRecognised_data()
{
    // The data drive's label, whether it also carries a user.xml, and whether the monitor should
    // pair it with the system drive.
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("userXml");
    QTest::addColumn<bool>("found");
    // Rows show the rules: the label is matched regardless of case, two prefixes are accepted,
    // trailing spaces are ignored, a longer name such as ZEQ_DATA2 is refused, and a user.xml
    // makes any drive a data drive even without a fitting label.
    QTest::newRow("ZEQ_DATA") << "ZEQ_DATA" << false << true;
    QTest::newRow("lower case") << "zeq_data" << false << true;
    QTest::newRow("second brand") << "QRV_DATA" << false << true;
    QTest::newRow("second brand mixed case") << "Qrv_Data" << false << true;
    QTest::newRow("padded label") << "ZEQ_DATA   " << false << true;
    QTest::newRow("no label, user.xml") << "" << true << true;
    QTest::newRow("other label, user.xml") << "STICK" << true << true;
    QTest::newRow("near miss") << "ZEQ_DATA2" << false << false;
    QTest::newRow("no label") << "" << false << false;
}

void TestDevMonitor::dataDriveRecognised()
{
    QFETCH(QString, label);
    QFETCH(bool, userXml);
    QFETCH(bool, found);
    // The system drive's own label is lower case, so its case does not matter either.
    DriveTree* pSystem = addSystemDrive("zeq_system");
    DriveTree* pData = addDataDrive(label);
    // Written as USER.XML: the file name is matched regardless of case.
    if (userXml)
        QVERIFY(pData->writeFile("USER.XML", "<user/>"));
    auto pMonitor = makeMonitor();
    QSignalSpy spy(pMonitor.get(), &DevMonitorThread::notityWendoDev);
    QVERIFY(pMonitor->checkWendo500Dev(notice(pSystem->root(), true)));
    QCOMPARE(spy.count(), 1);
    // Either way the system drive is reported; only whether the data drive is added differs.
    const QStringList expected =
        found ? QStringList{pSystem->root(), pData->root()} : QStringList{pSystem->root()};
    QCOMPARE(recordAt(spy, 0).lstDrive, expected);
}

void TestDevMonitor::missingIdentityIsNoDevice_data()
{
    QTest::addColumn<QByteArray>("xml");
    // Each row leaves out or empties one identity field, or breaks the XML; an empty QString and
    // "" are tried for the SKU alike.
    QTest::newRow("no skuid") << DriveTree::deviceXml("U1", QString(), "Wendo", "1", "Z");
    QTest::newRow("empty skuid") << DriveTree::deviceXml("U1", "", "Wendo", "1", "Z");
    QTest::newRow("empty id") << DriveTree::deviceXml("", "S1", "Wendo", "1", "Z");
    QTest::newRow("empty displayname") << DriveTree::deviceXml("U1", "S1", "", "1", "Z");
    QTest::newRow("not xml") << QByteArray("<device>");
}

void TestDevMonitor::missingIdentityIsNoDevice()
{
    QFETCH(QByteArray, xml);
    DriveTree* pSystem = addSystemDrive();
    // Overwrites the good device.xml that addSystemDrive wrote.
    QVERIFY(pSystem->writeFile("device.xml", xml));
    auto pMonitor = makeMonitor();
    QSignalSpy spy(pMonitor.get(), &DevMonitorThread::notityWendoDev);
    // Neither an arrival nor a removal of a drive that never identified yields a record.
    QVERIFY(!pMonitor->checkWendo500Dev(notice(pSystem->root(), true)));
    QVERIFY(!pMonitor->checkWendo500Dev(notice(pSystem->root(), false)));
    QCOMPARE(spy.count(), 0);
}

void TestDevMonitor::recordCarriesVersions()
{
    DriveTree* pSystem = addSystemDrive();
    // The file is written as Device.XML and the lower-case one removed, so the monitor finds
    // device.xml regardless of case.
    QVERIFY(pSystem->writeFile("Device.XML", DriveTree::deviceXml("U7", "S7", "Wendo 510", "3.0", "Z510")));
    QVERIFY(QFile::remove(pSystem->root() + "device.xml"));
    // Each version file's first field before ';' is taken: "1.2.3;2012-05-01;1234;\r\n" gives
    // 1.2.3, and "7" without any ';' gives 7.
    QVERIFY(pSystem->writeVersion("app", "1.2.3;2012-05-01;1234;\r\n"));
    QVERIFY(pSystem->writeVersion("osm", "5.0;2016-06-06;\n"));
    QVERIFY(pSystem->writeVersion("map", "3.1;2011-01-01;\n"));
    // The nq file feeds sTaVer and sTaDate (9.0, 2014-02-02) even though a map file is present;
    // hostileDriveFile shows that 3.1 from the map is taken when nq cannot be read.
    QVERIFY(pSystem->writeVersion("nq", "9.0;2014-02-02;\n"));
    QVERIFY(pSystem->writeVersion("bm", "7"));
    auto pMonitor = makeMonitor();
    QSignalSpy spy(pMonitor.get(), &DevMonitorThread::notityWendoDev);
    QVERIFY(pMonitor->checkWendo500Dev(notice(pSystem->root(), true)));
    const Worker::DEVINFO info = recordAt(spy, 0).devInfo;
    QCOMPARE(QStringList({info.sUUID, info.sSkuID, info.sModel, info.sHWName, info.sFirmware}),
             QStringList({"U7", "S7", "Z510", "Wendo 510", "3.0"}));
    // No country file was written, so sCountryVer comes out as "0".
    QCOMPARE(QStringList({info.sAppVer, info.sBmVer, info.sOsmVer, info.sTaVer, info.sCountryVer}),
             QStringList({"1.2.3", "7", "5.0", "9.0", "0"}));
    QCOMPARE(QStringList({info.sTaDate, info.sOsmDate, info.sReserved}),
             QStringList({"2014-02-02", "2016-06-06", ""}));
    QVERIFY(!info.bTaMap);
}

void TestDevMonitor::noDataDrive()
{
    DriveTree* pSystem = addSystemDrive();
    auto pMonitor = makeMonitor();
    QSignalSpy spy(pMonitor.get(), &DevMonitorThread::notityWendoDev);
    // Without a data drive the system drive is still reported, alone.
    QVERIFY(pMonitor->checkWendo500Dev(notice(pSystem->root(), true)));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(recordAt(spy, 0).lstDrive, QStringList({pSystem->root()}));
}

void TestDevMonitor::removalOfSystemRootGivesOneRemoval()
{
    DriveTree* pSystem = addSystemDrive();
    DriveTree* pData = addDataDrive();
    auto pMonitor = makeMonitor();
    QSignalSpy spy(pMonitor.get(), &DevMonitorThread::notityWendoDev);
    // The arrival found both drives; the removal must carry both back.
    QVERIFY(pMonitor->checkWendo500Dev(notice(pSystem->root(), true)));
    // Both drives go; their notices come one after the other.
    m_volumes.removeVolume(pSystem->root());
    // Both are unlisted before any removal notice is checked, as when the device is pulled.
    m_volumes.removeVolume(pData->root());
    // The system root's removal emits the one removal record.
    QVERIFY(pMonitor->checkWendo500Dev(notice(pSystem->root(), false)));
    // The data drive's notice finds its device already removed, so it emits nothing more.
    QVERIFY(!pMonitor->checkWendo500Dev(notice(pData->root(), false)));
    QCOMPARE(spy.count(), 2);
    const Worker::DEVINFOEX removal = recordAt(spy, 1);
    QVERIFY(!removal.bArrival);
    QCOMPARE(removal.type, 2);
    QCOMPARE(removal.devInfo.sUUID, QString("UUID-500"));
    QCOMPARE(removal.lstDrive, QStringList({pSystem->root(), pData->root()}));
    // Plugged in again: a new arrival.
    m_volumes.addVolume(pSystem->root(), "ZEQ_SYSTEM");
    // After the removal the monitor no longer holds the device, so the same root arrives again as
    // new.
    QVERIFY(pMonitor->checkWendo500Dev(notice(pSystem->root(), true)));
    QCOMPARE(spy.count(), 3);
    QVERIFY(recordAt(spy, 2).bArrival);
}

void TestDevMonitor::dataDriveMountedFirst()
{
    DriveTree* pData = addDataDrive();
    DriveTree* pSystem = addSystemDrive();
    auto pMonitor = makeMonitor();
    QSignalSpy spy(pMonitor.get(), &DevMonitorThread::notityWendoDev);
    // The data drive's notice finds the system drive already listed and reports the device with
    // the system drive first.
    QVERIFY(pMonitor->checkWendo500Dev(notice(pData->root(), true)));
    // The system drive's own notice then adds nothing: the device is already held.
    QVERIFY(!pMonitor->checkWendo500Dev(notice(pSystem->root(), true)));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(recordAt(spy, 0).lstDrive, QStringList({pSystem->root(), pData->root()}));
}

void TestDevMonitor::unrelatedDrivesChangeNothing()
{
    DriveTree* pSystem = addSystemDrive();
    // Labelled STICK and without user.xml, so it is no data drive; the system drive's record thus
    // holds no second drive.
    DriveTree* pStick = addDataDrive("STICK");
    auto pMonitor = makeMonitor();
    QSignalSpy spy(pMonitor.get(), &DevMonitorThread::notityWendoDev);
    // An unrelated arrival before any device is held emits nothing.
    QVERIFY(!pMonitor->checkWendo500Dev(notice(pStick->root(), true)));
    QVERIFY(pMonitor->checkWendo500Dev(notice(pSystem->root(), true)));
    // Removing an unrelated drive does not remove the held device.
    QVERIFY(!pMonitor->checkWendo500Dev(notice(pStick->root(), false)));
    QVERIFY(!pMonitor->checkWendo500Dev(notice(pSystem->root(), true))); // already present
    QCOMPARE(spy.count(), 1);
}

// ---- serial family ----

void TestDevMonitor::serialIdentity()
{
    if (!startSim())
        QSKIP("no pseudo-terminal available");
    auto pMonitor = makeMonitor();
    QSignalSpy spy(pMonitor.get(), &DevMonitorThread::notityWendoDev);
    // Scans the ports: /dev/ttyS0 without ids is passed over and the sim's port answers.
    QVERIFY(pMonitor->checkWendo100Dev());
    QCOMPARE(spy.count(), 1);
    const Worker::DEVINFOEX record = recordAt(spy, 0);
    QVERIFY(record.bArrival);
    QCOMPARE(record.type, 1);
    QCOMPARE(record.sComPort, m_pSim->portName());
    QCOMPARE(QStringList({record.devInfo.sUUID, record.devInfo.sSkuID, record.devInfo.sHWName,
                          record.devInfo.sFirmware}),
             QStringList({"UUID-100", "SKU-100", "Wendo 100", "1.0.7"}));
    // The serial family has no model and no drives in its record, only the port.
    QCOMPARE(record.devInfo.sModel, QString());
    QVERIFY(record.lstDrive.isEmpty());
}

void TestDevMonitor::serialRemovalAndReturn()
{
    if (!startSim())
        QSKIP("no pseudo-terminal available");
    auto pMonitor = makeMonitor();
    QSignalSpy spy(pMonitor.get(), &DevMonitorThread::notityWendoDev);
    QVERIFY(pMonitor->checkWendo100Dev());
    // Each check compares with the device it holds, so an unchanged port emits nothing.
    QVERIFY(!pMonitor->checkWendo100Dev()); // still there: nothing new
    m_ports.removePort(m_pSim->portName());
    // The port is no longer listed, so the held device is reported removed.
    QVERIFY(pMonitor->checkWendo100Dev());
    QVERIFY(!pMonitor->checkWendo100Dev()); // gone stays gone
    QCOMPARE(spy.count(), 2);
    const Worker::DEVINFOEX removal = recordAt(spy, 1);
    QVERIFY(!removal.bArrival);
    QCOMPARE(removal.type, 1);
    QCOMPARE(removal.sComPort, m_pSim->portName());
    QCOMPARE(removal.devInfo.sUUID, QString("UUID-100"));
    // Same port and ids again: a new arrival.
    m_ports.addPort(m_pSim->portName(), 0x0483, 0x5740);
    QVERIFY(pMonitor->checkWendo100Dev());
    QCOMPARE(spy.count(), 3);
    QVERIFY(recordAt(spy, 2).bArrival);
}

void TestDevMonitor::emptyUuidIsNotReported()
{
    // An empty UUID from the sim: a device with it is not reported.
    if (!startSim(""))
        QSKIP("no pseudo-terminal available");
    auto pMonitor = makeMonitor();
    QSignalSpy spy(pMonitor.get(), &DevMonitorThread::notityWendoDev);
    QVERIFY(!pMonitor->checkWendo100Dev());
    // From now on the sim gives no answer to 0xA2 frames.
    m_pSim->setSilent(0xA2); // no UUID at all
    QVERIFY(!pMonitor->checkWendo100Dev());
    QCOMPARE(spy.count(), 0);
    // One frame from the first check plus two from the second: 1 + 2 = 3.
    QCOMPARE(m_pSim->frameCount(0xA2), 3); // the second check retried the silent read once
}

void TestDevMonitor::secondSerialPortIsNoRemoval()
{
    if (!startSim())
        QSKIP("no pseudo-terminal available");
    auto pMonitor = makeMonitor();
    QSignalSpy spy(pMonitor.get(), &DevMonitorThread::notityWendoDev);
    QVERIFY(pMonitor->checkWendo100Dev());
    // A second simulator whose port is listed before the held device's own.
    SerialDeviceSim second;
    QVERIFY(second.start());
    m_ports.clear();
    m_ports.addPort(second.portName(), 0x0483, 0x5740); // listed before the device's own port
    m_ports.addPort(m_pSim->portName(), 0x0483, 0x5740);
    // The held device's port is still listed, so there is no removal and no new arrival, whatever
    // comes before it in the list.
    QVERIFY(!pMonitor->checkWendo100Dev());
    m_ports.addPortWithoutIds("/dev/ttyS1");
    QVERIFY(!pMonitor->checkWendo100Dev());
    QCOMPARE(spy.count(), 1);
    // The second port received no frame at all.
    QCOMPARE(second.frames().size(), 0); // one device at a time: the other is not even asked
}

void TestDevMonitor::failedFieldKeepsSameDevicesValue()
{
    if (!startSim())
        QSKIP("no pseudo-terminal available");
    auto pMonitor = makeMonitor();
    QSignalSpy spy(pMonitor.get(), &DevMonitorThread::notityWendoDev);
    // Record 0 is the arrival; the removal below is record 1.
    QVERIFY(pMonitor->checkWendo100Dev());
    m_ports.removePort(m_pSim->portName());
    QVERIFY(pMonitor->checkWendo100Dev());
    // The sim stays silent on 0x85 for the next check; record 2 still carries firmware 1.0.7
    // because it is the same UUID as before.
    m_pSim->setSilent(0x85);
    m_ports.addPort(m_pSim->portName(), 0x0483, 0x5740);
    QVERIFY(pMonitor->checkWendo100Dev());
    QCOMPARE(recordAt(spy, 2).devInfo.sFirmware, QString("1.0.7"));
    // Another device on the port does not inherit the firmware of the one before.
    m_ports.removePort(m_pSim->portName());
    QVERIFY(pMonitor->checkWendo100Dev());
    // A new UUID while 0x85 stays silent: record 4 gets an empty firmware, not the value kept from
    // UUID-500's predecessor.
    m_pSim->setIdentity("UUID-OTHER", "SKU-100", "Wendo 100", "9.9.9");
    m_pSim->setSilent(0x85);
    m_ports.addPort(m_pSim->portName(), 0x0483, 0x5740);
    QVERIFY(pMonitor->checkWendo100Dev());
    QCOMPARE(recordAt(spy, 4).devInfo.sUUID, QString("UUID-OTHER"));
    QCOMPARE(recordAt(spy, 4).devInfo.sFirmware, QString());
}

void TestDevMonitor::familiesDoNotRemoveEachOther()
{
    if (!startSim())
        QSKIP("no pseudo-terminal available");
    DriveTree* pSystem = addSystemDrive();
    auto pMonitor = makeMonitor();
    QSignalSpy spy(pMonitor.get(), &DevMonitorThread::notityWendoDev);
    // Record 0, the serial arrival; the drive arrival below is record 1.
    QVERIFY(pMonitor->checkWendo100Dev());
    QVERIFY(pMonitor->checkWendo500Dev(notice(pSystem->root(), true)));
    // An unrelated drive going away, and the serial port still listed: nothing.
    QVERIFY(!pMonitor->checkWendo500Dev(notice("/media/elsewhere/", false)));
    QVERIFY(!pMonitor->checkWendo100Dev());
    // The drive device goes: one removal of family 2, the serial device stays.
    m_volumes.removeVolume(pSystem->root());
    // Record 2: the drive family's removal, while the serial device stays held.
    QVERIFY(pMonitor->checkWendo500Dev(notice(pSystem->root(), false)));
    QVERIFY(!pMonitor->checkWendo100Dev());
    // The serial device goes: one removal of family 1, whatever the drives did before.
    m_ports.removePort(m_pSim->portName());
    // Record 3: the serial family's removal, unaffected by the drive family's earlier one.
    QVERIFY(pMonitor->checkWendo100Dev());
    QCOMPARE(spy.count(), 4);
    QCOMPARE(QList<int>({recordAt(spy, 2).type, int(recordAt(spy, 2).bArrival)}), QList<int>({2, 0}));
    QCOMPARE(QList<int>({recordAt(spy, 3).type, int(recordAt(spy, 3).bArrival)}), QList<int>({1, 0}));
}

// ---- the thread ----

void TestDevMonitor::startupScanPrefersSerial()
{
    if (!startSim())
        QSKIP("no pseudo-terminal available");
    DriveTree* pSystem = addSystemDrive();
    Recorder recorder;
    auto pMonitor = startRecordedMonitor(recorder);
    // The start-up scan yields exactly one record, and it is the serial device's.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), 1, 20000);
    QCOMPARE(recorder.lstRecords.at(0).type, 1);
    // The drives were not scanned at start, so their notice now finds the drive device new.
    pMonitor->notifyDev(notice(pSystem->root(), true));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), 2, 20000);
    QCOMPARE(recorder.lstRecords.at(1).type, 2);
    QVERIFY(recorder.lstRecords.at(1).bArrival);
}

void TestDevMonitor::startupScanFindsDriveInMonitorThread()
{
    // Labelled OTHER with no user.xml, so the start-up scan does not pair it.
    addDataDrive("OTHER");
    DriveTree* pSystem = addSystemDrive();
    auto pMonitor = makeMonitor();
    Recorder recorder;
    QThread* pEmitter = nullptr;
    // A direct connection runs the lambda in the emitting thread, capturing which thread that was.
    connect(
        pMonitor.get(), &DevMonitorThread::notityWendoDev, pMonitor.get(),
        [&pEmitter](Worker::DEVINFOEX) { pEmitter = QThread::currentThread(); }, Qt::DirectConnection);
    connect(pMonitor.get(), &DevMonitorThread::notityWendoDev, &recorder, &Recorder::notityWendoDev);
    pMonitor->start();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), 1, 20000);
    QCOMPARE(recorder.lstRecords.at(0).lstDrive, QStringList({pSystem->root()}));
    // DevMonitorThread is itself the QThread, so its own object is the emitting thread.
    QCOMPARE(pEmitter, static_cast<QThread*>(pMonitor.get()));
    QCOMPARE(recorder.lstThreads.at(0),
             QThread::currentThread()); // delivered queued into the receiver's thread
}

// Both families attached: when the serial device leaves, the drive device that stays is told of again,
// so a receiver that held the serial one learns what is still there.
void TestDevMonitor::removalTellsOfTheOtherFamilysDevice()
{
    if (!startSim())
        QSKIP("no pseudo-terminal available");
    DriveTree* pSystem = addSystemDrive();
    Recorder recorder;
    auto pMonitor = startRecordedMonitor(recorder);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), 1, 20000);
    pMonitor->notifyDev(notice(pSystem->root(), true));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), 2, 20000);
    m_ports.removePort(m_pSim->portName());
    // A serial notice makes the monitor check the ports: the sim's port is gone, so it removes the
    // serial device and then tells of the drive device again.
    pMonitor->notifyDev(notice(QString::fromLatin1(SERIAL_PORT_PATH), true));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), 4, 20000);
    QList<QList<int>> seen;
    for (const Worker::DEVINFOEX& record : recorder.lstRecords)
        seen << QList<int>{record.type, int(record.bArrival)};
    // Serial arrival, drive arrival, serial removal, and the drive device repeated as an arrival.
    QCOMPARE(seen, QList<QList<int>>({{1, 1}, {2, 1}, {1, 0}, {2, 1}}));
    QCOMPARE(recorder.lstRecords.at(3).devInfo.sUUID, QString("UUID-500"));
    QCOMPARE(recorder.lstRecords.at(3).lstDrive, QStringList({pSystem->root()}));
}

void TestDevMonitor::noticesBeforeStartAreChecked()
{
    auto pMonitor = makeMonitor();
    Recorder recorder;
    connect(pMonitor.get(), &DevMonitorThread::notityWendoDev, &recorder, &Recorder::notityWendoDev);
    // Sent before start; the notices are kept and checked once the thread runs.
    pMonitor->notifyDev(notice("/media/nothing/", true)); // kept, then checked: not a device
    DriveTree* pSystem = addSystemDrive();
    // A removal notice for a drive that is still listed; the test expects it to remove the device
    // the start-up scan finds.
    pMonitor->notifyDev(notice(pSystem->root(), false));
    pMonitor->start();
    // The start-up scan reports the drive; the removal notice kept from before start then removes it.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), 2, 20000);
    // The arrival comes from the start-up scan, then the kept removal notice removes it.
    QVERIFY(recorder.lstRecords.at(0).bArrival);
    QVERIFY(!recorder.lstRecords.at(1).bArrival);
}

void TestDevMonitor::searchRunsOffTheCallersThread()
{
    // So many passes that the search lasts until a data drive shows up.
    AgentTiming::set(AgentTiming::DRIVE_PASSES, 1000000);
    Recorder recorder;
    auto pMonitor = startRecordedMonitor(recorder);
    DriveTree* pSystem = addSystemDrive();
    const int nListed = m_volumes.rootListings();
    // The monitor is started before the drive exists, so the start-up scan cannot report it; only
    // this notice's search can.
    pMonitor->notifyDev(notice(pSystem->root(), true)); // returns at once; the search waits for a data drive
    QVERIFY(waitForSearchPasses(nListed, 3));
    // Delivers any record already queued to the recorder, so an early report would show up in the
    // count below.
    QCoreApplication::sendPostedEvents(&recorder, QEvent::MetaCall);
    QCOMPARE(recorder.lstRecords.size(), 0);
    // Listed while the search is still passing; the next pass pairs it.
    DriveTree* pData = addDataDrive();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), 1, 20000);
    QCOMPARE(recorder.lstRecords.at(0).lstDrive, QStringList({pSystem->root(), pData->root()}));
}

void TestDevMonitor::stopEndsASearch()
{
    AgentTiming::set(AgentTiming::DRIVE_PASSES, 1000000);
    // A long pause as well, so the search sits in its pause when the stop comes.
    AgentTiming::set(AgentTiming::DRIVE_PASS_PAUSE, 1000);
    auto pMonitor = makeMonitor();
    QSignalSpy spy(pMonitor.get(), &DevMonitorThread::notityWendoDev);
    pMonitor->start();
    DriveTree* pSystem = addSystemDrive();
    const int nListed = m_volumes.rootListings();
    pMonitor->notifyDev(notice(pSystem->root(), true));
    // One pass is enough to know the search is under way.
    QVERIFY(waitForSearchPasses(nListed, 1));
    // The destructor stops the thread; it returns only if the stop also breaks the pause.
    pMonitor.reset(); // would wait for months if the stop did not end the pause
    QCOMPARE(spy.count(), 0);
}

void TestDevMonitor::systemDriveGoneDuringSearch()
{
    AgentTiming::set(AgentTiming::DRIVE_PASSES, 1000000);
    Recorder recorder;
    auto pMonitor = startRecordedMonitor(recorder);
    DriveTree* pSystem = addSystemDrive();
    const int nListed = m_volumes.rootListings();
    pMonitor->notifyDev(notice(pSystem->root(), true));
    // Two passes in, the search is running when the drive goes.
    QVERIFY(waitForSearchPasses(nListed, 2));
    m_volumes.removeVolume(pSystem->root());
    // The removal notice comes while the search runs; the search must end without a record for
    // this drive.
    pMonitor->notifyDev(notice(pSystem->root(), false));
    // A later device is found normally: the search ended without reporting the drive that went away.
    DriveTree* pOther = addSystemDrive("ZEQ_SYSTEM", "UUID-OTHER");
    addDataDrive();
    pMonitor->notifyDev(notice(pOther->root(), true));
    // The first record is the new device's arrival: nothing was reported for the drive that went.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), 1, 20000);
    QCOMPARE(recorder.lstRecords.at(0).devInfo.sUUID, QString("UUID-OTHER"));
    QVERIFY(recorder.lstRecords.at(0).bArrival);
}

void TestDevMonitor::freeSpace()
{
    DriveTree* pSystem = addSystemDrive();
    auto pMonitor = makeMonitor();
    // The fake reports 5000000000 bytes free; quint64 carries this past 32 bits.
    m_volumes.setFreeSpace(5000000000LL);
    quint64 nFree = 0;
    QVERIFY(pMonitor->getDiskFreeSpace(pSystem->root(), &nFree));
    QCOMPARE(nFree, quint64(5000000000LL));
    // A negative value makes the fake fail, and the monitor reports failure.
    m_volumes.setFreeSpace(-1);
    QVERIFY(!pMonitor->getDiskFreeSpace(pSystem->root(), &nFree));
    // A path that is no listed volume also fails.
    QVERIFY(!pMonitor->getDiskFreeSpace("/media/not-mounted/", &nFree));
}

// ---- hostile drives ----

void TestDevMonitor::hostileDriveFile_data()
{
    // The file to spoil, the kind of spoiling, and whether the drive still counts as a device.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("device"); // the drive is still a device, with the version "0"
    // Four kinds times three files give twelve rows.
    const QList<QPair<const char*, DriveTree::Hostile>> kinds = {
        {"fifo", DriveTree::HOSTILE_FIFO},
        {"link to /dev/zero", DriveTree::HOSTILE_ZERO_LINK},
        {"folder", DriveTree::HOSTILE_FOLDER},
        {"200 MB", DriveTree::HOSTILE_HUGE}};
    for (const auto& kind : kinds) {
        QTest::newRow(qPrintable(QString("device.xml: %1").arg(kind.first)))
            << "device.xml" << int(kind.second) << false;
        QTest::newRow(qPrintable(QString("version.app: %1").arg(kind.first)))
            << "KORVO/version.app" << int(kind.second) << true;
        QTest::newRow(qPrintable(QString("version.nq: %1").arg(kind.first)))
            << "KORVO/version.nq" << int(kind.second) << true;
    }
}

void TestDevMonitor::hostileDriveFile()
{
    QFETCH(QString, file);
    QFETCH(int, kind);
    QFETCH(bool, device);
    Recorder recorder;
    auto pMonitor = startRecordedMonitor(recorder);
    // The drive is listed only once filled: the monitor's start-up scan may run at any time, and a drive
    // it saw half-written would be reported with the versions it had then.
    DriveTree* pHostile = newSystemDrive("ZEQ_SYSTEM", "UUID-HOSTILE");
    // A map version is written, which becomes sTaVer when version.nq is spoiled.
    QVERIFY(pHostile->writeVersion("map", "3.1;2011-01-01;\n"));
    // Planted before the drive is listed, so every listing sees the spoiled file.
    QVERIFY(pHostile->plantHostile(file, DriveTree::Hostile(kind)));
    showDrive(pHostile);
    pMonitor->notifyDev(notice(pHostile->root(), true));
    if (device) {
        QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), 1, 20000);
        const Worker::DEVINFO info = recorder.lstRecords.at(0).devInfo;
        QCOMPARE(info.sUUID, QString("UUID-HOSTILE"));
        // For version.app, sAppVer is "0"; for version.nq, sTaVer falls back to the map's 3.1.
        QCOMPARE(file.endsWith("app") ? info.sAppVer : info.sTaVer,
                 QString(file.endsWith("app") ? "0" : "3.1"));
    }
    // The drive goes, and the next device is noticed.
    m_volumes.removeVolume(pHostile->root());
    pMonitor->notifyDev(notice(pHostile->root(), false));
    DriveTree* pNext = addSystemDrive("ZEQ_SYSTEM", "UUID-NEXT");
    pMonitor->notifyDev(notice(pNext->root(), true));
    // For a device: arrival, removal, and the next drive's arrival make 3; otherwise only the next
    // drive's arrival, 1.
    const int nExpected = device ? 3 : 1;
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), nExpected, 20000);
    // The next device is reported normally: the spoiled file left nothing stuck.
    QCOMPARE(recorder.lstRecords.last().devInfo.sUUID, QString("UUID-NEXT"));
    QVERIFY(recorder.lstRecords.last().bArrival);
    // And quitting ends the monitor.
    DevMonitorThread* pRaw = pMonitor.get();
    // Initialised false, so true afterwards proves the stop ran and reported success; held in a
    // shared pointer captured by value, so the bool lives as long as the lambda does, wherever
    // HangGuard runs it.
    auto pbStopped = std::make_shared<bool>(false);
    // HangGuard::finishes reports whether the lambda returned; a hang fails the test instead of
    // blocking it.
    QVERIFY2(HangGuard::finishes([pRaw, pbStopped]() { *pbStopped = pRaw->stopMonitor(); }),
             "stopping the monitor did not return");
    QVERIFY(*pbStopped);
    QVERIFY(pMonitor->isFinished());
}

void TestDevMonitor::stopIsBoundedWhenACheckHangs()
{
    // A volume list whose calls on a root marked with stickOn do not return until release.
    StuckVolumeInfo volumes;
    auto pMonitor = std::make_unique<DevMonitorThread>(&volumes, &m_ports, SerialLinkFactory());
    pMonitor->start();
    DriveTree tree;
    volumes.addVolume(tree.root(), "ZEQ_SYSTEM");
    volumes.stickOn(tree.root());
    pMonitor->notifyDev(notice(tree.root(), true));
    // hasCaller becomes true once the monitor's check is blocked inside the stuck volume.
    QTRY_VERIFY_WITH_TIMEOUT(volumes.hasCaller(), 20000);
    // The check cannot end, yet the stop returns and says so.
    DevMonitorThread* pRaw = pMonitor.get();
    // Initialised true, so the false below proves stopMonitor(100) ran and reported that the
    // thread had not ended within its bound.
    auto pbStopped = std::make_shared<bool>(true);
    QVERIFY2(HangGuard::finishes([pRaw, pbStopped]() { *pbStopped = pRaw->stopMonitor(100); }),
             "stopping the monitor did not return");
    QVERIFY(!*pbStopped);
    // Once the volume answers, the identification and the monitor end.
    volumes.release();
    // With the volume released, the check returns and a stop without a bound succeeds.
    QVERIFY(pMonitor->stopMonitor());
    QVERIFY(pMonitor->isFinished());
}

// A volume whose label read does not answer (its device gone bad under the block device) holds no other
// device's plug: the read is given up after the device call bound, and the next Wendo 500 is reported.
void TestDevMonitor::silentLabelHoldsNoOtherDevice()
{
    // Calls into a volume are bounded by this device call timing; the stuck label read is given up
    // after it.
    AgentTiming::set(AgentTiming::DEVICE_CALL, 3000);
    StuckVolumeInfo volumes;
    Recorder recorder;
    auto pMonitor = std::make_unique<DevMonitorThread>(&volumes, &m_ports, SerialLinkFactory());
    // Whatever happens, the read is let go before the monitor goes, which waits for its thread.
    const auto release = qScopeGuard([&volumes] { volumes.release(); });
    connect(pMonitor.get(), &DevMonitorThread::notityWendoDev, &recorder, &Recorder::notityWendoDev);
    pMonitor->start();
    DriveTree stuck;
    volumes.addVolume(stuck.root(), "ZEQ_SYSTEM");
    volumes.stickOn(stuck.root());
    pMonitor->notifyDev(notice(stuck.root(), true));
    QTRY_VERIFY_WITH_TIMEOUT(volumes.hasCaller(), 20000);

    DriveTree* pNext = newSystemDrive("ZEQ_SYSTEM", "UUID-NEXT");
    // A local data drive, not in m_trees; the stuck volume list is also local, so cleanup does not
    // need to unlist it.
    DriveTree nextData;
    QVERIFY(nextData.writeFile("Korvo/Tracks/.keep", ""));
    volumes.addVolume(pNext->root(), pNext->label());
    volumes.addVolume(nextData.root(), "ZEQ_DATA");
    // Noticed while the first drive's read is still blocked.
    pMonitor->notifyDev(notice(pNext->root(), true));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), 1, 20000);
    QCOMPARE(recorder.lstRecords.first().devInfo.sUUID, QString("UUID-NEXT"));
    QVERIFY(recorder.lstRecords.first().bArrival);
    // The new device pairs with its own data drive and not with the stuck volume.
    QCOMPARE(recorder.lstRecords.first().lstDrive, QStringList({pNext->root(), nextData.root()}));

    // The read answers at last: nothing is left inside the volume, and the monitor stops.
    volumes.release();
    // The same normalized root the monitor uses: once the read returns, no call into that volume
    // is left blocked.
    QTRY_VERIFY_WITH_TIMEOUT(!DeviceCall::isStuck(DevicePath::normalizeRoot(stuck.root())), 20000);
    QVERIFY(pMonitor->stopMonitor());
}

// The system drive's search for its data drive goes on as soon as the data drive, identified on its own
// thread, has told what it is: not after a pause between passes (here 20 s long).
void TestDevMonitor::dataDriveTellingLateWakesTheSearch()
{
    // A long pause between passes, so an answer within the bound below can only come from a woken
    // search.
    AgentTiming::set(AgentTiming::DRIVE_PASS_PAUSE, 1000);
    Recorder recorder;
    auto pMonitor = startRecordedMonitor(recorder);
    DriveTree* pSystem = addSystemDrive();
    // Kept in m_trees so cleanup unlists it.
    m_trees.push_back(std::make_unique<DriveTree>());
    DriveTree* pData = m_trees.back().get();
    // No label but a user.xml, so it becomes a data drive only once its label read answers.
    QVERIFY(pData->writeFile("user.xml", "<user/>"));
    // Unlabelled, and slow to give its label: its own identification has not told yet when the system
    // drive's search looks at it.
    m_volumes.setLabelHeld(pData->root(), true);
    m_volumes.addVolume(pData->root(), QString());
    // Lets the label go even when the test fails, so the monitor is not left blocked when it is
    // destroyed.
    const auto release = qScopeGuard([this, pData] { m_volumes.setLabelHeld(pData->root(), false); });
    // The data drive's notice comes first; its identification blocks on the held label.
    pMonitor->notifyDev(notice(pData->root(), true));
    const int nListed = m_volumes.rootListings();
    pMonitor->notifyDev(notice(pSystem->root(), true));
    // The system drive's search has passed once without finding the data drive.
    QVERIFY(waitForSearchPasses(nListed, 1));
    QTest::qWait(100);
    QElapsedTimer answered;
    answered.start();
    m_volumes.setLabelHeld(pData->root(), false);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), 1, 30000);
    // Well under the pause: the data drive's identification must have woken the search.
    QVERIFY2(answered.elapsed() < 10000, qPrintable(QString("shown %1 ms after").arg(answered.elapsed())));
    QCOMPARE(recorder.lstRecords.at(0).lstDrive, QStringList({pSystem->root(), pData->root()}));
    QVERIFY(pMonitor->stopMonitor());
}

// What the system recorded at the plug: a system drive pairs only with a data drive of its own USB device.
// Another device's data drive, mounted alone, is not taken for this one's.
void TestDevMonitor::drivesPairWithinTheirUsbDevice()
{
    // Two USB device paths; each drive's record ties it to one of them.
    const QString sUsbA = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1";
    const QString sUsbB = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2";
    DriveTree* pSystemA = newSystemDrive("ZEQ_SYSTEM", "UUID-A");
    // Given a USB record before it is listed, so every listing sees it.
    m_volumes.setRecord(pSystemA->root(), FakeVolumeInfo::usbRecord("ZEQ_SYSTEM", sUsbA));
    showDrive(pSystemA);
    DriveTree* pDataB = addDataDrive("ZEQ_DATA");
    // A data drive of the other USB device, listed alone.
    m_volumes.setRecord(pDataB->root(), FakeVolumeInfo::usbRecord("ZEQ_DATA", sUsbB));
    auto pMonitor = makeMonitor();
    QSignalSpy spy(pMonitor.get(), &DevMonitorThread::notityWendoDev);
    QVERIFY(pMonitor->checkWendo500Dev(notice(pSystemA->root(), true)));
    // Record 0: the system drive alone, since the only data drive belongs to the other USB device.
    QCOMPARE(recordAt(spy, 0).lstDrive, QStringList({pSystemA->root()}));
    // Record 1, its removal; the drive stays listed, so the next arrival notice reports it anew.
    QVERIFY(pMonitor->checkWendo500Dev(notice(pSystemA->root(), false)));

    // Its own data drive, mounted beside the other one, is found.
    DriveTree* pDataA = addDataDrive("ZEQ_DATA");
    m_volumes.setRecord(pDataA->root(), FakeVolumeInfo::usbRecord("ZEQ_DATA", sUsbA));
    // Record 2: now the data drive of the same USB device is paired, the other one still ignored.
    QVERIFY(pMonitor->checkWendo500Dev(notice(pSystemA->root(), true)));
    QCOMPARE(recordAt(spy, 2).lstDrive, QStringList({pSystemA->root(), pDataA->root()}));
    // The data drive noticed first finds its own system drive, not another device's.
    QVERIFY(pMonitor->checkWendo500Dev(notice(pSystemA->root(), false)));
    // An unlabelled system drive of the other USB device with its own device.xml.
    DriveTree* pSystemB = newSystemDrive("", "UUID-B");
    m_volumes.setRecord(pSystemB->root(), FakeVolumeInfo::usbRecord("", sUsbB));
    showDrive(pSystemB);
    // The data drive's notice leads to system drive A of the same USB device, record 4, not to B.
    QVERIFY(pMonitor->checkWendo500Dev(notice(pDataA->root(), true)));
    QCOMPARE(recordAt(spy, 4).devInfo.sUUID, QString("UUID-A"));
    QCOMPARE(recordAt(spy, 4).lstDrive, QStringList({pSystemA->root(), pDataA->root()}));
}

// A device once identified makes its USB ids known: a later drive with them is a Wendo's before any of
// its files is read, so its silence is told even without a label.
void TestDevMonitor::usbIdsOfAnIdentifiedDeviceAreKnown()
{
    // A short device call bound, so silent calls are given up soon.
    AgentTiming::set(AgentTiming::DEVICE_CALL, 1000);
    const QString sUsbA = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1";
    DriveTree* pSystemA = newSystemDrive("", "UUID-A");
    // Identified with these USB ids, which makes them known to the monitor.
    m_volumes.setRecord(pSystemA->root(), FakeVolumeInfo::usbRecord("", sUsbA, "2fa1", "0500"));
    showDrive(pSystemA);
    Recorder recorder;
    auto pMonitor = startRecordedMonitor(recorder);
    QSignalSpy silent(pMonitor.get(), &DevMonitorThread::driveSilent);
    pMonitor->notifyDev(notice(pSystemA->root(), true));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), 1, 20000);
    QCOMPARE(recorder.lstRecords.at(0).devInfo.sUUID, QString("UUID-A"));
    m_volumes.removeVolume(pSystemA->root());
    pMonitor->notifyDev(notice(pSystemA->root(), false));
    // Record 1 is the removal; the ids stay known after the device is gone.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), 2, 20000);

    // Another unit of the same model, unlabelled, whose file system never answers; and a stick that does
    // not answer either.
    FuseDrive other;
    // Every file of both FUSE drives stays unanswered.
    other.setSilentOn("*");
    FuseDrive stick;
    stick.setSilentOn("*");
    QString sWhy;
    if (!other.mount(&sWhy) || !stick.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    // Same USB ids as the identified device, under a child path; the stick has other ids.
    m_volumes.setRecord(other.root(), FakeVolumeInfo::usbRecord("", sUsbA + ".2", "2fa1", "0500"));
    m_volumes.setRecord(stick.root(), FakeVolumeInfo::usbRecord("", sUsbA + ".3", "0781", "5567"));
    m_volumes.addVolume(other.root(), QString());
    m_volumes.addVolume(stick.root(), QString());
    pMonitor->notifyDev(notice(other.root(), true));
    pMonitor->notifyDev(notice(stick.root(), true));
    // Both volumes have a blocked call.
    QTRY_VERIFY_WITH_TIMEOUT(DeviceCall::isStuck(other.root()) && DeviceCall::isStuck(stick.root()), 20000);
    // Exactly one driveSilent comes, which the test expects to be the drive with the known ids;
    // the unlabelled stick is not told.
    QTRY_COMPARE_WITH_TIMEOUT(silent.count(), 1, 20000);
    // A short wait shows no second signal follows.
    QTest::qWait(200);
    QCOMPARE(silent.count(), 1);
    other.answer();
    stick.answer();
    // Both blocked calls have returned before the monitor stops.
    QTRY_VERIFY_WITH_TIMEOUT(!DeviceCall::isStuck(other.root()) && !DeviceCall::isStuck(stick.root()), 20000);
    QVERIFY(pMonitor->stopMonitor());
}

// A device whose only mounted drive is its data drive, silent from its plug: known by its recorded label,
// it is told of, once.
void TestDevMonitor::loneSilentDataDriveIsTold()
{
    AgentTiming::set(AgentTiming::DEVICE_CALL, 1000);
    FuseDrive data;
    // The drive never answers a file read, and its label read is held as well.
    data.setSilentOn("*");
    QString sWhy;
    if (!data.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    // The recorded label says ZEQ_DATA, though the label read never answers.
    m_volumes.setRecord(
        data.root(), FakeVolumeInfo::usbRecord("ZEQ_DATA", "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-7"));
    m_volumes.setLabelHeld(data.root(), true);
    // Lets both the files and the label answer on any exit, so no call stays blocked when the
    // monitor goes.
    const auto release = qScopeGuard([this, &data] {
        data.answer();
        m_volumes.setLabelHeld(data.root(), false);
    });
    Recorder recorder;
    auto pMonitor = startRecordedMonitor(recorder);
    QSignalSpy silent(pMonitor.get(), &DevMonitorThread::driveSilent);
    m_volumes.addVolume(data.root(), "ZEQ_DATA");
    pMonitor->notifyDev(notice(data.root(), true));
    QTRY_COMPARE_WITH_TIMEOUT(silent.count(), 1, 20000);
    // A second arrival notice for the same drive does not tell again.
    pMonitor->notifyDev(notice(data.root(), true));
    QTest::qWait(200);
    QCOMPARE(silent.count(), 1);
    // No record: without an answering system drive no device is identified.
    QCOMPARE(recorder.lstRecords.size(), 0);
    data.answer();
    // The blocked call returns before the monitor stops.
    QTRY_VERIFY_WITH_TIMEOUT(!DeviceCall::isStuck(data.root()), 20000);
    QVERIFY(pMonitor->stopMonitor());
}

QTEST_GUILESS_MAIN(TestDevMonitor)
#include "tst_devmonitor.moc"
