#include "platform/DetachedRenames.h"
#include "platform/HeldInhibitor.h"
#include "platform/LockFile.h"
#include "support/AppendOnlyFolder.h"
#include "support/BackupTestDevice.h"
#include "support/FuseDrive.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace
{
DetachedRenames::Step rename(const QString& sFrom, const QString& sTo)
{
    DetachedRenames::Step step;
    step.sFrom = sFrom;
    step.sTo = sTo;
    return step;
}

DetachedRenames::Step makeFolder(const QString& sFolder)
{
    DetachedRenames::Step step;
    step.bMakeFolder = true;
    step.sTo = sFolder;
    return step;
}

// A folder "old" with a file, a folder "new" with another: the swap of a restore in small.
QList<DetachedRenames::Step> swapIn(const QString& sRoot)
{
    return {makeFolder(sRoot + "/aside"), rename(sRoot + "/old/a.txt", sRoot + "/aside/a.txt"),
            rename(sRoot + "/new/a.txt", sRoot + "/old/a.txt")};
}
} // namespace

// A list of folder creations and renames carried out by a child process of its own: all made, or, when
// one fails, all undone; and carried through when the caller stops waiting (as when the agent ends).
class TestDetachedRenames : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyStepMade();
    void failedStepUndoesTheOthers();
    void failedUndoLeavesNoOtherStepMade();
    void goesOnWhenTheCallerStops();
    void holdLastsAsLongAsTheChild();

private:
    QTemporaryDir m_root;
};

void TestDetachedRenames::init()
{
    QDir(m_root.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_root.path()));
    QVERIFY(TestFolders::writeFile(m_root.path() + "/old/a.txt", "old"));
    QVERIFY(TestFolders::writeFile(m_root.path() + "/new/a.txt", "new"));
}

void TestDetachedRenames::everyStepMade()
{
    QCOMPARE(DetachedRenames::run(swapIn(m_root.path()), -1, 10000), DetachedRenames::DONE);
    QCOMPARE(TestFolders::readFile(m_root.path() + "/old/a.txt"), QByteArray("new"));
    QCOMPARE(TestFolders::readFile(m_root.path() + "/aside/a.txt"), QByteArray("old"));
}

void TestDetachedRenames::failedStepUndoesTheOthers()
{
    const QMap<QString, QByteArray> before = BackupTestDevice::snapshot(m_root.path());
    QList<DetachedRenames::Step> steps = swapIn(m_root.path());
    // The last step would replace an entry that exists: it fails, and the two before it are undone.
    steps.append(rename(m_root.path() + "/old/a.txt", m_root.path() + "/aside/a.txt"));
    QCOMPARE(DetachedRenames::run(steps, -1, 10000), DetachedRenames::UNDONE);
    QCOMPARE(BackupTestDevice::snapshot(m_root.path()), before);
}

// An entry that cannot go back (here: it went into a folder that gives nothing up) stays where the step
// put it; every other step is still undone, the ones before it as the ones after it.
void TestDetachedRenames::failedUndoLeavesNoOtherStepMade()
{
    const QString sRoot = m_root.path();
    for (const char* szName : {"b.txt", "c.txt"})
        QVERIFY(TestFolders::writeFile(sRoot + "/old/" + szName, szName));
    QVERIFY(QDir().mkpath(sRoot + "/stuck"));
    AppendOnlyFolder stuck(sRoot + "/stuck");
    if (!stuck.isLocked())
        QSKIP(qPrintable("no append-only folder here: " + stuck.why()));
    const QList<DetachedRenames::Step> steps = {makeFolder(sRoot + "/aside"),
                                                rename(sRoot + "/old/a.txt", sRoot + "/aside/a.txt"),
                                                rename(sRoot + "/old/b.txt", sRoot + "/stuck/b.txt"),
                                                rename(sRoot + "/old/c.txt", sRoot + "/aside/c.txt"),
                                                // Replaces an entry that exists: fails, and the undo begins.
                                                rename(sRoot + "/new/a.txt", sRoot + "/stuck/b.txt")};
    QCOMPARE(DetachedRenames::run(steps, -1, 10000), DetachedRenames::MIXED);
    QCOMPARE(TestFolders::readFile(sRoot + "/stuck/b.txt"), QByteArray("b.txt"));
    QVERIFY(!QFileInfo::exists(sRoot + "/old/b.txt"));
    QCOMPARE(TestFolders::readFile(sRoot + "/old/a.txt"), QByteArray("old"));
    QCOMPARE(TestFolders::readFile(sRoot + "/old/c.txt"), QByteArray("c.txt"));
    QVERIFY(!QFileInfo::exists(sRoot + "/aside"));
}

void TestDetachedRenames::goesOnWhenTheCallerStops()
{
    const QString sLock = m_root.path() + "/swap.lock";
    std::unique_ptr<LockFile> pLock(new LockFile(sLock));
    QVERIFY(pLock->tryLock());
    const std::atomic<bool> bStop{true};
    const DetachedRenames::Result result =
        DetachedRenames::run(swapIn(m_root.path()), pLock->descriptor(), 10000, &bStop);
    QVERIFY(result == DetachedRenames::STOPPED || result == DetachedRenames::DONE);
    pLock.reset(); // the caller lets go, as an agent that ends
    // The child holds the lock it was given until its end: once the lock is free, the swap is whole.
    QTRY_VERIFY(LockFile(sLock).tryLock());
    QCOMPARE(TestFolders::readFile(m_root.path() + "/old/a.txt"), QByteArray("new"));
    QCOMPARE(TestFolders::readFile(m_root.path() + "/aside/a.txt"), QByteArray("old"));
}

// The desktop's hold (here a pipe's write end standing for logind's descriptor) is the child's too: the
// caller that lets go while the child still renames, as an agent that ends, leaves the hold with the child,
// which lets it go at its own end. The drive's renames are slow, so the child is still at work when the
// caller lets go.
void TestDetachedRenames::holdLastsAsLongAsTheChild()
{
    FuseDrive drive;
    drive.setRenameDelay(2000000);
    drive.setRecording(true);
    QString sWhy;
    if (!drive.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    const QString sRoot = drive.root() + "swap";
    QVERIFY(TestFolders::writeFile(sRoot + "/old/a.txt", "old"));
    QVERIFY(TestFolders::writeFile(sRoot + "/new/a.txt", "new"));
    int nHold[2];
    QCOMPARE(::pipe2(nHold, O_CLOEXEC | O_NONBLOCK), 0);
    HeldInhibitor::set(nHold[1], "Restoring the Wendo 500");
    const QString sLock = m_root.path() + "/swap.lock";
    std::unique_ptr<LockFile> pLock(new LockFile(sLock));
    QVERIFY(pLock->tryLock());
    const std::atomic<bool> bStop{true};
    QCOMPARE(DetachedRenames::run(swapIn(sRoot), pLock->descriptor(), 0, &bStop), DetachedRenames::STOPPED);
    HeldInhibitor::clear(nHold[1]);
    ::close(nHold[1]);
    pLock.reset();
    // Every holder gone ends the hold: the read end then reads the end of the file.
    const auto isLetGo = [&nHold] {
        char buffer[8];
        return ::read(nHold[0], buffer, sizeof buffer) == 0;
    };
    // Once the child renames, it has closed every descriptor it was not given.
    const auto renaming = [&drive] {
        const QList<FuseDrive::Call> calls = drive.calls();
        return std::any_of(calls.begin(), calls.end(),
                           [](const FuseDrive::Call& call) { return call.sKind == "rename"; });
    };
    QVERIFY(QTest::qWaitFor(renaming, 60000));
    const bool bLetGo = isLetGo();
    // The child still holds the lock it was given: it was at work when the hold was looked at.
    QVERIFY2(!LockFile(sLock).tryLock(), "the child ended before the hold was looked at");
    QVERIFY2(!bLetGo, "the hold ended with the caller");
    QTRY_VERIFY_WITH_TIMEOUT(LockFile(sLock).tryLock(), 60000);
    QVERIFY(isLetGo());
    ::close(nHold[0]);
    QCOMPARE(TestFolders::readFile(sRoot + "/old/a.txt"), QByteArray("new"));
}

QTEST_GUILESS_MAIN(TestDetachedRenames)
#include "tst_detachedrenames.moc"
