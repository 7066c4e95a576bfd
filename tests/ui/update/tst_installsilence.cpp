#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentFolders.h"
#include "core/AgentTiming.h"
#include "core/DiskWriteQueue.h"
#include "core/WorkFile.h"
#include "platform/ArchiveTool.h"
#include "platform/DevicePath.h"
#include "support/BackupDialogFixture.h"
#include "support/DriveTree.h"
#include "support/FlushingWriter.h"
#include "support/FuseDrive.h"
#include "support/MachineLoad.h"
#include "support/TestFolders.h"
#include "support/TestHttpServer.h"
#include "support/UiFixture.h"
#include "support/WindowHeartbeat.h"
#include "support/ZipBuilder.h"
#include "ui/main/AgentResources.h"
#include "ui/main/ZeqAgentMainDialog.h"
#include "ui/update/InstallUpdateDialog.h"
#include "ui/update/NewUpdateAvailableDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QtTest>

#include <memory>

namespace
{
const QString g_sSilent =
    "Updates|Your Wendo 500 does not answer. Please disconnect it from your computer and "
    "connect it again, then try again.(E07)";
const QString g_sUpdated = "Updates|Update successfully. Device should have been restarted. If not, please "
                           "disconnect the device now in order to complete the update process.";
// The bounds of the runs: short, since a drive that stopped answers nothing and only they end the job.
constexpr int DEVICE_CALL_MS = 300;
constexpr int ARCHIVE_WATCHDOG_MS = 300;
constexpr int ARCHIVE_CALL_WATCHDOG_MS = 1000;
// The most steps walked: each distinct call (kind and path) of the install's road, up to this many.
constexpr int MOST_STEPS = 60;

// One call the drive received, as a step of the road: where it came (counting from 1) and what it was.
struct Step {
    qint64 nCall = 0;
    QString sKind;
    QString sPath;
};

// What one install run showed.
struct Run {
    int nResult = -2;          // the install dialog's exec
    int nExit = -2;            // the program's exit code, where Exit was chosen
    qint64 nLongestGapMs = -1; // the window's heartbeat
    qint64 nSilentAtMs = -1;   // when the drive was seen to stop answering
    qint64 nBoxAtMs = -1;      // when the result box came
    QStringList lstNotices;
};
} // namespace

// A whole install (a device package, then a map) onto a real drive (a user-space file system that records
// every call with its calling thread), the archives served on 127.0.0.1 and unpacked by the real 7-Zip; and
// the update offer on the same drive. The window's thread never calls into the drive; a drive that stops
// answering at any step of the install's road ends the install within its bound, with the device's box
// once and the window answering throughout, and an Exit chosen meanwhile follows that box.
class TestInstallSilence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noDeviceCallOnTheWindowsThread();
    void offerAsksOffTheWindowsThread_data();
    void offerAsksOffTheWindowsThread();
    void offerOnASilentDriveHoldsOneThread();
    void freeSpacePollOnASilentDriveHoldsOneThread();
    void silenceAtEveryStep();

private:
    // A fresh device tree, work lists and drive (not yet mounted) over the tree.
    bool prepare(DriveTree* pTree);
    void plug(const FuseDrive& drive);
    // Runs the install dialog to its end on drive; with bExit, the main window is open and Exit is chosen
    // from it once the drive stopped answering.
    Run runInstall(FuseDrive& drive, bool bExit);
    static QStringList onMainThread(const QList<FuseDrive::Call>& calls);
    // The threads of this process now.
    static int threadCount();
    static QList<Step> stepsOf(const QList<FuseDrive::Call>& calls);

    std::unique_ptr<FlushingWriter> m_pDiskLoad;
    std::unique_ptr<UiFixture> m_pUi;
    TestHttpServer m_server;
    QByteArray m_app;
    QByteArray m_map;
};

void TestInstallSilence::initTestCase()
{
    qRegisterMetaType<ACTION_STATUS>("ACTION_STATUS");
    if (FlushingWriter::wanted())
        FlushingWriter::keepOnlyAgentDataOnDisk();
    if (ArchiveTool::findProgram(QString()).isEmpty())
        QSKIP("No 7-Zip program (7z, 7zz or 7za) is installed; the set-up scripts install Debian's 7zip.");
    AgentResources::init();
    // Asked for: another program keeps the computer's disk busy with flushes all along, and the window waits
    // for none of them.
    if (FlushingWriter::wanted()) {
        m_pDiskLoad.reset(new FlushingWriter(FlushingWriter::diskFolder()));
        QString sLoadWhy;
        QVERIFY2(m_pDiskLoad->start(&sLoadWhy), qPrintable(sLoadWhy));
    }
    m_pUi.reset(new UiFixture);
    ZipBuilder app;
    app.addFile("KORVO/Program/program.bin", QByteArray(3000, 'p'));
    app.addFile("KORVO/Program/table.bin", QByteArray(2000, 't'));
    m_app = app.bytes();
    ZipBuilder map;
    map.addFile("OSM/a.img", QByteArray(4000, 'a'));
    map.addFile("OSM/b.img", QByteArray(3000, 'b'));
    m_map = map.bytes();
    QVERIFY(m_server.start());
    m_server.setHandler([this](const TestHttpServer::Request& request) {
        // A package whose download never gets an answer holds the install before anything is written.
        if (request.path().endsWith("held.zip"))
            return TestHttpServer::Answer::stall();
        return TestHttpServer::fileAnswer(request, request.path().endsWith("App_1.zip") ? m_app : m_map);
    });
}

void TestInstallSilence::init()
{
    m_pUi->reset();
    AgentTiming::set(AgentTiming::EXIT_ENABLE, 0);
    AgentTiming::set(AgentTiming::DOWNLOAD_PROGRESS, 0);
    AgentTiming::set(AgentTiming::DEVICE_CALL, DEVICE_CALL_MS);
    AgentTiming::set(AgentTiming::ARCHIVE_WATCHDOG, ARCHIVE_WATCHDOG_MS);
    AgentTiming::set(AgentTiming::ARCHIVE_CALL_WATCHDOG, ARCHIVE_CALL_WATCHDOG_MS);
}

void TestInstallSilence::cleanup()
{
    m_pUi->m_notifier.m_whileOpen = nullptr;
    ZeqAgentCtrlMgr::getInstance()->terminateAllWorker();
    BackupDialogFixture::unplug();
    ControllerTestDevices::install()->m_volumes.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AgentTiming::resetDefaults();
    AgentTiming::set(AgentTiming::WELCOME_PAUSE, 0);
}

bool TestInstallSilence::prepare(DriveTree* pTree)
{
    m_pUi->m_notifier.m_notices.clear();
    if (!pTree->writeVersion("osm", "1.0;old;1;") || !QDir().mkpath(pTree->root() + "KORVO/Map") ||
        !QDir().mkpath(pTree->root() + "KORVO/Settings") ||
        !QDir().mkpath(pTree->root() + "data/Korvo/Tracks"))
        return false;
    // What the window queued for the work folder lands before the folder is cleared for this run.
    if (!DiskWriteQueue::waitIdle(MachineLoad::guardMs(20000)))
        return false;
    QDir(AgentFolders::tempDir()).removeRecursively();
    if (!QDir().mkpath(AgentFolders::tempDir()))
        return false;
    const QString sMd5 =
        QString::fromLatin1(QCryptographicHash::hash(m_map, QCryptographicHash::Md5).toHex());
    return WorkFile::writeRows(AgentFolders::tempPath("Update.script"),
                               {{"APPLICATION", "2026-01-02", "103", QString::number(m_app.size()),
                                 m_server.url("/App_1.zip"), "notes"}}) &&
           WorkFile::writeRows(
               AgentFolders::tempPath("map.script"),
               {{"BugFixMapUpdate", "3.5", QString::number(m_map.size()), "2026-02-03 04:05:06", "OSM-EU",
                 "7", m_server.url("/a_OSM.zip"), sMd5, "http://notes/", "0", ""}});
}

void TestInstallSilence::plug(const FuseDrive& drive)
{
    ControllerTestDevices::install()->m_volumes.addVolume(drive.root(), "ZEQ_SYSTEM");
    BackupDialogFixture::plug(BackupDialogFixture::uuid(), {drive.root(), drive.root() + "data/"});
}

Run TestInstallSilence::runInstall(FuseDrive& drive, bool bExit)
{
    Run run;
    std::unique_ptr<ZeqAgentMainDialog> pWindow;
    QAction* pExit = nullptr;
    if (bExit) {
        pWindow.reset(new ZeqAgentMainDialog);
        pExit = pWindow->findChild<QAction*>("actionExit");
        if (!pExit || !MachineLoad::waitFor([pExit] { return pExit->isEnabled(); }, 5000))
            return run;
    }
    QElapsedTimer clock;
    clock.start();
    m_pUi->m_notifier.m_whileOpen = [&run, &clock] { run.nBoxAtMs = clock.elapsed(); };
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (run.nSilentAtMs >= 0 || !drive.blocked())
            return;
        run.nSilentAtMs = clock.elapsed();
        if (pExit)
            pExit->trigger();
    });
    WindowHeartbeat heartbeat;
    heartbeat.start();
    watch.start(20);
    auto install = [&run] {
        InstallUpdateDialog dialog(false, false, nullptr);
        QTimer::singleShot(MachineLoad::guardMs(60000), &dialog,
                           [&dialog] { dialog.done(-1); }); // hang guard
        run.nResult = dialog.exec();
    };
    if (bExit) {
        QTimer::singleShot(0, install);
        QObject caseScope; // the hang guard ends with the run
        QTimer::singleShot(MachineLoad::guardMs(90000), &caseScope, [] { QCoreApplication::exit(1); });
        run.nExit = QCoreApplication::exec();
    } else {
        install();
    }
    heartbeat.stop();
    run.nLongestGapMs = heartbeat.longestGapMs();
    for (const RecordingNotifier::Notice& notice : m_pUi->m_notifier.m_notices)
        run.lstNotices << notice.sTitle + "|" + notice.sText;
    m_pUi->m_notifier.m_whileOpen = nullptr;
    return run;
}

QStringList TestInstallSilence::onMainThread(const QList<FuseDrive::Call>& calls)
{
    QStringList lst;
    for (const FuseDrive::Call& call : calls) {
        if (call.nThread == QCoreApplication::applicationPid())
            lst << call.sKind + " " + call.sPath;
    }
    return lst;
}

// The first call of each kind on each path, in the order they came (at most MOST_STEPS), and the last call.
QList<Step> TestInstallSilence::stepsOf(const QList<FuseDrive::Call>& calls)
{
    QList<Step> steps;
    QSet<QString> seen;
    for (int i = 0; i < calls.size() && steps.size() < MOST_STEPS; ++i) {
        const QString sKey = calls.at(i).sKind + " " + calls.at(i).sPath;
        if (seen.contains(sKey))
            continue;
        seen.insert(sKey);
        steps.append({i + 1, calls.at(i).sKind, calls.at(i).sPath});
    }
    // The road's very last call too (reading the device again after the last version file), which repeats
    // a call of its start.
    if (!calls.isEmpty() && steps.last().nCall != calls.size())
        steps.append({calls.size(), calls.last().sKind, calls.last().sPath});
    return steps;
}

// Every call the install makes into the drive (the checks, the unpack, the version files) comes from a
// thread other than the window's.
void TestInstallSilence::noDeviceCallOnTheWindowsThread()
{
    DriveTree tree;
    QVERIFY(prepare(&tree));
    FuseDrive drive(tree.root());
    drive.setRecording(true);
    QString sWhy;
    if (!drive.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    plug(drive);

    const Run run = runInstall(drive, false);

    QCOMPARE(run.nResult, int(QDialog::Accepted));
    QCOMPARE(run.lstNotices, QStringList{g_sUpdated});
    const QList<FuseDrive::Call> calls = drive.calls();
    QVERIFY(!calls.isEmpty());
    const QStringList lstMain = onMainThread(calls);
    QVERIFY2(lstMain.isEmpty(), qPrintable(lstMain.join(", ")));
    QVERIFY2(run.nLongestGapMs <= WindowHeartbeat::FROZEN_MS, qPrintable(QString::number(run.nLongestGapMs)));
    drive.unmount();
    QCOMPARE(TestFolders::readFile(DevicePath::resolve(tree.root(), "Korvo/version.osm")),
             "3.5;2026-02-03 04:05:06;" + QByteArray::number(m_map.size()) + ";");
    QCOMPARE(TestFolders::readFile(DevicePath::resolve(tree.root(), "Korvo/Map/OSM/b.img")),
             QByteArray(3000, 'b'));
}

void TestInstallSilence::offerAsksOffTheWindowsThread_data()
{
    QTest::addColumn<bool>("bSilent");
    QTest::newRow("the device answers: the backup is offered") << false;
    QTest::newRow("the device does not answer: the offer stands without it") << true;
}

// The offer asks the drive whether it holds what a backup saves without the window's thread: a drive that
// stopped answering while idle leaves the offer (and the window) answering, without the backup box.
void TestInstallSilence::offerAsksOffTheWindowsThread()
{
    QFETCH(bool, bSilent);
    DriveTree tree;
    QVERIFY(prepare(&tree));
    FuseDrive drive(tree.root());
    drive.setRecording(true);
    if (bSilent)
        drive.setSilentAt(1);
    QString sWhy;
    if (!drive.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    plug(drive);
    QCOMPARE(drive.calls().size(), 0); // nothing asked the drive before the offer

    WindowHeartbeat heartbeat;
    heartbeat.start();
    NewUpdateAvailableDialog offer(false, true, nullptr);
    offer.show();
    QCheckBox* pBox = offer.findChild<QCheckBox*>("checkbox_backup");
    QVERIFY(pBox);
    if (bSilent) {
        QVERIFY(MachineLoad::waitFor([&drive] { return drive.blocked(); }, 5000));
        QVERIFY(MachineLoad::waitFor(
            [this] {
                return m_pUi->log().contains("[NewUpdateAvailableDialog][askForBackup] the device does not");
            },
            5000));
        QVERIFY(!pBox->isVisible());
    } else {
        QVERIFY(MachineLoad::waitFor([pBox] { return pBox->isVisible(); }, 5000));
        QVERIFY(pBox->isChecked());
    }
    QVERIFY(offer.findChild<QPushButton*>("btn_install")->isEnabled());
    heartbeat.stop();
    QVERIFY2(heartbeat.longestGapMs() <= WindowHeartbeat::FROZEN_MS,
             qPrintable(QString::number(heartbeat.longestGapMs())));
    QCOMPARE(m_pUi->m_notifier.m_notices.size(), 0);
    const QList<FuseDrive::Call> calls = drive.calls();
    QVERIFY(!calls.isEmpty());
    const QStringList lstMain = onMainThread(calls);
    QVERIFY2(lstMain.isEmpty(), qPrintable(lstMain.join(", ")));
}

int TestInstallSilence::threadCount()
{
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Check for Updates, then Later, 200 times on a drive that stopped answering while idle: the first offer's
// question leaves one thread inside the drive, and no later offer adds one (each waits for that thread
// and goes with its offer, or hears at once that the device does not answer).
void TestInstallSilence::offerOnASilentDriveHoldsOneThread()
{
    DriveTree tree;
    QVERIFY(prepare(&tree));
    FuseDrive drive(tree.root());
    drive.setSilentAt(1);
    QString sWhy;
    if (!drive.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    plug(drive);
    const auto checkForUpdates = [] {
        NewUpdateAvailableDialog offer(false, true, nullptr);
        offer.show();
    };
    // The first offer's question goes into the drive (and the agent's other threads have started).
    checkForUpdates();
    QVERIFY(MachineLoad::waitFor([&drive] { return drive.blocked(); }, 5000));
    const int nThreads = threadCount();
    for (int i = 0; i < 199; ++i)
        checkForUpdates();
    QVERIFY2(threadCount() <= nThreads + 2,
             qPrintable(
                 QString("%1 threads after the first offer, %2 after 200").arg(nThreads).arg(threadCount())));
    drive.unmount();
}

// The install dialog's free-space poll while a package unpacks onto a drive that stopped answering: 200
// ticks (each giving up the question under way for a new one) leave one thread inside the drive.
void TestInstallSilence::freeSpacePollOnASilentDriveHoldsOneThread()
{
    QVERIFY(DiskWriteQueue::waitIdle(MachineLoad::guardMs(20000)));
    QDir(AgentFolders::tempDir()).removeRecursively();
    QVERIFY(QDir().mkpath(AgentFolders::tempDir()));
    QVERIFY(
        WorkFile::writeRows(AgentFolders::tempPath("Update.script"),
                            {{"APPLICATION", "2026-01-02", "103", "1000", m_server.url("/held.zip"), "n"}}));
    FuseDrive drive;
    drive.setSilentAt(1);
    QString sWhy;
    if (!drive.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    plug(drive);
    // The free space is the drive's own (statvfs), which it no longer answers.
    ControllerTestDevices::install()->m_volumes.setRealFreeSpace(true);
    const int nRequests = m_server.requests().size();
    InstallUpdateDialog dialog(false, false, nullptr);
    dialog.show();
    QVERIFY(m_server.waitForRequests(nRequests + 1)); // the device part's download is held
    const int nThreads = threadCount();
    // The unpack of a map starts: the dialog asks the archive's size and the drive's free space.
    ZeqAgentCtrlMgr::getInstance()->slotHandleResults(MAP_INSTALLPROCESS,
                                                      R"({"file":"b_OSM.zip","unzip":"0"})");
    QVERIFY(MachineLoad::waitFor([&drive] { return drive.blocked(); }, 5000));
    for (int i = 0; i < 200; ++i)
        dialog.updateInstallUI();
    QVERIFY2(threadCount() <= nThreads + 2,
             qPrintable(QString("%1 threads before, %2 after").arg(nThreads).arg(threadCount())));
    ControllerTestDevices::install()->m_volumes.setRealFreeSpace(false);
    drive.unmount();
}

// A first run records the install's calls into the drive; then, for each step (the first call of each
// kind on each path), a run on a fresh drive that stops answering at that call. Each ends within its bound
// and a grace with the device's box once, the window's thread answering throughout; in every other run
// Exit is chosen meanwhile and follows the box.
void TestInstallSilence::silenceAtEveryStep()
{
    QList<Step> steps;
    {
        DriveTree tree;
        QVERIFY(prepare(&tree));
        FuseDrive drive(tree.root());
        drive.setRecording(true);
        QString sWhy;
        if (!drive.mount(&sWhy))
            QSKIP(qPrintable(sWhy));
        plug(drive);
        const Run run = runInstall(drive, false);
        QCOMPARE(run.lstNotices, QStringList{g_sUpdated});
        steps = stepsOf(drive.calls());
        cleanup();
        init();
    }
    QVERIFY(steps.size() >= 5);
    // Exit cuts an install that has not written onto the device yet (nothing is lost); from the first
    // write on, it waits for the job's end. Those steps choose Exit in turn.
    int nFirstWrite = steps.size();
    for (int i = 0; i < steps.size() && nFirstWrite == steps.size(); ++i) {
        if (QStringList({"mkdir", "create", "write", "rename"}).contains(steps.at(i).sKind))
            nFirstWrite = i;
    }
    const qint64 nBoundMs = qMax(DEVICE_CALL_MS, ARCHIVE_CALL_WATCHDOG_MS);
    for (int i = 0; i < steps.size(); ++i) {
        const Step& step = steps.at(i);
        const QString sStep =
            QString("silent at call %1 (%2 %3)").arg(step.nCall).arg(step.sKind, step.sPath);
        const bool bExit = i > nFirstWrite && (i - nFirstWrite) % 2 == 1;
        qInfo("%s%s", qPrintable(sStep), bExit ? ", Exit chosen" : "");
        DriveTree tree;
        QVERIFY2(prepare(&tree), qPrintable(sStep));
        FuseDrive drive(tree.root());
        drive.setSilentAt(step.nCall);
        QString sWhy;
        QVERIFY2(drive.mount(&sWhy), qPrintable(sWhy));
        plug(drive);

        const Run run = runInstall(drive, bExit);

        QVERIFY2(drive.blocked(), qPrintable(sStep));
        QVERIFY2(run.nResult == QDialog::Accepted, qPrintable(sStep + ": " + QString::number(run.nResult)));
        QVERIFY2(run.lstNotices == QStringList{g_sSilent},
                 qPrintable(sStep + ": " + run.lstNotices.join(" / ")));
        QVERIFY2(run.nLongestGapMs <= WindowHeartbeat::FROZEN_MS,
                 qPrintable(sStep + ": a gap of " + QString::number(run.nLongestGapMs) + " ms"));
        QVERIFY2(
            run.nSilentAtMs >= 0 && run.nBoxAtMs >= run.nSilentAtMs - 20 &&
                run.nBoxAtMs - run.nSilentAtMs <= nBoundMs + MachineLoad::guardMs(3000),
            qPrintable(sStep +
                       QString(": silent at %1 ms, box at %2 ms").arg(run.nSilentAtMs).arg(run.nBoxAtMs)));
        if (bExit)
            QVERIFY2(run.nExit == 0, qPrintable(sStep + ": exit " + QString::number(run.nExit)));
        cleanup();
        init();
    }
}

QTEST_MAIN(TestInstallSilence)
#include "tst_installsilence.moc"
