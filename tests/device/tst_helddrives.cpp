#include "device/HeldDrives.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

// The board the identifications of a plug share: a search waiting for another drive wakes as soon as that
// drive tells what it is, and what an ended identification told is kept until the drive's next notice.
class TestHeldDrives : public QObject
{
    Q_OBJECT

private slots:
    void waiterWakesWhenADriveTells();
    void waitWithoutChangeEndsAtItsTime();
    void toldKindKeptUntilForgotten();
    void silentPublishedAgainWakesNobody();
};

void TestHeldDrives::waiterWakesWhenADriveTells()
{
    HeldDrives held;
    held.beginProbe("/media/data/");
    const quint64 nSeen = held.changes();
    std::unique_ptr<QThread> pTeller(QThread::create([&held] {
        QThread::msleep(50);
        held.setKind("/media/data/", HeldDrives::KIND_DATA);
    }));
    pTeller->start();
    // Far longer than a loaded machine takes to run the other thread: it is the kind that ends the wait.
    QElapsedTimer waited;
    waited.start();
    QVERIFY(held.waitForChange(nSeen, 60000));
    QVERIFY(waited.elapsed() < 30000);
    QVERIFY(pTeller->wait(10000));
    HeldDrives::Kind eKind = HeldDrives::KIND_UNKNOWN;
    bool bSilent = true;
    QVERIFY(held.isHeldFor("/media/data/", "/media/sys/", &eKind, &bSilent));
    QCOMPARE(eKind, HeldDrives::KIND_DATA);
    QVERIFY(!bSilent);
}

void TestHeldDrives::waitWithoutChangeEndsAtItsTime()
{
    HeldDrives held;
    QVERIFY(!held.waitForChange(held.changes(), 20));
    const quint64 nSeen = held.changes();
    held.wakeAll();
    QVERIFY(held.waitForChange(nSeen, 60000));
}

void TestHeldDrives::toldKindKeptUntilForgotten()
{
    HeldDrives held;
    HeldDrives::Kind eKind = HeldDrives::KIND_UNKNOWN;
    held.beginProbe("/media/data");
    QVERIFY(!held.toldKind("/media/data/", &eKind));
    held.setKind("/media/data", HeldDrives::KIND_DATA);
    held.endProbe("/media/data/");
    QVERIFY(held.toldKind("/media/data/", &eKind));
    QCOMPARE(eKind, HeldDrives::KIND_DATA);
    held.forget("/media/data/");
    QVERIFY(!held.toldKind("/media/data/", &eKind));
    // An identification that ended without telling (silent, stopped) leaves nothing.
    held.beginProbe("/media/stick/");
    held.endProbe("/media/stick/");
    QVERIFY(!held.toldKind("/media/stick/", &eKind));
}

void TestHeldDrives::silentPublishedAgainWakesNobody()
{
    HeldDrives held;
    const QHash<QString, HeldDrives::Kind> mapSilent{{"/media/a-data/", HeldDrives::KIND_UNKNOWN}};
    const QHash<QString, QString> mapClaimed{{"/media/a-data/", "/media/a-sys/"}};
    held.setSilent(mapSilent, mapClaimed);
    QCOMPARE(held.claimedBy("/media/a-data"), QString("/media/a-sys/"));
    const quint64 nSeen = held.changes();
    held.setSilent(mapSilent, mapClaimed);
    QCOMPARE(held.changes(), nSeen);
    held.setSilent({}, {});
    QVERIFY(held.changes() != nSeen);
    QCOMPARE(held.claimedBy("/media/a-data/"), QString());
}

QTEST_GUILESS_MAIN(TestHeldDrives)
#include "tst_helddrives.moc"
