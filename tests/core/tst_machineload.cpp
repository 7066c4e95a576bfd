#include "support/MachineLoad.h"

#include <QElapsedTimer>
#include <QtTest>

// The guard of the tests' waits: on a machine loaded at three times its cores an event that comes later
// than an idle machine's guard is still waited for; an event that never comes still fails the wait.
class TestMachineLoad : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void loadedMachineWaitsLonger_data();
    void loadedMachineWaitsLonger();
    void eventThatNeverComesFails();
};

void TestMachineLoad::cleanup()
{
    MachineLoad::setLoadSource({});
}

void TestMachineLoad::loadedMachineWaitsLonger_data()
{
    QTest::addColumn<bool>("busierMeanwhile"); // idle at first, loaded from half the idle guard on
    QTest::newRow("loaded from the start") << false;
    QTest::newRow("loaded while waiting") << true;
}

void TestMachineLoad::loadedMachineWaitsLonger()
{
    QFETCH(bool, busierMeanwhile);
    const int IDLE_GUARD_MS = 1000;
    QElapsedTimer waited;
    waited.start();
    MachineLoad::setLoadSource([&waited, busierMeanwhile] {
        return busierMeanwhile && waited.elapsed() < IDLE_GUARD_MS / 2 ? 0.5 : 3.0;
    });
    // The event comes half as late again as an idle machine's guard.
    QVERIFY(
        MachineLoad::waitFor([&waited] { return waited.elapsed() > IDLE_GUARD_MS * 3 / 2; }, IDLE_GUARD_MS));
    QCOMPARE(MachineLoad::guardMs(IDLE_GUARD_MS), 3 * IDLE_GUARD_MS);
}

void TestMachineLoad::eventThatNeverComesFails()
{
    MachineLoad::setLoadSource([] { return 3.0; });
    int nAsked = 0;
    QVERIFY(!MachineLoad::waitFor([&nAsked] { return ++nAsked < 0; }, 100));
    QVERIFY(nAsked > 1);
    // However loaded the machine, the wait stays below the test runner's own limit.
    MachineLoad::setLoadSource([] { return 1000.0; });
    QCOMPARE(MachineLoad::guardMs(30000), int(30000 * MachineLoad::MAX_FACTOR));
}

QTEST_GUILESS_MAIN(TestMachineLoad)
#include "tst_machineload.moc"
