#include "backup/BackupJobStart.h"
#include "backup/BackupRestoreWorker.h"
#include "backup/DeviceStep.h"
#include "core/AgentTiming.h"
#include "support/FuseDrive.h"
#include "support/NoThreadsChild.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

namespace
{
// The threads of this process now.
int threadCount()
{
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// What the backup dialog reads first when Backup is pressed, on lstDrive.
std::function<void()> backupStart(const QStringList& lstDrive)
{
    return [lstDrive] {
        QString sParam;
        BackupJobStart::read(BackupRestoreWorker::MODE_BACKUP, "0123456789ABCDEF", lstDrive, &sParam);
    };
}
} // namespace

// A step of a backup or restore on the device runs on a thread of its own: its answer, its silence, a
// system that gives it no thread, and a device that stopped answering while the rider presses Backup and
// Cancel over and over.
class TestDeviceStep : public QObject
{
    Q_OBJECT

private slots:
    void answers();
    void noThreadToBeHadIsSilence();
    void ticksKeepASlowStepGoing();
    void backupThenCancelOnASilentDevice_data();
    void backupThenCancelOnASilentDevice();
};

void TestDeviceStep::answers()
{
    auto pRan = std::make_shared<std::atomic<bool>>(false);
    QCOMPARE(DeviceStep::run({"/drive-answers/"}, [pRan] { *pRan = true; }), DeviceStep::ANSWERED);
    QVERIFY(pRan->load());
}

// Without a thread the step never runs: it counts as a device that does not answer, which the job tells,
// instead of the agent ending on an exception nobody catches.
void TestDeviceStep::noThreadToBeHadIsSilence()
{
    if (::geteuid() != 0)
        QSKIP("Setting another user's process limit needs root.");
    QString sWhy;
    const int nOutcome =
        runWithoutThreads([] { return int(DeviceStep::run({"/drive-without-threads/"}, [] {})); }, &sWhy);
    QVERIFY2(sWhy.isEmpty(), qPrintable(sWhy));
    QCOMPARE(nOutcome, int(DeviceStep::SILENT));
}

// A step that takes many times the bound but ticks after each call the device answered is no silence.
void TestDeviceStep::ticksKeepASlowStepGoing()
{
    AgentTiming::set(AgentTiming::DEVICE_CALL_WATCHDOG, 200);
    const auto slowButAnswering = [] {
        for (int i = 0; i < 40; ++i) {
            QThread::msleep(25);
            DeviceStep::tick();
        }
    };
    QCOMPARE(DeviceStep::run({"/drive-slow/"}, slowButAnswering), DeviceStep::ANSWERED);
    AgentTiming::resetDefaults();
}

void TestDeviceStep::backupThenCancelOnASilentDevice_data()
{
    QTest::addColumn<bool>("bWorker");
    QTest::newRow("the dialog's start, cancelled") << false;
    QTest::newRow("the job's step, stopped") << true;
}

// Backup, then Cancel, 200 times on a device whose drive stopped answering: the first press leaves one
// thread inside the drive, and no later press adds one (each waits for that thread and is cancelled,
// or is told at once that the device does not answer).
void TestDeviceStep::backupThenCancelOnASilentDevice()
{
    QFETCH(bool, bWorker);
    FuseDrive drive;
    QProcess writer;
    QString sWhy;
    if (!drive.mountSilent(&writer, &sWhy))
        QSKIP(qPrintable(sWhy));
    QTRY_VERIFY_WITH_TIMEOUT(drive.blocked(), 60000);
    QTemporaryDir data;
    const QStringList lstDrive{drive.root(), data.path() + "/"};
    const int nThreadsBefore = threadCount();
    int nTold = 0;
    for (int i = 0; i < 200; ++i) {
        if (bWorker) {
            // Cancel stops the job while its step waits.
            const std::atomic<bool> bStop{true};
            QCOMPARE(DeviceStep::run(lstDrive, backupStart(lstDrive), &bStop), DeviceStep::STOPPED);
            continue;
        }
        auto* pDialog = new QObject; // the dialog, gone with Cancel
        DeviceStep::start(lstDrive, backupStart(lstDrive), pDialog,
                          [&nTold](DeviceStep::Outcome) { ++nTold; });
        delete pDialog;
    }
    QCoreApplication::processEvents();
    QCOMPARE(nTold, 0); // a cancelled dialog hears nothing
    QVERIFY2(threadCount() <= nThreadsBefore + 2,
             qPrintable(QString("%1 threads before, %2 after").arg(nThreadsBefore).arg(threadCount())));
    drive.unmount();
    QVERIFY(writer.waitForFinished(60000));
    // The drive gone, the thread inside returns: the next press goes in again.
    QCOMPARE(DeviceStep::run(lstDrive, [] {}), DeviceStep::ANSWERED);
}

QTEST_GUILESS_MAIN(TestDeviceStep)
#include "tst_devicestep.moc"
