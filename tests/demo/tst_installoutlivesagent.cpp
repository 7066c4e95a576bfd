#include "DemoServices.h"
#include "SlowDriveInstall.h"
#include "core/DeviceWriteRecord.h"
#include "platform/RunningProcess.h"
#include "support/SessionScope.h"
#include "support/TestFolders.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

#include <X11/keysym.h>
#include <csignal>
#include <memory>
#include <unistd.h>

// The real program on a display of its own with a window manager, the demo's stand-in services and a
// Wendo 500 whose system drive is slow: its update's software holds a 12 MB file, and the drive holds the
// write of that file once 1 MiB of it is on the device, as long as the test wants. The agent is ended in
// the middle of that write as a rider's desktop or terminal ends it: its display gone, its terminal closed
// (SIGHUP to its group), a stop that gives up after the polite signal (SIGTERM, then SIGKILL), or the
// session's end, which a desktop's service manager carries out as SIGTERM to every process of the session's
// scope, the archive program included, then SIGKILL to what is left once its stop time-out has passed.
// Clicks are real (XTest) on the windows the agent shows.
//
// Whatever ended it, the file ends whole on the device. An end signal the agent hears (a closed terminal,
// the session's end) lets it finish that package with its version file and write nothing after it: the
// map that follows in the install stays for the next check. An agent that died leaves the device's version
// files as they were, so its next start offers the update again; while the earlier write still runs, that
// start starts no second one and says why; once it has ended, the install completes.
class TestInstallOutlivesAgent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void endedMidWrite_data();
    void endedMidWrite();

private:
    // Waits for the box that says sText and answers it with Return, as a rider does; false without it.
    bool answerBox(const QByteArray& sText);
    // An agent with nothing under way ends as its Exit does.
    bool endAgent(QProcess* pAgent);

    std::unique_ptr<SlowDriveInstall> m_pRun;
    std::unique_ptr<QProcess> m_pAgent;
};

namespace
{
const qint64 BLOB_BYTES = 12000000;
const QByteArray OLD_VERSION = "1.2.3;2012-05-01;1;";
const QByteArray STILL_RUNS = "[EarlierWriteWatch][begin] an earlier run's write to ";
const QByteArray REFUSED = "[DeviceWriteGuard][refuses]";
const QByteArray INSTALL_OPENED = "[InstallUpdateDialog][InstallUpdateDialog][Entry]";
const QByteArray UPDATED = "Update successfully.";
const QByteArray NOT_FINISHED = "The update of your Wendo 500 did not finish: WendoAgent was asked to end.";
const QByteArray OLD_MAP_VERSION = "2026.1;2026-01-15;1000;";
const QByteArray EARLIER_ENDED = "[EarlierWriteWatch][slotPoll] the earlier write has ended";
} // namespace

void TestInstallOutlivesAgent::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("The slow drive is a FUSE mount: run as root.");
    if (QStandardPaths::findExecutable("7zz").isEmpty())
        QSKIP("No 7zz: the set-up scripts install Debian's 7zip.");
}

void TestInstallOutlivesAgent::init()
{
    m_pRun.reset(new SlowDriveInstall("installcut"));
    QString sWhy;
    switch (m_pRun->set(BLOB_BYTES, &sWhy)) {
    case SlowDriveInstall::SKIPPED:
        QSKIP(qPrintable(sWhy));
    case SlowDriveInstall::FAILED:
        QFAIL(qPrintable(sWhy));
    case SlowDriveInstall::READY:
        break;
    }
}

void TestInstallOutlivesAgent::cleanup()
{
    if (m_pRun)
        m_pRun->tearDown(m_pAgent.get(), QTest::currentTestFailed());
    m_pAgent.reset();
    m_pRun.reset();
}

bool TestInstallOutlivesAgent::answerBox(const QByteArray& sText)
{
    if (!m_pRun->waitForLog("[WidgetNotifier][showMessage] Updates: " + sText))
        return false;
    unsigned long nBox = 0;
    XTopWindows& screen = m_pRun->display()->screen();
    if (!QTest::qWaitFor([&] { return (nBox = m_pRun->shownUpdatesWindow()) != 0 && screen.hasFocus(nBox); },
                         60000))
        return false;
    m_pRun->screenshot(QString("box-%1").arg(QString::fromUtf8(sText.left(20))));
    return screen.pressKey(XK_Return) &&
           QTest::qWaitFor([&] { return m_pRun->shownUpdatesWindow() != nBox; }, 60000);
}

bool TestInstallOutlivesAgent::endAgent(QProcess* pAgent)
{
    ::kill(pid_t(pAgent->processId()), SIGTERM);
    return pAgent->waitForFinished(120000) && pAgent->exitStatus() == QProcess::NormalExit &&
           pAgent->exitCode() == 0;
}

void TestInstallOutlivesAgent::endedMidWrite_data()
{
    QTest::addColumn<QString>("sEnd");
    QTest::newRow("display gone") << "display";
    QTest::newRow("terminal closed") << "hangup";
    QTest::newRow("SIGTERM then SIGKILL") << "kill";
    QTest::newRow("session ended") << "session";
}

void TestInstallOutlivesAgent::endedMidWrite()
{
    QFETCH(QString, sEnd);
    const QByteArray whole = DemoServices::blob(BLOB_BYTES);
    const QString sBlobFile = m_pRun->systemFile(SlowDriveInstall::blobPath());
    SessionScope scope;
    QString sNoScope;
    if (sEnd == "session" && !scope.make(&sNoScope))
        QSKIP(qPrintable("No control group for the session here: " + sNoScope));

    // ---- the offer's Update clicked; the large file's write held at 1 MiB ----
    m_pAgent = m_pRun->startAgent();
    // In the session's scope before it starts anything: what it starts stays there.
    if (sEnd == "session")
        QVERIFY(TestFolders::writeFile(scope.procsFile(), QByteArray::number(m_pAgent->processId())));
    QVERIFY(m_pRun->clickUpdateOnOffer());
    DeviceWriteRecord::Entry entry;
    QVERIFY(m_pRun->waitForHeldWrite(&entry.nPid, &entry.nStartTime));
    QVERIFY(RunningProcess::isRunning(entry.nPid, entry.nStartTime));
    const qint64 nCutAt = QFileInfo(sBlobFile).size();
    QVERIFY2(nCutAt > 0 && nCutAt <= SlowDriveInstall::holdPast(), qPrintable(QString::number(nCutAt)));
    m_pRun->screenshot("writing");

    // ---- the agent ended in the middle of it ----
    const pid_t nAgent = pid_t(m_pAgent->processId());
    if (sEnd == "hangup") {
        // Its terminal closed: the shell hands SIGHUP to the job's group. It is an Exit, which waits for
        // the job and says so in a line that the install's window grows for; the write goes on, and the
        // agent ends once the install has.
        const unsigned long nInstall = m_pRun->shownUpdatesWindow();
        QVERIFY(nInstall);
        const int nHeight = m_pRun->display()->screen().size(nInstall).height();
        QCOMPARE(::kill(-nAgent, SIGHUP), 0);
        QVERIFY(m_pRun->waitForLog("[EndSignalExit][endAsked] SIGHUP"));
        QVERIFY(QTest::qWaitFor([&] { return m_pRun->display()->screen().size(nInstall).height() > nHeight; },
                                60000));
        m_pRun->screenshot("exit-waits");
        QCOMPARE(m_pAgent->state(), QProcess::Running);
        QVERIFY(RunningProcess::isRunning(entry.nPid, entry.nStartTime));
        QCOMPARE(m_pRun->deviceVersion(), OLD_VERSION);
        QVERIFY(m_pRun->releaseDrive());
        // Nobody is there to click at a closed terminal: the install's result goes to the log (and a desktop
        // notice), and the agent ends by itself. The software ends whole with its version file; the map
        // after it is not written.
        QVERIFY(m_pRun->waitForLog("[WidgetNotifier][showMessage] Updates: " + NOT_FINISHED));
        QVERIFY(m_pAgent->waitForFinished(180000));
        QCOMPARE(m_pAgent->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_pAgent->exitCode(), 0);
        QVERIFY(TestFolders::readFile(sBlobFile) == whole);
        QVERIFY(m_pRun->deviceVersion().startsWith(QByteArray(DemoServices::APP_VERSION) + ";"));
        QCOMPARE(m_pRun->deviceUnpacks(), 1);
        QCOMPARE(m_pRun->deviceMapVersion(), OLD_MAP_VERSION);
        QVERIFY(!DeviceWriteRecord::read(&entry));
        return;
    }
    if (sEnd == "session") {
        // Every process of the scope is told to end; the agent waits for the install as for an Exit, the
        // archive program does not take the signal. The drive then lets the write go on, and what is left
        // once the stop time-out (the service manager's default, 90 s) has passed is killed.
        QVERIFY(!scope.processes().isEmpty());
        scope.signalAll(SIGTERM);
        QVERIFY(m_pRun->waitForLog("[EndSignalExit][endAsked] SIGTERM"));
        QVERIFY(m_pRun->releaseDrive());
        const bool bEnded = QTest::qWaitFor([&] { return scope.processes().isEmpty(); }, 90000);
        scope.signalAll(SIGKILL);
        QVERIFY2(bEnded, "the session's programs did not end before its stop time-out");
        QVERIFY(m_pAgent->waitForFinished(60000));
        QCOMPARE(m_pAgent->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_pAgent->exitCode(), 0);
        // The software ends whole with its version file; nothing after it is written, and the result says
        // the update did not finish.
        QVERIFY(m_pRun->logSinceStart().contains("Updates: " + NOT_FINISHED));
        QVERIFY(TestFolders::readFile(sBlobFile) == whole);
        QVERIFY(m_pRun->deviceVersion().startsWith(QByteArray(DemoServices::APP_VERSION) + ";"));
        QCOMPARE(m_pRun->deviceUnpacks(), 1);
        QCOMPARE(m_pRun->deviceMapVersion(), OLD_MAP_VERSION);
        QVERIFY(!DeviceWriteRecord::read(&entry));
        return;
    }
    if (sEnd == "display") {
        m_pRun->killDisplay();
    } else {
        // A stop that gives up on the Exit it asked for: SIGKILL once the agent has said it waits.
        QCOMPARE(::kill(nAgent, SIGTERM), 0);
        QVERIFY(m_pRun->waitForLog("[EndSignalExit][endAsked] SIGTERM"));
        QCOMPARE(::kill(nAgent, SIGKILL), 0);
    }
    QVERIFY(m_pAgent->waitForFinished(60000));
    QVERIFY(m_pAgent->exitStatus() == QProcess::CrashExit || m_pAgent->exitCode() != 0);
    // The archive program lives on, holding its place in the file; the device's versions are as they were.
    QVERIFY(RunningProcess::isRunning(entry.nPid, entry.nStartTime));
    QCOMPARE(QFileInfo(sBlobFile).size(), nCutAt);
    QCOMPARE(m_pRun->deviceVersion(), OLD_VERSION);

    // ---- the next start: offered the update again, it starts no second write while the first runs ----
    if (sEnd == "display") {
        QString sWhy;
        QVERIFY2(m_pRun->startDisplay(&sWhy) == SlowDriveInstall::READY, qPrintable(sWhy));
    }
    m_pAgent = m_pRun->startAgent();
    QVERIFY(m_pRun->waitForLog(STILL_RUNS));
    QVERIFY(m_pRun->clickUpdateOnOffer());
    QVERIFY(m_pRun->waitForLog(REFUSED));
    QVERIFY(answerBox("WendoAgent is still finishing an earlier update on your Wendo 500. Please wait"));
    QVERIFY(!m_pRun->logSinceStart().contains(INSTALL_OPENED));
    DeviceWriteRecord::Entry still;
    QVERIFY(DeviceWriteRecord::read(&still));
    QCOMPARE(still.nPid, entry.nPid);
    QCOMPARE(QFileInfo(sBlobFile).size(), nCutAt);

    // ---- the device lets the write go on: it ends whole, and the agent notices ----
    QVERIFY(m_pRun->releaseDrive());
    QVERIFY(m_pRun->waitForLog(EARLIER_ENDED));
    QVERIFY(TestFolders::readFile(sBlobFile) == whole);
    QVERIFY(!DeviceWriteRecord::read(&still));
    // No agent finished that install: the versions still name the old software, so it stays offered.
    QCOMPARE(m_pRun->deviceVersion(), OLD_VERSION);
    QVERIFY(endAgent(m_pAgent.get()));

    // ---- the start after it: the install completes ----
    m_pAgent = m_pRun->startAgent();
    QVERIFY(m_pRun->clickUpdateOnOffer());
    QVERIFY(m_pRun->waitForLog(INSTALL_OPENED));
    QVERIFY(QTest::qWaitFor(
        [this] { return m_pRun->deviceVersion().startsWith(QByteArray(DemoServices::APP_VERSION) + ";"); },
        180000));
    QVERIFY(answerBox(UPDATED));
    QVERIFY(TestFolders::readFile(sBlobFile) == whole);
    QVERIFY(endAgent(m_pAgent.get()));
    QVERIFY(!DeviceWriteRecord::read(&still));
}

QTEST_GUILESS_MAIN(TestInstallOutlivesAgent)
#include "tst_installoutlivesagent.moc"
