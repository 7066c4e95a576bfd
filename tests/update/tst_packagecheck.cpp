#include "platform/Platform.h"
#include "support/FakeArchivePrograms.h"
#include "support/TestFolders.h"
#include "update/PackageCheck.h"

#include <QtTest>

namespace
{
bool isRunning(qint64 nPid)
{
    const QByteArray stat = TestFolders::readFile(QString("/proc/%1/stat").arg(nPid));
    const int nClose = stat.lastIndexOf(')');
    return nClose > 0 && stat.mid(nClose + 2, 1) != "Z";
}
} // namespace

// A package check given up half-way (its install stopped, the agent ending) takes along what its archive
// program started: a "7z" that is a script leaves no real program running behind it.
class TestPackageCheck : public QObject
{
    Q_OBJECT

private slots:
    void droppedCheckEndsTheWholeProgram();
};

void TestPackageCheck::droppedCheckEndsTheWholeProgram()
{
    TestFolders folders;
    FakeArchivePrograms programs;
    const QString sPidFile = programs.dir() + "/child.pid";
    PlatformOverride platform;
    platform.setArchiveProgram(
        programs.script("wrapper7z", QString("sleep 600 &\necho $! > '%1'\nwait\n").arg(sPidFile)));
    auto* pCheck = new PackageCheck;
    pCheck->start(folders.tempDir() + "/App_1.zip");
    QTRY_VERIFY_WITH_TIMEOUT(TestFolders::readFile(sPidFile).trimmed().toLongLong() > 0, 60000);
    const qint64 nChild = TestFolders::readFile(sPidFile).trimmed().toLongLong();
    QVERIFY(isRunning(nChild));
    delete pCheck;
    QTRY_VERIFY_WITH_TIMEOUT(!isRunning(nChild), 60000);
}

QTEST_GUILESS_MAIN(TestPackageCheck)
#include "tst_packagecheck.moc"
