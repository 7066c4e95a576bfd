/*
 * Drives whole update installs through the real install dialog and controller. Each test writes
 * the work lists the update offer would leave, plugs a simulated device whose drive is a folder
 * tree, and runs the dialog modally or through the window layer's opener. It then checks the boxes
 * the notifier recorded, the controller's finish signals and the files on the drive. initTestCase
 * builds every package once with the real archive program and serves them from nginx. init resets
 * the UI fixture, drive, timings and signal spy before each test, and cleanup stops workers and
 * unplugs after it. Transfer faults come from the in-process test server and unpack faults from
 * fake archive programs set on the platform.
 */
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentFolders.h"
#include "core/AgentTiming.h"
#include "core/DeviceWriteRecord.h"
#include "core/PackageNotOpened.h"
#include "core/WorkFile.h"
#include "platform/ArchiveTool.h"
#include "platform/DevicePath.h"
#include "platform/Platform.h"
#include "support/DesktopHandlerStub.h"
#include "support/DriveTree.h"
#include "support/EarlierUnpack.h"
#include "support/FakeArchivePrograms.h"
#include "support/FakeInstallerLauncher.h"
#include "support/LiveWorkers.h"
#include "support/NginxFixture.h"
#include "support/RiderHome.h"
#include "support/SystemTools.h"
#include "support/TestFolders.h"
#include "support/TestHttpServer.h"
#include "support/UiFixture.h"
#include "support/WindowHeartbeat.h"
#include "support/ZipBuilder.h"
#include "ui/update/InstallUpdateDialog.h"
#include "ui/update/UpdateDialogOpener.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using Rows = QList<WorkFile::Row>;

namespace
{
// Volume label used when plug() gets none. The not-enough-room box names the drive by it when the
// label can be read.
const QString g_sLabel = "ZEQ_SYSTEM";
// Expected boxes in the "title|text" form that notices() builds. Some failure rows append a code
// in parentheses to these.
const QString g_sDeviceFailed =
    "Updates|Update failed. Please ensure that your Wendo 500 is still connected to "
    "your computer. If this problem persists, contact Zeq support.";
const QString g_sDeviceSilent =
    "Updates|Your Wendo 500 does not answer. Please disconnect it from your computer "
    "and connect it again, then try again.";
const QString g_sConnectionFailed =
    "Internet connection|Update failed. Please check your Internet connection. Please try again.";
const QString g_sUpdated = "Updates|Update successfully. Device should have been restarted. If not, please "
                           "disconnect the device now in order to complete the update process.";

// How an install goes wrong.
enum class Trouble { None, NoArchiveProgram, ArchiveProgramFails, Http500, Stalled, Cut, UnpackStalls };

// Finds the install dialog among top-level widgets by its accessible name, not by type. Returns
// null when none is open, which tests use to prove the dialog has closed.
InstallUpdateDialog* openDialog()
{
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (pWidget->accessibleName() == "InstallUpdateDialog")
            return qobject_cast<InstallUpdateDialog*>(pWidget);
    }
    return nullptr;
}
} // namespace

// Lets the Trouble enum travel through QVariant so failures_data can put it in a QTest data
// column.
Q_DECLARE_METATYPE(Trouble)

// Whole installs as a user starts them: the work lists the offer left, the dialog run modally, the real
// controller and workers, packages built by the real 7-Zip and served by nginx (or by the test server
// where a transfer must go wrong), unpacked by the real 7-Zip onto a device drive made of folders.
class TestInstallRoad : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase once, then init and cleanup around each other slot; each _data slot
    // feeds rows to the slot of the same name.
    void initTestCase();
    void init();
    void cleanup();
    void deviceAndMaps();
    void mapsOnly();
    void recover();
    void nothingToInstall();
    void agentOnly();
    void agentHandlerEndings_data();
    void agentHandlerEndings();
    void failures_data();
    void failures();
    void unpluggedWhileTheArchiveProgramHangs();
    void notEnoughRoom_data();
    void notEnoughRoom();
    void fullVolume();
    void earlierWriteHoldsTheInstall();

private:
    bool makeZip(const QString& sName, const QString& sSourceDir);
    WorkFile::Row deviceRow(const QString& sKind, const QString& sName, const QString& sVersion) const;
    WorkFile::Row mapRow(const QString& sName, const QString& sNotes, const QString& sVersion) const;
    void plug(const QString& sRoot, const QString& sLabel = g_sLabel);
    static void unplug();
    // Runs the dialog on the lists given; inLoop runs once exec() runs. Returns what exec() returned
    // (-1 when only the hang guard ended it).
    int run(const Rows& devices, const Rows& maps, bool bRecover = false,
            std::function<void(InstallUpdateDialog*)> inLoop = {});
    QStringList notices() const;
    // The results the windows heard, progress of transfers left out, as "status text".
    QStringList results() const;
    QByteArray onDrive(const QString& sRelative) const;

    // Holds the recording notifier, platform overrides, work folders and log; reset by init before
    // each test.
    UiFixture m_ui;
    // Serves the packages built in m_root for every download that should succeed.
    NginxFixture m_nginx;
    // Answers only the rows whose URL is switched to it, where a transfer must fail in a chosen
    // way.
    TestHttpServer m_server;
    // Lives for the whole test case and holds the staged content and every built package.
    QTemporaryDir m_root;
    QString m_sRealProgram;
    // Recreated in init, so each test starts on a fresh drive carrying an old OSM version file and
    // an empty map folder.
    std::unique_ptr<DriveTree> m_pDrive;
    // Spy on the controller's actionFinish. It is recreated in init, so results() and
    // notEnoughRoom read only the current test's signals.
    std::unique_ptr<QSignalSpy> m_pFinish;
    std::unique_ptr<FakeArchivePrograms> m_pPrograms;
};

// Runs the real archive program as "a -tzip <archive> <members...>", passing each top-level entry
// of the source folder rather than the folder itself. The archive's paths therefore start below
// it: stage/app yields KORVO/Program/program.bin. Returns false and warns with the tool's reason
// when the run fails.
bool TestInstallRoad::makeZip(const QString& sName, const QString& sSourceDir)
{
    QString sWhy;
    // NoDotAndDotDot keeps "." and ".." out of the member list, which would otherwise pull in the
    // folder itself and its parent.
    const QStringList lstMembers = QDir(sSourceDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QStringList args = {"a", "-tzip", m_root.filePath(sName)};
    for (const QString& sMember : lstMembers)
        args << sSourceDir + "/" + sMember;
    const bool bOk = SystemTools::run(m_sRealProgram, args, &sWhy);
    if (!bOk)
        qWarning("%s", qPrintable(sWhy));
    return bOk;
}

void TestInstallRoad::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant, so ACTION_STATUS must be registered before
    // results() can read it back with value<ACTION_STATUS>().
    qRegisterMetaType<ACTION_STATUS>("ACTION_STATUS");
    // An empty hint lets the tool search on its own. Every package is built with this program, so
    // the whole case is skipped when it is absent.
    m_sRealProgram = ArchiveTool::findProgram(QString());
    if (m_sRealProgram.isEmpty())
        QSKIP("no 7-Zip installed");
    if (!NginxFixture::isAvailable())
        QSKIP(qPrintable(NginxFixture::skipReason()));
    QVERIFY(m_root.isValid());
    // The fixed seed gives the same bytes on every run, so a failing comparison reproduces. Random
    // bytes do not compress, so archive sizes stay close to the content sizes.
    QRandomGenerator random(18);
    auto noise = [&random](int nSize) {
        QByteArray data(nSize, Qt::Uninitialized);
        for (char& c : data)
            c = char(random.bounded(256));
        return data;
    };
    const QString sStage = m_root.filePath("stage");
    // The packages spell the device folder as the drive does: on the device's FAT volume other spellings
    // name the same folder, but in the test folder 7-Zip would make a second one.
    QVERIFY(TestFolders::writeFile(sStage + "/app/KORVO/Program/program.bin", noise(60000)));
    QVERIFY(TestFolders::writeFile(sStage + "/rom/KORVO/Firmware/rom.bin", noise(40000)));
    QVERIFY(TestFolders::writeFile(sStage + "/a/OSM/a.img", noise(30000)));
    // Three megabytes, more than the one megabyte of free space that notEnoughRoom gives the
    // drive.
    QVERIFY(TestFolders::writeFile(sStage + "/b/OSM/b.img", noise(3 * 1048576)));
    QVERIFY(TestFolders::writeFile(sStage + "/c/TeleAtlas/ta.img", noise(40000)));
    QVERIFY(TestFolders::writeFile(sStage + "/agent/WendoAgent_setup.deb", noise(20000)));
    // Twelve megabytes of zeros compress to a small, quick download that still needs twelve
    // megabytes once unpacked; fullVolume uses it to fill a real volume.
    QVERIFY(TestFolders::writeFile(sStage + "/big/OSM/big.img", QByteArray(12 * 1048576, '\0')));
    QVERIFY(makeZip("App_1.zip", sStage + "/app"));
    QVERIFY(makeZip("Rom_5.zip", sStage + "/rom"));
    QVERIFY(makeZip("a_OSM.zip", sStage + "/a"));
    QVERIFY(makeZip("b_OSM.zip", sStage + "/b"));
    QVERIFY(makeZip("c_TeleAtlas.zip", sStage + "/c"));
    QVERIFY(makeZip("WendoAgent_setup.zip", sStage + "/agent"));
    QVERIFY(makeZip("big_OSM.zip", sStage + "/big"));
    // Hand-built archive holding one harmless entry and one whose path climbs three folders up.
    // failures expects it refused, with neither entry appearing on or above the drive.
    ZipBuilder escape;
    escape.addFile("ok.txt", "fine");
    escape.addFile("../../../x.txt", "escaped");
    QVERIFY(escape.write(m_root.filePath("escape_OSM.zip")));
    // nginx is rooted at m_root, so url("/name") reaches each built zip by its file name.
    QVERIFY2(m_nginx.start(m_root.path()), qPrintable(m_nginx.errorString()));
    QVERIFY(m_server.start());
}

void TestInstallRoad::init()
{
    // The hook must be cleared: earlier tests' hooks capture their locals by reference, and
    // calling one after its test ended would touch a dead stack frame.
    m_ui.reset();
    m_ui.m_notifier.m_whileOpen = nullptr;
    // The work folder is emptied and recreated so work lists and packages left by an earlier test
    // cannot feed this one.
    QDir(m_ui.m_folders.tempDir()).removeRecursively();
    QVERIFY(QDir().mkpath(m_ui.m_folders.tempDir()));
    m_pDrive.reset(new DriveTree);
    // The drive starts with an old OSM version; fullVolume checks that the same content survives a
    // failed unpack.
    QVERIFY(m_pDrive->writeVersion("osm", "1.0;old;1;"));
    QVERIFY(QDir().mkpath(m_pDrive->root() + "KORVO/Map"));
    m_pPrograms.reset(new FakeArchivePrograms);
    // Known volumes are cleared before plugging, so only this drive answers label and free-space
    // queries.
    ControllerTestDevices::install()->m_volumes.clear();
    plug(m_pDrive->root());
    // These timings are process-wide; they are set per test here, and cleanup restores the
    // defaults.
    AgentTiming::set(AgentTiming::DOWNLOAD_PROGRESS, 0);
    AgentTiming::set(AgentTiming::FREE_SPACE_POLL, 20);
    m_server.reset();
    // Created after plugging, so results() lists the signals that follow setup.
    m_pFinish.reset(new QSignalSpy(ZeqAgentCtrlMgr::getInstance(), &ZeqAgentCtrlMgr::actionFinish));
}

void TestInstallRoad::cleanup()
{
    // An empty archive program undoes whatever a failures row set. The device worker and update
    // check are stopped and the error code is taken, so the next test's controller starts idle
    // with no code kept.
    m_ui.m_platform.setArchiveProgram(QString());
    m_ui.m_notifier.m_whileOpen = nullptr;
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    pCtrl->doStopDeviceWorker();
    pCtrl->terminateCheckUpdate();
    pCtrl->takeErrorCode();
    unplug();
    m_pFinish.reset();
    // The drive tree is dropped only after unplugging, so the controller is told the device left
    // before its folders go.
    m_pDrive.reset();
    AgentTiming::resetDefaults();
    AgentTiming::set(AgentTiming::WELCOME_PAUSE, 0);
}

// Device work-list row: kind, date, version, size in bytes, URL and notes. The size is measured
// from the built zip, and QFileInfo gives 0 for a file that does not exist. failures overwrites
// column 3 (size) and column 4 (URL).
WorkFile::Row TestInstallRoad::deviceRow(const QString& sKind, const QString& sName,
                                         const QString& sVersion) const
{
    const qint64 nSize = QFileInfo(m_root.filePath(sName)).size();
    return {sKind, "2026-01-02", sVersion, QString::number(nSize), m_nginx.url("/" + sName), "notes"};
}

// Map work-list row of eleven columns: version at 1, size at 2, date-time at 3, notes at 4 and URL
// at 6. Column 7 holds the archive's MD5 as lowercase hex. The version files written on the drive
// take the version, date-time and size from here, for example "3.6;<date-time>;<size>;".
WorkFile::Row TestInstallRoad::mapRow(const QString& sName, const QString& sNotes,
                                      const QString& sVersion) const
{
    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(TestFolders::readFile(m_root.filePath(sName)));
    const QString sSize = QString::number(QFileInfo(m_root.filePath(sName)).size());
    return {"BugFixMapUpdate",
            sVersion,
            sSize,
            "2026-02-03 04:05:06",
            sNotes,
            "7",
            m_nginx.url("/" + sName),
            QString::fromLatin1(md5.result().toHex()),
            "http://notes/",
            "0",
            ""};
}

// Any present device is unplugged first, so an arrival is never layered on one already there. The
// volume is registered with its label, then an arrival is sent listing the root and its "data/"
// folder. sRoot must end with a separator, since paths are built by plain concatenation.
void TestInstallRoad::plug(const QString& sRoot, const QString& sLabel)
{
    unplug();
    ControllerTestDevices::install()->m_volumes.addVolume(sRoot, sLabel);
    Worker::DEVINFOEX device;
    device.bArrival = true;
    device.type = Worker::FAMILY_DRIVE;
    device.devInfo.sUUID = "0123456789ABCDEF";
    device.devInfo.sSkuID = "1";
    device.devInfo.sHWName = "Wendo 500";
    device.lstDrive = QStringList{sRoot, sRoot + "data/"};
    ZeqAgentCtrlMgr::getInstance()->notityWendoDev(device);
}

// Does nothing when no device is present; otherwise it resends the current device's info as a
// departure. It is static so capture-less lambdas, as in agentOnly, can call it.
void TestInstallRoad::unplug()
{
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    if (!pCtrl->isDevicePresent())
        return;
    Worker::DEVINFOEX device = pCtrl->currentDevice();
    device.bArrival = false;
    pCtrl->notityWendoDev(device);
}

// Only non-empty lists are written, and -2 comes back when a write fails. An empty list leaves no
// file, because init emptied the work folder. Both timers are parented to the dialog, so neither
// outlives it.
int TestInstallRoad::run(const Rows& devices, const Rows& maps, bool bRecover,
                         std::function<void(InstallUpdateDialog*)> inLoop)
{
    if (!devices.isEmpty() && !WorkFile::writeRows(AgentFolders::tempPath("Update.script"), devices))
        return -2;
    if (!maps.isEmpty() && !WorkFile::writeRows(AgentFolders::tempPath("map.script"), maps))
        return -2;
    LiveWorkers workers;
    InstallUpdateDialog dialog(bRecover, false, nullptr);
    // A zero-delay single shot fires only once exec()'s event loop runs, so inLoop sees the dialog
    // live and can drive the install from inside it.
    if (inLoop)
        QTimer::singleShot(0, &dialog, [&dialog, inLoop] { inLoop(&dialog); });
    QTimer::singleShot(120000, &dialog, [&dialog] { dialog.done(-1); }); // hang guard only
    const int nResult = dialog.exec();
    // A result that should not come would come from a worker before the controller deletes it.
    if (!workers.waitUntilNone())
        return -3;
    return nResult;
}

// Boxes in the order they were shown, each as "title|text", the form the g_s strings above use.
QStringList TestInstallRoad::notices() const
{
    QStringList lst;
    for (const RecordingNotifier::Notice& notice : m_ui.m_notifier.m_notices)
        lst << notice.sTitle + "|" + notice.sText;
    return lst;
}

// Each finish becomes "<status number> <text>"; a status with an empty text yields, for example,
// "75 ". Download progress signals are dropped because their count depends on transfer timing.
QStringList TestInstallRoad::results() const
{
    QStringList lst;
    for (const QList<QVariant>& args : *m_pFinish) {
        const int nStatus = int(args.at(0).value<ACTION_STATUS>());
        if (nStatus != DEVICE_DOWNLOADPROCESS && nStatus != MAP_DOWNLOADPROCESS)
            lst << QString("%1 %2").arg(nStatus).arg(args.at(1).toString());
    }
    return lst;
}

// DevicePath::resolve matches the drive's own spelling, so "Korvo/..." and "KORVO/..." both find
// the same folder. The tests take an empty result as a file that is absent.
QByteArray TestInstallRoad::onDrive(const QString& sRelative) const
{
    return TestFolders::readFile(DevicePath::resolve(m_pDrive->root(), sRelative));
}

void TestInstallRoad::deviceAndMaps()
{
    const Rows devices = {deviceRow("APPLICATION", "App_1.zip", "103"),
                          deviceRow("IMAGE", "Rom_5.zip", "R5.12")};
    const Rows maps = {mapRow("a_OSM.zip", "OSM-EU", "3.5"), mapRow("b_OSM.zip", "OSM-EU", "3.6"),
                       mapRow("c_TeleAtlas.zip", "TA-EU", "4.1")};
    QStringList lstAtBox;
    // The notifier calls this hook while a box is up. It snapshots the dialog at the final box,
    // and the expected values show it already hidden with the progress bar at 99.
    m_ui.m_notifier.m_whileOpen = [&lstAtBox] {
        InstallUpdateDialog* pDialog = openDialog();
        if (!pDialog)
            return;
        lstAtBox << pDialog->windowTitle() << QString::number(pDialog->isVisible());
        for (const char* szName : {"label_title", "label_DeviceUpdate", "label_RomVersion",
                                   "label_SoftVersion", "label_OSMUpdateVersion", "label_TAUpdateVersion"})
            lstAtBox << pDialog->findChild<QLabel*>(szName)->text();
        lstAtBox << QString::number(pDialog->findChild<QProgressBar*>("progressBar")->value());
    };
    QCOMPARE(run(devices, maps), int(QDialog::Accepted));
    QCOMPARE(notices(), QStringList{g_sUpdated});
    const QString sTick = "<img src=\":res/i_v.png\">";
    // The version columns show up reformatted: software "103" as "1.0.3" and ROM "R5.12" as "R05".
    // Finished rows carry the tick image, and the title names the last part being installed.
    QCOMPARE(lstAtBox, QStringList({"Updates", "0", "Installing(TA Map update)... ", sTick + "Device update",
                                    "ROM(R05)", "Software(1.0.3)", sTick + "OSM Map update(2026-02-03)",
                                    "TA Map update(2026-02-03)", "99"}));
    // Builds the expected unpack progress text, a JSON object naming the archive and its
    // percentage; every archive reports 0 and then 100.
    auto unpack = [](int nStatus, const QString& sFile, const QString& sValue) {
        return QString("%1 {\"file\":\"%2\",\"unzip\":\"%3\"}").arg(nStatus).arg(sFile, sValue);
    };
    // Both device packages unpack before any map archive. A separate result comes after the device
    // part and after each map archive, and one ends the list.
    QCOMPARE(results(), QStringList({"72 ", unpack(78, "App_1.zip", "0"), unpack(78, "App_1.zip", "100"),
                                     unpack(78, "Rom_5.zip", "0"), unpack(78, "Rom_5.zip", "100"), "75 ",
                                     unpack(87, "a_OSM.zip", "0"), unpack(87, "a_OSM.zip", "100"), "75 ",
                                     unpack(87, "b_OSM.zip", "0"), unpack(87, "b_OSM.zip", "100"), "75 ",
                                     unpack(87, "c_TeleAtlas.zip", "0"), unpack(87, "c_TeleAtlas.zip", "100"),
                                     "75 ", "84 "}));
    // Everything is on the device, both OSM archives included, with its version files.
    const QString sStage = m_root.filePath("stage");
    QCOMPARE(onDrive("Korvo/Program/program.bin"),
             TestFolders::readFile(sStage + "/app/KORVO/Program/program.bin"));
    QCOMPARE(onDrive("Korvo/Firmware/rom.bin"),
             TestFolders::readFile(sStage + "/rom/KORVO/Firmware/rom.bin"));
    QCOMPARE(onDrive("KORVO/Map/OSM/a.img"), TestFolders::readFile(sStage + "/a/OSM/a.img"));
    QCOMPARE(onDrive("KORVO/Map/OSM/b.img"), TestFolders::readFile(sStage + "/b/OSM/b.img"));
    QCOMPARE(onDrive("KORVO/Map/TeleAtlas/ta.img"), TestFolders::readFile(sStage + "/c/TeleAtlas/ta.img"));
    // version.app holds the version, the row's date with its dashes removed, and the package size
    // from column 3.
    QCOMPARE(onDrive("Korvo/version.app"), "103;20260102;" + devices[0][3].toUtf8());
    // Two OSM rows were installed, and the version file carries the later one (3.6); the TA row
    // writes version.map instead.
    QCOMPARE(onDrive("Korvo/version.osm"), "3.6;2026-02-03 04:05:06;" + maps[1][2].toUtf8() + ";");
    QCOMPARE(onDrive("Korvo/version.map"), "4.1;2026-02-03 04:05:06;" + maps[2][2].toUtf8() + ";");
    // Installed archives do not stay in the work folder.
    for (const char* szName : {"App_1.zip", "Rom_5.zip", "a_OSM.zip", "b_OSM.zip", "c_TeleAtlas.zip"})
        QVERIFY2(!QFile::exists(AgentFolders::tempPath(szName)), szName);
}

void TestInstallRoad::mapsOnly()
{
    const Rows maps = {mapRow("a_OSM.zip", "OSM-EU", "3.5"), mapRow("c_TeleAtlas.zip", "TA-EU", "4.1")};
    // Starts true, so a hook that never finds the dialog fails the check rather than passing it.
    bool bDeviceRowShown = true;
    m_ui.m_notifier.m_whileOpen = [&bDeviceRowShown] {
        if (InstallUpdateDialog* pDialog = openDialog())
            bDeviceRowShown = !pDialog->findChild<QLabel*>("label_DeviceUpdate")->isHidden();
    };
    QCOMPARE(run(Rows(), maps), int(QDialog::Accepted));
    QCOMPARE(notices(), QStringList{g_sUpdated});
    QVERIFY(!bDeviceRowShown);
    const QStringList lstResults = results();
    QCOMPARE(lstResults.value(0), QString("72 true"));
    QCOMPARE(lstResults.value(1), QString("75 "));
    QCOMPARE(lstResults.last(), QString("84 "));
    QCOMPARE(onDrive("KORVO/Map/OSM/a.img"), TestFolders::readFile(m_root.filePath("stage/a/OSM/a.img")));
    QCOMPARE(onDrive("Korvo/version.map"), "4.1;2026-02-03 04:05:06;" + maps[1][2].toUtf8() + ";");
}

void TestInstallRoad::recover()
{
    QString sTitle;
    m_ui.m_notifier.m_whileOpen = [&sTitle] {
        if (InstallUpdateDialog* pDialog = openDialog())
            sTitle = pDialog->windowTitle();
    };
    // bRecover switches the dialog to recovery; the install itself is the same device package.
    QCOMPARE(run({deviceRow("APPLICATION", "App_1.zip", "2.0.1")}, Rows(), true), int(QDialog::Accepted));
    QCOMPARE(sTitle, QString("Recover"));
    QCOMPARE(notices(),
             QStringList{"Recover|Recover successfully.\nYour device should have been restarted. If "
                         "not, please disconnect the device now in order to complete the update "
                         "process."});
    // deviceRow is called again only to get App_1.zip's measured size; the version argument does
    // not affect column 3.
    QCOMPARE(onDrive("Korvo/version.app"),
             QByteArray("2.0.1;20260102;") + deviceRow("APPLICATION", "App_1.zip", "")[3].toUtf8());
}

// Empty lists, through the window layer's opener: the install ends at once and says so.
void TestInstallRoad::nothingToInstall()
{
    // The opener runs the whole install and returns when it ends. The guard fires inside that
    // nested loop and closes the dialog only if one is still open after 60 seconds, which marks a
    // hang.
    UpdateDialogOpener opener;
    QTimer guard;
    bool bHung = false;
    QObject::connect(&guard, &QTimer::timeout, [&bHung] {
        if (InstallUpdateDialog* pDialog = openDialog()) {
            bHung = true;
            pDialog->done(-1); // hang guard only
        }
    });
    guard.start(60000);
    opener.runInstall(false, false);
    QVERIFY(!bHung);
    QCOMPARE(notices(), QStringList{"Updates|The device's software is up-to-date."});
    // With both lists absent the controller still reports a start, a device-part result and an
    // end.
    QCOMPARE(results(), QStringList({"72 true", "75 ", "84 "}));
    QVERIFY(!openDialog());
    // Also confirms that an empty run does not create a work list.
    QVERIFY(!QFile::exists(AgentFolders::tempPath("Update.script")));
}

// The agent's own package: its installer is started and takes over; the device leaving meanwhile
// changes nothing.
void TestInstallRoad::agentOnly()
{
    // PlatformOverride swaps in the fake launcher for this scope, so the agent's installer is
    // recorded instead of started.
    FakeInstallerLauncher launcher;
    PlatformOverride platform;
    platform.setInstallerLauncher(&launcher);
    QVERIFY(WorkFile::writeRows(AgentFolders::tempPath("Update.script"),
                                {deviceRow("AGENT", "WendoAgent_setup.zip", "2.1")}));
    // A map list is present too, yet the expected outcome has no box and only the agent launched:
    // the agent package takes over the install.
    QVERIFY(
        WorkFile::writeRows(AgentFolders::tempPath("map.script"), {mapRow("a_OSM.zip", "OSM-EU", "3.5")}));
    // Unplugs at the first download progress, so the device leaves mid-install; it is disconnected
    // afterwards so later tests' signals do not unplug.
    auto connection = QObject::connect(ZeqAgentCtrlMgr::getInstance(), &ZeqAgentCtrlMgr::actionFinish,
                                       [](ACTION_STATUS status, QString) {
                                           if (status == DEVICE_DOWNLOADPROCESS)
                                               unplug();
                                       });
    QTimer guard;
    bool bHung = false;
    QObject::connect(&guard, &QTimer::timeout, [&bHung] {
        if (InstallUpdateDialog* pDialog = openDialog()) {
            bHung = true;
            pDialog->done(-1); // hang guard only
        }
    });
    guard.start(60000);
    UpdateDialogOpener().runInstall(false, true);
    QObject::disconnect(connection);
    QVERIFY(!bHung);
    QVERIFY(!ZeqAgentCtrlMgr::getInstance()->isDevicePresent());
    // The launched path is the package unpacked from the zip into the work folder.
    QCOMPARE(launcher.launched(), QStringList{AgentFolders::tempPath("WendoAgent_setup.deb")});
    QCOMPARE(notices(), QStringList());
    QCOMPARE(results().value(results().size() - 1), QString("72 agent"));
    QVERIFY(!openDialog());
}

// The agent's own package saved in the rider's download folder and handed from there to the desktop's
// real handler (a stub first on PATH), as the install dialog ends for each way the handler ends: one that
// fails, also only after the hand-over time, and no handler at all end in one box that says the package
// was downloaded and where it stays saved, never the Internet; one that ends well or goes on running (it
// took over) ends with no box at all. A desktop with no program for Debian packages is not handed it: one
// box says where it is and that the system's package installer installs it.
void TestInstallRoad::agentHandlerEndings_data()
{
    // handlers are the stub names put on PATH, ending is how each stub exits, and handOverMs is
    // the hand-over time. box says whether one box is expected, result is the last finish
    // expected, and logged is text the log must contain.
    QTest::addColumn<QStringList>("handlers");
    QTest::addColumn<int>("ending");
    QTest::addColumn<int>("handOverMs");
    QTest::addColumn<bool>("box");
    QTest::addColumn<QString>("result"); // "" for the saved package's result
    QTest::addColumn<QString>("logged");
    const QStringList lstXdgOpen{"xdg-open"};
    QTest::newRow("handler fails") << lstXdgOpen << int(DesktopHandlerStub::FAILS) << 600000 << true << ""
                                   << "not opened: \"xdg-open\" ended with exit status 3";
    QTest::newRow("no handler at all")
        << QStringList() << int(DesktopHandlerStub::FAILS) << 600000 << true << ""
        << "not opened: no desktop handler (xdg-open or gio)";
    // With a 50 ms hand-over the stub is still running when the time passes, so it counts as
    // having taken the installer. Its later failure, after stopRunning, still brings the box.
    QTest::newRow("handler fails after the hand-over time")
        << lstXdgOpen << int(DesktopHandlerStub::FAILS_WHEN_STOPPED) << 50 << true << "72 agent"
        << "the handler that took the installer ended: \"xdg-open\" ended with exit status 3";
    QTest::newRow("handler keeps running")
        << lstXdgOpen << int(DesktopHandlerStub::KEEPS_RUNNING) << 50 << false << "72 agent"
        << "the handler that took the installer ended: \"xdg-open\" ended well";
    QTest::newRow("handler ends well")
        << lstXdgOpen << int(DesktopHandlerStub::ENDS_WELL) << 600000 << false << "72 agent"
        << "\"xdg-open\" ended well";
    // An xdg-mime stub in the list stands for a desktop with no program for the package, so
    // xdg-open must never be called.
    QTest::newRow("no program for Debian packages")
        << QStringList{"xdg-open", "xdg-mime"} << int(DesktopHandlerStub::ENDS_WELL) << 600000 << true << ""
        << "not handed over: no program on this desktop opens";
}

void TestInstallRoad::agentHandlerEndings()
{
    QFETCH(QStringList, handlers);
    QFETCH(int, ending);
    QFETCH(int, handOverMs);
    QFETCH(bool, box);
    QFETCH(QString, result);
    QFETCH(QString, logged);
    RiderHome home;
    QVERIFY(home.isValid());
    // The agent's package is expected saved in the rider home's download folder, not kept in the
    // work folder.
    const QString sInstaller = home.filePath("Downloads/WendoAgent_setup.deb");
    const bool bNoProgram = handlers.contains("xdg-mime");
    // Without any handler only the stubs' folder stays on PATH.
    DesktopHandlerStub handler(
        handlers, handlers.isEmpty() ? DesktopHandlerStub::ONLY_STUBS : DesktopHandlerStub::STUBS_FIRST,
        DesktopHandlerStub::Ending(ending));
    QVERIFY(handler.isValid());
    // With only the stubs' folder on PATH, the real archive program has to be made reachable
    // separately.
    if (handlers.isEmpty()) // the archive program still checks the package
        QVERIFY(handler.alsoReach(m_sRealProgram));
    AgentTiming::set(AgentTiming::HANDLER_HANDOVER, handOverMs);
    // Log length before the run, so logSince() reads only what this row produced.
    const int nLogBefore = m_ui.log().size();
    auto logSince = [this, nLogBefore] { return QString::fromUtf8(m_ui.log().mid(nLogBefore)); };
    QVERIFY(WorkFile::writeRows(AgentFolders::tempPath("Update.script"),
                                {deviceRow("AGENT", "WendoAgent_setup.zip", "2.1")}));
    QTimer guard;
    bool bHung = false;
    QObject::connect(&guard, &QTimer::timeout, [&bHung] {
        if (InstallUpdateDialog* pDialog = openDialog()) {
            bHung = true;
            pDialog->done(-1); // hang guard only
        }
    });
    guard.start(120000);
    {
        LiveWorkers workers;
        UpdateDialogOpener().runInstall(false, true);
        QVERIFY(workers.waitUntilNone());
    }
    QVERIFY(!bHung);
    QVERIFY(!openDialog());
    if (bNoProgram) {
        QCOMPARE(handler.calls("xdg-open"), QStringList());
    } else if (!handlers.isEmpty()) {
        QVERIFY(handler.waitForCall("xdg-open", 60000)); // one that took over may not have got there yet
        QCOMPARE(handler.calls("xdg-open"), QStringList{sInstaller});
    }
    const PackageNotOpened::Cause eCause =
        bNoProgram ? PackageNotOpened::NO_INSTALLER : PackageNotOpened::NOT_OPENED;
    // An empty result column means the saved package's own result, built by PackageNotOpened from
    // the installer path and the cause chosen above.
    QCOMPARE(results().value(results().size() - 1),
             result.isEmpty() ? "74 " + PackageNotOpened::result(sInstaller, eCause) : result);
    // A handler that took over leaves no box while it runs; stopping it lets FAILS_WHEN_STOPPED
    // exit with status 3, which brings the box that box expects.
    if (ending == DesktopHandlerStub::KEEPS_RUNNING || ending == DesktopHandlerStub::FAILS_WHEN_STOPPED) {
        QCOMPARE(notices(), QStringList()); // the install ended, taken over, with no box
        handler.stopRunning();
    }
    // Waits up to 60 seconds for the expected log text and, on failure, prints the last 2000
    // characters of this row's log.
    QTRY_VERIFY2_WITH_TIMEOUT(logSince().contains(logged), qUtf8Printable(logSince().right(2000)), 60000);
    const QString sBox =
        bNoProgram
            ? "Updates|The WendoAgent update was downloaded, but this desktop has no program that opens "
              "its package. Please install it with the system's package installer; the package is "
              "saved here:\n\n" +
                  sInstaller
            : "Updates|The WendoAgent update was downloaded, but the desktop could not open its "
              "package. You can install the package by hand; it is saved here:\n\n" +
                  sInstaller;
    if (box)
        QTRY_COMPARE_WITH_TIMEOUT(notices(), QStringList{sBox}, 60000);
    // Deferred deletions and posted events are flushed, so any late second box would arrive before
    // the exact comparison below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCOMPARE(notices(), box ? QStringList{sBox} : QStringList());
    // The log says what happened: the desktop took the installer only where it did; a package it did
    // not take stays saved.
    QCOMPARE(logSince().contains("the desktop took the agent's installer"), !result.isEmpty());
    QVERIFY(QFile::exists(sInstaller));
    QVERIFY(!QFile::exists(AgentFolders::tempPath("WendoAgent_setup.deb")));
}

// Rows name either a device package or a map archive. App_9.zip and d_OSM.zip are never built, so
// nginx answers 404. "bad_OSM" is a marker, not a file.
void TestInstallRoad::failures_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("map");
    QTest::addColumn<Trouble>("trouble");
    QTest::addColumn<QString>("notice");
    QTest::newRow("package 404") << "App_9.zip"
                                 << "" << Trouble::None << g_sConnectionFailed;
    QTest::newRow("package 500") << "App_1.zip"
                                 << "" << Trouble::Http500 << g_sConnectionFailed;
    QTest::newRow("stalled download") << "App_1.zip"
                                      << "" << Trouble::Stalled << g_sConnectionFailed;
    QTest::newRow("cut download") << "App_1.zip"
                                  << "" << Trouble::Cut << g_sConnectionFailed;
    QTest::newRow("map archive 404") << ""
                                     << "d_OSM.zip" << Trouble::None << g_sConnectionFailed;
    QTest::newRow("checksum never matches, code kept")
        << ""
        << "bad_OSM" << Trouble::None << g_sConnectionFailed + "(E04)";
    QTest::newRow("no archive program") << "App_1.zip"
                                        << "" << Trouble::NoArchiveProgram << g_sDeviceFailed + "(E01)";
    QTest::newRow("archive program exits 2")
        << "App_1.zip"
        << "" << Trouble::ArchiveProgramFails << g_sDeviceFailed + "(E02-2)";
    // The archive program stopped before it unpacks, as over a device that no longer answers.
    QTest::newRow("unpack makes no progress") << "App_1.zip"
                                              << "" << Trouble::UnpackStalls << g_sDeviceSilent + "(E07)";
    QTest::newRow("archive reaching outside")
        << ""
        << "escape_OSM.zip" << Trouble::None << g_sDeviceFailed + "(E03)";
}

// Each failure: one box, the dialog closed, nothing further.
void TestInstallRoad::failures()
{
    QFETCH(QString, device);
    QFETCH(QString, map);
    QFETCH(Trouble, trouble);
    QFETCH(QString, notice);
    Rows devices;
    Rows maps;
    if (!device.isEmpty()) {
        WorkFile::Row row = deviceRow("APPLICATION", device, "103");
        // The missing package would measure 0 bytes, so the row is given a nonzero size instead.
        if (device == "App_9.zip")
            row[3] = "1000";
        devices << row;
    }
    if (map == "bad_OSM") {
        WorkFile::Row row = mapRow("a_OSM.zip", "OSM-EU", "3.5");
        // Thirty-two characters, the length of an MD5 in hex, that never match the archive's real
        // checksum.
        row[7] = QString(32, 'a');
        maps << row;
    } else if (!map.isEmpty()) {
        // The unbuilt archive gets a hand-written eight-column row with a made-up size and
        // checksum.
        maps << (map == "d_OSM.zip" ? WorkFile::Row{"BugFixMapUpdate", "3.5", "100", "2026-02-03", "OSM-EU",
                                                    "7", m_nginx.url("/d_OSM.zip"), QString(32, 'F')}
                                    : mapRow(map, "OSM-EU", "3.5"));
    }
    // The real package bytes that the test server answers with in the transfer rows.
    const QByteArray package = TestFolders::readFile(m_root.filePath("App_1.zip"));
    switch (trouble) {
    case Trouble::NoArchiveProgram:
        m_ui.m_platform.setArchiveProgram(m_pPrograms->missing());
        break;
    case Trouble::ArchiveProgramFails:
        m_ui.m_platform.setArchiveProgram(m_pPrograms->failing(2));
        break;
    case Trouble::Http500:
    case Trouble::Stalled:
    case Trouble::Cut:
        // The network watchdog is shortened so a stalled transfer is given up quickly.
        AgentTiming::set(AgentTiming::NET_WATCHDOG, 300);
        m_server.setHandler([trouble, package](const TestHttpServer::Request& request) {
            if (trouble == Trouble::Http500)
                return TestHttpServer::Answer::status(500, "broken");
            // HEAD is answered with the file's headers, so only the GET body goes wrong, either
            // stalled or closed partway.
            if (request.method == "HEAD")
                return TestHttpServer::fileAnswer(request, package);
            TestHttpServer::Answer answer = TestHttpServer::Answer::ok(package, "application/zip");
            return trouble == Trouble::Stalled ? answer.stalledAfter(1000) : answer.closedAfter(1000);
        });
        devices[0][4] = m_server.url("/App_1.zip");
        break;
    case Trouble::UnpackStalls:
        AgentTiming::set(AgentTiming::ARCHIVE_WATCHDOG, 300);
        // The script stops its own shell with SIGSTOP when the first argument is "x" and otherwise
        // execs the real program. Every other use of the program works, but extraction never makes
        // progress; the archive watchdog is shortened to catch it.
        m_ui.m_platform.setArchiveProgram(m_pPrograms->script(
            "stall7z",
            QString("if [ \"$1\" = x ]; then kill -STOP $$; fi; exec \"%1\" \"$@\"\n").arg(m_sRealProgram)));
        break;
    case Trouble::None:
        break;
    }
    // The dialog ends accepted even when the install fails; the failure shows only in the box.
    QCOMPARE(run(devices, maps), int(QDialog::Accepted));
    QCOMPARE(notices(), QStringList{notice});
    QVERIFY(!openDialog());
    // Nothing of a refused archive was unpacked, and nothing landed outside the drive.
    QVERIFY(!QFile::exists(m_pDrive->root() + "KORVO/Map/ok.txt"));
    QDir above(m_pDrive->root());
    above.cdUp();
    QVERIFY(!QFile::exists(above.filePath("x.txt")));
    QVERIFY(!QFile::exists(m_pDrive->root() + "x.txt"));
    QVERIFY(!QFile::exists(m_pDrive->root() + "KORVO/x.txt"));
    // A package not unpacked whole is not recorded as installed.
    if (trouble == Trouble::UnpackStalls) {
        QVERIFY(onDrive("Korvo/version.app").isEmpty());
        Rows downloaded;
        QVERIFY(WorkFile::readRows(AgentFolders::tempPath("DevDownload.script"), &downloaded));
        QCOMPARE(downloaded.size(), 1);
    }
}

// The device goes while the archive program hangs over the device part's package: the program is
// stopped, one box, and what arrives later changes nothing.
void TestInstallRoad::unpluggedWhileTheArchiveProgramHangs()
{
    m_ui.m_platform.setArchiveProgram(m_pPrograms->hanging());
    // Feeds two late map results into the controller while the failure box is up; the single
    // expected box proves they change nothing.
    m_ui.m_notifier.m_whileOpen = [] {
        ZeqAgentCtrlMgr::getInstance()->slotHandleResults(MAP_INSTALLSUCCESS, QString());
        ZeqAgentCtrlMgr::getInstance()->slotHandleResults(MAP_UNZIPERROR, QString());
    };
    qint64 nPid = 0;
    const int nResult = run({deviceRow("APPLICATION", "App_1.zip", "103")}, Rows(), false,
                            [this, &nPid](InstallUpdateDialog*) {
                                // Waits until the hanging program has started, then unplugs
                                // mid-unpack and keeps its pid to check the process is gone
                                // afterwards.
                                QTRY_VERIFY_WITH_TIMEOUT(m_pPrograms->hangingPid() != 0, 30000);
                                nPid = m_pPrograms->hangingPid();
                                unplug();
                            });
    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(notices(), QStringList{g_sDeviceFailed});
    QVERIFY(nPid != 0);
    QTRY_VERIFY(!FakeArchivePrograms::isProcessAlive(nPid));
}

void TestInstallRoad::notEnoughRoom_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("labelHeld"); // the label's read does not answer
    QTest::newRow("volume label") << g_sLabel << false;
    QTest::newRow("no label: the mount folder") << "" << false;
    QTest::newRow("label not answered: the mount folder") << g_sLabel << true;
}

void TestInstallRoad::notEnoughRoom()
{
    QFETCH(QString, label);
    QFETCH(bool, labelHeld);
    // Replugs with this row's label; an empty label stands for a volume without one.
    plug(m_pDrive->root(), label);
    FakeVolumeInfo& volumes = ControllerTestDevices::install()->m_volumes;
    // One megabyte free, less than the three-megabyte OSM image needs, so the install must stop
    // before unpacking.
    volumes.setFreeSpace(1048576);
    // The label is read off the window's thread: one that does not answer holds neither the window nor
    // the box, which then names the drive by its mount folder.
    AgentTiming::set(AgentTiming::DEVICE_CALL, 5000);
    volumes.setLabelsHeld(labelHeld);
    WindowHeartbeat heartbeat;
    heartbeat.start();
    const int nDialog = run(Rows(), {mapRow("b_OSM.zip", "OSM-EU", "3.6")});
    // The gap is read before the labels are released, so it covers the whole run.
    const qint64 nLongestGapMs = heartbeat.longestGapMs();
    volumes.setLabelsHeld(false);
    QCOMPARE(nDialog, int(QDialog::Accepted));
    QVERIFY2(nLongestGapMs <= WindowHeartbeat::FROZEN_MS, qPrintable(QString::number(nLongestGapMs)));
    QString sNeed;
    for (const QList<QVariant>& args : *m_pFinish) {
        if (args.at(0).value<ACTION_STATUS>() == MAP_SIZENOTENOUGH)
            sNeed = args.at(1).toString();
    }
    QVERIFY(!sNeed.isEmpty());
    // The need reported by the controller, plus two megabytes, rounded up to whole megabytes. For
    // a need of 3145728 bytes: (3145728 + 2097152 + 1048575) / 1048576 = 6291455 / 1048576, which
    // truncates to 5.
    const quint64 nMegabytes = (sNeed.toULongLong() + 2097152 + 1048575) / 1048576;
    // The box names the drive by its label, or by the mount folder's last component when the label
    // is empty or its read was held.
    const QString sDrive = label.isEmpty() || labelHeld ? QDir(m_pDrive->root()).dirName() : label;
    QCOMPARE(notices(),
             QStringList{QString("Updates|Insufficient memory space in %1  drive. %2  MB is required to "
                                 "complete the updates.")
                             .arg(sDrive)
                             .arg(nMegabytes)});
    QVERIFY(!QFile::exists(m_pDrive->root() + "KORVO/Map/OSM/b.img"));
}

// A real volume that runs full while a map unpacks, whatever room the free-space query claimed.
void TestInstallRoad::fullVolume()
{
    // A real mounted image with its own free space. The test is skipped where no image can be made
    // or mounted.
    DriveTree volume;
    volume.setLabel(g_sLabel);
    QVERIFY(volume.writeVersion("osm", "1.0;old;1;"));
    QVERIFY(volume.writeFile("KORVO/Map/keep.txt", "keep"));
    QString sWhy;
    if (!volume.makeImage(&sWhy) || !volume.mountImage(&sWhy))
        QSKIP(qPrintable("no real volume: " + sWhy));
    plug(volume.root());
    // The twelve-megabyte zeros package is meant to overrun the image, whatever free space the
    // query reports.
    QCOMPARE(run(Rows(), {mapRow("big_OSM.zip", "OSM-EU", "3.6")}), int(QDialog::Accepted));
    QCOMPARE(notices().size(), 1);
    // Only the code's prefix is fixed, because the archive program's exit status follows it.
    QVERIFY2(notices().first().startsWith(g_sDeviceFailed + "(E02-"), qPrintable(notices().first()));
    QCOMPARE(TestFolders::readFile(DevicePath::resolve(volume.root(), "KORVO/version.osm")),
             QByteArray("1.0;old;1;"));
    // Unplugs while the mounted volume still exists; cleanup's later unplug then finds no device.
    unplug();
}

QTEST_MAIN(TestInstallRoad)
#include "tst_installroad.moc"

// An install's unpack that an earlier run left running still writes to the device: an install asked for
// meanwhile opens no dialog and writes nothing; one box says why, and the work list stays for later.
void TestInstallRoad::earlierWriteHoldsTheInstall()
{
    // The work list is written directly, with no dialog run, so it can be checked untouched
    // afterwards.
    const Rows devices{deviceRow("APPLICATION", "App_1.zip", "2.0.1")};
    QVERIFY(WorkFile::writeRows(AgentFolders::tempPath("Update.script"), devices));
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    EarlierUnpack earlier;
    QVERIFY(earlier.start(pCtrl->currentDrive()));
    // The controller is told to look for the earlier write, and the test waits until it sees one
    // running before asking for an install.
    pCtrl->lookForEarlierDeviceWrite();
    QTRY_VERIFY(pCtrl->isEarlierDeviceWriteRunning());

    UpdateDialogOpener().runInstall(false, false);
    const QString sName = pCtrl->currentDevice().devInfo.sHWName;
    QCOMPARE(notices(), QStringList{"Updates|WendoAgent is still finishing an earlier update on your " +
                                    sName + ". Please wait until it has finished, then try again."});
    // No finish signals at all: the install never started.
    QCOMPARE(results(), QStringList());
    QVERIFY(!openDialog());
    QList<WorkFile::Row> rows;
    QVERIFY(WorkFile::readRows(AgentFolders::tempPath("Update.script"), &rows));
    QCOMPARE(rows.size(), 1);

    // Once the earlier unpack ends, the controller must notice within 30 seconds and remove its
    // device-write record.
    QVERIFY(earlier.end());
    QTRY_VERIFY_WITH_TIMEOUT(!pCtrl->isEarlierDeviceWriteRunning(), 30000);
    QVERIFY(!QFile::exists(DeviceWriteRecord::path()));
}
