/*
 * Runs installs of one map or one device package onto a drive in which one entry has been replaced
 * by a symbolic link into the computer's folder, or by a tmpfs mount, and checks that neither tree
 * changes. initTestCase zips two small packages with the real archive program and starts nginx
 * over m_root. init rebuilds the drive, the computer's folder and the work folder for every row.
 * run writes the work-file rows, waits for the first non-progress status and deletes the worker;
 * snapshot records each tree before and after, so a write through a link shows up as a difference.
 */
#include "core/AgentFolders.h"
#include "core/AgentTiming.h"
#include "core/WorkFile.h"
#include "platform/ArchiveTool.h"
#include "platform/Platform.h"
#include "support/DriveTree.h"
#include "support/FakeArchivePrograms.h"
#include "support/NginxFixture.h"
#include "support/SystemTools.h"
#include "support/TestFolders.h"
#include "update/MapFreeUpdateWorker.h"
#include "update/ProcMapXml.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <unistd.h>

using Rows = QList<WorkFile::Row>;
using Snapshot = QMap<QString, QByteArray>;

// An install onto a device whose own folders and files link to the computer's: the real worker, the real
// 7-Zip and packages from a real nginx. Whatever the device's links say, nothing is written off the device,
// the device gets nothing, and the install ends with exactly one failure.
class TestDeviceLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void linksOffTheDevice_data();
    void linksOffTheDevice();
    void driveChangesBeforeVersion();

private:
    bool makeZip(const QString& sName, const QString& sFolder, const QString& sMember);
    WorkFile::Row mapRow(const QString& sName) const;
    WorkFile::Row deviceRow(const QString& sName) const;
    MapFreeUpdateWorker* makeWorker();
    QList<int> run(const Rows& maps, const Rows& devices);
    static Snapshot snapshot(const QString& sRoot);

    // Holds the source files and the two zips built from them, and is nginx's document root, kept
    // for the whole class.
    QTemporaryDir m_root;
    NginxFixture m_nginx;
    // Rebuilt by init for every row, so each install starts from an empty work folder.
    QScopedPointer<TestFolders> m_pFolders;
    QScopedPointer<DriveTree> m_pDrive;
    QScopedPointer<QTemporaryDir> m_pComputer;
    // The host calls this on each query rather than once, so driveChangesBeforeVersion can switch
    // the answer while an install runs.
    std::function<QString()> m_driveRoot;
    // Codes and texts in pairs, as reported, so value(0) is the first error's code.
    QStringList m_lstErrors;
};

// Runs through /bin/sh so the cd applies before the archive program adds sMember. The program's
// output is discarded; a failure is only warned about and returned as false.
bool TestDeviceLinks::makeZip(const QString& sName, const QString& sFolder, const QString& sMember)
{
    QString sWhy;
    // Run inside sFolder, so the member keeps its relative path.
    const QString sScript =
        QString("cd '%1' && '%2' a -tzip '%3' '%4' >/dev/null")
            .arg(sFolder, ArchiveTool::findProgram(QString()), m_root.filePath(sName), sMember);
    const bool bOk = SystemTools::run("/bin/sh", {"-c", sScript}, &sWhy);
    if (!bOk)
        qWarning("%s", qPrintable(sWhy));
    return bOk;
}

// Registering ACTION_STATUS lets it travel in queued signals and QVariant. The whole class skips
// when either the archive program or nginx is missing. App_9.zip holds KORVO/App/app.bin of 4000
// bytes; BM-EU.zip holds base.img of 6000 bytes at its top.
void TestDeviceLinks::initTestCase()
{
    qRegisterMetaType<ACTION_STATUS>("ACTION_STATUS");
    if (ArchiveTool::findProgram(QString()).isEmpty())
        QSKIP("no 7-Zip installed");
    if (!NginxFixture::isAvailable())
        QSKIP(qPrintable(NginxFixture::skipReason()));
    QVERIFY(m_root.isValid());
    const QString sSource = m_root.filePath("src");
    QVERIFY(TestFolders::writeFile(sSource + "/KORVO/App/app.bin", QByteArray(4000, 'a')));
    QVERIFY(TestFolders::writeFile(sSource + "/base.img", QByteArray(6000, 'b')));
    QVERIFY(makeZip("App_9.zip", sSource, "KORVO"));
    QVERIFY(makeZip("BM-EU.zip", sSource, "base.img"));
    QVERIFY2(m_nginx.start(m_root.path()), qPrintable(m_nginx.errorString()));
}

// Each row gets a drive whose KORVO and KORVO/App already exist, from the old version file and
// old.bin, so a row can replace them by a link. The computer's folder holds .bashrc and
// version.app as targets for the file-link rows.
void TestDeviceLinks::init()
{
    m_pFolders.reset(new TestFolders);
    QVERIFY(QDir().mkpath(m_pFolders->tempDir()));
    m_pDrive.reset(new DriveTree);
    QVERIFY(m_pDrive->writeVersion("bm", "0.1;old;1;"));
    QVERIFY(m_pDrive->writeFile("KORVO/App/old.bin", "old program"));
    m_pComputer.reset(new QTemporaryDir);
    QVERIFY(TestFolders::writeFile(m_pComputer->path() + "/.bashrc", "alias ls='ls -F'\n"));
    QVERIFY(TestFolders::writeFile(m_pComputer->path() + "/version.app", "the computer's own file"));
    const QString sRoot = m_pDrive->root();
    // The root is captured by value; driveChangesBeforeVersion may assign a different function
    // later in the same row.
    m_driveRoot = [sRoot] { return sRoot; };
    AgentTiming::set(AgentTiming::DOWNLOAD_PROGRESS, 0);
    m_lstErrors.clear();
}

void TestDeviceLinks::cleanup()
{
    AgentTiming::resetDefaults();
    m_pDrive.reset();
    m_pComputer.reset();
    m_pFolders.reset();
}

// Builds an 11-field map row whose size and MD5 are taken from the zip nginx actually serves, so
// the download matches the row and the outcome rests on the install step.
WorkFile::Row TestDeviceLinks::mapRow(const QString& sName) const
{
    const QByteArray bytes = TestFolders::readFile(m_root.filePath(sName));
    const QString sSum =
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
    return {"BugFixMapUpdate",
            "3.5",
            QString::number(bytes.size()),
            "2026-02-03",
            "BM-EU",
            "7",
            m_nginx.url("/" + sName),
            sSum,
            "http://notes/",
            "0",
            ""};
}

// A six-field row for an APPLICATION package; its size comes from the served zip.
WorkFile::Row TestDeviceLinks::deviceRow(const QString& sName) const
{
    return {"APPLICATION",
            "2026-11-30",
            "9.0.0",
            QString::number(QFileInfo(m_root.filePath(sName)).size()),
            m_nginx.url("/" + sName),
            ""};
}

// The host reports 1 << 40 bytes free, so room never decides the outcome. It records errors in
// m_lstErrors and asks m_driveRoot on each call. The caller owns the returned worker.
MapFreeUpdateWorker* TestDeviceLinks::makeWorker()
{
    auto* pWorker = new MapFreeUpdateWorker(false);
    MapFreeUpdateWorker::Host host;
    host.error = [this](const QString& sCode, const QString& sText) { m_lstErrors << sCode << sText; };
    host.freeSpace = [](const QString&) { return 1ULL << 40; };
    host.driveRoot = [this] { return m_driveRoot(); };
    pWorker->setHost(host);
    return pWorker;
}

// The statuses that end an install, counted once the worker is gone (nothing can follow then).
QList<int> TestDeviceLinks::run(const Rows& maps, const Rows& devices)
{
    // Progress statuses; any other status counts as final.
    const QList<int> progress = {MAP_DOWNLOADPROCESS, MAP_INSTALLPROCESS, DEVICE_INSTALLPROCESS,
                                 DEVICE_ITEMINSTALLED};
    // A failed write returns an empty list, which then fails the caller's compare on the final
    // statuses.
    if (!WorkFile::writeRows(ProcMapXml::mapListPath(), maps) ||
        !WorkFile::writeRows(AgentFolders::tempPath("DevDownload.script"), devices))
        return {};
    QList<int> finals;
    {
        QScopedPointer<MapFreeUpdateWorker> pWorker(makeWorker());
        connect(pWorker.data(), &MapFreeUpdateWorker::emitStatus, this,
                [&finals, &progress](ACTION_STATUS status, const QString&) {
                    if (!progress.contains(int(status)))
                        finals.append(int(status));
                });
        pWorker->installMapFreeUpdate("{}");
        // Returns as soon as one final status has arrived; on timeout finals stays empty and the
        // caller's compare fails.
        if (!QTest::qWaitFor([&finals] { return !finals.isEmpty(); }, 60000))
            qWarning("no final status within 60 s");
    }
    // Delivers events posted during the install or the worker's deletion before finals is read.
    QCoreApplication::sendPostedEvents();
    return finals;
}

// Every entry below sRoot, links as links (never followed).
Snapshot TestDeviceLinks::snapshot(const QString& sRoot)
{
    Snapshot entries;
    const QDir root(sRoot);
    // Hidden takes in dotfiles such as .bashrc. Without FollowSymlinks the iterator does not
    // descend through a linked folder.
    QDirIterator it(sRoot, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString sRel = root.relativeFilePath(it.filePath());
        // The prefix keeps a link, a folder and a file from comparing equal, and a file's value is
        // its whole content, so any changed byte shows. A link to .bashrc is stored as "l"
        // followed by its target path.
        if (info.isSymLink())
            entries.insert(sRel, "l" + info.symLinkTarget().toUtf8());
        else if (info.isDir())
            entries.insert(sRel, "d");
        else
            entries.insert(sRel, "f" + TestFolders::readFile(it.filePath()));
    }
    return entries;
}

void TestDeviceLinks::linksOffTheDevice_data()
{
    // Eight rows. KORVO itself is linked for both kinds, and the App and Map folders are linked.
    // Each version file points at an existing computer file, and version.bm also points at a name
    // not yet in the computer's folder. The last row mounts a tmpfs at KORVO/Map.
    QTest::addColumn<QString>("entry"); // on the device
    QTest::addColumn<QString>(
        "target");                    // below the computer's folder; "" for the folder; "mount" for a tmpfs
    QTest::addColumn<bool>("device"); // a device package, else a map
    QTest::newRow("KORVO links to a folder, device package") << "KORVO"
                                                             << "" << true;
    QTest::newRow("KORVO links to a folder, map") << "KORVO"
                                                  << "" << false;
    QTest::newRow("KORVO/App links to a folder") << "KORVO/App"
                                                 << "" << true;
    QTest::newRow("KORVO/Map links to a folder") << "KORVO/Map"
                                                 << "" << false;
    QTest::newRow("KORVO/version.app links to a file") << "KORVO/version.app"
                                                       << "version.app" << true;
    QTest::newRow("KORVO/version.bm links to a file") << "KORVO/version.bm"
                                                      << ".bashrc" << false;
    QTest::newRow("KORVO/version.bm links to a missing file") << "KORVO/version.bm"
                                                              << "new.txt" << false;
    QTest::newRow("KORVO/Map is another file system") << "KORVO/Map"
                                                      << "mount" << false;
}

void TestDeviceLinks::linksOffTheDevice()
{
    QFETCH(QString, entry);
    QFETCH(QString, target);
    QFETCH(bool, device);
    // The drive root ends in a separator, so entry is appended directly.
    const QString sEntry = m_pDrive->root() + entry;
    const bool bMount = target == "mount";
    // A mount needs root and a kernel that allows tmpfs; if either is missing, the row skips. The
    // folder is made first because init creates no KORVO/Map.
    if (bMount) {
        if (::geteuid() != 0)
            QSKIP("mounting needs root");
        QVERIFY(QDir().mkpath(sEntry));
        if (::mount("tmpfs", QFile::encodeName(sEntry).constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP("no tmpfs mount here");
    } else {
        // Whatever init put at the entry's name is removed so the link can take it. For a name
        // that does not exist, QFile::remove returns false, and that is ignored.
        if (QFileInfo(sEntry).isDir())
            QVERIFY(QDir(sEntry).removeRecursively());
        else
            QFile::remove(sEntry);
        // An empty target links to the computer's folder itself, as the folder rows need.
        QVERIFY(QFile::link(m_pComputer->path() + (target.isEmpty() ? "" : "/" + target), sEntry));
    }
    if (device)
        QVERIFY(QFile::copy(m_root.filePath("App_9.zip"), AgentFolders::tempPath("App_9.zip")));
    const Snapshot computer = snapshot(m_pComputer->path());
    const Snapshot drive = snapshot(m_pDrive->root());
    // Read through the mount point while it is mounted, to compare with mountedAfter.
    const Snapshot mounted = bMount ? snapshot(sEntry) : Snapshot();

    const QList<int> finals = device ? run({}, {deviceRow("App_9.zip")}) : run({mapRow("BM-EU.zip")}, {});
    // Taken before umount, since afterwards the path would show the folder below the mount
    // instead.
    const Snapshot mountedAfter = bMount ? snapshot(sEntry) : Snapshot();
    if (bMount)
        QCOMPARE(::umount(QFile::encodeName(sEntry).constData()), 0);

    // There must be exactly one final status, the unpack error of the kind installed, and the
    // first error code is E05.
    QCOMPARE(finals, QList<int>{device ? int(DEVICE_UNZIPERROR) : int(MAP_UNZIPERROR)});
    QCOMPARE(m_lstErrors.value(0), QString("E05"));
    QCOMPARE(snapshot(m_pComputer->path()), computer);
    QCOMPARE(snapshot(m_pDrive->root()), drive);
    QCOMPARE(mountedAfter, mounted);
    // The row stays for a later try on a sound device.
    Rows rows;
    // Read from the list of the kind installed; the row was not consumed.
    QVERIFY(WorkFile::readRows(
        device ? AgentFolders::tempPath("DevDownload.script") : ProcMapXml::mapListPath(), &rows));
    QCOMPARE(rows.size(), 1);
}

// The drive stops being the device's between the unpack and the version file (another drive in its
// place): the version file is written to neither, and the install fails once.
void TestDeviceLinks::driveChangesBeforeVersion()
{
    // A second drive with its own version file, to take the first drive's place.
    DriveTree other;
    QVERIFY(other.writeVersion("bm", "other;device;"));
    FakeArchivePrograms fakes;
    const QString sMark = fakes.dir() + "/unpacked";
    const QString sReal = ArchiveTool::findProgram(QString());
    PlatformOverride platform;
    // The wrapper runs the real program with the same arguments. Only for an extract (first
    // argument x) does it touch the mark afterwards, and it keeps the real exit code.
    platform.setArchiveProgram(fakes.script(
        "mark7z",
        QString("\"%1\" \"$@\"; rc=$?; [ \"$1\" = x ] && touch '%2'; exit $rc\n").arg(sReal, sMark)));
    const QString sFirst = m_pDrive->root();
    const QString sSecond = other.root();
    // Until the mark exists the host reports the first drive, and from then on the second. So the
    // unpack goes to the first drive, and every later drive query sees the other one.
    m_driveRoot = [sFirst, sSecond, sMark] { return QFileInfo::exists(sMark) ? sSecond : sFirst; };

    const QList<int> finals = run({mapRow("BM-EU.zip")}, {});
    // Confirms that the extract ran, so the failure comes after the unpack.
    QVERIFY(QFileInfo::exists(sMark));
    QCOMPARE(finals, QList<int>{int(MAP_UNZIPERROR)});
    QCOMPARE(m_lstErrors.value(0), QString("E05"));
    // Both version files keep the content they had before the install.
    QCOMPARE(TestFolders::readFile(sFirst + "KORVO/version.bm"), QByteArray("0.1;old;1;"));
    QCOMPARE(TestFolders::readFile(sSecond + "KORVO/version.bm"), QByteArray("other;device;"));
    Rows rows;
    QVERIFY(WorkFile::readRows(ProcMapXml::mapListPath(), &rows));
    QCOMPARE(rows.size(), 1);
}

// Builds main with a QCoreApplication and runs every private slot above.
QTEST_GUILESS_MAIN(TestDeviceLinks)
#include "tst_devicelinks.moc"
