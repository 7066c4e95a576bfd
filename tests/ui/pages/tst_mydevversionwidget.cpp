/*
 * Exercises the device page's version box on shown widgets. Each test builds the box under a fresh
 * page with makeBox, feeds it a written update list, actionFinish results from the manager
 * singleton or clicks, and then reads the labels, the check button and the dialog calls recorded
 * by a RecordingDialogOpener. init resets the fixture, sets the automatic check delay to 10000,
 * removes the update list and attaches a drive record, so each test starts with no list and no
 * recorded calls. The QUORVANE flag is fixed at build time; it selects the variant the fixture
 * runs as and changes the letter expected in the ROM line. Several tests use PageLoops to check
 * that dialogs run inside a page loop and that the box of a retired page survives until that loop
 * ends.
 */
#include "core/AgentFolders.h"
#include "support/QueuedMarker.h"
#include "support/RecordingDialogOpener.h"
#include "support/TestDeviceRecord.h"
#include "support/TestFolders.h"
#include "support/UiFixture.h"
#include "ui/main/AgentResources.h"
#include "ui/pages/MyDevVersionWidget.h"
#include "ui/pages/PageLoops.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <memory>

#ifdef WENDO_TEST_QUORVANE
// Set by the build through WENDO_TEST_QUORVANE, and passed to the fixture in initTestCase.
const bool QUORVANE = true;
#else
const bool QUORVANE = false;
#endif

// The version box of the device page on real widgets: version lines, update state from the update list,
// the release-note link and the update checks it starts.
class TestMyDevVersionWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void versionLines_data();
    void versionLines();
    void serialLines();
    void otherStylesCheckByThemselves_data();
    void otherStylesCheckByThemselves();
    void noAutomaticCheckOnceStarted();
    void noCheckWhileAnotherDialogIsOpen();
    void buttonStartsCheck();
    void syncEndChecksFromQueuedCall_data();
    void syncEndChecksFromQueuedCall();
    void syncEndOnFullDiskChecksNothing();
    void otherStatusesStartNothing_data();
    void otherStatusesStartNothing();
    void checkButtonFollowsBackupButtons_data();
    void checkButtonFollowsBackupButtons();
    void updateState_data();
    void updateState();
    void releaseNoteOpensOnlyWebAddresses_data();
    void releaseNoteOpensOnlyWebAddresses();
    void boxTakenDownStartsNothing();
    void boxTakenDownWhileCheckRuns();
    void languageChange();

private:
    // Owns the page. The box becomes its child in makeBox, so deleting the page takes the box and
    // every child found through these pointers with it.
    struct Box {
        std::unique_ptr<QWidget> pPage;
        MyDevVersionWidget* pBox = nullptr;
        QPushButton* pCheck = nullptr;
        QLabel* pRom = nullptr;
        QLabel* pSoftware = nullptr;
        QLabel* pStatus = nullptr;
        QLabel* pRelease = nullptr;
    };
    static Box makeBox(int nStyle);
    // The list lives in the agent temp folder, and init removes it so that no test sees another
    // test's list.
    static QString updateList() { return AgentFolders::tempPath("Update.script"); }
    // The address the link's markup carries, as the label reads it; empty when it holds no link.
    static QString linkOf(const QLabel* pLabel, int* pLinks = nullptr);
    static void mapCheckWith(const QString& sUpdateList);

    std::unique_ptr<UiFixture> m_pFixture;
    // Recreated in init and dropped in cleanup, so its calls, its shown flag and its whileOpen
    // hook never carry over between tests.
    std::unique_ptr<RecordingDialogOpener> m_pOpener;
};

void TestMyDevVersionWidget::initTestCase()
{
    m_pFixture.reset(new UiFixture(QUORVANE));
    // The fixture runs as the build's variant, and the manager must report that same variant back.
    QCOMPARE(ZeqAgentCtrlMgr::getInstance()->isQuorvane(), QUORVANE);
    AgentResources::init();
    // The temp folder must exist before mapCheckWith can write the update list into it.
    QVERIFY(QDir().mkpath(AgentFolders::tempDir()));
}

void TestMyDevVersionWidget::init()
{
    m_pFixture->reset();
    m_pOpener.reset(new RecordingDialogOpener());
    // A 10000 ms delay lies beyond the default 5-second QTRY wait, so only the tests that shorten
    // it see an automatic check.
    AgentTiming::set(AgentTiming::VERSION_CHECK, 10000);
    QFile::remove(updateList());
    TestDeviceRecord::attach(Worker::FAMILY_DRIVE, TestDeviceRecord::record("Zeq Wendo 500"));
}

void TestMyDevVersionWidget::cleanup()
{
    m_pOpener.reset();
    TestDeviceRecord::detach();
}

// The box is made without a parent and attached afterwards. Its style is applied before the page
// is sized to 800 x 200 and shown. The tests use styles 0, 1 and 2 for registered here, not
// registered and registered elsewhere. A child not found by name leaves its pointer null.
TestMyDevVersionWidget::Box TestMyDevVersionWidget::makeBox(int nStyle)
{
    Box box;
    box.pPage.reset(new QWidget());
    box.pBox = new MyDevVersionWidget(nullptr);
    box.pBox->setParent(box.pPage.get());
    box.pBox->refreshVersionInfo(nStyle);
    box.pPage->resize(800, 200);
    box.pPage->show();
    box.pCheck = box.pBox->findChild<QPushButton*>("btn_check");
    box.pRom = box.pBox->findChild<QLabel*>("label_rom");
    box.pSoftware = box.pBox->findChild<QLabel*>("label_software");
    box.pStatus = box.pBox->findChild<QLabel*>("label_devstatus");
    box.pRelease = box.pBox->findChild<QLabel*>("label_release");
    return box;
}

// Parses the label's text as HTML and visits every fragment, counting the anchors that have a
// non-empty href. The last such href is returned, and pLinks, when given, receives the count. Text
// without anchors gives an empty string and 0. Escaped characters in the markup come back as plain
// characters, as the quote-and-angle row expects.
QString TestMyDevVersionWidget::linkOf(const QLabel* pLabel, int* pLinks)
{
    QTextDocument document;
    document.setHtml(pLabel->text());
    QString sHref;
    int nLinks = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && !format.anchorHref().isEmpty()) {
                sHref = format.anchorHref();
                ++nLinks;
            }
        }
    }
    if (pLinks)
        *pLinks = nLinks;
    return sHref;
}

// A null string leaves the disk as it is, and since init removed the list there is none. An empty
// string writes an empty file. Either way, the check success is then announced so that the box
// reads the list.
void TestMyDevVersionWidget::mapCheckWith(const QString& sUpdateList)
{
    if (!sUpdateList.isNull())
        QVERIFY(TestFolders::writeFile(updateList(), sUpdateList.toUtf8()));
    emit ZeqAgentCtrlMgr::getInstance()->actionFinish(MAP_CHECKSUCCESS, "success");
}

void TestMyDevVersionWidget::versionLines_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("rom"); // with the first brand's letter
    QTest::addColumn<QString>("software");

    // The ROM line keeps the digits before the dot, two at least, under the brand letter. So V03
    // gives R03, and an empty value or 5R gives R00. A digit-only application of three or more
    // digits is shown dotted from its first three digits, so 123 and 1234 both give 1.2.3, while
    // 12 and 0 stay as they are.
    QTest::newRow("R05.12, 1.2.3") << "R05.12"
                                   << "1.2.3"
                                   << "R05"
                                   << "1.2.3";
    QTest::newRow("R123.1, 123") << "R123.1"
                                 << "123"
                                 << "R123"
                                 << "1.2.3";
    QTest::newRow("V03, 1234") << "V03"
                               << "1234"
                               << "R03"
                               << "1.2.3";
    QTest::newRow("empty, 12") << ""
                               << "12"
                               << "R00"
                               << "12";
    QTest::newRow("5R, 0") << "5R"
                           << "0"
                           << "R00"
                           << "0";
    // A null application leaves nothing after the software label.
    QTest::newRow("R05.12, empty") << "R05.12" << QString() << "R05" << QString();
}

void TestMyDevVersionWidget::versionLines()
{
    QFETCH(QString, firmware);
    QFETCH(QString, application);
    QFETCH(QString, rom);
    QFETCH(QString, software);

    TestDeviceRecord::attach(Worker::FAMILY_DRIVE,
                             TestDeviceRecord::record("Zeq Wendo 500", firmware, application));
    Box box = makeBox(0);
    // In the other build the ROM letter is V, so the first letter of the expected text is swapped.
    if (QUORVANE)
        rom.replace(0, 1, 'V');
    QCOMPARE(box.pRom->text(), "ROM version: " + rom);
    QCOMPARE(box.pSoftware->text(), "Software version: " + software);
    QVERIFY(box.pRom->isVisible());
    QVERIFY(box.pSoftware->isVisible());
    QCOMPARE(box.pBox->findChild<QLabel*>("label_version")->text(), QString("Device"));
    // In style 0 the status is empty, the release notes are hidden, and the check button is shown
    // but disabled until a backup-enable status arrives.
    QCOMPARE(box.pStatus->text(), QString());
    QVERIFY(box.pStatus->isVisible());
    QVERIFY(!box.pRelease->isVisible());
    QCOMPARE(box.pCheck->text(), QString("Check for Updates"));
    QVERIFY(box.pCheck->isVisible());
    QVERIFY(!box.pCheck->isEnabled());
    QCOMPARE(box.pBox->findChild<QGroupBox*>("groupBox_update")->geometry(), QRect(30, 5, 741, 190));
    QCOMPARE(box.pBox->size(), QSize(800, 200));
    // Building the box records its style on the manager.
    QCOMPARE(ZeqAgentCtrlMgr::getInstance()->m_nDevPageStyle, 0);
}

void TestMyDevVersionWidget::serialLines()
{
    TestDeviceRecord::attach(Worker::FAMILY_SERIAL,
                             TestDeviceRecord::record("Zeq Wendo 100", "R05.12 <b>x</b>"));
    Box box = makeBox(0);
    QCOMPARE(box.pRom->text(), QString("ROM version: R05.12 <b>x</b>"));
    QCOMPARE(box.pRom->textFormat(), Qt::PlainText);
    QCOMPARE(box.pSoftware->text(), QString());
}

void TestMyDevVersionWidget::otherStylesCheckByThemselves_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("not registered") << 1;
    QTest::newRow("registered elsewhere") << 2;
}

void TestMyDevVersionWidget::otherStylesCheckByThemselves()
{
    QFETCH(int, style);

    // A 50 ms delay brings the automatic check within the wait below.
    AgentTiming::set(AgentTiming::VERSION_CHECK, 50);
    Box box = makeBox(style);
    QVERIFY(!box.pRom->isVisible());
    QVERIFY(!box.pSoftware->isVisible());
    QVERIFY(!box.pBox->findChild<QLabel*>("label_device")->isVisible());
    QVERIFY(box.pCheck->isEnabled());
    QCOMPARE(box.pBox->findChild<QGroupBox*>("groupBox_update")->geometry(), QRect(30, 5, 741, 110));
    QCOMPARE(ZeqAgentCtrlMgr::getInstance()->m_nDevPageStyle, style);
    // Nothing opens at once; the check waits for the delay first.
    QVERIFY(m_pOpener->m_calls.isEmpty());

    QTRY_COMPARE(m_pOpener->m_calls.size(), 1);
    QCOMPARE(m_pOpener->m_calls.at(0).sDialog, QString("CheckUpdateDialog"));
    QVERIFY(!m_pOpener->m_calls.at(0).bFirst);  // not the recover form
    QVERIFY(!m_pOpener->m_calls.at(0).bSecond); // no backup offered for a device not registered here
    QVERIFY(ZeqAgentCtrlMgr::getInstance()->isCheckStarted());
}

void TestMyDevVersionWidget::noAutomaticCheckOnceStarted()
{
    // A zero delay makes the automatic check due on the first turn of the event loop, which comes
    // after the flag below has been set.
    AgentTiming::set(AgentTiming::VERSION_CHECK, 0);
    // The slot writes this line on entry. Counting it before and after shows that the automatic
    // check ran.
    const QByteArray looked = "[MyDevVersionWidget][slotCheckUpdate]";
    const int nLooked = m_pFixture->log().count(looked);
    Box box = makeBox(1);
    ZeqAgentCtrlMgr::getInstance()->setCheckStarted(true); // the map page started one meanwhile
    // The automatic check came and found the started one.
    QTRY_VERIFY(m_pFixture->log().count(looked) > nLooked);
    emit ZeqAgentCtrlMgr::getInstance()->actionFinish(SYNC_SUCCESS, QString());
    QCoreApplication::sendPostedEvents(); // a check the result queued runs here
    QVERIFY(m_pOpener->m_calls.isEmpty());
}

void TestMyDevVersionWidget::noCheckWhileAnotherDialogIsOpen()
{
    Box box = makeBox(1);
    // While the opener reports another dialog as shown, a click opens nothing and leaves the check
    // unmarked.
    m_pOpener->m_bShown = true;
    QTest::mouseClick(box.pCheck, Qt::LeftButton);
    QVERIFY(m_pOpener->m_calls.isEmpty());
    QVERIFY(!ZeqAgentCtrlMgr::getInstance()->isCheckStarted());
}

void TestMyDevVersionWidget::buttonStartsCheck()
{
    Box box = makeBox(0);
    // In style 0 the button stays disabled until this status enables it.
    emit ZeqAgentCtrlMgr::getInstance()->actionFinish(BACKUP_BUTTONSENABLE, QString());
    bool bInLoop = false;
    // The hook runs while the opener's dialog is up and records whether a page loop wraps that
    // dialog.
    m_pOpener->m_whileOpen = [&] { bInLoop = PageLoops::isRunning(); };
    QTest::mouseClick(box.pCheck, Qt::LeftButton);
    QCOMPARE(m_pOpener->m_calls.size(), 1);
    QVERIFY(!m_pOpener->m_calls.at(0).bFirst);
    QVERIFY(m_pOpener->m_calls.at(0).bSecond); // registered here: a backup is offered before an update
    QVERIFY(bInLoop);
    QVERIFY(ZeqAgentCtrlMgr::getInstance()->isCheckStarted());
}

void TestMyDevVersionWidget::syncEndChecksFromQueuedCall_data()
{
    QTest::addColumn<int>("status");
    // One row per status from SYNC_UPLOADERROR through SYNC_SIZENOTENOUGH, each named by its
    // number and each treated as a sync end.
    for (int nStatus = SYNC_UPLOADERROR; nStatus <= SYNC_SIZENOTENOUGH; ++nStatus)
        QTest::newRow(qPrintable(QString::number(nStatus))) << nStatus;
}

// The check's dialog runs a loop: from inside actionFinish it would hold up every window that hears the
// result after this box until the dialog closed.
void TestMyDevVersionWidget::syncEndChecksFromQueuedCall()
{
    QFETCH(int, status);

    Box box = makeBox(0);
    bool bInLoop = false;
    m_pOpener->m_whileOpen = [&] { bInLoop = PageLoops::isRunning(); };
    int nCallsWhenLaterReceiverHeard = -1;
    // This receiver is connected after the box, so it hears actionFinish later. It records how
    // many dialogs had been opened by then, which must be 0 because the box only queues its check.
    QObject later;
    connect(ZeqAgentCtrlMgr::getInstance(), &ZeqAgentCtrlMgr::actionFinish, &later,
            [&] { nCallsWhenLaterReceiverHeard = m_pOpener->m_calls.size(); });
    emit ZeqAgentCtrlMgr::getInstance()->actionFinish(ACTION_STATUS(status), QString());
    QCOMPARE(nCallsWhenLaterReceiverHeard, 0);
    QVERIFY(m_pOpener->m_calls.isEmpty());
    // The status enables the button at once, before the queued check runs.
    QVERIFY(box.pCheck->isEnabled());

    QTRY_COMPARE(m_pOpener->m_calls.size(), 1);
    QVERIFY(m_pOpener->m_calls.at(0).bSecond);
    QVERIFY(bInLoop);

    // Once per layout: a later sync end starts nothing more.
    emit ZeqAgentCtrlMgr::getInstance()->actionFinish(SYNC_SUCCESS, QString());
    // passEarlierCalls lets every call queued before it run, so a second queued check would be
    // counted here.
    QVERIFY(QueuedMarker::passEarlierCalls());
    QCOMPARE(m_pOpener->m_calls.size(), 1);
}

// The sync has told the full computer disk: a check on the same disk would only add a second box for that
// one cause. The next sync that ends with room checks as usual.
void TestMyDevVersionWidget::syncEndOnFullDiskChecksNothing()
{
    Box box = makeBox(0);
    // The full-disk status enables the button but queues no check.
    emit ZeqAgentCtrlMgr::getInstance()->actionFinish(SYNC_DISKFULL, QString());
    QVERIFY(QueuedMarker::passEarlierCalls());
    QVERIFY(m_pOpener->m_calls.isEmpty());
    QVERIFY(box.pCheck->isEnabled());

    emit ZeqAgentCtrlMgr::getInstance()->actionFinish(SYNC_SUCCESS, QString());
    QTRY_COMPARE(m_pOpener->m_calls.size(), 1);
}

void TestMyDevVersionWidget::otherStatusesStartNothing_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("61") << int(SYNC_CHECKSUCCESS);
    QTest::newRow("68") << int(SYNC_PROCESS);
    QTest::newRow("71") << int(DEVICE_CHECKSUCCESS);
}

void TestMyDevVersionWidget::otherStatusesStartNothing()
{
    QFETCH(int, status);

    Box box = makeBox(0);
    emit ZeqAgentCtrlMgr::getInstance()->actionFinish(ACTION_STATUS(status), QString());
    QVERIFY(QueuedMarker::passEarlierCalls());
    QVERIFY(m_pOpener->m_calls.isEmpty());
    // These statuses leave the button disabled as well.
    QVERIFY(!box.pCheck->isEnabled());
}

void TestMyDevVersionWidget::checkButtonFollowsBackupButtons_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("59 enables") << int(BACKUP_BUTTONSENABLE) << true;
    QTest::newRow("60 disables") << int(BACKUP_BUTTONSDISABLE) << false;
}

void TestMyDevVersionWidget::checkButtonFollowsBackupButtons()
{
    QFETCH(int, status);
    QFETCH(bool, enabled);

    Box box = makeBox(1);
    // Style 1 starts with the button enabled, so it is set opposite to the expected result first.
    box.pCheck->setEnabled(!enabled);
    emit ZeqAgentCtrlMgr::getInstance()->actionFinish(ACTION_STATUS(status), QString());
    QCOMPARE(box.pCheck->isEnabled(), enabled);
}

void TestMyDevVersionWidget::updateState_data()
{
    QTest::addColumn<QString>("list"); // null: no list at all
    QTest::addColumn<bool>("update");
    QTest::addColumn<QString>("href");

    // Rows hold semicolon-separated fields: kind, date, version, a number, download address and
    // release-note address. Agent rows are not device updates.
    QTest::newRow("application")
        << "AGENT;2026/12/01;2.0;10;https://dl.example/a.zip;https://notes.example/agent\n"
           "APPLICATION;2026/12/01;1.3;20;https://dl.example/b.zip;https://notes.example/app\n"
        << true << "https://notes.example/app";
    // When several device rows are present, the later one gives the link. CRLF line ends read the
    // same as LF.
    QTest::newRow("last device row wins")
        << "IMAGE;d;R06;1;https://dl.example/i.zip;https://notes.example/image\r\n"
           "APPLICATION;d;1.3;2;https://dl.example/a.zip;https://notes.example/app\r\n"
        << true << "https://notes.example/app";
    QTest::newRow("only agent") << "AGENT;d;2.0;1;https://dl.example/a.zip;https://notes.example/agent\n"
                                << false << QString();
    // A row with fewer than six fields is skipped.
    QTest::newRow("short row") << "APPLICATION;d;1.3;1;https://dl.example/a.zip\n" << false << QString();
    // The short row is skipped, so the earlier full row still gives the link.
    QTest::newRow("short row, then a full one")
        << "IMAGE;d;R06;1;https://dl.example/i.zip;https://notes.example/i\n"
           "APPLICATION;d;1.3\n"
        << true << "https://notes.example/i";
    // Kinds match only in upper case.
    QTest::newRow("kind in other case") << "application;d;1.3;1;u;https://notes.example/app\n"
                                        << false << QString();
    QTest::newRow("quote and angle") << "APPLICATION;d;1.3;1;u;https://notes.example/r?a=\"1\"&b=<2>' x\n"
                                     << true << "https://notes.example/r?a=\"1\"&b=<2>' x";
    // Fields are percent-decoded after the split, so %3B yields a semicolon inside the address
    // instead of starting a new field: a;b%c.
    QTest::newRow("encoded field") << "APPLICATION;d;1.3;1;u;https://notes.example/a%3Bb%25c\n"
                                   << true << "https://notes.example/a;b%c";
    // Any scheme is shown as the link. Whether it opens is checked in
    // releaseNoteOpensOnlyWebAddresses.
    QTest::newRow("file address") << "APPLICATION;d;1.3;1;u;file:///etc/passwd\n"
                                  << true << "file:///etc/passwd";
    // An empty file and no file at all both read as up to date.
    QTest::newRow("empty list") << "" << false << QString();
    QTest::newRow("no list") << QString() << false << QString();
}

void TestMyDevVersionWidget::updateState()
{
    QFETCH(QString, list);
    QFETCH(bool, update);
    QFETCH(QString, href);

    Box box = makeBox(0);
    mapCheckWith(list);
    QVERIFY(box.pStatus->isVisible());
    QCOMPARE(box.pRelease->isVisible(), update);
    if (update) {
        QCOMPARE(box.pStatus->text(), QString("[Update available]"));
        QCOMPARE(box.pCheck->text(), QString("Updates"));
        // Exactly one anchor, and its visible text is Release notes.
        int nLinks = 0;
        QCOMPARE(linkOf(box.pRelease, &nLinks), href);
        QCOMPARE(nLinks, 1);
        QTextDocument document;
        document.setHtml(box.pRelease->text());
        QCOMPARE(document.toPlainText(), QString("Release notes"));
    } else {
        QCOMPARE(box.pStatus->text(), QString("[The device's software is up-to-date.]"));
        QCOMPARE(box.pCheck->text(), QString("Check for Updates"));
    }
}

void TestMyDevVersionWidget::releaseNoteOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened"); // empty: refused

    QTest::newRow("https") << "https://notes.example/r1"
                           << "https://notes.example/r1";
    QTest::newRow("http") << "http://notes.example/r1"
                          << "http://notes.example/r1";
    // Quotes and angle brackets reach the desktop percent-encoded.
    QTest::newRow("quote and angle") << "https://notes.example/r?a=\"1\"&b=<2>"
                                     << "https://notes.example/r?a=%221%22&b=%3C2%3E";
    // Non-web schemes, an address without a scheme and one without a host are never handed to the
    // desktop.
    QTest::newRow("file") << "file:///etc/passwd" << QString();
    QTest::newRow("script") << "javascript:alert(1)" << QString();
    QTest::newRow("no scheme") << "notes.example/r1" << QString();
    QTest::newRow("no host") << "https:///r1" << QString();
}

void TestMyDevVersionWidget::releaseNoteOpensOnlyWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);

    UrlCatcher catcher; // every address the desktop is given, whatever its scheme
    Box box = makeBox(0);
    mapCheckWith("APPLICATION;d;1.3;1;u;" + address + "\n");
    const QString sHref = linkOf(box.pRelease);
    // The link carries the address unchanged; the scheme and host rule applies only when the link
    // is activated.
    QCOMPARE(sHref, address);
    // Emitting linkActivated directly stands in for a click on the link.
    emit box.pRelease->linkActivated(sHref);
    if (opened.isEmpty()) {
        QVERIFY(catcher.m_lstUrls.isEmpty());
    } else {
        QCOMPARE(catcher.m_lstUrls.size(), 1);
        QCOMPARE(catcher.m_lstUrls.at(0).toString(QUrl::FullyEncoded), opened);
    }
}

void TestMyDevVersionWidget::boxTakenDownStartsNothing()
{
    // A zero delay makes the box's check due at once.
    AgentTiming::set(AgentTiming::VERSION_CHECK, 0);
    Box box = makeBox(1);
    QPointer<MyDevVersionWidget> pBox = box.pBox;
    // While the scope marks a loop of the box as running, retiring the page must not delete the
    // box. Once the queued calls have passed, the box is still alive and has opened nothing.
    PageLoops::Scope scope(box.pBox); // the page goes while a loop of its box runs: not deleted yet
    PageLoops::retire(box.pPage.release());
    QVERIFY(QueuedMarker::passEarlierCalls()); // the box's check was due at once
    QVERIFY(pBox);
    QVERIFY(m_pOpener->m_calls.isEmpty());
}

void TestMyDevVersionWidget::boxTakenDownWhileCheckRuns()
{
    Box box = makeBox(1);
    QPointer<MyDevVersionWidget> pBox = box.pBox;
    // PageLoops::retire takes over the page inside the hook, so the Box must no longer own it.
    QWidget* pPage = box.pPage.release();
    bool bAliveInLoop = false;
    // While the check's dialog is open, the page is retired and deferred deletions are flushed.
    // The box must survive this and be deleted only after the click's loop has ended.
    m_pOpener->m_whileOpen = [&] {
        PageLoops::retire(pPage);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bAliveInLoop = !pBox.isNull();
    };
    QTest::mouseClick(box.pCheck, Qt::LeftButton);
    QVERIFY(bAliveInLoop);
    QVERIFY(pBox);
    QTRY_VERIFY(!pBox);
}

void TestMyDevVersionWidget::languageChange()
{
    Box box = makeBox(0);
    // A found update is set up first, so the language change has a state to keep.
    mapCheckWith("APPLICATION;d;1.3;1;u;https://notes.example/app\n");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(box.pBox, &change);
    // What the check found stays shown, with its link and colour.
    QCOMPARE(box.pStatus->text(), QString("[Update available]"));
    QVERIFY(box.pRelease->isVisible());
    // The link is rebuilt with its href and inline colour, not just its text.
    QCOMPARE(box.pRelease->text(), QString("<a href=\"https://notes.example/app\" "
                                           "style=\"color:#1da9d8;text-decoration:none\">Release notes</a>"));
    QCOMPARE(box.pCheck->text(), QString("Updates"));
    QVERIFY(box.pRom->text().startsWith("ROM version: "));
}

// The slot definitions all come before this line; only their declarations matter to moc.
QTEST_MAIN(TestMyDevVersionWidget)
#include "tst_mydevversionwidget.moc"
