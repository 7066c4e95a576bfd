/*
 * Tests DeviceWriteRecord's record of a running device write and its list of unfinished-update
 * marks. init() gives each test a fresh temporary data folder, makes its temp folder and sets the
 * archive program through PlatformOverride. The record tests start a real sleep process so that
 * pid, start time and boot id name a live process, then kill it or alter the entry to get each
 * case. The mark tests write lists through setUnfinished and read them back through unfinished(),
 * or put a damaged entry at unfinishedPath() and expect an empty list.
 */
#include "core/AgentFolders.h"
#include "core/DeviceWriteRecord.h"
#include "platform/Platform.h"
#include "platform/RunningProcess.h"
#include "support/HangGuard.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// The record of the device write that may outlive the agent, and the marks of the devices whose update did
// not finish: a record of ours whose program no longer runs is an unfinished update; a record naming a
// program that runs as recorded but is no unpack of ours, or another program, is none. The marks are
// bounded, whole, and what someone else left under their name hangs and counts nothing.
class TestDeviceWriteRecord : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test, so no test sees another's record or marks.
    void init();
    void cleanup();
    void endedWriteIsOurs_data();
    void endedWriteIsOurs();
    void recordNamesTheDevice_data();
    void recordNamesTheDevice();
    void marksAreKeptBounded();
    void damagedMarksCountNothing_data();
    void damagedMarksCountNothing();

private:
    // The current test's data folder, replaced in init and removed in cleanup.
    std::unique_ptr<QTemporaryDir> m_pData;
    PlatformOverride m_platform;
};

namespace
{
// The program a record's sProgram must name to count as ours; set into the platform in init.
const QString g_sProgram = "/usr/bin/7zz";
// A drive path ending in a slash; isOnDevice matches paths inside it.
const QString g_sDrive = "/media/ZEQ_SYSTEM/";
const QString g_sUuid = "0123456789ABCDEF";
} // namespace

void TestDeviceWriteRecord::init()
{
    m_pData.reset(new QTemporaryDir);
    QVERIFY(m_pData->isValid());
    AgentFolders::setDataDir(m_pData->path());
    QVERIFY(AgentFolders::makeOwnDir(AgentFolders::tempDir()));
    m_platform.setArchiveProgram(g_sProgram);
}

void TestDeviceWriteRecord::cleanup()
{
    // Deletes the folder and everything in it after each test.
    m_pData.reset();
}

// bEnded is true only when the entry names our program and the process it recorded no longer runs
// as recorded.
void TestDeviceWriteRecord::endedWriteIsOurs_data()
{
    QTest::addColumn<QString>("sCase");
    QTest::addColumn<bool>("bEnded");
    QTest::newRow("our program, ended") << "ended" << true;
    QTest::newRow("our program, another boot") << "another boot" << true;
    QTest::newRow("our program's id runs as another program") << "runs" << false;
    QTest::newRow("another program, ended") << "another program" << false;
}

void TestDeviceWriteRecord::endedWriteIsOurs()
{
    QFETCH(QString, sCase);
    QFETCH(bool, bEnded);
    QProcess process;
    // A real process gives a pid, start time and boot id that match something running.
    process.start("sleep", {"600"});
    QVERIFY(process.waitForStarted());
    DeviceWriteRecord::Entry entry;
    entry.nPid = process.processId();
    entry.nStartTime = RunningProcess::startTime(entry.nPid);
    entry.bootId = RunningProcess::bootId();
    entry.sDrive = g_sDrive;
    entry.sDevice = g_sUuid;
    entry.sProgram = sCase == "another program" ? QString("/usr/bin/editor") : g_sProgram;
    // A boot id other than the current one, so the recorded process cannot be the one now running
    // under that pid.
    if (sCase == "another boot")
        entry.bootId = "00000000-0000-0000-0000-000000000000";
    // In these two cases the process ends before the checks; in the others it keeps running.
    if (sCase == "ended" || sCase == "another program") {
        process.kill();
        QVERIFY(process.waitForFinished());
    }
    // Never a running write, since the process that runs is sleep, not the recorded program.
    QVERIFY(!DeviceWriteRecord::namesRunningWrite(entry));
    QCOMPARE(DeviceWriteRecord::namesEndedWrite(entry), bEnded);
    // Ends the process in the cases that left it running; in the others it has already ended.
    process.kill();
    process.waitForFinished();
}

void TestDeviceWriteRecord::recordNamesTheDevice_data()
{
    QTest::addColumn<QString>("sDevice");
    QTest::addColumn<QString>("sDrive");
    QTest::addColumn<QString>("sUuid");
    QTest::addColumn<QStringList>("lstDrive");
    QTest::addColumn<bool>("bOn");
    const QStringList lstDrive{g_sDrive, "/media/ZEQ_DATA/"};
    // With a uuid recorded, only a matching uuid counts; with none, the write is on the device
    // when its drive path lies under one of lstDrive, whatever the uuid.
    QTest::newRow("the same device") << g_sUuid << g_sDrive << g_sUuid << lstDrive << true;
    QTest::newRow("another device at the same drive")
        << g_sUuid << g_sDrive << "FEDCBA9876543210" << lstDrive << false;
    QTest::newRow("no device named: its drive") << QString() << g_sDrive + "Korvo/Map"
                                                << "X" << lstDrive << true;
    QTest::newRow("no device named: another drive")
        << QString() << "/media/OTHER/" << g_sUuid << lstDrive << false;
}

void TestDeviceWriteRecord::recordNamesTheDevice()
{
    QFETCH(QString, sDevice);
    QFETCH(QString, sDrive);
    QFETCH(QString, sUuid);
    QFETCH(QStringList, lstDrive);
    QFETCH(bool, bOn);
    QCOMPARE(DeviceWriteRecord::isOnDevice(sDevice, sDrive, sUuid, lstDrive), bOn);
    // The device is written into the record and read back as written.
    QProcess process;
    process.start("sleep", {"600"});
    QVERIFY(process.waitForStarted());
    // write is given the live sleep process's pid; an empty device must come back empty.
    QVERIFY(DeviceWriteRecord::write(process.processId(), sDrive, sDevice));
    DeviceWriteRecord::Entry entry;
    QVERIFY(DeviceWriteRecord::read(&entry));
    QCOMPARE(entry.sDevice, sDevice);
    QCOMPARE(entry.sDrive, sDrive);
    process.kill();
    process.waitForFinished();
}

void TestDeviceWriteRecord::marksAreKeptBounded()
{
    QList<DeviceWriteRecord::Unfinished> lstMarks;
    // 40 marks: a device on odd n and an empty one on even n, told on every third.
    for (int n = 0; n < 40; ++n) {
        DeviceWriteRecord::Unfinished mark;
        mark.sDevice = n % 2 ? QString("UUID %1").arg(n) : QString();
        mark.sDrive = QString("/media/WENDO %1/").arg(n);
        mark.bTold = n % 3 == 0;
        lstMarks.append(mark);
    }
    QVERIFY(DeviceWriteRecord::setUnfinished(lstMarks));
    const QList<DeviceWriteRecord::Unfinished> lstRead = DeviceWriteRecord::unfinished();
    // The newest are kept, as written.
    QCOMPARE(lstRead.size(), 16);
    for (int n = 0; n < lstRead.size(); ++n) {
        const DeviceWriteRecord::Unfinished& written = lstMarks.at(lstMarks.size() - 16 + n);
        QCOMPARE(lstRead.at(n).sDevice, written.sDevice);
        QCOMPARE(lstRead.at(n).sDrive, written.sDrive);
        QCOMPARE(lstRead.at(n).bTold, written.bTold);
    }
    QVERIFY(QFileInfo(DeviceWriteRecord::unfinishedPath()).size() < 4096);
    // None left: no file.
    QVERIFY(DeviceWriteRecord::setUnfinished({}));
    QVERIFY(!QFile::exists(DeviceWriteRecord::unfinishedPath()));
    QCOMPARE(DeviceWriteRecord::unfinished().size(), 0);
}

void TestDeviceWriteRecord::damagedMarksCountNothing_data()
{
    QTest::addColumn<QString>("sKind");
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("3 GB") << "large";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a link to a list of marks") << "link";
}

void TestDeviceWriteRecord::damagedMarksCountNothing()
{
    QFETCH(QString, sKind);
    const QString sPath = DeviceWriteRecord::unfinishedPath();
    const QString sElsewhere = m_pData->filePath("elsewhere");
    // A well-formed list with one mark, the target of the link case, so even a link to valid
    // content must count nothing.
    QVERIFY(TestFolders::writeFile(sElsewhere, "wendo-unfinishedupdates 1\n0 " + g_sUuid.toUtf8() + " -\n"));
    if (sKind == "garbage") {
        QVERIFY(TestFolders::writeFile(sPath, "\x01\x02 nothing of ours\n0 a\n"));
    } else if (sKind == "large") {
        QFile file(sPath);
        // 3LL keeps the product 64-bit: 3 × 1000³ is 3 000 000 000, past the largest int of 2 147
        // 483 647.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(3LL * 1000 * 1000 * 1000));
    } else if (sKind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(sPath).constData(), 0600), 0);
    } else if (sKind == "folder") {
        QVERIFY(QDir().mkpath(sPath));
    } else {
        QVERIFY(QFile::link(sElsewhere, sPath));
    }
    QList<DeviceWriteRecord::Unfinished> lstRead;
    // Run under HangGuard because reading a FIFO would block.
    QVERIFY(HangGuard::finishes([&lstRead] { lstRead = DeviceWriteRecord::unfinished(); }));
    QCOMPARE(lstRead.size(), 0);
}

QTEST_GUILESS_MAIN(TestDeviceWriteRecord)
#include "tst_devicewriterecord.moc"
