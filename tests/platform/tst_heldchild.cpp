#include "platform/RunningProcess.h"
#include "support/TestFolders.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// A program held until the agent has noted it: an agent that ends before it lets the program go never
// leaves it running (its write would be one that no later start knows of); once released, the program
// runs on after the agent.
class TestHeldChild : public QObject
{
    Q_OBJECT

private slots:
    void agentEndsWhileHeld_data();
    void agentEndsWhileHeld();
};

void TestHeldChild::agentEndsWhileHeld_data()
{
    QTest::addColumn<QString>("sMode");
    QTest::addColumn<bool>("bRuns");
    QTest::newRow("released, then the agent killed") << "release" << true;
    QTest::newRow("the agent killed while it is held") << "die" << false;
}

void TestHeldChild::agentEndsWhileHeld()
{
    QFETCH(QString, sMode);
    QFETCH(bool, bRuns);
    QTemporaryDir dir;
    const QString sMarker = dir.filePath("marker");
    QProcess agent;
    agent.start(QString::fromLocal8Bit(qgetenv("WENDO_TEST_BIN")) + "/wendo-held-child", {sMode, sMarker});
    QVERIFY2(agent.waitForFinished(30000), "the stand-in agent did not end");
    QCOMPARE(agent.exitStatus(), QProcess::CrashExit); // its SIGKILL
    const qint64 nProgram = agent.readAllStandardOutput().trimmed().toLongLong();
    QVERIFY(nProgram > 0);
    // Gone, or a zombie: it has ended either way.
    QTRY_VERIFY_WITH_TIMEOUT(RunningProcess::startTime(nProgram) == 0, 30000);
    QCOMPARE(QFile::exists(sMarker), bRuns);
    if (bRuns)
        QCOMPARE(TestFolders::readFile(sMarker), QByteArray("ran\n"));
}

QTEST_GUILESS_MAIN(TestHeldChild)
#include "tst_heldchild.moc"
