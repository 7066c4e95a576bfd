#include "core/AgentTiming.h"
#include "net/UnzipJob.h"
#include "platform/ArchiveTool.h"
#include "platform/Platform.h"
#include "support/FakeArchivePrograms.h"
#include "support/FuseDrive.h"
#include "support/SmallVolume.h"
#include "support/SystemTools.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace
{
const int g_nFiles = 6;

// Every file below sRoot with its content, by relative path.
QMap<QString, QByteArray> contentsBelow(const QString& sRoot)
{
    QMap<QString, QByteArray> contents;
    QDirIterator it(sRoot, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sPath = it.next();
        contents.insert(QDir(sRoot).relativeFilePath(sPath), TestFolders::readFile(sPath));
    }
    return contents;
}

bool isRunning(qint64 nPid)
{
    const QByteArray stat = TestFolders::readFile(QString("/proc/%1/stat").arg(nPid));
    const int nClose = stat.lastIndexOf(')');
    return nClose > 0 && stat.mid(nClose + 2, 1) != "Z";
}
} // namespace

// An unpack onto a real drive whose device is slow to take a file back, or whose program is stopped,
// with the archive program run directly or by a script that starts it as its child.
class TestUnzipDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void slowCloseIsProgress_data();
    void slowCloseIsProgress();
    void stoppedProgramEndsWithItsGroup_data();
    void stoppedProgramEndsWithItsGroup();
    void heldFileCall_data();
    void heldFileCall();

private:
    QString program(bool bWrapper, const QString& sPidFile);
    // Runs the unpack onto the drive to its one report.
    QList<QVariant> unpack(const QString& sTarget, const std::function<void()>& whileRunning = {});

    TestFolders m_folders;
    QTemporaryDir m_dir;
    QString m_sRealProgram;
    QMap<QString, QByteArray> m_source;
    FakeArchivePrograms m_programs;
};

void TestUnzipDevice::initTestCase()
{
    m_sRealProgram = ArchiveTool::findProgram(QString());
    if (m_sRealProgram.isEmpty())
        QSKIP("no 7-Zip installed");
    QVERIFY(m_dir.isValid());
    qRegisterMetaType<QProcess::ExitStatus>();
    for (int i = 0; i < g_nFiles; ++i) {
        QByteArray content;
        for (int j = 0; j < 20000; ++j)
            content += QByteArray::number((i + 1) * j) + ' ';
        QVERIFY(TestFolders::writeFile(m_dir.filePath(QString("src/part%1.img").arg(i)), content));
    }
    m_source = contentsBelow(m_dir.filePath("src"));
    QString sWhy;
    QVERIFY2(SystemTools::run(m_sRealProgram,
                              {"a", "-mx1", m_dir.filePath("map.7z"), m_dir.filePath("src") + "/*"}, &sWhy),
             qPrintable(sWhy));
}

void TestUnzipDevice::cleanup()
{
    AgentTiming::resetDefaults();
}

// The archive program itself (its process id written first), or a script that starts it as its child
// and waits for it, as a "7z" on PATH may (the child's id written).
QString TestUnzipDevice::program(bool bWrapper, const QString& sPidFile)
{
    if (!bWrapper)
        return m_programs.script("direct7z",
                                 QString("echo $$ > '%1'\nexec '%2' \"$@\"\n").arg(sPidFile, m_sRealProgram));
    return m_programs.script(
        "wrapper7z",
        QString("'%2' \"$@\" &\nchild=$!\necho $child > '%1'\nwait $child\n").arg(sPidFile, m_sRealProgram));
}

QList<QVariant> TestUnzipDevice::unpack(const QString& sTarget, const std::function<void()>& whileRunning)
{
    UnzipJob job(m_dir.filePath("map.7z"), sTarget);
    QSignalSpy finished(&job, &UnzipJob::emitProcFinish);
    job.start();
    if (whileRunning)
        whileRunning();
    // Only a guard: the job reports by itself.
    if (finished.isEmpty() && !finished.wait(240000))
        return {};
    return finished.value(0);
}

void TestUnzipDevice::slowCloseIsProgress_data()
{
    QTest::addColumn<bool>("wrapper");
    QTest::newRow("7z itself") << false;
    QTest::newRow("7z started by a script") << true;
}

// A close() on the drive takes several times the bound while the device writes the file back: the
// program waits for its device, it is not stuck. The unpack ends by itself, every file whole.
void TestUnzipDevice::slowCloseIsProgress()
{
    QFETCH(bool, wrapper);
    FuseDrive drive;
    // One close lasts more than twice the bound. The bound itself stays long enough that a loaded
    // machine, whose disk may hold the drive's other calls (creating the next file) for seconds, is no
    // stall; one slow close is enough to show it.
    drive.setSlowClose(20000);
    drive.setSlowCloses(1);
    QString sWhy;
    if (!drive.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    AgentTiming::set(AgentTiming::ARCHIVE_WATCHDOG, 8000);
    AgentTiming::set(AgentTiming::ARCHIVE_CALL_WATCHDOG, 600000);
    PlatformOverride platform;
    platform.setArchiveProgram(program(wrapper, m_dir.filePath("pid")));
    const QList<QVariant> report = unpack(drive.root() + "Map");
    QCOMPARE(report.value(0).toInt(), 0);
    QCOMPARE(report.value(1).value<QProcess::ExitStatus>(), QProcess::NormalExit);
    QCOMPARE(contentsBelow(drive.backing() + "/Map"), m_source);
}

void TestUnzipDevice::stoppedProgramEndsWithItsGroup_data()
{
    QTest::addColumn<bool>("wrapper");
    QTest::newRow("7z itself stopped") << false;
    QTest::newRow("7z stopped under a script that waits for it") << true;
}

// The program that writes is stopped half-way: the job ends as stuck, every process of its group is gone,
// and nothing reaches the drive after the report.
void TestUnzipDevice::stoppedProgramEndsWithItsGroup()
{
    QFETCH(bool, wrapper);
    FuseDrive drive;
    drive.setSlowClose(200); // a close at a time: the program is stopped between two files
    QString sWhy;
    if (!drive.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    AgentTiming::set(AgentTiming::ARCHIVE_WATCHDOG, 500);
    PlatformOverride platform;
    const QString sPidFile = m_dir.filePath("pid");
    QFile::remove(sPidFile);
    platform.setArchiveProgram(program(wrapper, sPidFile));
    qint64 nWriter = 0;
    const QList<QVariant> report = unpack(drive.root() + "Map", [&] {
        QTRY_VERIFY_WITH_TIMEOUT(!contentsBelow(drive.backing() + "/Map").isEmpty(), 120000);
        nWriter = TestFolders::readFile(sPidFile).trimmed().toLongLong();
        if (nWriter > 0) // never 0: that would stop the test's own group
            ::kill(pid_t(nWriter), SIGSTOP);
    });
    QVERIFY(nWriter > 0);
    QCOMPARE(report.value(0).toInt(), int(UnzipJob::NO_PROGRESS));
    const QMap<QString, QByteArray> atReport = contentsBelow(drive.backing() + "/Map");
    QVERIFY(atReport != m_source);
    QTRY_VERIFY_WITH_TIMEOUT(!isRunning(nWriter), 60000);
    QCOMPARE(contentsBelow(drive.backing() + "/Map"), atReport);
}

void TestUnzipDevice::heldFileCall_data()
{
    QTest::addColumn<bool>("blockDevice");
    QTest::addColumn<int>("code");
    QTest::newRow("a write held on a block device that completes nothing")
        << true << int(UnzipJob::NO_PROGRESS);
    QTest::newRow("a close held by a drive on a user-space file system") << false << 0;
}

// The archive program (a stand-in that writes one member) waits inside a file call in the output folder.
// On a block device that completes no writes (a loop-mounted ext4, frozen) the unpack is given up after
// the usual bound, not the far longer call bound; a drive on a user-space file system has no block device
// to tell a slow drive from a dead one, and its close, several bounds long, is waited for.
void TestUnzipDevice::heldFileCall()
{
    QFETCH(bool, blockDevice);
    QFETCH(int, code);
    SmallVolume volume(SmallVolume::EXT4);
    FuseDrive drive;
    drive.setSlowClose(6000);
    QString sWhy;
    if (!(blockDevice ? volume.mount(&sWhy) : drive.mount(&sWhy)))
        QSKIP(qPrintable(sWhy));
    AgentTiming::set(AgentTiming::ARCHIVE_WATCHDOG, 1500);
    AgentTiming::set(AgentTiming::ARCHIVE_CALL_WATCHDOG, 600000);
    const QString sReady = m_dir.filePath("ready");
    const QString sGo = m_dir.filePath("go");
    QFile::remove(sReady);
    QFile::remove(sGo);
    // Opens its member first (opening for a write waits on a frozen volume too), then writes it as its
    // output and closes that.
    PlatformOverride platform;
    platform.setArchiveProgram(m_programs.script(
        "held7z", QString("for a; do case \"$a\" in -o*) out=\"${a#-o}\";; esac; done\n"
                          "exec 3>>\"$out/part0.img\"\n: > '%1'\n"
                          "while [ ! -e '%2' ]; do sleep 0.02; done\nexec 1>&3 3>&-\necho x\nexec 1>&-\n")
                      .arg(sReady, sGo)));
    // A program held in an uninterruptible wait ends only once the volume thaws.
    const auto thawFirst = qScopeGuard([&volume] { volume.thaw(); });
    const QString sTarget = blockDevice ? volume.path() + "/Map" : drive.root() + "Map";
    const QList<QVariant> report = unpack(sTarget, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(sReady), 60000);
        if (blockDevice)
            QVERIFY2(volume.freeze(&sWhy), qPrintable(sWhy));
        QVERIFY(TestFolders::writeFile(sGo, QByteArray()));
    });
    QCOMPARE(report.value(0).toInt(), code);
    if (!blockDevice)
        QCOMPARE(TestFolders::readFile(drive.backing() + "/Map/part0.img"), QByteArray("x\n"));
}

QTEST_GUILESS_MAIN(TestUnzipDevice)
#include "tst_unzipdevice.moc"
