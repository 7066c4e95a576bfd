#include "platform/DetachedThread.h"
#include "platform/DeviceCall.h"
#include "platform/VolumeQuery.h"
#include "support/NoThreadsChild.h"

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

QTEST_MAIN(TestDeviceCall)
#include "tst_devicecall.moc"
