#include "SyncFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// A route download that never finished (cut inside a drive that went silent, or by a killed agent) leaves
// its hidden temporary file in "Korvo/Tracks". The next check on the drive removes it, and nothing else:
// never a ride, a route, a file of the rider's, a link or what a link points to.
class TestUnfinishedRoutes : public QObject
{
    Q_OBJECT

private slots:
    void partNames_data();
    void partNames();
    void checkRemovesOnlyParts_data();
    void checkRemovesOnlyParts();
    void tracksLinkedOffTheDrive();
};

namespace
{
QList<int> codes(const QList<Status>& statuses)
{
    QList<int> list;
    for (const Status& status : statuses)
        list.append(status.nStatus);
    return list;
}
} // namespace

void TestUnfinishedRoutes::partNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("part");

    const QString sLong(SyncWorker::NAME_MAX_BYTES - 4, 'a');
    const QString sTracks = "/media/WENDO/Korvo/Tracks/";
    QTest::newRow("a route's") << QFileInfo(SyncWorker::partFileName(sTracks + "R1.gpx")).fileName() << true;
    QTest::newRow("a numbered route's")
        << QFileInfo(SyncWorker::partFileName(sTracks + "R1_(2).gpx")).fileName() << true;
    QTest::newRow("a route's cut to fit")
        << QFileInfo(SyncWorker::partFileName(sTracks + sLong + ".gpx")).fileName() << true;
    QTest::newRow("a route's cut in two-byte characters")
        << QFileInfo(SyncWorker::partFileName(sTracks + QString(125, QChar(0xe9)) + ".gpx")).fileName()
        << true;
    QTest::newRow("a ride") << "R1.gpx" << false;
    QTest::newRow("a hidden ride") << ".R1.gpx" << false;
    QTest::newRow("a part not hidden") << "R1.gpx.part" << false;
    QTest::newRow("a hidden part of no route") << ".notes.part" << false;
    QTest::newRow("only the ends") << ".gpx.part" << false;
    QTest::newRow("upper case") << ".R1.GPX.PART" << false;
}

void TestUnfinishedRoutes::partNames()
{
    QFETCH(QString, name);
    QFETCH(bool, part);
    QCOMPARE(SyncWorker::isPartFileName(name), part);
}

void TestUnfinishedRoutes::checkRemovesOnlyParts_data()
{
    QTest::addColumn<QString>("name"); // below "Korvo/Tracks"
    QTest::addColumn<QString>("kind"); // "file", "empty", "link", "folder"
    QTest::addColumn<bool>("stays");

    QTest::newRow("an empty route part") << ".R1.gpx.part"
                                         << "empty" << false;
    QTest::newRow("a route part half written") << ".Big.gpx.part"
                                               << "file" << false;
    QTest::newRow("a numbered route's part") << ".R1_(1).gpx.part"
                                             << "file" << false;
    QTest::newRow("a route") << "R2.gpx"
                             << "file" << true;
    QTest::newRow("a hidden route") << ".R3.gpx"
                                    << "file" << true;
    QTest::newRow("the rider's part file") << "notes.part"
                                           << "file" << true;
    QTest::newRow("the rider's hidden part file") << ".notes.part"
                                                  << "file" << true;
    QTest::newRow("a link under a part's name") << ".R4.gpx.part"
                                                << "link" << true;
    QTest::newRow("a folder under a part's name") << ".R5.gpx.part"
                                                  << "folder" << true;
    QTest::newRow("a part's name in a ride folder") << "Profile1/.R6.gpx.part"
                                                    << "file" << true;
}

void TestUnfinishedRoutes::checkRemovesOnlyParts()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, stays);

    SyncFixture f;
    const QString sRide = f.addRide("Profile1/ride1.gpx", rideGpx(10));
    QTemporaryDir outside;
    const QString sTarget = outside.filePath("target.gpx.part");
    QVERIFY(TestFolders::writeFile(sTarget, "not the device's"));
    const QString sPath = f.sTracks + "/" + name;
    QVERIFY(QDir().mkpath(QFileInfo(sPath).path()));
    if (kind == "file")
        QVERIFY(TestFolders::writeFile(sPath, "<?xml version=\"1.0\"?>\r\n<gpx"));
    else if (kind == "empty")
        QVERIFY(TestFolders::writeFile(sPath, QByteArray()));
    else if (kind == "link")
        QVERIFY(QFile::link(sTarget, sPath));
    else
        QVERIFY(QDir().mkpath(sPath));

    QCOMPARE(codes(f.run(true, f.checkRequest("500", f.sDrive))), QList<int>{SYNC_CHECKSUCCESS});

    QCOMPARE(QFileInfo(sPath).exists() || QFileInfo(sPath).isSymLink(), stays);
    QCOMPARE(TestFolders::readFile(sTarget), QByteArray("not the device's"));
    QVERIFY(QFile::exists(sRide));
}

// A tracks folder that is a link off the drive is listed as the device's, but nothing is removed in it.
void TestUnfinishedRoutes::tracksLinkedOffTheDrive()
{
    SyncFixture f;
    QTemporaryDir outside;
    const QString sPart = outside.filePath(".R1.gpx.part");
    QVERIFY(TestFolders::writeFile(sPart, QByteArray()));
    QVERIFY(QDir().mkpath(f.sDrive + "Korvo"));
    QVERIFY(QFile::link(outside.path(), f.sTracks));

    QCOMPARE(codes(f.run(true, f.checkRequest("500", f.sDrive))), QList<int>{SYNC_CHECKSUCCESS});
    QVERIFY(QFile::exists(sPart));
}

QTEST_MAIN(TestUnfinishedRoutes)
#include "tst_unfinishedroutes.moc"
