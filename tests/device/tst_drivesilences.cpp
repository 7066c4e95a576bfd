#include "device/DriveSilences.h"

#include <QtTest>

// What the monitor keeps of drives that did not answer at a plug: one telling per plug, a wait that ends
// when the drive answers or goes, and nothing left once the drives are gone.
class TestDriveSilences : public QObject
{
    Q_OBJECT

private slots:
    void toldOncePerPlug();
    void waitEndsWhenTheDriveAnswersOrGoes_data();
    void waitEndsWhenTheDriveAnswersOrGoes();
    void nothingKeptOnceTheDrivesAreGone();
    void laterLookKeepsWhatWasKnown();
    void oneTellingForTheDrivesOfOneDevice();
    void claimedDataDriveIsThatDevicesOnly();
};

void TestDriveSilences::toldOncePerPlug()
{
    DriveSilences silences;
    QVERIFY(silences.firstTelling("/media/sys"));
    QVERIFY(!silences.firstTelling("/media/sys/"));
    QVERIFY(silences.firstTelling("/media/other/"));
    silences.forget("/media/sys/"); // unplugged
    QVERIFY(silences.firstTelling("/media/sys/"));
}

void TestDriveSilences::waitEndsWhenTheDriveAnswersOrGoes_data()
{
    QTest::addColumn<QStringList>("mounted");
    QTest::addColumn<bool>("stuck");
    QTest::addColumn<QStringList>("again");
    QTest::addColumn<bool>("waiting");
    const QStringList both{"/media/sys/", "/media/data/"};
    QTest::newRow("still silent") << both << true << QStringList() << true;
    QTest::newRow("answers") << both << false << QStringList{"/media/sys/"} << false;
    QTest::newRow("silent drive gone")
        << QStringList{"/media/sys/"} << true << QStringList{"/media/sys/"} << false;
    QTest::newRow("device gone") << QStringList() << true << QStringList() << false;
}

void TestDriveSilences::waitEndsWhenTheDriveAnswersOrGoes()
{
    QFETCH(QStringList, mounted);
    QFETCH(bool, stuck);
    QFETCH(QStringList, again);
    QFETCH(bool, waiting);
    DriveSilences silences;
    silences.wait("/media/sys/", "/media/data", HeldDrives::KIND_UNKNOWN);
    QCOMPARE(silences.silentRoots().keys(), QStringList{"/media/data/"});
    QStringList lstAsked;
    const QStringList lstAgain = silences.takeAnswered(mounted, [&](const QString& sRoot) {
        lstAsked.append(sRoot);
        return stuck;
    });
    QCOMPARE(lstAgain, again);
    QCOMPARE(silences.isWaiting(), waiting);
    QVERIFY(lstAsked.size() <= 1);
}

void TestDriveSilences::nothingKeptOnceTheDrivesAreGone()
{
    DriveSilences silences;
    for (int i = 0; i < 100; ++i) {
        const QString sSystem = QString("/media/sys%1/").arg(i);
        const QString sData = QString("/media/data%1/").arg(i);
        QVERIFY(silences.firstTelling(sSystem));
        silences.wait(sSystem, sData, HeldDrives::KIND_UNKNOWN);
        silences.wait(sData, sData, HeldDrives::KIND_UNKNOWN);
        // Every other plug ends with its removal notices, the rest with drives that just went.
        if (i % 2 == 0) {
            silences.forget(sSystem);
            silences.forget(sData);
        }
    }
    silences.takeAnswered(QStringList(), [](const QString&) { return true; });
    QCOMPARE(silences.size(), 0);
    QVERIFY(silences.silentRoots().isEmpty());
}

// A drive met again while its call is still held tells nothing new of itself; what an earlier look knew
// (a device's system drive, which cannot be a data drive) stays.
void TestDriveSilences::laterLookKeepsWhatWasKnown()
{
    DriveSilences silences;
    silences.wait("/media/sys/", "/media/sys/", HeldDrives::KIND_SYSTEM);
    silences.wait("/media/sys/", "/media/sys/", HeldDrives::KIND_UNKNOWN);
    QCOMPARE(silences.silentRoots().value("/media/sys/"), HeldDrives::KIND_SYSTEM);
    silences.stopWaiting("/media/sys/");
    QVERIFY(!silences.isWaiting());
}

// Either drive of one device may find the silence first: the device is told of once, and again only once
// all of its drives have gone.
void TestDriveSilences::oneTellingForTheDrivesOfOneDevice()
{
    DriveSilences silences;
    QVERIFY(silences.firstTelling(QStringList{"/media/data/", "/media/sys/"}));
    QVERIFY(!silences.firstTelling(QStringList{"/media/sys/", "/media/data/"}));
    QVERIFY(!silences.firstTelling("/media/sys"));
    QVERIFY(silences.firstTelling(QStringList{"/media/other-sys/", "/media/other-data/"}));
    silences.forget("/media/sys/");
    QVERIFY(!silences.firstTelling(QStringList{"/media/sys/", "/media/data/"}));
    silences.forget("/media/data/");
    silences.forget("/media/sys/");
    QVERIFY(silences.firstTelling(QStringList{"/media/sys/", "/media/data/"}));
}

// A data drive that a device's identification waits for is named with that device's system drive; a drive
// that only its own identification waits for is nobody's.
void TestDriveSilences::claimedDataDriveIsThatDevicesOnly()
{
    DriveSilences silences;
    silences.wait("/media/a-sys/", "/media/a-data/", HeldDrives::KIND_UNKNOWN, "/media/a-sys/");
    silences.wait("/media/a-data/", "/media/a-data/", HeldDrives::KIND_UNKNOWN, "/media/a-data/");
    silences.wait("/media/stick/", "/media/stick/", HeldDrives::KIND_UNKNOWN);
    const QHash<QString, QString> mapClaimed = silences.claimedRoots();
    QCOMPARE(mapClaimed.size(), 1);
    QCOMPARE(mapClaimed.value("/media/a-data/"), QString("/media/a-sys/"));
    silences.stopWaiting("/media/a-sys/");
    QVERIFY(silences.claimedRoots().isEmpty());
}

QTEST_GUILESS_MAIN(TestDriveSilences)
#include "tst_drivesilences.moc"
