#include "BackupTestJob.h"
#include "backup/BackupRestoreParam.h"
#include "backup/BackupRestoreWorker.h"
#include "backup/CutRestoreReport.h"
#include "backup/ProcKeepFileXml.h"
#include "backup/RestoreLeftovers.h"
#include "core/Worker.h"
#include "platform/LockFile.h"
#include "support/BackupTestDevice.h"
#include "support/FuseDrive.h"
#include "support/TestFolders.h"

#include <QDeadlineTimer>
#include <QDir>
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

int callCount(const FuseDrive& drive, const QString& sKind)
{
    int nCount = 0;
    for (const FuseDrive::Call& call : drive.calls())
        nCount += call.sKind == sKind ? 1 : 0;
    return nCount;
}

// The processes whose parent is nPid: the job's archive program, or the child carrying out its swap.
QList<pid_t> childrenOf(pid_t nPid)
{
    QList<pid_t> children;
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& sEntry : entries) {
        bool bNumber = false;
        const pid_t nChild = pid_t(sEntry.toInt(&bNumber));
        QFile stat("/proc/" + sEntry + "/stat");
        if (!bNumber || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces, so the fields are read after its ")".
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toInt() == nPid)
            children.append(nChild);
    }
    return children;
}

// As the end of a session's scope after its stop time-out: SIGKILL to the job and every process it started.
void killAll(pid_t nJob)
{
    QList<pid_t> processes = {nJob};
    for (int i = 0; i < processes.size(); ++i)
        processes += childrenOf(processes.at(i));
    for (pid_t nPid : processes)
        ::kill(nPid, SIGKILL);
}

// What the next plug (or start) tells of the device's cut restore: the outcomes reported, in order.
class HeardReports : public QObject
{
public:
    HeardReports()
    {
        connect(CutRestoreReport::instance(), &CutRestoreReport::cutRestoreMended, this,
                [this](int nOutcome, const QString&) { m_lstOutcomes.append(nOutcome); });
    }
    QList<int> m_lstOutcomes;
};

// The next plugs of the device: each clean-up started as a plug starts it, and waited for.
QList<int> plugTwice(const QStringList& lstDrive)
{
    HeardReports heard;
    for (int nPlug = 0; nPlug < 2; ++nPlug) {
        RestoreLeftovers::clearInBackground(lstDrive, "Wendo 500");
        if (!QTest::qWaitFor([] { return !RestoreLeftovers::isClearing(); }, 120000))
            return {-1};
        // A report comes through the event loop.
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }
    return heard.m_lstOutcomes;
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
    void sessionEndAtEachSwapStep_data();
    void sessionEndAtEachSwapStep();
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

void TestRestoreKill::sessionEndAtEachSwapStep_data()
{
    QTest::addColumn<bool>("keepList");
    // The rename of the swap at which the session ends (0: during the unpack, before the swap).
    QTest::addColumn<int>("step");
    for (int nStep = 0; nStep <= 4; ++nStep)
        QTest::newRow(qPrintable(QString("step %1").arg(nStep))) << false << nStep;
    for (int nStep = 0; nStep <= 3; ++nStep)
        QTest::newRow(qPrintable(QString("keep list, step %1").arg(nStep))) << true << nStep;
}

// The session's end kills the restore's whole scope, the child carrying out the swap too: the job during its
// unpack, or the child at each rename of both drives' plan. The next plug takes both drives to one end and
// tells which, once: fully restored once the restored rides were in place (the data drive's second rename),
// else as before; never one drive of each, and no ride of either version lost on the way.
void TestRestoreKill::sessionEndAtEachSwapStep()
{
    QFETCH(bool, keepList);
    QFETCH(int, step);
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
    drive.setRenameDelay(1000000);
    QString sWhy;
    if (!drive.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    const QStringList lstDrive = {drive.root() + "sys/", drive.root() + "data/"};
    JobProcess job;
    job.setProcessChannelMode(QProcess::ForwardedChannels);
    job.start(QString::fromLocal8Bit(qgetenv("WENDO_TEST_BIN")) + "/wendo-restore-job",
              {folders.dataDir(), lstDrive.at(0), lstDrive.at(1), g_szUuid});
    QVERIFY(job.waitForStarted());
    if (step == 0)
        QTRY_VERIFY_WITH_TIMEOUT(
            hasCall(drive, "write", "_restore_new") || job.state() == QProcess::NotRunning, 120000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(callCount(drive, "rename") >= step || job.state() == QProcess::NotRunning,
                                 120000);
    QVERIFY2(job.state() != QProcess::NotRunning, "the restore ended before the step");
    killAll(pid_t(job.processId()));
    QVERIFY(job.waitForFinished(60000));
    QVERIFY(lockFreed(lstDrive, 120000));
    // A rename the drive received is made, also for a process killed meanwhile.
    const int nMade = callCount(drive, "rename");
    QVERIFY(nMade >= step);
    const bool bRestored = nMade >= 2;

    const QList<int> told = plugTwice(lstDrive);
    QCOMPARE(told, QList<int>{bRestored ? CutRestoreReport::RESTORED : CutRestoreReport::AS_BEFORE});
    QCOMPARE(device.snapshot(), bRestored ? original : damaged);
    QVERIFY(!QFile::exists(RestoreLeftovers::recordPath(lstDrive)));
}

QTEST_GUILESS_MAIN(TestRestoreKill)
#include "tst_restorekill.moc"
