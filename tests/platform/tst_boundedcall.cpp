#include "platform/BoundedCall.h"

#include <QPointer>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace
{
// A call that returns only once released, and tells when it has.
struct HeldCall {
    std::mutex mutex;
    std::condition_variable released;
    bool bReleased = false;
    std::atomic<bool> bEnded{false};
    QString sAnswer;

    void release()
    {
        std::lock_guard<std::mutex> lock(mutex);
        bReleased = true;
        released.notify_all();
    }
    void wait()
    {
        std::unique_lock<std::mutex> lock(mutex);
        released.wait(lock, [this] { return bReleased; });
    }
};
} // namespace

// A call run on a thread of its own with a bound: its end comes back queued to the caller's thread, once,
// as in time or as overrun; a call that overran, or whose context went, is heard no more.
class TestBoundedCall : public QObject
{
    Q_OBJECT

private slots:
    void oneEnd_data();
    void oneEnd();
};

void TestBoundedCall::oneEnd_data()
{
    QTest::addColumn<int>("boundMs");
    QTest::addColumn<bool>("heldPastTheBound");
    QTest::addColumn<bool>("contextGone");
    QTest::addColumn<QList<bool>>("heard");
    QTest::newRow("ends within the bound") << 600000 << false << false << QList<bool>{true};
    QTest::newRow("overruns the bound") << 50 << true << false << QList<bool>{false};
    QTest::newRow("its context gone first") << 600000 << true << true << QList<bool>();
}

void TestBoundedCall::oneEnd()
{
    QFETCH(int, boundMs);
    QFETCH(bool, heldPastTheBound);
    QFETCH(bool, contextGone);
    QFETCH(QList<bool>, heard);
    auto* pContext = new QObject;
    const auto pCall = std::make_shared<HeldCall>();
    if (!heldPastTheBound)
        pCall->release();
    QList<bool> lstHeard;
    QString sAnswer;
    BoundedCall::run(
        pContext, boundMs,
        [pCall] {
            pCall->wait();
            pCall->sAnswer = "answered";
            pCall->bEnded = true;
        },
        [&lstHeard, &sAnswer, pCall](bool bInTime) {
            lstHeard << bInTime;
            if (bInTime)
                sAnswer = pCall->sAnswer;
        });
    QVERIFY(lstHeard.isEmpty()); // never from within the call that started it
    if (contextGone)
        delete pContext;
    if (!heard.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(lstHeard.size(), 1, 60000);
    // The call ends after all: a late end is heard no more.
    pCall->release();
    QTRY_VERIFY_WITH_TIMEOUT(pCall->bEnded.load(), 60000);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(lstHeard, heard);
    QCOMPARE(sAnswer, heard.value(0) ? QString("answered") : QString());
    if (!contextGone) {
        // What waited for the call went with its end.
        QCOMPARE(pContext->children().size(), 0);
        delete pContext;
    }
}

QTEST_GUILESS_MAIN(TestBoundedCall)
#include "tst_boundedcall.moc"
