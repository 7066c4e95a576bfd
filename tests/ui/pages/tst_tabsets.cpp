/*
 * Data-driven Qt tests that show a signed-in page in an 800 by 493 window, play a script of device
 * and service events on a shared PagesFixture, and compare a one-line summary of the resulting
 * tabs with an expected constant. Each row queues the fake service's check answers before the
 * device arrives, then waits for the controller singleton to have no device answers in flight.
 * After the script, the row also checks how many checkDeviceReg calls it added and which
 * non-balloon notices were recorded. init resets the fixture before every row, so rows do not see
 * each other's state.
 */
#include "support/PagesFixture.h"
#include "ui/pages/CustomTabWidget.h"
#include "ui/pages/MyDeviceWidget.h"
#include "ui/pages/NoDeviceWidget.h"
#include "ui/pages/SettingWidget.h"
#include "ui/pages/ZeqAgentInfoWidget.h"

#include <QTabBar>
#include <QtTest>

// The signed-in page's tabs for every device state, built from the sharing service's real answers.
class TestTabSets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before init and before any data row.
    void initTestCase();
    void init();
    void tabSets_data();
    void tabSets();
    void registrationRequestKeepsTheHardwareName();

private:
    // What the page shows, as one line per aspect.
    static QString describe(ZeqAgentInfoWidget& page);
    // Splits its argument on spaces, so it accepts one step or many; tabSets passes a single step
    // at a time.
    void runScript(const QString& sScript);

    // One fixture for the whole run; it is isolated per row only by reset() in init.
    std::unique_ptr<PagesFixture> m_pFixture;
    ZeqAgentCtrlMgr* m_pCtrl = nullptr;
};

void TestTabSets::initTestCase()
{
    // Created once; the controller pointer is cached after it because the fixture is built first.
    m_pFixture.reset(new PagesFixture);
    m_pCtrl = ZeqAgentCtrlMgr::getInstance();
}

void TestTabSets::init()
{
    // Wrapped in QVERIFY so a failed reset fails the row before any step runs.
    QVERIFY(m_pFixture->reset());
}

// Summarises tab texts, icon file names, tab widths, map flag, kind of first page, settings mode,
// current index and whether the last tab fits, in the fixed format the constants below use.
QString TestTabSets::describe(ZeqAgentInfoWidget& page)
{
    CustomTabWidget* pTabs = page.tabWidget();
    QStringList lstTexts, lstIcons, lstWidths;
    for (int i = 0; i < pTabs->count(); ++i) {
        lstTexts << pTabs->tabText(i);
        // section('/', -1) keeps only the file name, so a path ending in "/device_h.png" yields
        // "device_h.png" whatever the prefix.
        lstIcons << pTabs->tabIconPath(i).section('/', -1);
        lstWidths << QString::number(pTabs->tabBar()->tabRect(i).width());
    }
    // Stays "-" when there are no tabs or the first page is neither kind.
    QString sMyDevice = "-";
    if (pTabs->count() > 0) {
        if (qobject_cast<NoDeviceWidget*>(pTabs->widget(0)))
            sMyDevice = "no-device page";
        else if (MyDeviceWidget* pDevice = qobject_cast<MyDeviceWidget*>(pTabs->widget(0)))
            sMyDevice = QString("device layout %1").arg(pDevice->layoutStyle());
    }
    QString sSettings = "-";
    // qobject_cast of a null or other widget gives null, leaving "-".
    if (SettingWidget* pSettings = qobject_cast<SettingWidget*>(pTabs->widget(pTabs->settingsIndex())))
        sSettings = pSettings->basicOnly() ? "basic" : "full";
    // QRect::right() is x + width - 1, so tabs laid side by side from 0 with widths
    // 205+205+205+185 end at 799, which is less than a bar 800 wide.
    const bool bAllInView = pTabs->count() == 0 ||
                            pTabs->tabBar()->tabRect(pTabs->count() - 1).right() < pTabs->tabBar()->width();
    // The last marker is empty when everything fits, so no constant carries the out-of-view suffix
    // and a clipped tab fails the comparison.
    return QString("%1 tabs [%2] icons [%3] widths [%4] map %5, %6, settings %7, current %8%9")
        .arg(pTabs->count())
        .arg(lstTexts.join('|'), lstIcons.join('|'), lstWidths.join('|'))
        .arg(ZeqAgentCtrlMgr::getInstance()->isShowMapTab() ? "on" : "off", sMyDevice, sSettings)
        .arg(pTabs->currentIndex())
        .arg(bAllInView ? "" : ", last tab out of view");
}

static const QString NO_DEVICE =
    "3 tabs [My Device|Settings|] icons [device_h.png|setting_n.png|zeq_logo.png] "
    "widths [266|266|266] map off, no-device page, settings full, current 0";
static const QString RECOVERY =
    "3 tabs [My Device|Settings|] icons [device_h.png|setting_n.png|zeq_logo.png] "
    "widths [266|266|266] map off, no-device page, settings basic, current 0";
// Only this set has the map tab; four tabs share the width, the last one narrower.
static const QString DRIVE_HERE =
    "4 tabs [My Device|Map Management|Settings|] icons [device_h.png|map_n.png|setting_n.png|zeq_logo.png] "
    "widths [205|205|205|185] map on, device layout 0, settings full, current 0";
static const QString SERIAL_HERE =
    "3 tabs [My Device|Settings|] icons [device_h.png|setting_n.png|zeq_logo.png] "
    "widths [266|266|266] map off, device layout 0, settings full, current 0";
static const QString ELSEWHERE =
    "3 tabs [My Device|Settings|] icons [device_h.png|setting_n.png|zeq_logo.png] "
    "widths [266|266|266] map off, device layout 2, settings basic, current 0";
static const QString NOT_REGISTERED =
    "3 tabs [My Device|Settings|] icons [device_h.png|setting_n.png|zeq_logo.png] "
    "widths [266|266|266] map off, device layout 1, settings basic, current 0";

// Each row gives the script, the expected summary, the new checkDeviceReg calls and the message
// boxes as title|text in order.
void TestTabSets::tabSets_data()
{
    // script, step by step: "check:<return>|fault" the service's next check answer, "drive"/"serial"
    // /"recover"/"other" a device arrives ("other": a second drive device), "unplug", "wait" until every
    // answer is in, "register" the My Device page's Register button, "whileBox:unplug".
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("checks"); // registration checks the service received
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("no device") << "wait" << NO_DEVICE << 0 << QStringList();
    QTest::newRow("recovery") << "recover wait" << RECOVERY << 0 << QStringList();
    QTest::newRow("11 drive") << "drive wait" << DRIVE_HERE << 1 << QStringList();
    QTest::newRow("11 serial") << "serial wait" << SERIAL_HERE << 1 << QStringList();
    QTest::newRow("12 another account") << "check:ERROR:E0008 drive wait" << ELSEWHERE << 1 << QStringList();
    QTest::newRow("14 no account") << "check:SUCCESS:S0004 drive wait" << NOT_REGISTERED << 1
                                   << QStringList();
    QTest::newRow("21 after the box")
        << "check:SUCCESS:S0004 drive wait register wait" << DRIVE_HERE << 1
        << QStringList{"Device Registration|Your device is successfully registered."};
    // The hook unplugs while the box is open, so the box is still recorded but the page ends with
    // no device.
    QTest::newRow("21, device gone while the box is open")
        << "check:SUCCESS:S0004 drive wait whileBox:unplug register wait" << NO_DEVICE << 1
        << QStringList{"Device Registration|Your device is successfully registered."};
    // A check without answer is told once, with the connection text, while the page asks again.
    QTest::newRow("13 then the retry")
        << "check:fault drive wait" << DRIVE_HERE << 2
        << QStringList{"Internet connection|Failed to connect to the ZeqShare Server. Please check your "
                       "internet connection.\nWendoAgent keeps trying and shows your device as soon as "
                       "the server answers."};
    // Unplugging before the wait leaves one check, because no retry follows for the removed
    // device.
    QTest::newRow("13, device gone before the retry")
        << "check:fault drive unplug wait" << NO_DEVICE << 1 << QStringList();
    QTest::newRow("late 11 after removal") << "drive unplug wait" << NO_DEVICE << 1 << QStringList();
    // Two checks, one per arriving device; only the second device's answer shapes the page.
    QTest::newRow("late 14 after another device came")
        << "check:SUCCESS:S0004 drive unplug other wait" << DRIVE_HERE << 2 << QStringList();
}

void TestTabSets::runScript(const QString& sScript)
{
    for (const QString& sStep : sScript.split(' ', Qt::SkipEmptyParts)) {
        if (sStep.startsWith("check:")) {
            // mid(6) drops the six characters of "check:", so "check:SUCCESS:S0004" queues
            // "SUCCESS:S0004".
            const QString sAnswer = sStep.mid(6);
            if (sAnswer == "fault")
                m_pFixture->m_service.enqueueAnswer("checkDeviceReg", FakeShareService::FAULT, "x");
            else
                m_pFixture->m_service.enqueueAnswer("checkDeviceReg", FakeShareService::RETURN, sAnswer);
        } else if (sStep == "drive") {
            m_pFixture->plug(PagesFixture::DRIVE);
        } else if (sStep == "other") {
            // Passes an identifier different from the one the recover step uses, so the page sees
            // a second device.
            m_pFixture->plug(PagesFixture::DRIVE, "FEDCBA9876543210");
        } else if (sStep == "serial") {
            m_pFixture->plug(PagesFixture::SERIAL);
        } else if (sStep == "recover") {
            m_pFixture->plug(PagesFixture::DRIVE, "0123456789ABCDEF", true);
        } else if (sStep == "unplug") {
            m_pFixture->unplug();
        } else if (sStep == "whileBox:unplug") {
            // The hook captures the raw fixture pointer; the fixture is owned by the test object
            // and outlives every row.
            PagesFixture* pFixture = m_pFixture.get();
            m_pFixture->m_pUi->m_notifier.m_whileOpen = [pFixture] { pFixture->unplug(); };
        } else if (sStep == "wait") {
            // First drain: every answer already asked for must arrive within 10 s.
            QTRY_COMPARE_WITH_TIMEOUT(m_pCtrl->deviceAnswersInFlight(), 0, 10000);
            // A retry after a check without answer is due that long after it: a timer as long, started
            // now, fires after the retry has been asked.
            QTimer after;
            // A precise timer keeps the wait from ending earlier than the retry delay, which a
            // coarse timer's tolerance could allow.
            after.setSingleShot(true);
            after.setTimerType(Qt::PreciseTimer);
            QSignalSpy fired(&after, &QTimer::timeout);
            after.start(AgentTiming::ms(AgentTiming::REGCHECK_RETRY));
            QVERIFY(fired.wait(10000));
            // Second drain picks up the answer to any retry asked during the pause.
            QTRY_COMPARE_WITH_TIMEOUT(m_pCtrl->deviceAnswersInFlight(), 0, 10000);
        }
    }
}

void TestTabSets::tabSets()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    QFETCH(int, checks);
    QFETCH(QStringList, boxes);

    // Measured as a difference, so only this row's calls count even if the fixture kept earlier
    // ones.
    const int nChecksBefore = m_pFixture->calls("checkDeviceReg").size();
    QWidget window;
    // The expected tab widths hold for this window size.
    window.resize(800, 493);
    // The window owns the page and deletes it when the row ends.
    ZeqAgentInfoWidget* pPage = new ZeqAgentInfoWidget(&window);
    window.show();
    // Waiting for exposure lets the tab bar lay out before describe() measures it.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QString& sStep : script.split(' ', Qt::SkipEmptyParts)) {
        if (sStep == "register") {
            MyDeviceWidget* pDevice = qobject_cast<MyDeviceWidget*>(pPage->tabWidget()->widget(0));
            QVERIFY(pDevice);
            // Calls the slot by name through the meta-object; the QVERIFY above first makes sure
            // the first tab is a MyDeviceWidget.
            QMetaObject::invokeMethod(pPage, "slotRegisterInfo");
        } else {
            runScript(sStep);
        }
        // Failing QVERIFY or QTRY macros inside runScript only return from that helper, so the row
        // stops here.
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(describe(*pPage), expected);
    QCOMPARE(m_pFixture->calls("checkDeviceReg").size() - nChecksBefore, checks);
    QStringList lstBoxes;
    // Balloons are skipped; only boxes are compared, as title|text.
    for (const RecordingNotifier::Notice& notice : m_pFixture->m_pUi->m_notifier.m_notices) {
        if (!notice.bBalloon)
            lstBoxes << notice.sTitle + "|" + notice.sText;
    }
    QCOMPARE(lstBoxes, boxes);
}

// The registration request carries the device's hardware name exactly, quotes and markup included.
void TestTabSets::registrationRequestKeepsTheHardwareName()
{
    // Queues the answer the "14 no account" row uses, after which that row can register.
    m_pFixture->m_service.enqueueAnswer("checkDeviceReg", FakeShareService::RETURN, "SUCCESS:S0004");
    QWidget window;
    window.resize(800, 493);
    ZeqAgentInfoWidget* pPage = new ZeqAgentInfoWidget(&window);
    // The window is never shown here, since no geometry is measured.
    m_pFixture->plug(PagesFixture::DRIVE);
    QTRY_COMPARE(m_pCtrl->deviceAnswersInFlight(), 0);
    QMetaObject::invokeMethod(pPage, "slotRegisterInfo");
    QTRY_COMPARE(m_pCtrl->deviceAnswersInFlight(), 0);
    const QList<FakeShareService::Call> calls = m_pFixture->calls("registerDevice");
    QVERIFY(!calls.isEmpty());
    const FakeShareService::Call call = calls.last();
    // The name must match exactly, with quotes, ampersand and markup unchanged.
    QCOMPARE(call.params.value("HardwareName"), QString("Zeq \"5&0\" <b>"));
}

QTEST_MAIN(TestTabSets)
#include "tst_tabsets.moc"
