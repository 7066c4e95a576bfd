/*
 * Runs real backups and restores of a fake device through BackupRestoreWorker with the installed
 * 7z. Each test checks what the job leaves on the device, in the backup folder and in folders of
 * the computer that device links point at. The helpers build the job text as the dialog does
 * (staging the keep list first), commit and clean up as the dialog does, list links, and pack or
 * unpack archives with the real 7z. Each test makes its own TestFolders and BackupTestDevice,
 * takes snapshots before a job and compares them after it. The whole case is skipped when no 7z is
 * installed.
 */
#include "BackupTestJob.h"
#include "backup/BackupFiles.h"
#include "backup/BackupRestoreParam.h"
#include "backup/BackupRestoreWorker.h"
#include "backup/ProcKeepFileXml.h"
#include "core/DiskFailure.h"
#include "core/Worker.h"
#include "platform/ArchiveTool.h"
#include "support/BackupTestDevice.h"
#include "support/SmallVolume.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QtTest>

namespace
{
// Keep-list entries for the keep-list rows: a file and a folder on the system drive and a file on
// the data drive. The entries mix backslash and slash separators.
const QString g_sKeepEntries = "<file>Zeq_system\\HDD\\APP\\user.dat</file>"
                               "<folder>Zeq_system/HDD/APP/Favorites</folder>"
                               "<file>Zeq_data\\Korvo\\Settings\\user.cfg</file>";

// Names in the backup folder, hidden ones included, sorted by name so comparisons with fixed lists
// are stable. A folder that does not exist gives an empty list.
QStringList backupFolder()
{
    return QDir(BackupFiles::backupDir())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// What the backup dialog does around the controller's backupDev: stage the keep list, build the text.
QString prepareBackup(const BackupTestDevice& device)
{
    // Only a device with a keep list stages its kept files. Staging leaves the "temp" folder that
    // roundTrip expects in the backup folder until the clean-up.
    if (BackupRestoreParam::hasKeepList(device.systemRoot())) {
        ProcKeepFileXml keep;
        keep.setSystemRoot(device.systemRoot());
        keep.open(BackupRestoreParam::keepListPath(device.systemRoot()));
        keep.backupKeepFile();
    }
    QString sParam;
    BackupRestoreParam::buildBackup("U1", device.drives(), &sParam);
    return sParam;
}

QString restoreParam(const BackupTestDevice& device)
{
    QString sParam;
    BackupRestoreParam::buildRestore("U1", device.drives(), &sParam);
    return sParam;
}

// A successful backup, committed and cleaned up the way the dialog does.
bool backUp(const BackupTestDevice& device)
{
    const QStringList statuses =
        BackupTestJob::run(BackupRestoreWorker::MODE_BACKUP, prepareBackup(device), device.drives());
    // The commit and the clean-up run whatever the statuses were. Only the status list decides the
    // result.
    BackupFiles::commitArchives("U1");
    BackupFiles::removeTemporaryFiles("U1");
    return statuses == QStringList({"53:50", "51:"});
}

// Every link below sRoot with what it names; linked folders are not entered.
QMap<QString, QString> linksBelow(const QString& sRoot)
{
    QMap<QString, QString> links;
    // Without QDirIterator::FollowSymlinks the walk does not descend into a linked folder, so each
    // link is recorded once with its target and nothing beyond it.
    QDirIterator it(sRoot, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Keys are relative to sRoot, so maps taken before and after a job compare directly.
        // Values are the links' absolute targets.
        if (it.fileInfo().isSymLink())
            links.insert(QDir(sRoot).relativeFilePath(it.filePath()), it.fileInfo().symLinkTarget());
    }
    return links;
}

// What an archive holds, unpacked by the real 7z into sFolder.
bool unpack(const QString& sArchive, const QString& sFolder)
{
    QProcess unzip;
    // Uses ArchiveTool's own extract arguments, so the unpacked tree is laid out as a restore
    // would see it.
    unzip.start(BackupTestJob::realProgram(), ArchiveTool::extractArgs(sArchive, sFolder));
    // Needs a normal exit with code 0 within 60 s. A crash or a timeout counts as a failure.
    return unzip.waitForFinished(60000) && unzip.exitStatus() == QProcess::NormalExit &&
           unzip.exitCode() == 0;
}

bool makeArchive(const QString& sArchive, const QString& sFolder)
{
    QProcess zip;
    zip.start(BackupTestJob::realProgram(), ArchiveTool::addArgs(sArchive, sFolder + "/*"));
    return zip.waitForFinished(60000) && zip.exitCode() == 0;
}
} // namespace

// Each private slot is one test, and a slot ending in "_data" lists the rows its namesake runs
// once each.
class TestBackupRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void deviceWithoutSettingsFolder();
    void staleTemporaryArchivesAreReplaced();
    void badArchiveLeavesDevice_data();
    void badArchiveLeavesDevice();
    void missingDriveRoot_data();
    void missingDriveRoot();
    void cutParameterFailsBackup();
    void patternInJobFails_data();
    void patternInJobFails();
    void otherModeDoesNothing();
    void linksStayOnTheDevice_data();
    void linksStayOnTheDevice();
    void restoreMakesNoLink();
    void restoreThroughLinkIsRefused_data();
    void restoreThroughLinkIsRefused();
    void fullComputerDiskIsTheDisk();
    void ownFolderAsLinkIsNotWrittenThrough_data();
    void ownFolderAsLinkIsNotWrittenThrough();
};

void TestBackupRoundTrip::initTestCase()
{
    // Registers the types emitStatus carries, so the statuses can be queued from the worker's
    // thread to the test's thread.
    Worker::registerMetaTypes();
    // Every test here runs the real 7z, so none of them can pass without it.
    if (BackupTestJob::realProgram().isEmpty())
        QSKIP("no 7z installed (package 7zip)");
}

// The whole round trip runs once without a keep list and once with one.
void TestBackupRoundTrip::roundTrip_data()
{
    QTest::addColumn<bool>("keepList");
    QTest::newRow("without keep list") << false;
    QTest::newRow("with keep list") << true;
}

void TestBackupRoundTrip::roundTrip()
{
    QFETCH(bool, keepList);
    TestFolders folders(true);
    BackupTestDevice device;
    if (keepList)
        QVERIFY(device.addKeepList(g_sKeepEntries));
    // A snapshot maps each path on the device to its content; a folder maps to "d", as
    // deviceWithoutSettingsFolder shows. It is taken before anything runs, so both the backup and
    // the restore are compared with it.
    const QMap<QString, QByteArray> original = device.snapshot();

    QStringList statuses =
        BackupTestJob::run(BackupRestoreWorker::MODE_BACKUP, prepareBackup(device), device.drives());
    // A whole backup sends exactly these two statuses, in this order.
    QCOMPARE(statuses, QStringList({"53:50", "51:"}));
    // Before the commit only the temporary archives exist, sorted by name, so data comes before
    // sys.
    QStringList written{"U1-data_tmp.7z", "U1-sys_tmp.7z"};
    if (keepList)
        written.append("temp"); // the staging folder, until the dialog closes
    QCOMPARE(backupFolder(), written);
    QCOMPARE(device.snapshot(), original); // a backup only reads the device

    // The commit gives the temporary archives their final names, and the clean-up removes the
    // staging folder, leaving just the two archives.
    QVERIFY(BackupFiles::commitArchives("U1"));
    BackupFiles::removeTemporaryFiles("U1");
    QCOMPARE(backupFolder(), QStringList({"U1-data.7z", "U1-sys.7z"}));

    // The device is changed first, so the comparison after the restore shows that every original
    // byte came back.
    QVERIFY(device.damage(!keepList));
    QVERIFY(device.snapshot() != original);
    statuses = BackupTestJob::run(BackupRestoreWorker::MODE_RESTORE, restoreParam(device), device.drives());
    // A successful restore sends these two statuses and leaves the committed archives in place for
    // a later restore.
    QCOMPARE(statuses, QStringList({"58:50", "56:"}));
    QCOMPARE(device.snapshot(), original);
    QCOMPARE(backupFolder(), QStringList({"U1-data.7z", "U1-sys.7z"}));
}

// A device that never wrote its settings has no "Korvo/Settings": its backup holds what it has (the
// rides), the settings part is empty, and a restore brings the rides back beside an empty settings folder.
void TestBackupRoundTrip::deviceWithoutSettingsFolder()
{
    TestFolders folders(true);
    BackupTestDevice device;
    // Removing the folder before the backup is what leaves the settings part of the backup empty.
    QVERIFY(QDir(device.systemRoot() + "Korvo/Settings").removeRecursively());
    QMap<QString, QByteArray> original = device.snapshot();

    QVERIFY(backUp(device));
    QCOMPARE(device.snapshot(), original);

    // A ride removed after the backup must come back from the data archive.
    QVERIFY(QFile::remove(device.dataRoot() + "Korvo/Tracks/route 2.gpx"));
    const QStringList statuses =
        BackupTestJob::run(BackupRestoreWorker::MODE_RESTORE, restoreParam(device), device.drives());
    QCOMPARE(statuses, QStringList({"58:50", "56:"}));
    // The restore makes the settings folder anew, empty, so the expected snapshot gains the
    // folder's "d" entry.
    original.insert("sys/Korvo/Settings", "d");
    QCOMPARE(device.snapshot(), original);
}

// Temporary archives left by an earlier job sit where this backup writes its own. 7z's add command
// would keep the stale entry in an existing archive, so the job must replace the files, not add to
// them.
void TestBackupRoundTrip::staleTemporaryArchivesAreReplaced()
{
    TestFolders folders;
    BackupTestDevice device;
    QTemporaryDir stale;
    // A single stale file is the only content of both stale archives, so any trace of it after the
    // backup is visible.
    QVERIFY(TestFolders::writeFile(stale.path() + "/stale.txt", "from an earlier job"));
    const QString sSysTmp = BackupFiles::tmpArchive(BackupFiles::systemArchive("U1"));
    const QString sDataTmp = BackupFiles::tmpArchive(BackupFiles::dataArchive("U1"));
    QVERIFY(makeArchive(sSysTmp, stale.path()));
    QVERIFY(makeArchive(sDataTmp, stale.path()));

    QCOMPARE(BackupTestJob::run(BackupRestoreWorker::MODE_BACKUP, prepareBackup(device), device.drives()),
             QStringList({"53:50", "51:"}));
    QTemporaryDir out;
    QProcess unzip;
    unzip.start(BackupTestJob::realProgram(), ArchiveTool::extractArgs(sSysTmp, out.path() + "/sys"));
    QVERIFY(unzip.waitForFinished(60000) && unzip.exitCode() == 0);
    unzip.start(BackupTestJob::realProgram(), ArchiveTool::extractArgs(sDataTmp, out.path() + "/data"));
    QVERIFY(unzip.waitForFinished(60000) && unzip.exitCode() == 0);
    // Each unpacked archive equals the folder it was made from, with no stale.txt, so the earlier
    // job's archives were replaced whole.
    QCOMPARE(BackupTestDevice::snapshot(out.path() + "/sys"),
             BackupTestDevice::snapshot(device.systemRoot() + "Korvo/Settings"));
    QCOMPARE(BackupTestDevice::snapshot(out.path() + "/data"),
             BackupTestDevice::snapshot(device.dataRoot() + "Korvo/Tracks"));
}

void TestBackupRoundTrip::badArchiveLeavesDevice_data()
{
    QTest::addColumn<bool>("keepList");
    QTest::addColumn<bool>("dataArchive");
    QTest::addColumn<bool>("missing");
    // Rows pick the keep list, which archive is spoiled (data or system) and whether it is deleted
    // or overwritten.
    QTest::newRow("damaged data archive") << false << true << false;
    QTest::newRow("missing data archive") << false << true << true;
    QTest::newRow("damaged system archive") << false << false << false;
    QTest::newRow("missing system archive, keep list") << true << false << true;
    QTest::newRow("damaged data archive, keep list") << true << true << false;
}

void TestBackupRoundTrip::badArchiveLeavesDevice()
{
    QFETCH(bool, keepList);
    QFETCH(bool, dataArchive);
    QFETCH(bool, missing);
    TestFolders folders;
    BackupTestDevice device;
    if (keepList)
        QVERIFY(device.addKeepList(g_sKeepEntries));
    QVERIFY(backUp(device));
    // dataArchive picks which of the two committed archives to spoil or remove.
    const QString sArchive = dataArchive ? BackupFiles::dataArchive("U1") : BackupFiles::systemArchive("U1");
    if (missing) {
        QVERIFY(QFile::remove(sArchive));
    } else {
        // Keep the archive's size and headers; spoil its stored data.
        QFile file(sArchive);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(64));
        QVERIFY(file.write(QByteArray(256, 'X')) == 256);
    }
    // The device is changed after the archive was spoiled, so any write by the restore would show
    // against the damaged snapshot.
    QVERIFY(device.damage(!keepList));
    const QMap<QString, QByteArray> damaged = device.snapshot();
    // A bad archive of either part yields the failure status alone, with nothing before it.
    QCOMPARE(BackupTestJob::run(BackupRestoreWorker::MODE_RESTORE, restoreParam(device), device.drives()),
             QStringList({"57:"}));
    // The device stays exactly as damaged: nothing was replaced, not even the part whose archive
    // was good.
    QCOMPARE(device.snapshot(), damaged);
}

void TestBackupRoundTrip::missingDriveRoot_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("missingDrive");
    QTest::newRow("backup, no data drive") << int(BackupRestoreWorker::MODE_BACKUP) << 1;
    QTest::newRow("backup, no system drive") << int(BackupRestoreWorker::MODE_BACKUP) << 0;
    QTest::newRow("restore, no data drive") << int(BackupRestoreWorker::MODE_RESTORE) << 1;
    QTest::newRow("restore, no system drive") << int(BackupRestoreWorker::MODE_RESTORE) << 0;
}

void TestBackupRoundTrip::missingDriveRoot()
{
    QFETCH(int, mode);
    QFETCH(int, missingDrive);
    TestFolders folders;
    BackupTestDevice device;
    QVERIFY(backUp(device));
    // The job text is built while both drives still exist.
    const QString sParam =
        mode == BackupRestoreWorker::MODE_BACKUP ? prepareBackup(device) : restoreParam(device);
    // The drive went away after the dialog built its text: its mount folder is gone.
    const QString sGone = missingDrive == 0 ? device.systemRoot() : device.dataRoot();
    QVERIFY(QDir(sGone).removeRecursively());
    const QMap<QString, QByteArray> before = device.snapshot();
    // drives() still names the removed root, so the job is given a root that is not there.
    const QStringList statuses = BackupTestJob::run(mode, sParam, device.drives());
    QCOMPARE(statuses, QStringList({mode == BackupRestoreWorker::MODE_BACKUP ? "52:" : "57:"}));
    // Nothing on the remaining drive changed, and the committed archives are neither replaced nor
    // joined by temporary ones.
    QCOMPARE(device.snapshot(), before);
    QCOMPARE(backupFolder(), QStringList({"U1-data.7z", "U1-sys.7z"}));
    // No drive roots given at all.
    QCOMPARE(BackupTestJob::run(mode, sParam, QStringList()),
             QStringList({mode == BackupRestoreWorker::MODE_BACKUP ? "52:" : "57:"}));
}

void TestBackupRoundTrip::cutParameterFailsBackup()
{
    TestFolders folders;
    BackupTestDevice device;
    BackupRestoreParam::Values values;
    QVERIFY(BackupRestoreParam::parse(prepareBackup(device), &values));
    // A real folder whose name holds ";", the separator between the job text's "key,value" pairs.
    QVERIFY(QDir().mkpath(device.systemRoot() + "Korvo/a;b"));
    values.sSysDst = device.systemRoot() + "Korvo/a;b/*";
    QString sParam;
    // compose refuses a value that holds the separator, so a text built through it cannot carry
    // the folder.
    QVERIFY(!BackupRestoreParam::compose(values, &sParam));
    // Put together by hand, the value is cut at ";": the job fails instead of archiving the wrong folder.
    sParam = QString("syssrc,%1;sysdst,%2;datasrc,%3;datadst,%4")
                 .arg(values.sSysSrc, values.sSysDst, values.sDataSrc, values.sDataDst);
    // The hand-built text reaches the worker anyway: it fails, and the empty backup folder shows
    // that no archive of the cut path was written.
    QCOMPARE(BackupTestJob::run(BackupRestoreWorker::MODE_BACKUP, sParam, device.drives()),
             QStringList({"52:"}));
    QVERIFY(backupFolder().isEmpty());
}

void TestBackupRoundTrip::patternInJobFails_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // %1 backup folder, %2 system root
    QTest::newRow("restore, archive pattern") << int(BackupRestoreWorker::MODE_RESTORE) << "syssrc"
                                              << "%1/U?-sys.7z";
    QTest::newRow("restore, output pattern") << int(BackupRestoreWorker::MODE_RESTORE) << "sysdst"
                                             << "-o%2Korv?/Settings";
    QTest::newRow("backup, source folder pattern") << int(BackupRestoreWorker::MODE_BACKUP) << "sysdst"
                                                   << "%2Korv?/Settings/*";
}

// A "*" or "?" in an archive name or folder is a pattern to 7z: "x" of "U?-sys.7z" restores whatever
// device's archive it matches. The job fails before 7z sees it.
void TestBackupRoundTrip::patternInJobFails()
{
    QFETCH(int, mode);
    QFETCH(QString, key);
    QFETCH(QString, value);
    TestFolders folders;
    BackupTestDevice device;
    QVERIFY(backUp(device));
    QVERIFY(device.damage());
    const QMap<QString, QByteArray> before = device.snapshot();
    BackupRestoreParam::Values values;
    QVERIFY(BackupRestoreParam::parse(
        mode == BackupRestoreWorker::MODE_BACKUP ? prepareBackup(device) : restoreParam(device), &values));
    // Fills the placeholders: "%1/U?-sys.7z" becomes the backup folder's path followed by
    // "/U?-sys.7z", and "%2" becomes the system root.
    value.replace("%1", BackupFiles::backupDir()).replace("%2", device.systemRoot());
    QStringList archives{"U1-data.7z", "U1-sys.7z"};
    if (key == "syssrc") {
        // A device whose UUID reads "U?" has its archive under that very name.
        QVERIFY(QFile::copy(BackupFiles::systemArchive("U1"), value));
        // The copy stays in the backup folder. It is listed after the names starting "U1", so it
        // is appended to the expected listing.
        archives.append("U?-sys.7z");
    }
    (key == "syssrc" ? values.sSysSrc : values.sSysDst) = value;
    QString sParam;
    QVERIFY(BackupRestoreParam::compose(values, &sParam));
    // Only the failure status arrives, and the device and the backup folder are unchanged: nothing
    // was restored or archived through the pattern.
    QCOMPARE(BackupTestJob::run(mode, sParam, device.drives()),
             QStringList({mode == BackupRestoreWorker::MODE_BACKUP ? "52:" : "57:"}));
    QCOMPARE(device.snapshot(), before);
    QCOMPARE(backupFolder(), archives);
}

void TestBackupRoundTrip::otherModeDoesNothing()
{
    TestFolders folders;
    BackupTestDevice device;
    QStringList statuses;
    QObject receiver;
    {
        BackupRestoreWorker worker;
        connect(
            &worker, &BackupRestoreWorker::emitStatus, &receiver,
            [&statuses](ACTION_STATUS status, const QString&) { statuses.append(QString::number(status)); });
        // With mode 2 the worker must send no status and write nothing, as the checks after the
        // block require.
        worker.setMode(2);
        worker.setParam(prepareBackup(device));
        worker.setDriveRoots(device.drives());
        worker.start();
        QVERIFY(!worker.wait(200)); // waits in its event loop until deleted
    }
    QCoreApplication::sendPostedEvents();
    QVERIFY(statuses.isEmpty());
    QVERIFY(backupFolder().isEmpty());
}

void TestBackupRoundTrip::linksStayOnTheDevice_data()
{
    QTest::addColumn<bool>("keepList");
    QTest::addColumn<QString>("entry");  // on the device, below the drives' folder
    QTest::addColumn<QString>("target"); // below the computer's folder; "" for the folder itself
    QTest::addColumn<bool>("backedUp");  // the backup still succeeds
    // Every row puts a link in place of a device entry. Only the row whose tracks folder itself is
    // a link expects the backup to fail.
    QTest::newRow("settings file links to a computer file") << false << "sys/Korvo/Settings/leak.txt"
                                                            << "secret.txt" << true;
    QTest::newRow("settings folder links to a computer folder")
        << false << "sys/Korvo/Settings/Profiles/linked"
        << "" << true;
    QTest::newRow("track links to a computer file") << false << "data/Korvo/Tracks/leak.gpx"
                                                    << "secret.txt" << true;
    QTest::newRow("data file links to a computer file, keep list") << true << "data/Korvo/Settings/leak.txt"
                                                                   << "secret.txt" << true;
    QTest::newRow("kept file links to a computer file") << true << "sys/HDD/APP/user.dat"
                                                        << "secret.txt" << true;
    QTest::newRow("kept folder links to a computer folder") << true << "sys/HDD/APP/Favorites"
                                                            << "" << true;
    QTest::newRow("file in a kept folder links to a computer file") << true << "sys/HDD/APP/Favorites/leak"
                                                                    << "secret.txt" << true;
    // The folder the backup reads is itself the computer's: nothing of it is archived.
    QTest::newRow("tracks folder links to a computer folder") << false << "data/Korvo/Tracks"
                                                              << "" << false;
}

// The device's links may name any file of the computer: the archives hold none of the computer's content,
// and the restore afterwards makes no link.
void TestBackupRoundTrip::linksStayOnTheDevice()
{
    QFETCH(bool, keepList);
    QFETCH(QString, entry);
    QFETCH(QString, target);
    QFETCH(bool, backedUp);
    TestFolders folders;
    BackupTestDevice device;
    if (keepList)
        QVERIFY(device.addKeepList(g_sKeepEntries));
    QTemporaryDir computer;
    const QByteArray secret = "the computer's own secret";
    QVERIFY(TestFolders::writeFile(computer.path() + "/secret.txt", secret));
    QVERIFY(TestFolders::writeFile(computer.path() + "/inner/secret.txt", secret));
    // The entry becomes a link. A folder is removed whole first; a file is removed without
    // checking the result, since the entry may not exist yet.
    const QString sEntry = device.path() + "/" + entry;
    if (QFileInfo(sEntry).isDir())
        QVERIFY(QDir(sEntry).removeRecursively());
    else
        QFile::remove(sEntry);
    // An empty target links the entry to the computer's folder itself, otherwise to the named file
    // inside it.
    QVERIFY(QFile::link(computer.path() + (target.isEmpty() ? "" : "/" + target), sEntry));
    // Both snapshots are taken after the link exists, so the restore is judged against the device
    // as linked.
    const QMap<QString, QByteArray> computerBefore = BackupTestDevice::snapshot(computer.path());
    const QMap<QString, QString> linksBefore = linksBelow(device.path());

    const QStringList statuses =
        BackupTestJob::run(BackupRestoreWorker::MODE_BACKUP, prepareBackup(device), device.drives());
    // One result: a source reached through a link fails the backup instead of archiving the computer's.
    QCOMPARE(statuses, QStringList({"53:50", backedUp ? "51:" : "52:"}));
    QTemporaryDir unpacked;
    // Each temporary archive that exists is unpacked with the real 7z. A failed backup may have
    // left only one of them, or none.
    for (const QString& sArchive : {BackupFiles::tmpArchive(BackupFiles::systemArchive("U1")),
                                    BackupFiles::tmpArchive(BackupFiles::dataArchive("U1"))}) {
        if (!QFileInfo::exists(sArchive))
            continue;
        const QString sOut = unpacked.path() + "/" + QFileInfo(sArchive).fileName();
        QVERIFY(unpack(sArchive, sOut));
        // An unpacked archive holds no link at all.
        QCOMPARE(linksBelow(sOut), (QMap<QString, QString>()));
        const QMap<QString, QByteArray> held = BackupTestDevice::snapshot(sOut);
        for (auto it = held.cbegin(); it != held.cend(); ++it)
            QVERIFY2(!it.value().contains(secret) && !it.key().contains("secret"), qPrintable(it.key()));
    }
    // The backup only reads, so the computer's folder is unchanged.
    QCOMPARE(BackupTestDevice::snapshot(computer.path()), computerBefore);
    if (!backedUp)
        return;

    QVERIFY(BackupFiles::commitArchives("U1"));
    BackupFiles::removeTemporaryFiles("U1");
    QCOMPARE(BackupTestJob::run(BackupRestoreWorker::MODE_RESTORE, restoreParam(device), device.drives()),
             QStringList({"58:50", "56:"}));
    // Links the device had may be gone with what the archive replaced; none is new.
    const QMap<QString, QString> linksAfter = linksBelow(device.path());
    // Every link after the restore must have existed before with the same target. value() gives an
    // empty string for a key that was not there, so a new link fails the comparison.
    for (auto it = linksAfter.cbegin(); it != linksAfter.cend(); ++it)
        QCOMPARE(linksBefore.value(it.key()), it.value());
    // The restore wrote nothing into the computer's folder through any link.
    QCOMPARE(BackupTestDevice::snapshot(computer.path()), computerBefore);
}

// An archive that holds links (made by hand, or by an older agent): the restore makes none of them.
void TestBackupRoundTrip::restoreMakesNoLink()
{
    TestFolders folders;
    BackupTestDevice device;
    QVERIFY(backUp(device));
    QTemporaryDir computer;
    QVERIFY(TestFolders::writeFile(computer.path() + "/secret.txt", "secret"));
    QTemporaryDir settings;
    QVERIFY(TestFolders::writeFile(settings.path() + "/settings.xml", "<settings/>"));
    // Two links, one to the computer's folder and one to its file, placed in the folder that
    // becomes the new system archive.
    QVERIFY(QFile::link(computer.path(), settings.path() + "/linked"));
    QVERIFY(QFile::link(computer.path() + "/secret.txt", settings.path() + "/leak.txt"));
    // The good system archive is removed and replaced below by one built by hand.
    QVERIFY(QFile::remove(BackupFiles::systemArchive("U1")));
    QProcess zip;
    // -snl makes 7z store links as links, so the archive really holds the two links.
    zip.start(BackupTestJob::realProgram(),
              {"a", "-snl", BackupFiles::systemArchive("U1"), settings.path() + "/*"});
    QVERIFY(zip.waitForFinished(60000) && zip.exitCode() == 0);
    const QMap<QString, QByteArray> computerBefore = BackupTestDevice::snapshot(computer.path());

    const QStringList statuses =
        BackupTestJob::run(BackupRestoreWorker::MODE_RESTORE, restoreParam(device), device.drives());
    QCOMPARE(statuses, QStringList({"58:50", "56:"}));
    // No link exists anywhere on the device, though the archive held two, and the plain file still
    // arrives with its content.
    QCOMPARE(linksBelow(device.path()), (QMap<QString, QString>()));
    QCOMPARE(TestFolders::readFile(device.systemRoot() + "Korvo/Settings/settings.xml"),
             QByteArray("<settings/>"));
    QCOMPARE(BackupTestDevice::snapshot(computer.path()), computerBefore);
}

void TestBackupRoundTrip::restoreThroughLinkIsRefused_data()
{
    QTest::addColumn<bool>("keepList");
    QTest::addColumn<QString>(
        "entry"); // on the device, below the drives' folder: made a link to the computer
    QTest::newRow("tracks folder links to a computer folder") << false << "data/Korvo/Tracks";
    QTest::newRow("settings folder links to a computer folder") << false << "sys/Korvo/Settings";
    QTest::newRow("folder holding the tracks links to a computer folder") << false << "data/Korvo";
    QTest::newRow("data folder links to a computer folder, keep list") << true << "data/Korvo";
}

// A folder a restore would replace, or the folder beside it where the archive is unpacked first, reached
// through a link to the computer: the restore is refused before anything is made or removed, there or on
// the device.
void TestBackupRoundTrip::restoreThroughLinkIsRefused()
{
    QFETCH(bool, keepList);
    QFETCH(QString, entry);
    TestFolders folders;
    BackupTestDevice device;
    if (keepList)
        QVERIFY(device.addKeepList(g_sKeepEntries));
    QVERIFY(backUp(device));
    // The computer's folder holds what an interrupted restore would have left beside its destination.
    QTemporaryDir computer;
    // The computer's folder holds names that an interrupted restore leaves beside a destination
    // ("_restore_new" and "_restore_old" folders). A restore that cleaned them up through the link
    // would change the folder.
    const QStringList lstFiles{"own.txt", "Tracks/ride.gpx", ".Tracks_restore_new/stale.gpx",
                               ".Tracks_restore_old/old.gpx", ".wendo_restore_new/stale.txt"};
    for (const QString& sFile : lstFiles)
        QVERIFY(
            TestFolders::writeFile(computer.path() + "/" + sFile, "the computer's own " + sFile.toUtf8()));
    const QString sEntry = device.path() + "/" + entry;
    QVERIFY(QDir(sEntry).removeRecursively());
    // The device's folder is replaced by a link to the computer's folder.
    QVERIFY(QFile::link(computer.path(), sEntry));
    const QMap<QString, QByteArray> computerBefore = BackupTestDevice::snapshot(computer.path());
    const QMap<QString, QByteArray> deviceBefore = device.snapshot();
    const QMap<QString, QString> linksBefore = linksBelow(device.path());

    const QStringList statuses =
        BackupTestJob::run(BackupRestoreWorker::MODE_RESTORE, restoreParam(device), device.drives());
    // Other statuses may come before the end, so only the last one is checked. It must be the
    // failure, and the success status must never appear.
    QCOMPARE(statuses.last(), QString("57:"));
    QVERIFY(!statuses.contains("56:"));
    // Nothing changed anywhere: not the computer's folder, the device, the device's links or the
    // committed archives.
    QCOMPARE(BackupTestDevice::snapshot(computer.path()), computerBefore);
    QCOMPARE(device.snapshot(), deviceBefore);
    QCOMPARE(linksBelow(device.path()), linksBefore);
    QCOMPARE(backupFolder(), QStringList({"U1-data.7z", "U1-sys.7z"}));
}

// The archives find no room on the computer (7z: "No space left on device"): the backup fails with the
// computer's disk as its cause, not the device, and the device is as it was.
void TestBackupRoundTrip::fullComputerDiskIsTheDisk()
{
    TestFolders folders;
    BackupTestDevice device;
    QFile big(device.dataRoot() + "Korvo/big.bin");
    QVERIFY(QDir().mkpath(device.dataRoot() + "Korvo") && big.open(QIODevice::WriteOnly));
    // A file of 512 * 1024 = 524288 bytes is written on the data drive, and the check confirms it
    // was written in full.
    QVERIFY(big.write(QByteArray(512 * 1024, 'x')) == 512 * 1024);
    big.close();
    const QMap<QString, QByteArray> before = device.snapshot();
    // The backup folder must exist before a volume can be mounted over it.
    QVERIFY(QDir().mkpath(BackupFiles::backupDir()));
    SmallVolume volume(SmallVolume::TMPFS, BackupFiles::backupDir());
    QString sWhy;
    // Where mounting is not allowed the test is skipped rather than failed.
    if (!volume.mount(&sWhy))
        QSKIP(qPrintable("no volume can be mounted here: " + sWhy));
    // Fills the volume so that no byte is left free, so the job's first archive write finds no
    // room.
    QVERIFY2(volume.fillLeaving(0, &sWhy), qPrintable(sWhy));
    const QStringList statuses =
        BackupTestJob::run(BackupRestoreWorker::MODE_BACKUP, prepareBackup(device), device.drives());
    QVERIFY(!statuses.isEmpty());
    // Only the last status is checked. It is the backup failure carrying DiskFailure's result
    // text, which names the computer's disk as the cause.
    QCOMPARE(statuses.last(), QString("52:%1").arg(DiskFailure::RESULT));
    QCOMPARE(device.snapshot(), before);
}

void TestBackupRoundTrip::ownFolderAsLinkIsNotWrittenThrough_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("backup") << QString("backup");
    QTest::newRow("backup/temp, the staging folder") << QString("backup/temp");
}

// The backup folder (or its staging folder) left as a link to a folder elsewhere: the archives and the
// staged files go to a real folder of the agent's own, the link is set aside, its target gets nothing.
void TestBackupRoundTrip::ownFolderAsLinkIsNotWrittenThrough()
{
    QFETCH(QString, folder);
    TestFolders folders(true);
    BackupTestDevice device;
    QVERIFY(device.addKeepList(g_sKeepEntries));
    QTemporaryDir elsewhere;
    // The folder's parent is made first, so that the link can take the place of the agent's
    // folder.
    QVERIFY(QDir().mkpath(QFileInfo(folders.dataPath(folder)).path()));
    // The agent's folder is now a link to a temporary folder elsewhere.
    QVERIFY(QFile::link(elsewhere.path(), folders.dataPath(folder)));

    QVERIFY(backUp(device));
    // The link's target received nothing: no archive and no staged file.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    // A real folder now stands at the path, and both committed archives are there.
    QVERIFY(!QFileInfo(folders.dataPath(folder)).isSymLink());
    QVERIFY(QFileInfo(BackupFiles::systemArchive("U1")).isFile());
    QVERIFY(QFileInfo(BackupFiles::dataArchive("U1")).isFile());
    const QString sParent = QFileInfo(folders.dataPath(folder)).path();
    // QFileInfo(folder).fileName() is "backup" or "temp", so the pattern is, for example,
    // "temp.aside-*". Exactly one such entry must exist beside the folder.
    const QStringList lstAside =
        QDir(sParent).entryList({QFileInfo(folder).fileName() + ".aside-*"}, QDir::AllEntries | QDir::System);
    QCOMPARE(lstAside.size(), 1);
    // The set-aside entry is still the link and still names the same folder.
    QCOMPARE(QFileInfo(sParent + "/" + lstAside.first()).symLinkTarget(), elsewhere.path());
}

// Builds a main around a non-GUI application that runs each private slot of TestBackupRoundTrip in
// order.
QTEST_GUILESS_MAIN(TestBackupRoundTrip)
#include "tst_backuproundtrip.moc"
