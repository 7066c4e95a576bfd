#include "backup/BackupFiles.h"
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentFolders.h"
#include "core/AgentSettings.h"
#include "core/AgentTiming.h"
#include "core/WorkFile.h"
#include "platform/ArchiveTool.h"
#include "platform/DevicePath.h"
#include "support/BackupDialogFixture.h"
#include "support/DriveTree.h"
#include "support/FakeArchivePrograms.h"
#include "support/HeardStatus.h"
#include "support/LiveWorkers.h"
#include "support/OfferedInstall.h"
#include "support/RealInput.h"
#include "support/RecordingDialogOpener.h"
#include "support/TestFolders.h"
#include "support/TestHttpServer.h"
#include "support/UiFixture.h"
#include "support/ZipBuilder.h"
#include "ui/main/AgentResources.h"
#include "ui/main/EndSignalExit.h"
#include "ui/main/TitleBar.h"
#include "ui/main/ZeqAgentMainDialog.h"
#include "ui/pages/BackupRestoreDailog.h"
#include "ui/update/InstallUpdateDialog.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <csignal>
#include <memory>
#include <unistd.h>

// The tray's menu while a backup, a restore or an install writes, chosen as a person does on a desktop under
// a window manager: with a tray host the menu opens from the icon, without one from a right-click on the main
// window's title strip (under the job's modal dialog), and its items are clicked with the real mouse. The
// archive program waits at a gate until the test opens it, so the job surely writes while the items are
// chosen, and then runs the real 7z to its end.
//
// "Check for Updates" and "Sign out" start nothing over the job and its dialog says why; "Exit WendoAgent"
// is remembered, the dialog says so, and the program ends right after the job's result box, not before.
// A logout's SIGTERM, a terminal's SIGINT or its closing's SIGHUP, sent to this process for real while the
// job writes, is that same Exit.
class TestRunningJobByHand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menuWaitsForTheJob_data();
    void menuWaitsForTheJob();
    void menuWaitsForTheInstall_data();
    void menuWaitsForTheInstall();
    void itemUnderTheResultBox_data();
    void itemUnderTheResultBox();
    void endSignalWaitsForTheJob_data();
    void endSignalWaitsForTheJob();
    void endSignalWaitsForTheInstall_data();
    void endSignalWaitsForTheInstall();

private:
    // Chooses Check for Updates, Sign out and Exit by hand while the job writes and records what the
    // job's dialog says to each, then opens the gate.
    QStringList chooseWhileWriting(RealInput& input, ZeqAgentMainDialog& window, QWidget* pDialog,
                                   bool bTrayHost);
    // Sends nSignal to this process while the job writes and records what the job's dialog says, then
    // opens the gate.
    QStringList signalWhileWriting(QWidget* pDialog, int nSignal);
    // The main window, signed in, shown; with or without a tray host.
    void openWindow(RealInput& input, ZeqAgentMainDialog& window, bool bTrayHost);
    // Opens the menu as the desktop offers it and clicks the item; true once the menu has closed again.
    bool choose(RealInput& input, ZeqAgentMainDialog& window, QWidget* pDialog, bool bTrayHost,
                const char* szItem);
    // Sets *pbRunning while the job's result box stands: whether the program still ran then (its tray menu
    // there, its window not closed).
    void recordRunningAtBox(const ZeqAgentMainDialog& window, bool* pbRunning);
    // What the job's dialog says about the waiting item ("" when it says nothing).
    static QString waitingLine(QWidget* pDialog);
    // The archive program: waits until gate() exists, then hands its arguments to the real 7z.
    QString gatedArchiveProgram(bool bUnpackOnly = false);
    QString gate() const { return m_pPrograms->dir() + "/gate"; }
    bool makeGoodBackup();
    // The device of an install, a system drive of its own with the update's folder, plugged in; the device
    // package that writes program() onto it served by server and named by the work list the offer left; the
    // archive program waiting at the gate only for the unpack.
    bool prepareInstall(DriveTree& drive, TestHttpServer& server);
    static QByteArray program() { return QByteArray(150000, 'p'); }
    // Runs the program's event loop until the program ends and gives its exit code; 1 when it had not ended
    // after three minutes (a guard against a hang only).
    static int runUntilExit();
    // The whole screen, for a person to look at (WENDO_SCREENSHOT_DIR); nothing is asserted on it.
    static void screenshot(const QString& sName);

    std::unique_ptr<UiFixture> m_pUi;
    std::unique_ptr<RecordingDialogOpener> m_pOpener;
    std::unique_ptr<FakeArchivePrograms> m_pPrograms;
    std::unique_ptr<BackupDialogFixture> m_pDevice;
    QTcpSocket m_closedPort; // bound, never listening: every connection to it is refused at once
};

namespace
{
const QString SESSION = "SESSION-JOB";
const QString g_sCheckWaits = "\"Check for Updates\" is not possible until this job has finished. "
                              "Interrupting it could damage the data on your device or its backup.";
const QString g_sSignOutWaits = "\"Sign out\" is not possible until this job has finished. Interrupting "
                                "it could damage the data on your device or its backup.";
const QString g_sExitWaits = "WendoAgent will exit as soon as this job has finished.";
// What chooseWhileWriting() and signalWhileWriting() record when the job's dialog answers as it should.
const QString g_sMenuSteps =
    QStringList({"actionCheck 1: " + g_sCheckWaits, "actionSignIn 1: " + g_sSignOutWaits,
                 "actionExit 1: " + g_sExitWaits, "actionCheck 1: " + g_sCheckWaits + "\n" + g_sExitWaits,
                 "open 1, writing 1, dialogs 0, session " + SESSION})
        .join(" / ");
const QString g_sSignalSteps =
    QStringList({g_sExitWaits, "open 1, writing 1, dialogs 0, group of its own 1"}).join(" / ");
// The result notices of the jobs, as title|text.
const QString g_sBackedUp = "Device backup|Backup completed successfully";
const QString g_sRestored = "Device restore|Restored successfully";
const QString g_sInstalled =
    "Update successfully. Device should have been restarted. If not, please disconnect the "
    "device now in order to complete the update process.";
} // namespace

void TestRunningJobByHand::initTestCase()
{
    if (!RealInput::isAvailable())
        QSKIP(qPrintable("no display for real input: " + RealInput::unavailableReason()));
    if (!RealInput::hasWindowManager())
        QSKIP("no window manager (openbox) on the display");
    if (ArchiveTool::findProgram(QString()).isEmpty())
        QSKIP("No 7-Zip program (7z, 7zz or 7za) is installed; the set-up scripts install Debian's 7zip.");
    AgentResources::init();
    // As a program started from a terminal, also where the tests run under nohup.
    QVERIFY(::signal(SIGHUP, SIG_DFL) != SIG_ERR);
    m_pUi.reset(new UiFixture);
    QVERIFY(m_closedPort.bind(QHostAddress(QHostAddress::LocalHost), 0));
    AgentTiming::set(AgentTiming::BACKUP_PART_PAUSE, 0);
    AgentTiming::set(AgentTiming::BACKUP_DONE_PAUSE, 0);
}

void TestRunningJobByHand::init()
{
    m_pUi->reset();
    AgentTiming::set(AgentTiming::EXIT_ENABLE, 0);
    // The sign-in starts the update check and the country list: they meet a refused connection.
    const QString sNowhere = QString("http://127.0.0.1:%1/").arg(m_closedPort.localPort());
    AgentSettings settings;
    for (const char* szKey : {"WebApi", "DevUpdate", "MapUpdate", "Eshop", "MapLanguage", "CountryXml"})
        settings.setValue("URL", szKey, sNowhere + szKey);
    QDir(BackupFiles::backupDir()).removeRecursively();
    m_pOpener.reset(new RecordingDialogOpener);
    m_pPrograms.reset(new FakeArchivePrograms);
    m_pDevice.reset(new BackupDialogFixture);
    m_pDevice->plug();
}

void TestRunningJobByHand::cleanup()
{
    m_pUi->m_platform.setArchiveProgram(QString());
    m_pUi->m_notifier.m_whileOpen = nullptr;
    if (QWidget* pPopup = QApplication::activePopupWidget())
        pPopup->close();
    QFile::remove(gate()); // opened: a program still waiting there ends
    BackupDialogFixture::unplug();
    ZeqAgentCtrlMgr::getInstance()->terminateAllWorker();
    ControllerTestDevices::install()->m_volumes.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_pDevice.reset();
    m_pPrograms.reset();
    m_pOpener.reset();
}

// bUnpackOnly: the install's checks and listings of a package pass at once, only its unpack waits.
QString TestRunningJobByHand::gatedArchiveProgram(bool bUnpackOnly)
{
    const QString sPid = m_pPrograms->pidFile();
    return m_pPrograms->script("7z-gated", QString("if %4; then\n"
                                                   "echo $$ > '%1.tmp' && mv '%1.tmp' '%1'\n"
                                                   "while [ ! -e '%2' ]; do sleep 0.05; done\n"
                                                   "fi\n"
                                                   "exec '%3' \"$@\"\n")
                                               .arg(sPid, gate(), ArchiveTool::findProgram(QString()),
                                                    bUnpackOnly ? "[ \"$1\" = x ]" : "true"));
}

void TestRunningJobByHand::openWindow(RealInput& input, ZeqAgentMainDialog& window, bool bTrayHost)
{
    m_pUi->m_pTray->setHostPresent(bTrayHost);
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    LiveWorkers workers;
    QSignalSpy finish(pCtrl, &ZeqAgentCtrlMgr::actionFinish);
    pCtrl->slotHandleResults(LOGIN_SUCCESS, SESSION);
    // The sign-in asks for the country list (which the refused service fails) and the device's updates:
    // both end before the job starts, as their results would reach the job's dialog too.
    QVERIFY(waitForHeardStatus(finish, MAP_REQUESTERROR, 30000));
    QVERIFY(workers.waitUntilNone());
    QVERIFY(input.showWindow(&window));
    QTRY_VERIFY(window.findChild<QAction*>("actionExit")->isEnabled());
}

QStringList TestRunningJobByHand::chooseWhileWriting(RealInput& input, ZeqAgentMainDialog& window,
                                                     QWidget* pDialog, bool bTrayHost)
{
    QStringList lstSteps;
    // Whether the job's dialog also got the focus does not matter here: the menu is reached without it.
    const bool bShown = QTest::qWaitForWindowExposed(pDialog, 30000);
    if (!bShown || !QTest::qWaitFor([this] { return m_pPrograms->hangingPid() > 0; }, 60000)) {
        TestFolders::writeFile(gate(), "");
        return {QString("not writing, shown %1").arg(bShown)};
    }
    // Once Exit waits, the dialog keeps saying so whatever else is chosen.
    for (const char* szItem : {"actionCheck", "actionSignIn", "actionExit", "actionCheck"}) {
        const bool bChosen = choose(input, window, pDialog, bTrayHost, szItem);
        lstSteps << QString("%1 %2: %3").arg(szItem).arg(bChosen).arg(waitingLine(pDialog));
    }
    screenshot(QString("runningjob-%1-%2").arg(pDialog->metaObject()->className()).arg(bTrayHost));
    // The job still writes, under its dialog, and nothing else was started.
    lstSteps << QString("open %1, writing %2, dialogs %3, session %4")
                    .arg(pDialog->isVisible())
                    .arg(FakeArchivePrograms::isProcessAlive(m_pPrograms->hangingPid()))
                    .arg(m_pOpener->m_calls.size())
                    .arg(ZeqAgentCtrlMgr::getInstance()->currentSession());
    TestFolders::writeFile(gate(), "");
    return lstSteps;
}

QStringList TestRunningJobByHand::signalWhileWriting(QWidget* pDialog, int nSignal)
{
    QStringList lstSteps;
    const bool bShown = QTest::qWaitForWindowExposed(pDialog, 30000);
    if (!bShown || !QTest::qWaitFor([this] { return m_pPrograms->hangingPid() > 0; }, 60000)) {
        TestFolders::writeFile(gate(), "");
        return {QString("not writing, shown %1").arg(bShown)};
    }
    ::kill(::getpid(), nSignal);
    // Heard once the dialog says why the program has not ended yet.
    const bool bTold = QTest::qWaitFor([pDialog] { return !waitingLine(pDialog).isEmpty(); }, 60000);
    lstSteps << (bTold ? waitingLine(pDialog) : QString("nothing said"));
    // The desktop asking again changes nothing.
    ::kill(::getpid(), nSignal);
    // The process still runs this job: the signal ended neither it nor its archive program. That program
    // is in a process group of its own, so a terminal's Ctrl+C, sent to the agent's group, does not reach it.
    const pid_t nArchiveGroup = ::getpgid(pid_t(m_pPrograms->hangingPid()));
    lstSteps << QString("open %1, writing %2, dialogs %3, group of its own %4")
                    .arg(pDialog->isVisible())
                    .arg(FakeArchivePrograms::isProcessAlive(m_pPrograms->hangingPid()))
                    .arg(m_pOpener->m_calls.size())
                    .arg(nArchiveGroup > 0 && nArchiveGroup != ::getpgid(0));
    TestFolders::writeFile(gate(), "");
    return lstSteps;
}

void TestRunningJobByHand::recordRunningAtBox(const ZeqAgentMainDialog& window, bool* pbRunning)
{
    m_pUi->m_notifier.m_whileOpen = [&window, pbRunning] {
        *pbRunning = window.findChild<QMenu*>("TrayMenu") && !window.isHidden();
    };
}

int TestRunningJobByHand::runUntilExit()
{
    QObject guardScope; // the hang guard ends with the loop
    QTimer::singleShot(180000, &guardScope, [] { QCoreApplication::exit(1); });
    return QCoreApplication::exec();
}

void TestRunningJobByHand::screenshot(const QString& sName)
{
    const QString sDir = QString::fromLocal8Bit(qgetenv("WENDO_SCREENSHOT_DIR"));
    if (sDir.isEmpty())
        return;
    QDir().mkpath(sDir);
    QGuiApplication::primaryScreen()->grabWindow(0).save(sDir + "/" + sName + ".png");
}

bool TestRunningJobByHand::makeGoodBackup()
{
    const bool bOk = BackupDialogFixture::run(BackupRestoreDailog::MODE_BACKUP) == QDialog::Accepted &&
                     BackupDialogFixture::backupFolder() == BackupDialogFixture::committedArchives();
    m_pUi->m_notifier.m_notices.clear();
    return bOk;
}

bool TestRunningJobByHand::prepareInstall(DriveTree& drive, TestHttpServer& server)
{
    if (!OfferedInstall::prepare(drive, server, program()))
        return false;
    m_pUi->m_platform.setArchiveProgram(gatedArchiveProgram(true));
    return true;
}

QString TestRunningJobByHand::waitingLine(QWidget* pDialog)
{
    const QLabel* pLine = pDialog->findChild<QLabel*>("label_waiting");
    return pLine && pLine->isVisible() ? pLine->text() : QString();
}

bool TestRunningJobByHand::choose(RealInput& input, ZeqAgentMainDialog& window, QWidget* pDialog,
                                  bool bTrayHost, const char* szItem)
{
    QMenu* pMenu = window.findChild<QMenu*>("TrayMenu");
    QAction* pItem = pMenu ? pMenu->findChild<QAction*>(szItem) : nullptr;
    if (!pItem)
        return false;
    if (bTrayHost) {
        // The tray host opens the icon's menu where the icon was clicked.
        pMenu->popup(QPoint(40, 40));
    } else {
        // A right press on a part of the strip that the job's dialog leaves in sight.
        TitleBar* pStrip = window.findChild<TitleBar*>();
        const QRect covered(RealInput::screenPosition(pDialog), pDialog->frameGeometry().size());
        QPoint at(-1, -1);
        for (int nX = 10; nX < pStrip->width() - 10 && at.x() < 0; nX += 10) {
            const QPoint local(nX, pStrip->height() / 2);
            if (!covered.contains(pStrip->mapToGlobal(local)))
                at = local;
        }
        if (at.x() < 0 || !input.click(pStrip, at, Qt::RightButton))
            return false;
    }
    if (!QTest::qWaitFor([pMenu] { return QApplication::activePopupWidget() == pMenu; }, 30000) ||
        !QTest::qWaitForWindowExposed(pMenu, 30000))
        return false;
    if (!input.click(pMenu, pMenu->actionGeometry(pItem).center()))
        return false;
    return QTest::qWaitFor([pMenu] { return !pMenu->isVisible(); }, 30000) && input.sync();
}

void TestRunningJobByHand::menuWaitsForTheJob_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("trayHost");
    QTest::addColumn<QString>("result");
    const int nBackup = BackupRestoreDailog::MODE_BACKUP;
    const int nRestore = BackupRestoreDailog::MODE_RESTORE;
    QTest::newRow("backup, tray") << nBackup << true << g_sBackedUp;
    QTest::newRow("backup, title strip") << nBackup << false << g_sBackedUp;
    QTest::newRow("restore, tray") << nRestore << true << g_sRestored;
    QTest::newRow("restore, title strip") << nRestore << false << g_sRestored;
}

void TestRunningJobByHand::menuWaitsForTheJob()
{
    QFETCH(int, mode);
    QFETCH(bool, trayHost);
    QFETCH(QString, result);
    // What the device holds when it is backed up, and so what the restore gives back.
    const QMap<QString, QByteArray> backedUp = m_pDevice->device().snapshot();
    if (mode == BackupRestoreDailog::MODE_RESTORE) {
        QVERIFY(makeGoodBackup());
        QVERIFY(m_pDevice->device().damage());
    }
    const QByteArray sysArchive =
        TestFolders::readFile(BackupFiles::systemArchive(BackupDialogFixture::uuid()));
    m_pUi->m_platform.setArchiveProgram(gatedArchiveProgram());

    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    ZeqAgentMainDialog window;
    RealInput input;
    openWindow(input, window, trayHost);

    QStringList lstSteps;
    bool bRunningAtBox = false;
    recordRunningAtBox(window, &bRunningAtBox);
    auto byHand = [&](BackupRestoreDailog* pDialog) {
        lstSteps = chooseWhileWriting(input, window, pDialog, trayHost);
    };
    int nResult = -2;
    QTimer::singleShot(0, [&] { nResult = BackupDialogFixture::run(mode, false, false, byHand); });
    const int nExit = runUntilExit();

    QCOMPARE(lstSteps.join(" / "), g_sMenuSteps);
    // The job ended whole and told its result while the program still ran; then the program ended.
    QCOMPARE(nExit, 0);
    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(m_pUi->m_notifier.m_notices.size(), 1);
    QCOMPARE(m_pUi->m_notifier.m_notices.first().sTitle + "|" + m_pUi->m_notifier.m_notices.first().sText,
             result);
    QVERIFY(bRunningAtBox);
    QCOMPARE(BackupDialogFixture::backupFolder(), BackupDialogFixture::committedArchives());
    if (mode == BackupRestoreDailog::MODE_RESTORE) {
        QCOMPARE(TestFolders::readFile(BackupFiles::systemArchive(BackupDialogFixture::uuid())), sysArchive);
        const QMap<QString, QByteArray> restored = m_pDevice->device().snapshot();
        for (auto entry = backedUp.constBegin(); entry != backedUp.constEnd(); ++entry)
            QVERIFY2(restored.value(entry.key()) == entry.value(), qPrintable(entry.key()));
    }
    // Sign out was not carried out later; the exit was, as Exit does it.
    QCOMPARE(pCtrl->currentSession(), SESSION);
    QVERIFY(m_pOpener->m_calls.isEmpty());
    QVERIFY(!window.findChild<QMenu*>("TrayMenu"));
}

void TestRunningJobByHand::menuWaitsForTheInstall_data()
{
    QTest::addColumn<bool>("trayHost");
    QTest::newRow("tray") << true;
    QTest::newRow("title strip") << false;
}

// The same while the install unpacks a device package onto the device.
void TestRunningJobByHand::menuWaitsForTheInstall()
{
    QFETCH(bool, trayHost);
    DriveTree drive;
    TestHttpServer server;
    QVERIFY(prepareInstall(drive, server));

    ZeqAgentMainDialog window;
    RealInput input;
    openWindow(input, window, trayHost);
    QStringList lstSteps;
    bool bRunningAtBox = false;
    recordRunningAtBox(window, &bRunningAtBox);
    int nResult = -2;
    QTimer::singleShot(0, [&] {
        InstallUpdateDialog dialog(false, false, nullptr);
        QTimer::singleShot(0, &dialog,
                           [&] { lstSteps = chooseWhileWriting(input, window, &dialog, trayHost); });
        nResult = dialog.exec();
    });
    const int nExit = runUntilExit();
    m_pUi->m_notifier.m_whileOpen = nullptr;

    QCOMPARE(lstSteps.join(" / "), g_sMenuSteps);
    QCOMPARE(nExit, 0);
    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(m_pUi->m_notifier.m_notices.size(), 1);
    QCOMPARE(m_pUi->m_notifier.m_notices.first().sText, g_sInstalled);
    QVERIFY(bRunningAtBox);
    QCOMPARE(TestFolders::readFile(DevicePath::resolve(drive.root(), "KORVO/Program/program.bin")),
             program());
    QCOMPARE(ZeqAgentCtrlMgr::getInstance()->currentSession(), SESSION);
    QVERIFY(m_pOpener->m_calls.isEmpty());
    QVERIFY(!window.findChild<QMenu*>("TrayMenu"));
}

void TestRunningJobByHand::itemUnderTheResultBox_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("trayHost");
    QTest::newRow("Check for Updates, tray") << "actionCheck" << true;
    QTest::newRow("Sign out, title strip") << "actionSignIn" << false;
}

// The backup has ended and its result box stands (its dialog hidden below it) when the rider chooses
// "Check for Updates" or "Sign out" by hand: nothing happens over the box, and the item is carried out
// once the box is answered.
void TestRunningJobByHand::itemUnderTheResultBox()
{
    QFETCH(QString, item);
    QFETCH(bool, trayHost);
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    ZeqAgentMainDialog window;
    RealInput input;
    openWindow(input, window, trayHost);
    QString sUnderBox;
    m_pUi->m_notifier.m_whileOpen = [&] {
        if (!sUnderBox.isEmpty())
            return;
        BackupRestoreDailog* pDialog = nullptr;
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            if (BackupRestoreDailog* pBackup = qobject_cast<BackupRestoreDailog*>(pWidget))
                pDialog = pBackup;
        }
        const bool bChosen = pDialog && choose(input, window, pDialog, trayHost, qPrintable(item));
        QCoreApplication::processEvents();
        sUnderBox = QString("chosen %1, dialogs %2, session %3")
                        .arg(bChosen)
                        .arg(m_pOpener->m_calls.size())
                        .arg(pCtrl->currentSession());
    };
    QCOMPARE(BackupDialogFixture::run(BackupRestoreDailog::MODE_BACKUP), int(QDialog::Accepted));
    m_pUi->m_notifier.m_whileOpen = nullptr;

    QCOMPARE(sUnderBox, "chosen 1, dialogs 0, session " + SESSION);
    QCOMPARE(m_pUi->m_notifier.m_notices.size(), 1);
    if (item == "actionCheck") {
        QTRY_COMPARE_WITH_TIMEOUT(m_pOpener->count("CheckUpdateDialog"), 1, 30000);
        QCOMPARE(pCtrl->currentSession(), SESSION);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(pCtrl->currentSession(), QString(), 30000);
        QVERIFY(m_pOpener->m_calls.isEmpty());
    }
}

void TestRunningJobByHand::endSignalWaitsForTheJob_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("nSignal");
    QTest::addColumn<QString>("result");
    const int nBackup = BackupRestoreDailog::MODE_BACKUP;
    const int nRestore = BackupRestoreDailog::MODE_RESTORE;
    QTest::newRow("restore, logout") << nRestore << int(SIGTERM) << g_sRestored;
    QTest::newRow("restore, Ctrl+C") << nRestore << int(SIGINT) << g_sRestored;
    QTest::newRow("restore, its terminal closed") << nRestore << int(SIGHUP) << g_sRestored;
    QTest::newRow("backup, logout") << nBackup << int(SIGTERM) << g_sBackedUp;
}

// The job ends whole, tells its result, and then the program ends as Exit ends it, with 0.
void TestRunningJobByHand::endSignalWaitsForTheJob()
{
    QFETCH(int, mode);
    QFETCH(int, nSignal);
    QFETCH(QString, result);
    const QMap<QString, QByteArray> backedUp = m_pDevice->device().snapshot();
    if (mode == BackupRestoreDailog::MODE_RESTORE) {
        QVERIFY(makeGoodBackup());
        QVERIFY(m_pDevice->device().damage());
    }
    m_pUi->m_platform.setArchiveProgram(gatedArchiveProgram());

    ZeqAgentMainDialog window;
    RealInput input;
    openWindow(input, window, true);
    EndSignalExit endSignals;
    QVERIFY(endSignals.isWatching());
    endSignals.setWindow(&window);

    QStringList lstSteps;
    bool bRunningAtBox = false;
    recordRunningAtBox(window, &bRunningAtBox);
    auto bySignal = [&](BackupRestoreDailog* pDialog) { lstSteps = signalWhileWriting(pDialog, nSignal); };
    int nResult = -2;
    QTimer::singleShot(0, [&] { nResult = BackupDialogFixture::run(mode, false, false, bySignal); });
    const int nExit = runUntilExit();
    m_pUi->m_notifier.m_whileOpen = nullptr;

    QCOMPARE(lstSteps.join(" / "), g_sSignalSteps);
    QCOMPARE(nExit, 0);
    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(m_pUi->m_notifier.m_notices.size(), 1);
    QCOMPARE(m_pUi->m_notifier.m_notices.first().sTitle + "|" + m_pUi->m_notifier.m_notices.first().sText,
             result);
    QVERIFY(bRunningAtBox);
    // Whole: the backup's archives and nothing half made beside them; the device as it was backed up, with
    // no extraction or set-aside folder of the restore left on it.
    QCOMPARE(BackupDialogFixture::backupFolder(), BackupDialogFixture::committedArchives());
    const QMap<QString, QByteArray> now = m_pDevice->device().snapshot();
    if (mode == BackupRestoreDailog::MODE_RESTORE) {
        for (auto entry = backedUp.constBegin(); entry != backedUp.constEnd(); ++entry)
            QVERIFY2(now.value(entry.key()) == entry.value(), qPrintable(entry.key()));
    }
    for (const QString& sPath : now.keys())
        QVERIFY2(!sPath.contains("_restore_"), qPrintable(sPath));
    // The normal end ran.
    QVERIFY(!window.findChild<QMenu*>("TrayMenu"));
}

void TestRunningJobByHand::endSignalWaitsForTheInstall_data()
{
    QTest::addColumn<int>("nSignal");
    QTest::newRow("logout") << int(SIGTERM);
    QTest::newRow("Ctrl+C") << int(SIGINT);
    QTest::newRow("its terminal closed") << int(SIGHUP);
}

// The same while the install unpacks a device package onto the device.
void TestRunningJobByHand::endSignalWaitsForTheInstall()
{
    QFETCH(int, nSignal);
    DriveTree drive;
    TestHttpServer server;
    QVERIFY(prepareInstall(drive, server));

    ZeqAgentMainDialog window;
    RealInput input;
    openWindow(input, window, true);
    EndSignalExit endSignals;
    QVERIFY(endSignals.isWatching());
    endSignals.setWindow(&window);
    QStringList lstSteps;
    int nResult = -2;
    QTimer::singleShot(0, [&] {
        InstallUpdateDialog dialog(false, false, nullptr);
        QTimer::singleShot(0, &dialog, [&] { lstSteps = signalWhileWriting(&dialog, nSignal); });
        nResult = dialog.exec();
    });
    const int nExit = runUntilExit();

    QCOMPARE(lstSteps.join(" / "), g_sSignalSteps);
    QCOMPARE(nExit, 0);
    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(m_pUi->m_notifier.m_notices.size(), 1);
    QCOMPARE(m_pUi->m_notifier.m_notices.first().sText, g_sInstalled);
    QCOMPARE(TestFolders::readFile(DevicePath::resolve(drive.root(), "KORVO/Program/program.bin")),
             program());
    QVERIFY(!window.findChild<QMenu*>("TrayMenu"));
}

WENDO_REAL_INPUT_MAIN_WITH_WINDOW_MANAGER(TestRunningJobByHand)
#include "tst_runningjobbyhand.moc"
