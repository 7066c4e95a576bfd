#include "platform/EndSignalWatch.h"

#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <unistd.h>

// The end signals of a logout (SIGTERM), of a terminal's Ctrl+C (SIGINT) and of a terminal that closes
// (SIGHUP) sent to this very process, for real:
// while a watch lives they only become its endAsked(), whichever thread the system hands them to; once it
// ends, what handled them before handles them again; the programs started meanwhile are not touched.
class TestEndSignalWatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signalBecomesEndAsked_data();
    void signalBecomesEndAsked();
    void earlierHandlingComesBack_data();
    void earlierHandlingComesBack();
    void programsStartedMeanwhileEndBySignal();
    void oneWatchAtATime();
    void startedIgnoringTheTerminalsEnd();

private:
    // The signal's handling now, as the process would meet it.
    static void (*handlerOf(int nSignal))(int);
};

void (*TestEndSignalWatch::handlerOf(int nSignal))(int)
{
    struct sigaction now;
    std::memset(&now, 0, sizeof now);
    ::sigaction(nSignal, nullptr, &now);
    return now.sa_handler;
}

// Run from a terminal under nohup, this process would start with SIGHUP ignored: the cases start from the
// system's own handling, as a program started from a terminal does.
void TestEndSignalWatch::initTestCase()
{
    QVERIFY(::signal(SIGHUP, SIG_DFL) != SIG_ERR);
}

void TestEndSignalWatch::signalBecomesEndAsked_data()
{
    QTest::addColumn<int>("nSignal");
    QTest::addColumn<bool>("fromOtherThread");
    QTest::newRow("logout (SIGTERM)") << int(SIGTERM) << false;
    QTest::newRow("Ctrl+C (SIGINT)") << int(SIGINT) << false;
    QTest::newRow("SIGTERM taken by another thread") << int(SIGTERM) << true;
    QTest::newRow("SIGINT taken by another thread") << int(SIGINT) << true;
    QTest::newRow("its terminal closed (SIGHUP)") << int(SIGHUP) << false;
    QTest::newRow("SIGHUP taken by another thread") << int(SIGHUP) << true;
}

// The process goes on; each signal is heard once, repeated ones too.
void TestEndSignalWatch::signalBecomesEndAsked()
{
    QFETCH(int, nSignal);
    QFETCH(bool, fromOtherThread);
    EndSignalWatch watch;
    QVERIFY2(watch.isWatching(), qPrintable(watch.failureReason()));
    QSignalSpy asked(&watch, &EndSignalWatch::endAsked);
    std::unique_ptr<QThread> pThread;
    if (fromOtherThread) {
        // A thread that leaves only the signal open, so the system must hand it there.
        sigset_t blocked;
        sigfillset(&blocked);
        sigset_t before;
        QCOMPARE(::pthread_sigmask(SIG_SETMASK, &blocked, &before), 0);
        pThread.reset(QThread::create([nSignal] {
            sigset_t open;
            sigemptyset(&open);
            sigaddset(&open, nSignal);
            ::pthread_sigmask(SIG_UNBLOCK, &open, nullptr);
            ::kill(::getpid(), nSignal);
            ::kill(::getpid(), nSignal);
        }));
        pThread->start();
        QVERIFY(pThread->wait(60000));
        QCOMPARE(::pthread_sigmask(SIG_SETMASK, &before, nullptr), 0);
    } else {
        QCOMPARE(::kill(::getpid(), nSignal), 0);
        QCOMPARE(::kill(::getpid(), nSignal), 0);
    }
    // Two signals of a kind that arrive before the first is handled may be merged by the system.
    QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty(), 60000);
    for (const QList<QVariant>& args : qAsConst(asked))
        QCOMPARE(args.at(0).toInt(), nSignal);
    // And again, later.
    const int nBefore = asked.size();
    QCOMPARE(::raise(nSignal), 0);
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), nBefore + 1, 60000);
}

namespace
{
extern "C" void earlierHandler(int) {}
} // namespace

void TestEndSignalWatch::earlierHandlingComesBack_data()
{
    QTest::addColumn<int>("nSignal");
    QTest::addColumn<bool>("ignoredBefore"); // else a handler of the test's
    QTest::newRow("SIGTERM ignored") << int(SIGTERM) << true;
    QTest::newRow("SIGINT ignored") << int(SIGINT) << true;
    QTest::newRow("SIGTERM handled") << int(SIGTERM) << false;
    QTest::newRow("SIGHUP handled") << int(SIGHUP) << false;
}

// The watch takes the signal over, also one that was ignored (except SIGHUP, below), and gives back what it
// found when it ends.
void TestEndSignalWatch::earlierHandlingComesBack()
{
    QFETCH(int, nSignal);
    QFETCH(bool, ignoredBefore);
    void (*earlier)(int) = ignoredBefore ? SIG_IGN : earlierHandler;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = earlier;
    struct sigaction before;
    QCOMPARE(::sigaction(nSignal, &action, &before), 0);
    bool bTaken = false;
    {
        EndSignalWatch watch;
        QVERIFY(watch.isWatching());
        bTaken = handlerOf(nSignal) != earlier;
    }
    const bool bBack = handlerOf(nSignal) == earlier;
    ::sigaction(nSignal, &before, nullptr);
    QVERIFY(bTaken);
    QVERIFY(bBack);
}

// A program the agent runs ends by SIGTERM, SIGINT or SIGHUP as it always would: the watch is the agent's
// alone.
void TestEndSignalWatch::programsStartedMeanwhileEndBySignal()
{
    EndSignalWatch watch;
    QVERIFY(watch.isWatching());
    QSignalSpy asked(&watch, &EndSignalWatch::endAsked);
    for (const int nSignal : {SIGTERM, SIGINT, SIGHUP}) {
        QProcess program;
        program.start("/bin/sh", {"-c", "echo started; exec sleep 600"});
        QVERIFY(program.waitForStarted(60000));
        QVERIFY(program.waitForReadyRead(60000));
        QCOMPARE(::kill(pid_t(program.processId()), nSignal), 0);
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    }
    QCoreApplication::processEvents();
    QVERIFY(asked.isEmpty());
}

void TestEndSignalWatch::oneWatchAtATime()
{
    EndSignalWatch first;
    QVERIFY(first.isWatching());
    {
        EndSignalWatch second;
        QVERIFY(!second.isWatching());
        QVERIFY(!second.failureReason().isEmpty());
    }
    // The refused one took nothing from the first.
    QSignalSpy asked(&first, &EndSignalWatch::endAsked);
    QCOMPARE(::raise(SIGTERM), 0);
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 60000);
}

// Started under nohup, the agent was meant to outlive its terminal: its SIGHUP stays ignored, the other end
// signals are watched as ever.
void TestEndSignalWatch::startedIgnoringTheTerminalsEnd()
{
    struct sigaction ignore;
    std::memset(&ignore, 0, sizeof ignore);
    ignore.sa_handler = SIG_IGN;
    struct sigaction before;
    QCOMPARE(::sigaction(SIGHUP, &ignore, &before), 0);
    bool bIgnoredMeanwhile = false;
    int nFirstAsked = 0;
    {
        EndSignalWatch watch;
        QVERIFY(watch.isWatching());
        QSignalSpy asked(&watch, &EndSignalWatch::endAsked);
        bIgnoredMeanwhile = handlerOf(SIGHUP) == SIG_IGN;
        ::raise(SIGHUP);
        // The signals reach the pipe in the order sent: once SIGTERM is heard, a SIGHUP would have been too.
        ::raise(SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty(), 60000);
        nFirstAsked = asked.first().at(0).toInt();
    }
    const bool bIgnoredAfter = handlerOf(SIGHUP) == SIG_IGN;
    ::sigaction(SIGHUP, &before, nullptr);
    QVERIFY(bIgnoredMeanwhile);
    QCOMPARE(nFirstAsked, int(SIGTERM));
    QVERIFY(bIgnoredAfter);
}

QTEST_GUILESS_MAIN(TestEndSignalWatch)
#include "tst_endsignalwatch.moc"
