#include "core/AgentTiming.h"
#include "support/ControllerTestDevices.h"
#include "support/DriveTree.h"
#include "support/FakeShareService.h"
#include "support/LiveWorkers.h"
#include "support/RealInput.h"
#include "support/RecordingDialogOpener.h"
#include "support/SignInByHand.h"
#include "support/TestHttpServer.h"
#include "support/UiFixture.h"
#include "ui/main/AgentResources.h"
#include "ui/main/WidgetNotifier.h"
#include "ui/main/ZeqAgentMainDialog.h"
#include "ui/pages/CustomTabWidget.h"
#include "ui/pages/MyDeviceWidget.h"
#include "ui/pages/SettingWidget.h"
#include "ui/pages/ZeqAgentInfoWidget.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace
{
const QString AWAY_TITLE = "Internet connection";
const QString AWAY_TEXT = "Failed to connect to the ZeqShare Server. Please check your internet "
                          "connection.\nWendoAgent keeps trying and shows your device as soon as the "
                          "server answers.";
const QString UUID = "AWAY-0123456789";
// A minute of retries at the page's production pace.
const int MINUTE_OF_RETRIES = 12;

// The program's real boxes, each one noted as it opens. Only the road's own two open for real, one at a
// time: a fault that opens one at every retry ends in a failed comparison instead of boxes without end.
class CountingNotifier : public WidgetNotifier
{
public:
    int showMessage(const QString& sTitle, const QString& sText, int nButtons, Format format) override
    {
        m_lstShown << sTitle + "|" + sText;
        if (m_bOpen || m_lstShown.size() > MAX_REAL_BOXES)
            return OK;
        m_bOpen = true;
        const int nAnswer = WidgetNotifier::showMessage(sTitle, sText, nButtons, format);
        m_bOpen = false;
        return nAnswer;
    }
    static const int MAX_REAL_BOXES = 2;
    QStringList m_lstShown;

private:
    bool m_bOpen = false;
};

// Answers every message box that opens as a person does, with Return once it holds the focus. While
// the first of them stands, m_beneath runs (the page goes on underneath it); a box opened meanwhile is
// answered at once.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(RealInput* pInput) : m_pInput(pInput)
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::look);
        m_timer.start(20);
    }

    std::function<bool()> m_beneath;
    QStringList m_lstAnswered; // "title|text" of each box answered by key
    bool m_bBeneathHeld = true;

private:
    void look()
    {
        QPointer<QMessageBox> pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!pBox || !pBox->isVisible() || m_lstHandled.contains(pBox))
            return;
        m_lstHandled.append(pBox);
        if (m_lstHandled.size() == 1 && m_beneath && !m_beneath())
            m_bBeneathHeld = false;
        const QString sSeen = pBox->windowTitle() + "|" + pBox->text();
        const bool bAnswered = QTest::qWaitFor([pBox] { return !pBox || pBox->isActiveWindow(); }) && pBox &&
                               m_pInput->key(Qt::Key_Return) &&
                               QTest::qWaitFor([pBox] { return !pBox || !pBox->isVisible(); });
        if (bAnswered)
            m_lstAnswered << sSeen;
        else if (pBox) // a box left open would hold the test for ever
            pBox->done(QMessageBox::Ok);
        m_lstHandled.removeAll(pBox);
        m_lstHandled.removeAll(nullptr);
    }

    RealInput* m_pInput;
    QTimer m_timer;
    QList<QPointer<QMessageBox>> m_lstHandled; // the boxes being answered, outermost first
};
} // namespace

// The sharing service goes away while a rider is signed in, and a device arrives, on a display of its
// own with real mouse and keyboard: the real main window, sign-in by typing, the device through the
// device watch, the service's port refusing every connection, the program's real boxes. One box tells
// the rider that the service cannot be reached and that the agent keeps trying; the page asks again
// beneath it and after it without a second box and says on itself what it waits for; the device's tabs
// come once the service is back. A later loss of the service is a new outage, told again.
class TestServiceAwayByHand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void deviceArrivesWhileTheServiceIsAway();

private:
    // The drive appears in the volume list and the USB notice comes, as the system reports a device.
    void plugDrive(bool bIn);
    bool waitForFailures(int nCount);
    QLabel* awayLine() const;

    std::unique_ptr<TestHttpServer> m_pServer;
    std::unique_ptr<FakeShareService> m_pService;
    std::unique_ptr<UiFixture> m_pUi;
    std::unique_ptr<RecordingDialogOpener> m_pOpener;
    std::unique_ptr<DriveTree> m_pDrive;
    std::unique_ptr<QSignalSpy> m_pResults;
    CountingNotifier m_notifier;
    ZeqAgentInfoWidget* m_pInfo = nullptr;
};

void TestServiceAwayByHand::initTestCase()
{
    if (!RealInput::isAvailable())
        QSKIP(qPrintable("no display for real input: " + RealInput::unavailableReason()));
    AgentResources::init();
    m_pServer.reset(new TestHttpServer);
    QVERIFY(m_pServer->start());
    m_pService.reset(new FakeShareService(*m_pServer));
    m_pUi.reset(new UiFixture(false, m_pService->serviceUrl()));
    m_pOpener.reset(new RecordingDialogOpener);
    // Short waits instead of the production pauses, none of them asserted on; the automatic sync and
    // the daily check wait beyond this road.
    AgentTiming::set(AgentTiming::REGCHECK_RETRY, 20);
    AgentTiming::set(AgentTiming::SETTINGS_FETCH, 0);
    AgentTiming::set(AgentTiming::SYNC_AUTOSTART, 3600000);
    AgentTiming::set(AgentTiming::FIRST_DAILY_PASS, 3600000);
    AgentTiming::set(AgentTiming::DRIVE_PASSES, 2);
    AgentTiming::set(AgentTiming::DRIVE_PASS_PAUSE, 5);
    m_pDrive.reset(new DriveTree);
    QVERIFY(m_pDrive->writeDeviceXml(UUID, "SKU-500", "Wendo 500"));
    QVERIFY(m_pDrive->writeFile("Korvo/version.app", "1.2.3;2012-05-01;1234;\r\n"));
    m_pResults.reset(new QSignalSpy(ZeqAgentCtrlMgr::getInstance(), &ZeqAgentCtrlMgr::actionFinish));
    QTRY_VERIFY(ControllerTestDevices::install()->m_pNotices); // the device watch has started
}

void TestServiceAwayByHand::cleanupTestCase()
{
    if (!m_pUi)
        return;
    Notifier::setInstance(&m_pUi->m_notifier);
    if (ZeqAgentCtrlMgr::getInstance()->isDevicePresent())
        plugDrive(false);
    if (!m_pServer->isListening())
        QVERIFY(m_pServer->restart());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_pOpener.reset();
}

void TestServiceAwayByHand::plugDrive(bool bIn)
{
    ControllerTestDevices* pDevices = ControllerTestDevices::install();
    if (bIn)
        pDevices->m_volumes.addVolume(m_pDrive->root(), "ZEQ_SYSTEM");
    else
        pDevices->m_volumes.removeVolume(m_pDrive->root());
    pDevices->m_pNotices->send(m_pDrive->root(), bIn);
    QTRY_COMPARE_WITH_TIMEOUT(ZeqAgentCtrlMgr::getInstance()->isDevicePresent(), bIn, 10000);
}

bool TestServiceAwayByHand::waitForFailures(int nCount)
{
    QSignalSpy& results = *m_pResults;
    auto failures = [&results] {
        int nFailures = 0;
        for (const QList<QVariant>& result : results) {
            if (result.at(0).value<ACTION_STATUS>() == DEVICE_CHECKREGERROR)
                ++nFailures;
        }
        return nFailures;
    };
    const int nUntil = failures() + nCount;
    return QTest::qWaitFor([&failures, nUntil] { return failures() >= nUntil; }, 30000);
}

QLabel* TestServiceAwayByHand::awayLine() const
{
    return m_pInfo ? m_pInfo->findChild<QLabel*>("label_serviceAway") : nullptr;
}

void TestServiceAwayByHand::deviceArrivesWhileTheServiceIsAway()
{
    m_pService->setAnswer("login", FakeShareService::RETURN, "SESSION-AWAY");
    m_pService->setAnswer("checkDeviceReg", FakeShareService::RETURN, "SUCCESS:S0001");
    m_pService->setAnswer("getCustomerSetting", FakeShareService::RETURN,
                          "{\"afterUpload\":\"keep_after_upload\",\"syncType\":\"manual_sync\"}");
    m_pService->setAnswer("getDeviceList", FakeShareService::RETURN, "[]");

    // ---- sign-in by hand; the no-device page has fetched what it asks of the service ----
    LiveWorkers deviceLists("EnumDevWorker");
    std::unique_ptr<ZeqAgentMainDialog> pWindow(new ZeqAgentMainDialog());
    RealInput input;
    QVERIFY(input.showWindow(pWindow.get()));
    QVERIFY(signInByHand(input, pWindow.get(), "rider@example.com", "secret"));
    QTRY_VERIFY_WITH_TIMEOUT((m_pInfo = pWindow->findChild<ZeqAgentInfoWidget*>()) && m_pInfo->isVisible(),
                             30000);
    CustomTabWidget* pTabs = m_pInfo->tabWidget();
    QCOMPARE(pTabs->count(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(m_pOpener->count("CheckWendoAgentUpdateDialog"), 1, 30000);
    QVERIFY(deviceLists.waitUntilNone());

    // ---- the service's port refuses every connection; the device arrives ----
    Notifier::setInstance(&m_notifier);
    // The recording notifier is back before the window goes, however this road ends.
    const std::unique_ptr<Notifier, std::function<void(Notifier*)>> pRestore(
        &m_notifier, [this](Notifier*) { Notifier::setInstance(&m_pUi->m_notifier); });
    BoxAnswerer answerer(&input);
    // Beneath the open box the page goes on asking.
    answerer.m_beneath = [this] { return waitForFailures(3); };
    m_pServer->stop();
    m_pResults->clear();
    plugDrive(true);
    QTRY_VERIFY_WITH_TIMEOUT(!answerer.m_lstAnswered.isEmpty(), 30000);
    QCOMPARE(answerer.m_lstAnswered, QStringList{AWAY_TITLE + "|" + AWAY_TEXT});
    QVERIFY(answerer.m_bBeneathHeld);
    // A minute of retries after the box: no second one, and the page says what it waits for.
    QVERIFY(waitForFailures(MINUTE_OF_RETRIES));
    QCOMPARE(m_notifier.m_lstShown, QStringList{AWAY_TITLE + "|" + AWAY_TEXT});
    QCOMPARE(pTabs->count(), 0);
    QVERIFY(awayLine() && awayLine()->isVisible());
    QCOMPARE(awayLine()->text(), AWAY_TEXT);
    QVERIFY(pWindow->isVisible());

    // ---- the service is back: the device's tabs; the rider goes to Settings and back ----
    QVERIFY(m_pServer->restart());
    QTRY_COMPARE_WITH_TIMEOUT(pTabs->count(), 4, 30000);
    auto* pDevice = qobject_cast<MyDeviceWidget*>(pTabs->currentWidget());
    QVERIFY(pDevice);
    QCOMPARE(pDevice->layoutStyle(), 0);
    QVERIFY(pDevice->isVisible());
    QVERIFY(!awayLine()->isVisible());
    QTabBar* pBar = pTabs->tabBar();
    QVERIFY(input.click(pBar, pBar->tabRect(pTabs->settingsIndex()).center()));
    QTRY_VERIFY(qobject_cast<SettingWidget*>(pTabs->currentWidget()));
    QVERIFY(input.click(pBar, pBar->tabRect(0).center()));
    QTRY_COMPARE(pTabs->currentWidget(), pDevice);
    QCOMPARE(m_notifier.m_lstShown.size(), 1);

    // ---- later the service is lost again and the device comes anew: a new outage, told again ----
    m_pServer->stop();
    plugDrive(false);
    QCOMPARE(pTabs->count(), 3);
    plugDrive(true);
    QTRY_VERIFY_WITH_TIMEOUT(answerer.m_lstAnswered.size() >= 2, 30000);
    QCOMPARE(answerer.m_lstAnswered.size(), 2);
    QCOMPARE(answerer.m_lstAnswered.last(), AWAY_TITLE + "|" + AWAY_TEXT);
    QVERIFY(waitForFailures(3));
    QCOMPARE(m_notifier.m_lstShown.size(), 2);
    QVERIFY(awayLine()->isVisible());
    QVERIFY(m_pServer->restart());
    QTRY_COMPARE_WITH_TIMEOUT(pTabs->count(), 4, 30000);
    QVERIFY(!awayLine()->isVisible());
    QCOMPARE(m_notifier.m_lstShown.size(), 2);
}

WENDO_REAL_INPUT_MAIN_WITH_WINDOW_MANAGER(TestServiceAwayByHand)
#include "tst_serviceawaybyhand.moc"
