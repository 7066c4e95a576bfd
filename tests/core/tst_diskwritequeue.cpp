#include "core/AgentFolders.h"
#include "core/AgentSettings.h"
#include "core/DiskFailure.h"
#include "core/DiskWriteQueue.h"
#include "core/SafeFile.h"
#include "core/WorkFile.h"
#include "support/FuseDrive.h"
#include "support/MachineLoad.h"
#include "support/RecordingNotifier.h"
#include "support/SmallVolume.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QThread>
#include <QtTest>

#include <unistd.h>

namespace
{
// The calls of a drive that write to it: none of them may come from the window's thread.
const QStringList WRITING_CALLS = {"create", "write", "fsync", "rename",  "unlink",  "truncate",
                                   "chmod",  "chown", "mkdir", "utimens", "symlink", "rmdir"};

const QString LIST_NAME = QStringLiteral("list.script");

// The file as it stands now, queued writes or not.
QByteArray onDiskNow(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<WorkFile::Row> rowsOf(const QString& sPath)
{
    QList<WorkFile::Row> rows;
    WorkFile::readRows(sPath, &rows);
    return rows;
}
} // namespace

// The window's own files leave its thread: a write it makes is queued and made by the queue's thread, in
// order, while the window goes on; a later read sees it at once; a disk that takes no file is told by the
// disk's box (or the settings' notice), as a write made at once is.
class TestDiskWriteQueue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowWritesLeaveItsThread_data();
    void windowWritesLeaveItsThread();
    void orderHoldsAcrossPathsAndThreads();
    void fullDiskIsTold_data();
    void fullDiskIsTold();
    void nothingIsKeptOnceWritten();
    void theEndWaitsForQueuedWritesWithinABound();
};

void TestDiskWriteQueue::initTestCase()
{
    DiskWriteQueue::takeWindowWrites();
    QVERIFY(DiskWriteQueue::takesThisThread());
}

void TestDiskWriteQueue::windowWritesLeaveItsThread_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a work list") << "list";
    QTest::newRow("a private file") << "private";
    QTest::newRow("a row appended") << "append";
    QTest::newRow("a removal") << "remove";
    QTest::newRow("the settings") << "settings";
}

// The drive stops answering at the file's first call: the window's thread, which never calls into it for
// the write, goes on and reads the new contents; once the drive answers, they are on it, synced there by
// another thread.
void TestDiskWriteQueue::windowWritesLeaveItsThread()
{
    QFETCH(QString, kind);
    TestFolders folders;
    FuseDrive drive;
    drive.setRecording(true);
    const bool bSettings = kind == "settings";
    if (!bSettings)
        drive.setSilentOn("/data/" + LIST_NAME);
    QString sWhy;
    if (!drive.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    AgentFolders::setDataDir(drive.root() + "data");
    QVERIFY(QDir().mkpath(drive.backing() + "/data"));
    const QString sPath = AgentFolders::dataPath("/" + LIST_NAME);
    const QString sBacking = drive.backing() + "/data/" + LIST_NAME;
    QVERIFY(TestFolders::writeFile(sBacking, "old;1\n"));

    if (kind == "list") {
        QVERIFY(WorkFile::writeRows(sPath, {{"AGENT", "2.0"}, {"MAP", "Europe"}}));
        QCOMPARE(rowsOf(sPath), QList<WorkFile::Row>({{"AGENT", "2.0"}, {"MAP", "Europe"}}));
    } else if (kind == "private") {
        QVERIFY(SafeFile::writePrivate(sPath, "secret;1\n"));
        QCOMPARE(rowsOf(sPath), QList<WorkFile::Row>({{"secret", "1"}}));
    } else if (kind == "append") {
        QVERIFY(WorkFile::writeRows(sPath, {{"first"}}));
        QVERIFY(WorkFile::appendRow(sPath, {"second", "a;b"}));
        QCOMPARE(rowsOf(sPath), QList<WorkFile::Row>({{"first"}, {"second", "a;b"}}));
    } else if (kind == "remove") {
        QVERIFY(WorkFile::writeRows(sPath, {{"gone"}}));
        QVERIFY(WorkFile::remove(sPath));
        QVERIFY(!WorkFile::exists(sPath));
        QList<WorkFile::Row> rows;
        QVERIFY(!WorkFile::readRows(sPath, &rows));
    } else {
        AgentSettings settings;
        settings.setValue("SETTING", "Lang", "de");
        QVERIFY(settings.sync());
        QCOMPARE(AgentSettings().getString("SETTING", "Lang"), QString("de"));
    }
    if (!bSettings) {
        // Still held by the drive, and still answered from the queue.
        QVERIFY(DiskWriteQueue::pending(sPath) != DiskWriteQueue::NONE);
        QTRY_VERIFY_WITH_TIMEOUT(drive.silent(), MachineLoad::guardMs(5000));
        QCOMPARE(onDiskNow(sBacking), QByteArray("old;1\n"));
        drive.answer();
    }
    QVERIFY(DiskWriteQueue::waitIdle(MachineLoad::guardMs(10000)));
    QCOMPARE(DiskWriteQueue::pending(sPath), DiskWriteQueue::NONE);

    if (kind == "list")
        QCOMPARE(TestFolders::readFile(sBacking), QByteArray("AGENT;2.0\nMAP;Europe\n"));
    else if (kind == "private")
        QCOMPARE(QFile::permissions(sBacking) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    else if (kind == "append")
        QCOMPARE(TestFolders::readFile(sBacking), QByteArray("first\nsecond;a%3Bb\n"));
    else if (kind == "remove")
        QVERIFY(!QFileInfo::exists(sBacking));
    else
        QVERIFY(TestFolders::readFile(drive.backing() + "/data/settings.ini").contains("Lang=de"));

    const qint64 nWindowThread = ::getpid();
    int nFlushes = 0;
    for (const FuseDrive::Call& call : drive.calls()) {
        if (!WRITING_CALLS.contains(call.sKind))
            continue;
        QVERIFY2(call.nThread != nWindowThread,
                 qPrintable(call.sKind + " " + call.sPath + " on the window's thread"));
        nFlushes += call.sKind == "fsync" ? 1 : 0;
    }
    if (kind != "remove")
        QVERIFY2(nFlushes > 0, "the new file was not synced");
    AgentFolders::setDataDir(folders.dataDir());
}

// The window writes two lists, one of them twice, while the disk holds the first; a worker then writes the
// first list: its write goes behind the window's, so the last word is the worker's, and the second list
// stands as the window left it.
void TestDiskWriteQueue::orderHoldsAcrossPathsAndThreads()
{
    TestFolders folders;
    FuseDrive drive;
    drive.setSilentOn("/a.script");
    QString sWhy;
    if (!drive.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    const QString sA = drive.root() + "a.script";
    const QString sB = drive.root() + "b.script";
    QVERIFY(WorkFile::writeRows(sA, {{"window", "1"}}));
    QVERIFY(WorkFile::writeRows(sB, {{"window", "b"}}));
    QVERIFY(WorkFile::writeRows(sA, {{"window", "2"}}));
    QCOMPARE(rowsOf(sA), QList<WorkFile::Row>({{"window", "2"}}));
    QTRY_VERIFY_WITH_TIMEOUT(drive.silent(), MachineLoad::guardMs(5000));

    std::atomic<bool> bWorkerWrote{false};
    QThread* pWorker = QThread::create([&] { bWorkerWrote = WorkFile::writeRows(sA, {{"worker", "3"}}); });
    pWorker->start();
    // The worker's write joins the queue behind the window's: it neither waits for the silent drive nor
    // overtakes them.
    QVERIFY(pWorker->wait(MachineLoad::guardMs(10000)));
    delete pWorker;
    QCOMPARE(rowsOf(sA), QList<WorkFile::Row>({{"worker", "3"}}));
    drive.answer();
    QVERIFY(bWorkerWrote);
    QVERIFY(DiskWriteQueue::waitIdle(MachineLoad::guardMs(10000)));
    QCOMPARE(TestFolders::readFile(drive.backing() + "/a.script"), QByteArray("worker;3\n"));
    QCOMPARE(TestFolders::readFile(drive.backing() + "/b.script"), QByteArray("window;b\n"));
}

void TestDiskWriteQueue::fullDiskIsTold_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("lists");
    QTest::newRow("a work list: the disk's box") << "list" << 1;
    QTest::newRow("three work lists: one box") << "list" << 3;
    QTest::newRow("the settings: their notice") << "settings" << 0;
}

// A full disk keeps the old files whole; the window learns it from the queue and tells it once.
void TestDiskWriteQueue::fullDiskIsTold()
{
    QFETCH(QString, kind);
    QFETCH(int, lists);
    TestFolders folders;
    RecordingNotifier notifier;
    SmallVolume volume(SmallVolume::TMPFS);
    QString sWhy;
    if (!volume.mount(&sWhy))
        QSKIP(qPrintable("no volume can be mounted here: " + sWhy));
    AgentFolders::setDataDir(volume.path() + "/data");
    QVERIFY(QDir().mkpath(volume.path() + "/data"));
    const QString sSettings = AgentFolders::dataPath("/settings.ini");
    QVERIFY(TestFolders::writeFile(sSettings, "[SETTING]\nLang=en\n"));
    const QString sList = AgentFolders::dataPath("/" + LIST_NAME);
    QVERIFY(TestFolders::writeFile(sList, "old;1\n"));
    QVERIFY2(volume.fillLeaving(0, &sWhy), qPrintable(sWhy));

    const QByteArray big(64 * 1024, 'x');
    if (kind == "settings") {
        AgentSettings settings;
        settings.setValue("LOGIN", "user", QString::fromLatin1(big));
        QVERIFY(settings.sync()); // queued: the outcome comes later
    } else {
        for (int i = 0; i < lists; ++i)
            QVERIFY(WorkFile::writeRows(sList, {{"new", QString::fromLatin1(big)}}));
    }
    QVERIFY(DiskWriteQueue::waitIdle(MachineLoad::guardMs(10000)));
    QVERIFY(MachineLoad::waitFor([&notifier] { return !notifier.m_notices.isEmpty(); }, 5000));
    QCoreApplication::processEvents();
    QCOMPARE(notifier.m_notices.size(), 1);
    if (kind == "settings") {
        QVERIFY(notifier.m_notices.first().bBalloon);
        QCOMPARE(TestFolders::readFile(sSettings), QByteArray("[SETTING]\nLang=en\n"));
        QVERIFY(volume.makeRoom());
        QVERIFY(AgentSettings().sync()); // closes the stretch of failures
        QVERIFY(DiskWriteQueue::waitIdle(MachineLoad::guardMs(10000)));
    } else {
        QCOMPARE(notifier.m_notices.first().sTitle, DiskFailure::title());
        QCOMPARE(notifier.m_notices.first().sText, DiskFailure::text());
        QCOMPARE(TestFolders::readFile(sList), QByteArray("old;1\n"));
    }
    // Nothing of the failed writes stays in the queue: the disk is read again.
    QCOMPARE(DiskWriteQueue::pending(sList), DiskWriteQueue::NONE);
    AgentFolders::setDataDir(folders.dataDir());
}

// Many writes of many lists: once they are made, the queue holds nothing of them.
void TestDiskWriteQueue::nothingIsKeptOnceWritten()
{
    TestFolders folders;
    for (int i = 0; i < 200; ++i)
        QVERIFY(WorkFile::writeRows(folders.dataPath(QString("list%1.script").arg(i % 20)),
                                    {{QString::number(i)}}));
    QVERIFY(DiskWriteQueue::waitIdle(MachineLoad::guardMs(20000)));
    for (int i = 0; i < 20; ++i) {
        const QString sPath = folders.dataPath(QString("list%1.script").arg(i));
        QCOMPARE(DiskWriteQueue::pending(sPath), DiskWriteQueue::NONE);
        QCOMPARE(TestFolders::readFile(sPath), QByteArray::number(180 + i) + '\n');
    }
}

// The agent's end makes what the window queued; a disk that does not take a write keeps the end waiting
// only for the bound, and the writes after the end are made at once.
void TestDiskWriteQueue::theEndWaitsForQueuedWritesWithinABound()
{
    TestFolders folders;
    FuseDrive drive;
    drive.setSilentOn("/held.script");
    QString sWhy;
    if (!drive.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    const QString sDone = folders.dataPath("done.script");
    QVERIFY(WorkFile::writeRows(sDone, {{"done"}}));
    QVERIFY(WorkFile::writeRows(drive.root() + "held.script", {{"held"}}));
    QTRY_VERIFY_WITH_TIMEOUT(drive.silent(), MachineLoad::guardMs(5000));
    QVERIFY(!DiskWriteQueue::finish(300));
    QCOMPARE(onDiskNow(sDone), QByteArray("done\n"));
    QVERIFY(!DiskWriteQueue::takesThisThread());
    QVERIFY(WorkFile::writeRows(sDone, {{"after the end"}}));
    QCOMPARE(onDiskNow(sDone), QByteArray("after the end\n"));
    drive.answer();
    QVERIFY(DiskWriteQueue::finish(MachineLoad::guardMs(10000)));
    QCOMPARE(TestFolders::readFile(drive.backing() + "/held.script"), QByteArray("held\n"));
    DiskWriteQueue::takeWindowWrites();
}

QTEST_GUILESS_MAIN(TestDiskWriteQueue)
#include "tst_diskwritequeue.moc"
