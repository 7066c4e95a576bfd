#include "platform/ChildProcess.h"
#include "platform/ProcessGroupSample.h"
#include "platform/StallWatch.h"
#include "support/FuseDrive.h"
#include "support/SmallVolume.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/syscall.h>

namespace
{
bool isProcessAlive(qint64 nPid)
{
    return nPid > 0 && QFileInfo::exists(QString("/proc/%1").arg(nPid));
}

// A process that is not a zombie: alive and not only waiting to be reaped.
bool isRunning(qint64 nPid)
{
    const QByteArray stat = TestFolders::readFile(QString("/proc/%1/stat").arg(nPid));
    const int nClose = stat.lastIndexOf(')');
    return nClose > 0 && stat.mid(nClose + 2, 1) != "Z";
}

// "sh" waiting for a child shell that does sBody: the program a wrapper script starts without exec.
QStringList wrapped(const QString& sBody)
{
    return {"-c", QString("sh -c '%1'; true").arg(sBody)};
}

qint64 readPid(const QString& sPath)
{
    return TestFolders::readFile(sPath).trimmed().toLongLong();
}

// Opens sFile for appending first (opening for a write waits on a frozen volume too), says so with the
// file sReady, waits for sGo, then writes a line to it as its output and closes that: the write or the
// close is the call the device holds. (The shell's "echo >&3" would end in a dup2() that closes the file
// in passing, which is no file call a program makes.)
QStringList heldWriter(const QString& sFile, const QString& sReady, const QString& sGo)
{
    return {"-c", QString("exec 3>>'%1'; : > '%2'; while [ ! -e '%3' ]; do sleep 0.02; done; exec 1>&3 3>&-; "
                          "echo x; exec 1>&-")
                      .arg(sFile, sReady, sGo)};
}
} // namespace

// The watch over a child's progress, and the end of a child that is given up, on real processes.
class TestStallWatch : public QObject
{
    Q_OBJECT

private slots:
    void idleWorkingStopped();
    void steadySlowWriterNeverStalls_data();
    void steadySlowWriterNeverStalls();
    void stoppedChildOfTheGroupStalls();
    void fileCalls_data();
    void fileCalls();
    void heldFileCall_data();
    void heldFileCall();
    void heldCallThatReturnsIsProgress();
    void killAndRelease_data();
    void killAndRelease();
    void groupEndsWithTheChild_data();
    void groupEndsWithTheChild();
};

// What the child does is what counts: waiting for input is no progress, reading and writing a line is,
// and a stopped child moves nothing, whatever it was doing.
void TestStallWatch::idleWorkingStopped()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sOut = dir.filePath("out.txt");
    ChildProcess process;
    process.start("/bin/sh", {"-c", QString("while read l; do echo \"$l\" >> '%1'; done").arg(sOut)});
    QVERIFY(process.waitForStarted());
    StallWatch watch(100, 100);
    QVERIFY(!watch.stalled()); // nothing watched yet
    watch.watch(process.processId());
    QTRY_VERIFY(watch.stalled());
    QVERIFY(!watch.insideFileCall()); // a read of a pipe waits for no file's device

    process.write("one\n");
    QTRY_COMPARE(TestFolders::readFile(sOut), QByteArray("one\n"));
    // Not stalled lasts one bound after the progress, and the check below may be asked more than once: a
    // loaded machine can pause this test longer than the bound between two asks, so one answer is kept.
    bool bProgressSeen = false;
    QTRY_VERIFY(bProgressSeen = bProgressSeen || !watch.stalled());

    ::kill(pid_t(process.processId()), SIGSTOP);
    process.write("two\n");
    QTRY_VERIFY(watch.stalled());
    QCOMPARE(TestFolders::readFile(sOut), QByteArray("one\n"));
    process.kill();
    QVERIFY(process.waitForFinished());
}

void TestStallWatch::steadySlowWriterNeverStalls_data()
{
    QTest::addColumn<bool>("wrapper");
    QTest::newRow("the program itself") << false;
    QTest::newRow("a child of a wrapper that waits for it") << true;
}

// A program that writes a little now and then for far longer than the bound is never taken for stuck:
// each change of its counts is progress, also when they are those of a child the program started.
void TestStallWatch::steadySlowWriterNeverStalls()
{
    QFETCH(bool, wrapper);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sOut = dir.filePath("out.txt");
    const QString sWriter =
        QString("i=0; while [ $i -lt 40 ]; do echo $i >> %1; i=$((i+1)); sleep 0.1; done; echo done >> %1")
            .arg(sOut);
    ChildProcess process;
    process.start("/bin/sh", wrapper ? wrapped(sWriter) : QStringList{"-c", sWriter});
    QVERIFY(process.waitForStarted());
    StallWatch watch(1500, 1500);
    watch.watch(process.processId());
    while (!process.waitForFinished(10))
        QVERIFY2(!watch.stalled(), TestFolders::readFile(sOut).right(20).constData());
    QVERIFY(TestFolders::readFile(sOut).endsWith("done\n"));
}

// The one process of the group that works is stopped: the group makes no progress, and killing the
// group ends what the wrapper started, which killing the wrapper alone would leave behind.
void TestStallWatch::stoppedChildOfTheGroupStalls()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sOut = dir.filePath("out.txt");
    const QString sPid = dir.filePath("pid");
    auto* pProcess = new ChildProcess;
    pProcess->start(
        "/bin/sh",
        wrapped(QString("echo $$ > %1; while true; do echo x >> %2; sleep 0.05; done").arg(sPid, sOut)));
    QVERIFY(pProcess->waitForStarted());
    QTRY_VERIFY(readPid(sPid) > 0);
    const qint64 nWorker = readPid(sPid);
    StallWatch watch(500, 500);
    watch.watch(pProcess->processId());
    QTRY_VERIFY(!TestFolders::readFile(sOut).isEmpty());
    QVERIFY(!watch.stalled());
    ::kill(pid_t(nWorker), SIGSTOP);
    QTRY_VERIFY(watch.stalled());
    QVERIFY(!watch.insideFileCall());
    ChildProcess::killAndRelease(pProcess);
    QTRY_VERIFY(!isRunning(nWorker));
}

void TestStallWatch::fileCalls_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("fdLink");
    QTest::addColumn<bool>("fileCall");
    const QByteArray rest = " 0x7f00 0x1000 0x0 0x0 0x0 0x0 0x7ffc 0x7f12\n";
    auto call = [&rest](long nCall, const char* szFd) {
        return QByteArray::number(qint64(nCall)) + ' ' + szFd + rest;
    };
    QTest::newRow("write to a file") << call(SYS_write, "0x3") << QByteArray("/media/d/KORVO/map.img")
                                     << true;
    QTest::newRow("write to a pipe") << call(SYS_write, "0x1") << QByteArray("pipe:[4711]") << false;
    QTest::newRow("write to a socket") << call(SYS_write, "0x4") << QByteArray("socket:[12]") << false;
    QTest::newRow("write, descriptor gone") << call(SYS_write, "0x9") << QByteArray() << false;
    QTest::newRow("fsync of a file") << call(SYS_fsync, "0xa") << QByteArray("/media/d/x") << true;
    QTest::newRow("close, descriptor already given up") << call(SYS_close, "0x3") << QByteArray() << true;
    QTest::newRow("sync") << call(SYS_sync, "0x0") << QByteArray() << true;
    QTest::newRow("read of a file") << call(SYS_read, "0x3") << QByteArray("/media/d/x") << false;
    QTest::newRow("sleep") << call(SYS_nanosleep, "0x7ffc") << QByteArray() << false;
    QTest::newRow("running") << QByteArray("running\n") << QByteArray() << false;
    QTest::newRow("blocked outside any call") << QByteArray("-1 0x7ffc 0x7f12\n") << QByteArray() << false;
    QTest::newRow("nothing") << QByteArray() << QByteArray() << false;
}

// Which waits are a file's device still taking data.
void TestStallWatch::fileCalls()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, fdLink);
    QFETCH(bool, fileCall);
    QCOMPARE(ProcessGroupSample::isFileCall(line, [&fdLink](long) { return fdLink; }), fileCall);
}

void TestStallWatch::heldFileCall_data()
{
    QTest::addColumn<bool>("blockDevice");
    QTest::addColumn<bool>("stalls");
    QTest::newRow("a write held on a block device that completes nothing") << true << true;
    QTest::newRow("a close held by a drive on a user-space file system") << false << false;
}

// A program waits inside a file call. On a block device (a loop-mounted ext4, frozen: it takes no data)
// the device's completed writes tell: none for the bound, and the program is stalled then, not after the
// far longer call bound. A drive on a user-space file system has no block device to tell a slow drive
// from a dead one: its slow close (several bounds long) has the call bound and never stalls.
void TestStallWatch::heldFileCall()
{
    QFETCH(bool, blockDevice);
    QFETCH(bool, stalls);
    const int nBoundMs = 1500;
    const int nCallBoundMs = 600000;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SmallVolume volume(SmallVolume::EXT4);
    FuseDrive drive;
    drive.setSlowClose(4 * nBoundMs);
    QString sWhy;
    if (!(blockDevice ? volume.mount(&sWhy) : drive.mount(&sWhy)))
        QSKIP(qPrintable(sWhy));
    const QString sFolder = blockDevice ? volume.path() : drive.root() + "out";
    QVERIFY(QDir().mkpath(sFolder));
    const QString sGo = dir.filePath("go");
    ChildProcess process;
    process.start("/bin/sh", heldWriter(sFolder + "/part.img", dir.filePath("ready"), sGo));
    // A writer held in an uninterruptible wait cannot be ended: the volume thaws before the process goes.
    const auto thawFirst = qScopeGuard([&volume] { volume.thaw(); });
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY(QFile::exists(dir.filePath("ready")));
    if (blockDevice)
        QVERIFY2(volume.freeze(&sWhy), qPrintable(sWhy));
    StallWatch watch(nBoundMs, nCallBoundMs);
    watch.watch(process.processId(), {sFolder});
    QVERIFY(TestFolders::writeFile(sGo, QByteArray()));
    if (stalls) {
        // Only a guard, a tenth of the call bound: the stall comes one bound after the write was held.
        QTRY_VERIFY_WITH_TIMEOUT(watch.stalled() && watch.insideFileCall(), nCallBoundMs / 10);
        QCOMPARE(watch.currentBoundMs(), nBoundMs);
        QVERIFY(volume.thaw());
        QVERIFY(process.waitForFinished(60000));
    } else {
        bool bInside = false;
        while (!process.waitForFinished(10)) {
            QVERIFY2(!watch.stalled(), qPrintable(QString("after %1 ms").arg(watch.currentBoundMs())));
            bInside = bInside || watch.insideFileCall();
        }
        QVERIFY(bInside);
    }
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(TestFolders::readFile((blockDevice ? sFolder : drive.backing() + "/out") + "/part.img"),
             QByteArray("x\n"));
}

// A slow close that returns is progress, also when the program then counts nothing more for a while (as
// when it ends, or here: waits to open a pipe that nobody writes to): the watch does not take it for stalled
// since before the close.
void TestStallWatch::heldCallThatReturnsIsProgress()
{
    const int nBoundMs = 1500;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FuseDrive drive;
    drive.setSlowClose(2 * nBoundMs);
    QString sWhy;
    if (!drive.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    const QString sFolder = drive.root() + "out";
    QVERIFY(QDir().mkpath(sFolder));
    const QString sGo = dir.filePath("go");
    const QString sPipe = dir.filePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(sPipe).constData(), 0600), 0);
    QStringList args = heldWriter(sFolder + "/part.img", dir.filePath("ready"), sGo);
    args[1] += QString("; read x <'%1'").arg(sPipe);
    ChildProcess process;
    process.start("/bin/sh", args);
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY(QFile::exists(dir.filePath("ready")));
    StallWatch watch(nBoundMs, 600000);
    watch.watch(process.processId(), {sFolder});
    QVERIFY(TestFolders::writeFile(sGo, QByteArray()));
    bool bEntered = false;
    bool bStalledOnReturn = false;
    const auto returned = [&] {
        const bool bStalled = watch.stalled();
        if (watch.insideFileCall()) {
            bEntered = true;
            return false;
        }
        bStalledOnReturn = bStalled;
        return bEntered;
    };
    QVERIFY2(QTest::qWaitFor(returned, 60000), "the close was not seen held and then returned");
    QVERIFY2(!bStalledOnReturn, "the returned close was not taken for progress");
}

void TestStallWatch::killAndRelease_data()
{
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<int>("graceMs");
    QTest::newRow("sleeping, waited for") << false << int(ChildProcess::KILL_GRACE_MS);
    QTest::newRow("stopped, waited for") << true << int(ChildProcess::KILL_GRACE_MS);
    // No grace: the child is left to the main thread, which reaps it and deletes the object.
    QTest::newRow("sleeping, left at once") << false << 0;
}

// From the thread that started it: the call returns, the child ends and is reaped, the object is gone,
// and nothing it did afterwards reached the listener it had.
void TestStallWatch::killAndRelease()
{
    QFETCH(bool, stopped);
    QFETCH(int, graceMs);
    qint64 nPid = 0;
    QPointer<QProcess> pLeft;
    int nHeard = 0;
    QObject listener;
    QThread* pThread = QThread::create([&] {
        auto* pProcess = new ChildProcess;
        connect(pProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &listener,
                [&nHeard] { ++nHeard; });
        pProcess->start("/bin/sleep", {"600"});
        if (!pProcess->waitForStarted())
            return;
        nPid = pProcess->processId();
        if (stopped)
            ::kill(pid_t(nPid), SIGSTOP);
        pLeft = pProcess;
        ChildProcess::killAndRelease(pProcess, graceMs);
    });
    pThread->start();
    QVERIFY(pThread->wait(20000));
    delete pThread;
    QVERIFY(nPid != 0);
    QTRY_VERIFY(!isProcessAlive(nPid));
    QTRY_VERIFY(pLeft.isNull());
    QCOMPARE(nHeard, 0);
}

void TestStallWatch::groupEndsWithTheChild_data()
{
    QTest::addColumn<bool>("release");
    QTest::newRow("killed and released") << true;
    QTest::newRow("deleted while running") << false;
}

// What the child started goes with it, also when the child had already ended.
void TestStallWatch::groupEndsWithTheChild()
{
    QFETCH(bool, release);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sPid = dir.filePath("pid");
    auto* pProcess = new ChildProcess;
    // The grandchild outlives its parent shell in the one case, runs beside it in the other.
    pProcess->start("/bin/sh",
                    {"-c", QString("sleep 600 & echo $! > %1; %2").arg(sPid, release ? "exit 0" : "wait")});
    QVERIFY(pProcess->waitForStarted());
    QTRY_VERIFY(readPid(sPid) > 0);
    const qint64 nGrandchild = readPid(sPid);
    QVERIFY(isRunning(nGrandchild));
    if (release) {
        QTRY_COMPARE(pProcess->state(), QProcess::NotRunning);
        ChildProcess::killAndRelease(pProcess);
    } else {
        delete pProcess;
    }
    QTRY_VERIFY(!isRunning(nGrandchild));
}

QTEST_GUILESS_MAIN(TestStallWatch)
#include "tst_stallwatch.moc"
