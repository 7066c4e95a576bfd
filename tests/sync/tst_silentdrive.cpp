#include "SyncFixture.h"
#include "core/AgentTiming.h"
#include "core/DeviceSilence.h"
#include "core/WorkFile.h"
#include "platform/DeviceCall.h"
#include "support/FuseDrive.h"
#include "sync/SyncScript.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// The device call bound of this test. A sync check whose drive stopped answering inside a ride's read ends
// within it and the part of it the check's watch may be late; well before twice the bound.
const int BOUND_MS = 4000;
const int LATE_MS = BOUND_MS * 3 / 4;
} // namespace

// A sync on a real mounted drive (a FUSE drive) that stops answering while the check reads a ride, or while
// a route's temporary file is made: the sync ends as any other call into a silent device does, within the
// device call bound, with one box that tells the rider to plug the device in again; it never reports a
// check that went well, and leaves nothing of its own on the drive once the drive answers again.
class TestSilentDrive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void checkSilentAtARide_data();
    void checkSilentAtARide();
    void routeSilentAtItsPart_data();
    void routeSilentAtItsPart();
    void routeCutInsideItsDownload();
};

void TestSilentDrive::initTestCase()
{
    FuseDrive probe;
    QString sWhy;
    if (!probe.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    AgentTiming::set(AgentTiming::DEVICE_CALL, BOUND_MS);
}

void TestSilentDrive::cleanupTestCase()
{
    AgentTiming::resetDefaults();
}

void TestSilentDrive::checkSilentAtARide_data()
{
    QTest::addColumn<int>("rides");
    QTest::addColumn<int>("padding");   // bytes each ride file is padded with
    QTest::addColumn<int>("readFirst"); // bytes the drive reads before its silence
    QTest::newRow("silent at the first ride's read") << 3 << 0 << 0;
    // Rides read whole before the silence: the drive answered meanwhile.
    QTest::newRow("silent at a later ride's read") << 30 << 300000 << 6000000;
}

void TestSilentDrive::checkSilentAtARide()
{
    QFETCH(int, rides);
    QFETCH(int, padding);
    QFETCH(int, readFirst);
    SyncFixture f(true); // the log tells when the check's preparation has ended
    QTemporaryDir backing;
    for (int i = 0; i < rides; ++i)
        QVERIFY(TestFolders::writeFile(backing.filePath(QString("Korvo/Tracks/Profile1/ride%1.gpx").arg(i)),
                                       rideGpx(10 + i, QByteArray(padding, ' '))));
    FuseDrive drive(backing.path());
    drive.setBlockAfter(readFirst);
    QString sWhy;
    QVERIFY2(drive.mount(&sWhy), qPrintable(sWhy));
    f.useDrive(drive.root());

    QList<Status> statuses;
    qint64 nEndMs = -1;
    QElapsedTimer clock;
    auto* pWorker = new SyncWorker(nullptr);
    connect(pWorker, &SyncWorker::emitStatus, [&](ACTION_STATUS e, const QString& s) {
        statuses.append({int(e), s});
        if (nEndMs < 0)
            nEndMs = clock.elapsed();
    });
    clock.start();
    pWorker->checkSync(f.checkRequest("500", f.sDrive));
    QVERIFY(QTest::qWaitFor([&statuses] { return !statuses.isEmpty(); }, 4 * BOUND_MS));
    QVERIFY(drive.blocked());
    QVERIFY2(nEndMs < BOUND_MS + LATE_MS, qPrintable(QString("ended after %1 ms").arg(nEndMs)));
    QCOMPARE(statuses.size(), 1);
    QCOMPARE(statuses.first().nStatus, int(SYNC_PARTIALERROR));
    QCOMPARE(statuses.first().sText, QString(DeviceSilence::RESULT));
    QVERIFY(f.service.calls().isEmpty());

    // What the sync left inside the drive returns once the drive has gone: the check's preparation then
    // ends (it says so in the log) and tells nothing more.
    drive.unmount();
    QVERIFY(QTest::qWaitFor([&f] { return f.log().contains("[PreSyncWorker][doCheckSync][End]"); }, 30000));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(statuses.size(), 1);
    QVERIFY(f.service.calls().isEmpty());
    delete pWorker;
}

void TestSilentDrive::routeSilentAtItsPart_data()
{
    QTest::addColumn<bool>("stopped"); // the sync is stopped before the bound, or ends silent at it
    QTest::newRow("ended silent") << false;
    QTest::newRow("stopped meanwhile") << true;
}

// The drive stops answering at the route's temporary file, before the file is made: the call that makes it
// returns once the drive answers, long after the sync ended. The file it made then is nobody's: it goes
// with that call, and the route's line stays for the next sync.
void TestSilentDrive::routeSilentAtItsPart()
{
    QFETCH(bool, stopped);
    SyncFixture f;
    QTemporaryDir backing;
    QVERIFY(QDir().mkpath(backing.filePath("Korvo/Tracks")));
    FuseDrive drive(backing.path());
    drive.setSilentOn("/Korvo/Tracks/.R1.gpx.part");
    QString sWhy;
    QVERIFY2(drive.mount(&sWhy), qPrintable(sWhy));
    f.useDrive(drive.root());
    f.trackFiles.insert("r1.gpx", rideGpx(1));
    const QList<WorkFile::Row> lines = {{"download", "t1", "R1", f.tracks.url("/r1.gpx")}};
    QVERIFY(WorkFile::writeRows(SyncScript::path(), lines));

    QElapsedTimer clock;
    clock.start();
    if (stopped) {
        QPointer<SyncWorker> pWorker;
        f.run(false, f.queueRequest("500", f.sDrive, true), &pWorker);
        QVERIFY(QTest::qWaitFor([&drive] { return drive.silent(); }, BOUND_MS / 2));
        delete pWorker;                 // as a stop does
        QCOMPARE(f.statuses.size(), 1); // the progress only
    } else {
        const QList<Status> statuses = f.run(false, f.queueRequest("500", f.sDrive, true));
        const qint64 nEndMs = clock.elapsed();
        QVERIFY(drive.silent());
        QCOMPARE(statuses.size(), 2); // the progress, then the end
        QCOMPARE(statuses.last().nStatus, int(SYNC_PARTIALERROR));
        QCOMPARE(statuses.last().sText, QString(DeviceSilence::RESULT));
        QVERIFY2(nEndMs < 2 * BOUND_MS, qPrintable(QString("ended after %1 ms").arg(nEndMs)));
        QVERIFY(DeviceCall::isStuck(drive.root()));
    }
    QList<WorkFile::Row> left;
    QVERIFY(WorkFile::readRows(SyncScript::path(), &left));
    QCOMPARE(left, lines);

    drive.answer();
    if (stopped) {
        // A later call on the drive goes in once the one left inside it has returned.
        bool bIn = false;
        QVERIFY(DeviceCall::run<bool>(
            drive.root(), 30000, [] { return true; }, &bIn));
    } else {
        QVERIFY(QTest::qWaitFor([&drive] { return !DeviceCall::isStuck(drive.root()); }, 30000));
    }
    QCOMPARE(QDir(backing.filePath("Korvo/Tracks"))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(f.tracks.requests().isEmpty()); // nothing was fetched for it
}

// The drive stops answering inside the route's download, and answers again only once it is plugged in anew:
// the temporary file stays on it meanwhile. The next check on the drive removes it, and leaves
// the rides.
void TestSilentDrive::routeCutInsideItsDownload()
{
    SyncFixture f;
    QTemporaryDir backing;
    const QString sRide = backing.filePath("Korvo/Tracks/Profile1/ride1.gpx");
    QVERIFY(TestFolders::writeFile(sRide, rideGpx(10)));
    const QString sPart = backing.filePath("Korvo/Tracks/.R1.gpx.part");
    f.trackAnswers.insert("r1.gpx", TestHttpServer::Answer::ok(QByteArray(1024 * 1024, ' ')));
    QVERIFY(WorkFile::writeRows(SyncScript::path(), {{"download", "t1", "R1", f.tracks.url("/r1.gpx")}}));
    {
        FuseDrive drive(backing.path());
        drive.setBlockAfter(64 * 1024);
        QString sWhy;
        QVERIFY2(drive.mount(&sWhy), qPrintable(sWhy));
        f.useDrive(drive.root());
        const QList<Status> statuses = f.run(false, f.queueRequest("500", f.sDrive, true));
        QVERIFY(drive.blocked());
        QCOMPARE(statuses.last().nStatus, int(SYNC_PARTIALERROR));
        QCOMPARE(statuses.last().sText, QString(DeviceSilence::RESULT));
        drive.unmount(); // pulled while silent
    }
    QVERIFY(QFile::exists(sPart));

    FuseDrive again(backing.path());
    QString sWhy;
    QVERIFY2(again.mount(&sWhy), qPrintable(sWhy));
    f.useDrive(again.root());
    const QList<Status> statuses = f.run(true, f.checkRequest("500", f.sDrive));
    QCOMPARE(statuses.size(), 1);
    QCOMPARE(statuses.first().nStatus, int(SYNC_CHECKSUCCESS));
    QVERIFY(!QFile::exists(sPart));
    QCOMPARE(TestFolders::readFile(sRide), rideGpx(10));
}

QTEST_MAIN(TestSilentDrive)
#include "tst_silentdrive.moc"
