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
// Wendo 500 whose system drive holds the write of the update's 12 MB file once 1 MiB of it is on the
// device. The install's archive program is then cut where no agent watches: the session's end that gives
// up before the write could end (SIGTERM to every process of the session's scope, then SIGKILL), or a power
// cut (everything killed at once, and the next start comes in another boot). The archive program writes in
// place, so a cut file stands on the device.
//
// The next start tells the rider once, in a box, that the earlier update did not finish; the device's page
// says so at every start until an update is installed on the device, and the update is offered again.
class TestCutWriteIsTold : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cutWriteIsTold_data();
    void cutWriteIsTold();

private:
    // Waits for the box that says sText and answers it with Return, as a rider does; false without it.
    bool answerBox(const QByteArray& sText);
    bool endAgent(QProcess* pAgent);

    std::unique_ptr<SlowDriveInstall> m_pRun;
    std::unique_ptr<QProcess> m_pAgent;
};

namespace
{
const qint64 BLOB_BYTES = 12000000;
const QByteArray OLD_VERSION = "1.2.3;2012-05-01;1;";
const QByteArray NOT_FINISHED =
    "An earlier update of your Wendo 500 did not finish. Check for updates to install "
    "it again.";
const QByteArray TOLD = "[WidgetNotifier][showMessage] Updates: " + NOT_FINISHED;
const QByteArray PAGE_LINE = "[MyDevRegWidget][refreshDevInfo] " + NOT_FINISHED;
const QByteArray OFFERED = "[NewUpdateAvailableDialog][NewUpdateAvailableDialog]";
const QByteArray INSTALL_OPENED = "[InstallUpdateDialog][InstallUpdateDialog][Entry]";
const QByteArray UPDATED = "Update successfully.";
} // namespace

void TestCutWriteIsTold::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("The slow drive is a FUSE mount: run as root.");
    if (QStandardPaths::findExecutable("7zz").isEmpty())
        QSKIP("No 7zz: the set-up scripts install Debian's 7zip.");
}

void TestCutWriteIsTold::init()
{
    m_pRun.reset(new SlowDriveInstall("cutwrite"));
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

void TestCutWriteIsTold::cleanup()
{
    if (m_pRun)
        m_pRun->tearDown(m_pAgent.get(), QTest::currentTestFailed());
    m_pAgent.reset();
    m_pRun.reset();
}

bool TestCutWriteIsTold::answerBox(const QByteArray& sText)
{
    if (!m_pRun->waitForLog("[WidgetNotifier][showMessage] Updates: " + sText))
        return false;
    unsigned long nBox = 0;
    XTopWindows& screen = m_pRun->display()->screen();
    if (!QTest::qWaitFor(
            [&] {
                nBox = m_pRun->display()->screen().findShown("Updates");
                return nBox != 0 && screen.wmState(nBox) == 1 && screen.hasFocus(nBox);
            },
            60000))
        return false;
    m_pRun->screenshot(QString("box-%1").arg(QString::fromUtf8(sText.left(20))));
    return screen.pressKey(XK_Return) &&
           QTest::qWaitFor([&] { return m_pRun->shownUpdatesWindow() != nBox; }, 60000);
}

bool TestCutWriteIsTold::endAgent(QProcess* pAgent)
{
    ::kill(pid_t(pAgent->processId()), SIGTERM);
    return pAgent->waitForFinished(120000) && pAgent->exitStatus() == QProcess::NormalExit &&
           pAgent->exitCode() == 0;
}

void TestCutWriteIsTold::cutWriteIsTold_data()
{
    QTest::addColumn<QString>("sCut");
    // The session's end: SIGTERM to every process, then SIGKILL before the write could end.
    QTest::newRow("session end") << "session";
    QTest::newRow("power cut") << "power";
}

void TestCutWriteIsTold::cutWriteIsTold()
{
    QFETCH(QString, sCut);
    const QString sBlobFile = m_pRun->systemFile(SlowDriveInstall::blobPath());
    SessionScope scope;
    QString sNoScope;
    if (!scope.make(&sNoScope))
        QSKIP(qPrintable("No control group for the session here: " + sNoScope));

    // ---- the offer's Update clicked; the large file's write held at 1 MiB ----
    m_pAgent = m_pRun->startAgent();
    QVERIFY(TestFolders::writeFile(scope.procsFile(), QByteArray::number(m_pAgent->processId())));
    QVERIFY(m_pRun->clickUpdateOnOffer());
    DeviceWriteRecord::Entry entry;
    QVERIFY(m_pRun->waitForHeldWrite(&entry.nPid, &entry.nStartTime));
    QVERIFY(RunningProcess::isRunning(entry.nPid, entry.nStartTime));

    // ---- cut: every process of the session killed before the write could end ----
    if (sCut == "session") {
        scope.signalAll(SIGTERM);
        QVERIFY(m_pRun->waitForLog("[EndSignalExit][endAsked] SIGTERM"));
    }
    scope.signalAll(SIGKILL);
    QVERIFY(m_pAgent->waitForFinished(60000));
    // The archive program waits inside the drive's write; once the drive lets it go, the kill ends it.
    QVERIFY(m_pRun->releaseDrive());
    QVERIFY(QTest::qWaitFor([&] { return scope.processes().isEmpty(); }, 60000));
    QVERIFY(!RunningProcess::isRunning(entry.nPid, entry.nStartTime));
    const qint64 nCut = QFileInfo(sBlobFile).size();
    QVERIFY2(nCut < BLOB_BYTES, qPrintable(QString::number(nCut)));
    QCOMPARE(m_pRun->deviceVersion(), OLD_VERSION);
    QVERIFY(DeviceWriteRecord::read(&entry));
    if (sCut == "power") {
        // The next start comes in another boot of the machine.
        QByteArray record = TestFolders::readFile(DeviceWriteRecord::path());
        const QByteArray bootId = RunningProcess::bootId();
        QVERIFY(!bootId.isEmpty() && record.contains(bootId));
        record.replace(bootId, "00000000-0000-0000-0000-000000000000");
        QVERIFY(TestFolders::writeFile(DeviceWriteRecord::path(), record));
    }

    // ---- the next start: told once, in a box; the page says it; the update is offered ----
    m_pAgent = m_pRun->startAgent();
    QVERIFY(answerBox(NOT_FINISHED));
    QVERIFY(m_pRun->waitForLog(PAGE_LINE));
    QVERIFY(m_pRun->waitForLog(OFFERED));
    QVERIFY(!DeviceWriteRecord::read(&entry));
    QVERIFY(endAgent(m_pAgent.get()));
    QCOMPARE(m_pRun->logSinceStart().count(TOLD), 1);

    // ---- the start after it: the line, no box; the update offered and installed ----
    m_pAgent = m_pRun->startAgent();
    QVERIFY(m_pRun->waitForLog(PAGE_LINE));
    QVERIFY(m_pRun->clickUpdateOnOffer());
    QVERIFY(m_pRun->waitForLog(INSTALL_OPENED));
    QVERIFY(QTest::qWaitFor(
        [this] { return m_pRun->deviceVersion().startsWith(QByteArray(DemoServices::APP_VERSION) + ";"); },
        180000));
    QVERIFY(answerBox(UPDATED));
    QVERIFY(TestFolders::readFile(sBlobFile) == DemoServices::blob(BLOB_BYTES));
    QVERIFY(!m_pRun->logSinceStart().contains(TOLD));
    QVERIFY(QTest::qWaitFor([] { return DeviceWriteRecord::unfinished().isEmpty(); }, 60000));
    QVERIFY(endAgent(m_pAgent.get()));

    // ---- and after that: nothing more is said ----
    m_pAgent = m_pRun->startAgent();
    QVERIFY(m_pRun->waitForLog("[MyDevRegWidget][refreshDevInfo][End]"));
    QVERIFY(endAgent(m_pAgent.get()));
    QVERIFY(!m_pRun->logSinceStart().contains(PAGE_LINE));
    QVERIFY(!m_pRun->logSinceStart().contains(TOLD));
}

QTEST_GUILESS_MAIN(TestCutWriteIsTold)
#include "tst_cutwriteistold.moc"
