#include "DemoServices.h"
#include "SlowDriveInstall.h"
#include "core/DeviceWriteRecord.h"
#include "platform/RunningProcess.h"
#include "support/FakeNotificationService.h"
#include "support/PrivateSessionBus.h"
#include "support/SessionScope.h"
#include "support/TestFolders.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <memory>
#include <unistd.h>

// The real program on a display of its own with a window manager and no tray (as a stock GNOME desktop),
// the desktop's notification service on a session bus of the test's own, the demo's stand-in services and a
// Wendo 500 whose system drive holds the install's write as long as the test wants. The install has two
// packages: the device software, then a base map. While the software is unpacked onto the device, the agent
// gets the end signal of a logout (SIGTERM), of its terminal closing (SIGHUP to its group), of Ctrl+C there
// (SIGINT to its group) or of the session's end (SIGTERM to every process of a control group of the test's
// own, as a service manager stops a session's scope, the archive program included); then the drive lets
// the write go on.
//
// At a logout or a closed terminal nobody clicks: the software being written ends whole with its version
// file, and nothing more is written onto the device: no second unpack starts and the map's version file
// stays as it was, so the next check offers the map again. The result, that the update did not finish,
// goes to the log and to a desktop notice, and the agent ends with 0 on its own, no box waiting for a click.
// An end signal that comes once the install has ended and its result box stands only turns that box into a
// notice.
class TestEndSignalNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void resultInNotice_data();
    void resultInNotice();

private:
    // The notices of the service whose text is sText.
    QList<FakeNotificationService::Notice> noticesSaying(const QString& sText) const;

    PrivateSessionBus m_bus;
    std::unique_ptr<FakeNotificationService> m_pNotices;
    std::unique_ptr<SlowDriveInstall> m_pRun;
    std::unique_ptr<QProcess> m_pAgent;
};

namespace
{
const qint64 BLOB_BYTES = 4000000;
const QString UPDATED_TITLE = "Updates";
const QString UPDATED =
    "Update successfully. Device should have been restarted. If not, please disconnect the "
    "device now in order to complete the update process.";
const QString NOT_FINISHED =
    "The update of your Wendo 500 did not finish: WendoAgent was asked to end. Check "
    "for updates to install the rest.";
const QByteArray OLD_MAP_VERSION = "2026.1;2026-01-15;1000;";
} // namespace

void TestEndSignalNotice::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("The slow drive is a FUSE mount: run as root.");
    if (QStandardPaths::findExecutable("7zz").isEmpty())
        QSKIP("No 7zz: the set-up scripts install Debian's 7zip.");
    if (!m_bus.start())
        QSKIP(qPrintable("no session bus of the test's own: " + m_bus.failure()));
}

void TestEndSignalNotice::init()
{
    m_pNotices.reset(new FakeNotificationService);
    QVERIFY(m_pNotices->start(m_bus.address()));
    m_pRun.reset(new SlowDriveInstall("endsignalnotice"));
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

void TestEndSignalNotice::cleanup()
{
    if (m_pRun)
        m_pRun->tearDown(m_pAgent.get(), QTest::currentTestFailed());
    m_pAgent.reset();
    m_pRun.reset();
    m_pNotices.reset();
}

QList<FakeNotificationService::Notice> TestEndSignalNotice::noticesSaying(const QString& sText) const
{
    QList<FakeNotificationService::Notice> lstSaying;
    for (const FakeNotificationService::Notice& notice : m_pNotices->m_notices) {
        if (notice.sBody == sText)
            lstSaying.append(notice);
    }
    return lstSaying;
}

void TestEndSignalNotice::resultInNotice_data()
{
    QTest::addColumn<int>("nSignal");
    QTest::addColumn<QString>("sTo");      // "agent", its "group", or every process of its "scope"
    QTest::addColumn<bool>("atResultBox"); // the signal comes once the result box stands, not while writing
    QTest::newRow("logout") << int(SIGTERM) << "agent" << false;
    QTest::newRow("its terminal closed") << int(SIGHUP) << "group" << false;
    QTest::newRow("Ctrl+C in its terminal") << int(SIGINT) << "group" << false;
    QTest::newRow("session ended") << int(SIGTERM) << "scope" << false;
    QTest::newRow("logout at the result box") << int(SIGTERM) << "agent" << true;
}

void TestEndSignalNotice::resultInNotice()
{
    QFETCH(int, nSignal);
    QFETCH(QString, sTo);
    QFETCH(bool, atResultBox);
    const QByteArray whole = DemoServices::blob(BLOB_BYTES);
    SessionScope scope;
    QString sNoScope;
    if (sTo == "scope" && !scope.make(&sNoScope))
        QSKIP(qPrintable("No control group for the session here: " + sNoScope));

    // ---- the offer's Update clicked; the software's write held on the device ----
    m_pAgent = m_pRun->startAgent(m_bus.address());
    // In the session's scope before it starts anything: what it starts stays there.
    if (sTo == "scope")
        QVERIFY(TestFolders::writeFile(scope.procsFile(), QByteArray::number(m_pAgent->processId())));
    QVERIFY(m_pRun->clickUpdateOnOffer());
    DeviceWriteRecord::Entry entry;
    QVERIFY(m_pRun->waitForHeldWrite(&entry.nPid, &entry.nStartTime));
    QCOMPARE(m_pRun->deviceUnpacks(), 1);

    const pid_t nAgent = pid_t(m_pAgent->processId());
    const QByteArray name = nSignal == SIGTERM ? "SIGTERM" : nSignal == SIGINT ? "SIGINT" : "SIGHUP";
    const auto sendSignal = [&] {
        if (sTo == "scope") {
            scope.signalAll(nSignal);
            return true;
        }
        return ::kill(sTo == "group" ? -nAgent : nAgent, nSignal) == 0;
    };
    if (atResultBox) {
        // ---- the write ends and its result box stands, unanswered, when the signal comes ----
        QVERIFY(m_pRun->releaseDrive());
        QVERIFY(m_pRun->waitForLog("[WidgetNotifier][showMessage] " + UPDATED_TITLE.toUtf8() + ": " +
                                   UPDATED.toUtf8()));
        QVERIFY(QTest::qWaitFor([this] { return m_pRun->shownUpdatesWindow() != 0; }, 60000));
        m_pRun->screenshot("result-box");
        QVERIFY(sendSignal());
        QVERIFY(m_pRun->waitForLog("[EndSignalExit][endAsked] " + name));
    } else {
        // ---- the end signal while the software is written: the agent waits for it ----
        QVERIFY(sendSignal());
        QVERIFY(m_pRun->waitForLog("[EndSignalExit][endAsked] " + name));
        QVERIFY(m_pRun->waitForLog(
            "[ZeqAgentMainDialog][waitForJob] actionExit waits for the job that must finish"));
        m_pRun->screenshot("exit-waits");
        QCOMPARE(m_pAgent->state(), QProcess::Running);
        QVERIFY(RunningProcess::isRunning(entry.nPid, entry.nStartTime));
        // ---- the write goes on and ends ----
        QVERIFY(m_pRun->releaseDrive());
    }

    // ---- the agent ends by itself, nobody clicks ----
    // Waited for with the event loop running: the notification service in this process answers meanwhile.
    if (!QTest::qWaitFor([this] { return m_pAgent->state() == QProcess::NotRunning; }, 180000)) {
        m_pRun->screenshot("still-running");
        QFAIL("the agent still runs after the install ended");
    }
    // What a session's stop kills once its time-out has passed: nothing should be left by then.
    if (sTo == "scope") {
        const QList<qint64> lstLeft = scope.processes();
        scope.signalAll(SIGKILL);
        QCOMPARE(lstLeft, QList<qint64>());
    }
    QCOMPARE(m_pAgent->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_pAgent->exitCode(), 0);
    QVERIFY(!DeviceWriteRecord::read(&entry));

    // The software is on the device whole, with its version file. Past the end signal nothing more was
    // written: no second unpack, the map's version file as it was.
    QVERIFY(TestFolders::readFile(m_pRun->systemFile(SlowDriveInstall::blobPath())) == whole);
    QVERIFY(m_pRun->deviceVersion().startsWith(QByteArray(DemoServices::APP_VERSION) + ";"));
    QCOMPARE(m_pRun->deviceUnpacks(), atResultBox ? 2 : 1);
    if (atResultBox)
        QVERIFY(m_pRun->deviceMapVersion().startsWith(QByteArray(DemoServices::MAP_VERSION) + ";"));
    else
        QCOMPARE(m_pRun->deviceMapVersion(), OLD_MAP_VERSION);

    // The result reached the desktop as a notice of the agent's, and stands in the log: the whole update,
    // or one that did not finish.
    const QString sResult = atResultBox ? UPDATED : NOT_FINISHED;
    const QList<FakeNotificationService::Notice> lstResult = noticesSaying(sResult);
    QCOMPARE(lstResult.size(), 1);
    QCOMPARE(lstResult.first().sAppName, QString("WendoAgent"));
    QCOMPARE(lstResult.first().sSummary, UPDATED_TITLE);
    QCOMPARE(noticesSaying(atResultBox ? NOT_FINISHED : UPDATED).size(), 0);
    const QByteArray log = m_pRun->logSinceStart();
    QVERIFY(
        log.contains("[WidgetNotifier][showMessage] " + UPDATED_TITLE.toUtf8() + ": " + sResult.toUtf8()));
    QVERIFY(log.contains("[ZeqAgentMainDialog][doExitSequence][End]"));
    QVERIFY(log.contains("[main][main][End] 0"));
}

QTEST_GUILESS_MAIN(TestEndSignalNotice)
#include "tst_endsignalnotice.moc"
