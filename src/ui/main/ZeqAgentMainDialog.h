#pragma once

#include "core/ActionStatus.h"

#include <QDialog>
#include <QPoint>
#include <QSystemTrayIcon>

class Balloons;
class MainViews;
class QAction;
class QMenu;
class TrayIcon;
class Ui_ZeqAgentMainDialog;
class ZeqAgentCtrlMgr;

// The agent's one top-level window: a frameless 800 x 600 dialog stacking the title strip, one page and
// the bottom strip, plus the tray icon and its menu, which stay while the window is hidden. Views:
// welcome (no page; only while the automatic sign-in at start is pending), signed out and signed in.
class ZeqAgentMainDialog : public QDialog
{
    Q_OBJECT

public:
    // The kind of the last balloon, read when the user clicks a balloon.
    enum TRAY_MESSAGE { TRAY_NONE = 0, TRAY_DISCONNECT = 1, TRAY_SYNC = 2, TRAY_UPDATE = 3 };

    explicit ZeqAgentMainDialog(QWidget* pParent = nullptr);
    ~ZeqAgentMainDialog() override;

    TrayIcon* trayIcon() const { return m_pTray; }
    Balloons* balloons() const { return m_pBalloons; }
    TRAY_MESSAGE trayState() const { return m_eTrayState; }

    // The second half of "Exit WendoAgent": strips, pages, layout, menu and tray icon go, the workers
    // stop. Runs once every event loop has ended, so no nested loop returns into a deleted page.
    void doExitSequence();

public slots:
    // Out of the tray or the task bar, in front: "Open WendoAgent", and a second start of the program.
    void showWindow();
    // Escape and the window manager's close: as the title strip's close, never a withdrawal for good.
    void reject() override;
    // "Exit WendoAgent" asked from outside the menu (the desktop's logout, a terminal): as the item does
    // it, also while the item is not yet enabled.
    void exitAsked();

protected:
    void changeEvent(QEvent* pEvent) override;

private slots:
    void devRefresh(bool bArrival);
    void slotActionFinish(ACTION_STATUS status, QString sResult);
    void slotMessageClicked();
    void about();
    void login();
    void checkupdate();
    void zeqshareweb();
    void exit();
    // An Exit chosen while a job that must finish ran: carried out once that job has ended.
    void exitAfterJob();
    // An end signal's Exit that waited for its notices to reach the desktop: carried out now.
    void exitAfterNotices();
    // "Check for Updates" or "Sign out" chosen while the job's own result box stood open, or while an
    // update dialog was open: carried out once that box has been answered and every update dialog has closed.
    void itemAfterResultBox();
    void RunAtStartup();
    void SetRunAtStartup(bool bStat);
    void iconActivated(QSystemTrayIcon::ActivationReason active);
    void setExitEnable();
    // The title strip's close: into the tray where one shows the icon, else down to the task bar, so the
    // window is never lost.
    void closeWindow();
    // Without a tray the title strip's right-click is the way to the tray's menu.
    void titleMenuAsked(const QPoint& globalPos);

private:
    bool trayHostPresent() const;
    bool titleStripOpensMenu() const;
    // True when a job that must finish runs: its dialog comes forward and says why pItem waits.
    bool waitForJob(const QAction* pItem);
    // True when an end signal's Exit must wait for a notice on its way to the desktop (a job's result).
    bool waitForNotices();
    // The topmost modal window (the dialog in the way, or its result box) comes to the front.
    void bringModalWindowForward();
    // True when the open update dialogs are hidden below a result box of their own: their work is over.
    static bool isUpdateDialogUnderResultBox();
    // pItem chosen while an update dialog is open and nothing must finish: carried out once all have closed.
    void followUpdateDialogs(const QAction* pItem);
    bool isOutOfSight() const;
    void createTray();
    void completeTrayMenu();
    void retranslateTray();
    void applyRunAtStartup();
    static QString runAtStartupSetting();
    void welcomePause();
    void startAutoLogin();

    void doProcUpdateCheck(bool bAuto);
    void skinLogin(int nStatus, const QString& sCause = QString());
    void skinLogout();
    void showBalloon(TRAY_MESSAGE eKind, const QString& sTitle, const QString& sText);
    static void closeModalWindows();

    Ui_ZeqAgentMainDialog* m_pUi;
    // The title strip, the page and the bottom strip.
    MainViews* m_pViews = nullptr;
    ZeqAgentCtrlMgr* m_pCtrl;

    TrayIcon* m_pTray = nullptr;
    Balloons* m_pBalloons = nullptr;
    QMenu* m_pTrayMenu = nullptr;
    QAction* m_pOpenAction = nullptr;
    QAction* m_pAboutAction = nullptr;
    QAction* m_pCheckAction = nullptr;
    QAction* m_pWebAction = nullptr;
    QAction* m_pSignAction = nullptr;
    QAction* m_pExitAction = nullptr;
    QAction* m_pRunAction = nullptr;

    TRAY_MESSAGE m_eTrayState = TRAY_NONE;
    bool m_bExitDone = false;
    // Exit was chosen while a job that must finish ran.
    bool m_bExitWaits = false;
    // The Exit came from an end signal (a logout, a terminal): nobody is there to click.
    bool m_bEndBySignal = false;
    // Such an Exit waits for its notices; once they are with the desktop (or the bound is over) it no longer.
    bool m_bNoticesAwaited = false;
    bool m_bNoticesDone = false;
    // The item chosen while the job's result box stood open, or nullptr.
    const QAction* m_pItemAfterBox = nullptr;
};
