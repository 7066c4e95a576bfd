#include "BackupTestJob.h"
#include "backup/BackupRestoreParam.h"
#include "backup/BackupRestoreWorker.h"
#include "backup/ProcKeepFileXml.h"
#include "backup/RestoreLeftovers.h"
#include "core/Worker.h"
#include "platform/LockFile.h"
#include "support/BackupTestDevice.h"
#include "support/FuseDrive.h"
#include "support/TestFolders.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace
{
const QString g_sKeepEntries = "<file>Zeq_system\\HDD\\APP\\user.dat</file>"
                               "<folder>Zeq_system/HDD/APP/Favorites</folder>";
const char* const g_szUuid = "U1";

// The device's entries without the side folders a restore works in ("_restore_new", "_restore_old").
QMap<QString, QByteArray> withoutSideFolders(const QMap<QString, QByteArray>& entries)
{
    QMap<QString, QByteArray> kept;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        if (!it.key().contains("_restore_new") && !it.key().contains("_restore_old"))
            kept.insert(it.key(), it.value());
    }
    return kept;
}

bool backUp(const BackupTestDevice& device)
{
    if (BackupRestoreParam::hasKeepList(device.systemRoot())) {
        ProcKeepFileXml keep;
        keep.setSystemRoot(device.systemRoot());
        keep.open(BackupRestoreParam::keepListPath(device.systemRoot()));
        keep.backupKeepFile();
    }
    return BackupTestJob::backUpWhole(g_szUuid, device.drives());
}

// Whether the drive has received a call of sKind on a path holding sPart.
bool hasCall(const FuseDrive& drive, const QString& sKind, const QString& sPart)
{
    for (const FuseDrive::Call& call : drive.calls()) {
        if (call.sKind == sKind && call.sPath.contains(sPart))
            return true;
    }
    return false;
}

// The job with the system's own handling of SIGHUP, as a program started from a terminal has, also where
// the tests themselves run under nohup.
class JobProcess : public QProcess
{
protected:
    void setupChildProcess() override { ::signal(SIGHUP, SIG_DFL); }
};

// Waits until nobody holds the restore lock: neither the job's process nor the child carrying out its swap.
bool lockFreed(const QStringList& lstDrive, int nTimeoutMs)
{
    const QDeadlineTimer deadline(nTimeoutMs);
    while (!deadline.hasExpired()) {
        LockFile lock(RestoreLeftovers::lockPath(lstDrive));
        if (lock.tryLock())
            return true;
        QTest::qWait(50);
    }
    return false;
}
} // namespace

// A restore whose process is ended at each of its phases as the agent can be: killed (a kill, a crash, a
// stop that gave up on the Exit it asked for), hung up with the system's own handling of SIGHUP, or ended
// as Qt ends it when its display goes away (exit(1) from the main thread, static destructors and all): making
// the side folder, unpacking into it, swapping it into place. The device on a real drive (a user-space file
// system that writes and renames slowly) ends as it was or fully restored, never a mix; what the side folders
// keep is cleared when the device is next plugged in.
class TestRestoreKill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedAtEachPhase_data();
    void killedAtEachPhase();
};

void TestRestoreKill::initTestCase()
{
    Worker::registerMetaTypes();
    if (BackupTestJob::realProgram().isEmpty())
        QSKIP("no 7z installed (package 7zip)");
}

void TestRestoreKill::killedAtEachPhase_data()
{
    QTest::addColumn<bool>("keepList");
    QTest::addColumn<QString>("kind");  // the call that shows the phase was reached
    QTest::addColumn<bool>("restored"); // the device ends restored (else as it was)
    QTest::addColumn<QString>("end");   // "kill", "hangup" or "display"
    for (const QString sEnd : {"kill", "hangup", "display"}) {
        const QByteArray tag = ", " + sEnd.toLatin1();
        QTest::newRow("side folder made" + tag) << false << "mkdir" << false << sEnd;
        QTest::newRow("unpacking" + tag) << false << "write" << false << sEnd;
        QTest::newRow("swapping" + tag) << false << "rename" << true << sEnd;
    }
    QTest::newRow("unpacking, keep list, kill") << true << "write" << false << "kill";
    QTest::newRow("swapping, keep list, kill") << true << "rename" << true << "kill";
}

void TestRestoreKill::killedAtEachPhase()
{
    QFETCH(bool, keepList);
    QFETCH(QString, kind);
    QFETCH(bool, restored);
    QFETCH(QString, end);
    TestFolders folders;
    BackupTestDevice device;
    if (keepList)
        QVERIFY(device.addKeepList(g_sKeepEntries));
    QVERIFY(backUp(device));
    const QMap<QString, QByteArray> original = device.snapshot();
    QVERIFY(device.damage(!keepList));
    const QMap<QString, QByteArray> damaged = device.snapshot();
    QVERIFY(damaged != original);

    FuseDrive drive(device.path());
    drive.setRecording(true);
    drive.setWriteDelay(100000);
    drive.setRenameDelay(300000);
    QString sWhy;
    if (!drive.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    const QStringList lstDrive = {drive.root() + "sys/", drive.root() + "data/"};
    JobProcess job;
    job.setProcessChannelMode(QProcess::ForwardedChannels);
    job.start(QString::fromLocal8Bit(qgetenv("WENDO_TEST_BIN")) + "/wendo-restore-job",
              {folders.dataDir(), lstDrive.at(0), lstDrive.at(1), g_szUuid});
    QVERIFY(job.waitForStarted());
    const QString sPart = kind == "rename" ? QString() : QString("_restore_new");
    QTRY_VERIFY_WITH_TIMEOUT(hasCall(drive, kind, sPart) || job.state() == QProcess::NotRunning, 120000);
    QVERIFY2(job.state() != QProcess::NotRunning, "the restore ended before the phase");
    if (end == "display")
        QVERIFY(TestFolders::writeFile(folders.dataDir() + "/exit-now", QByteArray()));
    else
        ::kill(pid_t(job.processId()), end == "hangup" ? SIGHUP : SIGKILL);
    QVERIFY(job.waitForFinished(60000));
    QVERIFY(job.exitStatus() == QProcess::CrashExit || job.exitCode() == 1);
    QVERIFY(lockFreed(lstDrive, 120000));

    const QMap<QString, QByteArray> after = withoutSideFolders(device.snapshot());
    QCOMPARE(after, restored ? original : damaged);
    // The next plug clears what the side folders keep.
    QVERIFY(RestoreLeftovers::clear(lstDrive));
    QCOMPARE(device.snapshot(), restored ? original : damaged);
}

QTEST_GUILESS_MAIN(TestRestoreKill)
#include "tst_restorekill.moc"
