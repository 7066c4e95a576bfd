#include "core/QueuedDeviceCall.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

namespace
{
// A call that waits until the test lets it go, as one into a device that stopped answering.
struct Gate {
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
};

// Until the call's thread let go of its work (and so posted whatever it posts), and its posts are handled.
void waitUntilReturned(const std::shared_ptr<Gate>& pGate)
{
    QTRY_COMPARE(pGate.use_count(), 1L);
    QCoreApplication::sendPostedEvents();
}
} // namespace

// The runner of one call into a device: the answer comes queued in the starting thread, a call over its
// bound is silence (told once, its late answer dropped), and nothing waits for a call left hanging.
class TestQueuedDeviceCall : public QObject
{
    Q_OBJECT

private slots:
    void answerComesQueuedFromAnotherThread();
    void overrunIsSilenceOnce();
    void deletingDoesNotWait();
    void aNewCallDropsTheOldAnswer();
};

void TestQueuedDeviceCall::answerComesQueuedFromAnotherThread()
{
    QueuedDeviceCall call;
    auto pThread = std::make_shared<Qt::HANDLE>(nullptr);
    int nAnswers = 0;
    int nSilences = 0;
    call.start([pThread] { *pThread = QThread::currentThreadId(); }, [&nAnswers] { ++nAnswers; },
               [&nSilences] { ++nSilences; }, 10000);
    QCOMPARE(nAnswers, 0); // never from inside start()
    QVERIFY(call.isRunning());
    QTRY_COMPARE(nAnswers, 1);
    QVERIFY(*pThread != QThread::currentThreadId());
    QCOMPARE(nSilences, 0);
    QVERIFY(!call.isRunning());
}

void TestQueuedDeviceCall::overrunIsSilenceOnce()
{
    auto pGate = std::make_shared<Gate>();
    QueuedDeviceCall call;
    int nAnswers = 0;
    int nSilences = 0;
    call.start([pGate] { pGate->opened.wait(); }, [&nAnswers] { ++nAnswers; }, [&nSilences] { ++nSilences; },
               50);
    QTRY_COMPARE(nSilences, 1);
    QVERIFY(!call.isRunning());
    // The call returns late: its answer is dropped.
    pGate->open.set_value();
    waitUntilReturned(pGate);
    QCOMPARE(nAnswers, 0);
    QCOMPARE(nSilences, 1);
}

void TestQueuedDeviceCall::deletingDoesNotWait()
{
    auto pGate = std::make_shared<Gate>();
    auto pCall = std::make_unique<QueuedDeviceCall>();
    bool bAnswered = false;
    pCall->start([pGate] { pGate->opened.wait(); }, [&bAnswered] { bAnswered = true; }, [] {}, 60000);
    QElapsedTimer clock;
    clock.start();
    pCall.reset(); // the call still hangs: deleting returns at once
    QVERIFY(clock.elapsed() < 5000);
    pGate->open.set_value();
    waitUntilReturned(pGate);
    QVERIFY(!bAnswered);
}

void TestQueuedDeviceCall::aNewCallDropsTheOldAnswer()
{
    auto pGate = std::make_shared<Gate>();
    QueuedDeviceCall call;
    QStringList lstHeard;
    call.start([pGate] { pGate->opened.wait(); }, [&lstHeard] { lstHeard << "first"; },
               [&lstHeard] { lstHeard << "first silent"; }, 60000);
    call.start([] {}, [&lstHeard] { lstHeard << "second"; }, [&lstHeard] { lstHeard << "second silent"; },
               60000);
    QTRY_COMPARE(lstHeard, QStringList{"second"});
    pGate->open.set_value();
    waitUntilReturned(pGate);
    QCOMPARE(lstHeard, QStringList{"second"});
}

QTEST_GUILESS_MAIN(TestQueuedDeviceCall)
#include "tst_queueddevicecall.moc"
