#include "backup/BackupFiles.h"
#include "backup/RestoreLeftovers.h"
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentFolders.h"
#include "core/AgentSettings.h"
#include "core/AgentTiming.h"
#include "core/WorkFile.h"
#include "platform/ArchiveTool.h"
#include "support/BackupDialogFixture.h"
#include "support/BackupTestDevice.h"
#include "support/DriveTree.h"
#include "support/FuseDrive.h"
#include "support/TestFolders.h"
#include "support/TestHttpServer.h"
#include "support/UiFixture.h"
#include "support/ZipBuilder.h"
#include "ui/main/AgentResources.h"
#include "ui/main/ZeqAgentMainDialog.h"
#include "ui/pages/BackupRestoreDailog.h"
#include "ui/update/InstallUpdateDialog.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace
{
const QString g_sSilent = "Your Wendo 500 does not answer. Please disconnect it from your computer and "
                          "connect it again, then try again.";

// Every entry below sRoot but the extraction a restore leaves beside a destination.
QMap<QString, QByteArray> withoutExtraction(const QMap<QString, QByteArray>& entries)
{
    QMap<QString, QByteArray> kept;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        if (!it.key().contains("_restore_new"))
            kept.insert(it.key(), it.value());
    }
    return kept;
}
} // namespace

// A restore and an install on a real drive (a user-space file system) that stops answering while the job
// writes to it, with Exit chosen from the tray meanwhile. The archive program waits inside a write that
// never returns; its clean-up on the drive would wait as long. The job still ends, within its bound and a
// short grace: one box tells the rider that the device does not answer and to plug it in again, and the
// Exit follows that box.
class TestSilentDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void restoreOnASilentDevice();
    void backupOfASilentDevice();
    void installOnASilentDevice();

private:
    QStringList notices() const;
    // Runs job (which opens the job's dialog and returns its exec's result) with the main window open;
    // chooses Exit once the drive stopped answering. The program's exit code, or 1 for the hang guard.
    int runWithExit(FuseDrive& drive, const std::function<int()>& job, int* pResult);

    std::unique_ptr<UiFixture> m_pUi;
};

void TestSilentDevice::initTestCase()
{
    if (ArchiveTool::findProgram(QString()).isEmpty())
        QSKIP("No 7-Zip program (7z, 7zz or 7za) is installed; the set-up scripts install Debian's 7zip.");
    AgentResources::init();
    m_pUi.reset(new UiFixture);
    AgentTiming::set(AgentTiming::BACKUP_PART_PAUSE, 0);
    AgentTiming::set(AgentTiming::BACKUP_DONE_PAUSE, 0);
}

void TestSilentDevice::init()
{
    m_pUi->reset();
    AgentTiming::set(AgentTiming::EXIT_ENABLE, 0);
    QDir(BackupFiles::backupDir()).removeRecursively();
    m_pUi->m_notifier.m_notices.clear();
}

void TestSilentDevice::cleanup()
{
    AgentTiming::resetDefaults();
    AgentTiming::set(AgentTiming::BACKUP_PART_PAUSE, 0);
    AgentTiming::set(AgentTiming::BACKUP_DONE_PAUSE, 0);
    BackupDialogFixture::unplug();
    ZeqAgentCtrlMgr::getInstance()->terminateAllWorker();
    ControllerTestDevices::install()->m_volumes.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList TestSilentDevice::notices() const
{
    QStringList lst;
    for (const RecordingNotifier::Notice& notice : m_pUi->m_notifier.m_notices)
        lst << notice.sTitle + "|" + notice.sText;
    return lst;
}

int TestSilentDevice::runWithExit(FuseDrive& drive, const std::function<int()>& job, int* pResult)
{
    // Short bounds: the drive answers nothing once it stopped, so only the bounds end the job.
    AgentTiming::set(AgentTiming::ARCHIVE_WATCHDOG, 300);
    AgentTiming::set(AgentTiming::ARCHIVE_CALL_WATCHDOG, 1000);
    ZeqAgentMainDialog window;
    QAction* pExit = window.findChild<QAction*>("actionExit");
    if (!pExit || !QTest::qWaitFor([pExit] { return pExit->isEnabled(); }, 30000))
        return -1;
    QTimer::singleShot(0, [&] { *pResult = job(); });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (drive.blocked()) {
            poll.stop();
            pExit->trigger();
        }
    });
    poll.start(20);
    QObject caseScope; // the hang guard ends with the case
    QTimer::singleShot(180000, &caseScope, [] { QCoreApplication::exit(1); }); // hang guard only
    return QCoreApplication::exec();
}

void TestSilentDevice::restoreOnASilentDevice()
{
    BackupDialogFixture fixture;
    fixture.plug();
    // A restore an earlier case left unfinished is cleared at the plug; a backup waits for that clear-up.
    QTRY_VERIFY(!RestoreLeftovers::isUnderWay(fixture.device().drives()));
    QVERIFY(BackupDialogFixture::run(BackupRestoreDailog::MODE_BACKUP) == QDialog::Accepted);
    QCOMPARE(BackupDialogFixture::backupFolder(), BackupDialogFixture::committedArchives());
    m_pUi->m_notifier.m_notices.clear();
    QVERIFY(fixture.device().damage());
    const QMap<QString, QByteArray> before = fixture.device().snapshot();

    // The device's drives, now reached through a drive that stops answering after a few bytes of the restore.
    FuseDrive drive(fixture.device().path());
    drive.setBlockAfter(100);
    QString sWhy;
    if (!drive.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    BackupDialogFixture::plug(BackupDialogFixture::uuid(), {drive.root() + "sys/", drive.root() + "data/"});
    QSignalSpy finish(ZeqAgentCtrlMgr::getInstance(), &ZeqAgentCtrlMgr::actionFinish);

    int nResult = -2;
    const int nExit = runWithExit(
        drive, [] { return BackupDialogFixture::run(BackupRestoreDailog::MODE_RESTORE); }, &nResult);

    QCOMPARE(nExit, 0);
    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(notices(), QStringList{"Device restore|" + g_sSilent});
    QVERIFY(drive.blocked());
    // Once the drive is gone, its files are as they were: only the extraction beside a destination stays,
    // which the next restore clears.
    drive.unmount();
    QCOMPARE(withoutExtraction(fixture.device().snapshot()), withoutExtraction(before));
}

// The backup reads the drive, which stops answering after a few bytes: the backup ends told the same way,
// and the archives of the last good backup stay.
void TestSilentDevice::backupOfASilentDevice()
{
    BackupDialogFixture fixture;
    fixture.plug();
    // A restore an earlier case left unfinished is cleared at the plug; a backup waits for that clear-up.
    QTRY_VERIFY(!RestoreLeftovers::isUnderWay(fixture.device().drives()));
    QVERIFY(BackupDialogFixture::run(BackupRestoreDailog::MODE_BACKUP) == QDialog::Accepted);
    m_pUi->m_notifier.m_notices.clear();
    const QByteArray sysArchive =
        TestFolders::readFile(BackupFiles::systemArchive(BackupDialogFixture::uuid()));
    QVERIFY(!sysArchive.isEmpty());
    FuseDrive drive(fixture.device().path());
    drive.setBlockAfter(100);
    QString sWhy;
    if (!drive.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    BackupDialogFixture::plug(BackupDialogFixture::uuid(), {drive.root() + "sys/", drive.root() + "data/"});

    int nResult = -2;
    const int nExit = runWithExit(
        drive, [] { return BackupDialogFixture::run(BackupRestoreDailog::MODE_BACKUP); }, &nResult);

    QCOMPARE(nExit, 0);
    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(notices(), QStringList{"Device backup|" + g_sSilent});
    QVERIFY(drive.blocked());
    QCOMPARE(BackupDialogFixture::backupFolder(), BackupDialogFixture::committedArchives());
    QCOMPARE(TestFolders::readFile(BackupFiles::systemArchive(BackupDialogFixture::uuid())), sysArchive);
}

void TestSilentDevice::installOnASilentDevice()
{
    DriveTree tree;
    QVERIFY(tree.writeVersion("osm", "1.0;old;1;"));
    QVERIFY(QDir().mkpath(tree.root() + "KORVO/Map"));
    QVERIFY(QDir().mkpath(tree.root() + "data"));
    FuseDrive drive(tree.root());
    drive.setBlockAfter(1000);
    QString sWhy;
    if (!drive.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    ControllerTestDevices::install()->m_volumes.addVolume(drive.root(), "ZEQ_SYSTEM");
    BackupDialogFixture::plug(BackupDialogFixture::uuid(), {drive.root(), drive.root() + "data/"});
    // The device package, served on loopback and named by the work list the offer left.
    ZipBuilder zip;
    zip.addFile("KORVO/Program/program.bin", QByteArray(150000, 'p'));
    const QByteArray package = zip.bytes();
    TestHttpServer server;
    QVERIFY(server.start());
    server.setHandler([package](const TestHttpServer::Request& request) {
        return TestHttpServer::fileAnswer(request, package);
    });
    QDir(AgentFolders::tempDir()).removeRecursively();
    QVERIFY(QDir().mkpath(AgentFolders::tempDir()));
    QVERIFY(WorkFile::writeRows(AgentFolders::tempPath("Update.script"),
                                {{"APPLICATION", "2026-01-02", "103", QString::number(package.size()),
                                  server.url("/App_1.zip"), "notes"}}));

    int nResult = -2;
    const int nExit = runWithExit(
        drive,
        [] {
            InstallUpdateDialog dialog(false, false, nullptr);
            return dialog.exec();
        },
        &nResult);

    QCOMPARE(nExit, 0);
    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(notices(), QStringList{"Updates|" + g_sSilent + "(E07)"});
    QVERIFY(drive.blocked());
    drive.unmount();
    // Nothing was recorded as installed.
    QVERIFY(!QFileInfo::exists(tree.root() + "Korvo/version.app"));
}

QTEST_MAIN(TestSilentDevice)
#include "tst_silentdevice.moc"
