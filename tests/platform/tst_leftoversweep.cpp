/*
 * Checks what a start-time sweep removes from a data folder by building entries of chosen names
 * and kinds, running LeftoverSweep::atStart or LeftoverSweep::keepNewestAsides, and comparing the
 * reported list with what is still on disk. init gives each test function a fresh data folder with
 * a temp subfolder, and a separate outside folder holding a file that every link made here points
 * to. make builds each kind of entry. changeTime, changedNow and waitForLaterChange order change
 * times, so a test can show that age is read from names and not from stamps. A lock taken by make
 * stays held through the sweep and is dropped at the next init.
 */
#include "platform/LeftoverSweep.h"

#include "platform/AsideName.h"
#include "platform/HandlerOutput.h"
#include "platform/LockFile.h"
#include "platform/NoFollowFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// What a start clears in the data folder, and all it leaves: only entries of exactly the names the agent
// makes, only regular files of this user's where a file is meant, every kind of entry where the agent set
// it aside but a folder that holds anything, nothing behind a link, and no FIFO waited on. Which set-aside
// entries are the newest is read from their names.
class TestLeftoverSweep : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void onlyOwnShapesGo_data();
    void onlyOwnShapesGo();
    // Ties the sweep to the names that NoFollowFile, AsideName and HandlerOutput produce, so a
    // change in one writer's naming fails here.
    void ownNamesAreKnown();
    void onlyOwnAsidesGo_data();
    void onlyOwnAsidesGo();
    void newestByTheirNames_data();
    void newestByTheirNames();
    void linkedFoldersNotSwept();

private:
    // Makes an entry of kind "file", "link" (to a file outside), "fifo", "folder" (with a file and a link
    // to a file outside in it), "foreign file" or "locked file" (a file whose lock the test holds, as a
    // restore's swap child that outlived an agent holds its lock) at sPath.
    bool make(const QString& sPath, const QString& sKind);
    // Links made by make point here, and the tests check this file afterwards to show that no
    // sweep followed a link.
    QString outside() const { return m_pOutside->path() + "/kept"; }
    // Reads lstat's change time of the entry itself, not of a link's target, in nanoseconds, or -1
    // if it cannot be read.
    static qint64 changeTime(const QString& sPath);
    // The change time the file system stamps now.
    qint64 changedNow();
    // Waits until the file system stamps a later change time than sPath's.
    bool waitForLaterChange(const QString& sPath);
    // The path of a set-aside entry of the settings named as the agent names one set aside at sStamp.
    QString asidePath(const QString& sStamp, const QString& sLetters = "Ab12Cd") const;

    // This is the folder handed to the sweep. It is replaced before every test function and data
    // row, so entries from one row never meet the next.
    std::unique_ptr<QTemporaryDir> m_pData;
    // Holds the kept file and the probe file used by changedNow, and lies apart from the swept
    // folder.
    std::unique_ptr<QTemporaryDir> m_pOutside;
    // Holds the lock of a "locked file" entry so the sweep meets it while it is held.
    std::unique_ptr<LockFile> m_pHeld;
};

void TestLeftoverSweep::init()
{
    // Reset first, so the previous row's lock is let go before that row's data folder is deleted
    // by the reset below.
    m_pHeld.reset();
    m_pData.reset(new QTemporaryDir);
    m_pOutside.reset(new QTemporaryDir);
    QVERIFY(m_pData->isValid() && m_pOutside->isValid());
    // Rows name handler files as "temp/...", so the subfolder must exist before make writes into
    // it.
    QVERIFY(QDir().mkdir(m_pData->path() + "/temp"));
    QFile kept(outside());
    // The 15 bytes written here are checked again after the sweep in onlyOwnAsidesGo.
    QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("not the agent's") > 0);
}

bool TestLeftoverSweep::make(const QString& sPath, const QString& sKind)
{
    // The encoded form is needed for the POSIX calls below.
    const QByteArray path = QFile::encodeName(sPath);
    // The link target is the kept file outside, so a sweep that followed the link would change or
    // remove that file.
    if (sKind == "link")
        return QFile::link(outside(), sPath);
    if (sKind == "fifo")
        return ::mkfifo(path.constData(), 0600) == 0;
    // The folder holds a file, a link and a FIFO, so it is never empty. A failed step
    // short-circuits the chain and returns false, possibly leaving a partly built folder.
    if (sKind == "folder")
        return QDir().mkdir(sPath) && make(sPath + "/inner", "file") && make(sPath + "/inner-link", "link") &&
               ::mkfifo(QFile::encodeName(sPath + "/inner-fifo").constData(), 0600) == 0;
    // Every kind not handled above starts as a non-empty regular file, including "file", "locked
    // file" and "foreign file". "empty folder" is not a kind here and is made by its own test.
    QFile file(sPath);
    if (!file.open(QIODevice::WriteOnly) || file.write("[LOGIN]\npassword=scrambled\n") <= 0)
        return false;
    // The file is closed before a lock is taken on it or its owner is changed.
    file.close();
    if (sKind == "locked file") {
        // Replacing m_pHeld drops any earlier lock. The new one stays held until the next init, so
        // it is still held during the sweep.
        m_pHeld.reset(new LockFile(sPath));
        return m_pHeld->tryLock();
    }
    if (sKind == "foreign file") {
        // The file is given to the "nobody" account. This fails if that account is missing or the
        // chown is refused, which happens unless the test runs as root.
        const struct passwd* pNobody = ::getpwnam("nobody");
        return pNobody && ::chown(path.constData(), pNobody->pw_uid, pNobody->pw_gid) == 0;
    }
    return true;
}

qint64 TestLeftoverSweep::changeTime(const QString& sPath)
{
    struct stat info;
    // lstat is used so that a link's own change time is read.
    if (::lstat(QFile::encodeName(sPath).constData(), &info) != 0)
        return -1;
    // For example, 2 seconds and 5 nanoseconds gives 2000000005.
    return qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
}

qint64 TestLeftoverSweep::changedNow()
{
    // The probe lives outside the data folder, so stamping it never adds an entry the sweep could
    // see.
    const QString sProbe = m_pOutside->path() + "/probe";
    const QByteArray probe = QFile::encodeName(sProbe);
    // The outside folder is new for each test, so the probe is created on the first call of each
    // one.
    if (!QFileInfo::exists(sProbe))
        make(sProbe, "file");
    ::chmod(probe.constData(), 0600);
    ::chmod(probe.constData(), 0644);
    // The two chmod calls just above stamp the probe's change time, so the value read is the file
    // system's current time at its own granularity.
    return changeTime(sProbe);
}

bool TestLeftoverSweep::waitForLaterChange(const QString& sPath)
{
    // Change times can be coarse, so entries made in quick succession may share a stamp. This
    // polls for up to 10 seconds until a fresh stamp is strictly later than sPath's, and returns
    // false on timeout.
    return QTest::qWaitFor([&] { return changedNow() > changeTime(sPath); }, 10000);
}

QString TestLeftoverSweep::asidePath(const QString& sStamp, const QString& sLetters) const
{
    // For example, a stamp of "20260101T000000.000000" gives
    // <data>/settings.ini.aside-20260101T000000.000000-Ab12Cd.
    return QString("%1/settings.ini.aside-%2-%3").arg(m_pData->path(), sStamp, sLetters);
}

// Most rows differ from a removed row in one thing only: the ending, the digits, the letter count,
// the folder, the kind, the owner or the lock. Each such row expects the entry to stay.
void TestLeftoverSweep::onlyOwnShapesGo_data()
{
    QTest::addColumn<QString>("sName"); // below the data folder
    QTest::addColumn<QString>("sKind");
    QTest::addColumn<bool>("bRemoved");
    QTest::newRow("handler file") << "temp/handler-4711-1.err"
                                  << "file" << true;
    QTest::newRow("forwarding page of an earlier version") << "temp/handler-4711-0.html"
                                                           << "file" << true;
    QTest::newRow("handler-named, another ending") << "temp/handler-4711-1.txt"
                                                   << "file" << false;
    QTest::newRow("handler-named, a person's copy") << "temp/handler-4711-1.err.bak"
                                                    << "file" << false;
    QTest::newRow("handler-named, no numbers") << "temp/handler-page-a8Zq.html"
                                               << "file" << false;
    QTest::newRow("handler-named, one number") << "temp/handler-4711.err"
                                               << "file" << false;
    QTest::newRow("handler-named, a leading zero") << "temp/handler-04711-1.err"
                                                   << "file" << false;
    QTest::newRow("handler-named, a line break") << "temp/handler-4711-1.err\n"
                                                 << "file" << false;
    QTest::newRow("handler-named link") << "temp/handler-4711-1.err"
                                        << "link" << false;
    QTest::newRow("handler-named FIFO") << "temp/handler-4711-1.err"
                                        << "fifo" << false;
    QTest::newRow("handler-named folder") << "temp/handler-4711-1.html"
                                          << "folder" << false;
    QTest::newRow("handler file of another user") << "temp/handler-4711-1.err"
                                                  << "foreign file" << false;
    QTest::newRow("handler name alone") << "temp/handler-"
                                        << "file" << false;
    QTest::newRow("other name in temp") << "temp/myhandler-4711-1.err"
                                        << "file" << false;
    QTest::newRow("handler name in the data folder") << "handler-4711-1.err"
                                                     << "file" << false;
    QTest::newRow("settings copy of a killed save") << "settings.ini.tmp-aZ09Qx"
                                                    << "file" << true;
    QTest::newRow("place record copy of a killed write") << "WendoAgent.place.tmp-Qx7b2K"
                                                         << "file" << true;
    QTest::newRow("settings copy, five letters") << "settings.ini.tmp-aZ09Q"
                                                 << "file" << false;
    QTest::newRow("settings copy, seven letters") << "settings.ini.tmp-aZ09Qxy"
                                                  << "file" << false;
    QTest::newRow("settings copy, not a letter") << "settings.ini.tmp-aZ-9Qx"
                                                 << "file" << false;
    QTest::newRow("settings copy-named link") << "settings.ini.tmp-aZ09Qx"
                                              << "link" << false;
    QTest::newRow("settings copy-named FIFO") << "settings.ini.tmp-aZ09Qx"
                                              << "fifo" << false;
    QTest::newRow("settings copy of another user") << "settings.ini.tmp-aZ09Qx"
                                                   << "foreign file" << false;
    QTest::newRow("settings copy in temp") << "temp/settings.ini.tmp-aZ09Qx"
                                           << "file" << false;
    QTest::newRow("another file's copy") << "defsettings.ini.tmp-aZ09Qx"
                                         << "file" << false;
    QTest::newRow("a person's backup") << "settings.ini.bak"
                                       << "file" << false;
    QTest::newRow("a person's six-letter copy") << "settings.ini.backup"
                                                << "file" << false;
    QTest::newRow("restore lock of a device") << "restore-0123456789abcdef0123456789abcdef.lock"
                                              << "file" << true;
    QTest::newRow("restore lock of an earlier version") << "restore.lock"
                                                        << "file" << true;
    QTest::newRow("restore lock still held") << "restore-0123456789abcdef0123456789abcdef.lock"
                                             << "locked file" << false;
    QTest::newRow("restore lock-named link") << "restore-0123456789abcdef0123456789abcdef.lock"
                                             << "link" << false;
    QTest::newRow("restore lock-named, short") << "restore-0123456789abcdef.lock"
                                               << "file" << false;
    QTest::newRow("restore lock-named, capitals") << "restore-0123456789ABCDEF0123456789ABCDEF.lock"
                                                  << "file" << false;
    QTest::newRow("restore lock in temp") << "temp/restore.lock"
                                          << "file" << false;
    // A lone set-aside entry of the agent's own form stays after atStart, unlike the oldest of
    // four in onlyOwnAsidesGo.
    QTest::newRow("set aside, only one") << "settings.ini.aside-20261213T044645.123456-Ab12Cd"
                                         << "fifo" << false;
}

void TestLeftoverSweep::onlyOwnShapesGo()
{
    QFETCH(QString, sName);
    QFETCH(QString, sKind);
    QFETCH(bool, bRemoved);
    // Giving a file to another user needs chown rights, so the row is skipped unless the test runs
    // as root.
    if (sKind == "foreign file" && ::getuid() != 0)
        QSKIP("needs root to give a file away");
    const QString sPath = m_pData->path() + "/" + sName;
    QVERIFY(make(sPath, sKind));
    // A real settings file sits beside every entry and must survive, whatever the row removes.
    const QString sNeighbour = m_pData->path() + "/settings.ini";
    QVERIFY(make(sNeighbour, "file"));
    QStringList lstRemoved;
    LeftoverSweep::atStart(m_pData->path(), &lstRemoved);
    // QFileInfo::exists follows links, so isSymLink is added to see whether the link itself is
    // still there.
    QCOMPARE(QFileInfo::exists(sPath) || QFileInfo(sPath).isSymLink(), !bRemoved);
    // The list holds only the paths that were removed, so a kept entry must leave it empty.
    QCOMPARE(lstRemoved, bRemoved ? QStringList{sPath} : QStringList());
    QVERIFY(QFileInfo(sNeighbour).isFile());
    QVERIFY(QFileInfo(outside()).isFile());
}

// What the agent's own writers name is what the sweep takes.
void TestLeftoverSweep::ownNamesAreKnown()
{
    const QString sSettings = m_pData->path() + "/settings.ini";
    // The settings path is a FIFO, so setting it aside must move it without opening it.
    QCOMPARE(::mkfifo(QFile::encodeName(sSettings).constData(), 0600), 0);
    QString sAside;
    QString sError;
    QCOMPARE(NoFollowFile::setAside(sSettings, &sAside, &sError), NoFollowFile::DONE);
    // The name the writer chose must parse as a set-aside entry of settings.ini. The path is
    // printed if it does not.
    QVERIFY2(AsideName::parse(QFileInfo(sAside).fileName(), "settings.ini", nullptr), qPrintable(sAside));
    // A scratch name that HandlerOutput gives under temp must count as a handler file to the
    // sweep.
    QVERIFY(LeftoverSweep::isHandlerFileName(
        QFileInfo(HandlerOutput::scratchPath(m_pData->path() + "/temp", ".err")).fileName()));
    QStringList lstRemoved;
    // With a keep count of 0, the one set-aside entry must be found and removed.
    LeftoverSweep::keepNewestAsides(sSettings, 0, &lstRemoved);
    QCOMPARE(lstRemoved, QStringList{sAside});
}

void TestLeftoverSweep::onlyOwnAsidesGo_data()
{
    QTest::addColumn<QString>("sName"); // in the data folder
    QTest::addColumn<QString>("sKind");
    QTest::addColumn<bool>("bRemoved");
    // Each row's entry becomes the oldest beside three newer entries of the agent's own form, so
    // only whether it counts as the agent's decides its fate.
    QTest::newRow("a person's folder") << "settings.ini.aside-mine"
                                       << "folder" << false;
    QTest::newRow("a person's file") << "settings.ini.aside-x"
                                     << "file" << false;
    QTest::newRow("a person's six letters") << "settings.ini.aside-backup"
                                            << "file" << false;
    QTest::newRow("stamp, five letters") << "settings.ini.aside-20200101T000000.000000-Ab12C"
                                         << "fifo" << false;
    QTest::newRow("stamp, seven letters") << "settings.ini.aside-20200101T000000.000000-Ab12Cde"
                                          << "fifo" << false;
    QTest::newRow("stamp, not a letter") << "settings.ini.aside-20200101T000000.000000-Ab_2Cd"
                                         << "fifo" << false;
    QTest::newRow("stamp without microseconds") << "settings.ini.aside-20200101T000000-Ab12Cd"
                                                << "fifo" << false;
    QTest::newRow("stamp of no time") << "settings.ini.aside-20201301T250000.000000-Ab12Cd"
                                      << "fifo" << false;
    QTest::newRow("stamp, a line break") << "settings.ini.aside-20200101T000000.000000-Ab12Cd\n"
                                         << "fifo" << false;
    QTest::newRow("another file's") << "defsettings.ini.aside-20200101T000000.000000-Ab12Cd"
                                    << "fifo" << false;
    QTest::newRow("own, a FIFO") << "settings.ini.aside-20200101T000000.000000-Ab12Cd"
                                 << "fifo" << true;
    QTest::newRow("own, a link") << "settings.ini.aside-20200101T000000.000000-Ab12Cd"
                                 << "link" << true;
    QTest::newRow("own, a file") << "settings.ini.aside-20200101T000000.000000-Ab12Cd"
                                 << "file" << true;
    // Unlike the "folder" row below, this folder is empty, so it may go.
    QTest::newRow("own, an empty folder") << "settings.ini.aside-20200101T000000.000000-Ab12Cd"
                                          << "empty folder" << true;
    QTest::newRow("own name, a folder with files") << "settings.ini.aside-20200101T000000.000000-Ab12Cd"
                                                   << "folder" << false;
    QTest::newRow("own name, another user's") << "settings.ini.aside-20200101T000000.000000-Ab12Cd"
                                              << "foreign file" << false;
}

// The entry is the oldest beside three set aside later: only the agent's own goes, and of a folder
// nothing inside is touched.
void TestLeftoverSweep::onlyOwnAsidesGo()
{
    QFETCH(QString, sName);
    QFETCH(QString, sKind);
    QFETCH(bool, bRemoved);
    if (sKind == "foreign file" && ::getuid() != 0)
        QSKIP("needs root to give a file away");
    const QString sPath = m_pData->path() + "/" + sName;
    // The test makes the empty folder itself because make has no such kind.
    QVERIFY(sKind == "empty folder" ? QDir().mkdir(sPath) : make(sPath, sKind));
    // This makes the entry the oldest by change time as well as by name, so only its form decides
    // whether it goes.
    QVERIFY(waitForLaterChange(sPath));
    // All three stamps are later than the entry's, and the third carries different letters.
    // Because of this, they remain the three newest in every row and are never removed.
    const QStringList lstNewer = {asidePath("20260101T000000.000000"), asidePath("20260101T000000.000001"),
                                  asidePath("20261213T044645.123456", "zZ09aA")};
    for (const QString& sNewer : lstNewer)
        QVERIFY(make(sNewer, "fifo"));
    QStringList lstRemoved;
    LeftoverSweep::atStart(m_pData->path(), &lstRemoved);
    QCOMPARE(lstRemoved, bRemoved ? QStringList{sPath} : QStringList());
    QCOMPARE(QFileInfo::exists(sPath) || QFileInfo(sPath).isSymLink(), !bRemoved);
    for (const QString& sNewer : lstNewer)
        QVERIFY(QFileInfo::exists(sNewer));
    // A folder with files that is kept must have all its contents left as they were, link
    // included.
    if (sKind == "folder") {
        QVERIFY(QFileInfo(sPath + "/inner").isFile());
        QVERIFY(QFileInfo(sPath + "/inner-link").isSymLink());
    }
    QVERIFY(QFileInfo(outside()).isFile());
    // 15 is the length of "not the agent's" as written in init. An unchanged size shows nothing
    // wrote through a link.
    QCOMPARE(QFile(outside()).size(), qint64(15));
}

void TestLeftoverSweep::newestByTheirNames_data()
{
    QTest::addColumn<QString>("sKind");    // of the oldest
    QTest::addColumn<bool>("bOldestGoes"); // when it is not among the newest
    // The added file makes the folder non-empty, so it stays even though its name makes it one of
    // the oldest.
    QTest::newRow("a file added in an old folder") << "folder" << false;
    QTest::newRow("an old FIFO touched") << "fifo" << true;
    QTest::newRow("an old link's owner changed") << "link" << true;
}

// Five set aside one after the other, then the oldest changed: its change time is the newest, its name
// still says when it was set aside.
void TestLeftoverSweep::newestByTheirNames()
{
    QFETCH(QString, sKind);
    QFETCH(bool, bOldestGoes);
    QStringList lstAsides;
    for (int n = 0; n < 5; ++n) {
        // n = 0 to 4 gives stamps from 20261210T... to 20261214T..., so both name order and time
        // order run from index 0 to 4.
        lstAsides << asidePath(QString("2026121%1T044645.123456").arg(n));
        // Only the oldest is of the row's kind. The rest are FIFOs, which the sweep may always
        // remove.
        QVERIFY(n == 0 ? (sKind == "folder" ? QDir().mkdir(lstAsides.last()) : make(lstAsides.last(), sKind))
                       : make(lstAsides.last(), "fifo"));
    }
    const QString sOldest = lstAsides.first();
    // After this wait, the change made to the oldest entry stamps a later change time than the
    // newest entry's.
    QVERIFY(waitForLaterChange(lstAsides.last()));
    const QByteArray oldest = QFile::encodeName(sOldest);
    // Adding a file changes the folder's change time. utimensat with null times stamps the FIFO's
    // times to now. lchown to the same owner changes the link's own change time without following
    // it.
    if (sKind == "folder")
        QVERIFY(make(sOldest + "/mine.txt", "file"));
    else if (sKind == "fifo")
        QCOMPARE(::utimensat(AT_FDCWD, oldest.constData(), nullptr, 0), 0);
    else
        QCOMPARE(::lchown(oldest.constData(), ::getuid(), ::getgid()), 0);
    // This confirms the setup: the entry oldest by name now has the newest change time.
    QVERIFY(changeTime(sOldest) > changeTime(lstAsides.last()));

    QStringList lstRemoved;
    // With five entries and a keep count of 3, the two oldest by name are indexes 0 and 1. Index 1
    // always goes, and index 0 goes unless it is a non-empty folder.
    LeftoverSweep::keepNewestAsides(m_pData->path() + "/settings.ini", LeftoverSweep::ASIDE_KEEP,
                                    &lstRemoved);
    // Pins the keep count the expectations above assume.
    QCOMPARE(LeftoverSweep::ASIDE_KEEP, 3);
    QStringList lstGone = {lstAsides.at(1)};
    if (bOldestGoes)
        lstGone.prepend(sOldest);
    // Removal order is not fixed, so the list is sorted. The shared prefix makes the stamp
    // 20261210 sort before 20261211, which matches the prepend.
    lstRemoved.sort();
    QCOMPARE(lstRemoved, lstGone);
    for (int n = 2; n < 5; ++n)
        QVERIFY(QFileInfo::exists(lstAsides.at(n)));
    if (!bOldestGoes)
        QVERIFY(QFileInfo(sOldest + "/mine.txt").isFile());
    QVERIFY(QFileInfo(outside()).isFile());
}

// A folder the sweep looks into that is a link is not looked into: what it names is not the agent's.
void TestLeftoverSweep::linkedFoldersNotSwept()
{
    // temp is replaced by a link to the outside folder, which then holds a file with a handler
    // file's name.
    QVERIFY(QDir(m_pData->path() + "/temp").removeRecursively());
    QVERIFY(QFile::link(m_pOutside->path(), m_pData->path() + "/temp"));
    const QString sHandler = m_pOutside->path() + "/handler-4711-1.err";
    QVERIFY(make(sHandler, "file"));
    QTemporaryDir linkedData;
    // The folder QTemporaryDir made is removed, whether it is a file or a folder, so a link can
    // take its unique path. This makes a data folder that is itself a link.
    QVERIFY(QFile::remove(linkedData.path()) || QDir(linkedData.path()).removeRecursively());
    QVERIFY(QFile::link(m_pOutside->path(), linkedData.path()));
    const QString sCopy = m_pOutside->path() + "/settings.ini.tmp-aZ09Qx";
    QVERIFY(make(sCopy, "file"));
    QStringList lstRemoved;
    LeftoverSweep::atStart(m_pData->path(), &lstRemoved);
    // Both sweeps add to the same list, which must stay empty.
    LeftoverSweep::atStart(linkedData.path(), &lstRemoved);
    QCOMPARE(lstRemoved, QStringList());
    QVERIFY(QFileInfo(sHandler).isFile());
    QVERIFY(QFileInfo(sCopy).isFile());
    // The link is removed before linkedData goes out of scope, so its cleanup finds nothing at
    // that path.
    QFile::remove(linkedData.path());
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestLeftoverSweep)
#include "tst_leftoversweep.moc"
