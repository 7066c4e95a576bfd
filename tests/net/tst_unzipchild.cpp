#include "controller/EarlierDeviceWrite.h"
#include "core/AgentFolders.h"
#include "core/AgentTiming.h"
#include "core/DeviceWriteRecord.h"
#include "core/DiskFailure.h"
#include "core/FolderFailure.h"
#include "net/UnzipJob.h"
#include "platform/ArchiveTool.h"
#include "support/FakeLogind.h"
#include "support/FuseDrive.h"
#include "support/PrivateSessionBus.h"
#include "support/SessionScope.h"
#include "support/SystemTools.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

// An agent that ends mid-unpack into its own folder takes the archive program with it: nothing is left
// working for nobody. An unpack onto the device is the other way round: whatever ends the agent (a kill, a
// terminal's hang-up, its display gone), the program finishes the file it writes, so the device keeps no
// cut file; a later start sees that write running, holds off, and ends it only when it makes no progress.
// Nor does the session's end, which signals every process of the session, the writer included; and the
// desktop's hold lasts as long as the write, not as long as the agent.
class TestUnzipChild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void archiveProgramEndsWithTheAgent();
    void deviceWriteOutlivesTheAgent_data();
    void deviceWriteOutlivesTheAgent();
    void stalledEarlierWriteIsEnded();
    void writeCutUnseenIsTheDevicesUnfinishedUpdate();
    void deviceWriteBeginsAfterItsRecord();
    void unrecordedWriteNeverBegins_data();
    void unrecordedWriteNeverBegins();
    void sessionEndLeavesTheFileWhole();
    void holdLastsAsLongAsTheWrite();

private:
    enum AgentEnd { KILL, HANG_UP, DISPLAY_GONE };
    // Starts pAgent as the stand-in agent unpacking onto a slow drive (with lstMore after its usual
    // arguments), through sLauncher when given (a shell command line that ends in exec "$@"), and waits
    // until a megabyte of the big file is on the drive; the program's record is then in *pRecord.
    bool startUnpackOntoSlowDrive(QProcess* pAgent, FuseDrive* pDrive, const QString& sDataDir,
                                  const QStringList& lstMore, DeviceWriteRecord::Entry* pRecord,
                                  const QStringList& lstLauncher = QStringList());
    bool isWholeOn(const FuseDrive& drive) const;
    QString helper() const;
    // Starts the stand-in agent unpacking onto a slow drive and ends it the given way once a megabyte of
    // the big file is on the drive. The archive program is then held (SIGSTOP) and its id returned, or 0.
    qint64 endAgentMidWrite(FuseDrive* pDrive, const QString& sDataDir, AgentEnd eEnd);

    QTemporaryDir m_dir;
    QByteArray m_blob;
};

namespace
{
struct ProcessState {
    qint64 nParent = 0;
    QByteArray name;
    char state = 0;
};

// From /proc/<pid>/stat: "pid (name) state ppid ..."; false once the process is gone.
bool readState(qint64 nPid, ProcessState* pState)
{
    QFile file(QString("/proc/%1/stat").arg(nPid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = file.readAll();
    const int nOpen = line.indexOf('(');
    const int nClose = line.lastIndexOf(')');
    if (nOpen < 0 || nClose < nOpen)
        return false;
    pState->name = line.mid(nOpen + 1, nClose - nOpen - 1);
    const QList<QByteArray> fields = line.mid(nClose + 2).split(' ');
    if (fields.size() < 2)
        return false;
    pState->state = fields.at(0).isEmpty() ? 0 : fields.at(0).at(0);
    pState->nParent = fields.at(1).toLongLong();
    return true;
}

// A process that was reaped, or that died and waits to be (a zombie), no longer runs.
bool isRunning(qint64 nPid)
{
    ProcessState state;
    return readState(nPid, &state) && state.state != 'Z' && state.state != 'X';
}

// The archive program started by nParent, once it runs (after its exec), or 0.
qint64 archiveChildOf(qint64 nParent)
{
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& sEntry : entries) {
        bool bNumber = false;
        const qint64 nPid = sEntry.toLongLong(&bNumber);
        ProcessState state;
        if (bNumber && readState(nPid, &state) && state.nParent == nParent && state.name.startsWith("7z"))
            return nPid;
    }
    return 0;
}
} // namespace

void TestUnzipChild::initTestCase()
{
    const QString sProgram = ArchiveTool::findProgram(QString());
    if (sProgram.isEmpty())
        QSKIP("no 7-Zip installed");
    QVERIFY(m_dir.isValid());
    // 200 MB of zeros pack into a few kilobytes and take the program long enough to unpack.
    QFile big(m_dir.filePath("src/big.img"));
    QVERIFY(QDir().mkpath(m_dir.filePath("src")));
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(200LL * 1000 * 1000));
    big.close();
    QString sWhy;
    QVERIFY2(SystemTools::run(sProgram, {"a", "-mx1", m_dir.filePath("big.7z"), big.fileName()}, &sWhy),
             qPrintable(sWhy));
    QVERIFY(big.remove());

    // What an install writes onto the device: one file of 12 MB, stored as it is.
    m_blob.resize(12000000);
    QRandomGenerator generator(56);
    generator.fillRange(reinterpret_cast<quint32*>(m_blob.data()), m_blob.size() / 4);
    QVERIFY(QDir().mkpath(m_dir.filePath("app/KORVO/App")));
    TestFolders::writeFile(m_dir.filePath("app/KORVO/App/blob.bin"), m_blob);
    QVERIFY2(SystemTools::run(sProgram, {"a", "-mx0", m_dir.filePath("app.7z"), m_dir.filePath("app") + "/*"},
                              &sWhy),
             qPrintable(sWhy));
}

void TestUnzipChild::archiveProgramEndsWithTheAgent()
{
    QProcess agent;
    agent.setProcessChannelMode(QProcess::ForwardedChannels);
    agent.start(helper(), {m_dir.filePath("big.7z"), m_dir.filePath("out"), m_dir.filePath("data")});
    QVERIFY2(agent.waitForStarted(), qPrintable(agent.errorString()));
    const qint64 nAgent = agent.processId();
    qint64 nChild = 0;
    QVERIFY(QTest::qWaitFor([&] { return (nChild = archiveChildOf(nAgent)) != 0; }, 20000));
    // Held still, so it cannot end by finishing its work: only the agent's end may end it.
    QCOMPARE(::kill(pid_t(nChild), SIGSTOP), 0);
    QCOMPARE(::kill(pid_t(nAgent), SIGKILL), 0);
    QVERIFY(agent.waitForFinished(10000));
    const bool bGone = QTest::qWaitFor([nChild] { return !isRunning(nChild); }, 1000);
    if (!bGone)
        ::kill(pid_t(nChild), SIGKILL);
    QVERIFY2(bGone, "the archive program outlived the agent");
}

QString TestUnzipChild::helper() const
{
    return QString::fromLocal8Bit(qgetenv("WENDO_TEST_BIN")) + "/wendo-unzip-helper";
}

bool TestUnzipChild::startUnpackOntoSlowDrive(QProcess* pAgent, FuseDrive* pDrive, const QString& sDataDir,
                                              const QStringList& lstMore, DeviceWriteRecord::Entry* pRecord,
                                              const QStringList& lstLauncher)
{
    // A write of every piece takes a while, as on a slow device.
    pDrive->setWriteDelay(5000);
    QString sWhy;
    if (!pDrive->mount(&sWhy)) {
        qWarning("%s", qPrintable(sWhy));
        return false;
    }
    pAgent->setProcessChannelMode(QProcess::ForwardedChannels);
    const QStringList lstArgs =
        QStringList({m_dir.filePath("app.7z"), pDrive->root(), sDataDir, "device"}) + lstMore;
    if (lstLauncher.isEmpty())
        pAgent->start(helper(), lstArgs);
    else
        pAgent->start(lstLauncher.first(), lstLauncher.mid(1) + QStringList(helper()) + lstArgs);
    if (!pAgent->waitForStarted())
        return false;
    const QString sOnDevice = pDrive->backing() + "/KORVO/App/blob.bin";
    // The program's record names the drive and the device (the helper's UUID); it is written before the
    // program's first byte.
    const auto underWay = [&] {
        return QFileInfo(sOnDevice).size() >= 1000000 && DeviceWriteRecord::read(pRecord) &&
               pRecord->sDrive == pDrive->root() && pRecord->sDevice == "0123456789ABCDEF";
    };
    return QTest::qWaitFor(underWay, 120000);
}

bool TestUnzipChild::isWholeOn(const FuseDrive& drive) const
{
    return TestFolders::readFile(drive.backing() + "/KORVO/App/blob.bin") == m_blob;
}

qint64 TestUnzipChild::endAgentMidWrite(FuseDrive* pDrive, const QString& sDataDir, AgentEnd eEnd)
{
    QProcess agent;
    DeviceWriteRecord::Entry record;
    if (!startUnpackOntoSlowDrive(&agent, pDrive, sDataDir, {}, &record))
        return 0;
    // Held, so that it cannot have finished before the next start looks.
    ::kill(-pid_t(record.nPid), SIGSTOP);
    switch (eEnd) {
    case KILL:
        ::kill(pid_t(agent.processId()), SIGKILL);
        break;
    case HANG_UP:
        ::kill(pid_t(agent.processId()), SIGHUP);
        break;
    case DISPLAY_GONE:
        TestFolders::writeFile(sDataDir + "/exit-now", QByteArray());
        break;
    }
    if (!agent.waitForFinished(30000))
        return 0;
    return record.nPid;
}

void TestUnzipChild::deviceWriteOutlivesTheAgent_data()
{
    QTest::addColumn<int>("eEnd");
    QTest::newRow("killed") << int(KILL);
    QTest::newRow("terminal hung up") << int(HANG_UP);
    QTest::newRow("display gone") << int(DISPLAY_GONE);
}

void TestUnzipChild::deviceWriteOutlivesTheAgent()
{
    QFETCH(int, eEnd);
    QTemporaryDir data;
    AgentFolders::setDataDir(data.path());
    AgentFolders::setProgramDir(data.path());
    FuseDrive drive;
    const qint64 nProgram = endAgentMidWrite(&drive, data.path(), AgentEnd(eEnd));
    if (nProgram == 0 && ::geteuid() != 0)
        QSKIP("the slow drive needs root (FUSE)");
    QVERIFY2(nProgram > 0, "the unpack onto the drive did not get under way");
    QVERIFY2(isRunning(nProgram), "the archive program ended with the agent");

    // The next start finds the write still running and holds off until it has ended.
    EarlierDeviceWrite earlier;
    QSignalSpy changes(&earlier, &EarlierDeviceWrite::changed);
    earlier.start();
    QTRY_COMPARE(changes.count(), 1);
    QVERIFY(earlier.isRunning());
    QCOMPARE(earlier.drive(), drive.root());
    ::kill(-pid_t(nProgram), SIGCONT);
    QTRY_COMPARE_WITH_TIMEOUT(changes.count(), 2, 180000);
    QVERIFY(!earlier.isRunning());
    QVERIFY(!QFile::exists(DeviceWriteRecord::path()));
    QVERIFY(!QFile::exists(DeviceWriteRecord::outputPath()));

    QVERIFY2(isWholeOn(drive), "the file on the device is not the one in the archive");
}

// A write left running that no longer moves (its device stopped taking data, here: held) is ended within
// the archive program's usual bound, and the agent is free to write again.
void TestUnzipChild::stalledEarlierWriteIsEnded()
{
    QTemporaryDir data;
    AgentFolders::setDataDir(data.path());
    AgentFolders::setProgramDir(data.path());
    FuseDrive drive;
    const qint64 nProgram = endAgentMidWrite(&drive, data.path(), KILL);
    if (nProgram == 0 && ::geteuid() != 0)
        QSKIP("the slow drive needs root (FUSE)");
    QVERIFY(nProgram > 0);
    AgentTiming::set(AgentTiming::ARCHIVE_WATCHDOG, 500);
    EarlierDeviceWrite earlier;
    QSignalSpy changes(&earlier, &EarlierDeviceWrite::changed);
    earlier.start();
    QTRY_COMPARE(changes.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(changes.count(), 2, 60000);
    QVERIFY(!earlier.isRunning());
    QVERIFY(!isRunning(nProgram));
    QVERIFY(!QFile::exists(DeviceWriteRecord::path()));
    AgentTiming::resetDefaults();
}

// The agent killed mid-write, and its archive program killed too before the write could end (the session's
// SIGKILL, a crash): the next start finds the record of a write that no longer runs. The update on that
// device did not finish (the file it wrote in place is cut): it is marked for that device, by its UUID,
// and for no other device, also one at the same drive.
void TestUnzipChild::writeCutUnseenIsTheDevicesUnfinishedUpdate()
{
    QTemporaryDir data;
    AgentFolders::setDataDir(data.path());
    AgentFolders::setProgramDir(data.path());
    FuseDrive drive;
    const qint64 nProgram = endAgentMidWrite(&drive, data.path(), KILL);
    if (nProgram == 0 && ::geteuid() != 0)
        QSKIP("the slow drive needs root (FUSE)");
    QVERIFY(nProgram > 0);
    ::kill(-pid_t(nProgram), SIGKILL);
    ::kill(-pid_t(nProgram), SIGCONT);
    QTRY_VERIFY_WITH_TIMEOUT(!isRunning(nProgram), 60000);
    QVERIFY(!isWholeOn(drive));

    EarlierDeviceWrite earlier;
    QSignalSpy marks(&earlier, &EarlierDeviceWrite::unfinishedChanged);
    earlier.start();
    QTRY_VERIFY(marks.count() >= 1);
    QVERIFY(!earlier.isRunning());
    QVERIFY(!QFile::exists(DeviceWriteRecord::path()));
    QVERIFY(earlier.isUnfinishedOn("0123456789ABCDEF", {}));
    QVERIFY(!earlier.isUnfinishedOn("FEDCBA9876543210", {drive.root()}));
    QCOMPARE(DeviceWriteRecord::unfinished().size(), 1);
    // Told once: the mark says so for the next start too.
    QVERIFY(earlier.takeUntoldOn("0123456789ABCDEF", {}));
    QVERIFY(!earlier.takeUntoldOn("0123456789ABCDEF", {}));
    QTRY_VERIFY(DeviceWriteRecord::unfinished().value(0).bTold);
    // An install completed on the device: its update is whole again.
    earlier.installedOn("0123456789ABCDEF", {});
    QTRY_VERIFY(!earlier.isUnfinishedOn("0123456789ABCDEF", {}));
    QVERIFY(!QFile::exists(DeviceWriteRecord::unfinishedPath()));
}

// The program that writes onto the device begins only once its record is on disk: an agent that ends in
// between lets it go unrun, so no write outlives the agent that its next start cannot know of. Here a "7z"
// beside the program looks for the record as the first thing it does.
void TestUnzipChild::deviceWriteBeginsAfterItsRecord()
{
    QTemporaryDir data;
    AgentFolders::setDataDir(data.path());
    const QString sSeen = data.filePath("seen");
    const QByteArray script = "#!/bin/sh\nif [ -f '" + QFile::encodeName(DeviceWriteRecord::path()) +
                              "' ]; then echo recorded; else echo not recorded; fi >'" +
                              QFile::encodeName(sSeen) + "'\n";
    QVERIFY(TestFolders::writeFile(data.filePath("7z"), script));
    QVERIFY(
        QFile::setPermissions(data.filePath("7z"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcess agent;
    agent.start(helper(), {m_dir.filePath("app.7z"), data.filePath("drive"), data.path(), "device"});
    QVERIFY(agent.waitForFinished(30000));
    QCOMPARE(agent.exitCode(), 0);
    QCOMPARE(TestFolders::readFile(sSeen), QByteArray("recorded\n"));
    // The record went with the program.
    QVERIFY(!QFile::exists(DeviceWriteRecord::path()));
    // The program's output went to a file: nothing tried to read it from the program as from a pipe.
    const QByteArray errors = agent.readAllStandardError();
    QVERIFY2(!errors.contains("QIODevice"), errors.constData());
}

void TestUnzipChild::unrecordedWriteNeverBegins_data()
{
    QTest::addColumn<bool>("bFolderRefused");
    QTest::newRow("the record cannot be written") << false;
    QTest::newRow("no folder for the record") << true;
}

// A write the agent could not record is one its next start would not know of: the program never runs, and
// the unpack ends naming the computer's disk, or the folder of ours that stood in the way.
void TestUnzipChild::unrecordedWriteNeverBegins()
{
    QFETCH(bool, bFolderRefused);
    QTemporaryDir data;
    AgentFolders::setDataDir(data.path());
    const QString sRan = data.filePath("ran");
    QVERIFY(TestFolders::writeFile(data.filePath("7z"),
                                   "#!/bin/sh\necho ran >'" + QFile::encodeName(sRan) + "'\n"));
    QVERIFY(
        QFile::setPermissions(data.filePath("7z"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Something that is no folder where the temporary folder belongs; or a folder where the record goes.
    if (bFolderRefused)
        QVERIFY(TestFolders::writeFile(AgentFolders::tempDir(), "a file"));
    else
        QVERIFY(QDir().mkpath(DeviceWriteRecord::path()));
    QProcess agent;
    agent.start(helper(), {m_dir.filePath("app.7z"), data.filePath("drive"), data.path(), "device"});
    QVERIFY(agent.waitForFinished(30000));
    const QString sExpected =
        bFolderRefused ? FolderFailure::result(AgentFolders::tempDir()) : DiskFailure::RESULT;
    QCOMPARE(QString::fromUtf8(agent.readAllStandardOutput().trimmed()),
             QString("%1 %2").arg(UnzipJob::NOT_RECORDED).arg(sExpected));
    QVERIFY2(!QFile::exists(sRan), "the archive program ran");
}

// The service manager ends a session by SIGTERM to every process of its scopes, and SIGKILL to those left
// after its stop time-out: the write onto the device finishes meanwhile, whole.
void TestUnzipChild::sessionEndLeavesTheFileWhole()
{
    QTemporaryDir data;
    AgentFolders::setDataDir(data.path());
    AgentFolders::setProgramDir(data.path());
    SessionScope scope;
    QString sWhy;
    if (!scope.make(&sWhy))
        QSKIP(qPrintable(sWhy));
    FuseDrive drive;
    QProcess agent;
    DeviceWriteRecord::Entry record;
    const QStringList lstInScope = {"/bin/sh", "-c", "echo $$ >\"$0\" && exec \"$@\"", scope.procsFile()};
    const bool bUnderWay = startUnpackOntoSlowDrive(&agent, &drive, data.path(), {}, &record, lstInScope);
    if (!bUnderWay && ::geteuid() != 0)
        QSKIP("the slow drive needs root (FUSE)");
    QVERIFY2(bUnderWay, "the unpack onto the drive did not get under way");
    QVERIFY(scope.processes().contains(record.nPid));
    // Held, so that the signal comes while it still writes; it finds the signal when it goes on.
    ::kill(-pid_t(record.nPid), SIGSTOP);
    scope.signalAll(SIGTERM);
    ::kill(-pid_t(record.nPid), SIGCONT);
    // The stop time-out: what is still there then is killed. The writer that ends by itself ends it early.
    const bool bEnded = QTest::qWaitFor([&scope] { return scope.processes().isEmpty(); }, 30000);
    scope.signalAll(SIGKILL);
    QTRY_COMPARE_WITH_TIMEOUT(agent.state(), QProcess::NotRunning, 30000);
    QVERIFY2(bEnded, "the writer was still writing when the session's stop time-out ended it");
    QVERIFY2(isWholeOn(drive), "the file on the device is not the one in the archive");
}

// The desktop's hold lasts as long as the write: an agent killed mid-write leaves it with the program, which
// lets it go when it ends. logind answers late here, after the unpack was asked to start.
void TestUnzipChild::holdLastsAsLongAsTheWrite()
{
    PrivateSessionBus bus;
    if (!bus.start())
        QSKIP(qPrintable("no bus of our own: " + bus.failure()));
    FakeLogind logind;
    logind.setAnswerDelay(500);
    QVERIFY(logind.start(bus.address()));
    QTemporaryDir data;
    AgentFolders::setDataDir(data.path());
    AgentFolders::setProgramDir(data.path());
    FuseDrive drive;
    QProcess agent;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SYSTEM_BUS_ADDRESS", bus.address());
    agent.setProcessEnvironment(environment);
    DeviceWriteRecord::Entry record;
    const bool bUnderWay = startUnpackOntoSlowDrive(&agent, &drive, data.path(), {"hold"}, &record);
    if (!bUnderWay && ::geteuid() != 0)
        QSKIP("the slow drive needs root (FUSE)");
    QVERIFY2(bUnderWay, "the unpack onto the drive did not get under way");
    // Held, so that it cannot have finished when the agent's end is looked at.
    ::kill(-pid_t(record.nPid), SIGSTOP);
    QCOMPARE(logind.inhibitors().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(logind.answeredCount(), 1, 30000);
    QCOMPARE(logind.heldCountNow(), 1);

    ::kill(pid_t(agent.processId()), SIGKILL);
    QVERIFY(agent.waitForFinished(30000));
    QVERIFY2(logind.heldCountNow() == 1, "the hold ended with the agent");
    ::kill(-pid_t(record.nPid), SIGCONT);
    QTRY_VERIFY_WITH_TIMEOUT(!isRunning(record.nPid), 180000);
    QTRY_COMPARE(logind.heldCountNow(), 0);
    QVERIFY2(isWholeOn(drive), "the file on the device is not the one in the archive");
}

QTEST_GUILESS_MAIN(TestUnzipChild)
#include "tst_unzipchild.moc"
