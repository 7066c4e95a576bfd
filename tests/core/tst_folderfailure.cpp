/*
 * Checks that a folder-failure result carries the place of the item in the way and is recognised
 * by it alone. A Watch opened on a thread learns which item blocked a call to
 * AgentFolders::makeOwnDir on that same thread. Every watch open at the time sees it, but a watch
 * opened later does not. FolderFailure::tell shows the place as plain text, under the given title
 * or the default one.
 */
#include "core/AgentFolders.h"
#include "core/FolderFailure.h"
#include "support/RecordingNotifier.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>

// A folder of the agent's own that something else stands in for: the folder making notes the item in the
// way for the thread that asked, and the result text and box carry its place.
class TestFolderFailure : public QObject
{
    Q_OBJECT

private slots:
    void resultCarriesThePlace_data();
    void resultCarriesThePlace();
    void refusedFolderIsNoted_data();
    void refusedFolderIsNoted();
    void anotherThreadsRefusalIsNotSeen();
    void boxNamesThePlaceAsPlainText();
};

void TestFolderFailure::resultCarriesThePlace_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("folder");
    // result() wraps a path, and folderIn() gives it back unchanged, even when it holds quotes,
    // commas or semicolons.
    QTest::newRow("a folder") << FolderFailure::result("/home/r/.local/share/WendoAgent/temp")
                              << "/home/r/.local/share/WendoAgent/temp";
    QTest::newRow("quotes and commas") << FolderFailure::result("/d/\"a\",b;c") << "/d/\"a\",b;c";
    // "disk", the usual "true", an empty text and a JSON object keyed by another cause all carry
    // no folder.
    QTest::newRow("the disk") << "disk"
                              << "";
    QTest::newRow("the usual failure text") << "true"
                                            << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("another cause's object") << R"({"notOpened":"/x"})"
                                            << "";
}

void TestFolderFailure::resultCarriesThePlace()
{
    QFETCH(QString, result);
    QFETCH(QString, folder);
    QCOMPARE(FolderFailure::folderIn(result), folder);
    // isCause holds exactly when folderIn finds a non-empty place.
    QCOMPARE(FolderFailure::isCause(result), !folder.isEmpty());
}

void TestFolderFailure::refusedFolderIsNoted_data()
{
    QTest::addColumn<QString>("blocking");
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<QString>("wanted");
    QTest::newRow("temp is a file") << "temp" << false << "temp";
    QTest::newRow("temp is a FIFO") << "temp" << true << "temp";
    // Making backup/temp stops at its parent backup, so the note names the blocking item rather
    // than the folder that was wanted.
    QTest::newRow("backup is a file, its staging folder wanted") << "backup" << false << "backup/temp";
    QTest::newRow("backup is a FIFO") << "backup" << true << "backup";
}

void TestFolderFailure::refusedFolderIsNoted()
{
    QFETCH(QString, blocking);
    QFETCH(bool, fifo);
    QFETCH(QString, wanted);
    TestFolders folders;
    const QString sBlocking = folders.dataPath(blocking);
    // Clears any folder left under that name, so the file or FIFO can be made in its place.
    QDir(sBlocking).removeRecursively();
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(sBlocking).constData(), 0600), 0);
    else
        QVERIFY(TestFolders::writeFile(sBlocking, "not a folder"));
    // The outer watch spans the inner one and still reports the same item after the inner one has
    // closed.
    const FolderFailure::Watch outer;
    {
        const FolderFailure::Watch watch;
        QVERIFY(!AgentFolders::makeOwnDir(folders.dataPath(wanted)));
        QVERIFY(watch.seen());
        QCOMPARE(watch.folder(), sBlocking);
    }
    QCOMPARE(outer.folder(), sBlocking);
    // A folder that can be made is no news, and an earlier refusal is not seen by a later watch.
    const FolderFailure::Watch later;
    QVERIFY(AgentFolders::makeOwnDir(folders.dataPath("maps/new")));
    QVERIFY(!later.seen());
    QCOMPARE(later.folder(), QString());
}

void TestFolderFailure::anotherThreadsRefusalIsNotSeen()
{
    TestFolders folders;
    QDir(folders.tempDir()).removeRecursively();
    QVERIFY(TestFolders::writeFile(folders.tempDir(), "not a folder"));
    const FolderFailure::Watch watch;
    QString sSeenThere;
    // The thread opens a watch of its own, which sees the refusal made there. The main thread's
    // watch, open all along, must not see it.
    QThread* pThread = QThread::create([&sSeenThere, &folders] {
        const FolderFailure::Watch there;
        AgentFolders::makeOwnDir(folders.tempDir());
        sSeenThere = there.folder();
    });
    pThread->start();
    // A bounded wait, so a makeOwnDir that hangs fails the test instead of blocking it.
    QVERIFY(pThread->wait(20000));
    delete pThread;
    QCOMPARE(sSeenThere, folders.tempDir());
    QVERIFY(!watch.seen());
}

void TestFolderFailure::boxNamesThePlaceAsPlainText()
{
    RecordingNotifier notifier;
    // Markup in the place must reach the box untouched: the text ends with a blank line and then
    // the path, and the format is plain text.
    FolderFailure::tell("Device backup", "/data/<b>backup</b>");
    // An empty title falls back to FolderFailure::title(), and the text is text() of the place.
    FolderFailure::tell(QString(), "/data/temp");
    QCOMPARE(notifier.m_notices.size(), 2);
    QCOMPARE(notifier.m_notices.at(0).sTitle, QString("Device backup"));
    QVERIFY(notifier.m_notices.at(0).sText.endsWith("\n\n/data/<b>backup</b>"));
    QCOMPARE(notifier.m_notices.at(0).format, Notifier::PLAIN_TEXT);
    QCOMPARE(notifier.m_notices.at(1).sTitle, FolderFailure::title());
    QCOMPARE(notifier.m_notices.at(1).sText, FolderFailure::text("/data/temp"));
}

QTEST_GUILESS_MAIN(TestFolderFailure)
#include "tst_folderfailure.moc"
