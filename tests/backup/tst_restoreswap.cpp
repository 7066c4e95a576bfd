/*
 * Exercises RestoreSwap on temporary folders the way a restore uses it. Prepare makes the extract
 * folder, the test writes the unpacked files there, and plan adds the swap's renames to one list
 * that DetachedRenames carries out. Finish follows a DONE run; discard follows an UNDONE run or a
 * prepare with nothing run. Each case then compares BackupTestDevice::snapshot of the tree, where
 * a folder reads "d" and a file "f" followed by its content, with the tree it must end as.
 */
#include "backup/DeviceStep.h"
#include "backup/RestoreSwap.h"
#include "support/BackupTestDevice.h"
#include "support/ImmutableFile.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QtTest>

class TestRestoreSwap : public QObject
{
    Q_OBJECT

private slots:
    void overlayMatchesExistingSpelling();
    void overlayRollsBackWhenBlocked();
    void replaceRollsBack();
    void preparePutsBackInterruptedReplace();
    void overlayKeepsWhatCannotGoBack();

private:
    // The swaps' plans carried out as the restore does: one DetachedRenames run with the device's bound.
    static DetachedRenames::Result swapIn(const QList<RestoreSwap*>& swaps);
};

// Every swap's steps go into one list in the order the swaps are given, so the first swap's
// renames run first and an undo takes back the steps of all of them. A plan that fails stops
// before any rename and is reported as NOT_STARTED.
DetachedRenames::Result TestRestoreSwap::swapIn(const QList<RestoreSwap*>& swaps)
{
    QList<DetachedRenames::Step> steps;
    for (RestoreSwap* pSwap : swaps) {
        if (!pSwap->plan(&steps))
            return DetachedRenames::NOT_STARTED;
    }
    return DetachedRenames::run(steps, -1, DeviceStep::boundMs());
}

// The extract folder spells the path in upper case while the drive holds it in lower case. The
// restored content must land in the existing "hdd/app/user.dat" with no second upper-case tree.
// "Favorites", which has no counterpart on the drive, comes in as spelled, and "other.dat", absent
// from the extract, stays.
void TestRestoreSwap::overlayMatchesExistingSpelling()
{
    QTemporaryDir root;
    QVERIFY(TestFolders::writeFile(root.path() + "/hdd/app/user.dat", "old"));
    QVERIFY(TestFolders::writeFile(root.path() + "/hdd/app/other.dat", "stays"));
    RestoreSwap swap(root.path() + "/", RestoreSwap::OVERLAY);
    QVERIFY(swap.prepare());
    QVERIFY(TestFolders::writeFile(swap.extractDir() + "/HDD/APP/USER.DAT", "restored"));
    QVERIFY(TestFolders::writeFile(swap.extractDir() + "/HDD/APP/Favorites/home.xml", "home"));
    QCOMPARE(swapIn({&swap}), DetachedRenames::DONE);
    swap.finish();
    QMap<QString, QByteArray> expected;
    expected.insert("hdd", "d");
    expected.insert("hdd/app", "d");
    expected.insert("hdd/app/user.dat", "frestored");
    expected.insert("hdd/app/other.dat", "fstays");
    expected.insert("hdd/app/Favorites", "d");
    expected.insert("hdd/app/Favorites/home.xml", "fhome");
    QCOMPARE(BackupTestDevice::snapshot(root.path()), expected);
}

void TestRestoreSwap::overlayRollsBackWhenBlocked()
{
    QTemporaryDir root;
    QVERIFY(TestFolders::writeFile(root.path() + "/b.txt", "old b"));
    QVERIFY(TestFolders::writeFile(root.path() + "/d/c.txt", "old c"));
    // Taken before prepare, so the final comparison also shows that the undo took "a.txt" out
    // again and that nothing prepare or discard made under the root is left.
    const QMap<QString, QByteArray> before = BackupTestDevice::snapshot(root.path());
    RestoreSwap swap(root.path() + "/", RestoreSwap::OVERLAY);
    QVERIFY(swap.prepare());
    QVERIFY(TestFolders::writeFile(swap.extractDir() + "/a.txt", "new a"));
    QVERIFY(TestFolders::writeFile(swap.extractDir() + "/b.txt", "new b"));
    QVERIFY(TestFolders::writeFile(swap.extractDir() + "/d/c.txt", "new c"));
    // Where replaced entries are moved aside is taken by a file: "a.txt" goes in, then "b.txt" cannot.
    QVERIFY(TestFolders::writeFile(root.path() + "/.wendo_restore_old", "in the way"));
    QCOMPARE(swapIn({&swap}), DetachedRenames::UNDONE);
    swap.discard();
    // The blocking file was not in the tree before, so it goes before the comparison.
    QFile::remove(root.path() + "/.wendo_restore_old");
    QCOMPARE(BackupTestDevice::snapshot(root.path()), before);
}

// The data drive's folder is swapped first; the system drive's half then fails: both drives stay as
// they were.
void TestRestoreSwap::replaceRollsBack()
{
    QTemporaryDir root;
    QTemporaryDir system;
    QVERIFY(TestFolders::writeFile(root.path() + "/Korvo/Tracks/a.gpx", "old"));
    QVERIFY(TestFolders::writeFile(system.path() + "/b.txt", "old b"));
    const QMap<QString, QByteArray> before = BackupTestDevice::snapshot(root.path());
    const QMap<QString, QByteArray> systemBefore = BackupTestDevice::snapshot(system.path());
    // The data swap is listed first, as the restore orders the drives, and its rename succeeds.
    // The UNDONE below therefore shows the run taking back a step already made on the other drive
    // when the system drive's overlay is blocked by the file at its aside name.
    RestoreSwap swap(root.path() + "/Korvo/Tracks", RestoreSwap::REPLACE);
    QVERIFY(swap.prepare());
    QVERIFY(TestFolders::writeFile(swap.extractDir() + "/b.gpx", "new"));
    RestoreSwap systemSwap(system.path() + "/", RestoreSwap::OVERLAY);
    QVERIFY(systemSwap.prepare());
    QVERIFY(TestFolders::writeFile(systemSwap.extractDir() + "/b.txt", "new b"));
    QVERIFY(TestFolders::writeFile(system.path() + "/.wendo_restore_old", "in the way"));
    QCOMPARE(swapIn({&swap, &systemSwap}), DetachedRenames::UNDONE);
    swap.discard();
    systemSwap.discard();
    QFile::remove(system.path() + "/.wendo_restore_old");
    QCOMPARE(BackupTestDevice::snapshot(root.path()), before);
    QCOMPARE(BackupTestDevice::snapshot(system.path()), systemBefore);
}

void TestRestoreSwap::preparePutsBackInterruptedReplace()
{
    QTemporaryDir root;
    // An earlier restore stopped between moving the folder aside and moving the new one in.
    QVERIFY(TestFolders::writeFile(root.path() + "/Korvo/.Tracks_restore_old/a.gpx", "rides"));
    QVERIFY(TestFolders::writeFile(root.path() + "/Korvo/.Tracks_restore_new/partial.gpx", "part"));
    RestoreSwap swap(root.path() + "/Korvo/Tracks", RestoreSwap::REPLACE);
    // Prepare succeeds despite the cut restore's leftovers. After discard only "Tracks", holding
    // the ride set aside, remains: the side folder went back under its name and the partial
    // extract was dropped rather than kept.
    QVERIFY(swap.prepare());
    swap.discard();
    QMap<QString, QByteArray> expected;
    expected.insert("Korvo", "d");
    expected.insert("Korvo/Tracks", "d");
    expected.insert("Korvo/Tracks/a.gpx", "frides");
    QCOMPARE(BackupTestDevice::snapshot(root.path()), expected);
}

// An overlay cut after it set rides aside, where the folder they belong in refuses them now: the clean-up
// says so, deletes none of them, and a later one puts them all back.
void TestRestoreSwap::overlayKeepsWhatCannotGoBack()
{
    QTemporaryDir root;
    const QString sAside = root.path() + "/.wendo_restore_old";
    QVERIFY(QDir().mkpath(root.path() + "/Korvo/Tracks"));
    QVERIFY(TestFolders::writeFile(root.path() + "/Korvo/Tracks/kept.gpx", "kept"));
    QVERIFY(TestFolders::writeFile(sAside + "/Korvo/Tracks/a.gpx", "ride a"));
    QVERIFY(TestFolders::writeFile(sAside + "/Korvo/Tracks/b.gpx", "ride b"));
    QVERIFY(TestFolders::writeFile(sAside + "/settings.xml", "settings"));
    // What the root must hold once everything set aside is back in place, with the aside folder
    // itself gone.
    QMap<QString, QByteArray> whole;
    whole.insert("Korvo", "d");
    whole.insert("Korvo/Tracks", "d");
    whole.insert("Korvo/Tracks/kept.gpx", "fkept");
    whole.insert("Korvo/Tracks/a.gpx", "fride a");
    whole.insert("Korvo/Tracks/b.gpx", "fride b");
    whole.insert("settings.xml", "fsettings");
    ImmutableFile lockedTracks(root.path() + "/Korvo/Tracks");
    if (!lockedTracks.isLocked())
        QSKIP(qPrintable("no immutable attribute here: " + lockedTracks.why()));

    RestoreSwap swap(root.path(), RestoreSwap::OVERLAY);
    // The locked "Tracks" refuses both rides, so the clean-up reports failure while each ride
    // stays in the aside folder instead of being deleted. "settings.xml" belongs in the unlocked
    // root, so either place is accepted for it.
    QVERIFY(!swap.clearLeftovers());
    QVERIFY(QFileInfo(sAside + "/Korvo/Tracks/a.gpx").isFile());
    QVERIFY(QFileInfo(sAside + "/Korvo/Tracks/b.gpx").isFile());
    QVERIFY(QFileInfo(root.path() + "/Korvo/Tracks/kept.gpx").isFile());
    QVERIFY(QFileInfo(root.path() + "/settings.xml").isFile() ||
            QFileInfo(sAside + "/settings.xml").isFile());
    // Nor does a restore start beside them.
    QVERIFY(!swap.prepare());

    QVERIFY(lockedTracks.unlock());
    // With the lock gone, a second clean-up on the same swap moves the rest back beside "kept.gpx"
    // and succeeds, leaving the whole tree.
    QVERIFY(swap.clearLeftovers());
    QCOMPARE(BackupTestDevice::snapshot(root.path()), whole);
}

QTEST_GUILESS_MAIN(TestRestoreSwap)
#include "tst_restoreswap.moc"
