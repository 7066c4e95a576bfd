#include "backup/BackupFiles.h"
#include "backup/RestoreLeftovers.h"
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentTiming.h"
#include "platform/ArchiveTool.h"
#include "platform/LockFile.h"
#include "support/BackupDialogFixture.h"
#include "support/BackupTestDevice.h"
#include "support/FlushingWriter.h"
#include "support/FuseDrive.h"
#include "support/TestFolders.h"
#include "support/UiFixture.h"
#include "support/WindowHeartbeat.h"
#include "ui/main/AgentResources.h"
#include "ui/main/ZeqAgentMainDialog.h"
#include "ui/pages/BackupRestoreDailog.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QSet>
#include <QtTest>

#include <memory>

namespace
{
const QString g_sSilent = "Your Wendo 500 does not answer. Please disconnect it from your computer and "
                          "connect it again, then try again.";
// The bounds while these cases run: a device call, a 7z run making no progress, a 7z inside a write.
const int g_nCallBoundMs = 400;
const int g_nArchiveBoundMs = 400;
const int g_nArchiveCallBoundMs = 1000;
// What the job may take past the longest bound to end and show its box, on a loaded machine.
const int g_nGraceMs = 8000;
// Every so many runs choose Exit (the main window each of them needs takes a while).
const int g_nExitEvery = 8;

// A tiny drive-family device: few files, so that every call of the road is a step of its own.
void writeTinyDevice(const QString& sRoot, bool bKeepList)
{
    TestFolders::writeFile(sRoot + "/sys/Korvo/Settings/settings.xml", "<settings/>");
    TestFolders::writeFile(sRoot + "/data/Korvo/Tracks/ride.gpx", QByteArray(3000, 'g'));
    if (bKeepList) {
        TestFolders::writeFile(
            sRoot + "/sys/HDD/APP/keepfile.xml",
            "<?xml version=\"1.0\"?>\n<kept><file>Zeq_system\\HDD\\APP\\user.dat</file></kept>\n");
        TestFolders::writeFile(sRoot + "/sys/HDD/APP/user.dat", "user");
    }
}

// A step of the road: the first call of one kind on one path, numbered as the drive lists its calls.
struct Step {
    qint64 nCall = 0;
    QString sName;
};

QList<Step> stepsOf(const QList<FuseDrive::Call>& calls)
{
    QList<Step> steps;
    QSet<QString> seen;
    for (int i = 0; i < calls.size(); ++i) {
        const QString sName = calls.at(i).sKind + " " + calls.at(i).sPath;
        if (seen.contains(sName))
            continue;
        seen.insert(sName);
        steps.append({i + 1, sName});
    }
    return steps;
}

// Waits until no restore, nor the child of a swap cut off by a drive that went away, holds the device's
// lock.
bool restoreLockFree(const QStringList& lstDrive)
{
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        LockFile lock(RestoreLeftovers::lockPath(lstDrive));
        if (lock.tryLock())
            return true;
        QTest::qWait(20);
    }
    return false;
}
} // namespace

// The backup and restore road on a real drive (a user-space file system that records each call with the
// thread that made it). The window's thread never calls into the device; and at whichever call the
// device stops answering, the job ends within its bound with the device's box, once, the window never
// freezes, and an Exit chosen meanwhile follows that box.
class TestBackupDeviceCalls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noCallFromTheWindowsThread_data();
    void noCallFromTheWindowsThread();
    void silenceAtEveryStep_data();
    void silenceAtEveryStep();
    void dialogGoneWhileTheDeviceIsSilent_data();
    void dialogGoneWhileTheDeviceIsSilent();
    void leftoversClearedAtPlug_data();
    void leftoversClearedAtPlug();
    void clearUpLeftInASilentDrive();

private:
    struct Run {
        int nDialog = -2;         // what the dialog's exec returned
        int nExit = -2;           // what the event loop returned (Exit rows)
        QStringList lstNotices;   // "title|text"
        qint64 nLongestGapMs = 0; // the window's longest freeze
        qint64 nBlockedToBoxMs = -1;
        bool bBlocked = false;
        QList<FuseDrive::Call> calls;
    };

    bool makeArchives(bool bKeepList);
    // One job on a fresh tiny device behind a FUSE drive that goes silent at call nSilentAt (0: never);
    // with bExit, Exit is chosen from the tray once the drive went silent.
    // With bCloseWhenSilent, the dialog is closed (and destroyed) once the drive went silent instead.
    bool runJob(int nMode, bool bKeepList, qint64 nSilentAt, bool bExit, Run* pRun, QString* pWhy,
                bool bCloseWhenSilent = false);

    std::unique_ptr<FlushingWriter> m_pDiskLoad;
    std::unique_ptr<UiFixture> m_pUi;
};

void TestBackupDeviceCalls::initTestCase()
{
    if (FlushingWriter::wanted())
        FlushingWriter::keepOnlyAgentDataOnDisk();
    if (ArchiveTool::findProgram(QString()).isEmpty())
        QSKIP("No 7-Zip program (7z, 7zz or 7za) is installed; the set-up scripts install Debian's 7zip.");
    AgentResources::init();
    m_pUi.reset(new UiFixture);
    // Asked for: another program keeps the computer's disk busy with flushes all along, and the window waits
    // for none of them.
    if (FlushingWriter::wanted()) {
        m_pDiskLoad.reset(new FlushingWriter(FlushingWriter::diskFolder()));
        QString sLoadWhy;
        QVERIFY2(m_pDiskLoad->start(&sLoadWhy), qPrintable(sLoadWhy));
    }
}

void TestBackupDeviceCalls::init()
{
    m_pUi->reset();
    AgentTiming::set(AgentTiming::EXIT_ENABLE, 0);
    AgentTiming::set(AgentTiming::BACKUP_PART_PAUSE, 0);
    AgentTiming::set(AgentTiming::BACKUP_DONE_PAUSE, 0);
    QDir(BackupFiles::backupDir()).removeRecursively();
}

void TestBackupDeviceCalls::cleanup()
{
    AgentTiming::resetDefaults();
    BackupDialogFixture::unplug();
    ZeqAgentCtrlMgr::getInstance()->terminateAllWorker();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A good backup of the tiny device, made on plain folders: what a restore starts from.
bool TestBackupDeviceCalls::makeArchives(bool bKeepList)
{
    QTemporaryDir device;
    writeTinyDevice(device.path(), bKeepList);
    const QStringList lstDrive{device.path() + "/sys/", device.path() + "/data/"};
    BackupDialogFixture::plug(BackupDialogFixture::uuid(), lstDrive);
    // A restore an earlier case left unfinished is cleared at the plug; a backup waits for that clear-up.
    if (!QTest::qWaitFor([lstDrive] { return !RestoreLeftovers::isUnderWay(lstDrive); }, 30000))
        return false;
    const bool bOk = BackupDialogFixture::run(BackupRestoreDailog::MODE_BACKUP) == QDialog::Accepted &&
                     BackupDialogFixture::backupFolder() == BackupDialogFixture::committedArchives();
    BackupDialogFixture::unplug();
    m_pUi->m_notifier.m_notices.clear();
    return bOk;
}

bool TestBackupDeviceCalls::runJob(int nMode, bool bKeepList, qint64 nSilentAt, bool bExit, Run* pRun,
                                   QString* pWhy, bool bCloseWhenSilent)
{
    // Short bounds, except where the dialog goes first: then the bounds may not end the job.
    const bool bShort = !bCloseWhenSilent;
    AgentTiming::set(AgentTiming::DEVICE_CALL_WATCHDOG, bShort ? g_nCallBoundMs : 600000);
    AgentTiming::set(AgentTiming::ARCHIVE_WATCHDOG, bShort ? g_nArchiveBoundMs : 600000);
    AgentTiming::set(AgentTiming::ARCHIVE_CALL_WATCHDOG, bShort ? g_nArchiveCallBoundMs : 600000);
    m_pUi->m_notifier.m_notices.clear();
    QTemporaryDir backing;
    writeTinyDevice(backing.path(), bKeepList);
    FuseDrive drive(backing.path());
    drive.setRecording(true);
    if (nSilentAt > 0)
        drive.setSilentAt(nSilentAt);
    // Plugged before the drive answers there: the plug's clear-up of restore leftovers is no step.
    const QStringList lstDrive{drive.root() + "sys/", drive.root() + "data/"};
    BackupDialogFixture::plug(BackupDialogFixture::uuid(), lstDrive);
    if (!QTest::qWaitFor([lstDrive] { return !RestoreLeftovers::isUnderWay(lstDrive); }, 30000) ||
        !restoreLockFree(lstDrive)) {
        *pWhy = "the plug's clear-up does not end";
        return false;
    }
    if (!drive.mount(pWhy))
        return false;

    std::unique_ptr<ZeqAgentMainDialog> pWindow;
    QAction* pExit = nullptr;
    if (bExit) {
        pWindow.reset(new ZeqAgentMainDialog);
        pExit = pWindow->findChild<QAction*>("actionExit");
        if (!pExit || !QTest::qWaitFor([pExit] { return pExit->isEnabled(); }, 30000)) {
            *pWhy = "no Exit";
            return false;
        }
    }
    // Watches the drive and the notices: when the drive went silent, how long until the box.
    QElapsedTimer sinceBlocked;
    QPointer<BackupRestoreDailog> pDialog;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!sinceBlocked.isValid() && drive.blocked()) {
            sinceBlocked.start();
            if (pExit)
                pExit->trigger();
            if (bCloseWhenSilent && pDialog)
                pDialog->done(QDialog::Rejected);
        }
        if (sinceBlocked.isValid() && pRun->nBlockedToBoxMs < 0 && !m_pUi->m_notifier.m_notices.isEmpty())
            pRun->nBlockedToBoxMs = sinceBlocked.elapsed();
    });
    watch.start(5);
    WindowHeartbeat heartbeat;
    heartbeat.start();
    if (bExit) {
        QTimer::singleShot(0, [&] { pRun->nDialog = BackupDialogFixture::run(nMode); });
        QObject caseScope; // the hang guard ends with the run
        QTimer::singleShot(120000, &caseScope, [] { QCoreApplication::exit(1); }); // hang guard only
        pRun->nExit = QCoreApplication::exec();
    } else {
        pRun->nDialog = BackupDialogFixture::run(nMode, false, false,
                                                 [&pDialog](BackupRestoreDailog* p) { pDialog = p; });
    }
    // The dialog is gone: its destructor has stopped the job.
    if (bCloseWhenSilent && sinceBlocked.isValid())
        pRun->nBlockedToBoxMs = sinceBlocked.elapsed();
    heartbeat.stop();
    watch.stop();
    // The box may have come and gone between two looks: the job's end is then the latest it came.
    if (pRun->nBlockedToBoxMs < 0 && !m_pUi->m_notifier.m_notices.isEmpty())
        pRun->nBlockedToBoxMs = sinceBlocked.isValid() ? sinceBlocked.elapsed() : 0;
    pRun->nLongestGapMs = heartbeat.longestGapMs();
    pRun->bBlocked = drive.blocked();
    pRun->calls = drive.calls();
    for (const RecordingNotifier::Notice& notice : m_pUi->m_notifier.m_notices)
        pRun->lstNotices << notice.sTitle + "|" + notice.sText;
    pWindow.reset();
    BackupDialogFixture::unplug();
    ZeqAgentCtrlMgr::getInstance()->terminateAllWorker();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Calls still waiting on the drive now fail: the threads and the swap's child left inside them end.
    drive.unmount();
    if (!restoreLockFree(lstDrive)) {
        *pWhy = "the restore lock stays held after the drive went away";
        return false;
    }
    return true;
}

void TestBackupDeviceCalls::noCallFromTheWindowsThread_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("keepList");
    QTest::newRow("backup") << int(BackupRestoreDailog::MODE_BACKUP) << false;
    QTest::newRow("backup, keep list") << int(BackupRestoreDailog::MODE_BACKUP) << true;
    QTest::newRow("restore") << int(BackupRestoreDailog::MODE_RESTORE) << false;
    QTest::newRow("restore, keep list") << int(BackupRestoreDailog::MODE_RESTORE) << true;
}

// A backup and a restore that succeed: the drive hears each of their calls from another thread than the
// window's (a worker of the job, or 7z).
void TestBackupDeviceCalls::noCallFromTheWindowsThread()
{
    QFETCH(int, mode);
    QFETCH(bool, keepList);
    QVERIFY(makeArchives(keepList));
    Run run;
    QString sWhy;
    if (!runJob(mode, keepList, 0, false, &run, &sWhy))
        QSKIP(qPrintable(sWhy));
    const QString sTitle = mode == BackupRestoreDailog::MODE_BACKUP ? "Device backup" : "Device restore";
    const QString sDone =
        mode == BackupRestoreDailog::MODE_BACKUP ? "Backup completed successfully" : "Restored successfully";
    QCOMPARE(run.lstNotices, QStringList{sTitle + "|" + sDone});
    QVERIFY(!run.calls.isEmpty());
    const qint64 nWindowThread = QCoreApplication::applicationPid();
    for (const FuseDrive::Call& call : run.calls)
        QVERIFY2(call.nThread != nWindowThread,
                 qPrintable("the window's thread called " + call.sKind + " " + call.sPath));
}

void TestBackupDeviceCalls::silenceAtEveryStep_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("keepList");
    QTest::newRow("backup, keep list") << int(BackupRestoreDailog::MODE_BACKUP) << true;
    QTest::newRow("restore") << int(BackupRestoreDailog::MODE_RESTORE) << false;
}

// The road's calls, recorded once; then, for each step, a run whose drive stops answering at that step.
// Every few runs Exit is chosen from the tray once the drive went silent.
void TestBackupDeviceCalls::silenceAtEveryStep()
{
    QFETCH(int, mode);
    QFETCH(bool, keepList);
    QVERIFY(makeArchives(keepList));
    Run recorded;
    QString sWhy;
    if (!runJob(mode, keepList, 0, false, &recorded, &sWhy))
        QSKIP(qPrintable(sWhy));
    const QList<Step> steps = stepsOf(recorded.calls);
    QVERIFY(!steps.isEmpty());
    qInfo("%d steps", steps.size());
    const QString sTitle = mode == BackupRestoreDailog::MODE_BACKUP ? "Device backup" : "Device restore";
    for (int i = 0; i < steps.size(); ++i) {
        const Step& step = steps.at(i);
        const bool bExit = i % g_nExitEvery == g_nExitEvery - 1;
        const QByteArray where = QString("silent at call %1 (%2)%3")
                                     .arg(step.nCall)
                                     .arg(step.sName, bExit ? ", Exit chosen" : "")
                                     .toUtf8();
        Run run;
        QVERIFY2(runJob(mode, keepList, step.nCall, bExit, &run, &sWhy), qPrintable(sWhy));
        QVERIFY2(run.bBlocked, where.constData());
        QVERIFY2(run.lstNotices == QStringList{sTitle + "|" + g_sSilent},
                 (where + ": " + run.lstNotices.join(" / ").toUtf8()).constData());
        QVERIFY2(run.nDialog == QDialog::Accepted, where.constData());
        if (bExit)
            QVERIFY2(run.nExit == 0, where.constData());
        QVERIFY2(
            run.nBlockedToBoxMs >= 0 && run.nBlockedToBoxMs <= g_nArchiveCallBoundMs + g_nGraceMs,
            (where + ": the box came after " + QByteArray::number(run.nBlockedToBoxMs) + " ms").constData());
        QVERIFY2(
            run.nLongestGapMs <= WindowHeartbeat::FROZEN_MS,
            (where + ": the window froze for " + QByteArray::number(run.nLongestGapMs) + " ms").constData());
    }
}

void TestBackupDeviceCalls::dialogGoneWhileTheDeviceIsSilent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("path");
    QTest::newRow("side folder made") << "mkdir"
                                      << "_restore_new";
    QTest::newRow("swap") << "rename"
                          << "Settings";
}

// The restore's dialog is destroyed (its job stopped) while the job waits for a call its device does not
// answer, with the device's bound at its default: neither the dialog nor the worker waits for that call.
void TestBackupDeviceCalls::dialogGoneWhileTheDeviceIsSilent()
{
    QFETCH(QString, kind);
    QFETCH(QString, path);
    QVERIFY(makeArchives(false));
    Run recorded;
    QString sWhy;
    if (!runJob(BackupRestoreDailog::MODE_RESTORE, false, 0, false, &recorded, &sWhy))
        QSKIP(qPrintable(sWhy));
    qint64 nCall = 0;
    for (int i = 0; i < recorded.calls.size() && nCall == 0; ++i) {
        if (recorded.calls.at(i).sKind == kind && recorded.calls.at(i).sPath.contains(path))
            nCall = i + 1;
    }
    QVERIFY(nCall > 0);
    Run run;
    QVERIFY2(runJob(BackupRestoreDailog::MODE_RESTORE, false, nCall, false, &run, &sWhy, true),
             qPrintable(sWhy));
    QVERIFY(run.bBlocked);
    QVERIFY(run.lstNotices.isEmpty());
    QVERIFY2(run.nBlockedToBoxMs >= 0 && run.nBlockedToBoxMs < g_nGraceMs,
             qPrintable(QString("the dialog took %1 ms to go").arg(run.nBlockedToBoxMs)));
    QVERIFY2(run.nLongestGapMs <= WindowHeartbeat::FROZEN_MS,
             qPrintable(QString("the window froze for %1 ms").arg(run.nLongestGapMs)));
}

void TestBackupDeviceCalls::leftoversClearedAtPlug_data()
{
    QTest::addColumn<bool>("swapUnderWay");
    QTest::addColumn<bool>("leftUnfinished");
    QTest::newRow("a restore cut short") << false << true;
    QTest::newRow("its swap still under way") << true << true;
    QTest::newRow("no restore left unfinished: the device is not read") << false << false;
}

// What a restore cut short left (an extraction beside the settings, the rides moved aside by a swap the
// device's removal cut) is cleared when the device is plugged in; while the lock says a swap is still
// under way, nothing is touched. Where no restore was left unfinished, a plug does not look.
void TestBackupDeviceCalls::leftoversClearedAtPlug()
{
    QFETCH(bool, swapUnderWay);
    QFETCH(bool, leftUnfinished);
    QTemporaryDir device;
    writeTinyDevice(device.path(), false);
    const QMap<QString, QByteArray> whole = BackupTestDevice::snapshot(device.path());
    QVERIFY(TestFolders::writeFile(device.path() + "/sys/Korvo/.Settings_restore_new/settings.xml", "new"));
    QVERIFY(QDir().rename(device.path() + "/data/Korvo/Tracks",
                          device.path() + "/data/Korvo/.Tracks_restore_old"));
    const QMap<QString, QByteArray> cut = BackupTestDevice::snapshot(device.path());
    const QStringList lstDrive{device.path() + "/sys/", device.path() + "/data/"};
    std::unique_ptr<LockFile> pSwap(swapUnderWay ? new LockFile(RestoreLeftovers::lockPath(lstDrive))
                                                 : nullptr);
    QVERIFY(!pSwap || pSwap->tryLock());
    if (leftUnfinished)
        RestoreLeftovers::markUnfinished(lstDrive);

    m_pUi->m_notifier.m_notices.clear();
    BackupDialogFixture::plug(BackupDialogFixture::uuid(), lstDrive);
    QTRY_VERIFY(!RestoreLeftovers::isClearing());
    QCOMPARE(BackupTestDevice::snapshot(device.path()), swapUnderWay || !leftUnfinished ? cut : whole);
    // The restore that did not finish is told once its clean-up has put the device back as it was.
    const auto toldCut = [this] {
        int nTold = 0;
        for (const RecordingNotifier::Notice& notice : m_pUi->m_notifier.m_notices)
            nTold += notice.sText.startsWith("The restore of your ") ? 1 : 0;
        return nTold;
    };
    const int nTold = !swapUnderWay && leftUnfinished ? 1 : 0;
    QTRY_COMPARE(toldCut(), nTold);
    QTest::qWait(50);
    QCOMPARE(toldCut(), nTold);
    RestoreLeftovers::endedWhole(lstDrive);
}

// A plug's clear-up of a cut restore that its drive stops answering holds that device's restore lock: a
// backup of that device is told that the device does not answer, and another device is backed up
// meanwhile.
void TestBackupDeviceCalls::clearUpLeftInASilentDrive()
{
    AgentTiming::set(AgentTiming::DEVICE_CALL_WATCHDOG, g_nCallBoundMs);
    QTemporaryDir backing;
    writeTinyDevice(backing.path(), false);
    FuseDrive drive(backing.path());
    drive.setSilentAt(1);
    QString sWhy;
    if (!drive.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    const QStringList lstSilent{drive.root() + "sys/", drive.root() + "data/"};
    RestoreLeftovers::markUnfinished(lstSilent);
    BackupDialogFixture::plug(BackupDialogFixture::uuid(), lstSilent);
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    QTRY_VERIFY_WITH_TIMEOUT(drive.blocked(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(int(pCtrl->deviceWriteBusy()), int(DeviceWriteGuard::RESTORE_SILENT), 30000);
    m_pUi->m_notifier.m_notices.clear();
    BackupDialogFixture::run(BackupRestoreDailog::MODE_BACKUP);
    QCOMPARE(m_pUi->m_notifier.m_notices.size(), 1);
    QCOMPARE(m_pUi->m_notifier.m_notices.first().sText, g_sSilent);

    QVERIFY(makeArchives(false));
    BackupDialogFixture::unplug();
    drive.unmount();
    QVERIFY(restoreLockFree(lstSilent));
    RestoreLeftovers::endedWhole(lstSilent);
}

QTEST_MAIN(TestBackupDeviceCalls)
#include "tst_backupdevicecalls.moc"
