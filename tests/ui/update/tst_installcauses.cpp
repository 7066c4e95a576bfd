#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentFolders.h"
#include "core/AgentTiming.h"
#include "core/DiskFailure.h"
#include "core/DiskWriteQueue.h"
#include "core/FolderFailure.h"
#include "core/WorkFile.h"
#include "platform/ArchiveTool.h"
#include "platform/Platform.h"
#include "support/ControllerTestDevices.h"
#include "support/FakeArchivePrograms.h"
#include "support/SmallVolume.h"
#include "support/SystemTools.h"
#include "support/TestFolders.h"
#include "support/TestHttpServer.h"
#include "support/UiFixture.h"
#include "ui/update/InstallUpdateDialog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTimer>
#include <QtTest>

#include <atomic>

namespace
{
const qint64 MB = 1048576;
const QString g_sDrive = "ZEQ_SYSTEM";
} // namespace

// The install dialog on the real controller and the real update worker, its package served from a local
// server, on a computer whose disk takes no file: the install ends with a box of its own that names the
// disk, also while another disk box stands open when it fails, and at whichever step of the download the
// disk fills up.
class TestInstallCauses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fullDiskInstallUnderAnotherDiskBox();
    void diskFillsDuringTheDownload_data();
    void diskFillsDuringTheDownload();
    void tempNotAFolderDuringTheDownload_data();
    void tempNotAFolderDuringTheDownload();

private:
    QStringList notices() const;

    UiFixture m_ui;
    TestHttpServer m_server;
    QByteArray m_package;
    // Set: the package's first request puts a file where the "temp" folder was, as the download begins.
    std::atomic<bool> m_bBlockTemp{false};
    // Set: the package comes slowly, so that the folder can be replaced while it arrives.
    std::atomic<bool> m_bTrickle{false};
    // A real archive, served in place of the plain package while set.
    QByteArray m_archive;
    std::atomic<bool> m_bServeArchive{false};
    // Set: the package's first download request fills this volume up, as the download begins.
    std::atomic<SmallVolume*> m_pFillAtDownload{nullptr};
};

void TestInstallCauses::initTestCase()
{
    qRegisterMetaType<ACTION_STATUS>("ACTION_STATUS");
    m_package = QByteArray(int(2 * MB), 'p');
    const QString sArchive = QDir::temp().filePath("wendo-installcauses-App_1.zip");
    const QString sMember = QDir::temp().filePath("wendo-installcauses-program.bin");
    QVERIFY(TestFolders::writeFile(sMember, QByteArray(int(MB), 'a')));
    QFile::remove(sArchive);
    QString sWhy;
    QVERIFY2(!ArchiveTool::findProgram(QString()).isEmpty(), "no 7-Zip installed");
    QVERIFY2(SystemTools::run(ArchiveTool::findProgram(QString()), {"a", "-tzip", sArchive, sMember}, &sWhy),
             qPrintable(sWhy));
    m_archive = TestFolders::readFile(sArchive);
    QFile::remove(sArchive);
    QFile::remove(sMember);
    QVERIFY(m_server.start());
    m_server.setHandler([this](const TestHttpServer::Request& request) {
        if (m_bBlockTemp.exchange(false)) {
            const QString sTemp = AgentFolders::tempDir();
            QDir(sTemp).removeRecursively();
            QFile blocker(sTemp);
            if (!blocker.open(QIODevice::WriteOnly))
                qWarning("no file could be put at %s", qPrintable(sTemp));
        }
        if (request.method == "GET") {
            if (SmallVolume* pVolume = m_pFillAtDownload.exchange(nullptr)) {
                QString sWhy;
                if (!pVolume->fillLeaving(0, &sWhy))
                    qWarning("the volume could not be filled: %s", qPrintable(sWhy));
            }
        }
        TestHttpServer::Answer answer =
            TestHttpServer::fileAnswer(request, m_bServeArchive ? m_archive : m_package);
        if (m_bTrickle && request.method == "GET")
            answer.trickled(16 * 1024, 100, false).afterBurst(64 * 1024); // some twelve seconds
        return answer;
    });
}

void TestInstallCauses::init()
{
    m_ui.reset();
    QDir(m_ui.m_folders.tempDir()).removeRecursively();
    QVERIFY(QDir().mkpath(m_ui.m_folders.tempDir()));
    const QString sDrive = m_ui.m_folders.dataPath("drives/" + g_sDrive) + "/";
    QVERIFY(QDir().mkpath(sDrive + "KORVO/Map"));
    FakeVolumeInfo& volumes = ControllerTestDevices::install()->m_volumes;
    volumes.clear();
    volumes.addVolume(sDrive, g_sDrive);
    volumes.setFreeSpace(100 * MB);
    Worker::DEVINFOEX device;
    device.bArrival = true;
    device.type = Worker::FAMILY_DRIVE;
    device.devInfo.sUUID = "0123456789ABCDEF";
    device.devInfo.sSkuID = "1";
    device.devInfo.sHWName = "Wendo 500";
    device.lstDrive = QStringList{sDrive, m_ui.m_folders.dataPath("drives/ZEQ_DATA/")};
    ZeqAgentCtrlMgr::getInstance()->notityWendoDev(device);
}

void TestInstallCauses::cleanup()
{
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    pCtrl->doStopDeviceWorker();
    pCtrl->terminateCheckUpdate();
    pCtrl->takeErrorCode();
    m_ui.m_notifier.m_whileOpen = nullptr;
}

QStringList TestInstallCauses::notices() const
{
    QStringList lst;
    for (const RecordingNotifier::Notice& notice : m_ui.m_notifier.m_notices)
        lst << notice.sTitle + "|" + notice.sText;
    return lst;
}

// The sync's disk box stands open when the package finds no room (the result arrives inside that box's
// loop): the install's dialog closes, and its own box follows once the first one is closed.
void TestInstallCauses::fullDiskInstallUnderAnotherDiskBox()
{
    SmallVolume volume(SmallVolume::TMPFS, AgentFolders::tempDir());
    QString sWhy;
    if (!volume.mount(&sWhy))
        QSKIP(qPrintable("no volume can be mounted here: " + sWhy));
    QVERIFY(WorkFile::writeRows(AgentFolders::tempPath("Update.script"),
                                {{"APPLICATION", "2026/01/02", "103", QString::number(m_package.size()),
                                  m_server.url("/App_1.zip"), "n"}}));
    QVERIFY2(volume.fillLeaving(0, &sWhy), qPrintable(sWhy));
    InstallUpdateDialog* pRunning = nullptr;
    bool bOpened = false;
    int nBoxesWhileOpen = -1;
    m_ui.m_notifier.m_whileOpen = [&] {
        if (bOpened)
            return;
        bOpened = true;
        QTRY_VERIFY_WITH_TIMEOUT(pRunning && !pRunning->isVisible(), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(DiskFailure::waiting(), 1, 10000);
        nBoxesWhileOpen = m_ui.m_notifier.m_notices.size();
    };

    InstallUpdateDialog dialog(false);
    QTimer::singleShot(0, &dialog, [&] {
        pRunning = &dialog;
        DiskFailure::tell("ZeqShare synchronisation");
    });
    QTimer::singleShot(120000, &dialog, [&dialog] { dialog.done(-1); }); // hang guard only
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));

    QCOMPARE(nBoxesWhileOpen, 1);
    QCOMPARE(notices(), QStringList({"ZeqShare synchronisation|" + DiskFailure::text(),
                                     "Updates|" + DiskFailure::text()}));
    QVERIFY(volume.makeRoom());
}

void TestInstallCauses::diskFillsDuringTheDownload_data()
{
    QTest::addColumn<QString>("sStep"); // where the data folder's disk fills up
    QTest::newRow("device package, its download") << "device download";
    QTest::newRow("device package, the work lists once it is checked") << "device lists";
    QTest::newRow("map package, its download") << "map download";
}

// The data folder's disk fills up at one step of the download: the install's box names the disk, never the
// Internet, and the package stays listed to be done.
void TestInstallCauses::diskFillsDuringTheDownload()
{
    QFETCH(QString, sStep);
    SmallVolume volume(SmallVolume::TMPFS, AgentFolders::tempDir());
    volume.setFormat("8M", {});
    QString sWhy;
    if (!volume.mount(&sWhy))
        QSKIP(qPrintable("no volume can be mounted here: " + sWhy));
    const bool bMap = sStep.startsWith("map");
    const QString sSize = QString::number(m_archive.size());
    const QString sUrl = m_server.url(bMap ? "/b_OSM.zip" : "/App_1.zip");
    const QString sMd5 =
        QString::fromLatin1(QCryptographicHash::hash(m_archive, QCryptographicHash::Md5).toHex());
    const WorkFile::Row device = {"APPLICATION", "2026/01/02", "103", sSize, sUrl, "n"};
    const WorkFile::Row map = {"BugFixMapUpdate", "3.6", sSize, "2026-02-03 04:05:06",
                               "OSM-EU",          "7",   sUrl,  sMd5,
                               "http://notes/",   "0",   ""};
    QVERIFY(WorkFile::writeRows(AgentFolders::tempPath("Update.script"),
                                bMap ? QList<WorkFile::Row>() : QList<WorkFile::Row>{device}));
    if (bMap)
        QVERIFY(WorkFile::writeRows(AgentFolders::tempPath("map.script"), {map}));
    QVERIFY(DiskWriteQueue::waitIdle(60000)); // the lists stand before the disk fills
    // The package is checked once it is there: the archive program's test pass fills the disk.
    FakeArchivePrograms fakes;
    PlatformOverride platform;
    platform.setArchiveProgram(fakes.script(
        "filling7z", QString("if [ \"$1\" = t ]; then cat /dev/zero > '%1/filler' 2>/dev/null; fi\n"
                             "exec \"%2\" \"$@\"\n")
                         .arg(volume.path(), ArchiveTool::findProgram(QString()))));
    m_bServeArchive = true;
    m_pFillAtDownload = sStep.endsWith("download") ? &volume : nullptr;

    InstallUpdateDialog dialog(false);
    QTimer::singleShot(120000, &dialog, [&dialog] { dialog.done(-1); }); // hang guard only
    const int nResult = dialog.exec();
    m_bServeArchive = false;
    m_pFillAtDownload = nullptr;
    QVERIFY(volume.makeRoom());

    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(notices(), QStringList{"Updates|" + DiskFailure::text()});
    QList<WorkFile::Row> rows;
    QVERIFY(WorkFile::readRows(AgentFolders::tempPath(bMap ? "map.script" : "Update.script"), &rows));
    QCOMPARE(rows, QList<WorkFile::Row>{bMap ? map : device});
}

void TestInstallCauses::tempNotAFolderDuringTheDownload_data()
{
    QTest::addColumn<bool>("mapPackage");
    QTest::addColumn<bool>("midTransfer"); // replaced once the package's first bytes are in, not before
    QTest::newRow("device package") << false << false;
    QTest::newRow("map package") << true << false;
    QTest::newRow("device package, mid-transfer") << false << true;
}

// The "temp" folder becomes a file while a package of the install downloads into it: the install's box
// names that folder, not the Internet.
void TestInstallCauses::tempNotAFolderDuringTheDownload()
{
    QFETCH(bool, mapPackage);
    QFETCH(bool, midTransfer);
    const QString sTemp = AgentFolders::tempDir();
    const QString sSize = QString::number(m_package.size());
    const QString sUrl = m_server.url(mapPackage ? "/b_OSM.zip" : "/App_1.zip");
    const QString sMd5 =
        QString::fromLatin1(QCryptographicHash::hash(m_package, QCryptographicHash::Md5).toHex());
    QVERIFY(WorkFile::writeRows(
        AgentFolders::tempPath("Update.script"),
        mapPackage ? QList<WorkFile::Row>()
                   : QList<WorkFile::Row>{{"APPLICATION", "2026/01/02", "103", sSize, sUrl, "n"}}));
    if (mapPackage) {
        QVERIFY(WorkFile::writeRows(AgentFolders::tempPath("map.script"),
                                    {{"BugFixMapUpdate", "3.6", sSize, "2026-02-03 04:05:06", "OSM-EU", "7",
                                      sUrl, sMd5, "http://notes/", "0", ""}}));
    }
    QVERIFY(DiskWriteQueue::waitIdle(60000)); // the lists stand before the folder is taken away
    m_bBlockTemp = !midTransfer;
    m_bTrickle = midTransfer;
    const QString sMoved = sTemp + "-moved";
    QDir(sMoved).removeRecursively();
    bool bMovedMidTransfer = false;
    InstallUpdateDialog dialog(false);
    if (midTransfer) {
        QTimer::singleShot(0, &dialog, [&] {
            const QString sPackage = AgentFolders::tempPath("App_1.zip");
            if (!QTest::qWaitFor([&sPackage] { return QFileInfo(sPackage).size() > 0; }, 60000))
                return;
            // The download goes on writing its open file in the folder that moved away.
            bMovedMidTransfer = QDir().rename(sTemp, sMoved) &&
                                TestFolders::writeFile(sTemp, "not a folder") &&
                                QFileInfo(sMoved + "/App_1.zip").size() < m_package.size();
        });
    }
    QTimer::singleShot(120000, &dialog, [&dialog] { dialog.done(-1); }); // hang guard only
    const int nResult = dialog.exec();
    const bool bBlocked = midTransfer ? bMovedMidTransfer : !m_bBlockTemp && QFileInfo(sTemp).isFile();
    m_bTrickle = false;
    QFile::remove(sTemp);
    QDir(sMoved).removeRecursively();
    QVERIFY(QDir().mkpath(sTemp));

    QVERIFY(bBlocked);
    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(notices(), QStringList{"Updates|" + FolderFailure::text(sTemp)});
}

QTEST_MAIN(TestInstallCauses)
#include "tst_installcauses.moc"
