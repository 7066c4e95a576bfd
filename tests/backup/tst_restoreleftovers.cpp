#include "BackupTestJob.h"
#include "backup/BackupRestoreParam.h"
#include "backup/BackupRestoreWorker.h"
#include "backup/RestoreLeftovers.h"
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

// The mark that asks the next plug to clear a cut restore's side folders.
QString markPath()
{
    return AgentFolders::tempPath("restore.unfinished");
}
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
    RestoreLeftovers::markUnfinished();
    QVERIFY(QFile::exists(markPath()));
    // Nothing can be moved in or out of the folder that holds the side folder (a drive that refuses the
    // rename), and one ride in it cannot go either.
    ImmutableFile lockedRide(sAside + "/route 2.gpx");
    ImmutableFile lockedFolder(sKorvo);
    if (!lockedRide.isLocked() || !lockedFolder.isLocked())
        QSKIP(qPrintable("no immutable attribute here: " + lockedFolder.why() + lockedRide.why()));

    // A restore that fails meanwhile (its data part cannot be prepared) leaves the mark.
    const QStringList statuses = restore(device);
    QVERIFY2(!statuses.isEmpty() && statuses.last().startsWith("57:"), qPrintable(statuses.join(", ")));
    QVERIFY(QFile::exists(markPath()));
    // So does the plug's clean-up; and every ride set aside is still on the drive, none deleted for not
    // being movable.
    QVERIFY(!RestoreLeftovers::clear(device.drives()));
    QVERIFY(QFile::exists(markPath()));
    QCOMPARE(ridesOnTheDrive(sTracks, sAside), rides);

    // Once the drive lets it, the next plug puts back what is left there, and only then the mark goes.
    QVERIFY(lockedFolder.unlock());
    QVERIFY(lockedRide.unlock());
    QVERIFY(RestoreLeftovers::clear(device.drives()));
    QVERIFY(!QFile::exists(markPath()));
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

QTEST_GUILESS_MAIN(TestRestoreLeftovers)
#include "tst_restoreleftovers.moc"
