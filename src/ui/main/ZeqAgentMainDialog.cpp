#include "ZeqAgentMainDialog.h"

#include "AboutDialog.h"
#include "AgentResources.h"
#include "Balloons.h"
#include "Login_fbWidget.h"
#include "MainViews.h"
#include "MenuUnderDialogs.h"
#include "TitleBar.h"
#include "TrayIcon.h"
#include "WindowDrag.h"
#include "controller/DialogOpener.h"
#include "controller/RememberedSignIn.h"
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentFolders.h"
#include "core/AgentSettings.h"
#include "core/AgentTiming.h"
#include "core/ConnectionFailure.h"
#include "core/DebugLog.h"
#include "core/DiskFailure.h"
#include "core/FolderFailure.h"
#include "core/JsonHelper.h"
#include "core/Notifier.h"
#include "platform/Autostart.h"
#include "platform/Platform.h"
#include "ui/pages/DialogCloseGuard.h"
#include "ui/pages/PageLoops.h"
#include "ui/update/NewUpdateAvailableDialog.h"
#include "ui_ZeqAgentMainDialog.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace
{
// How often an item chosen under a job's result box looks whether the job's dialogs have closed.
const int UNWIND_PASS_MS = 50;
// The longest an end signal's Exit waits for its notices: the notification service answers or is given up
// within two calls' bounds (FreedesktopNotifications), this only guards against a notice never told of.
const int NOTICE_WAIT_MS = 25000;
} // namespace

ZeqAgentMainDialog::ZeqAgentMainDialog(QWidget* pParent)
    : QDialog(pParent), m_pUi(new Ui_ZeqAgentMainDialog), m_pCtrl(nullptr)
{
    writeLog(1, "[ZeqAgentMainDialog][ZeqAgentMainDialog][Entry]");
    AgentResources::init();
    m_pUi->setupUi(this);
    // No caption, system menu or frame buttons: the title strip is the caption (and the drag handle).
    // X11 window managers would still draw a border for the customize hint alone.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    new WindowDrag(this);

    m_pCtrl = ZeqAgentCtrlMgr::getInstance();
    connect(m_pCtrl, &ZeqAgentCtrlMgr::devRefresh, this, &ZeqAgentMainDialog::devRefresh);
    connect(m_pCtrl, &ZeqAgentCtrlMgr::actionFinish, this, &ZeqAgentMainDialog::slotActionFinish);

    m_pViews = new MainViews(this);
    connect(m_pViews->titleBar(), &TitleBar::closeClicked, this, &ZeqAgentMainDialog::closeWindow);
    connect(m_pViews->titleBar(), &TitleBar::menuAsked, this, &ZeqAgentMainDialog::titleMenuAsked);

    createTray();
    // Under an update dialog or a box the menu stays the way to open the window, sign out or exit.
    new MenuUnderDialogs(
        m_pTrayMenu, m_pViews->titleBar(), [this] { return titleStripOpensMenu(); }, this);
    applyRunAtStartup();
    completeTrayMenu();
    connect(qApp, &QCoreApplication::aboutToQuit, this, &ZeqAgentMainDialog::doExitSequence);
    setWindowTitle(" WendoAgent ");

    welcomePause();
    startAutoLogin();

    setMouseTracking(true);
    QTimer::singleShot(AgentTiming::ms(AgentTiming::EXIT_ENABLE), this, &ZeqAgentMainDialog::setExitEnable);
    writeLog(1, "[ZeqAgentMainDialog][ZeqAgentMainDialog][End]");
}

ZeqAgentMainDialog::~ZeqAgentMainDialog()
{
    delete m_pUi;
}

// ---- tray icon and menu ----

void ZeqAgentMainDialog::createTray()
{
    m_pTrayMenu = new QMenu(this);
    m_pTrayMenu->setObjectName("TrayMenu");
    const auto addItem = [this](const char* szName, void (ZeqAgentMainDialog::*slot)()) {
        QAction* pAction = new QAction(m_pTrayMenu);
        pAction->setObjectName(szName);
        connect(pAction, &QAction::triggered, this, slot);
        return pAction;
    };
    m_pOpenAction = addItem("actionOpen", &ZeqAgentMainDialog::showWindow);
    m_pAboutAction = addItem("actionAbout", &ZeqAgentMainDialog::about);
    m_pCheckAction = addItem("actionCheck", &ZeqAgentMainDialog::checkupdate);
    m_pWebAction = addItem("actionWebsite", &ZeqAgentMainDialog::zeqshareweb);
    m_pSignAction = addItem("actionSignIn", &ZeqAgentMainDialog::login);
    m_pExitAction = addItem("actionExit", &ZeqAgentMainDialog::exit);
    m_pRunAction = addItem("actionRunAtStartup", &ZeqAgentMainDialog::RunAtStartup);
    m_pRunAction->setCheckable(true);
    m_pExitAction->setEnabled(false);
    retranslateTray();

    m_pTray = TrayIcon::create(this);
    m_pTray->setIcon(QIcon(":res/zeqwendo16.png"));
    m_pTray->setContextMenu(m_pTrayMenu);
    m_pTray->setVisible(true);
    m_pBalloons = new Balloons(m_pTray, this);
    if (trayHostPresent())
        writeLog(1, "[ZeqAgentMainDialog][createTray] tray icon shown");
    else
        writeLog(1, "[ZeqAgentMainDialog][createTray] no tray host: the window keeps the tray's menu");
}

void ZeqAgentMainDialog::completeTrayMenu()
{
    m_pTrayMenu->addAction(m_pOpenAction);
    m_pTrayMenu->addSeparator();
    m_pTrayMenu->addAction(m_pAboutAction);
    m_pTrayMenu->addAction(m_pCheckAction);
    m_pTrayMenu->addSeparator();
    m_pTrayMenu->addAction(m_pWebAction);
    m_pTrayMenu->addAction(m_pSignAction);
    m_pTrayMenu->addAction(m_pRunAction);
    m_pTrayMenu->addSeparator();
    m_pTrayMenu->addAction(m_pExitAction);
    connect(m_pBalloons, &Balloons::clicked, this, &ZeqAgentMainDialog::slotMessageClicked);
    connect(m_pTray, &TrayIcon::activated, this, &ZeqAgentMainDialog::iconActivated);
}

void ZeqAgentMainDialog::retranslateTray()
{
    if (!m_pTrayMenu)
        return;
    if (m_pOpenAction)
        m_pOpenAction->setText(QObject::tr("Open WendoAgent"));
    if (m_pAboutAction)
        m_pAboutAction->setText(QObject::tr("About WendoAgent"));
    if (m_pCheckAction)
        m_pCheckAction->setText(QObject::tr("Check for Updates"));
    if (m_pWebAction)
        m_pWebAction->setText(m_pCtrl->isQuorvane() ? QObject::tr("Launch QuorvaneShare website")
                                                    : QObject::tr("Launch ZeqShare website"));
    if (m_pSignAction)
        m_pSignAction->setText(m_pCtrl->currentSession().isEmpty() ? QObject::tr("Sign in")
                                                                   : QObject::tr("Sign out"));
    if (m_pExitAction)
        m_pExitAction->setText(QObject::tr("Exit WendoAgent"));
    if (m_pRunAction)
        m_pRunAction->setText(QObject::tr("Run at Startup"));
}

void ZeqAgentMainDialog::setExitEnable()
{
    if (m_pExitAction)
        m_pExitAction->setEnabled(true);
}

void ZeqAgentMainDialog::iconActivated(QSystemTrayIcon::ActivationReason active)
{
    if (active == QSystemTrayIcon::DoubleClick)
        writeLog(1, "[ZeqAgentMainDialog][iconActivated] double click");
}

void ZeqAgentMainDialog::showBalloon(TRAY_MESSAGE eKind, const QString& sTitle, const QString& sText)
{
    m_eTrayState = eKind;
    if (m_pBalloons)
        m_pBalloons->show(sTitle, sText);
}

void ZeqAgentMainDialog::showWindow()
{
    if (m_bExitDone)
        return;
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

// Hidden into the tray, or minimised where there is none.
bool ZeqAgentMainDialog::isOutOfSight() const
{
    return !isVisible() || isMinimized();
}

// Asked at each use: a tray host can start or end at any time.
bool ZeqAgentMainDialog::trayHostPresent() const
{
    return m_pTray && m_pTray->isHostPresent();
}

void ZeqAgentMainDialog::closeWindow()
{
    if (trayHostPresent()) {
        hide();
        return;
    }
    writeLog(1, "[ZeqAgentMainDialog][closeWindow] no tray host: minimised");
    showMinimized();
}

// The dialog's own reject would only hide the window: without a tray nothing would bring it back but a
// second start.
void ZeqAgentMainDialog::reject()
{
    closeWindow();
}

// Where the desktop shows no tray icon, the title strip's right-click is the way to the tray's menu.
bool ZeqAgentMainDialog::titleStripOpensMenu() const
{
    return m_pTrayMenu && !trayHostPresent();
}

void ZeqAgentMainDialog::titleMenuAsked(const QPoint& globalPos)
{
    if (!titleStripOpensMenu())
        return;
    m_pTrayMenu->popup(globalPos);
}

// ---- run at start-up ----

QString ZeqAgentMainDialog::runAtStartupSetting()
{
    AgentSettings settings;
    QString sValue = settings.getString("SETTING", "RunAtStartup");
    if (sValue.isEmpty()) {
        sValue = "false";
        settings.setValue("SETTING", "RunAtStartup", sValue);
    }
    return sValue;
}

// Brings the start-up entry in line with the setting at every start.
void ZeqAgentMainDialog::applyRunAtStartup()
{
    const bool bOn = runAtStartupSetting() != "false";
    SetRunAtStartup(bOn);
    m_pRunAction->setChecked(bOn);
}

// The stored value, not the item's own tick, decides the toggle.
void ZeqAgentMainDialog::RunAtStartup()
{
    const bool bOn = runAtStartupSetting() != "false";
    SetRunAtStartup(!bOn);
    m_pRunAction->setChecked(!bOn);
}

void ZeqAgentMainDialog::SetRunAtStartup(bool bStat)
{
    writeLog(1, "[ZeqAgentMainDialog][SetRunAtStartup] %d", int(bStat));
    {
        AgentSettings settings;
        settings.setValue("SETTING", "RunAtStartup", bStat ? "true" : "false");
    }
    // A failed write leaves setting and entry out of step until the next start or toggle.
    if (bStat)
        Platform::autostart().setEntry(AgentFolders::programPath("/WendoAgent"));
    else
        Platform::autostart().removeEntry();
}

// ---- start ----

void ZeqAgentMainDialog::welcomePause()
{
    QEventLoop loop;
    QTimer::singleShot(AgentTiming::ms(AgentTiming::WELCOME_PAUSE), &loop, &QEventLoop::quit);
    loop.exec();
}

void ZeqAgentMainDialog::startAutoLogin()
{
    const RememberedSignIn remembered = RememberedSignIn::read();
    if (remembered.canSignInByItself()) {
        writeLog(1, "[ZeqAgentMainDialog][startAutoLogin] automatic sign-in");
        m_pCtrl->login(
            JsonHelper::object({{"user", remembered.user()}, {"password", remembered.password()}}));
        return;
    }
    m_pViews->showSignIn();
}

// ---- views ----

void ZeqAgentMainDialog::skinLogin(int nStatus, const QString& sCause)
{
    writeLog(1, "[ZeqAgentMainDialog][skinLogin] status %d", nStatus);
    switch (nStatus) {
    case LOGIN_SUCCESS:
        m_pViews->showSignedIn();
        m_pSignAction->setText(QObject::tr("Sign out"));
        break;
    case LOGIN_INTERNETERROR:
        if (DiskFailure::isCause(sCause))
            DiskFailure::tell(); // the answer came; the computer's disk took none of it
        else if (FolderFailure::isCause(sCause))
            FolderFailure::tell(QString(), FolderFailure::folderIn(sCause)); // no request could leave
        else
            Notifier::instance()->showMessage(ConnectionFailure::title(),
                                              ConnectionFailure::text(m_pCtrl->isQuorvane()));
        if (!m_pViews->signInPage())
            m_pViews->showSignIn();
        break;
    case LOGIN_ERROR:
    case LOGIN_REJECTED:
        // A failed sign-in from the page leaves the page to show its own error. One at start had no page
        // to hear the result: the page made now is told what it missed, so the user sees why.
        if (!m_pViews->signInPage()) {
            m_pViews->showSignIn();
            m_pViews->signInPage()->showMissedResult(ACTION_STATUS(nStatus));
        }
        break;
    default:
        break;
    }
}

void ZeqAgentMainDialog::skinLogout()
{
    writeLog(1, "[ZeqAgentMainDialog][skinLogout][Entry]");
    m_pViews->showSignedOut();
    m_pSignAction->setText(QObject::tr("Sign in"));
    writeLog(1, "[ZeqAgentMainDialog][skinLogout][End]");
}

// ---- results and device changes ----

void ZeqAgentMainDialog::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    if (m_bExitDone)
        return;
    switch (status) {
    case LOGIN_SUCCESS:
        m_pCheckAction->setEnabled(true);
        skinLogin(LOGIN_SUCCESS);
        m_pCtrl->GetCountryGroup(false);
        m_pCtrl->checkKorvoUpdate();
        break;
    case LOGIN_ERROR:
    case LOGIN_INTERNETERROR:
        m_pCheckAction->setEnabled(false);
        skinLogin(status, sResult);
        break;
    case LOGIN_REJECTED:
        // The sign-in page opens the verification page; a refusal of the automatic sign-in at start
        // would otherwise leave the user on the welcome picture with no way to sign in.
        if (!m_pViews->hasView())
            skinLogin(LOGIN_REJECTED);
        break;
    case LOGOUT_SUCCESS:
        m_pCheckAction->setEnabled(false);
        skinLogout();
        break;
    case SYNC_SUCCESS:
        if (isOutOfSight())
            showBalloon(TRAY_SYNC, QString(),
                        QString("%1\n%2").arg(
                            m_pCtrl->isQuorvane()
                                ? QObject::tr("All data has been uploaded to QuorvaneShare successfully.")
                                : QObject::tr("All data has been uploaded to ZeqShare successfully."),
                            QObject::tr("Click here to check")));
        break;
    case MAP_CHECKSUCCESS:
        doProcUpdateCheck(sResult == "AutoCheck");
        break;
    case UPDATE_AVAILABLE:
        showBalloon(TRAY_UPDATE, sResult, QObject::tr("Update available"));
        break;
    default:
        break;
    }
}

void ZeqAgentMainDialog::devRefresh(bool bArrival)
{
    writeLog(1, "[ZeqAgentMainDialog][devRefresh] arrival %d", int(bArrival));
    if (bArrival) {
        showWindow();
        return;
    }
    // While the window is visible its pages show the removal themselves.
    if (isOutOfSight())
        showBalloon(TRAY_DISCONNECT, QString(),
                    QString("%1 disconnected").arg(m_pCtrl->currentDevice().devInfo.sHWName));
}

// After an update check of the current device: tells of an update when the check recorded one.
void ZeqAgentMainDialog::doProcUpdateCheck(bool bAuto)
{
    bool bUpdate = false;
    {
        AgentSettings settings;
        bUpdate = AgentSettings::textToBool(
            settings.getDeviceString(m_pCtrl->currentDevice().devInfo.sUUID, "update"));
    }
    writeLog(1, "[ZeqAgentMainDialog][doProcUpdateCheck] auto %d update %d", int(bAuto), int(bUpdate));
    if (!bUpdate)
        return;
    if (isOutOfSight()) {
        showBalloon(TRAY_UPDATE, QString(),
                    QObject::tr("New update available. Click here for more information."));
        return;
    }
    // The user's own check offers the update itself; an open update dialog is never joined by a second, and
    // a job that must finish never by an offer that could start a backup or an install over it.
    if (!bAuto || m_pCtrl->isUpdateDialogShown() || DialogCloseGuard::mustFinishJob())
        return;
    {
        PageLoops::Scope scope(this);
        NewUpdateAvailableDialog dialog(false, true, nullptr);
        dialog.exec();
    }
    m_pCheckAction->setEnabled(true);
}

void ZeqAgentMainDialog::slotMessageClicked()
{
    switch (m_eTrayState) {
    case TRAY_SYNC:
        if (isOutOfSight())
            m_pCtrl->openShareWeb(false, false);
        break;
    case TRAY_UPDATE:
        if (isOutOfSight())
            showWindow();
        m_pCtrl->requestMyDeviceTab();
        break;
    default:
        break;
    }
}

// ---- menu items ----

void ZeqAgentMainDialog::about()
{
    AboutDialog dialog(this);
    dialog.setAttribute(Qt::WA_QuitOnClose, false);
    dialog.exec();
}

void ZeqAgentMainDialog::login()
{
    showWindow();
    if (m_pSignAction->text() == QObject::tr("Sign in"))
        return; // the sign-in page on show takes over
    // The job writes for this account's device: the sign-out is not kept for later, the rider chooses
    // it again once the job has ended. Only under the job's own result box it follows that box.
    if (waitForJob(m_pSignAction))
        return;
    // An open update dialog works for this account: the sign-out follows once it has closed.
    if (m_pCtrl->isUpdateDialogShown()) {
        writeLog(1, "[ZeqAgentMainDialog][login] an update dialog is open: the sign-out follows it");
        bringModalWindowForward();
        followUpdateDialogs(m_pSignAction);
        return;
    }
    m_pCtrl->logout();
}

void ZeqAgentMainDialog::checkupdate()
{
    writeLog(1, "[ZeqAgentMainDialog][checkupdate]");
    // A check leads to a backup or an install of its own, which would cut the running job off.
    if (waitForJob(m_pCheckAction))
        return;
    // No second update dialog joins an open one. The one on show is the check the rider asked for and
    // comes forward; one hidden below its own result box has ended, and the check follows that box.
    if (m_pCtrl->isUpdateDialogShown()) {
        bringModalWindowForward();
        if (isUpdateDialogUnderResultBox())
            followUpdateDialogs(m_pCheckAction);
        return;
    }
    if (!m_pCtrl->isDevicePresent()) {
        m_pCtrl->checkWendoAgentupdate();
        return;
    }
    // A backup is offered first for a device registered to this account.
    PageLoops::Scope scope(this);
    DialogOpener::instance()->runCheckUpdate(false, m_pCtrl->m_nDevPageStyle == 0);
}

void ZeqAgentMainDialog::zeqshareweb()
{
    m_pCtrl->openShareWeb(true, false);
}

// ---- exit ----

void ZeqAgentMainDialog::closeModalWindows()
{
    if (QWidget* pPopup = QApplication::activePopupWidget())
        pPopup->close();
    // Each closed box ends its own nested loop once control gets back to it; the bound keeps a box that
    // refuses to close from holding the exit up.
    for (int nTries = 0; nTries < 32; ++nTries) {
        QWidget* pModal = QApplication::activeModalWidget();
        if (!pModal)
            break;
        if (QDialog* pDialog = qobject_cast<QDialog*>(pModal))
            pDialog->reject();
        else
            pModal->close();
        if (pModal->isVisible())
            pModal->hide();
    }
}

// The item chosen waits for a job that writes to the device or to the computer's backup: ending it half
// way leaves the device or its backup worse off than either end. Its dialog comes to the front and says
// why, in a line of its own rather than a box: a box would run a loop of its own above the job's, and the
// job's end (its own result box, its dialog closing) would then run inside it.
bool ZeqAgentMainDialog::waitForJob(const QAction* pItem)
{
    DialogCloseGuard* pJob = DialogCloseGuard::mustFinishJob();
    if (!pJob)
        return false;
    writeLog(1, "[ZeqAgentMainDialog][waitForJob] %s waits for the job that must finish",
             qUtf8Printable(pItem->objectName()));
    showWindow();
    const QString sExit = QObject::tr("WendoAgent will exit as soon as this job has finished.");
    if (pItem == m_pExitAction) {
        pJob->tellWaiting(sExit);
        return true;
    }
    // The job's dialog is hidden while its own result box stands open: its writing is over and the rider
    // looks at that box, where no line of ours can go. The item follows once the box is answered.
    if (!pJob->dialog()->isVisible()) {
        writeLog(1, "[ZeqAgentMainDialog][waitForJob] %s follows the job's result box",
                 qUtf8Printable(pItem->objectName()));
        m_pItemAfterBox = pItem;
        connect(pJob, &DialogCloseGuard::mustFinishEnded, this, &ZeqAgentMainDialog::itemAfterResultBox,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        bringModalWindowForward();
        return true;
    }
    const QString sWhy = QObject::tr("\"%1\" is not possible until this job has finished. Interrupting it "
                                     "could damage the data on your device or its backup.")
                             .arg(pItem->text());
    // An exit that waits stays told.
    pJob->tellWaiting(m_bExitWaits ? sWhy + "\n" + sExit : sWhy);
    return true;
}

void ZeqAgentMainDialog::exit()
{
    writeLog(1, "[ZeqAgentMainDialog][exit][Entry]");
    // The menu is reachable under every dialog; ending the program now would cut the job off as closing
    // its dialog by hand would. The exit follows once the job has ended, its result shown.
    if (DialogCloseGuard* pJob = DialogCloseGuard::mustFinishJob()) {
        waitForJob(m_pExitAction);
        if (!m_bExitWaits) {
            m_bExitWaits = true;
            // Queued: the job's dialog ends its own work (its result, its close) before the exit closes
            // whatever is still open and ends the loops.
            connect(pJob, &DialogCloseGuard::mustFinishEnded, this, &ZeqAgentMainDialog::exitAfterJob,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        }
        return;
    }
    // Ended now, the agent would take a notice on its way with it: the job's result that no box showed.
    if (waitForNotices())
        return;
    if (m_pExitAction)
        m_pExitAction->setEnabled(false);
    closeModalWindows();
    // Ends every running loop, nested ones first; doExitSequence follows when the last has ended.
    QCoreApplication::exit(0);
    writeLog(1, "[ZeqAgentMainDialog][exit][End]");
}

// The item is held back at start only against a stray click; a session that ends does not wait for it.
void ZeqAgentMainDialog::exitAsked()
{
    writeLog(1, "[ZeqAgentMainDialog][exitAsked]");
    m_bEndBySignal = true;
    exit();
}

bool ZeqAgentMainDialog::waitForNotices()
{
    if (!m_bEndBySignal || m_bNoticesDone || !m_pBalloons || !m_pBalloons->isDelivering())
        return false;
    if (!m_bNoticesAwaited) {
        m_bNoticesAwaited = true;
        writeLog(
            1, "[ZeqAgentMainDialog][waitForNotices] the exit follows once the notices are with the desktop");
        connect(m_pBalloons, &Balloons::delivered, this, &ZeqAgentMainDialog::exitAfterNotices,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        QTimer::singleShot(NOTICE_WAIT_MS, this, &ZeqAgentMainDialog::exitAfterNotices);
    }
    return true;
}

void ZeqAgentMainDialog::exitAfterNotices()
{
    if (!m_bNoticesAwaited || m_bNoticesDone || m_bExitDone)
        return;
    m_bNoticesDone = true;
    writeLog(1, "[ZeqAgentMainDialog][exitAfterNotices] delivering %d",
             int(m_pBalloons && m_pBalloons->isDelivering()));
    exit();
}

void ZeqAgentMainDialog::exitAfterJob()
{
    if (!m_bExitWaits || m_bExitDone)
        return;
    m_bExitWaits = false;
    writeLog(1, "[ZeqAgentMainDialog][exitAfterJob] the job has ended: the exit chosen meanwhile follows");
    exit();
}

// The rider looks at what stands in the way: the topmost modal window, the dialog or its result box.
void ZeqAgentMainDialog::bringModalWindowForward()
{
    QWidget* pModal = QApplication::activeModalWidget();
    if (!pModal || pModal == this)
        return;
    pModal->raise();
    pModal->activateWindow();
}

// An update dialog hides while its own result box stands: its work is over, and no update dialog is on
// show above it (an install it opened would be).
bool ZeqAgentMainDialog::isUpdateDialogUnderResultBox()
{
    const QStringList lstNames = DialogOpener::updateDialogNames();
    bool bUnderBox = false;
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (!lstNames.contains(pWidget->accessibleName()))
            continue;
        if (pWidget->isVisible())
            return false;
        const DialogCloseGuard* pGuard =
            pWidget->findChild<DialogCloseGuard*>(QString(), Qt::FindDirectChildrenOnly);
        bUnderBox = bUnderBox || (pGuard && pGuard->isJobRunning());
    }
    return bUnderBox;
}

// Nothing is written to the device meanwhile: the item is kept and carried out once every update dialog
// has closed, as one chosen under a job's result box.
void ZeqAgentMainDialog::followUpdateDialogs(const QAction* pItem)
{
    writeLog(1, "[ZeqAgentMainDialog][followUpdateDialogs] %s follows the open update dialog",
             qUtf8Printable(pItem->objectName()));
    m_pItemAfterBox = pItem;
    QTimer::singleShot(UNWIND_PASS_MS, this, &ZeqAgentMainDialog::itemAfterResultBox);
}

void ZeqAgentMainDialog::itemAfterResultBox()
{
    // An Exit chosen as well ends everything instead.
    if (!m_pItemAfterBox || m_bExitWaits || m_bExitDone) {
        m_pItemAfterBox = nullptr;
        return;
    }
    // The install's dialog and those that opened it close once their loops have ended: the item waits
    // for them, as it would refuse to join them.
    if (m_pCtrl->isUpdateDialogShown()) {
        QTimer::singleShot(UNWIND_PASS_MS, this, &ZeqAgentMainDialog::itemAfterResultBox);
        return;
    }
    const QAction* pItem = m_pItemAfterBox;
    m_pItemAfterBox = nullptr;
    writeLog(1, "[ZeqAgentMainDialog][itemAfterResultBox] %s, chosen under a dialog now closed, enabled %d",
             qUtf8Printable(pItem->objectName()), int(pItem->isEnabled()));
    // A sign-out meanwhile took "Check for Updates" away.
    if (!pItem->isEnabled())
        return;
    if (pItem == m_pCheckAction)
        checkupdate();
    else if (pItem == m_pSignAction)
        login();
}

void ZeqAgentMainDialog::doExitSequence()
{
    if (m_bExitDone)
        return;
    m_bExitDone = true;
    writeLog(1, "[ZeqAgentMainDialog][doExitSequence][Entry]");
    m_pViews->clear();
    for (QAction** ppAction :
         {&m_pOpenAction, &m_pAboutAction, &m_pCheckAction, &m_pWebAction, &m_pSignAction, &m_pExitAction}) {
        delete *ppAction;
        *ppAction = nullptr;
    }
    delete m_pBalloons;
    m_pBalloons = nullptr;
    delete m_pTray;
    m_pTray = nullptr;
    delete m_pTrayMenu; // takes the "Run at Startup" item with it
    m_pTrayMenu = nullptr;
    m_pRunAction = nullptr;
    m_pCtrl->terminateAllWorker();
    writeLog(1, "[ZeqAgentMainDialog][doExitSequence][End]");
}

// ---- language ----

void ZeqAgentMainDialog::changeEvent(QEvent* pEvent)
{
    QDialog::changeEvent(pEvent);
    if (pEvent->type() == QEvent::LanguageChange) {
        m_pUi->retranslateUi(this);
        retranslateTray();
    }
}
