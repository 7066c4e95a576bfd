#include "platform/DeviceCall.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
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
    void noThreadToBeHadIsSilence();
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
// hears the device's silence instead of the agent ending on an exception nobody catches. Tried in a child
// that becomes a user allowed no further process.
void TestDeviceCall::noThreadToBeHadIsSilence()
{
    if (::geteuid() != 0)
        QSKIP("Setting another user's process limit needs root.");
    const pid_t nChild = ::fork();
    QVERIFY(nChild >= 0);
    if (nChild == 0) {
        // The test's crash handling is not the child's: an abort ends it, and a hang ends within a guard.
        ::signal(SIGABRT, SIG_DFL);
        ::alarm(60);
        const struct rlimit none = {0, 0};
        if (::setgid(65534) != 0 || ::setuid(65534) != 0 || ::setrlimit(RLIMIT_NPROC, &none) != 0)
            ::_exit(3);
        int nAnswer = 0;
        const bool bAnswered = DeviceCall::run<int>(
            "/media/ZEQ_SYSTEM/", 1000, [] { return 1; }, &nAnswer);
        ::_exit(bAnswered ? 1 : nAnswer == 0 ? 0 : 2);
    }
    int nStatus = 0;
    QCOMPARE(::waitpid(nChild, &nStatus, 0), nChild);
    QVERIFY2(WIFEXITED(nStatus), qPrintable(QString("ended by signal %1").arg(WTERMSIG(nStatus))));
    QCOMPARE(WEXITSTATUS(nStatus), 0);
}

QTEST_MAIN(TestDeviceCall)
#include "tst_devicecall.moc"
