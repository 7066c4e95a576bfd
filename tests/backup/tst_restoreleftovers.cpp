#include "BackupTestJob.h"
#include "backup/BackupRestoreParam.h"
#include "backup/BackupRestoreWorker.h"
#include "backup/CutRestoreReport.h"
#include "backup/RestoreLeftovers.h"
#include "backup/RestoreSwap.h"
#include "core/AgentFolders.h"
#include "core/Worker.h"
#include "support/BackupTestDevice.h"
#include "support/ImmutableFile.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

namespace
{
const char* const g_szUuid = "U1";

bool backUp(const BackupTestDevice& device)
{
    return BackupTestJob::backUpWhole(g_szUuid, device.drives());
}

QStringList restore(const BackupTestDevice& device)
{
    QString sParam;
    BackupRestoreParam::buildRestore(g_szUuid, device.drives(), &sParam);
    return BackupTestJob::run(BackupRestoreWorker::MODE_RESTORE, sParam, device.drives());
}

// The rides in place or still in the side folder, by their path under the rides' folder.
QMap<QString, QByteArray> ridesOnTheDrive(const QString& sTracks, const QString& sAside)
{
    QMap<QString, QByteArray> rides = BackupTestDevice::snapshot(sAside);
    const QMap<QString, QByteArray> inPlace = BackupTestDevice::snapshot(sTracks);
    for (auto it = inPlace.cbegin(); it != inPlace.cend(); ++it)
        rides.insert(it.key(), it.value());
    return rides;
}

// A device with both drives, a restore unpacked beside its places and its swap recorded as the restore
// records it (the data drive's steps first), cut after its first nMade steps.
struct CutSwap {
    QTemporaryDir root;
    QStringList lstDrive;
    QList<DetachedRenames::Step> lstSteps;

    bool prepare(bool bOverlay)
    {
        lstDrive = QStringList{root.path() + "/sys/", root.path() + "/data/"};
        const QString sSettings = lstDrive.at(0) + "Korvo/Settings";
        const QString sTracks = lstDrive.at(1) + "Korvo/Tracks";
        if (!TestFolders::writeFile(sSettings + "/a.xml", "old a") ||
            !TestFolders::writeFile(lstDrive.at(0) + "hdd/app/user.dat", "old user") ||
            !TestFolders::writeFile(lstDrive.at(0) + "hdd/app/other.dat", "stays") ||
            !TestFolders::writeFile(sTracks + "/ride 1.gpx", "ride after the backup"))
            return false;
        RestoreSwap sys(bOverlay ? lstDrive.at(0) : sSettings,
                        bOverlay ? RestoreSwap::OVERLAY : RestoreSwap::REPLACE);
        RestoreSwap data(sTracks, RestoreSwap::REPLACE);
        if (!sys.prepare() || !data.prepare())
            return false;
        const bool bUnpacked =
            bOverlay ? TestFolders::writeFile(sys.extractDir() + "/HDD/APP/USER.DAT", "restored user") &&
                           TestFolders::writeFile(sys.extractDir() + "/HDD/APP/Favorites/home.xml", "home")
                     : TestFolders::writeFile(sys.extractDir() + "/a.xml", "restored a");
        if (!bUnpacked || !TestFolders::writeFile(data.extractDir() + "/ride 0.gpx", "ride of the backup") ||
            !data.plan(&lstSteps))
            return false;
        const int nPivot = lstSteps.size() - 1;
        return sys.plan(&lstSteps) &&
               RestoreLeftovers::recordSwap(lstDrive,
                                            {qMakePair(data.destination(), int(data.mode())),
                                             qMakePair(sys.destination(), int(sys.mode()))},
                                            lstSteps, nPivot);
    }

    // The child made the first nMade steps, then the session's end killed it.
    bool makeFirst(int nMade) const
    {
        for (int i = 0; i < nMade; ++i) {
            const DetachedRenames::Step& step = lstSteps.at(i);
            if (!(step.bMakeFolder ? QDir().mkdir(step.sTo) : QDir().rename(step.sFrom, step.sTo)))
                return false;
        }
        return true;
    }
};
} // namespace

// What a restore cut short leaves on the device, and the mark that asks for its clean-up: the mark stays
// until the clean-up has succeeded, so rides set aside in a side folder are put back at a later plug instead
// of staying hidden for good. And a restore that meets the restore lock held by another process (an earlier
// restore's swap, a plug's clean-up) refuses at once as a restore under way, not as a silent device.
class TestRestoreLeftovers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void markStaysUntilTheSideFolderIsCleared();
    void lockHeldElsewhereRefusesAtOnce();
    void swapCutAtEachStepEndsWhole_data();
    void swapCutAtEachStepEndsWhole();
    void ridesFolderMadeInTheGapStaysAndIsToldOnce();
    void cleanUpCutAfterItsEndWasRecorded_data();
    void cleanUpCutAfterItsEndWasRecorded();
};

void TestRestoreLeftovers::initTestCase()
{
    Worker::registerMetaTypes();
    if (BackupTestJob::realProgram().isEmpty())
        QSKIP("no 7z installed (package 7zip)");
}

void TestRestoreLeftovers::markStaysUntilTheSideFolderIsCleared()
{
    TestFolders folders;
    BackupTestDevice device;
    QVERIFY(backUp(device));
    // An earlier restore's swap was cut after it had set the rides aside.
    const QString sKorvo = device.dataRoot() + "Korvo";
    const QString sTracks = sKorvo + "/Tracks";
    const QString sAside = sKorvo + "/.Tracks_restore_old";
    const QMap<QString, QByteArray> rides = BackupTestDevice::snapshot(sTracks);
    QVERIFY(!rides.isEmpty());
    QVERIFY(QDir().rename(sTracks, sAside));
    RestoreLeftovers::markUnfinished(device.drives());
    QVERIFY(QFile::exists(RestoreLeftovers::recordPath(device.drives())));
    // Nothing can be moved in or out of the folder that holds the side folder (a drive that refuses the
    // rename), and one ride in it cannot go either.
    ImmutableFile lockedRide(sAside + "/route 2.gpx");
    ImmutableFile lockedFolder(sKorvo);
    if (!lockedRide.isLocked() || !lockedFolder.isLocked())
        QSKIP(qPrintable("no immutable attribute here: " + lockedFolder.why() + lockedRide.why()));

    // A restore that fails meanwhile (its data part cannot be prepared) leaves the mark.
    const QStringList statuses = restore(device);
    QVERIFY2(!statuses.isEmpty() && statuses.last().startsWith("57:"), qPrintable(statuses.join(", ")));
    QVERIFY(QFile::exists(RestoreLeftovers::recordPath(device.drives())));
    // So does the plug's clean-up; and every ride set aside is still on the drive, none deleted for not
    // being movable.
    QVERIFY(!RestoreLeftovers::clear(device.drives()));
    QVERIFY(QFile::exists(RestoreLeftovers::recordPath(device.drives())));
    QCOMPARE(ridesOnTheDrive(sTracks, sAside), rides);

    // Once the drive lets it, the next plug puts back what is left there, and only then the mark goes.
    QVERIFY(lockedFolder.unlock());
    QVERIFY(lockedRide.unlock());
    QVERIFY(RestoreLeftovers::clear(device.drives()));
    QVERIFY(!QFile::exists(RestoreLeftovers::recordPath(device.drives())));
    QCOMPARE(BackupTestDevice::snapshot(sTracks), rides);
    QVERIFY(!QFileInfo::exists(sAside));
}

void TestRestoreLeftovers::lockHeldElsewhereRefusesAtOnce()
{
    TestFolders folders;
    BackupTestDevice device;
    QVERIFY(backUp(device));
    const QMap<QString, QByteArray> before = device.snapshot();
    QProcess holder;
    holder.start("flock", {"-o", RestoreLeftovers::lockPath(device.drives()), "sleep", "600"});
    QVERIFY(holder.waitForStarted());
    QTRY_VERIFY(RestoreLeftovers::isUnderWay(device.drives()));

    QCOMPARE(restore(device), QStringList{QString("57:") + RestoreLeftovers::UNDER_WAY_RESULT});
    QCOMPARE(device.snapshot(), before);
    holder.kill();
    QVERIFY(holder.waitForFinished());
    QTRY_VERIFY(!RestoreLeftovers::isUnderWay(device.drives()));
}

void TestRestoreLeftovers::swapCutAtEachStepEndsWhole_data()
{
    QTest::addColumn<bool>("overlay"); // the system drive laid over (a keep list), else its settings replaced
    QTest::addColumn<int>("made");     // the steps made before the cut
    QTest::addColumn<bool>("rideSince"); // the device recorded a ride into its rides' folder since the cut
    // Replaced: the rides set aside, the restored rides in, the settings set aside, the restored ones in.
    for (int nMade = 0; nMade <= 4; ++nMade) {
        QTest::newRow(qPrintable(QString("replace, %1 made").arg(nMade))) << false << nMade << false;
        QTest::newRow(qPrintable(QString("replace, %1 made, a ride since").arg(nMade)))
            << false << nMade << true;
    }
    // Laid over: the two rides' steps, then a new folder moved in, three folders for what is replaced, the
    // replaced file set aside and the restored one moved in.
    for (int nMade = 0; nMade <= 8; ++nMade)
        QTest::newRow(qPrintable(QString("overlay, %1 made").arg(nMade))) << true << nMade << false;
}

// A swap cut after any of its steps is taken to one end for both drives: fully restored once the restored
// rides stand in place, else as it was. The rides' folder in place is never the one removed, so a ride the
// device recorded since the cut stays; the record goes once the device is whole.
void TestRestoreLeftovers::swapCutAtEachStepEndsWhole()
{
    QFETCH(bool, overlay);
    QFETCH(int, made);
    QFETCH(bool, rideSince);
    TestFolders folders;
    CutSwap cut;
    QVERIFY(cut.prepare(overlay));
    QCOMPARE(cut.lstSteps.size(), overlay ? 8 : 4);
    QVERIFY(cut.makeFirst(made));
    const QString sTracks = cut.lstDrive.at(1) + "Korvo/Tracks";
    const bool bRideSince = rideSince && QFileInfo(sTracks).isDir();
    if (bRideSince)
        QVERIFY(TestFolders::writeFile(sTracks + "/ride since.gpx", "ride since the cut"));

    const bool bRestored = made >= 2;
    QCOMPARE(RestoreLeftovers::mend(cut.lstDrive),
             bRestored ? RestoreLeftovers::MENDED_RESTORED : RestoreLeftovers::MENDED_AS_BEFORE);
    QMap<QString, QByteArray> expected;
    expected.insert("sys/Korvo", "d");
    expected.insert("sys/Korvo/Settings", "d");
    expected.insert("sys/Korvo/Settings/a.xml", bRestored && !overlay ? "frestored a" : "fold a");
    expected.insert("sys/hdd", "d");
    expected.insert("sys/hdd/app", "d");
    expected.insert("sys/hdd/app/user.dat", bRestored && overlay ? "frestored user" : "fold user");
    expected.insert("sys/hdd/app/other.dat", "fstays");
    if (bRestored && overlay) {
        expected.insert("sys/hdd/app/Favorites", "d");
        expected.insert("sys/hdd/app/Favorites/home.xml", "fhome");
    }
    expected.insert("data", "d");
    expected.insert("data/Korvo", "d");
    expected.insert("data/Korvo/Tracks", "d");
    expected.insert(bRestored ? "data/Korvo/Tracks/ride 0.gpx" : "data/Korvo/Tracks/ride 1.gpx",
                    bRestored ? "fride of the backup" : "fride after the backup");
    if (bRideSince)
        expected.insert("data/Korvo/Tracks/ride since.gpx", "fride since the cut");
    expected.insert("sys", "d");
    QCOMPARE(BackupTestDevice::snapshot(cut.root.path()), expected);
    QVERIFY(!QFile::exists(RestoreLeftovers::recordPath(cut.lstDrive)));
    QCOMPARE(RestoreLeftovers::mend(cut.lstDrive), RestoreLeftovers::NONE_FOUND);
}

// The swap was cut between setting the rides aside and moving the restored ones in, and the device, used
// meanwhile, made a new rides' folder with a ride in it. Neither end can be reached without putting one
// folder of rides over the other: everything stays as it is, every ride with it, and the rider is told once
// that the restore did not finish; a later plug that finds the same tells nothing new.
void TestRestoreLeftovers::ridesFolderMadeInTheGapStaysAndIsToldOnce()
{
    TestFolders folders;
    CutSwap cut;
    QVERIFY(cut.prepare(false));
    QVERIFY(cut.makeFirst(1));
    QVERIFY(TestFolders::writeFile(cut.lstDrive.at(1) + "Korvo/Tracks/ride since.gpx", "ride since the cut"));
    const QMap<QString, QByteArray> before = BackupTestDevice::snapshot(cut.root.path());

    QList<int> told;
    QObject receiver;
    connect(CutRestoreReport::instance(), &CutRestoreReport::cutRestoreMended, &receiver,
            [&told](int nOutcome, const QString& sDeviceName) {
                QCOMPARE(sDeviceName, QString("Wendo 500"));
                told.append(nOutcome);
            });
    for (int nPlug = 0; nPlug < 2; ++nPlug) {
        RestoreLeftovers::clearInBackground(cut.lstDrive, "Wendo 500");
        QTRY_VERIFY(!RestoreLeftovers::isClearing());
        QCoreApplication::processEvents();
    }
    QCOMPARE(told, QList<int>{CutRestoreReport::NOT_WHOLE});
    QCOMPARE(BackupTestDevice::snapshot(cut.root.path()), before);
    QVERIFY(QFile::exists(RestoreLeftovers::recordPath(cut.lstDrive)));

    // Once the rider has moved the new ride off the device and its folder is gone, the next plug puts the
    // rides back and tells that.
    QVERIFY(QDir(cut.lstDrive.at(1) + "Korvo/Tracks").removeRecursively());
    RestoreLeftovers::clearInBackground(cut.lstDrive, "Wendo 500");
    QTRY_VERIFY(!RestoreLeftovers::isClearing());
    QTRY_COMPARE(told, (QList<int>{CutRestoreReport::NOT_WHOLE, CutRestoreReport::AS_BEFORE}));
    QCOMPARE(TestFolders::readFile(cut.lstDrive.at(1) + "Korvo/Tracks/ride 1.gpx"),
             QByteArray("ride after the backup"));
    QVERIFY(!QFile::exists(RestoreLeftovers::recordPath(cut.lstDrive)));
}

void TestRestoreLeftovers::cleanUpCutAfterItsEndWasRecorded_data()
{
    QTest::addColumn<bool>("restored");
    QTest::newRow("made whole") << true;
    QTest::newRow("undone") << false;
}

// A clean-up (or the restore itself) cut while it removed the side folders, after the record named the end
// the swap reached: the side folders half gone are not read as steps made or undone, and the next clean-up
// only removes the rest. The restored rides, or the rides as they were, stay in place.
void TestRestoreLeftovers::cleanUpCutAfterItsEndWasRecorded()
{
    QFETCH(bool, restored);
    TestFolders folders;
    CutSwap cut;
    QVERIFY(cut.prepare(false));
    QVERIFY(cut.makeFirst(restored ? cut.lstSteps.size() : 0));
    const RestoreSwap data(cut.lstDrive.at(1) + "Korvo/Tracks", RestoreSwap::REPLACE);
    const RestoreSwap sys(cut.lstDrive.at(0) + "Korvo/Settings", RestoreSwap::REPLACE);
    QVERIFY(RestoreLeftovers::recordSwapEnd(
        cut.lstDrive,
        {qMakePair(data.destination(), int(data.mode())), qMakePair(sys.destination(), int(sys.mode()))},
        restored));
    // The side folders of the rides went first.
    QVERIFY(QDir(restored ? data.oldDir() : data.extractDir()).removeRecursively());

    QCOMPARE(RestoreLeftovers::mend(cut.lstDrive),
             restored ? RestoreLeftovers::MENDED_RESTORED : RestoreLeftovers::MENDED_AS_BEFORE);
    const QMap<QString, QByteArray> tracks = BackupTestDevice::snapshot(cut.lstDrive.at(1) + "Korvo");
    QCOMPARE(tracks.keys(), (QStringList{"Tracks", restored ? "Tracks/ride 0.gpx" : "Tracks/ride 1.gpx"}));
    QCOMPARE(TestFolders::readFile(cut.lstDrive.at(0) + "Korvo/Settings/a.xml"),
             QByteArray(restored ? "restored a" : "old a"));
    QVERIFY(!QFileInfo::exists(sys.oldDir()) && !QFileInfo::exists(sys.extractDir()));
}

QTEST_GUILESS_MAIN(TestRestoreLeftovers)
#include "tst_restoreleftovers.moc"
