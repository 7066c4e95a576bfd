/*
 * Tests AgentSettings, which stores settings in settings.ini in the data folder and reads defaults
 * from defsettings.ini in the program folder, together with AgentFolders and LeftoverSweep. Each
 * test sets up its folders through TestFolders and writes through one AgentSettings, which saves
 * when it leaves its scope or on sync(). The test then checks the file's bytes, or a fresh
 * AgentSettings, to see what reached the disk. Harder cases put a FIFO, folder or link where the
 * file belongs, fill a small volume, switch the effective user, or kill a child process at its
 * rename. HangGuard bounds every call that could block.
 */
#include "core/AgentFolders.h"
#include "core/AgentSettings.h"
#include "core/DebugLog.h"
#include "platform/LeftoverSweep.h"
#include "support/HangGuard.h"
#include "support/RecordingNotifier.h"
#include "support/SmallVolume.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

#include <csignal>
#include <cstddef>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Every group and other bit; tests mask a file's permissions with it and expect nothing left, so
// any one of these bits being set fails them.
const QFile::Permissions GROUP_OR_OTHERS = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                           QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// What a user of some months has: the remembered account, the service and many devices (about 10 KB).
void writeLivedInSettings()
{
    AgentSettings settings;
    settings.setValue("LOGIN", "user", "rider@example.org");
    settings.setValue("LOGIN", "AutoLogin", "true");
    settings.setValue("URL", "WebApi", "http://127.0.0.1:8080/zazoziva/agent_v1/SyncService.php");
    // 80 devices with five keys each make 80 device groups beside LOGIN and URL, 82 groups in all;
    // fullDiskKeepsTheOldFile later counts them with its own two groups added.
    for (int i = 0; i < 80; ++i) {
        // Zero-padded to four digits, so device 79 becomes UUID-0079-0123456789ABCDEF, the name
        // fullDiskKeepsTheOldFile reads back.
        const QString sUuid = QString("UUID-%1-0123456789ABCDEF").arg(i, 4, 10, QChar('0'));
        for (const char* szKey : {"connect", "backuptime", "autocheck"})
            settings.setDeviceValue(sUuid, szKey, "2026/12/09");
        settings.setDeviceValue(sUuid, "hwname", "Wendo 500");
        settings.setDeviceValue(sUuid, "fwver", "2.10.0");
    }
    // Saves at once and fails the calling test if the save fails, so the file is on disk before
    // the caller reads it.
    QVERIFY(settings.sync());
}
// Ends this process the moment it renames a file: a save killed (a power cut, kill -9) after its temporary
// copy was written and before it took the settings' name. False when the filter cannot be set.
bool dieAtRename()
{
    // Load the system call number; each of the three comparisons jumps forward to the kill at
    // index 5 on a match (from index 1 by 3, from 2 by 2, from 3 by 1), and anything else falls
    // through to allow at index 4. Without SYS_rename the first check tests renameat twice, so
    // there are still six instructions and the offsets stay right.
    struct sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
#ifdef SYS_rename
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_rename, 3, 0),
#else
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat, 3, 0),
#endif
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat2, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
    };
    // The length is the instruction count, six here.
    struct sock_fprog program = {sizeof(rules) / sizeof(rules[0]), rules};
    // The filter stays on this process for good, so it is only set in a forked child;
    // no-new-privileges must come first or an unprivileged process may not install it. A process
    // killed by it ends with SIGSYS.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}
} // namespace

// QtTest runs these private slots in the order declared, each foo_data slot giving the rows for
// foo; order matters because fullDiskKeepsTheOldFile ends by closing its stretch of failed saves
// for the tests after it.
class TestAgentSettings : public QObject
{
    Q_OBJECT

private slots:
    void absentValues();
    void typedGetters_data();
    void typedGetters();
    void writesAreSharedAndPersisted();
    void fileIsPrivate();
    void existingWiderFileBecomesPrivate();
    void dataFolderIsPrivate_data();
    void dataFolderIsPrivate();
    void writtenAsTheSettingsLibraryWrites_data();
    void writtenAsTheSettingsLibraryWrites();
    void sameSizeRewriteIsSeen();
    void unreadableFileIsKept();
    void charactersBeyondTheBasicPlane();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void deviceGroups_data();
    void deviceGroups();
    void noFileIsWaitedOn_data();
    void noFileIsWaitedOn();
    void linkedSettingsAreReadNotWrittenThrough();
    void fifoAtEveryStartLeavesFewAsides();
    void manyOlderAsidesOneLogLine();
    void killedSaveLeavesNothingAfterStart();
};

void TestAgentSettings::absentValues()
{
    TestFolders folders;
    AgentSettings settings;
    // Nothing stored and no default file, so each getter returns its empty value: empty text, 0,
    // false.
    QCOMPARE(settings.getString("LOGIN", "user"), QString());
    QCOMPARE(settings.getInt("Proxy", "port"), 0);
    QCOMPARE(settings.getBool("LOGIN", "AutoLogin"), false);
    QCOMPARE(settings.defString("AGENT", "version"), QString());
    // Reading alone must not create settings.ini.
    QVERIFY(!QFile::exists(folders.dataPath("settings.ini")));
}

// Each row gives stored text and what getBool and getInt must make of it: only empty text, false,
// False and 0 are false, and only text that is wholly an integer gives a number, so 12abc gives 0
// while -3 gives -3.
void TestAgentSettings::typedGetters_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("asBool");
    QTest::addColumn<int>("asInt");
    QTest::newRow("true") << "true" << true << 0;
    QTest::newRow("TRUE") << "TRUE" << true << 0;
    QTest::newRow("false") << "false" << false << 0;
    QTest::newRow("False") << "False" << false << 0;
    QTest::newRow("0") << "0" << false << 0;
    QTest::newRow("1") << "1" << true << 1;
    QTest::newRow("8080") << "8080" << true << 8080;
    QTest::newRow("-3") << "-3" << true << -3;
    QTest::newRow("yes") << "yes" << true << 0;
    QTest::newRow("12abc") << "12abc" << true << 0;
    QTest::newRow("empty") << "" << false << 0;
}

void TestAgentSettings::typedGetters()
{
    QFETCH(QString, stored);
    QFETCH(bool, asBool);
    QFETCH(int, asInt);
    TestFolders folders;
    {
        AgentSettings settings;
        settings.setValue("SYNC", "KeptHistory", stored);
    }
    // The same text as a default in defsettings.ini, so defBool and defInt are checked against the
    // same rows.
    TestFolders::writeFile(folders.programPath("defsettings.ini"),
                           "[SYNC]\nKeptHistory=" + stored.toUtf8() + "\n");
    AgentSettings settings;
    QCOMPARE(settings.getString("SYNC", "KeptHistory"), stored);
    QCOMPARE(settings.getBool("SYNC", "KeptHistory"), asBool);
    QCOMPARE(settings.getInt("SYNC", "KeptHistory"), asInt);
    QCOMPARE(settings.defBool("SYNC", "KeptHistory"), asBool);
    QCOMPARE(settings.defInt("SYNC", "KeptHistory"), asInt);
}

void TestAgentSettings::writesAreSharedAndPersisted()
{
    TestFolders folders;
    {
        // Two live instances in one process: the reader sees the writer's value with no sync, so
        // they share one store.
        AgentSettings writer;
        AgentSettings reader;
        writer.setValue("LOGIN", "user", QString::fromUtf8("rider@exämple.org"));
        QCOMPARE(reader.getString("LOGIN", "user"), QString::fromUtf8("rider@exämple.org"));
    }
    // Leaving the scope wrote the file; a new instance then reads the non-ASCII value back from
    // disk.
    QVERIFY(TestFolders::readFile(folders.dataPath("settings.ini")).contains("[LOGIN]"));
    AgentSettings later;
    QCOMPARE(later.getString("LOGIN", "user"), QString::fromUtf8("rider@exämple.org"));
}

void TestAgentSettings::fileIsPrivate()
{
    TestFolders folders;
    {
        AgentSettings settings;
        settings.setValue("LOGIN", "password", "secret");
    }
    // After saving a password, the file must be readable and writable by its owner alone.
    const QFile::Permissions perms = QFile::permissions(folders.dataPath("settings.ini"));
    QCOMPARE(perms & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
    QVERIFY(perms & QFile::ReadOwner);
    QVERIFY(perms & QFile::WriteOwner);
}

void TestAgentSettings::existingWiderFileBecomesPrivate()
{
    TestFolders folders;
    const QString sPath = folders.dataPath("settings.ini");
    QVERIFY(TestFolders::writeFile(sPath, "[LOGIN]\nuser=rider@example.org\n"));
    // Starts as mode 0644; the save must narrow it without losing the user key already in the
    // file.
    QVERIFY(QFile::setPermissions(sPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                             QFile::ReadOther));
    {
        AgentSettings settings;
        settings.setValue("LOGIN", "password", "secret");
    }
    // The owner execute bit is checked too, so only owner read and write may remain.
    QCOMPARE(QFile::permissions(sPath) & (GROUP_OR_OTHERS | QFile::ExeOwner), QFile::Permissions());
    AgentSettings later;
    QCOMPARE(later.getString("LOGIN", "user"), QString("rider@example.org"));
    QCOMPARE(later.getString("LOGIN", "password"), QString("secret"));
}

// A folder the agent makes and one already there with mode 0755 must both end with owner read,
// write and search only.
void TestAgentSettings::dataFolderIsPrivate_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("new folder") << false;
    QTest::newRow("existing 0755 folder") << true;
}

void TestAgentSettings::dataFolderIsPrivate()
{
    QFETCH(bool, existing);
    TestFolders folders;
    const QString sDir = folders.dataPath("share/WendoAgent");
    if (existing) {
        QVERIFY(QDir().mkpath(sDir));
        QVERIFY(QFile::setPermissions(sDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                QFile::ExeOther));
    }
    AgentFolders::setDataDir(sDir);
    QVERIFY(AgentFolders::ensureFilled());
    const QFile::Permissions perms = QFile::permissions(sDir);
    QCOMPARE(perms & GROUP_OR_OTHERS, QFile::Permissions());
    QVERIFY(perms & QFile::ReadOwner && perms & QFile::WriteOwner && perms & QFile::ExeOwner);
}

// Rows where an INI writer must escape or quote: empty text, outer spaces, quotes and backslashes,
// line breaks, a control character followed by a hex digit that must not join its escape, a
// leading @ the library uses to mark typed values, non-ASCII and scrambled bytes, a key holding =,
// and a group named General, which the library treats apart.
void TestAgentSettings::writtenAsTheSettingsLibraryWrites_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "LOGIN"
                           << "user"
                           << "rider@example.org";
    QTest::newRow("empty") << "LOGIN"
                           << "password"
                           << "";
    QTest::newRow("address with query") << "URL"
                                        << "WebApi"
                                        << "http://h:8/a.php?x=1&y=2";
    QTest::newRow("comma and semicolon") << "SYNC"
                                         << "KeptHistory"
                                         << "a, b; c";
    QTest::newRow("outer spaces") << "SYNC"
                                  << "AutoSync"
                                  << "  padded  ";
    QTest::newRow("quotes and backslash") << "DEBUG"
                                          << "Login"
                                          << "say \"hi\" C:\\dir";
    QTest::newRow("line breaks and tab") << "DEBUG"
                                         << "Sync"
                                         << "one\ntwo\r\tthree";
    QTest::newRow("control then hex digit") << "DEBUG"
                                            << "Sync" << QString("\x01") + "a";
    QTest::newRow("at sign") << "AGENT"
                             << "version"
                             << "@Invalid()";
    QTest::newRow("non-ASCII") << "LOGIN"
                               << "user" << QString::fromUtf8("jürgen@exämple.org 日本");
    QTest::newRow("scrambled password") << "LOGIN"
                                        << "password" << QString::fromUtf8("\x7f\xc2\x80\xc3\xbf~");
    QTest::newRow("device group") << "0123-ABCD.ef_g"
                                  << "connect"
                                  << "2026/12/09";
    QTest::newRow("odd group and key") << QString::fromUtf8("Grüße group") << "key=1"
                                       << "v";
    QTest::newRow("group named General") << "General"
                                         << "x"
                                         << "1";
}

// Same bytes as the settings library writes for the same value, so older files and ours read alike.
void TestAgentSettings::writtenAsTheSettingsLibraryWrites()
{
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QString, value);
    TestFolders folders;
    {
        // The library's own UTF-8 output for the same group, key and value is the reference; it
        // reaches the file when this QSettings leaves the scope.
        QSettings library(folders.dataPath("library.ini"), QSettings::IniFormat);
        library.setIniCodec("UTF-8");
        library.beginGroup(group);
        library.setValue(key, value);
        library.endGroup();
    }
    {
        AgentSettings settings;
        settings.setValue(group, key, value);
    }
    // Each side sets one key only, so any difference lies in escaping, quoting, group naming or
    // encoding.
    QCOMPARE(TestFolders::readFile(folders.dataPath("settings.ini")),
             TestFolders::readFile(folders.dataPath("library.ini")));
    AgentSettings later;
    // Our reader must also return the exact text with its escapes undone.
    QCOMPARE(later.getString(group, key), value);
}

void TestAgentSettings::sameSizeRewriteIsSeen()
{
    TestFolders folders;
    // This reader lives across all rounds and must notice every rewrite by another instance; both
    // values have the same length, so the file's size never changes and only the content tells
    // them apart.
    AgentSettings reader;
    // Many quick rewrites: the file system's clock moves in steps of milliseconds, so several of them
    // land within one step.
    for (int n = 0; n < 300; ++n) {
        const QString sDay = n % 2 ? "2026/12/09" : "2026/12/10";
        {
            AgentSettings writer;
            writer.setValue("SYNC", "day", sDay);
        }
        // Checked three ways: the getter, the object user() returns, and a fresh instance, so a
        // stale copy in any layer fails the round.
        QCOMPARE(reader.getString("SYNC", "day"), sDay);
        QCOMPARE(reader.user()->value("SYNC/day").toString(), sDay);
        QCOMPARE(AgentSettings().getString("SYNC", "day"), sDay);
    }
}

// A settings file the agent cannot read (left by a run as another user) reads as empty: a save must not
// write it anew from nothing and drop the user's keys.
void TestAgentSettings::unreadableFileIsKept()
{
    if (geteuid() != 0)
        QSKIP("needs root to act as another user");
    TestFolders folders;
    const QString sPath = folders.dataPath("settings.ini");
    const QByteArray original = "[LOGIN]\nuser=rider@example.org\n\n[DEV-1]\nbackuptime=2020/01/02\n";
    QVERIFY(TestFolders::writeFile(sPath, original));
    QVERIFY(QFile::setPermissions(sPath, QFile::ReadOwner | QFile::WriteOwner));
    // The folder stays writable for the other user, so only the file's own mode protects it.
    QVERIFY(QFile::setPermissions(folders.dataDir(), QFile::Permissions(0x7777)));
    // The effective user becomes uid 65534, which is neither root nor the file's owner, so the
    // file's mode 0600 shuts it out.
    const uid_t nNobody = 65534;
    QVERIFY(seteuid(nNobody) == 0);
    bool bSaved = true;
    {
        AgentSettings settings;
        settings.setValue("SETTING", "Lang", "de");
        bSaved = settings.sync();
    }
    // Root is taken back before any check; a failed check returns from the test at once and would
    // leave the rest of the run as the other user.
    QVERIFY(seteuid(0) == 0);
    // The save must report failure and leave the original bytes, not write a file that holds only
    // SETTING/Lang.
    QVERIFY(!bSaved);
    QCOMPARE(TestFolders::readFile(sPath), original);
}

void TestAgentSettings::charactersBeyondTheBasicPlane()
{
    TestFolders folders;
    // Characters outside the basic plane, which a QString holds as surrogate pairs.
    const QString sValue = QString::fromUtf8("a\xF0\x9F\x9A\xB4z \xF0\x9F\x98\x80");
    {
        AgentSettings settings;
        settings.setValue("DEV-1", "hwname", sValue);
        QVERIFY(settings.sync());
    }
    // The file must hold the value's own UTF-8 bytes, and a new instance must read the value back
    // unchanged.
    QVERIFY(TestFolders::readFile(folders.dataPath("settings.ini")).contains(sValue.toUtf8()));
    AgentSettings later;
    QCOMPARE(later.getString("DEV-1", "hwname"), sValue);
}

void TestAgentSettings::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("kind");
    // The kind travels as an int and is turned back into SmallVolume::Kind when the volume is
    // made.
    QTest::newRow("nearly full ext4") << int(SmallVolume::EXT4);
    QTest::newRow("64 KB tmpfs") << int(SmallVolume::TMPFS);
}

void TestAgentSettings::fullDiskKeepsTheOldFile()
{
    QFETCH(int, kind);
    TestFolders folders;
    RecordingNotifier notifier;
    SmallVolume volume{SmallVolume::Kind(kind)};
    QString sWhy;
    // Mounting needs rights or tools the machine may lack, so the test is skipped with the reason
    // rather than failed.
    if (!volume.mount(&sWhy))
        QSKIP(qPrintable("no volume can be mounted here: " + sWhy));
    const QString sPath = volume.path() + "/data/settings.ini";
    // The data folder moves onto the small volume, so every save below lands there.
    AgentFolders::setDataDir(volume.path() + "/data");
    writeLivedInSettings();
    const QByteArray old = TestFolders::readFile(sPath);
    QVERIFY(old.size() > 2 * 4096); // more than the two blocks left free below

    QVERIFY2(volume.fillLeaving(2, &sWhy), qPrintable(sWhy));
    {
        AgentSettings settings;
        settings.setValue("LOGIN", "user", "second@example.org");
        // The save fails and the old file keeps its bytes, while the new value stays in memory and
        // is read back.
        QVERIFY(!settings.sync());
        QCOMPARE(TestFolders::readFile(sPath), old);
        QCOMPARE(settings.getString("LOGIN", "user"), QString("second@example.org"));
        settings.setValue("SETTING", "Lang", "de");
    } // its own save at the end fails too
    QCOMPARE(TestFolders::readFile(sPath), old);
    // The explicit sync and the save at scope end fail in one stretch and produce a single notice,
    // shown as a balloon with text.
    QCOMPARE(notifier.m_notices.size(), 1);
    QVERIFY(notifier.m_notices.first().bBalloon);
    QVERIFY(!notifier.m_notices.first().sText.isEmpty());

    // With room again, the next save writes everything held in memory, including changes made
    // while saves failed, and raises no new notice.
    QVERIFY(volume.makeRoom());
    {
        AgentSettings settings;
        settings.setValue("SYNC", "AutoSync", "true");
        QVERIFY(settings.sync());
    }
    QCOMPARE(notifier.m_notices.size(), 1);
    // The file written after the failures is still private.
    QCOMPARE(QFile::permissions(sPath) & GROUP_OR_OTHERS, QFile::Permissions());
    {
        AgentSettings later;
        QCOMPARE(later.getString("LOGIN", "user"), QString("second@example.org"));
        QCOMPARE(later.getString("SETTING", "Lang"), QString("de"));
        QCOMPARE(later.getBool("SYNC", "AutoSync"), true);
        QCOMPARE(later.getString("URL", "WebApi"),
                 QString("http://127.0.0.1:8080/zazoziva/agent_v1/SyncService.php"));
        QCOMPARE(later.getDeviceString("UUID-0079-0123456789ABCDEF", "fwver"), QString("2.10.0"));
        // The 82 groups from writeLivedInSettings plus SETTING and SYNC added here.
        QCOMPARE(later.user()->childGroups().size(), 80 + 4);
    }

    // A new stretch of failures is told again; the last good file stays.
    const QByteArray good = TestFolders::readFile(sPath);
    // Filling the volume again starts a new stretch with its own notice, taking the count from 1
    // to 2.
    QVERIFY2(volume.fillLeaving(2, &sWhy), qPrintable(sWhy));
    {
        AgentSettings settings;
        settings.setValue("LOGIN", "AutoLogin", "false");
        QVERIFY(!settings.sync());
    }
    QCOMPARE(TestFolders::readFile(sPath), good);
    QCOMPARE(notifier.m_notices.size(), 2);
    QVERIFY(volume.makeRoom());
    QVERIFY(AgentSettings().sync()); // closes the stretch for the tests after this one
}

// A uuid becomes a group name, so one that is empty, blank, holds a slash or backslash, starts
// with dots or matches one of the agent's own groups is refused.
void TestAgentSettings::deviceGroups_data()
{
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "0123456789ABCDEF" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << "  " << false;
    QTest::newRow("slash") << "AB/CD" << false;
    QTest::newRow("backslash") << "AB\\CD" << false;
    QTest::newRow("dots") << "..AB" << false;
    QTest::newRow("the agent's own group") << "login" << false;
}

void TestAgentSettings::deviceGroups()
{
    QFETCH(QString, uuid);
    QFETCH(bool, accepted);
    TestFolders folders;
    {
        AgentSettings settings;
        // setDeviceValue reports whether the uuid was taken.
        QCOMPARE(settings.setDeviceValue(uuid, "connect", "2026/12/09"), accepted);
        // An ordinary write as well, so the file is saved even when the device write is refused.
        settings.setValue("SETTING", "Lang", "de");
    }
    AgentSettings settings;
    const QStringList groups = settings.user()->childGroups();
    QCOMPARE(groups.contains(uuid), accepted);
    QCOMPARE(settings.getDeviceString(uuid, "connect"), accepted ? QString("2026/12/09") : QString());
    QVERIFY(settings.user()->childKeys().isEmpty()); // never a top-level key
    // SETTING alone, plus the device group when it was taken.
    QCOMPARE(groups.size(), accepted ? 2 : 1);
}

void TestAgentSettings::noFileIsWaitedOn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    // Opening a FIFO for reading blocks until a writer comes, which is why the work below runs
    // under HangGuard.
    QTest::newRow("settings.ini a FIFO") << QString("settings.ini") << QString("fifo");
    QTest::newRow("settings.ini a folder") << QString("settings.ini") << QString("folder");
    QTest::newRow("settings.ini a link to a FIFO") << QString("settings.ini") << QString("link to fifo");
    QTest::newRow("defsettings.ini a FIFO") << QString("defsettings.ini") << QString("fifo");
    QTest::newRow("defsettings.ini a folder") << QString("defsettings.ini") << QString("folder");
}

// Something that is no file under a settings file's name reads as no settings at once; a save sets it
// aside (nothing is lost) and writes the file in its place.
void TestAgentSettings::noFileIsWaitedOn()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    TestFolders folders;
    const bool bUser = file == "settings.ini";
    const QString sPath = bUser ? folders.dataPath(file) : folders.programPath(file);
    // Only in the link case does the FIFO sit elsewhere, with settings.ini a symbolic link to it.
    const QString sFifo = kind == "link to fifo" ? folders.programPath("elsewhere.fifo") : sPath;
    if (kind == "folder")
        QVERIFY(QDir().mkpath(sPath + "/inside"));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(sFifo).constData(), 0600), 0);
    if (sFifo != sPath)
        QVERIFY(QFile::link(sFifo, sPath));

    // Left behind when it hangs: it may only use what lives as long as the process.
    auto* pRead = new QStringList;
    auto* pSaved = new bool(false);
    QVERIFY(HangGuard::finishes([pRead, pSaved] {
        AgentSettings settings;
        *pRead << settings.getString("LOGIN", "user") << settings.defString("AGENT", "version");
        settings.setValue("SETTING", "Lang", "de");
        *pSaved = settings.sync();
    }));
    // Both files read as empty, and the save succeeds despite the entry in the way.
    QCOMPARE(*pRead, QStringList({QString(), QString()}));
    QVERIFY(*pSaved);
    // The deletes come only after the checks; if the work hung, a failed check returns first and
    // these objects stay allocated for the code still running.
    delete pRead;
    delete pSaved;

    QCOMPARE(AgentSettings().getString("SETTING", "Lang"), QString("de"));
    QVERIFY(QFileInfo(folders.dataPath("settings.ini")).isFile());
    QVERIFY(!QFileInfo(folders.dataPath("settings.ini")).isSymLink());
    const QStringList lstAside =
        QDir(folders.dataDir()).entryList({"settings.ini.aside-*"}, QDir::AllEntries | QDir::System);
    QCOMPARE(lstAside.size(), bUser ? 1 : 0);
    if (bUser && kind == "folder")
        QVERIFY(QFileInfo(folders.dataPath(lstAside.first() + "/inside")).isDir());
    if (!bUser) { // the program folder is not the agent's to change
        struct stat info;
        // lstat does not follow a link, so the program folder's entry must still be the FIFO or
        // folder it was.
        QCOMPARE(::lstat(QFile::encodeName(sPath).constData(), &info), 0);
        QVERIFY(kind == "folder" ? S_ISDIR(info.st_mode) : S_ISFIFO(info.st_mode));
    }
}

// A rider may keep settings.ini as a link to a file of theirs: it is read, and the save puts the agent's
// own file in its place, so the link's target stays as it was.
void TestAgentSettings::linkedSettingsAreReadNotWrittenThrough()
{
    TestFolders folders;
    const QString sTarget = folders.programPath("my-settings.ini");
    const QByteArray mine = "[LOGIN]\nuser=rider@example.org\n";
    QVERIFY(TestFolders::writeFile(sTarget, mine));
    QVERIFY(QFile::link(sTarget, folders.dataPath("settings.ini")));
    {
        AgentSettings settings;
        QCOMPARE(settings.getString("LOGIN", "user"), QString("rider@example.org"));
        settings.setValue("SETTING", "Lang", "fr");
        QVERIFY(settings.sync());
    }
    QCOMPARE(TestFolders::readFile(sTarget), mine);
    QVERIFY(!QFileInfo(folders.dataPath("settings.ini")).isSymLink());
    AgentSettings later;
    QCOMPARE(later.getString("LOGIN", "user"), QString("rider@example.org"));
    QCOMPARE(later.getString("SETTING", "Lang"), QString("fr"));
}

// Something makes a FIFO at the settings' name before every start: each start sets it aside, and only the
// newest few of them stay.
void TestAgentSettings::fifoAtEveryStartLeavesFewAsides()
{
    TestFolders folders;
    const QByteArray path = QFile::encodeName(folders.dataPath("settings.ini"));
    // Fifty starts, each with a new FIFO at the name; each time setAsideUnreadable moves it, so no
    // settings.ini remains.
    for (int nStart = 0; nStart < 50; ++nStart) {
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        QVERIFY(HangGuard::finishes([] { AgentSettings::setAsideUnreadable(); }));
        QVERIFY(!QFileInfo::exists(folders.dataPath("settings.ini")));
    }
    const QStringList lstAside =
        QDir(folders.dataDir()).entryList({"settings.ini.aside-*"}, QDir::AllEntries | QDir::System);
    // However many starts there are, only ASIDE_KEEP entries remain, and each is one of the moved
    // FIFOs.
    QCOMPARE(lstAside.size(), LeftoverSweep::ASIDE_KEEP);
    for (const QString& sAside : lstAside) {
        struct stat info;
        QCOMPARE(::lstat(QFile::encodeName(folders.dataPath(sAside)).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }
}

// Very many set aside before (by the agent's names): the older ones go, told in one line of the log.
void TestAgentSettings::manyOlderAsidesOneLogLine()
{
    const int OLDER = 2000;
    TestFolders folders(true);
    // 2000 empty entries named as set-aside ones, the index zero-padded to six digits so name
    // order follows the index; n = 5 gives ...000005-Ab12Cd.
    for (int n = 0; n < OLDER; ++n) {
        const QString sAside = folders.dataPath(
            QString("settings.ini.aside-20200101T000000.%1-Ab12Cd").arg(n, 6, 10, QChar('0')));
        QVERIFY(TestFolders::writeFile(sAside, QByteArray()));
    }
    QCOMPARE(::mkfifo(QFile::encodeName(folders.dataPath("settings.ini")).constData(), 0600), 0);
    // Setting the FIFO aside adds one more entry, 2001 in all.
    QVERIFY(HangGuard::finishes([] { AgentSettings::setAsideUnreadable(); }));
    const QStringList lstAside =
        QDir(folders.dataDir())
            .entryList({"settings.ini.aside-*"}, QDir::AllEntries | QDir::System, QDir::Name);
    QCOMPARE(lstAside.size(), LeftoverSweep::ASIDE_KEEP);
    // In name order the oldest left is index 1998, so 000000 through 001997, 1998 entries, were
    // removed; 2001 less 1998 leaves three, the count ASIDE_KEEP must then hold.
    QCOMPARE(lstAside.at(0),
             QString("settings.ini.aside-20200101T000000.%1-Ab12Cd").arg(OLDER - 2, 6, 10, QChar('0')));
    const QByteArray log = TestFolders::readFile(DebugLog::logPath());
    // All removals are told in one log line, not one line each, with the count 1998 followed by a
    // space.
    QCOMPARE(log.count("[AgentSettings][setAside] older set-aside entries removed: "), 1);
    QVERIFY(
        log.contains(QByteArray("older set-aside entries removed: ") + QByteArray::number(OLDER - 2) + " "));
}

// A save killed between its temporary copy and the rename leaves the copy, with the scrambled password in
// it; the next start removes it and keeps the settings saved before.
void TestAgentSettings::killedSaveLeavesNothingAfterStart()
{
    TestFolders folders;
    {
        AgentSettings settings;
        settings.setValue("LOGIN", "user", "rider@example.org");
        QVERIFY(settings.sync());
    }
    // The known good file to compare against after the killed save.
    const QByteArray saved = TestFolders::readFile(folders.dataPath("settings.ini"));
    // The save runs in a child so the filter, which cannot be removed, kills only that child.
    const pid_t nPid = ::fork();
    if (nPid == 0) {
        if (!dieAtRename())
            ::_exit(2);
        AgentSettings settings;
        settings.setValue("LOGIN", "password", "c2NyYW1ibGVk");
        // Writes the temporary copy, then dies at its rename; _exit keeps the child from running
        // the parent's exit handlers if the save ever returns.
        settings.sync();
        ::_exit(0);
    }
    QVERIFY(nPid > 0);
    int nStatus = 0;
    QCOMPARE(::waitpid(nPid, &nStatus, 0), nPid);
    // SIGSYS shows the child died at the rename rather than exiting.
    QVERIFY2(WIFSIGNALED(nStatus) && WTERMSIG(nStatus) == SIGSYS, qPrintable(QString::number(nStatus)));
    const QStringList lstLeft =
        QDir(folders.dataDir()).entryList({"settings.ini.*"}, QDir::AllEntries | QDir::System);
    QCOMPARE(lstLeft.size(), 1);
    QVERIFY(TestFolders::readFile(folders.dataPath(lstLeft.first())).contains("c2NyYW1ibGVk"));

    QStringList lstRemoved;
    // The start-up sweep must remove exactly that copy and report its path, leaving settings.ini
    // as it was saved before the fork.
    LeftoverSweep::atStart(folders.dataDir(), &lstRemoved);
    QCOMPARE(lstRemoved, QStringList{folders.dataPath(lstLeft.first())});
    QCOMPARE(QDir(folders.dataDir()).entryList({"settings.ini*"}, QDir::AllEntries | QDir::System),
             QStringList{"settings.ini"});
    QCOMPARE(TestFolders::readFile(folders.dataPath("settings.ini")), saved);
}

// Builds main() with a QCoreApplication and no GUI, then runs the slots above.
QTEST_GUILESS_MAIN(TestAgentSettings)
#include "tst_agentsettings.moc"
