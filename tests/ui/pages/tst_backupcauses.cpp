#include "backup/BackupFiles.h"
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentSettings.h"
#include "core/AgentTiming.h"
#include "core/DiskFailure.h"
#include "core/FolderFailure.h"
#include "platform/ArchiveTool.h"
#include "support/BackupDialogFixture.h"
#include "support/SmallVolume.h"
#include "support/TestFolders.h"
#include "support/UiFixture.h"
#include "ui/pages/BackupRestoreDailog.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

// A backup that cannot be written on the computer, run through the real dialog, the real controller and the
// real 7z: it ends with a box of its own that names the cause (the disk, or the agent's backup folder that
// something else stands in for), never the device's cable, also while another disk box stands open.
class TestBackupCauses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fullDiskBackupUnderAnotherDiskBox();
    void refusedBackupFolder_data();
    void refusedBackupFolder();

private:
    QStringList notices() const;
    QList<int> finals() const;

    UiFixture m_ui;
    std::unique_ptr<BackupDialogFixture> m_pFixture;
    std::unique_ptr<QSignalSpy> m_pFinish;
};

void TestBackupCauses::initTestCase()
{
    if (ArchiveTool::findProgram(QString()).isEmpty())
        QSKIP("No 7-Zip program (7z, 7zz or 7za) is installed; the set-up scripts install Debian's 7zip.");
    AgentTiming::set(AgentTiming::BACKUP_PART_PAUSE, 0);
    AgentTiming::set(AgentTiming::BACKUP_DONE_PAUSE, 50);
}

void TestBackupCauses::init()
{
    QFile::remove(BackupFiles::backupDir());
    QDir(BackupFiles::backupDir()).removeRecursively();
    m_pFixture.reset(new BackupDialogFixture);
    m_pFixture->plug();
    m_ui.m_notifier.m_notices.clear();
    m_ui.m_notifier.m_whileOpen = nullptr;
    m_pFinish.reset(new QSignalSpy(ZeqAgentCtrlMgr::getInstance(), &ZeqAgentCtrlMgr::actionFinish));
}

void TestBackupCauses::cleanup()
{
    m_ui.m_notifier.m_whileOpen = nullptr;
    m_pFinish.reset();
    BackupDialogFixture::unplug();
    m_pFixture.reset();
    QFile::remove(BackupFiles::backupDir());
}

QStringList TestBackupCauses::notices() const
{
    QStringList lst;
    for (const RecordingNotifier::Notice& notice : m_ui.m_notifier.m_notices) {
        lst << notice.sTitle + "|" + notice.sText;
        if (notice.format != Notifier::PLAIN_TEXT)
            lst << "not plain text";
    }
    return lst;
}

QList<int> TestBackupCauses::finals() const
{
    QList<int> lst;
    for (const QList<QVariant>& args : *m_pFinish) {
        const int nStatus = int(args.at(0).value<ACTION_STATUS>());
        if (nStatus == BACKUP_SUCCESS || nStatus == BACKUP_FAIL)
            lst << nStatus;
    }
    return lst;
}

// The sync's disk box stands open when the backup fails on the full disk (its result arrives inside that
// box's loop): the backup's dialog closes, and its own box follows once the first one is closed.
void TestBackupCauses::fullDiskBackupUnderAnotherDiskBox()
{
    QVERIFY(QDir().mkpath(BackupFiles::backupDir()));
    SmallVolume volume(SmallVolume::TMPFS, BackupFiles::backupDir());
    QString sWhy;
    if (!volume.mount(&sWhy))
        QSKIP(qPrintable("no volume can be mounted here: " + sWhy));
    QVERIFY2(volume.fillLeaving(0, &sWhy), qPrintable(sWhy));
    BackupRestoreDailog* pRunning = nullptr;
    bool bOpened = false;
    int nBoxesWhileOpen = -1;
    m_ui.m_notifier.m_whileOpen = [&] {
        if (bOpened)
            return;
        bOpened = true;
        QTRY_VERIFY_WITH_TIMEOUT(finals().size() == 1 && !pRunning->isVisible(), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(DiskFailure::waiting(), 1, 10000);
        nBoxesWhileOpen = m_ui.m_notifier.m_notices.size();
    };

    const int nResult = BackupDialogFixture::run(BackupRestoreDailog::MODE_BACKUP, false, false,
                                                 [&](BackupRestoreDailog* pDialog) {
                                                     pRunning = pDialog;
                                                     DiskFailure::tell("ZeqShare synchronisation");
                                                 });

    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(nBoxesWhileOpen, 1);
    QCOMPARE(notices(), QStringList({"ZeqShare synchronisation|" + DiskFailure::text(),
                                     "Device backup|" + DiskFailure::text()}));
    QCOMPARE(finals(), QList<int>({BACKUP_FAIL}));
    QVERIFY(volume.makeRoom());
}

void TestBackupCauses::refusedBackupFolder_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("a file") << false;
    QTest::newRow("a FIFO") << true;
}

// Something that is no folder stands where the backup folder belongs: the box names that folder with its
// place, not the device.
void TestBackupCauses::refusedBackupFolder()
{
    QFETCH(bool, fifo);
    const QString sBackup = BackupFiles::backupDir();
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(sBackup).constData(), 0600), 0);
    else
        QVERIFY(TestFolders::writeFile(sBackup, "not a folder"));

    QCOMPARE(BackupDialogFixture::run(BackupRestoreDailog::MODE_BACKUP), int(QDialog::Accepted));

    QCOMPARE(notices(), QStringList({"Device backup|" + FolderFailure::text(sBackup)}));
    QCOMPARE(finals(), QList<int>({BACKUP_FAIL}));
    QCOMPARE(QFileInfo(sBackup).isDir(), false);
}

QTEST_MAIN(TestBackupCauses)
#include "tst_backupcauses.moc"
