#include "core/AgentFolders.h"
#include "core/WorkFile.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// The folders the agent writes in below its data folder, whatever was left under their names: a link, a
// file or a FIFO is set aside and a real folder takes its place, so a work list never lands elsewhere.
class TestAgentFolders : public QObject
{
    Q_OBJECT

private slots:
    void ownFolderIsARealFolder_data();
    void ownFolderIsARealFolder();
    void fileInTheWayIsKept_data();
    void fileInTheWayIsKept();
};

void TestAgentFolders::ownFolderIsARealFolder_data()
{
    QTest::addColumn<QString>("folder"); // made by the agent, below the data folder
    QTest::addColumn<QString>("entry");  // where something else stands
    QTest::addColumn<QString>("kind");
    QTest::newRow("temp a link to a folder") << QString("temp") << QString("temp") << QString("link");
    QTest::newRow("temp a dangling link") << QString("temp") << QString("temp") << QString("dangling");
    QTest::newRow("backup a link, its staging folder made")
        << QString("backup/temp") << QString("backup") << QString("link");
    QTest::newRow("staging folder a link")
        << QString("backup/temp") << QString("backup/temp") << QString("link");
}

void TestAgentFolders::ownFolderIsARealFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, entry);
    QFETCH(QString, kind);
    TestFolders folders;
    QTemporaryDir elsewhere;
    QVERIFY(QDir(folders.tempDir()).removeRecursively());
    const QString sEntry = folders.dataPath(entry);
    QVERIFY(QDir().mkpath(QFileInfo(sEntry).path()));
    if (kind == "link")
        QVERIFY(QFile::link(elsewhere.path(), sEntry));
    if (kind == "dangling")
        QVERIFY(QFile::link(elsewhere.path() + "/gone", sEntry));

    const QString sFolder = folders.dataPath(folder);
    QVERIFY(AgentFolders::makeOwnDir(sFolder));
    QVERIFY(WorkFile::writeText(sFolder + "/devupdatelist.txt", "row;1\n"));

    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(QFileInfo(sEntry).isDir() && !QFileInfo(sEntry).isSymLink());
    QVERIFY(QFileInfo(sFolder + "/devupdatelist.txt").isFile());
    const QStringList lstAside =
        QDir(QFileInfo(sEntry).path())
            .entryList({QFileInfo(sEntry).fileName() + ".aside-*"}, QDir::AllEntries | QDir::System);
    QCOMPARE(lstAside.size(), 1);
    QVERIFY(QFileInfo(QFileInfo(sEntry).path() + "/" + lstAside.first()).isSymLink());
    // Made again, a real folder stays as it is.
    QVERIFY(AgentFolders::makeOwnDir(sFolder));
    QVERIFY(QFileInfo(sFolder + "/devupdatelist.txt").isFile());
}

void TestAgentFolders::fileInTheWayIsKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a file") << QString("file");
    QTest::newRow("a FIFO") << QString("fifo");
}

// A file or FIFO under the folder's name is not the agent's to move: the folder is not made, the entry stays.
void TestAgentFolders::fileInTheWayIsKept()
{
    QFETCH(QString, kind);
    TestFolders folders;
    QVERIFY(QDir(folders.tempDir()).removeRecursively());
    if (kind == "file")
        QVERIFY(TestFolders::writeFile(folders.tempDir(), "a rider's file\n"));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(folders.tempDir()).constData(), 0600), 0);
    QVERIFY(!AgentFolders::makeOwnDir(folders.tempDir() + "/unzip"));
    struct stat info;
    QCOMPARE(::lstat(QFile::encodeName(folders.tempDir()).constData(), &info), 0);
    QVERIFY(kind == "file" ? S_ISREG(info.st_mode) : S_ISFIFO(info.st_mode));
    QCOMPARE(QDir(folders.dataDir()).entryList({"temp.aside-*"}, QDir::AllEntries | QDir::System),
             QStringList());
}

QTEST_GUILESS_MAIN(TestAgentFolders)
#include "tst_agentfolders.moc"
