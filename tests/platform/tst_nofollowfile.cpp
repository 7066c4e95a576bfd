/*
 * Tests NoFollowFile's writers (replace, createNew, openExisting, openAppend) together with kindOf
 * and setAside against whatever stands under the name: nothing, a regular file, a link to a file
 * in a second temporary folder, a dangling link, a FIFO or a folder. init gives each test and each
 * data row two fresh folders, place builds the entry before the call, and cleanup then checks that
 * the second folder holds at most the link target with its bytes unchanged. The full disk, quota
 * and sync cases use SmallVolume and SyscallFault to make real writes, opens and syncs fail, and
 * skip when neither can be set up.
 */
#include "platform/NoFollowFile.h"
#include "support/SmallVolume.h"
#include "support/SyscallFault.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>

// The writers of the agent's own files, on real files, links, FIFOs and full file systems: whatever stands
// under a name is replaced or refused, never written through, and a full disk says so.
class TestNoFollowFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void replaceTakesTheNameItself_data();
    void replaceTakesTheNameItself();
    void replaceKeepsTheModeOfAFile();
    void createNewTakesTheNameItself_data();
    void createNewTakesTheNameItself();
    void openExistingOpensOnlyAFile_data();
    void openExistingOpensOnlyAFile();
    void openAppendKeepsOnlyAFile_data();
    void openAppendKeepsOnlyAFile();
    void fullDiskIsToldAsSuch();
    void failedSyncIsTold_data();
    void failedSyncIsTold();
    void fullQuotaIsToldAsSuch();
    void folderIsSyncedAfterTheRename();
    void kindIsToldWithoutOpening_data();
    void kindIsToldWithoutOpening();
    void setAsideKeepsWhatStood_data();
    void setAsideKeepsWhatStood();

private:
    // What stands under sPath before the write: "nothing", "file", "link" (to a file elsewhere),
    // "dangling" (a link to no file yet), "fifo" or "folder".
    void place(const QString& sWhat, const QString& sPath);
    // Returns an empty array when the file cannot be opened, so a missing file and an empty one
    // compare alike.
    static QByteArray read(const QString& sPath);
    // Uses lstat, so a link reports its own mode rather than its target's, and -1 means nothing
    // stands under the name.
    static int modeOf(const QString& sPath);
    QString path(const QString& sName) const { return m_pDir->path() + "/" + sName; }
    QString target() const { return m_pElsewhere->path() + "/target"; }

    // Holds the names under test; its listing must end with only the tested name, so anything the
    // writer leaves beside it shows up.
    QScopedPointer<QTemporaryDir> m_pDir;
    // Holds link targets apart from m_pDir, so they never appear in m_pDir's listing and cleanup
    // can inspect them on their own.
    QScopedPointer<QTemporaryDir> m_pElsewhere;
};

namespace
{
// Placed before each write; cleanup compares the link target against it to prove no writer went
// through the link.
const QByteArray FOREIGN = "another's file\n";
} // namespace

// The rows that expect 0644 depend on this: 0666 masked by 022 gives 0644. umask is process-wide,
// so it is set once for the whole run.
void TestNoFollowFile::initTestCase()
{
    ::umask(022); // the usual mode of a new file is then 0644
}

// New folders for every row, so entries placed by one data row never meet the next.
void TestNoFollowFile::init()
{
    m_pDir.reset(new QTemporaryDir);
    m_pElsewhere.reset(new QTemporaryDir);
}

void TestNoFollowFile::cleanup()
{
    // What is elsewhere is as it was: the target of a link is never changed or created.
    const QStringList lstThere =
        QDir(m_pElsewhere->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Only "link" rows create the target. If a dangling row's writer created it, the content would
    // differ from FOREIGN and fail here, even though the listing check below would pass.
    if (QFileInfo::exists(target()))
        QCOMPARE(read(target()), FOREIGN);
    // Empty for every row except "link" and for any row whose writer followed a dangling link.
    QVERIFY(lstThere.isEmpty() || lstThere == QStringList{"target"});
    m_pDir.reset();
    m_pElsewhere.reset();
}

// "nothing" matches no branch and leaves the name absent; the other kinds each take one or two of
// the branches below.
void TestNoFollowFile::place(const QString& sWhat, const QString& sPath)
{
    if (sWhat == "file" || sWhat == "link") {
        QFile file(sWhat == "file" ? sPath : target());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(FOREIGN), qint64(FOREIGN.size()));
    }
    // 0640 differs from the 0644 a new file gets under the umask, so replace rows can tell a kept
    // mode from a fresh one.
    if (sWhat == "file")
        QVERIFY(QFile::setPermissions(sPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // For "dangling" the target was never written, so the link points at no file.
    if (sWhat == "link" || sWhat == "dangling")
        QVERIFY(QFile::link(target(), sPath));
    // Opening a FIFO for writing waits for a reader, so a writer that opened this name instead of
    // replacing it would hang the row.
    if (sWhat == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(sPath).constData(), 0600), 0);
    // The folder is given an entry so it is not empty, and replace rows check afterwards that
    // "inside" is still there.
    if (sWhat == "folder")
        QVERIFY(QDir().mkpath(sPath + "/inside"));
}

QByteArray TestNoFollowFile::read(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int TestNoFollowFile::modeOf(const QString& sPath)
{
    struct stat info;
    // Masking with 07777 drops the file-type bits; for example a regular file's 0100640 becomes
    // 0640.
    return ::lstat(QFile::encodeName(sPath).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

void TestNoFollowFile::replaceTakesTheNameItself_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("expectedMode");
    QTest::addColumn<bool>("written");
    // With KEEP_MODE only an existing regular file lends its mode. A link's target does not, so
    // the link rows get the usual 0644.
    const int KEEP = NoFollowFile::KEEP_MODE;
    QTest::newRow("nothing") << "nothing" << KEEP << 0644 << true;
    QTest::newRow("a file: its mode") << "file" << KEEP << 0640 << true;
    QTest::newRow("a link: the usual mode") << "link" << KEEP << 0644 << true;
    QTest::newRow("a dangling link") << "dangling" << KEEP << 0644 << true;
    QTest::newRow("a link, private") << "link" << 0600 << 0600 << true;
    QTest::newRow("a FIFO") << "fifo" << KEEP << 0644 << true;
    // expectedMode is never read for this row, because written is false.
    QTest::newRow("a folder: refused") << "folder" << KEEP << 0 << false;
}

void TestNoFollowFile::replaceTakesTheNameItself()
{
    QFETCH(QString, before);
    QFETCH(int, mode);
    QFETCH(int, expectedMode);
    QFETCH(bool, written);
    const QString sPath = path("work.txt");
    place(before, sPath);
    // The 250 ms part checks that replace sets the modification time to the millisecond, not just
    // the second.
    const qint64 nTime = QDateTime(QDate(2026, 5, 4), QTime(3, 2, 1, 250)).toMSecsSinceEpoch();
    QString sError;
    const NoFollowFile::Result result = NoFollowFile::replace(sPath, "new\n", mode, nTime, &sError);
    if (!written) {
        QCOMPARE(result, NoFollowFile::FAILED);
        // The refused folder still holds its entry, so replace neither removed it nor emptied it.
        QVERIFY(QFileInfo(sPath + "/inside").isDir());
    } else {
        QVERIFY2(result == NoFollowFile::DONE, qPrintable(sError));
        QVERIFY(!QFileInfo(sPath).isSymLink());
        QVERIFY(QFileInfo(sPath).isFile());
        QCOMPARE(read(sPath), QByteArray("new\n"));
        QCOMPARE(modeOf(sPath), expectedMode);
        QCOMPARE(QFileInfo(sPath).lastModified().toMSecsSinceEpoch(), nTime);
    }
    // No temporary file is left beside it.
    const QStringList lstLeft = QDir(m_pDir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // For the folder row the name left is the untouched folder; for the others it is the new file.
    // In every case no temporary file remains.
    QCOMPARE(lstLeft, QStringList{"work.txt"});
}

void TestNoFollowFile::replaceKeepsTheModeOfAFile()
{
    const QString sPath = path("list.script");
    place("file", sPath);
    // Narrows the placed 0640 to 0600, so KEEP_MODE must carry over exactly this file's mode.
    QVERIFY(QFile::setPermissions(sPath, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(NoFollowFile::replace(sPath, "a\n", NoFollowFile::KEEP_MODE, 0, nullptr), NoFollowFile::DONE);
    QCOMPARE(modeOf(sPath), 0600);
    // Private is private, whatever the old file allowed.
    QVERIFY(QFile::setPermissions(sPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    // The old file is now 0604; an explicit mode wins over the old one and drops the bit for
    // others.
    QCOMPARE(NoFollowFile::replace(sPath, "b\n", 0600, 0, nullptr), NoFollowFile::DONE);
    QCOMPARE(modeOf(sPath), 0600);
}

void TestNoFollowFile::createNewTakesTheNameItself_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("created");
    QTest::newRow("nothing") << "nothing" << true;
    // An existing regular file is taken over too: createNew succeeds on an occupied name except
    // for a folder.
    QTest::newRow("an old answer") << "file" << true;
    QTest::newRow("a link") << "link" << true;
    QTest::newRow("a dangling link") << "dangling" << true;
    QTest::newRow("a FIFO") << "fifo" << true;
    QTest::newRow("a folder: refused") << "folder" << false;
}

void TestNoFollowFile::createNewTakesTheNameItself()
{
    QFETCH(QString, before);
    QFETCH(bool, created);
    const QString sPath = path("answer.xml");
    place(before, sPath);
    QFile file;
    QString sError;
    const NoFollowFile::Result result =
        NoFollowFile::createNew(sPath, 0600, QIODevice::WriteOnly, &file, &sError);
    if (!created) {
        QCOMPARE(result, NoFollowFile::FAILED);
        // On failure the QFile passed in is left closed.
        QVERIFY(!file.isOpen());
        return;
    }
    QVERIFY2(result == NoFollowFile::DONE, qPrintable(sError));
    // Checked while the file is still empty, so its content is never readable under a wider mode.
    QCOMPARE(modeOf(sPath), 0600); // before the first byte
    QCOMPARE(file.write("<a/>"), qint64(4));
    file.close();
    QVERIFY(!QFileInfo(sPath).isSymLink());
    QCOMPARE(read(sPath), QByteArray("<a/>"));
}

void TestNoFollowFile::openExistingOpensOnlyAFile_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("opened");
    QTest::newRow("a file") << "file" << true;
    QTest::newRow("nothing") << "nothing" << false;
    // Even a link to a regular file is refused; only a regular file standing under the name itself
    // is opened.
    QTest::newRow("a link to a file") << "link" << false;
    QTest::newRow("a dangling link") << "dangling" << false;
    // If the call waited on the FIFO as a plain open would, this row would block instead of
    // returning.
    QTest::newRow("a FIFO: refused at once") << "fifo" << false;
    QTest::newRow("a folder") << "folder" << false;
}

void TestNoFollowFile::openExistingOpensOnlyAFile()
{
    QFETCH(QString, before);
    QFETCH(bool, opened);
    const QString sPath = path("download.part");
    place(before, sPath);
    QFile file;
    const NoFollowFile::Result result =
        NoFollowFile::openExisting(sPath, QIODevice::ReadWrite, &file, nullptr);
    QCOMPARE(result == NoFollowFile::DONE, opened);
    QCOMPARE(file.isOpen(), opened);
    if (!opened)
        return;
    // The open starts at offset 0: readAll returns the placed bytes and leaves the position at the
    // end, so the write below appends.
    QCOMPARE(file.readAll(), FOREIGN);
    QCOMPARE(file.write("more"), qint64(4));
    file.close();
    QCOMPARE(read(sPath), FOREIGN + "more");
}

void TestNoFollowFile::openAppendKeepsOnlyAFile_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("nothing") << "nothing" << QByteArray("line\n");
    // Only an existing regular file is kept and appended to. Links and FIFOs are replaced by a new
    // file holding just the line.
    QTest::newRow("the log") << "file" << FOREIGN + "line\n";
    QTest::newRow("a link") << "link" << QByteArray("line\n");
    QTest::newRow("a dangling link") << "dangling" << QByteArray("line\n");
    QTest::newRow("a FIFO") << "fifo" << QByteArray("line\n");
}

void TestNoFollowFile::openAppendKeepsOnlyAFile()
{
    QFETCH(QString, before);
    QFETCH(QByteArray, after);
    const QString sPath = path("agent.log");
    place(before, sPath);
    QFile file;
    QString sError;
    // The placed file is 0640 and is expected to come out at 0600, so the mode argument applies to
    // a kept file as well.
    QVERIFY2(NoFollowFile::openAppend(sPath, 0600, &file, &sError) == NoFollowFile::DONE, qPrintable(sError));
    QCOMPARE(file.write("line\n"), qint64(5));
    file.close();
    QVERIFY(!QFileInfo(sPath).isSymLink());
    QCOMPARE(read(sPath), after);
    QCOMPARE(modeOf(sPath), 0600); // a wider log is narrowed
}

// A file system without room: each writer says NO_ROOM, and what stood there stays.
void TestNoFollowFile::fullDiskIsToldAsSuch()
{
    SmallVolume volume(SmallVolume::TMPFS);
    QString sWhy;
    if (!volume.mount(&sWhy))
        QSKIP(qPrintable("no volume can be mounted here: " + sWhy));
    const QString sPath = volume.path() + "/work.txt";
    // Written while the volume still has room, so there is an old content that the failed replace
    // must preserve.
    QCOMPARE(NoFollowFile::replace(sPath, "old\n", NoFollowFile::KEEP_MODE, 0, nullptr), NoFollowFile::DONE);
    QVERIFY2(volume.fillLeaving(0, &sWhy), qPrintable(sWhy));

    QString sError;
    QCOMPARE(NoFollowFile::replace(sPath, QByteArray(8192, 'n'), NoFollowFile::KEEP_MODE, 0, &sError),
             NoFollowFile::NO_ROOM);
    QVERIFY(!sError.isEmpty());
    QCOMPARE(read(sPath), QByteArray("old\n"));
    const QStringList lstLeft = QDir(volume.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    // Only the volume's filler and the old file remain; the failed replace left no temporary file.
    QCOMPARE(lstLeft, QStringList({"filler", "work.txt"}));

    QFile answer;
    QCOMPARE(
        NoFollowFile::createNew(volume.path() + "/answer.xml", 0600, QIODevice::WriteOnly, &answer, nullptr),
        NoFollowFile::DONE); // an empty file takes no block
    const QByteArray chunk(8192, 'a');
    // A buffered QFile may accept the bytes into its buffer and fail only at flush, so a failure
    // at either step counts.
    QVERIFY(answer.write(chunk) != chunk.size() || !answer.flush());
    QVERIFY(NoFollowFile::isNoRoom(answer));
    answer.close();

    // A write the disk takes half of: cut short, with no cause from Qt, and still a full disk.
    QVERIFY(volume.makeRoom());
    // Leaves some room so that part of the write below goes through before the volume is full.
    QVERIFY2(volume.fillLeaving(1, &sWhy), qPrintable(sWhy));
    QFile download;
    // Unbuffered sends the write straight to the system, so it comes back short instead of waiting
    // in Qt's buffer.
    QCOMPARE(NoFollowFile::createNew(volume.path() + "/download", NoFollowFile::KEEP_MODE,
                                     QIODevice::WriteOnly | QIODevice::Unbuffered, &download, nullptr),
             NoFollowFile::DONE);
    const QByteArray big(64 * 1024, 'd');
    QVERIFY(download.write(big) != big.size());
    QVERIFY(NoFollowFile::isNoRoom(download));
    download.close();
    QVERIFY(volume.makeRoom());
}

// Over the quota a write fails with its own error, where the disk still has room: a full disk all the same.
void TestNoFollowFile::fullQuotaIsToldAsSuch()
{
    QFile answer;
    QCOMPARE(NoFollowFile::createNew(path("answer.xml"), 0600, QIODevice::WriteOnly, &answer, nullptr),
             NoFollowFile::DONE);
    const QByteArray chunk(4096, 'a');
    QCOMPARE(answer.write(chunk), qint64(chunk.size())); // kept in the file's buffer until the flush
    bool bFlushed = true;
    NoFollowFile::Result result = NoFollowFile::DONE;
    QString sWhy;
    // Makes the write system call fail with EDQUOT while the lambda runs, covering both the
    // buffered flush and a whole replace.
    const bool bRan = SyscallFault::run(
        SYS_write, EDQUOT,
        [&] {
            bFlushed = answer.flush();
            result = NoFollowFile::replace(path("work.txt"), chunk, NoFollowFile::KEEP_MODE, 0, nullptr);
        },
        &sWhy);
    if (!bRan)
        QSKIP(qPrintable(sWhy));
    QVERIFY(!bFlushed);
    // EDQUOT has to be classed as no room just as a full volume is, even though the volume itself
    // has space.
    QVERIFY2(NoFollowFile::isNoRoom(answer), qPrintable(answer.errorString()));
    QCOMPARE(result, NoFollowFile::NO_ROOM);
    answer.close();
}

// The rename only lasts a power cut once the folder is synced: a folder that cannot be opened for it makes
// the replace fail, it never looks like a lasting write.
void TestNoFollowFile::folderIsSyncedAfterTheRename()
{
    const QString sPath = path("Update.script");
    NoFollowFile::Result result = NoFollowFile::DONE;
    QString sError;
    QString sWhy;
    // Fails with EIO only those openat calls whose flags argument (index 2) carries O_DIRECTORY,
    // that is, the opening of the folder for its sync.
    const bool bRan = SyscallFault::runWhenArgHas(
        SYS_openat, 2, O_DIRECTORY, EIO,
        [&] { result = NoFollowFile::replace(sPath, "rows\n", NoFollowFile::KEEP_MODE, 0, &sError); }, &sWhy);
    if (!bRan)
        QSKIP(qPrintable(sWhy));
    QCOMPARE(result, NoFollowFile::FAILED);
    QVERIFY2(sError.startsWith("open folder"), qPrintable(sError));
    // With the failure lifted the same call succeeds, so the earlier FAILED came only from the
    // folder open.
    QCOMPARE(NoFollowFile::replace(sPath, "rows\n", NoFollowFile::KEEP_MODE, 0, &sError), NoFollowFile::DONE);
}

void TestNoFollowFile::failedSyncIsTold_data()
{
    QTest::addColumn<bool>("bFolder");       // the folder's sync fails, after the rename, not the file's
    QTest::addColumn<QString>("sCause");     // how the error starts
    QTest::addColumn<QByteArray>("content"); // what the file holds afterwards
    QTest::newRow("the file's sync: the old file stays") << false << "sync" << QByteArray("old\n");
    QTest::newRow("the folder's sync, after the rename") << true << "sync folder" << QByteArray("new\n");
}

// A disk that fails to write back shows it only at a sync: a failed sync of the file keeps the old file; a
// failed sync of the folder after the rename may bring the old file back after a power cut. Either way the
// replace fails, never passing for a lasting write, and leaves no temporary file.
void TestNoFollowFile::failedSyncIsTold()
{
    QFETCH(bool, bFolder);
    QFETCH(QString, sCause);
    QFETCH(QByteArray, content);
    const QString sPath = path("settings.ini");
    // Creates the old content outside any injected failure.
    QVERIFY(NoFollowFile::replace(sPath, "old\n", NoFollowFile::KEEP_MODE, 0, nullptr) == NoFollowFile::DONE);
    NoFollowFile::Result result = NoFollowFile::DONE;
    QString sError;
    const auto replace = [&] {
        result = NoFollowFile::replace(sPath, "new\n", NoFollowFile::KEEP_MODE, 0, &sError);
    };
    QString sWhy;
    // With SYS_fsync failing, the file's own sync is the first to fail, before the rename, so the
    // old content stays. The folder case lets the rename happen and fails only the folder's sync
    // afterwards.
    const bool bRan = bFolder ? SyscallFault::runFailingFolderSync(EIO, replace, &sWhy)
                              : SyscallFault::run(SYS_fsync, EIO, replace, &sWhy);
    if (!bRan)
        QSKIP(qPrintable(sWhy));
    QCOMPARE(result, NoFollowFile::FAILED);
    QVERIFY2(sError.startsWith(sCause), qPrintable(sError));
    QCOMPARE(read(sPath), content);
    const QStringList lstLeft = QDir(m_pDir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Both cases leave only the named file: the temporary is renamed or removed even on failure.
    QCOMPARE(lstLeft, QStringList{"settings.ini"});
}

void TestNoFollowFile::kindIsToldWithoutOpening_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("kind");
    QTest::newRow("nothing") << "nothing" << int(NoFollowFile::NOTHING);
    QTest::newRow("a file") << "file" << int(NoFollowFile::REGULAR);
    // kindOf follows a link that reaches a regular file, yet reports a dangling link as OTHER
    // rather than NOTHING.
    QTest::newRow("a link to a file") << "link" << int(NoFollowFile::REGULAR);
    QTest::newRow("a dangling link") << "dangling" << int(NoFollowFile::OTHER);
    QTest::newRow("a FIFO") << "fifo" << int(NoFollowFile::OTHER);
    QTest::newRow("a folder") << "folder" << int(NoFollowFile::OTHER);
}

void TestNoFollowFile::kindIsToldWithoutOpening()
{
    QFETCH(QString, before);
    QFETCH(int, kind);
    const QString sPath = path("settings.ini");
    place(before, sPath);
    QCOMPARE(int(NoFollowFile::kindOf(sPath)), kind);
}

// There is no "nothing" row, since setAside needs an entry to move.
void TestNoFollowFile::setAsideKeepsWhatStood_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("a file") << "file";
    QTest::newRow("a link") << "link";
    QTest::newRow("a dangling link") << "dangling";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a folder") << "folder";
}

void TestNoFollowFile::setAsideKeepsWhatStood()
{
    QFETCH(QString, before);
    const QString sPath = path("temp");
    place(before, sPath);
    struct stat old;
    // Taken with lstat before the move, so a link is compared as the link itself.
    QCOMPARE(::lstat(QFile::encodeName(sPath).constData(), &old), 0);
    QString sAside;
    QString sError;
    QVERIFY2(NoFollowFile::setAside(sPath, &sAside, &sError) == NoFollowFile::DONE, qPrintable(sError));
    QCOMPARE(NoFollowFile::kindOf(sPath), NoFollowFile::NOTHING);
    QVERIFY2(QFileInfo(sAside).fileName().startsWith("temp.aside-"), qPrintable(sAside));
    // The aside name stays in the same folder, so the move remains within that file system.
    QCOMPARE(QFileInfo(sAside).absolutePath(), m_pDir->path());
    // The very entry, moved: same inode, same kind (a link stays a link).
    struct stat moved;
    QCOMPARE(::lstat(QFile::encodeName(sAside).constData(), &moved), 0);
    // The same inode shows the entry was renamed, not copied.
    QCOMPARE(moved.st_ino, old.st_ino);
    QCOMPARE(moved.st_mode, old.st_mode);
}

// Runs without a GUI application object; these tests need only an event loop.
QTEST_GUILESS_MAIN(TestNoFollowFile)
#include "tst_nofollowfile.moc"
