#include "platform/ChildProcess.h"
#include "platform/StallWatch.h"
#include "support/TestFolders.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>

namespace
{
bool isProcessAlive(qint64 nPid)
{
    return nPid > 0 && QFileInfo::exists(QString("/proc/%1").arg(nPid));
}
} // namespace

// The watch over a child's progress, and the end of a child that is given up, on real processes.
class TestStallWatch : public QObject
{
    Q_OBJECT

private slots:
    void idleWorkingStopped();
    void killAndRelease_data();
    void killAndRelease();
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
    StallWatch watch(100);
    QVERIFY(!watch.stalled()); // nothing watched yet
    watch.watch(process.processId());
    QTRY_VERIFY(watch.stalled());

    process.write("one\n");
    QTRY_COMPARE(TestFolders::readFile(sOut), QByteArray("one\n"));
    QVERIFY(!watch.stalled());

    ::kill(pid_t(process.processId()), SIGSTOP);
    process.write("two\n");
    QTRY_VERIFY(watch.stalled());
    QCOMPARE(TestFolders::readFile(sOut), QByteArray("one\n"));
    process.kill();
    QVERIFY(process.waitForFinished());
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

QTEST_GUILESS_MAIN(TestStallWatch)
#include "tst_stallwatch.moc"
