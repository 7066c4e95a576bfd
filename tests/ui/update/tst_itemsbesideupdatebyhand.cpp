#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentFolders.h"
#include "core/AgentSettings.h"
#include "core/AgentTiming.h"
#include "core/WorkFile.h"
#include "support/ControllerTestDevices.h"
#include "support/HeardStatus.h"
#include "support/LiveWorkers.h"
#include "support/RealInput.h"
#include "support/RecordingDialogOpener.h"
#include "support/UiFixture.h"
#include "ui/main/TitleBar.h"
#include "ui/main/ZeqAgentMainDialog.h"
#include "ui/update/InstallUpdateDialog.h"
#include "ui/update/NewUpdateAvailableDialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <memory>

// "Check for Updates" and "Sign out" chosen by hand, from the tray's menu or the title strip's, while an
// update dialog is open and nothing is written to the device. Under the install's result box (its
// packages could not be fetched) both follow once that box is answered. Beside an update offer on show,
// the offer comes forward: the sign-out follows once it has closed, the check opens no second dialog.
class TestItemsBesideUpdateByHand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void itemUnderTheInstallsResultBox_data();
    void itemUnderTheInstallsResultBox();
    void itemBesideAnOpenOffer_data();
    void itemBesideAnOpenOffer();

private:
    // The main window, signed in, shown; with or without a tray host.
    void openWindow(ZeqAgentMainDialog& window, bool bTrayHost);
    // A drive-family device of this account: the check is the device's own, never the agent's (which the
    // settings page starts by itself when no device is there).
    void plug();
    static void unplug();
    // Opens the menu as the desktop offers it and clicks the item; true once the menu has closed again.
    bool choose(ZeqAgentMainDialog& window, bool bTrayHost, const char* szItem);

    // Records the dialogs asked for; an update dialog counts as open as the agent's own opener counts it.
    class Opener : public RecordingDialogOpener
    {
    public:
        bool isUpdateDialogShown() override
        {
            for (const QWidget* pWidget : QApplication::allWidgets()) {
                if (updateDialogNames().contains(pWidget->accessibleName()))
                    return true;
            }
            return false;
        }
    };

    std::unique_ptr<UiFixture> m_pUi;
    std::unique_ptr<Opener> m_pOpener;
    std::unique_ptr<RealInput> m_pInput;
    QTcpSocket m_closedPort; // bound, never listening: every connection to it is refused at once
};

namespace
{
const QString SESSION = "SESSION-UPDATES";
}

void TestItemsBesideUpdateByHand::initTestCase()
{
    qRegisterMetaType<ACTION_STATUS>("ACTION_STATUS");
    if (!RealInput::isAvailable())
        QSKIP(qPrintable("no display for real input: " + RealInput::unavailableReason()));
    if (!RealInput::hasWindowManager())
        QSKIP("no window manager (openbox) on the display");
    m_pUi.reset(new UiFixture);
    QVERIFY(m_closedPort.bind(QHostAddress(QHostAddress::LocalHost), 0));
}

void TestItemsBesideUpdateByHand::init()
{
    m_pUi->reset();
    AgentTiming::set(AgentTiming::EXIT_ENABLE, 0);
    // The sign-in's requests and the install's package meet a refused connection.
    const QString sNowhere = QString("http://127.0.0.1:%1/").arg(m_closedPort.localPort());
    AgentSettings settings;
    for (const char* szKey : {"WebApi", "DevUpdate", "MapUpdate", "Eshop", "MapLanguage", "CountryXml"})
        settings.setValue("URL", szKey, sNowhere + szKey);
    QDir(AgentFolders::tempDir()).removeRecursively();
    QVERIFY(QDir().mkpath(AgentFolders::tempDir()));
    m_pOpener.reset(new Opener);
    m_pInput.reset(new RealInput);
    plug();
}

void TestItemsBesideUpdateByHand::plug()
{
    const QString sDrive = m_pUi->m_folders.dataPath("drives/ZEQ_SYSTEM") + "/";
    QVERIFY(QDir().mkpath(sDrive + "KORVO/Map"));
    ControllerTestDevices::install()->m_volumes.addVolume(sDrive, "ZEQ_SYSTEM");
    Worker::DEVINFOEX device;
    device.bArrival = true;
    device.type = Worker::FAMILY_DRIVE;
    device.devInfo.sUUID = "0123456789ABCDEF";
    device.devInfo.sSkuID = "1";
    device.devInfo.sHWName = "Wendo 500";
    device.lstDrive = QStringList{sDrive, m_pUi->m_folders.dataPath("drives/ZEQ_DATA/")};
    ZeqAgentCtrlMgr::getInstance()->notityWendoDev(device);
}

void TestItemsBesideUpdateByHand::unplug()
{
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    if (pCtrl->isDevicePresent()) {
        Worker::DEVINFOEX device = pCtrl->currentDevice();
        device.bArrival = false;
        pCtrl->notityWendoDev(device);
    }
    ControllerTestDevices::install()->m_volumes.clear();
}

void TestItemsBesideUpdateByHand::cleanup()
{
    m_pUi->m_notifier.m_whileOpen = nullptr;
    if (QWidget* pPopup = QApplication::activePopupWidget())
        pPopup->close();
    unplug();
    ZeqAgentCtrlMgr::getInstance()->terminateAllWorker();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_pInput.reset();
    m_pOpener.reset();
}

void TestItemsBesideUpdateByHand::openWindow(ZeqAgentMainDialog& window, bool bTrayHost)
{
    m_pUi->m_pTray->setHostPresent(bTrayHost);
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    LiveWorkers workers;
    QSignalSpy finish(pCtrl, &ZeqAgentCtrlMgr::actionFinish);
    pCtrl->slotHandleResults(LOGIN_SUCCESS, SESSION);
    // The sign-in asks for the country list, which the refused service fails: that ends before the
    // dialog opens, as its result would reach the dialog too.
    QVERIFY(waitForHeardStatus(finish, MAP_REQUESTERROR, 30000));
    QVERIFY(workers.waitUntilNone());
    QVERIFY(m_pInput->showWindow(&window));
    QTRY_VERIFY(window.findChild<QAction*>("actionCheck")->isEnabled());
}

bool TestItemsBesideUpdateByHand::choose(ZeqAgentMainDialog& window, bool bTrayHost, const char* szItem)
{
    QMenu* pMenu = window.findChild<QMenu*>("TrayMenu");
    QAction* pItem = pMenu ? pMenu->findChild<QAction*>(szItem) : nullptr;
    if (!pItem)
        return false;
    if (bTrayHost) {
        // The tray host opens the icon's menu where the icon was clicked.
        pMenu->popup(QPoint(40, 40));
    } else {
        // A right press on a part of the strip that no dialog covers.
        TitleBar* pStrip = window.findChild<TitleBar*>();
        QWidget* pModal = QApplication::activeModalWidget();
        const QRect covered = pModal && pModal->isVisible()
                                  ? QRect(RealInput::screenPosition(pModal), pModal->frameGeometry().size())
                                  : QRect();
        QPoint at(-1, -1);
        for (int nX = 10; nX < pStrip->width() - 10 && at.x() < 0; nX += 10) {
            const QPoint local(nX, pStrip->height() / 2);
            if (!covered.contains(pStrip->mapToGlobal(local)))
                at = local;
        }
        if (at.x() < 0 || !m_pInput->click(pStrip, at, Qt::RightButton))
            return false;
    }
    if (!QTest::qWaitFor([pMenu] { return QApplication::activePopupWidget() == pMenu; }, 30000) ||
        !QTest::qWaitForWindowExposed(pMenu, 30000))
        return false;
    if (!m_pInput->click(pMenu, pMenu->actionGeometry(pItem).center()))
        return false;
    return QTest::qWaitFor([pMenu] { return !pMenu->isVisible(); }, 30000) && m_pInput->sync();
}

void TestItemsBesideUpdateByHand::itemUnderTheInstallsResultBox_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("trayHost");
    QTest::newRow("Check for Updates, tray") << "actionCheck" << true;
    QTest::newRow("Check for Updates, title strip") << "actionCheck" << false;
    QTest::newRow("Sign out, tray") << "actionSignIn" << true;
    QTest::newRow("Sign out, title strip") << "actionSignIn" << false;
}

// The install's package cannot be fetched: its dialog hides below the connection box. The item chosen
// meanwhile starts nothing over the box and is carried out once the box is answered.
void TestItemsBesideUpdateByHand::itemUnderTheInstallsResultBox()
{
    QFETCH(QString, item);
    QFETCH(bool, trayHost);
    QVERIFY(WorkFile::writeRows(
        AgentFolders::tempPath("Update.script"),
        {{"APPLICATION", "2026-01-02", "103", "150000",
          QString("http://127.0.0.1:%1/App_1.zip").arg(m_closedPort.localPort()), "notes"}}));
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    ZeqAgentMainDialog window;
    openWindow(window, trayHost);
    QString sUnderBox;
    m_pUi->m_notifier.m_whileOpen = [&] {
        if (!sUnderBox.isEmpty())
            return;
        const bool bChosen = choose(window, trayHost, qPrintable(item));
        QCoreApplication::processEvents();
        sUnderBox = QString("chosen %1, dialogs %2, session %3")
                        .arg(bChosen)
                        .arg(m_pOpener->m_calls.size())
                        .arg(pCtrl->currentSession());
    };
    int nResult = -2;
    {
        InstallUpdateDialog dialog(false, false, nullptr);
        QTimer::singleShot(120000, &dialog, [&dialog] { dialog.done(-1); }); // hang guard only
        nResult = dialog.exec();
    }
    m_pUi->m_notifier.m_whileOpen = nullptr;

    QCOMPARE(nResult, int(QDialog::Accepted));
    QCOMPARE(sUnderBox, "chosen 1, dialogs 0, session " + SESSION);
    QCOMPARE(m_pUi->m_notifier.m_notices.size(), 1);
    if (item == "actionCheck") {
        QTRY_COMPARE_WITH_TIMEOUT(m_pOpener->count("CheckUpdateDialog"), 1, 30000);
        QCOMPARE(m_pOpener->m_calls.size(), 1);
        QCOMPARE(pCtrl->currentSession(), SESSION);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(pCtrl->currentSession(), QString(), 30000);
        QVERIFY(m_pOpener->m_calls.isEmpty());
    }
}

void TestItemsBesideUpdateByHand::itemBesideAnOpenOffer_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("trayHost");
    QTest::newRow("Check for Updates, tray") << "actionCheck" << true;
    QTest::newRow("Sign out, title strip") << "actionSignIn" << false;
}

// The update offer stands on show when the item is chosen, with another window active over it: the offer
// comes forward, and nothing else opens meanwhile. Once the rider closes it, the sign-out
// follows.
void TestItemsBesideUpdateByHand::itemBesideAnOpenOffer()
{
    QFETCH(QString, item);
    QFETCH(bool, trayHost);
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    ZeqAgentMainDialog window;
    openWindow(window, trayHost);
    QString sBeside;
    {
        NewUpdateAvailableDialog offer(false, false, nullptr);
        QTimer::singleShot(0, &offer, [&] {
            const bool bShown = QTest::qWaitForWindowExposed(&offer, 30000);
            // A window of the offer's own (the modal offer blocks every other) takes the front.
            QWidget* pOver = new QWidget(&offer, Qt::Window);
            pOver->resize(600, 400);
            const bool bBehind = m_pInput->showWindow(pOver) &&
                                 QTest::qWaitFor([pOver] { return pOver->isActiveWindow(); }, 30000);
            const bool bChosen = choose(window, trayHost, qPrintable(item));
            const bool bForward = QTest::qWaitFor([&offer] { return offer.isActiveWindow(); }, 30000);
            sBeside = QString("shown %1, behind %2, chosen %3, forward %4, dialogs %5, session %6")
                          .arg(bShown)
                          .arg(bBehind)
                          .arg(bChosen)
                          .arg(bForward)
                          .arg(m_pOpener->m_calls.size())
                          .arg(pCtrl->currentSession());
            offer.reject();
        });
        QTimer::singleShot(120000, &offer, [&offer] { offer.done(-1); }); // hang guard only
        QCOMPARE(offer.exec(), int(QDialog::Rejected));
    }

    QCOMPARE(sBeside, "shown 1, behind 1, chosen 1, forward 1, dialogs 0, session " + SESSION);
    if (item == "actionSignIn") {
        QTRY_COMPARE_WITH_TIMEOUT(pCtrl->currentSession(), QString(), 30000);
        QVERIFY(m_pOpener->m_calls.isEmpty());
    }
}

WENDO_REAL_INPUT_MAIN_WITH_WINDOW_MANAGER(TestItemsBesideUpdateByHand)
#include "tst_itemsbesideupdatebyhand.moc"
