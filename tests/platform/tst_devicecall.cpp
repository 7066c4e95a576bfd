#include "platform/DetachedThread.h"
#include "platform/DeviceCall.h"
#include "platform/VolumeQuery.h"
#include "support/NoThreadsChild.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <unistd.h>

namespace
{
// A call that stays inside until the test lets it go, as a call into a drive that stopped answering.
struct Gate {
    std::atomic<bool> bOpen{false};
    std::atomic<bool> bInside{false};
    std::atomic<bool> bReturned{false};
};

// The threads of this process now.
int threadCount()
{
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

std::function<int()> heldCall(const std::shared_ptr<Gate>& pGate, int nValue)
{
    return [pGate, nValue] {
        pGate->bInside = true;
        while (!pGate->bOpen)
            QThread::msleep(5);
        pGate->bReturned = true;
        return nValue;
    };
}
} // namespace

// Calls into a device run on a thread of their own with a bound: the caller gets the answer, or the
// device's silence once the bound has passed, and never waits for a call that does not return.
class TestDeviceCall : public QObject
{
    Q_OBJECT

private slots:
    void runAnswersWithinTheBound();
    void runOverrunIsSilentAndHoldsTheKey();
    void askAnswersQueuedInTheReceiversThread();
    void askOverrunIsSilentOnceAtTheBound();
    void askTellsNothingToAReceiverThatWent();
    void noThreadToBeHad_data();
    void noThreadToBeHad();
    void aDriveIsOneKeyHoweverSpelled_data();
    void aDriveIsOneKeyHoweverSpelled();
    void aCallOnBothDrivesHoldsBoth();
    void aCallGivenUpHoldsItsDrive_data();
    void aCallGivenUpHoldsItsDrive();
    void waitingPastTheBoundIsSilenceForAll();
    void manyCallersOnASilentDriveHoldOneThread();
    void ticksKeepALongCallGoing();
};

void TestDeviceCall::runAnswersWithinTheBound()
{
    int nAnswer = 0;
    QVERIFY(DeviceCall::run<int>(
        "/drive-a/", 5000, [] { return 42; }, &nAnswer));
    QCOMPARE(nAnswer, 42);
    QVERIFY(!DeviceCall::isStuck("/drive-a/"));
}

void TestDeviceCall::runOverrunIsSilentAndHoldsTheKey()
{
    auto pGate = std::make_shared<Gate>();
    int nAnswer = -1;
    QVERIFY(!DeviceCall::run<int>("/drive-b/", 100, heldCall(pGate, 7), &nAnswer));
    QCOMPARE(nAnswer, -1);
    QVERIFY(pGate->bInside);
    // Until the call that overran returns, the drive is silent at once: no second thread goes inside.
    QVERIFY(DeviceCall::isStuck("/drive-b/"));
    bool bCalled = false;
    QVERIFY(!DeviceCall::run<int>(
        "/drive-b/", 5000,
        [&bCalled] {
            bCalled = true;
            return 1;
        },
        &nAnswer));
    QVERIFY(!bCalled);
    // Another drive is not held.
    QVERIFY(DeviceCall::run<int>(
        "/drive-c/", 5000, [] { return 3; }, &nAnswer));
    QCOMPARE(nAnswer, 3);
    pGate->bOpen = true;
    QTRY_VERIFY(!DeviceCall::isStuck("/drive-b/"));
    QVERIFY(DeviceCall::run<int>(
        "/drive-b/", 5000, [] { return 4; }, &nAnswer));
    QCOMPARE(nAnswer, 4);
}

void TestDeviceCall::askAnswersQueuedInTheReceiversThread()
{
    QObject receiver;
    QList<QPair<bool, int>> answers;
    QThread* pAnsweredIn = nullptr;
    DeviceCall::ask<int>(
        &receiver, "/drive-d/", 5000, [] { return 5; },
        [&](bool bAnswered, const int& nValue) {
            answers.append({bAnswered, nValue});
            pAnsweredIn = QThread::currentThread();
        });
    QVERIFY(answers.isEmpty()); // never told inside the ask
    QTRY_COMPARE(answers.size(), 1);
    QCOMPARE(answers.first(), qMakePair(true, 5));
    QCOMPARE(pAnsweredIn, receiver.thread());
    QTest::qWait(50);
    QCOMPARE(answers.size(), 1);
}

void TestDeviceCall::askOverrunIsSilentOnceAtTheBound()
{
    auto pGate = std::make_shared<Gate>();
    QObject receiver;
    QList<QPair<bool, int>> answers;
    DeviceCall::ask<int>(&receiver, "/drive-e/", 100, heldCall(pGate, 9),
                         [&answers](bool bAnswered, const int& nValue) {
                             answers.append({bAnswered, nValue});
                         });
    QTRY_COMPARE(answers.size(), 1);
    QCOMPARE(answers.first(), qMakePair(false, 0));
    QVERIFY(DeviceCall::isStuck("/drive-e/"));
    // A late return changes nothing for the one who asked.
    pGate->bOpen = true;
    QTRY_VERIFY(pGate->bReturned);
    QTRY_VERIFY(!DeviceCall::isStuck("/drive-e/"));
    QTest::qWait(50);
    QCOMPARE(answers.size(), 1);
}

void TestDeviceCall::askTellsNothingToAReceiverThatWent()
{
    auto pGate = std::make_shared<Gate>();
    int nTold = 0;
    {
        QObject receiver;
        DeviceCall::ask<int>(&receiver, "/drive-f/", 5000, heldCall(pGate, 1),
                             [&nTold](bool, const int&) { ++nTold; });
        QTRY_VERIFY(pGate->bInside);
    }
    pGate->bOpen = true;
    QTRY_VERIFY(pGate->bReturned);
    QTest::qWait(50);
    QCOMPARE(nTold, 0);
}

// The system gives no more threads (a user's process limit reached): the call never runs, and the caller
// hears silence or no answer instead of the agent ending on an exception nobody catches.
void TestDeviceCall::noThreadToBeHad_data()
{
    QTest::addColumn<int>("what");
    QTest::newRow("a device call") << 0;
    QTest::newRow("a volume's free space") << 1;
    QTest::newRow("a detached thread") << 2;
}

void TestDeviceCall::noThreadToBeHad()
{
    QFETCH(int, what);
    if (::geteuid() != 0)
        QSKIP("Setting another user's process limit needs root.");
    // 0: the caller was told no (and nothing ran); 1: it was told yes.
    const std::function<int()> checks[] = {
        [] {
            int nAnswer = 0;
            return DeviceCall::run<int>(
                       "/media/ZEQ_SYSTEM/", 1000, [] { return 1; }, &nAnswer) ||
                   nAnswer;
        },
        [] {
            struct statvfs info = {};
            return int(VolumeQuery::statvfs("/", &info, 1000));
        },
        [] { return int(DetachedThread::start([] {})); },
    };
    QString sWhy;
    QCOMPARE(runWithoutThreads(checks[what], &sWhy), 0);
    QVERIFY2(sWhy.isEmpty(), qPrintable(sWhy));
}

void TestDeviceCall::aDriveIsOneKeyHoweverSpelled_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("held");
    QTest::newRow("without its last slash") << "/media/drive-g"
                                            << "/media/drive-g/";
    QTest::newRow("with two slashes") << "/media/drive-h//"
                                      << "/media/drive-h";
}

void TestDeviceCall::aDriveIsOneKeyHoweverSpelled()
{
    QFETCH(QString, asked);
    QFETCH(QString, held);
    auto pGate = std::make_shared<Gate>();
    int nAnswer = 0;
    QVERIFY(!DeviceCall::run<int>(asked, 100, heldCall(pGate, 1), &nAnswer));
    QVERIFY(DeviceCall::isStuck(held));
    pGate->bOpen = true;
    QTRY_VERIFY(!DeviceCall::isStuck(held));
}

// A call into both drives of a device that overran holds each of them, whichever road asks next.
void TestDeviceCall::aCallOnBothDrivesHoldsBoth()
{
    auto pGate = std::make_shared<Gate>();
    int nAnswer = 0;
    QVERIFY(!DeviceCall::run<int>(QStringList{"/both-system/", "/both-data/"}, 100, heldCall(pGate, 1),
                                  &nAnswer));
    QVERIFY(DeviceCall::isStuck("/both-system/"));
    QVERIFY(DeviceCall::isStuck("/both-data/"));
    pGate->bOpen = true;
    QTRY_VERIFY(!DeviceCall::isStuck("/both-data/"));
}

void TestDeviceCall::aCallGivenUpHoldsItsDrive_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("its receiver deleted") << 0;
    QTest::newRow("left") << 1;
    QTest::newRow("its caller stopped") << 2;
}

// A call its caller gave up while it is inside: the next call on its drive makes no thread of its own
// while it is there, and goes in (and answers) once it returned.
void TestDeviceCall::aCallGivenUpHoldsItsDrive()
{
    QFETCH(int, how);
    const QString sKey = QString("/given-up-%1/").arg(how);
    auto pGate = std::make_shared<Gate>();
    const std::function<int()> held = heldCall(pGate, 1);
    if (how == 0) {
        auto* pReceiver = new QObject;
        DeviceCall::ask<int>(pReceiver, sKey, 60000, held, [](bool, const int&) {});
        delete pReceiver;
    } else if (how == 1) {
        DeviceCall::leave(sKey, [held] { held(); });
    } else {
        const std::atomic<bool> bStop{true};
        QCOMPARE(DeviceCall::wait(
                     {sKey}, 60000, [held] { held(); }, &bStop),
                 DeviceCall::STOPPED);
    }
    QTRY_VERIFY(pGate->bInside);
    const int nThreads = threadCount();
    auto pSecond = std::make_shared<std::atomic<bool>>(false);
    QObject receiver;
    QList<QPair<bool, int>> answers;
    DeviceCall::ask<int>(
        &receiver, sKey, 60000,
        [pSecond] {
            *pSecond = true;
            return 2;
        },
        [&answers](bool bAnswered, const int& nValue) {
            answers.append({bAnswered, nValue});
        });
    QCOMPARE(threadCount(), nThreads); // it waits on no thread
    QVERIFY(!pSecond->load());
    QVERIFY(!DeviceCall::isStuck(sKey));
    pGate->bOpen = true;
    QTRY_COMPARE(answers.size(), 1);
    QCOMPARE(answers.first(), qMakePair(true, 2));
    QVERIFY(pSecond->load());
}

// A call that waited its whole bound for one given up is silent and never runs; the one given up is then
// the drive's silence, and every further call is silent at once.
void TestDeviceCall::waitingPastTheBoundIsSilenceForAll()
{
    const QString sKey = "/waited-past/";
    auto pGate = std::make_shared<Gate>();
    DeviceCall::leave(sKey, [pGate] { heldCall(pGate, 1)(); });
    QTRY_VERIFY(pGate->bInside);
    auto pRan = std::make_shared<std::atomic<int>>(0);
    const std::function<int()> counted = [pRan] { return ++*pRan; };
    QObject receiver;
    QList<bool> told;
    DeviceCall::ask<int>(&receiver, sKey, 100, counted,
                         [&told](bool bAnswered, const int&) { told << bAnswered; });
    QTRY_COMPARE(told, QList<bool>{false});
    QVERIFY(DeviceCall::isStuck(sKey));
    int nAnswer = 0;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!DeviceCall::run<int>(sKey, 60000, counted, &nAnswer));
    QVERIFY2(clock.elapsed() < 60000 / 4, qPrintable(QString("%1 ms").arg(clock.elapsed()))); // not its bound
    pGate->bOpen = true;
    QTRY_VERIFY(!DeviceCall::isStuck(sKey));
    QCOMPARE(pRan->load(), 0);
    QVERIFY(DeviceCall::run<int>(sKey, 60000, counted, &nAnswer));
    QCOMPARE(nAnswer, 1);
}

// 200 callers, each gone again at once (a window opened and closed, a press and Cancel), on a drive
// that stopped answering: one thread is inside, and no caller adds one.
void TestDeviceCall::manyCallersOnASilentDriveHoldOneThread()
{
    const QString sKey = "/many-callers/";
    auto pGate = std::make_shared<Gate>();
    const int nThreads = threadCount();
    for (int i = 0; i < 200; ++i) {
        QObject receiver;
        DeviceCall::ask<int>(&receiver, sKey, 60000, heldCall(pGate, i), [](bool, const int&) {});
    }
    QVERIFY2(threadCount() <= nThreads + 1,
             qPrintable(QString("%1 threads before, %2 after").arg(nThreads).arg(threadCount())));
    pGate->bOpen = true;
    QTRY_VERIFY(pGate->bReturned);
    int nAnswer = 0;
    QVERIFY(DeviceCall::run<int>(
        sKey, 60000, [] { return 3; }, &nAnswer));
}

// A call made of many device calls that ticks after each one is no silence, however long it takes in all.
void TestDeviceCall::ticksKeepALongCallGoing()
{
    QObject receiver;
    QList<bool> told;
    const std::function<int()> ticking = [] {
        for (int i = 0; i < 40; ++i) {
            QThread::msleep(25);
            DeviceCall::tick();
        }
        return 1;
    };
    DeviceCall::ask<int>(&receiver, "/ticking/", 200, ticking,
                         [&told](bool bAnswered, const int&) { told << bAnswered; });
    QTRY_COMPARE_WITH_TIMEOUT(told, QList<bool>{true}, 30000);
}

QTEST_MAIN(TestDeviceCall)
#include "tst_devicecall.moc"
