#include "core/AgentTiming.h"
#include "device/DevMonitorThread.h"
#include "platform/DeviceCall.h"
#include "support/DriveTree.h"
#include "support/FakeSerialPorts.h"
#include "support/FakeVolumeInfo.h"
#include "support/FuseDrive.h"
#include "support/TestFolders.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// What the monitor tells, received the way the controller does: queued into this thread.
class SilenceRecorder : public QObject
{
    Q_OBJECT

public:
    QList<Worker::DEVINFOEX> lstRecords;
    QStringList lstSilent; // the device names driveSilent told

public slots:
    void notityWendoDev(Worker::DEVINFOEX devinfo) { lstRecords.append(devinfo); }
    void driveSilent(QString sDeviceName) { lstSilent.append(sDeviceName); }
};

// A Wendo 500 whose drive stops answering while it is identified at its plug, on real mounted drives (a
// user-space file system that holds a chosen call until the test lets it answer): the rider is told once,
// and the device is shown once the drive answers, without being plugged in again. A healthy device plugged
// beside a silent one is shown in its usual time. What the system recorded at the plug (udev's label and
// USB device, given here by the fake volumes) tells that a drive silent from its first read is a Wendo's,
// and which drives are one device's.
class TestSilentDrives : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void silentAtPlugThenShown_data();
    void silentAtPlugThenShown();
    void healthyDeviceBesideASilentOne();
    void silentFromPlugKnownByRecord_data();
    void silentFromPlugKnownByRecord();
    void imagesOnASilentDrive_data();
    void imagesOnASilentDrive();
    void secondDeviceBesideAWhollySilentOne_data();
    void secondDeviceBesideAWhollySilentOne();

private:
    // A drive of the device mounted through the file system program; skips the test where it cannot be.
    bool mountDrive(FuseDrive* pDrive, QString* pWhy);
    std::unique_ptr<DevMonitorThread> startMonitor(SilenceRecorder& recorder);
    static UsbNotification::USBNOTIFYINFO notice(const QString& sRoot, bool bArrival)
    {
        return UsbNotification::USBNOTIFYINFO{sRoot, bArrival};
    }
    static void fillSystemDrive(DriveTree& tree, const QString& sUuid);

    std::unique_ptr<TestFolders> m_pFolders;
    FakeVolumeInfo m_volumes;
    FakeSerialPorts m_ports;
};

void TestSilentDrives::init()
{
    m_pFolders = std::make_unique<TestFolders>(true);
    m_volumes.clear();
    AgentTiming::set(AgentTiming::DRIVE_PASSES, 3);
    AgentTiming::set(AgentTiming::DRIVE_PASS_PAUSE, 1);
}

void TestSilentDrives::cleanup()
{
    m_volumes.clear();
    AgentTiming::resetDefaults();
    m_pFolders.reset();
}

bool TestSilentDrives::mountDrive(FuseDrive* pDrive, QString* pWhy)
{
    return pDrive->mount(pWhy);
}

std::unique_ptr<DevMonitorThread> TestSilentDrives::startMonitor(SilenceRecorder& recorder)
{
    auto pMonitor = std::make_unique<DevMonitorThread>(&m_volumes, &m_ports, SerialLinkFactory());
    connect(pMonitor.get(), &DevMonitorThread::notityWendoDev, &recorder, &SilenceRecorder::notityWendoDev);
    connect(pMonitor.get(), &DevMonitorThread::driveSilent, &recorder, &SilenceRecorder::driveSilent);
    pMonitor->start();
    return pMonitor;
}

void TestSilentDrives::fillSystemDrive(DriveTree& tree, const QString& sUuid)
{
    QVERIFY(tree.writeDeviceXml(sUuid, "SKU-500", "Wendo 500"));
    QVERIFY(tree.writeVersion("app", "1.2.3;2012-05-01;\n"));
    QVERIFY(tree.writeVersion("osm", "5.0;2016-06-06;\n"));
    QVERIFY(tree.writeVersion("map", "3.1;2011-01-01;\n"));
    QVERIFY(tree.writeVersion("nq", "9.0;2014-02-02;\n"));
    QVERIFY(tree.writeVersion("cnt", "4\n"));
    QVERIFY(tree.writeVersion("bm", "7\n"));
}

void TestSilentDrives::silentAtPlugThenShown_data()
{
    QTest::addColumn<bool>("dataDrive");   // the silent drive: the data drive, else the system drive
    QTest::addColumn<QString>("label");    // the system drive's label
    QTest::addColumn<QString>("path");     // the first call that is held
    QTest::addColumn<QStringList>("told"); // the names the rider is told ("" when the drive did not tell it)
    QTest::newRow("system drive: device.xml") << false << "ZEQ_SYSTEM"
                                              << "/device.xml" << QStringList{""};
    for (const char* pExt : {"app", "osm", "map", "nq", "cnt", "bm"})
        QTest::newRow(qPrintable(QString("system drive: version.%1").arg(pExt)))
            << false << "ZEQ_SYSTEM" << QString("/KORVO/version.%1").arg(pExt) << QStringList{"Wendo 500"};
    QTest::newRow("data drive: user.xml") << true << "ZEQ_SYSTEM"
                                          << "/user.xml" << QStringList{"Wendo 500"};
    // Without a label, a drive silent before it shows its "device.xml" may be any drive: nobody is told,
    // and it is looked at again all the same.
    QTest::newRow("unlabelled system drive: device.xml") << false << ""
                                                         << "/device.xml" << QStringList();
}

void TestSilentDrives::silentAtPlugThenShown()
{
    QFETCH(bool, dataDrive);
    QFETCH(QString, label);
    QFETCH(QString, path);
    QFETCH(QStringList, told);
    // Long enough that no healthy call of a loaded machine counts as silence.
    AgentTiming::set(AgentTiming::DEVICE_CALL, 3000);
    DriveTree systemTree;
    fillSystemDrive(systemTree, "UUID-SILENT");
    DriveTree dataTree; // no label: only its "user.xml" tells what it is, so it is read
    QVERIFY(dataTree.writeFile("user.xml", "<user/>"));
    FuseDrive system(systemTree.root());
    FuseDrive data(dataTree.root());
    FuseDrive& silent = dataDrive ? data : system;
    silent.setSilentOn(path);
    QString sWhy;
    if (!mountDrive(&system, &sWhy) || !mountDrive(&data, &sWhy))
        QSKIP(qPrintable(sWhy));
    SilenceRecorder recorder;
    auto pMonitor = startMonitor(recorder);
    m_volumes.addVolume(system.root(), label);
    m_volumes.addVolume(data.root(), QString());
    pMonitor->notifyDev(notice(system.root(), true));
    pMonitor->notifyDev(notice(data.root(), true));

    QTRY_VERIFY_WITH_TIMEOUT(silent.silent(), 20000);
    // Past the bound: the call is given up (told, where the drive is known as the device's).
    QTRY_VERIFY_WITH_TIMEOUT(DeviceCall::isStuck(silent.root()), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstSilent, told, 20000);
    QCOMPARE(recorder.lstRecords.size(), 0);
    // The drive's next notice meanwhile is no new plug: no second box.
    pMonitor->notifyDev(notice(system.root(), true));

    silent.answer();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), 1, 20000);
    const Worker::DEVINFOEX record = recorder.lstRecords.at(0);
    QVERIFY(record.bArrival);
    QCOMPARE(record.devInfo.sUUID, QString("UUID-SILENT"));
    QCOMPARE(record.lstDrive, QStringList({system.root(), data.root()}));
    QCOMPARE(QStringList({record.devInfo.sAppVer, record.devInfo.sOsmVer, record.devInfo.sTaVer,
                          record.devInfo.sCountryVer, record.devInfo.sBmVer}),
             QStringList({"1.2.3", "5.0", "9.0", "4", "7"}));
    QCOMPARE(recorder.lstSilent, told);
    QVERIFY(pMonitor->stopMonitor());
}

// The silent device's drive holds its call for longer than the test runs; the healthy one, plugged once
// that call is known to be held, is shown well within the silence's bound.
void TestSilentDrives::healthyDeviceBesideASilentOne()
{
    const int nBoundMs = 20000;
    AgentTiming::set(AgentTiming::DEVICE_CALL, nBoundMs);
    DriveTree silentTree;
    fillSystemDrive(silentTree, "UUID-SILENT");
    FuseDrive silent(silentTree.root());
    silent.setSilentOn("/device.xml");
    QString sWhy;
    if (!mountDrive(&silent, &sWhy))
        QSKIP(qPrintable(sWhy));
    SilenceRecorder recorder;
    auto pMonitor = startMonitor(recorder);
    m_volumes.addVolume(silent.root(), "ZEQ_SYSTEM");
    pMonitor->notifyDev(notice(silent.root(), true));
    QTRY_VERIFY_WITH_TIMEOUT(silent.silent(), 20000);

    DriveTree healthy;
    fillSystemDrive(healthy, "UUID-HEALTHY");
    DriveTree healthyData;
    QVERIFY(healthyData.writeFile("Korvo/Tracks/.keep", ""));
    QElapsedTimer shown;
    shown.start();
    m_volumes.addVolume(healthy.root(), "ZEQ_SYSTEM");
    m_volumes.addVolume(healthyData.root(), "ZEQ_DATA");
    pMonitor->notifyDev(notice(healthy.root(), true));
    pMonitor->notifyDev(notice(healthyData.root(), true));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), 1, 2 * nBoundMs);
    QVERIFY2(shown.elapsed() < nBoundMs / 2, qPrintable(QString("shown after %1 ms").arg(shown.elapsed())));
    QCOMPARE(recorder.lstRecords.at(0).devInfo.sUUID, QString("UUID-HEALTHY"));
    QCOMPARE(recorder.lstRecords.at(0).lstDrive, QStringList({healthy.root(), healthyData.root()}));

    // The silent one answers: one device at a time, the healthy one stays shown.
    silent.answer();
    QVERIFY(pMonitor->stopMonitor());
    QCOMPARE(recorder.lstRecords.size(), 1);
}

void TestSilentDrives::silentFromPlugKnownByRecord_data()
{
    QTest::addColumn<QString>("systemLabel"); // the system drive's label, as recorded
    QTest::addColumn<QString>("dataLabel");   // the other drive's label, as recorded
    QTest::addColumn<QString>("path");        // the system drive's first call that is held
    QTest::addColumn<bool>("device");         // a Wendo's drives: told once, then shown
    // Every read is silent from the plug, the labels' from the block devices included.
    QTest::newRow("labelled, silent at every read") << "ZEQ_SYSTEM"
                                                    << "ZEQ_DATA"
                                                    << "*" << true;
    QTest::newRow("unlabelled system drive, silent at device.xml") << ""
                                                                   << "ZEQ_DATA"
                                                                   << "/device.xml" << true;
    QTest::newRow("second brand, silent at every read") << "qrv_system"
                                                        << ""
                                                        << "*" << true;
    // A stick and a card reader's card: nothing says they are a Wendo's.
    QTest::newRow("no Wendo's: labelled") << "STICK"
                                          << "CARD"
                                          << "*" << false;
    QTest::newRow("no Wendo's: unlabelled") << ""
                                            << ""
                                            << "/device.xml" << false;
}

// Both drives on one USB device; the label reads of the block devices never answer while the drives are
// silent, as a hung USB device's do.
void TestSilentDrives::silentFromPlugKnownByRecord()
{
    QFETCH(QString, systemLabel);
    QFETCH(QString, dataLabel);
    QFETCH(QString, path);
    QFETCH(bool, device);
    AgentTiming::set(AgentTiming::DEVICE_CALL, 3000);
    DriveTree systemTree;
    DriveTree dataTree;
    if (device) {
        fillSystemDrive(systemTree, "UUID-SILENT");
        QVERIFY(dataTree.writeFile("user.xml", "<user/>"));
    } else {
        QVERIFY(systemTree.writeFile("notes.txt", "a stick"));
        QVERIFY(dataTree.writeFile("DCIM/100/IMG_0001.JPG", "a card"));
    }
    FuseDrive system(systemTree.root());
    FuseDrive data(dataTree.root());
    system.setSilentOn(path);
    data.setSilentOn("*");
    QString sWhy;
    if (!mountDrive(&system, &sWhy) || !mountDrive(&data, &sWhy))
        QSKIP(qPrintable(sWhy));
    const QString sUsb = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-4";
    m_volumes.setRecord(system.root(), FakeVolumeInfo::usbRecord(systemLabel, sUsb));
    m_volumes.setRecord(data.root(), FakeVolumeInfo::usbRecord(dataLabel, sUsb));
    m_volumes.setLabelHeld(system.root(), true);
    m_volumes.setLabelHeld(data.root(), true);
    SilenceRecorder recorder;
    auto pMonitor = startMonitor(recorder);
    m_volumes.addVolume(system.root(), systemLabel);
    m_volumes.addVolume(data.root(), dataLabel);
    pMonitor->notifyDev(notice(system.root(), true));
    pMonitor->notifyDev(notice(data.root(), true));

    QTRY_VERIFY_WITH_TIMEOUT(system.silent(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(DeviceCall::isStuck(system.root()), 20000);
    const QStringList lstTold = device ? QStringList{""} : QStringList();
    if (device)
        QTRY_COMPARE_WITH_TIMEOUT(recorder.lstSilent, lstTold, 20000);
    // Both drives' looks have ended (the data drive's own one too): nothing more is told.
    QTRY_VERIFY_WITH_TIMEOUT(!DeviceCall::isStuck(data.root()) || data.silent(), 20000);
    pMonitor->notifyDev(notice(system.root(), true));
    QTest::qWait(200);
    QCOMPARE(recorder.lstSilent, lstTold);
    QCOMPARE(recorder.lstRecords.size(), 0);

    system.answer();
    data.answer();
    m_volumes.setLabelHeld(system.root(), false);
    m_volumes.setLabelHeld(data.root(), false);
    if (device) {
        QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), 1, 20000);
        QCOMPARE(recorder.lstRecords.at(0).devInfo.sUUID, QString("UUID-SILENT"));
        QCOMPARE(recorder.lstRecords.at(0).lstDrive, QStringList({system.root(), data.root()}));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!DeviceCall::isStuck(system.root()), 20000);
    }
    QVERIFY(pMonitor->stopMonitor());
    QCOMPARE(recorder.lstSilent, lstTold);
    if (!device)
        QCOMPARE(recorder.lstRecords.size(), 0);
}

// Device A is silent from its plug, label reads included (or all but its system drive's label), for longer
// than the bound; device B, plugged
// afterwards on another USB port, its system drive noticed before its data drive is mounted, is shown in
// its usual time with its own data drive, and nobody is told that B does not answer.
void TestSilentDrives::imagesOnASilentDrive_data()
{
    QTest::addColumn<QString>("systemLabel");
    QTest::newRow("labelled") << "ZEQ_SYSTEM";
    QTest::newRow("unlabelled system drive") << "";
}

// The device's two file systems are ext4 images, loop-mounted from a user-space drive that then stops
// answering, as the USB device under a hung device's block devices does: every read of either file system
// that is not in memory waits. The box comes once, and the device is shown once the drive answers.
void TestSilentDrives::imagesOnASilentDrive()
{
    QFETCH(QString, systemLabel);
    AgentTiming::set(AgentTiming::DEVICE_CALL, 3000);
    QTemporaryDir backing;
    FuseDrive usb(backing.path());
    usb.setSilentOn("/silence"); // the drive answers until that path is asked for
    QString sWhy;
    if (!mountDrive(&usb, &sWhy))
        QSKIP(qPrintable(sWhy));
    DriveTree system;
    fillSystemDrive(system, "UUID-IMAGES");
    system.setLabel(systemLabel);
    DriveTree data;
    QVERIFY(data.writeFile("user.xml", "<user/>"));
    data.setLabel("ZEQ_DATA");
    for (DriveTree* pTree : {&system, &data}) {
        const QString sName = pTree == &system ? "system.img" : "data.img";
        // Made beside the drive, so that nothing of it is in memory, then mounted through it.
        pTree->setImagePath(backing.filePath(sName));
        if (!pTree->makeImage(&sWhy))
            QSKIP(qPrintable("no image: " + sWhy));
        pTree->setImagePath(usb.root() + sName);
        if (!pTree->mountImage(&sWhy))
            QSKIP(qPrintable("loop mount refused here: " + sWhy));
    }
    QProcess silencer;
    silencer.start("stat", {usb.root() + "silence"});
    bool bAnswered = false;
    const auto answerAll = [&] {
        if (bAnswered)
            return;
        bAnswered = true;
        usb.answer();
        m_volumes.setLabelHeld(system.root(), false);
        m_volumes.setLabelHeld(data.root(), false);
        silencer.waitForFinished(20000);
    };
    // Whatever fails, the drive answers before the images are unmounted.
    const auto answerAtEnd = qScopeGuard(answerAll);
    QTRY_VERIFY_WITH_TIMEOUT(usb.silent(), 20000);
    const QString sUsb = "/sys/devices/pci0000:00/0000:00:14.0/usb2/2-3";
    m_volumes.setRecord(system.root(), FakeVolumeInfo::usbRecord(systemLabel, sUsb));
    m_volumes.setRecord(data.root(), FakeVolumeInfo::usbRecord("ZEQ_DATA", sUsb));
    m_volumes.setLabelHeld(system.root(), true);
    m_volumes.setLabelHeld(data.root(), true);
    SilenceRecorder recorder;
    auto pMonitor = startMonitor(recorder);
    m_volumes.addVolume(system.root(), systemLabel);
    m_volumes.addVolume(data.root(), "ZEQ_DATA");
    pMonitor->notifyDev(notice(system.root(), true));
    pMonitor->notifyDev(notice(data.root(), true));

    QTRY_VERIFY_WITH_TIMEOUT(DeviceCall::isStuck(system.root()), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstSilent, QStringList{""}, 20000);
    pMonitor->notifyDev(notice(system.root(), true));
    QTest::qWait(200);
    QCOMPARE(recorder.lstRecords.size(), 0);

    answerAll();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), 1, 20000);
    QCOMPARE(recorder.lstRecords.at(0).devInfo.sUUID, QString("UUID-IMAGES"));
    QCOMPARE(recorder.lstRecords.at(0).lstDrive, QStringList({system.root(), data.root()}));
    QCOMPARE(recorder.lstSilent, QStringList{""});
    QVERIFY(pMonitor->stopMonitor());
}

void TestSilentDrives::secondDeviceBesideAWhollySilentOne_data()
{
    QTest::addColumn<bool>("systemLabelAnswers"); // A's system drive gives its label, then is silent
    QTest::newRow("every read silent") << false;
    QTest::newRow("system drive's label answers") << true;
}

void TestSilentDrives::secondDeviceBesideAWhollySilentOne()
{
    QFETCH(bool, systemLabelAnswers);
    const int nBoundMs = 1500;
    AgentTiming::set(AgentTiming::DEVICE_CALL, nBoundMs);
    // The search for B's data drive waits as long as it does in use: its drive's notice ends the wait.
    AgentTiming::set(AgentTiming::DRIVE_PASSES, 50);
    AgentTiming::set(AgentTiming::DRIVE_PASS_PAUSE, 50);
    DriveTree treeA;
    fillSystemDrive(treeA, "UUID-A");
    DriveTree dataTreeA;
    QVERIFY(dataTreeA.writeFile("user.xml", "<user/>"));
    FuseDrive systemA(treeA.root());
    FuseDrive dataA(dataTreeA.root());
    systemA.setSilentOn(systemLabelAnswers ? "/device.xml" : "*");
    dataA.setSilentOn("*");
    QString sWhy;
    if (!mountDrive(&systemA, &sWhy) || !mountDrive(&dataA, &sWhy))
        QSKIP(qPrintable(sWhy));
    const QString sUsbA = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1";
    const QString sUsbB = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2";
    // A's data drive has no label: only its files would tell what it is.
    m_volumes.setRecord(systemA.root(), FakeVolumeInfo::usbRecord("ZEQ_SYSTEM", sUsbA));
    m_volumes.setRecord(dataA.root(), FakeVolumeInfo::usbRecord("", sUsbA));
    m_volumes.setLabelHeld(systemA.root(), !systemLabelAnswers);
    m_volumes.setLabelHeld(dataA.root(), true);
    SilenceRecorder recorder;
    auto pMonitor = startMonitor(recorder);
    m_volumes.addVolume(systemA.root(), "ZEQ_SYSTEM");
    m_volumes.addVolume(dataA.root(), "");
    pMonitor->notifyDev(notice(systemA.root(), true));
    pMonitor->notifyDev(notice(dataA.root(), true));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstSilent, QStringList{""}, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(DeviceCall::isStuck(dataA.root()), 20000);
    QTest::qWait(nBoundMs); // A stays silent past the bound

    DriveTree systemB;
    fillSystemDrive(systemB, "UUID-B");
    DriveTree dataB;
    QVERIFY(dataB.writeFile("Korvo/Tracks/.keep", ""));
    m_volumes.setRecord(systemB.root(), FakeVolumeInfo::usbRecord("ZEQ_SYSTEM", sUsbB));
    m_volumes.setRecord(dataB.root(), FakeVolumeInfo::usbRecord("ZEQ_DATA", sUsbB));
    QElapsedTimer shown;
    shown.start();
    m_volumes.addVolume(systemB.root(), "ZEQ_SYSTEM");
    pMonitor->notifyDev(notice(systemB.root(), true));
    QTest::qWait(100); // B's data drive is mounted a moment after its system drive
    m_volumes.addVolume(dataB.root(), "ZEQ_DATA");
    pMonitor->notifyDev(notice(dataB.root(), true));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.lstRecords.size(), 1, 20000);
    QVERIFY2(shown.elapsed() < 10000, qPrintable(QString("shown after %1 ms").arg(shown.elapsed())));
    QCOMPARE(recorder.lstRecords.at(0).devInfo.sUUID, QString("UUID-B"));
    QCOMPARE(recorder.lstRecords.at(0).lstDrive, QStringList({systemB.root(), dataB.root()}));
    QTest::qWait(200);
    QCOMPARE(recorder.lstSilent, QStringList{""});

    systemA.answer();
    dataA.answer();
    m_volumes.setLabelHeld(systemA.root(), false);
    m_volumes.setLabelHeld(dataA.root(), false);
    QVERIFY(pMonitor->stopMonitor());
    QCOMPARE(recorder.lstRecords.size(), 1);
    QCOMPARE(recorder.lstSilent, QStringList{""});
}

QTEST_GUILESS_MAIN(TestSilentDrives)
#include "tst_silentdrives.moc"
