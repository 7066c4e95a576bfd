/*
 * Runs one install dialog on the live controller and workers while two other map-service requests
 * fail, and checks that the install is untouched by them. initTestCase builds a 3 MB map zipped as
 * OSM/europe.img and serves it from a local HTTP server. init points the map service's other URLs
 * at a bound but non-listening port, lays out a drive, announces it as a device and installs a
 * gated archive script. The case waits until the script is parked at its gate, fires the failing
 * requests, records the dialog's state and the Check action's answer, then opens the gate so the
 * unpack can finish.
 */
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentFolders.h"
#include "core/AgentSettings.h"
#include "core/AgentTiming.h"
#include "core/WorkFile.h"
#include "platform/ArchiveTool.h"
#include "platform/DevicePath.h"
#include "support/ControllerTestDevices.h"
#include "support/DriveTree.h"
#include "support/FakeArchivePrograms.h"
#include "support/LiveWorkers.h"
#include "support/RecordingDialogOpener.h"
#include "support/TestFolders.h"
#include "support/TestHttpServer.h"
#include "support/UiFixture.h"
#include "support/ZipBuilder.h"
#include "ui/main/ZeqAgentMainDialog.h"
#include "ui/pages/DialogCloseGuard.h"
#include "ui/update/InstallUpdateDialog.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QLabel>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace
{
// The install's one expected non-balloon notice, as title|text, compared whole with lstNotices at
// the end.
const QString g_sUpdated = "Updates|Update successfully. Device should have been restarted. If not, please "
                           "disconnect the device now in order to complete the update process.";
// The text expected on the dialog's label_waiting once Check for Updates is triggered while the
// install runs.
const QString g_sCheckWaits = "\"Check for Updates\" is not possible until this job has finished. "
                              "Interrupting it could damage the data on your device or its backup.";
} // namespace

// An install unpacks a map onto the device while other windows' requests to the map service fail: the map
// page's credit query or shop list and the sign-in's country names. Those failures are theirs: the install
// stays open and guarded, "Check for Updates" still waits for it, and it ends with its own success, the map
// whole on the device. The real controller, workers and 7-Zip; the archive program waits at a gate until
// the other requests have failed, so the unpack surely runs meanwhile.
class TestInstallBesideRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void otherRequestsFailDuringTheUnpack_data();
    void otherRequestsFailDuringTheUnpack();

private:
    // Waits at the gate when asked to unpack ("x"), then hands its arguments to the real 7z.
    QString gatedArchiveProgram();
    // The gate file lives in the fake programs' folder, so it is only valid between init and the
    // resets in cleanup.
    QString gate() const { return m_pPrograms->dir() + "/gate"; }
    WorkFile::Row mapRow(const QString& sName) const;
    int requestFailures() const;

    UiFixture m_ui;
    TestHttpServer m_server;
    QTcpSocket m_closedPort; // bound, never listening: every connection to it is refused at once
    QByteArray m_map;
    QByteArray m_package;
    std::unique_ptr<DriveTree> m_pDrive;
    std::unique_ptr<FakeArchivePrograms> m_pPrograms;
    std::unique_ptr<RecordingDialogOpener> m_pOpener;
    // Records every actionFinish from the controller; requestFailures counts the MAP_REQUESTERROR
    // ones among them.
    std::unique_ptr<QSignalSpy> m_pFinish;
};

void TestInstallBesideRequests::initTestCase()
{
    qRegisterMetaType<ACTION_STATUS>("ACTION_STATUS");
    // The gated script hands its work on to the real program, so the whole test is skipped without
    // one.
    if (ArchiveTool::findProgram(QString()).isEmpty())
        QSKIP("No 7-Zip program (7z, 7zz or 7za) is installed; the set-up scripts install Debian's 7zip.");
    // Port 0 lets the system pick a free port; binding without listening keeps that port taken, so
    // connections to it are refused.
    QVERIFY(m_closedPort.bind(QHostAddress(QHostAddress::LocalHost), 0));
    // Every 4096th byte holds its page index, wrapping through char, so a misplaced page shows in
    // the final comparison; for example, byte 8192 holds 2.
    m_map = QByteArray(3 * 1048576, 'm');
    for (int i = 0; i < m_map.size(); i += 4096)
        m_map[i] = char(i / 4096);
    ZipBuilder zip;
    zip.addFile("OSM/europe.img", m_map);
    m_package = zip.bytes();
    QVERIFY(m_server.start());
    // Every request, whatever its path, is answered with the same package bytes.
    m_server.setHandler([this](const TestHttpServer::Request& request) {
        return TestHttpServer::fileAnswer(request, m_package);
    });
}

void TestInstallBesideRequests::init()
{
    m_ui.reset();
    AgentTiming::set(AgentTiming::EXIT_ENABLE, 0);
    AgentTiming::set(AgentTiming::DOWNLOAD_PROGRESS, 0);
    // The map service's other addresses refuse every connection at once.
    const QString sNowhere = QString("http://127.0.0.1:%1/").arg(m_closedPort.localPort());
    {
        AgentSettings settings;
        // Each of the four keys gets its own path on the refusing port, so every one of those
        // requests fails at connect.
        for (const char* szKey : {"MapUpdate", "Eshop", "MapLanguage", "CountryXml"})
            settings.setValue("URL", szKey, sNowhere + szKey);
    }
    // The temp folder is emptied, so no package or list left by an earlier case is taken up.
    QDir(m_ui.m_folders.tempDir()).removeRecursively();
    QVERIFY(QDir().mkpath(m_ui.m_folders.tempDir()));
    m_pDrive.reset(new DriveTree);
    QVERIFY(m_pDrive->writeVersion("osm", "1.0;old;1;"));
    QVERIFY(QDir().mkpath(m_pDrive->root() + "KORVO/Map"));
    ControllerTestDevices::install()->m_volumes.clear();
    ControllerTestDevices::install()->m_volumes.addVolume(m_pDrive->root(), "ZEQ_SYSTEM");
    Worker::DEVINFOEX device;
    device.bArrival = true;
    device.type = Worker::FAMILY_DRIVE;
    device.devInfo.sUUID = "0123456789ABCDEF";
    device.devInfo.sSkuID = "1";
    device.devInfo.sHWName = "Wendo 500";
    device.lstDrive = QStringList{m_pDrive->root(), m_pDrive->root() + "data/"};
    ZeqAgentCtrlMgr::getInstance()->notityWendoDev(device);
    m_pPrograms.reset(new FakeArchivePrograms);
    // Set after m_pPrograms is rebuilt, since the script and its pid file live in that object's
    // folder.
    m_ui.m_platform.setArchiveProgram(gatedArchiveProgram());
    m_pOpener.reset(new RecordingDialogOpener);
    // The spy is made for each case, so requestFailures counts only this case's results.
    m_pFinish.reset(new QSignalSpy(ZeqAgentCtrlMgr::getInstance(), &ZeqAgentCtrlMgr::actionFinish));
}

void TestInstallBesideRequests::cleanup()
{
    TestFolders::writeFile(gate(), ""); // a program still waiting there goes on
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    pCtrl->terminateAllWorker();
    pCtrl->takeErrorCode();
    m_ui.m_platform.setArchiveProgram(QString());
    m_ui.m_notifier.m_whileOpen = nullptr;
    // A present device is announced again with bArrival false, undoing init's arrival.
    if (pCtrl->isDevicePresent()) {
        Worker::DEVINFOEX device = pCtrl->currentDevice();
        device.bArrival = false;
        pCtrl->notityWendoDev(device);
    }
    // Objects queued with deleteLater are destroyed here, before the spy, opener, programs and
    // drive go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_pFinish.reset();
    m_pOpener.reset();
    m_pPrograms.reset();
    m_pDrive.reset();
    AgentTiming::resetDefaults();
    AgentTiming::set(AgentTiming::WELCOME_PAUSE, 0);
}

QString TestInstallBesideRequests::gatedArchiveProgram()
{
    const QString sPid = m_pPrograms->pidFile();
    // For the unpack command x, the script writes its pid to a temp file and renames it, so
    // hangingPid never reads a half-written file, then polls the gate every 0.05 s. Every command
    // then goes by exec to the real 7-Zip, so the recorded pid is the one that runs the unpack.
    return m_pPrograms->script("7z-gated", QString("if [ \"$1\" = x ]; then\n"
                                                   "echo $$ > '%1.tmp' && mv '%1.tmp' '%1'\n"
                                                   "while [ ! -e '%2' ]; do sleep 0.05; done\n"
                                                   "fi\n"
                                                   "exec '%3' \"$@\"\n")
                                               .arg(sPid, gate(), ArchiveTool::findProgram(QString())));
}

WorkFile::Row TestInstallBesideRequests::mapRow(const QString& sName) const
{
    const QString sMd5 =
        QString::fromLatin1(QCryptographicHash::hash(m_package, QCryptographicHash::Md5).toHex());
    // Eleven fields of a map list row; size and MD5 are those of m_package, the bytes the server
    // sends, and the URL names sName on the local server.
    return {"BugFixMapUpdate",
            "3.6",
            QString::number(m_package.size()),
            "2026-02-03 04:05:06",
            "OSM-EU",
            "7",
            m_server.url("/" + sName),
            sMd5,
            "http://notes/",
            "0",
            ""};
}

int TestInstallBesideRequests::requestFailures() const
{
    int nFailures = 0;
    // Each recorded actionFinish carries its ACTION_STATUS as the first argument; two refused
    // requests give 2.
    for (const QList<QVariant>& args : *m_pFinish)
        nFailures += args.at(0).value<ACTION_STATUS>() == MAP_REQUESTERROR ? 1 : 0;
    return nFailures;
}

void TestInstallBesideRequests::otherRequestsFailDuringTheUnpack_data()
{
    QTest::addColumn<bool>("shopList");
    // The rows differ only in the map page's request; the country names are requested in both.
    QTest::newRow("credit query and country names") << false;
    QTest::newRow("shop list and country names") << true;
}

void TestInstallBesideRequests::otherRequestsFailDuringTheUnpack()
{
    QFETCH(bool, shopList);
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    QVERIFY(WorkFile::writeRows(AgentFolders::tempPath("map.script"), {mapRow("b_OSM.zip")}));
    // The main window supplies the actionCheck action that is triggered mid-install.
    ZeqAgentMainDialog window;
    QAction* pCheck = window.findChild<QAction*>("actionCheck");
    QVERIFY(pCheck);

    QStringList lstMeanwhile;
    int nResult = -2;
    LiveWorkers workers;
    {
        InstallUpdateDialog dialog(false, false, nullptr);
        // Queued at zero delay, this runs inside the dialog's exec loop, and qWaitFor keeps
        // processing events, so the install goes on meanwhile.
        QTimer::singleShot(0, &dialog, [&] {
            // hangingPid turns positive only once the script is parked at its gate; if that never
            // happens, the gate is opened so exec can end, and the recorded line fails the
            // comparison.
            if (!QTest::qWaitFor([this] { return m_pPrograms->hangingPid() > 0; }, 60000)) {
                lstMeanwhile << "never unpacked";
                TestFolders::writeFile(gate(), "");
                return;
            }
            // The map page's query and the sign-in's country names, both refused.
            if (shopList)
                pCtrl->CheckBuyMapAddData();
            else
                pCtrl->checkMapCreditQuery();
            pCtrl->GetCountryGroup(false);
            const bool bFailed = QTest::qWaitFor([this] { return requestFailures() >= 2; }, 60000);
            // While the unpack is parked, the guarded job should belong to this very dialog.
            DialogCloseGuard* pJob = DialogCloseGuard::mustFinishJob();
            lstMeanwhile << QString("failed %1, open %2, guarded %3")
                                .arg(bFailed)
                                .arg(dialog.isVisible())
                                .arg(pJob && pJob->dialog() == &dialog);
            // processEvents lets the dialog show its waiting line in answer to the triggered
            // check.
            pCheck->trigger();
            QCoreApplication::processEvents();
            const QLabel* pLine = dialog.findChild<QLabel*>("label_waiting");
            // dialogs counts the recording opener's calls, expected 0; unpacking is 1 while the
            // parked process still lives.
            lstMeanwhile << QString("check: %1, dialogs %2, unpacking %3")
                                .arg(pLine && pLine->isVisible() ? pLine->text() : QString())
                                .arg(m_pOpener->m_calls.size())
                                .arg(FakeArchivePrograms::isProcessAlive(m_pPrograms->hangingPid()));
            // Opening the gate lets the real 7-Zip unpack, so the install can finish with its own
            // result.
            TestFolders::writeFile(gate(), "");
        });
        QTimer::singleShot(180000, &dialog, [&dialog] { dialog.done(-1); }); // hang guard only
        nResult = dialog.exec();
    }
    // The dialog's scope has ended; this waits until no worker is left running.
    QVERIFY(workers.waitUntilNone());

    QCOMPARE(lstMeanwhile, QStringList({"failed 1, open 1, guarded 1",
                                        "check: " + g_sCheckWaits + ", dialogs 0, unpacking 1"}));
    QCOMPARE(nResult, int(QDialog::Accepted));
    QStringList lstNotices;
    for (const RecordingNotifier::Notice& notice : m_ui.m_notifier.m_notices) {
        // Balloon notices are left out; only boxes are compared.
        if (!notice.bBalloon)
            lstNotices << notice.sTitle + "|" + notice.sText;
    }
    QCOMPARE(lstNotices, QStringList{g_sUpdated});
    // The unpacked map must equal m_map byte for byte.
    QCOMPARE(TestFolders::readFile(DevicePath::resolve(m_pDrive->root(), "KORVO/Map/OSM/europe.img")), m_map);
    // Once finished, no job stays guarded, and the check opened no dialog.
    QVERIFY(!DialogCloseGuard::mustFinishJob());
    QVERIFY(m_pOpener->m_calls.isEmpty());
}

QTEST_MAIN(TestInstallBesideRequests)
#include "tst_installbesiderequests.moc"
