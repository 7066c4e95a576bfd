#include "backup/DeviceStep.h"
#include "support/NoThreadsChild.h"

#include <QtTest>

#include <atomic>
#include <memory>

// A step of a backup or restore on the device runs on a thread of its own: its answer, its silence and a
// system that gives it no thread.
class TestDeviceStep : public QObject
{
    Q_OBJECT

private slots:
    void answers();
    void noThreadToBeHadIsSilence();
};

void TestDeviceStep::answers()
{
    auto pRan = std::make_shared<std::atomic<bool>>(false);
    QCOMPARE(DeviceStep::run([pRan] { *pRan = true; }), DeviceStep::ANSWERED);
    QVERIFY(pRan->load());
}

// Without a thread the step never runs: it counts as a device that does not answer, which the job tells,
// instead of the agent ending on an exception nobody catches.
void TestDeviceStep::noThreadToBeHadIsSilence()
{
    if (::geteuid() != 0)
        QSKIP("Setting another user's process limit needs root.");
    QString sWhy;
    const int nOutcome = runWithoutThreads([] { return int(DeviceStep::run([] {})); }, &sWhy);
    QVERIFY2(sWhy.isEmpty(), qPrintable(sWhy));
    QCOMPARE(nOutcome, int(DeviceStep::SILENT));
}

QTEST_GUILESS_MAIN(TestDeviceStep)
#include "tst_devicestep.moc"
