/*
 * Tests the update install dialog with real widgets and the real controller singleton. Each case
 * writes the work lists (Update.script, map.script, DevDownload.script) into the agent's temp
 * folder and opens the dialog, either modally through run() or shown through openHeld(). The
 * device package's URL points at a local HTTP server that never answers, so the install stays held
 * in its download. Each case then pushes the statuses it is about into the controller's result
 * slot through feed(). It checks labels, the progress bar, the free-space poll's timers and log
 * lines, the files left in the temp folder, and the notices recorded by the fixture's notifier.
 * init() must run first each time: it registers one drive-family device with 100 MB free on its
 * ZEQ_SYSTEM volume, and cleanup() stops what the case left running.
 */
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentFolders.h"
#include "core/AgentTiming.h"
#include "core/DiskFailure.h"
#include "core/DiskWriteQueue.h"
#include "core/WorkFile.h"
#include "platform/ArchiveTool.h"
#include "support/LiveWorkers.h"
#include "support/MachineLoad.h"
#include "support/RecordingDialogOpener.h"
#include "support/SystemTools.h"
#include "support/TestFolders.h"
#include "support/TestHttpServer.h"
#include "support/UiFixture.h"
#include "ui/main/WidgetNotifier.h"
#include "ui/main/ZeqAgentMainDialog.h"
#include "ui/update/InstallUpdateDialog.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

#include <functional>
#include <memory>

using Rows = QList<WorkFile::Row>;

namespace
{
// One mebibyte in bytes, so "4 * MB" and "99 * MB" read as the sizes the dialog prints in whole
// MB.
const qint64 MB = 1048576;
// Volume label of the fake system drive; the insufficient-space box quotes it by name.
const QString g_sDrive = "ZEQ_SYSTEM";

// Translates one word of the dialog's own texts, as a language file would.
class OneWordTranslator : public QTranslator
{
public:
    // Answers only the dialog's "Downloading" word looked up in the QObject context. Every other
    // text gets an empty string, so Qt falls back to the source text and the rest of the dialog
    // stays in English.
    QString translate(const char* szContext, const char* szSource, const char* szDisambiguation,
                      int nCount) const override
    {
        Q_UNUSED(szDisambiguation);
        Q_UNUSED(nCount);
        // Compared as byte arrays because Qt hands the context and source over as raw C strings.
        if (QByteArray(szContext) == "QObject" && QByteArray(szSource) == "Downloading")
            return QString::fromUtf8("Herunterladen");
        return QString();
    }
    // Reports itself as holding translations even though it was loaded from no file.
    bool isEmpty() const override { return false; }
};

// Builds a download status text as the workers send it: file name, bytes read and total bytes, all
// as JSON strings. The dialog has to parse the numbers out of them itself.
QString json(const QString& sFile, const QString& sRead, const QString& sTotal)
{
    return QString(R"({"file":"%1","read":"%2","total":"%3"})").arg(sFile, sRead, sTotal);
}

// Builds an unpack status text; "0" marks the unpack's start and "100" its end in the cases below.
QString unzip(const QString& sFile, const QString& sValue)
{
    return QString(R"({"file":"%1","unzip":"%2"})").arg(sFile, sValue);
}
// A worker of another window (the map page's queries, the sign-in's lists): the controller holds it in
// none of the update dialogs' places.
class OtherWindowsWorker : public QObject
{
    Q_OBJECT

signals:
    // feed() connects this signal straight to the controller's result slot. Emitting it in the
    // test's own thread calls the slot at once, with this worker as the sender rather than any
    // update worker.
    void emitStatus(ACTION_STATUS status, QString sResult);
};
} // namespace

// The install dialog's own logic on real widgets, with the real controller: the list of what is
// installed, download and unpack notices, the free-space poll, superseded archives and the result boxes.
// The device part of the install is held (its package download never gets an answer), so each case
// feeds the statuses it is about through the controller's result slot.
class TestInstallDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form();
    void updateList_data();
    void updateList();
    void tickedLineShowsServiceTextAsItIs();
    void downloadNotices_data();
    void downloadNotices();
    void downloadTitleTranslated();
    void packageTitledByItsKind_data();
    void packageTitledByItsKind();
    void pollFollowsTheFreeSpace();
    void statusOutsideTheTableStopsThePoll();
    void smallMapArchiveIsNotPolled_data();
    void smallMapArchiveIsNotPolled();
    void redundantFiles_data();
    void redundantFiles();
    void results_data();
    void results();
    void deviceDoneWithoutDriveEndsTheInstall_data();
    void deviceDoneWithoutDriveEndsTheInstall();
    void secondResultShowsNothing();
    void closeRequests_data();
    void closeRequests();
    void removalStopsBothParts();
    void exitWaitsForTheUnpack();
    void itemUnderTheResultBox_data();
    void itemUnderTheResultBox();
    void agentOnly_data();
    void agentOnly();
    void boxTextIsPlain();
    void neededMegabytes_data();
    void neededMegabytes();

private:
    // Writes the single APPLICATION row whose URL points at the stalling server. This row is what
    // keeps the device part of every run() and openHeld() from ever finishing.
    void writeHeldDeviceRow();
    // Builds the dialog, lets its install request reach the held download, runs inLoop, and returns
    // what exec() returned (-1 when only the hang guard ended it).
    int run(std::function<void(InstallUpdateDialog*)> inLoop, bool bRecover = false, bool bAgentOnly = false);
    // Builds the dialog whose device part is held, shown but not run modally, for poll and notice cases.
    InstallUpdateDialog* openHeld();
    // Looks a widget up by object name; findChild gives null when no child has that name, and the
    // cases dereference the result without checking.
    template <typename T> static T* child(QWidget* pDialog, const char* szName)
    {
        return pDialog->findChild<T*>(szName);
    }
    // A status handed to the controller as its own; one written "~83" comes from another window's worker.
    static void feed(ACTION_STATUS status, const QString& sText)
    {
        // Calls the slot directly, so the controller sees no sender object for these statuses.
        ZeqAgentCtrlMgr::getInstance()->slotHandleResults(status, sText);
    }
    static void feed(const QString& sStatus)
    {
        // section(':', 1) with no end field returns everything after the first colon, so JSON
        // texts with their own colons come through whole: "88:{"file":...}" keeps the full object.
        const QString sText = sStatus.section(':', 1);
        // Without the leading "~" the number before the colon is the status itself, e.g. "74:true"
        // gives status 74 with text "true".
        if (!sStatus.startsWith('~')) {
            feed(ACTION_STATUS(sStatus.section(':', 0, 0).toInt()), sText);
            return;
        }
        // A worker living only for this call; the direct connection finishes the slot before the
        // worker is destroyed at the end of the scope.
        OtherWindowsWorker worker;
        QObject::connect(&worker, &OtherWindowsWorker::emitStatus, ZeqAgentCtrlMgr::getInstance(),
                         &ZeqAgentCtrlMgr::slotHandleResults);
        // mid(1) drops the "~" so "~83:disk" reaches the controller as status 83 with text "disk".
        emit worker.emitStatus(ACTION_STATUS(sStatus.section(':', 0, 0).mid(1).toInt()), sText);
    }
    // Counts the poll's size lines in the captured log; each tick of the free-space poll that read
    // a size writes one.
    int pollLines() const;
    // Whether the dialog's free-space poll will tick again: a poll that ended starts no timer.
    static bool isPolling(const InstallUpdateDialog* pDialog);
    // Each recorded notice as "title|text", followed by a "not plain text" entry when its format
    // was anything else. A notice with markup therefore fails every comparison against a one-item
    // list.
    QStringList notices() const;
    // Creates a zip with 7-Zip whose single member is nSize zero bytes, so its unpacked size is
    // known exactly.
    bool makeZipOfSize(const QString& sName, const QString& sMember, qint64 nSize);

    // Fixture holding the temp folders, the recording notifier (with its m_whileOpen hook) and the
    // captured log.
    UiFixture m_ui;
    // Local server whose handler stalls every request; waitForRequests tells when the device part
    // has asked for its package.
    TestHttpServer m_server;
    // Holds the prepared archives for the whole run; cases copy from it into the agent's temp
    // folder.
    QTemporaryDir m_archives;
    // Path of the fake ZEQ_SYSTEM drive, with a trailing slash as the device's drive list carries
    // it.
    QString m_sDrive;
    // Owns the dialog of openHeld(); cleanup() deletes it before stopping the device worker.
    std::unique_ptr<InstallUpdateDialog> m_pHeld;
    // Request count taken at the end of init(), so form() can prove that building a dialog asks
    // the server nothing.
    int m_nRequests = 0;
};

// Runs once before all cases; the registration lets QSignalSpy and queued signals carry
// ACTION_STATUS values.
void TestInstallDialog::initTestCase()
{
    qRegisterMetaType<ACTION_STATUS>("ACTION_STATUS");
    QVERIFY(m_server.start());
    // The package download waits for ever: the device part never ends by itself.
    m_server.setHandler([](const TestHttpServer::Request&) { return TestHttpServer::Answer::stall(); });
    QVERIFY(m_archives.isValid());
    // The archives are built only where 7-Zip is found. Cases needing them skip on the same check,
    // so a missing tool skips those cases instead of failing here.
    if (!ArchiveTool::findProgram(QString()).isEmpty()) {
        // 4 MB member: at 100 MB free, each MB less free space is one quarter of the bar in the
        // poll case.
        QVERIFY(makeZipOfSize("b_OSM.zip", "osm.img", 4 * MB));
        // Exactly 2 MiB and 2 MiB plus one byte, the two sides of the size at which a map unpack
        // gets a poll.
        QVERIFY(makeZipOfSize("small_OSM.zip", "small.img", 2 * MB));
        QVERIFY(makeZipOfSize("larger_OSM.zip", "larger.img", 2 * MB + 1));
        // A device package far below 2 MiB, to show that the size limit applies only to map
        // archives.
        QVERIFY(makeZipOfSize("App_small.zip", "app.bin", 1000));
    }
}

bool TestInstallDialog::makeZipOfSize(const QString& sName, const QString& sMember, qint64 nSize)
{
    const QString sSource = m_archives.filePath("src/" + sMember);
    // The source sits under src/ in the temporary folder and is filled with zero bytes of the
    // given size.
    if (!TestFolders::writeFile(sSource, QByteArray(int(nSize), '\0')))
        return false;
    QString sWhy;
    // "a -tzip" adds the file to a new archive in zip format; on failure the tool's own message is
    // logged before false is returned.
    const bool bOk = SystemTools::run(ArchiveTool::findProgram(QString()),
                                      {"a", "-tzip", m_archives.filePath(sName), sSource}, &sWhy);
    if (!bOk)
        qWarning("%s", qPrintable(sWhy));
    return bOk;
}

// Starts every case from empty folders and one connected device.
void TestInstallDialog::init()
{
    m_ui.reset();
    // The temp folder is wiped so that no list or archive from an earlier case is read.
    QDir(m_ui.m_folders.tempDir()).removeRecursively();
    QVERIFY(QDir().mkpath(m_ui.m_folders.tempDir()));
    m_sDrive = m_ui.m_folders.dataPath("drives/" + g_sDrive) + "/";
    QDir(m_sDrive).removeRecursively();
    // The drive gets a KORVO/Map folder for the map part to unpack into.
    QVERIFY(QDir().mkpath(m_sDrive + "KORVO/Map"));
    FakeVolumeInfo& volumes = ControllerTestDevices::install()->m_volumes;
    volumes.clear();
    volumes.addVolume(m_sDrive, g_sDrive);
    // 100 MB free is the baseline the poll cases measure against: 99 MB free later means 1 MB
    // written.
    volumes.setFreeSpace(100 * MB);
    // A drive-family device arriving with two drives, the system drive first.
    Worker::DEVINFOEX device;
    device.bArrival = true;
    device.type = Worker::FAMILY_DRIVE;
    device.devInfo.sUUID = "0123456789ABCDEF";
    device.devInfo.sSkuID = "1";
    device.devInfo.sHWName = "Wendo 500";
    device.lstDrive = QStringList{m_sDrive, m_ui.m_folders.dataPath("drives/ZEQ_DATA/")};
    ZeqAgentCtrlMgr::getInstance()->notityWendoDev(device);
    // A short poll interval keeps the QTRY loops of the poll cases brief.
    AgentTiming::set(AgentTiming::FREE_SPACE_POLL, 10);
    // Taken after the device arrival, so requests the arrival itself causes are not counted
    // against form().
    m_nRequests = m_server.requests().size();
}

void TestInstallDialog::cleanup()
{
    // The held dialog goes first, while the controller it listens to is still in its running
    // state.
    m_pHeld.reset();
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    pCtrl->doStopDeviceWorker();
    pCtrl->terminateCheckUpdate();
    // Clears any error code a case left, since results() expects an empty code after each box.
    pCtrl->takeErrorCode();
    AgentTiming::resetDefaults();
    // Set after resetDefaults, which would otherwise restore the default welcome pause.
    AgentTiming::set(AgentTiming::WELCOME_PAUSE, 0);
    // The hook captures the finished case's locals by reference; clearing it keeps a later box
    // from calling into them.
    m_ui.m_notifier.m_whileOpen = nullptr;
}

void TestInstallDialog::writeHeldDeviceRow()
{
    // Fields in order: kind, date, version, size, URL and a last flag; the URL on the test server
    // is the part that matters.
    QVERIFY(
        WorkFile::writeRows(AgentFolders::tempPath("Update.script"),
                            {{"APPLICATION", "2026/01/02", "103", "1000", m_server.url("/App_1.zip"), "n"}}));
}

// The device row is written before the dialog is built, since the dialog starts its install
// request from its constructor or exec.
int TestInstallDialog::run(std::function<void(InstallUpdateDialog*)> inLoop, bool bRecover, bool bAgentOnly)
{
    writeHeldDeviceRow();
    InstallUpdateDialog dialog(bRecover, bAgentOnly);
    // Counted before exec so the wait below looks for the install's own package request.
    const int nBefore = m_server.requests().size();
    // A zero timeout fires only after exec() has started the dialog's event loop. inLoop therefore
    // runs inside the modal loop, just as a status arriving during the install would.
    QTimer::singleShot(0, &dialog, [this, &dialog, inLoop, nBefore] {
        // A missing request is only logged: the case still runs and fails on its own checks.
        if (!m_server.waitForRequests(nBefore + 1))
            qWarning("the device part asked nothing");
        inLoop(&dialog);
    });
    // Both timers are parented to the dialog and die with it when run() returns.
    QTimer::singleShot(60000, &dialog, [&dialog] { dialog.done(-1); }); // hang guard only
    return dialog.exec();
}

// Unlike run(), the dialog stays open after return; the caller feeds statuses and reads widgets
// directly.
InstallUpdateDialog* TestInstallDialog::openHeld()
{
    writeHeldDeviceRow();
    const int nBefore = m_server.requests().size();
    // The false argument opens the normal update rather than a recovery.
    m_pHeld.reset(new InstallUpdateDialog(false));
    m_pHeld->show();
    // Returning only after the package request arrived means the install is already held when the
    // case feeds its first status.
    if (!m_server.waitForRequests(nBefore + 1))
        qWarning("the device part asked nothing");
    return m_pHeld.get();
}

bool TestInstallDialog::isPolling(const InstallUpdateDialog* pDialog)
{
    // Only direct children count, so timers owned by the dialog's inner widgets never make it look
    // as if it were polling.
    const QList<QTimer*> timers = pDialog->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(timers.begin(), timers.end(), [](const QTimer* pTimer) { return pTimer->isActive(); });
}

int TestInstallDialog::pollLines() const
{
    // The exact prefix the dialog's size tick writes; a log line of any other function is not
    // counted.
    return m_ui.log().count("[InstallUpdateDialog][updateInstallUI] m_nDiskCurrentSize");
}

QStringList TestInstallDialog::notices() const
{
    QStringList lst;
    for (const RecordingNotifier::Notice& notice : m_ui.m_notifier.m_notices) {
        // Title and text joined with "|" as the expected lists in the data tables are written.
        lst << notice.sTitle + "|" + notice.sText;
        if (notice.format != Notifier::PLAIN_TEXT)
            lst << "not plain text";
    }
    return lst;
}

void TestInstallDialog::form()
{
    // Built without exec: only the construction is checked here.
    InstallUpdateDialog dialog(false);
    QCOMPARE(dialog.objectName(), QString("InstallUpdateDialog"));
    QCOMPARE(dialog.accessibleName(), QString("InstallUpdateDialog"));
    // Fixed size and geometries as laid out in the form; each check breaks if the layout is moved.
    QCOMPARE(dialog.size(), QSize(600, 388));
    QCOMPARE(dialog.windowTitle(), QString("Updates"));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    // While the packages download the install may still be cancelled: the title bar offers its close.
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Closing this dialog must not quit the program even when it is the last window open.
    QVERIFY(!dialog.testAttribute(Qt::WA_QuitOnClose));
    auto* pBar = child<QProgressBar>(&dialog, "progressBar");
    QCOMPARE(pBar->geometry(), QRect(20, 150, 560, 30));
    QCOMPARE(pBar->value(), 0);
    QCOMPARE(pBar->maximum(), 100);
    // An empty format means the bar draws no percentage text of its own; the sizes go into
    // label_status_2.
    QCOMPARE(pBar->format(), QString());
    QCOMPARE(child<QLabel>(&dialog, "label_title")->text(), QString("Downloading..."));
    QCOMPARE(child<QLabel>(&dialog, "label_status")->text(),
             QString("It may take a while ,please wait and don't disconnect your device"));
    QCOMPARE(child<QLabel>(&dialog, "label_status")->geometry(), QRect(20, 50, 560, 41));
    QCOMPARE(child<QLabel>(&dialog, "label_status_2")->geometry(), QRect(20, 100, 560, 41));
    QCOMPARE(child<QWidget>(&dialog, "verticalLayoutWidget")->geometry(), QRect(20, 200, 561, 171));
    // The background lies under everything else.
    QCOMPARE(dialog.children().indexOf(child<QLabel>(&dialog, "label_2")) <
                 dialog.children().indexOf(child<QLabel>(&dialog, "label_status")),
             true);
    // With no lists written, every version line stays hidden.
    for (const char* szName : {"label_DeviceUpdate", "label_RomVersion", "label_SoftVersion",
                               "label_OSMUpdateVersion", "label_TAUpdateVersion"})
        QVERIFY2(child<QLabel>(&dialog, szName)->isHidden(), szName);
    QCOMPARE(child<QLabel>(&dialog, "label_DeviceUpdate")->text(), QString("Device update"));
    // The true argument makes the recovery variant, which differs in its title.
    InstallUpdateDialog recover(true);
    QCOMPARE(recover.windowTitle(), QString("Recover"));
    // Building the dialog requests nothing yet, and reading the lists creates none of them.
    QCOMPARE(m_server.requests().size(), m_nRequests);
    // Reading missing lists must leave them missing; the dialog creates no empty files.
    QVERIFY(!QFile::exists(AgentFolders::tempPath("Update.script")));
    QVERIFY(!QFile::exists(AgentFolders::tempPath("map.script")));
}

void TestInstallDialog::updateList_data()
{
    QTest::addColumn<Rows>("devices");
    QTest::addColumn<Rows>("maps");
    QTest::addColumn<QStringList>("shown");
    // Map row fields: the date is the fourth and the notes with the map's kind the fifth; the
    // other fields are fixed.
    auto map = [](const QString& sDate, const QString& sNotes) {
        return WorkFile::Row{"BugFixMapUpdate", "3.5", "100", sDate, sNotes, "7", "http://x/a.zip", "F"};
    };
    // Device row fields: the kind is first and the version third.
    auto dev = [](const QString& sKind, const QString& sVersion) {
        return WorkFile::Row{sKind, "2026/01/02", sVersion, "1", "http://x/p.zip", "n"};
    };
    // A three-digit software version is split into digits with dots: "103" becomes 1.0.3.
    QTest::newRow("software 103") << Rows{dev("APPLICATION", "103")} << Rows()
                                  << QStringList{"Device update", "Software(1.0.3)"};
    QTest::newRow("software 1.2.3") << Rows{dev("APPLICATION", "1.2.3")} << Rows()
                                    << QStringList{"Device update", "Software(1.2.3)"};
    // Two digits, or a version that already has dots, is shown as it stands.
    QTest::newRow("software 12") << Rows{dev("APPLICATION", "12")} << Rows()
                                 << QStringList{"Device update", "Software(12)"};
    // ROM versions show the digits before the first dot, padded to two behind an R: "R5.12" is
    // R05, "12.3" is R12 and "V03" is R03.
    QTest::newRow("rom R5.12") << Rows{dev("IMAGE", "R5.12")} << Rows()
                               << QStringList{"Device update", "ROM(R05)"};
    QTest::newRow("rom 12.3") << Rows{dev("IMAGE", "12.3")} << Rows()
                              << QStringList{"Device update", "ROM(R12)"};
    QTest::newRow("rom V03") << Rows{dev("IMAGE", "V03")} << Rows()
                             << QStringList{"Device update", "ROM(R03)"};
    // With two IMAGE rows the later one decides: R1 is replaced by R7.1, shown as R07. The lines
    // appear in label order, ROM before software, whatever the row order.
    QTest::newRow("both, later row wins")
        << Rows{dev("IMAGE", "R1"), dev("APPLICATION", "103"), dev("IMAGE", "R7.1")} << Rows()
        << QStringList{"Device update", "ROM(R07)", "Software(1.0.3)"};
    // Only the upper-case APPLICATION and IMAGE kinds get a line; AGENT and "application" show
    // nothing, not even the heading.
    QTest::newRow("agent and lower case rows")
        << Rows{dev("AGENT", "9"), dev("application", "103")} << Rows() << QStringList();
    // Rows too short to hold a version are skipped rather than shown empty.
    QTest::newRow("short device rows")
        << Rows{{"APPLICATION", "2026/01/02"}, {"IMAGE"}} << Rows() << QStringList();
    // Only the date part before the space is shown: "2026-02-03 04:05:06" gives 2026-02-03.
    QTest::newRow("osm") << Rows() << Rows{map("2026-02-03 04:05:06", "OSM-EU")}
                         << QStringList{"OSM Map update(2026-02-03)"};
    QTest::newRow("ta") << Rows() << Rows{map("2026-02-03 04:05:06", "TA-EU")}
                        << QStringList{"TA Map update(2026-02-03)"};
    // A note starting with NQ-TA counts as HERE, not TA.
    QTest::newRow("NQ and TA is HERE")
        << Rows() << Rows{map("2026-03-04", "NQ-TA-EU")} << QStringList{"HERE Map update(2026-03-04)"};
    // Country and base-map rows get no line. The "TA" inside ITALY does not make them TA maps
    // either, since the notes' prefix decides.
    QTest::newRow("countries and base map")
        << Rows() << Rows{map("1", "CountryID-GERMANY"), map("2", "BM-EU")} << QStringList();
    QTest::newRow("a country named with TA") << Rows() << Rows{map("1", "CountryID-ITALY")} << QStringList();
    QTest::newRow("a base map named with TA") << Rows() << Rows{map("1", "BM-ITALY")} << QStringList();
    QTest::newRow("a TA map and a country named with TA")
        << Rows() << Rows{map("2026-04-05", "TA-EU"), map("2026-05-06", "CountryID-ITALY")}
        << QStringList{"TA Map update(2026-04-05)"};
    QTest::newRow("short map rows") << Rows() << Rows{{"BugFixMapUpdate", "3.5", "100", "2026-02-03"}}
                                    << QStringList();
    // Markup, quotes, percent signs and braces from the service must reach the label unchanged,
    // including a percent sign that QString::arg would treat as a place marker.
    QTest::newRow("service text shown as it is")
        << Rows{dev("APPLICATION", "<b>&'\"%;,{Ü.1")}
        << Rows{map(QString::fromUtf8("<b>&'\"%;,{Ü later"), "OSM-EU"), map("<i>x</i>", "TA-EU")}
        << QStringList{"Device update", QString::fromUtf8("Software(<b>&'\"%;,{Ü.1)"),
                       QString::fromUtf8("OSM Map update(<b>&'\"%;,{Ü)"), "TA Map update(<i>x</i>)"};
    QTest::newRow("device and maps") << Rows{dev("APPLICATION", "103"), dev("IMAGE", "R5.12")}
                                     << Rows{map("2026-01-01 00:00:00", "OSM-EU"),
                                             map("2026-02-02 00:00:00", "TA-EU")}
                                     << QStringList{"Device update", "ROM(R05)", "Software(1.0.3)",
                                                    "OSM Map update(2026-01-01)",
                                                    "TA Map update(2026-02-02)"};
}

void TestInstallDialog::updateList()
{
    QFETCH(Rows, devices);
    QFETCH(Rows, maps);
    QFETCH(QStringList, shown);
    // Both lists are written before the dialog is built, since the lines are filled while it is
    // constructed.
    QVERIFY(WorkFile::writeRows(AgentFolders::tempPath("Update.script"), devices));
    QVERIFY(WorkFile::writeRows(AgentFolders::tempPath("map.script"), maps));
    InstallUpdateDialog dialog(false);
    QStringList lstShown;
    for (const char* szName : {"label_DeviceUpdate", "label_RomVersion", "label_SoftVersion",
                               "label_OSMUpdateVersion", "label_TAUpdateVersion"}) {
        QLabel* pLabel = child<QLabel>(&dialog, szName);
        if (!pLabel->isHidden())
            lstShown << pLabel->text();
        // Every line, shown or not, must be plain text, so service text is never read as markup.
        QCOMPARE(pLabel->textFormat(), Qt::PlainText);
    }
    QCOMPARE(lstShown, shown);
}

// When the TA package starts, the OSM line gets its tick and turns into rich text: the service's date in it
// is still shown as it stands, never read as markup.
void TestInstallDialog::tickedLineShowsServiceTextAsItIs()
{
    // Markup, an entity and a non-ASCII letter: after escaping, each must come back as these very
    // characters.
    const QString sDate = QString::fromUtf8("<b>x</b>&amp;'\"Ü");
    QVERIFY(WorkFile::writeRows(
        AgentFolders::tempPath("map.script"),
        {{"BugFixMapUpdate", "3.5", "100", sDate, "OSM-EU", "7", "http://x/a.zip", "F"},
         {"BugFixMapUpdate", "3.5", "100", "2026-02-03", "TA-EU", "7", "http://x/b.zip", "F"}}));
    InstallUpdateDialog* pDialog = openHeld();
    QLabel* pOsm = child<QLabel>(pDialog, "label_OSMUpdateVersion");
    QCOMPARE(pOsm->text(), "OSM Map update(" + sDate + ")");
    // The TA package's unpack start is what ticks the OSM line.
    feed(MAP_INSTALLPROCESS, unzip("c_TeleAtlas.zip", "0"));
    QCOMPARE(pOsm->textFormat(), Qt::RichText);
    QTextDocument shown;
    // Parsing the label as HTML shows what a viewer would see, rather than comparing escaped
    // source.
    shown.setHtml(pOsm->text());
    // The tick is an image, one object character in the text.
    QCOMPARE(shown.toPlainText(),
             QString(QChar::ObjectReplacementCharacter) + "OSM Map update(" + sDate + ")");
}

void TestInstallDialog::downloadNotices_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<int>("bar");
    // Title shown before any download notice arrived; cases that expect no change compare with it.
    const QString sIdle = "Downloading...";
    // A total of exactly 1 MiB shows nothing; only totals above 1 MiB update the title, sizes and
    // bar.
    QTest::newRow("1 MB shows nothing")
        << int(DEVICE_DOWNLOADPROCESS) << json("App_1.zip", "524288", "1048576") << sIdle << "" << 0;
    // 524288 of 1048577 bytes is shown as 0MB/1MB with the bar at 0, not 50. The expected bar
    // matches the whole megabytes shown rather than the bytes.
    QTest::newRow("just over 1 MB") << int(DEVICE_DOWNLOADPROCESS) << json("App_1.zip", "524288", "1048577")
                                    << "Downloading(Device update)..."
                                    << "0MB/1MB" << 0;
    // 5 GiB totals need 64-bit arithmetic: 2684354560 of 5368709120 bytes is 2560MB/5120MB, bar
    // 50.
    QTest::newRow("5 GiB map") << int(MAP_DOWNLOADPROCESS) << json("b_OSM.zip", "2684354560", "5368709120")
                               << "Downloading(OSM Map update)..."
                               << "2560MB/5120MB" << 50;
    // A WendoAgent file in the device download is titled as the agent itself.
    QTest::newRow("agent") << int(DEVICE_DOWNLOADPROCESS)
                           << json("WendoAgent_setup.zip", "3145728", "4194304")
                           << "Downloading(WendoAgent)..."
                           << "3MB/4MB" << 75;
    // A name holding both OSM and TeleAtlas is titled OSM.
    QTest::newRow("OSM and TeleAtlas is OSM")
        << int(MAP_DOWNLOADPROCESS) << json("x_OSM_TeleAtlas.zip", "1048576", "2097152")
        << "Downloading(OSM Map update)..."
        << "1MB/2MB" << 50;
    QTest::newRow("TA") << int(MAP_DOWNLOADPROCESS) << json("c_TeleAtlas.zip", "0", "2097152")
                        << "Downloading(TA Map update)..."
                        << "0MB/2MB" << 0;
    QTest::newRow("HERE") << int(MAP_DOWNLOADPROCESS) << json("d_NQ.zip", "2097152", "2097152")
                          << "Downloading(HERE Map update)..."
                          << "2MB/2MB" << 100;
    // A map download whose name carries no known kind falls back to the device title.
    QTest::newRow("map without kind")
        << int(MAP_DOWNLOADPROCESS) << json("plain.zip", "0", "3145728") << "Downloading(Device update)..."
        << "0MB/3MB" << 0;
    // A notice without read and total leaves everything as it was, as does text that is not JSON.
    QTest::newRow("missing keys") << int(MAP_DOWNLOADPROCESS) << R"({"file":"b_OSM.zip"})" << sIdle << ""
                                  << 0;
    QTest::newRow("no JSON") << int(DEVICE_DOWNLOADPROCESS) << "read 5 of 9" << sIdle << "" << 0;
    // A read that is not a number counts as zero, while the valid total still updates the title
    // and sizes.
    QTest::newRow("no numbers") << int(DEVICE_DOWNLOADPROCESS) << json("App_1.zip", "much", "2097152")
                                << "Downloading(Device update)..."
                                << "0MB/2MB" << 0;
    // A read beyond the total is capped: 9 MB of 2 MB shows 2MB/2MB and a full bar.
    QTest::newRow("read beyond total")
        << int(DEVICE_DOWNLOADPROCESS) << json("App_1.zip", "9437184", "2097152")
        << "Downloading(Device update)..."
        << "2MB/2MB" << 100;
}

void TestInstallDialog::downloadNotices()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, sizes);
    QFETCH(int, bar);
    InstallUpdateDialog* pDialog = openHeld();
    feed(ACTION_STATUS(status), text);
    QCOMPARE(child<QLabel>(pDialog, "label_title")->text(), title);
    QCOMPARE(child<QLabel>(pDialog, "label_status_2")->text(), sizes);
    QCOMPARE(child<QProgressBar>(pDialog, "progressBar")->value(), bar);
    // A download notice must never close the dialog.
    QVERIFY(pDialog->isVisible());
}

// The language changes the word, never the agent's own name.
void TestInstallDialog::downloadTitleTranslated()
{
    OneWordTranslator translator;
    // Installed after the dialog was built would work as well; the title text is looked up when
    // the notice arrives.
    QCoreApplication::installTranslator(&translator);
    InstallUpdateDialog* pDialog = openHeld();
    feed(DEVICE_DOWNLOADPROCESS, json("WendoAgent_setup.zip", "0", "2097152"));
    // Removed before the checks so a failing comparison cannot leave the translator active for
    // later cases.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(child<QLabel>(pDialog, "label_title")->text(), QString("Herunterladen(WendoAgent)..."));
}

void TestInstallDialog::packageTitledByItsKind_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    // The version in the agent's file name must not change its title.
    QTest::newRow("the agent's package downloading")
        << int(DEVICE_DOWNLOADPROCESS) << json("WendoAgent_5.2.0.zip", "3145728", "4194304")
        << "Downloading(WendoAgent)...";
    // The unpack title ends with a space after the dots, unlike the download title.
    QTest::newRow("the agent's package unpacking")
        << int(DEVICE_INSTALLPROCESS) << unzip("WendoAgent_5.2.0.zip", "0") << "Installing(WendoAgent)... ";
    // "setup" in a device package's name does not make it the agent's package; the list row's kind
    // decides.
    QTest::newRow("device software whose name holds setup")
        << int(DEVICE_DOWNLOADPROCESS) << json("App_setup_2.zip", "3145728", "4194304")
        << "Downloading(Device update)...";
}

// The device list names each package with its kind: the agent's own is "WendoAgent" whatever its file
// is called, and a device package stays a device update.
void TestInstallDialog::packageTitledByItsKind()
{
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(QString, title);
    // Both rows are in the device list; the titles are looked up from each file's row.
    QVERIFY(WorkFile::writeRows(
        AgentFolders::tempPath("Update.script"),
        {{"APPLICATION", "2026/01/02", "103", "1000", m_server.url("/App_setup_2.zip"), "n"},
         {"AGENT", "2026/01/02", "5.2.0", "1000", m_server.url("/WendoAgent_5.2.0.zip"), "n"}}));
    const int nBefore = m_server.requests().size();
    m_pHeld.reset(new InstallUpdateDialog(false));
    m_pHeld->show();
    // Checked with QVERIFY here, since without the request the install was never held.
    QVERIFY(m_server.waitForRequests(nBefore + 1));
    feed(ACTION_STATUS(status), text);
    QCOMPARE(child<QLabel>(m_pHeld.get(), "label_title")->text(), title);
}

void TestInstallDialog::pollFollowsTheFreeSpace()
{
    if (ArchiveTool::findProgram(QString()).isEmpty())
        QSKIP("no 7-Zip installed");
    // The archive must lie in the temp folder, where the dialog reads its unpacked size to set up
    // the poll.
    QVERIFY(QFile::copy(m_archives.filePath("b_OSM.zip"), AgentFolders::tempPath("b_OSM.zip")));
    FakeVolumeInfo& volumes = ControllerTestDevices::install()->m_volumes;
    InstallUpdateDialog* pDialog = openHeld();
    QLabel* pSizes = child<QLabel>(pDialog, "label_status_2");
    QProgressBar* pBar = child<QProgressBar>(pDialog, "progressBar");
    feed(MAP_INSTALLPROCESS, unzip("b_OSM.zip", "0"));
    // The unpack start sets the install title straight away; the poll starts later.
    QCOMPARE(child<QLabel>(pDialog, "label_title")->text(), QString("Installing(OSM Map update)... "));
    // The sizes the poll goes by are asked off the window's thread: the poll starts with their answer.
    QTRY_VERIFY(isPolling(pDialog));
    volumes.setFreeSpace(99 * MB);
    // 100 MB free at the start and 99 MB now means 1 of 4 MB written: 1MB/4MB, bar 25.
    QTRY_COMPARE(pSizes->text(), QString("1MB/4MB"));
    QCOMPARE(pBar->value(), 25);
    // A failed query skips its tick: nothing changes, and the poll goes on.
    volumes.setFreeSpace(-1);
    const QByteArray unknown = "[InstallUpdateDialog][updateInstallUI] free space unknown";
    const int nUnknown = m_ui.log().count(unknown);
    // More than one further "unknown" line proves at least two failed ticks, so the poll kept
    // running after the first.
    QTRY_VERIFY(m_ui.log().count(unknown) > nUnknown + 1);
    QCOMPARE(pSizes->text(), QString("1MB/4MB"));
    QCOMPARE(pBar->value(), 25);
    volumes.setFreeSpace(98 * MB);
    QTRY_COMPARE(pSizes->text(), QString("2MB/4MB"));
    QCOMPARE(pBar->value(), 50);
    // More room than at the start: nothing written yet.
    volumes.setFreeSpace(101 * MB);
    QTRY_COMPARE(pSizes->text(), QString("0MB/4MB"));
    QCOMPARE(pBar->value(), 0);
    // 99 % ends the poll without a change; the end of the unpack sets the bar. A query asked before the
    // change may still answer with the old room, so the test waits for the tick that read the new one.
    volumes.setFreeSpace(96 * MB);
    const QByteArray full =
        "[InstallUpdateDialog][updateInstallUI] m_nDiskCurrentSize " + QByteArray::number(96 * MB);
    QTRY_VERIFY(m_ui.log().contains(full));
    const int nLast = pollLines();
    QVERIFY(!isPolling(pDialog));
    // A change after the stop must produce no further size line.
    volumes.setFreeSpace(99 * MB);
    QCOMPARE(pollLines(), nLast);
    QCOMPARE(pSizes->text(), QString("0MB/4MB"));
    // The unpack's end moves the bar to 99 and clears the sizes.
    feed(MAP_INSTALLPROCESS, unzip("b_OSM.zip", "100"));
    QCOMPARE(pBar->value(), 99);
    QCOMPARE(pSizes->text(), QString());
}

void TestInstallDialog::statusOutsideTheTableStopsThePoll()
{
    if (ArchiveTool::findProgram(QString()).isEmpty())
        QSKIP("no 7-Zip installed");
    QVERIFY(QFile::copy(m_archives.filePath("b_OSM.zip"), AgentFolders::tempPath("b_OSM.zip")));
    FakeVolumeInfo& volumes = ControllerTestDevices::install()->m_volumes;
    InstallUpdateDialog* pDialog = openHeld();
    QLabel* pSizes = child<QLabel>(pDialog, "label_status_2");
    feed(MAP_INSTALLPROCESS, unzip("b_OSM.zip", "0"));
    // The sizes the poll goes by are asked off the window's thread: the poll starts with their answer.
    QTRY_VERIFY(isPolling(pDialog));
    volumes.setFreeSpace(99 * MB);
    QTRY_COMPARE(pSizes->text(), QString("1MB/4MB"));
    // A status that is neither download nor unpack progress ends the poll.
    feed(MAP_CHECKSUCCESS, "success");
    // This free-space change would read as 2MB/4MB if a tick still ran.
    volumes.setFreeSpace(98 * MB);
    // At most the tick that was due runs, and it starts no other.
    QTRY_VERIFY(!isPolling(pDialog));
    const int nLines = pollLines();
    QCOMPARE(pollLines(), nLines);
    QCOMPARE(pSizes->text(), QString("1MB/4MB"));
    // The status also shows no box while the dialog is held.
    QVERIFY(notices().isEmpty());
}

void TestInstallDialog::smallMapArchiveIsNotPolled_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("archive");
    QTest::addColumn<bool>("polled");
    // A map archive of exactly 2 MiB gets no poll, one a byte larger does, and a device package
    // gets one however small.
    QTest::newRow("map of 2 MiB") << int(MAP_INSTALLPROCESS) << "small_OSM.zip" << false;
    QTest::newRow("map of 2 MiB and a byte") << int(MAP_INSTALLPROCESS) << "larger_OSM.zip" << true;
    QTest::newRow("small device package") << int(DEVICE_INSTALLPROCESS) << "App_small.zip" << true;
}

void TestInstallDialog::smallMapArchiveIsNotPolled()
{
    QFETCH(int, status);
    QFETCH(QString, archive);
    QFETCH(bool, polled);
    if (ArchiveTool::findProgram(QString()).isEmpty())
        QSKIP("no 7-Zip installed");
    QVERIFY(QFile::copy(m_archives.filePath(archive), AgentFolders::tempPath(archive)));
    InstallUpdateDialog* pDialog = openHeld();
    const int nLines = pollLines();
    // Written when the unpack start has its sizes; waiting for it avoids judging the poll before
    // it could have started.
    const QByteArray started = "[InstallUpdateDialog][startUnpack] ";
    const int nStarts = m_ui.log().count(started);
    feed(ACTION_STATUS(status), unzip(archive, "0"));
    // The sizes are asked off the window's thread; the poll is due, or not, once they came.
    QTRY_VERIFY(m_ui.log().count(started) > nStarts);
    // A change the poll would report if it ran.
    ControllerTestDevices::install()->m_volumes.setFreeSpace(100 * MB - 1000);
    if (polled) {
        QTRY_VERIFY(pollLines() > nLines);
    } else {
        // No poll is due: the dialog started no timer for it.
        QVERIFY(!isPolling(pDialog));
        QCOMPARE(pollLines(), nLines);
    }
}

void TestInstallDialog::redundantFiles_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QStringList>("mapList");
    QTest::addColumn<QStringList>("deviceList");
    QTest::addColumn<QStringList>("kept");
    // Next to the b_OSM.zip that gets unpacked: another OSM zip, a partial OSM download, an OSM 7z
    // and a TeleAtlas zip.
    const QStringList lstPresent = {"a_OSM.zip", "c_OSM.zip.part", "b_OSM.zip", "a_OSM.7z",
                                    "a_TeleAtlas.zip"};
    const QString sEnd = QString("87:") + unzip("b_OSM.zip", "100");
    // When b_OSM.zip finishes, the other OSM zip and partial download go; the 7z, the TeleAtlas
    // zip and the unpacked archive itself stay.
    QTest::newRow("superseded OSM archives")
        << lstPresent << QStringList{sEnd} << QStringList() << QStringList()
        << QStringList{"a_OSM.7z", "a_TeleAtlas.zip", "b_OSM.zip"};
    // An archive still named in the map list stays, even when it is of the same kind.
    QTest::newRow("an archive still to unpack stays")
        << lstPresent << QStringList{sEnd} << QStringList{"http://dl/maps/a_OSM.zip"} << QStringList()
        << QStringList{"a_OSM.7z", "a_OSM.zip", "a_TeleAtlas.zip", "b_OSM.zip"};
    // The kind comes from the file just unpacked: plain.zip has none, so nothing goes, whatever
    // was downloaded before.
    QTest::newRow("the kind of the file just unpacked")
        << lstPresent
        << QStringList{QString("88:") + json("b_OSM.zip", "1", "2"),
                       QString("87:") + unzip("plain.zip", "100")}
        << QStringList() << QStringList() << lstPresent;
    // After App_2.zip, App_1.zip goes. App_3.zip stays because the device list still names it, its
    // URL query notwithstanding, and Rom_5.zip is of another kind.
    QTest::newRow("device packages") << QStringList{"App_1.zip", "App_2.zip", "App_3.zip", "Rom_5.zip"}
                                     << QStringList{QString("78:") + unzip("App_2.zip", "100")}
                                     << QStringList() << QStringList{"http://dl/App_3.zip?sig=1"}
                                     << QStringList{"App_2.zip", "App_3.zip", "Rom_5.zip"};
    // Status 87 at 0 is an unpack start and removes no file.
    QTest::newRow("a start deletes nothing")
        << lstPresent << QStringList{QString("87:") + unzip("b_OSM.zip", "0")} << QStringList()
        << QStringList() << lstPresent;
}

void TestInstallDialog::redundantFiles()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, notices);
    QFETCH(QStringList, mapList);
    QFETCH(QStringList, deviceList);
    QFETCH(QStringList, kept);
    for (const QString& sName : present)
        QVERIFY(TestFolders::writeFile(AgentFolders::tempPath(sName), "archive"));
    Rows maps;
    for (const QString& sUrl : mapList)
        maps << WorkFile::Row{"BugFixMapUpdate", "3.5", "7", "2026-02-03", "OSM-EU", "7", sUrl, "F"};
    Rows devices;
    for (const QString& sUrl : deviceList)
        devices << WorkFile::Row{"APPLICATION", "2026/01/02", "103", "7", sUrl, "n"};
    InstallUpdateDialog* pDialog = openHeld();
    Q_UNUSED(pDialog);
    // Written after the dialog opened, so the lists must be read when the unpack ends rather than
    // when the dialog is built.
    QVERIFY(WorkFile::writeRows(AgentFolders::tempPath("map.script"), maps));
    QVERIFY(WorkFile::writeRows(AgentFolders::tempPath("DevDownload.script"), devices));
    for (const QString& sNotice : notices)
        feed(ACTION_STATUS(sNotice.section(':', 0, 0).toInt()), sNotice.section(':', 1));
    // The removals the install queued for the disk are made.
    QVERIFY(DiskWriteQueue::waitIdle(MachineLoad::guardMs(20000)));
    QStringList lstLeft = QDir(AgentFolders::tempDir()).entryList(QDir::Files, QDir::Name);
    // The lists themselves are not archives and are left out of the comparison.
    lstLeft.removeAll("map.script");
    lstLeft.removeAll("DevDownload.script");
    lstLeft.removeAll("Update.script");
    // The listing is sorted by name, so the expected names are sorted the same way.
    std::sort(kept.begin(), kept.end());
    QCOMPARE(lstLeft, kept);
}

void TestInstallDialog::results_data()
{
    QTest::addColumn<bool>("recover");
    QTest::addColumn<QStringList>("statuses");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("notice");
    const QString sConnection = "Internet connection|Update failed. Please check your Internet connection. "
                                "Please try again.";
    const QString sDevice =
        "Updates|Update failed. Please ensure that your Wendo 500 is still connected to your "
        "computer. If this problem persists, contact Zeq support.";
    const QString sUnpacked = QString("78:") + unzip("App_1.zip", "100");
    // The expected notice is appended with the error code in brackets when one was set: "(E04)".
    QTest::newRow("74") << false << QStringList{"74:true"} << "" << sConnection;
    QTest::newRow("83 with a code") << false << QStringList{"72:", "83:true"} << "E04"
                                    << sConnection + "(E04)";
    // The map page's request and the sign-in's country names fail while the device part and while the map
    // part runs: theirs, not this install's.
    QTest::newRow("83 and 74 of another window")
        << false << QStringList{"~83:true", "~74:true", "72:", "~83:true", "~83:disk", "~86:", "84:"} << ""
        << "Updates|The device's software is up-to-date.";
    // A package that found no room on the computer: the disk, not the Internet, and no code.
    const QString sDisk = "Updates|" + DiskFailure::text();
    // The "disk" text turns an Internet failure into the computer-disk notice, with no code.
    QTest::newRow("74, full computer disk") << false << QStringList{"74:disk"} << "" << sDisk;
    QTest::newRow("83, full computer disk") << false << QStringList{"72:", "83:disk"} << "" << sDisk;
    QTest::newRow("76 with a code") << false << QStringList{"76:true"} << "E02-2" << sDevice + "(E02-2)";
    QTest::newRow("86") << false << QStringList{"86:"} << "" << sDevice;
    // The success notice needs an unpack that finished at 100 before the ending status; without
    // one the result is "up-to-date".
    QTest::newRow("84 after an unpack") << false << QStringList{sUnpacked, "75:", "84:"} << ""
                                        << "Updates|Update successfully. Device should have been restarted. "
                                           "If not, please disconnect the device "
                                           "now in order to complete the update process.";
    // The recovery variant has its own title and wording, with a line break.
    QTest::newRow("84 after an unpack, recover") << true << QStringList{sUnpacked, "84:"} << ""
                                                 << "Recover|Recover successfully.\nYour device should have "
                                                    "been restarted. If not, please disconnect the "
                                                    "device now in order to complete the update process.";
    QTest::newRow("84 with nothing unpacked") << false << QStringList{"75:", "84:"} << ""
                                              << "Updates|The device's software is up-to-date.";
    QTest::newRow("84 with nothing unpacked, recover")
        << true << QStringList{QString("78:") + unzip("App_1.zip", "0"), "84:"} << ""
        << "Recover|The device's software is up-to-date.";
    // An end signal cut the install short between two packages: it did not finish, and no code is shown.
    const QString sEnded = "The update of your Wendo 500 did not finish: WendoAgent was asked to end. Check "
                           "for updates to install the rest.";
    // "ended" marks a stop between packages; the ended notice replaces the device-failure text and
    // shows no code.
    QTest::newRow("76, asked to end") << false << QStringList{sUnpacked, "76:ended"} << ""
                                      << "Updates|" + sEnded;
    QTest::newRow("86, asked to end, recover") << true << QStringList{sUnpacked, "75:", "86:ended"} << ""
                                               << "Recover|" + sEnded;
    // The needed size is rounded up to whole MB plus 2: 3670016 bytes is 3.5 MiB, giving 4 + 2 =
    // 6. The label is followed by two spaces, as is the number.
    QTest::newRow("99: label and margin") << false << QStringList{"99:3670016"} << ""
                                          << "Updates|Insufficient memory space in ZEQ_SYSTEM  drive. 6  MB "
                                             "is required to complete the updates.";
    // 5368709120 bytes is 5120 MiB, plus 2 gives 5122.
    QTest::newRow("99 of 5 GiB")
        << false << QStringList{"99:5368709120"} << ""
        << "Updates|Insufficient memory space in ZEQ_SYSTEM  drive. 5122  MB is required "
           "to complete the updates.";
    // A text that is not a number counts as zero bytes, leaving only the margin of 2.
    QTest::newRow("99 no number")
        << false << QStringList{"99:lots"} << ""
        << "Updates|Insufficient memory space in ZEQ_SYSTEM  drive. 2  MB is required "
           "to complete the updates.";
}

void TestInstallDialog::results()
{
    QFETCH(bool, recover);
    QFETCH(QStringList, statuses);
    QFETCH(QString, code);
    QFETCH(QString, notice);
    bool bVisibleAtBox = true;
    // Runs while the notice box is open; the dialog is found by its accessible name because it is
    // a local of run().
    m_ui.m_notifier.m_whileOpen = [&bVisibleAtBox] {
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            if (pWidget->accessibleName() == "InstallUpdateDialog")
                bVisibleAtBox = pWidget->isVisible();
        }
    };
    const int nResult = run(
        [&statuses, &code](InstallUpdateDialog*) {
            // The code is set before the statuses, so the failing status finds it.
            if (!code.isEmpty())
                ZeqAgentCtrlMgr::getInstance()->setErrorInfo(code, "what went wrong");
            for (const QString& sStatus : statuses)
                feed(sStatus);
        },
        recover);
    // Every result closes the dialog as accepted, a failure included.
    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(notices(), QStringList{notice});
    // The dialog must already be hidden when its result box shows.
    QVERIFY(!bVisibleAtBox);
    // The dialog takes the code for its box, leaving none behind.
    QCOMPARE(ZeqAgentCtrlMgr::getInstance()->takeErrorCode(), QString());
}

// Without a drive the map part has nowhere to unpack: it is not started.
void TestInstallDialog::deviceDoneWithoutDriveEndsTheInstall_data()
{
    QTest::addColumn<int>("family");
    // 0 is a family value meaning the device only left; the serial case brings it back without
    // drives.
    QTest::newRow("device gone") << 0;
    QTest::newRow("serial family") << int(Worker::FAMILY_SERIAL);
}

void TestInstallDialog::deviceDoneWithoutDriveEndsTheInstall()
{
    QFETCH(int, family);
    // A map list exists, so the map part would start if the dialog did not check for a drive.
    QVERIFY(WorkFile::writeRows(
        AgentFolders::tempPath("map.script"),
        {{"BugFixMapUpdate", "3.5", "7", "2026-02-03", "OSM-EU", "7", m_server.url("/a_OSM.zip"), "F"}}));
    const int nResult = run([family](InstallUpdateDialog* pDialog) {
        ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
        // Disconnected from the dialog so that only the map part's start is looked at.
        QObject::disconnect(pCtrl, &ZeqAgentCtrlMgr::devRefresh, pDialog, nullptr);
        Worker::DEVINFOEX info = pCtrl->currentDevice();
        info.bArrival = false;
        pCtrl->notityWendoDev(info);
        if (family == Worker::FAMILY_SERIAL) {
            info.bArrival = true;
            info.type = Worker::FAMILY_SERIAL;
            // A serial device with a port but no drives.
            info.lstDrive.clear();
            info.sComPort = "/dev/ttyACM0";
            pCtrl->notityWendoDev(info);
        }
        // The device part reports success, and the map part's start is decided with no drive
        // present.
        feed(INSTALLUPDATE_SUCCESS, "");
    });
    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(notices(),
             QStringList{"Updates|Update failed. Please ensure that your Wendo 500 is still "
                         "connected to your computer. If this problem persists, contact Zeq support."});
    // No map download was asked for.
    for (const TestHttpServer::Request& request : m_server.requests())
        QVERIFY(!request.target.contains("a_OSM"));
}

void TestInstallDialog::secondResultShowsNothing()
{
    // Runs while the first box is open: further results and a removal come in, and none of them
    // may open a second box.
    m_ui.m_notifier.m_whileOpen = [] {
        feed(MAP_INSTALLSUCCESS, QString());
        feed(MAP_UNZIPERROR, QString());
        Worker::DEVINFOEX info = ZeqAgentCtrlMgr::getInstance()->currentDevice();
        info.bArrival = false;
        ZeqAgentCtrlMgr::getInstance()->notityWendoDev(info);
    };
    int nFinished = 0;
    const int nResult = run([&nFinished](InstallUpdateDialog* pDialog) {
        // Counts how often the dialog finishes; a second result closing it again would count
        // twice.
        QObject::connect(pDialog, &QDialog::finished, [&nFinished] { ++nFinished; });
        feed(MAP_INSTALLSUCCESS, QString());
    });
    QCOMPARE(nResult, int(QDialog::Accepted));
    // Only the first result's box, the up-to-date one.
    QCOMPARE(notices(), QStringList{"Updates|The device's software is up-to-date."});
    QCOMPARE(nFinished, 1);
}

void TestInstallDialog::closeRequests_data()
{
    QTest::addColumn<QString>("phase");
    // Each row: the install's phase, Escape or a window close, the dialog's result and the
    // notices.
    QTest::addColumn<bool>("escape"); // Escape, else the window system's close
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("notices");
    const QStringList lstUpdated{"Updates|Update successfully. Device should have been restarted. If not, "
                                 "please disconnect the device now in order to complete the update process."};
    const QStringList lstConnection{
        "Internet connection|Update failed. Please check your Internet connection. Please try again."};
    // While downloading, both ways cancel: the dialog is rejected and shows no box.
    QTest::newRow("Escape while downloading")
        << "download" << true << int(QDialog::Rejected) << QStringList();
    QTest::newRow("close while downloading")
        << "download" << false << int(QDialog::Rejected) << QStringList();
    // Once an unpack has begun, closing is ignored and the install's end shows its box.
    QTest::newRow("Escape while unpacking") << "unpack" << true << int(QDialog::Accepted) << lstUpdated;
    QTest::newRow("close while unpacking") << "unpack" << false << int(QDialog::Accepted) << lstUpdated;
    // The first package is on the device; the next one downloads, and nothing is written meanwhile.
    QTest::newRow("Escape while the next package downloads")
        << "next download" << true << int(QDialog::Rejected) << QStringList();
    // A failing status already fed, then Escape: the result still comes and shows its box.
    QTest::newRow("Escape while the result is on its way")
        << "result" << true << int(QDialog::Accepted) << lstConnection;
}

// While the packages download, Escape and the window system's close cancel the install: the held download
// is given up, no box. Once an unpack has begun, or a result is on its way, they change nothing and the
// install's end closes the dialog.
void TestInstallDialog::closeRequests()
{
    QFETCH(QString, phase);
    QFETCH(bool, escape);
    QFETCH(int, result);
    QFETCH(QStringList, notices);
    QSignalSpy finish(ZeqAgentCtrlMgr::getInstance(), &ZeqAgentCtrlMgr::actionFinish);
    const int nLogBefore = m_ui.log().size();
    bool bOpenAfterRequest = false;
    // Everything runs inside the dialog's exec loop, so a close that takes effect ends it with
    // that result.
    const int nResult = run([&](InstallUpdateDialog* pDialog) {
        if (phase == "unpack" || phase == "next download")
            feed(MAP_INSTALLPROCESS, unzip("b_OSM.zip", "0"));
        if (phase == "next download") {
            feed(MAP_INSTALLPROCESS, unzip("b_OSM.zip", "1"));
            feed(MAP_DOWNLOADPROCESS, json("b_TeleAtlas.zip", "1048576", "4194304"));
        } else if (phase == "result")
            feed(DEVICE_REQUESTERROR, QString());
        if (escape)
            QTest::keyClick(pDialog, Qt::Key_Escape);
        else
            pDialog->close();
        // True only if the dialog ignored the close request.
        bOpenAfterRequest = pDialog->isVisible();
        if (phase == "unpack") {
            feed(MAP_INSTALLPROCESS, unzip("b_OSM.zip", "1"));
            feed(MAP_INSTALLSUCCESS, QString());
        }
    });
    QCOMPARE(nResult, result);
    // An ignored close leaves the dialog open; a cancel hides it at once.
    QCOMPARE(bOpenAfterRequest, result == int(QDialog::Accepted));
    QCOMPARE(this->notices(), notices);
    if (phase != "download")
        return;
    // The device part was stopped by the cancel itself (its worker deleted, so nothing more can report).
    const QByteArray log = m_ui.log().mid(nLogBefore);
    QVERIFY(log.contains("[InstallUpdateDialog][cancelDownloads]"));
    QVERIFY(log.contains("[WorkerSlot][stop] device update"));
    // A cancel ends without the controller's finish signal.
    QCOMPARE(finish.count(), 0);
}

// The tray's "Exit WendoAgent" while a package is unpacked onto the device: the program does not end
// half way through the write; the install's dialog comes to the front and says that the agent exits once
// the job has finished; the install ends as ever, with its one box, and right after that box the program
// ends as Exit ends it.
void TestInstallDialog::exitWaitsForTheUnpack()
{
    // The tray's Exit is enabled at once instead of after its usual pause.
    AgentTiming::set(AgentTiming::EXIT_ENABLE, 0);
    ZeqAgentMainDialog window;
    QAction* pExit = window.findChild<QAction*>("actionExit");
    // The main window's setup may take a while; the action is used only when enabled.
    QTRY_VERIFY_WITH_TIMEOUT(pExit->isEnabled(), 30000);
    bool bOpenAfterExit = false;
    QString sNote;
    bool bRunningAtBox = false;
    // -2 stays if run() never returned inside the application loop.
    int nResult = -2;
    // The tray menu still existing while the box is open shows the program has not yet ended.
    m_ui.m_notifier.m_whileOpen = [&] { bRunningAtBox = window.findChild<QMenu*>("TrayMenu") != nullptr; };
    // The install runs from inside the application's own loop, so the exit Exit asks for has a
    // loop to end.
    QTimer::singleShot(0, [&] {
        nResult = run([&](InstallUpdateDialog* pDialog) {
            feed(MAP_INSTALLPROCESS, unzip("b_OSM.zip", "0"));
            pExit->trigger();
            // Lets Exit's queued work run before the dialog's state is read.
            QCoreApplication::processEvents();
            // The dialog must stay open and be the active modal widget.
            bOpenAfterExit = pDialog->isVisible() && QApplication::activeModalWidget() == pDialog;
            const QLabel* pNote = pDialog->findChild<QLabel*>("label_waiting");
            // The note label may be absent or hidden; either case reads as no note.
            sNote = pNote && pNote->isVisible() ? pNote->text() : QString();
            feed(MAP_INSTALLPROCESS, unzip("b_OSM.zip", "1"));
            feed(MAP_INSTALLSUCCESS, QString());
        });
    });
    // Exit code 1 marks the guard; the Exit action ends the loop with 0.
    QTimer::singleShot(60000, [] { QCoreApplication::exit(1); }); // hang guard only
    const int nExit = QCoreApplication::exec();
    m_ui.m_notifier.m_whileOpen = nullptr;
    // 0 shows the Exit action, not the guard, ended the program's loop.
    QCOMPARE(nExit, 0);
    QVERIFY(bOpenAfterExit);
    QCOMPARE(sNote, QString("WendoAgent will exit as soon as this job has finished."));
    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(notices().size(), 1);
    QVERIFY(bRunningAtBox);
    // Then the exit ran its course: the tray's menu went with the rest.
    QVERIFY(!window.findChild<QMenu*>("TrayMenu"));
}

void TestInstallDialog::itemUnderTheResultBox_data()
{
    QTest::addColumn<QString>("item");
    // Object names of the two tray actions tried under the box.
    QTest::newRow("Check for Updates") << "actionCheck";
    QTest::newRow("Sign out") << "actionSignIn";
}

// "Check for Updates" or "Sign out" chosen while the install's own result box stands open (its dialog hidden
// below the box): nothing happens over the box, and the item is carried out once the box is answered.
void TestInstallDialog::itemUnderTheResultBox()
{
    QFETCH(QString, item);
    // Records the dialogs the program asks to open, instead of opening them.
    RecordingDialogOpener opener;
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    // A signed-in session, so "Sign out" has something to end.
    pCtrl->slotHandleResults(LOGIN_SUCCESS, "SESSION-BOX");
    ZeqAgentMainDialog window;
    QAction* pItem = window.findChild<QAction*>(item);
    QVERIFY(pItem);
    QString sUnderBox;
    m_ui.m_notifier.m_whileOpen = [&] {
        // The hook may run for more boxes; the item is triggered only once, at the first.
        if (!sUnderBox.isEmpty())
            return;
        pItem->trigger();
        QCoreApplication::processEvents();
        // Records what happened while the box was still open: the number of dialogs opened and the
        // current session.
        sUnderBox = QString("dialogs %1, session %2").arg(opener.m_calls.size()).arg(pCtrl->currentSession());
    };
    const int nResult = run([](InstallUpdateDialog*) {
        feed(MAP_INSTALLPROCESS, unzip("b_OSM.zip", "0"));
        feed(MAP_INSTALLPROCESS, unzip("b_OSM.zip", "100"));
        feed(MAP_INSTALLSUCCESS, QString());
    });
    m_ui.m_notifier.m_whileOpen = nullptr;
    QCOMPARE(nResult, int(QDialog::Accepted));
    // Under the box neither item had any effect yet.
    QCOMPARE(sUnderBox, QString("dialogs 0, session SESSION-BOX"));
    QCOMPARE(notices().size(), 1);
    if (item == "actionCheck") {
        // After the box, "Check for Updates" opens its dialog once and leaves the session as it
        // is.
        QTRY_COMPARE_WITH_TIMEOUT(opener.count("CheckUpdateDialog"), 1, 30000);
        QCOMPARE(pCtrl->currentSession(), QString("SESSION-BOX"));
    } else {
        // Or "Sign out" clears the session and opens nothing.
        QTRY_COMPARE_WITH_TIMEOUT(pCtrl->currentSession(), QString(), 30000);
        QVERIFY(opener.m_calls.isEmpty());
    }
}

// The device leaves while the device part still downloads: that download ends too, one box.
void TestInstallDialog::removalStopsBothParts()
{
    QSignalSpy finish(ZeqAgentCtrlMgr::getInstance(), &ZeqAgentCtrlMgr::actionFinish);
    // Counts the workers alive, so the case can wait until none is left.
    LiveWorkers workers;
    bool bWorkersGone = false;
    const int nResult = run([this, &workers, &bWorkersGone](InstallUpdateDialog*) {
        Worker::DEVINFOEX info = ZeqAgentCtrlMgr::getInstance()->currentDevice();
        info.bArrival = false;
        // The removal while the device download is held.
        ZeqAgentCtrlMgr::getInstance()->notityWendoDev(info);
        // The held download's connection is dropped: a worker still running would now report 74, and
        // it would do so before it is deleted.
        m_server.stop();
        bWorkersGone = workers.waitUntilNone();
        QVERIFY(m_server.start());
    });
    QVERIFY(bWorkersGone);
    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(notices(),
             QStringList{"Updates|Update failed. Please ensure that your Wendo 500 is still "
                         "connected to your computer. If this problem persists, contact Zeq support."});
    // The removal ends the install with its box but no finish signal.
    QCOMPARE(finish.count(), 0);
}

void TestInstallDialog::agentOnly_data()
{
    QTest::addColumn<QStringList>("statuses");
    QTest::addColumn<QStringList>("notices");
    // "72:agent" means the installer has taken over: no box.
    QTest::newRow("installer started") << QStringList{"72:agent"} << QStringList();
    QTest::newRow("download failed") << QStringList{"74:true"}
                                     << QStringList{"Internet connection|Update failed. Please check your "
                                                    "Internet connection. Please try again."};
    QTest::newRow("installer did not start")
        << QStringList{"76:true"}
        << QStringList{"Updates|Update failed. Please ensure that your Wendo 500 is still connected to your "
                       "computer. If this problem persists, contact Zeq support."};
    // "72:true" with nothing installed gives the up-to-date box.
    QTest::newRow("nothing to install")
        << QStringList{"72:true"} << QStringList{"Updates|The device's software is up-to-date."};
}

// The agent's own package: no map part follows, a removal changes nothing, the installer takes over.
void TestInstallDialog::agentOnly()
{
    QFETCH(QStringList, statuses);
    QFETCH(QStringList, notices);
    // A map list is present, so a started map part would show in the finish signals.
    QVERIFY(WorkFile::writeRows(
        AgentFolders::tempPath("map.script"),
        {{"BugFixMapUpdate", "3.5", "7", "2026-02-03", "OSM-EU", "7", m_server.url("/a_OSM.zip"), "F"}}));
    QSignalSpy finish(ZeqAgentCtrlMgr::getInstance(), &ZeqAgentCtrlMgr::actionFinish);
    const int nResult = run(
        [&statuses](InstallUpdateDialog* pDialog) {
            Worker::DEVINFOEX info = ZeqAgentCtrlMgr::getInstance()->currentDevice();
            info.bArrival = false;
            // For the agent's own package a removal changes nothing, and the dialog stays visible.
            ZeqAgentCtrlMgr::getInstance()->notityWendoDev(info);
            QVERIFY(pDialog->isVisible());
            for (const QString& sStatus : statuses)
                feed(ACTION_STATUS(sStatus.section(':', 0, 0).toInt()), sStatus.section(':', 1));
        },
        false, true);
    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(this->notices(), notices);
    // No map part was started (without a device it would have ended at once with 83).
    for (const QList<QVariant>& args : finish) {
        const int nStatus = int(args.at(0).value<ACTION_STATUS>());
        QVERIFY2(nStatus < MAP_CHECKSUCCESS, qPrintable(QString::number(nStatus)));
    }
}

// Device names and codes in a box are shown as they are, never read as markup.
void TestInstallDialog::boxTextIsPlain()
{
    // The real notifier, which shows a QMessageBox, instead of the recording one.
    WidgetNotifier notifier;
    Notifier::setInstance(&notifier);
    Qt::TextFormat format = Qt::RichText;
    QString sText;
    // A zero timer fires inside the box's own modal loop; it reads the box and accepts it so
    // showMessage returns.
    QTimer::singleShot(0, [&format, &sText] {
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            if (auto* pBox = qobject_cast<QMessageBox*>(pWidget)) {
                format = pBox->textFormat();
                sText = pBox->text();
                pBox->accept();
            }
        }
    });
    // Markup and an ampersand that would be read as markup or a shortcut if the box were rich
    // text.
    notifier.showMessage("Updates", "Your <b>Zeq</b> 5&0", Notifier::OK);
    // Restores the fixture's notifier for the later cases.
    Notifier::setInstance(&m_ui.m_notifier);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(sText, QString("Your <b>Zeq</b> 5&0"));
}

void TestInstallDialog::neededMegabytes_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<quint64>("megabytes");
    // Whole MB rounded up plus 2: 0 gives 2, 3 MiB gives 5, and one byte more gives 6.
    QTest::newRow("nothing") << quint64(0) << quint64(2);
    QTest::newRow("3.5 MiB") << quint64(3670016) << quint64(6);
    QTest::newRow("whole MiB") << quint64(3145728) << quint64(5);
    QTest::newRow("one byte over") << quint64(3145729) << quint64(6);
    // At the top of the range the expected value is one above the floor rather than the rounded
    // sum plus 2, so the result stays within quint64.
    QTest::newRow("largest") << quint64(~0ULL) << quint64(~0ULL / 1048576 + 1);
}

void TestInstallDialog::neededMegabytes()
{
    QFETCH(quint64, bytes);
    QFETCH(quint64, megabytes);
    QCOMPARE(InstallUpdateDialog::neededMegabytes(bytes), megabytes);
}

// Creates the application object and runs every private slot in order; the moc include below
// builds the Q_OBJECT classes defined in this file.
QTEST_MAIN(TestInstallDialog)
#include "tst_installdialog.moc"
