/*
 * Drives the agent's main window through Qt Test. Each test builds a ZeqAgentMainDialog on top of
 * a UiFixture, which supplies a fake tray icon, a recording notifier and stored settings. The test
 * then feeds results to the controller singleton through slotHandleResults or triggers tray-menu
 * items, and checks pages, balloons, notices, tray state and settings. initTestCase creates the
 * fixture, a spy on the login signal and a bound socket once. init resets them and points every
 * service address at that socket before each row, and cleanup flushes deferred deletions after it.
 * A build with WENDO_TEST_QUORVANE expects the other brand wherever brand() replaces %BRAND% and
 * wherever the site helpers are given the flag.
 */
#include "controller/ShareWebLauncher.h"
#include "core/DiskFailure.h"
#include "core/FolderFailure.h"
#include "core/JsonHelper.h"
#include "platform/LinuxAutostart.h"
#include "support/FakeDesktopNotifications.h"
#include "support/SandboxedBrowser.h"
#include "support/TestHttpServer.h"
#include "support/UiFixture.h"
#include "ui/main/AboutDialog.h"
#include "ui/main/BottomBar.h"
#include "ui/main/Login_fbWidget.h"
#include "ui/main/TitleBar.h"
#include "ui/main/WidgetNotifier.h"
#include "ui/main/ZeqAgentMainDialog.h"
#include "ui/pages/ZeqAgentInfoWidget.h"
#include "ui/update/UpdateDialogOpener.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTcpSocket>
#include <QTimer>
#include <QTranslator>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

#ifdef WENDO_TEST_QUORVANE
// Fixed at build time; the fixture, the controller check in initTestCase, brand() and the site
// address helpers all take this flag.
const bool QUORVANE = true;
#else
const bool QUORVANE = false;
#endif

// Qt Test runs each private slot as a test; a slot named X_data supplies the rows that X then runs
// once each.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase runs once before all tests; init and cleanup run around every test function and
    // every data row.
    void initTestCase();
    void init();
    void cleanup();

    void autoLogin_data();
    void autoLogin();
    void runAtStartup_data();
    void runAtStartup();
    void trayReactions_data();
    void trayReactions();
    void refusedStartOpensVerification();
    void balloonClick_data();
    void balloonClick();
    void deviceChanges_data();
    void deviceChanges();
    void updateCheckResult_data();
    void updateCheckResult();
    void trayMenu();
    void withoutTrayHost_data();
    void withoutTrayHost();
    void signInItem();
    void signOutWaitsForTheUpdateDialog();
    void websiteItem();
    void websiteItemInASandboxedBrowser();
    void titleAndBottomStrips();
    void aboutBox();
    void drag_data();
    void drag();
    void languageChange();
    void exitEndsTheLoop();
    void exitClosesModalDialogFirst();

private:
    // Each call builds a fresh window owned by the caller. Building it is what starts an automatic
    // sign-in when the stored settings ask for one, so settings must be written before this call.
    std::unique_ptr<ZeqAgentMainDialog> makeWindow();
    // Looks the menu up by its object name among all descendants; it is null once the window has
    // torn its children down, as after Exit.
    QMenu* menuOf(ZeqAgentMainDialog& window) const;
    // Dereferences the menu without a check, so it may only be used while the window still has its
    // tray menu.
    QAction* action(ZeqAgentMainDialog& window, const char* szName) const;
    // Returns a short label, and a distinct label for each broken case, so that a failed QCOMPARE
    // prints which rule of the layout was broken.
    static QString pageOf(ZeqAgentMainDialog& window);
    // Takes the text by value, so the replacement changes only the copy that is returned.
    static QString brand(QString sText);

    // Recreated only in initTestCase; init resets it between rows instead of rebuilding it.
    std::unique_ptr<UiFixture> m_pFixture;
    // Listens to emitLogin on the controller for the whole run; init clears it, so each row counts
    // only its own sign-ins.
    std::unique_ptr<QSignalSpy> m_pLoginSpy;
    QTcpSocket m_closedPort; // bound, never listening: every connection to it is refused at once
};

void TestMainWindow::initTestCase()
{
    // The fixture is built with the brand flag, and the controller it sets up must then report the
    // same brand.
    m_pFixture.reset(new UiFixture(QUORVANE));
    QCOMPARE(ZeqAgentCtrlMgr::getInstance()->isQuorvane(), QUORVANE);
    // The spy is created once, because the controller is a single instance shared by every test.
    m_pLoginSpy.reset(new QSignalSpy(ZeqAgentCtrlMgr::getInstance(), &ZeqAgentCtrlMgr::emitLogin));
    // Port 0 lets the system choose a free port; init later reads that port to build every service
    // address.
    QVERIFY(m_closedPort.bind(QHostAddress(QHostAddress::LocalHost), 0));
}

void TestMainWindow::init()
{
    // Returns the fixture's fake tray, notifier and settings to their start state, so no row sees
    // another row's balloons or values.
    m_pFixture->reset();
    m_pLoginSpy->clear();
    // A sign-in starts the update check, the country list and the account's device list. Their requests
    // meet a refused connection here, whatever the machine's name service or network would make of the
    // service's names, and so end the same way on every machine.
    const QString sNowhere = QString("http://127.0.0.1:%1/").arg(m_closedPort.localPort());
    AgentSettings settings; // one save for all
    // All six service keys are written in the URL group, so none of the requests a sign-in starts
    // can leave the machine.
    for (const char* szKey : {"WebApi", "DevUpdate", "MapUpdate", "Eshop", "MapLanguage", "CountryXml"})
        settings.setValue("URL", szKey, sNowhere + szKey);
}

void TestMainWindow::cleanup()
{
    // Deleted windows may leave deferred deletions behind; none may reach the next case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Plain new with no parent, so only the returned unique_ptr owns the window.
std::unique_ptr<ZeqAgentMainDialog> TestMainWindow::makeWindow()
{
    return std::unique_ptr<ZeqAgentMainDialog>(new ZeqAgentMainDialog());
}

QMenu* TestMainWindow::menuOf(ZeqAgentMainDialog& window) const
{
    // findChild searches recursively by default, so the menu is found wherever the window has
    // placed it.
    return window.findChild<QMenu*>("TrayMenu");
}

QAction* TestMainWindow::action(ZeqAgentMainDialog& window, const char* szName) const
{
    // Items are found by object name, not by text, so the lookups still work after a translator
    // changes the texts.
    return menuOf(window)->findChild<QAction*>(szName);
}

// "none" (welcome), "signin" or "signedin", after checking the strips around the page.
QString TestMainWindow::pageOf(ZeqAgentMainDialog& window)
{
    // The window's top layout holds either nothing, which is the welcome view, or the title strip,
    // a page and the bottom strip.
    QLayout* pLayout = window.layout();
    // An empty layout is the welcome view. The strips still exist as children there, but neither
    // may be visible to the window.
    if (pLayout->count() == 0) {
        if (window.findChild<TitleBar*>()->isVisibleTo(&window) ||
            window.findChild<BottomBar*>()->isVisibleTo(&window))
            return "strips without page";
        return "none";
    }
    // A filled layout must have exactly three items: the title strip at index 0, the page at index
    // 1 and the bottom strip at index 2.
    if (pLayout->count() != 3 || !qobject_cast<TitleBar*>(pLayout->itemAt(0)->widget()) ||
        !qobject_cast<BottomBar*>(pLayout->itemAt(2)->widget()))
        return "broken layout";
    QWidget* pPage = pLayout->itemAt(1)->widget();
    // Both the page and the title strip must be visible to the window. The bottom strip's logout
    // button is checked separately by the tests.
    if (!pPage->isVisibleTo(&window) || !pLayout->itemAt(0)->widget()->isVisibleTo(&window))
        return "hidden page";
    // The page's type decides the label; any other widget in the middle slot is reported as an
    // unknown page.
    if (qobject_cast<Login_fbWidget*>(pPage))
        return "signin";
    if (qobject_cast<ZeqAgentInfoWidget*>(pPage))
        return "signedin";
    return "unknown page";
}

QString TestMainWindow::brand(QString sText)
{
    // Every %BRAND% in the text becomes the brand name of this build; text without the marker
    // comes back unchanged.
    return sText.replace("%BRAND%", QUORVANE ? "QuorvaneShare" : "ZeqShare");
}

// ---- automatic sign-in at start ----

void TestMainWindow::autoLogin_data()
{
    // Empty means the AutoLogin key is left out of the settings entirely, which is a different
    // case from "false".
    QTest::addColumn<QString>("autoLogin");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password"); // stored scrambled
    QTest::addColumn<QString>("len");      // "-": not stored
    QTest::addColumn<bool>("signsIn");
    // The password expected in the JSON request that emitLogin carries; empty for rows that must
    // not sign in.
    QTest::addColumn<QString>("sentPassword");

    // The stored length 6 equals the six characters, so the whole password is sent.
    QTest::newRow("even password") << "true"
                                   << "rider@example.com"
                                   << "secret"
                                   << "6" << true << "secret";
    // Five characters and a stored length of 5: the password sent must be exactly those five
    // characters, with nothing appended.
    QTest::newRow("odd password loses its padding") << "true"
                                                    << "rider@example.com"
                                                    << "abcde"
                                                    << "5" << true << "abcde";
    // With no stored length, and with the non-numeric length in the next row, the full password is
    // still sent.
    QTest::newRow("len missing counts as 0") << "true"
                                             << "rider@example.com"
                                             << "abcde"
                                             << "-" << true << "abcde";
    QTest::newRow("len not a number") << "true"
                                      << "rider@example.com"
                                      << "abcde"
                                      << "five" << true << "abcde";
    // The stored length 12 is the character count of pa"ss\wo'rd}. The quote, backslash and brace
    // must survive the JSON request and parse back unchanged.
    QTest::newRow("quote and backslash") << "true"
                                         << "a\"b\\c@example.com"
                                         << "pa\"ss\\wo'rd}"
                                         << "12" << true << "pa\"ss\\wo'rd}";
    // Only the exact value "true" is shown here to sign in. The key set to "false" and a missing
    // key both lead to the sign-in page.
    QTest::newRow("AutoLogin false") << "false"
                                     << "rider@example.com"
                                     << "secret"
                                     << "6" << false << "";
    QTest::newRow("AutoLogin missing") << ""
                                       << "rider@example.com"
                                       << "secret"
                                       << "6" << false << "";
    // An empty user or an empty password also stops the automatic sign-in, even with AutoLogin on.
    QTest::newRow("no user") << "true"
                             << ""
                             << "secret"
                             << "6" << false << "";
    QTest::newRow("no password") << "true"
                                 << "rider@example.com"
                                 << ""
                                 << "0" << false << "";
}

void TestMainWindow::autoLogin()
{
    QFETCH(QString, autoLogin);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, len);
    QFETCH(bool, signsIn);
    QFETCH(QString, sentPassword);

    // An empty column skips the write, so the "AutoLogin missing" row really has no key.
    if (!autoLogin.isEmpty())
        UiFixture::setValue("LOGIN", "AutoLogin", autoLogin);
    UiFixture::setValue("LOGIN", "user", user);
    // The password is stored through the controller's own scrambler, so the test does not depend
    // on the stored format.
    UiFixture::setValue("LOGIN", "password", ZeqAgentCtrlMgr::scramblePassword(password));
    // "-" leaves the len key out, giving the "len missing" row its case.
    if (len != "-")
        UiFixture::setValue("LOGIN", "len", len);

    // The window is built only after every setting is written, because the automatic sign-in runs
    // during construction.
    auto pWindow = makeWindow();
    if (signsIn) {
        // Exactly one sign-in request is expected; a second one would mean the start signed in
        // twice.
        QCOMPARE(m_pLoginSpy->count(), 1);
        bool bOk = false;
        // The signal's first argument is a JSON text. It is parsed back to check the fields
        // actually sent.
        const QVariantMap request = JsonHelper().parse(m_pLoginSpy->at(0).at(0).toString(), &bOk);
        QVERIFY(bOk);
        QCOMPARE(request.value("user").toString(), user);
        QCOMPARE(request.value("password").toString(), sentPassword);
        // While the automatic sign-in waits for its answer, the window stays on the welcome view
        // and builds no sign-in page.
        QCOMPARE(pageOf(*pWindow), QString("none"));
        QVERIFY(!pWindow->findChild<Login_fbWidget*>());
        // The controller keeps the plain password pending until the result arrives.
        QCOMPARE(ZeqAgentCtrlMgr::getInstance()->pendingPassword(), sentPassword);
    } else {
        QCOMPARE(m_pLoginSpy->count(), 0);
        QCOMPARE(pageOf(*pWindow), QString("signin"));
    }
    // The fixture's log must never hold the plain password. The empty password is skipped because
    // an empty byte array is found inside any log.
    if (!password.isEmpty())
        QVERIFY(!m_pFixture->log().contains(password.toUtf8()));
}

// ---- run at start-up ----

void TestMainWindow::runAtStartup_data()
{
    QTest::addColumn<QString>("stored"); // "-": no value
    QTest::addColumn<bool>("on");

    // Only a missing value, an empty value or the exact lowercase "false" mean off. The
    // capitalised "False" is taken as on.
    QTest::newRow("no value") << "-" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("False counts as on") << "False" << true;
    QTest::newRow("true") << "true" << true;
}

void TestMainWindow::runAtStartup()
{
    QFETCH(QString, stored);
    QFETCH(bool, on);

    // The autostart entry is written under a temporary directory, which is deleted together with
    // everything in it when configDir goes out of scope.
    QTemporaryDir configDir;
    LinuxAutostart xdgEntry(configDir.path());
    PlatformOverride platform;
    // The window's autostart calls go to this entry, which lives in the temporary directory.
    platform.setAutostart(&xdgEntry);
    // The entry's file path is taken before the window exists, so the stale file below can be
    // planted at that path.
    const QString sEntry = xdgEntry.entryPath();
    // An entry left from before is removed at a start whose setting is off.
    QVERIFY(TestFolders::writeFile(sEntry, "[Desktop Entry]\nExec=/old/WendoAgent\n"));
    // "-" leaves RunAtStartup unset, giving the "no value" row its case.
    if (stored != "-")
        UiFixture::setValue("SETTING", "RunAtStartup", stored);

    auto pWindow = makeWindow();
    QAction* pRun = action(*pWindow, "actionRunAtStartup");
    // When on, the file exists with the new content checked below; when off, the stale file
    // written above is removed.
    QCOMPARE(QFile::exists(sEntry), on);
    // The stored value is rewritten in normal form. For example, "False" reads back as "true", and
    // an empty value reads back as "false".
    QCOMPARE(UiFixture::value("SETTING", "RunAtStartup"), QString(on ? "true" : "false"));
    QCOMPARE(pRun->isChecked(), on);
    if (on) {
        const QByteArray text = TestFolders::readFile(sEntry);
        // The Exec line quotes the program's full path. A program directory of /opt/x, for
        // example, must give Exec="/opt/x/WendoAgent". QVERIFY2 prints the file's text on failure.
        QVERIFY2(text.contains("\nExec=\"" + (m_pFixture->m_folders.programDir() + "/WendoAgent").toUtf8() +
                               "\"\n"),
                 text.constData());
    }

    // The item toggles from the stored value, whatever its own tick says.
    pRun->setChecked(!pRun->isChecked());
    // Triggering a checkable action toggles its tick once more, so the tick is back at the stored
    // value before the window reacts. The result must still be the flip of the stored value.
    pRun->trigger();
    QCOMPARE(QFile::exists(sEntry), !on);
    // The new setting is written in the same normal form as at start.
    QCOMPARE(UiFixture::value("SETTING", "RunAtStartup"), QString(on ? "false" : "true"));
    QCOMPARE(pRun->isChecked(), !on);
}

// ---- results: balloons, menu, view ----

void TestMainWindow::trayReactions_data()
{
    // welcome means a remembered account is signing in automatically; signin and signedin are the
    // pages of the same names.
    QTest::addColumn<QString>("view"); // welcome, signin, signedin
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("result");
    // Each string is "title|text" with %BRAND% markers, so one table serves both brands.
    QTest::addColumn<QStringList>("balloons"); // "title|text"
    QTest::addColumn<QString>("message");      // "title|text", "" for none
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("signItem");
    QTest::addColumn<bool>("checkEnabled");
    QTest::addColumn<int>("trayState");
    // Only the wrong-password rows expect the error label, whether their sign-in page existed
    // already or was made for the result.
    QTest::addColumn<bool>("errorLine"); // the sign-in page tells the wrong password

    // The same text is expected for both views, whether the window is visible or hidden.
    const QString sNet =
        "Internet connection|Failed to connect to the %BRAND% Server. Please check your internet "
        "connection.";
    // An empty title before the bar: the sync balloon has text only.
    const QString sSync = "|All data has been uploaded to %BRAND% successfully.\nClick here to check";
    using M = ZeqAgentMainDialog;
    // A successful automatic sign-in moves from the welcome view straight to the signed-in page
    // and shows no balloon.
    QTest::newRow("start, success") << "welcome" << false << int(LOGIN_SUCCESS) << "S1" << QStringList() << ""
                                    << "signedin"
                                    << "Sign out" << true << int(M::TRAY_NONE) << false;
    // A wrong password at start shows the sign-in page with its error line, and disables Check for
    // Updates.
    QTest::newRow("start, wrong password")
        << "welcome" << false << int(LOGIN_ERROR) << "" << QStringList() << ""
        << "signin"
        << "Sign in" << false << int(M::TRAY_NONE) << true;
    // A refused account keeps Check for Updates enabled. refusedStartOpensVerification checks the
    // page this opens in the browser.
    QTest::newRow("start, not verified")
        << "welcome" << true << int(LOGIN_REJECTED) << "" << QStringList() << ""
        << "signin"
        << "Sign in" << true << int(M::TRAY_NONE) << false;
    // A connection failure shows one OK-only message box, here on a visible window; the "page, no
    // connection" row shows it on a hidden one.
    QTest::newRow("start, no connection")
        << "welcome" << true << int(LOGIN_INTERNETERROR) << "" << QStringList() << sNet << "signin"
        << "Sign in" << false << int(M::TRAY_NONE) << false;
    // The remembered account's answer came but the computer's disk took none of it: the disk is told.
    const QString sDisk = DiskFailure::title() + "|" + DiskFailure::text();
    // The result string carries the disk marker, which turns the connection failure into the disk
    // message.
    QTest::newRow("start, full computer disk")
        << "welcome" << true << int(LOGIN_INTERNETERROR) << QString(DiskFailure::RESULT) << QStringList()
        << sDisk << "signin"
        << "Sign in" << false << int(M::TRAY_NONE) << false;
    QTest::newRow("page, full computer disk")
        << "signin" << true << int(LOGIN_INTERNETERROR) << QString(DiskFailure::RESULT) << QStringList()
        << sDisk << "signin"
        << "Sign in" << false << int(M::TRAY_NONE) << false;
    // Something that is no folder stands where the agent's "temp" belongs: no request left, and the box
    // names that folder with its place.
    const QString sTemp = "/home/rider/.local/share/WendoAgent/temp";
    const QString sFolder = FolderFailure::title() + "|" + FolderFailure::text(sTemp);
    // The result names the folder, and the expected box text is built from the same path.
    QTest::newRow("start, temp refused")
        << "welcome" << true << int(LOGIN_INTERNETERROR) << FolderFailure::result(sTemp) << QStringList()
        << sFolder << "signin"
        << "Sign in" << false << int(M::TRAY_NONE) << false;
    QTest::newRow("page, temp refused")
        << "signin" << true << int(LOGIN_INTERNETERROR) << FolderFailure::result(sTemp) << QStringList()
        << sFolder << "signin"
        << "Sign in" << false << int(M::TRAY_NONE) << false;
    QTest::newRow("page, wrong password") << "signin" << true << int(LOGIN_ERROR) << "" << QStringList() << ""
                                          << "signin"
                                          << "Sign in" << false << int(M::TRAY_NONE) << true;
    QTest::newRow("page, not verified")
        << "signin" << true << int(LOGIN_REJECTED) << "" << QStringList() << ""
        << "signin"
        << "Sign in" << true << int(M::TRAY_NONE) << false;
    QTest::newRow("page, no connection")
        << "signin" << false << int(LOGIN_INTERNETERROR) << "" << QStringList() << sNet << "signin"
        << "Sign in" << false << int(M::TRAY_NONE) << false;
    QTest::newRow("page, success") << "signin" << true << int(LOGIN_SUCCESS) << "S2" << QStringList() << ""
                                   << "signedin"
                                   << "Sign out" << true << int(M::TRAY_NONE) << false;
    // Signing out returns to the sign-in page and hides the logout button.
    QTest::newRow("signed in, sign-out")
        << "signedin" << true << int(LOGOUT_SUCCESS) << "" << QStringList() << ""
        << "signin"
        << "Sign in" << false << int(M::TRAY_NONE) << false;
    // The sync balloon appears only while the window is hidden. It leaves the tray in its sync
    // state; the visible row below leaves no balloon and no state.
    QTest::newRow("sync done, hidden")
        << "signedin" << false << int(SYNC_SUCCESS) << "" << QStringList{sSync} << ""
        << "signedin"
        << "Sign out" << true << int(M::TRAY_SYNC) << false;
    QTest::newRow("sync done, visible")
        << "signedin" << true << int(SYNC_SUCCESS) << "" << QStringList() << ""
        << "signedin"
        << "Sign out" << true << int(M::TRAY_NONE) << false;
    // An update balloon appears whether the window is visible or not. Its title is the result
    // string, and the tray goes to its update state.
    QTest::newRow("update, visible") << "signedin" << true << int(UPDATE_AVAILABLE) << "Wendo 500"
                                     << QStringList{"Wendo 500|Update available"} << ""
                                     << "signedin"
                                     << "Sign out" << true << int(M::TRAY_UPDATE) << false;
    QTest::newRow("update, hidden") << "signedin" << false << int(UPDATE_AVAILABLE) << "Wendo 100"
                                    << QStringList{"Wendo 100|Update available"} << ""
                                    << "signedin"
                                    << "Sign out" << true << int(M::TRAY_UPDATE) << false;
    // A result the window does not handle changes nothing on the signed-in page.
    QTest::newRow("other result ignored")
        << "signedin" << false << int(ENUMDEV_ERROR) << "" << QStringList() << ""
        << "signedin"
        << "Sign out" << true << int(M::TRAY_NONE) << false;
    // The welcome view also ignores other results: it stays on "none", with the item still "Sign
    // in" and Check enabled.
    QTest::newRow("welcome ignores others")
        << "welcome" << false << int(SYNC_CORRUPTION) << "" << QStringList() << ""
        << "none"
        << "Sign in" << true << int(M::TRAY_NONE) << false;
}

void TestMainWindow::trayReactions()
{
    QFETCH(QString, view);
    QFETCH(bool, visible);
    QFETCH(int, status);
    QFETCH(QString, result);
    QFETCH(QStringList, balloons);
    QFETCH(QString, message);
    QFETCH(QString, page);
    QFETCH(QString, signItem);
    QFETCH(bool, checkEnabled);
    QFETCH(int, trayState);
    QFETCH(bool, errorLine);

    UrlCatcher urls; // no browser from a test
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    // A remembered account makes construction sign in automatically, which gives the welcome view.
    if (view == "welcome")
        UiFixture::rememberAccount("rider@example.com", "secret");
    auto pWindow = makeWindow();
    // The signed-in page is reached the way it is in use, through a successful sign-in result.
    if (view == "signedin")
        pCtrl->slotHandleResults(LOGIN_SUCCESS, "S0");
    // The welcome view has no page, so pageOf reports it as "none".
    QCOMPARE(pageOf(*pWindow), view == "welcome" ? QString("none") : view);
    visible ? pWindow->show() : pWindow->hide();
    // Balloons and notices from the setup are dropped, so only those caused by the result under
    // test are compared.
    m_pFixture->m_pTray->m_balloons.clear();
    m_pFixture->m_notifier.m_notices.clear();

    // The int column is cast back to the result enum that the controller takes.
    pCtrl->slotHandleResults(ACTION_STATUS(status), result);

    QStringList shown;
    // Each balloon is flattened to "title|text", so the list compares directly with the table.
    for (const FakeTrayIcon::Balloon& balloon : qAsConst(m_pFixture->m_pTray->m_balloons))
        shown.append(balloon.sTitle + "|" + balloon.sText);
    for (QString& sBalloon : balloons)
        sBalloon = brand(sBalloon);
    QCOMPARE(shown, balloons);
    QString sShownMessage;
    // Each notice must be a modal box with only an OK button. The texts are joined, so a second,
    // extra notice would fail against one expected message.
    for (const RecordingNotifier::Notice& notice : qAsConst(m_pFixture->m_notifier.m_notices)) {
        QVERIFY(!notice.bBalloon);
        QCOMPARE(notice.nButtons, int(Notifier::OK));
        sShownMessage += notice.sTitle + "|" + notice.sText;
    }
    QCOMPARE(sShownMessage, brand(message));
    QCOMPARE(pageOf(*pWindow), page);
    QCOMPARE(action(*pWindow, "actionSignIn")->text(), signItem);
    QCOMPARE(action(*pWindow, "actionCheck")->isEnabled(), checkEnabled);
    QCOMPARE(int(pWindow->trayState()), trayState);
    // No result in the table changes the window's visibility.
    QCOMPARE(pWindow->isVisible(), visible);
    // The bottom strip's logout button is visible exactly when the signed-in page is shown.
    QCOMPARE(
        pWindow->findChild<BottomBar*>()->findChild<QPushButton*>("btn_logout")->isVisibleTo(pWindow.get()),
        page == "signedin");
    // Also when the page was made only for this result (a failed automatic sign-in at start).
    if (Login_fbWidget* pLogin = pWindow->findChild<Login_fbWidget*>())
        QCOMPARE(pLogin->findChild<QLabel*>("label_error")->isVisibleTo(pLogin), errorLine);
    else
        QVERIFY(!errorLine);
}

// The automatic sign-in at start sent the remembered account; the page made for its refusal opens that
// account's verification page, as it does for a typed one.
void TestMainWindow::refusedStartOpensVerification()
{
    UrlCatcher urls;
    // The address and password use '+', '&' and '=', so the check below shows they are carried
    // intact through the query.
    UiFixture::rememberAccount("rider+1@example.com", "s&cret=");
    auto pWindow = makeWindow();
    // An empty result string is enough; the refusal itself opens the page.
    ZeqAgentCtrlMgr::getInstance()->slotHandleResults(LOGIN_REJECTED, QString());

    QCOMPARE(pageOf(*pWindow), QString("signin"));
    // Exactly one address is handed to the URL launcher, and UrlCatcher records it instead of a
    // browser opening it.
    QCOMPARE(urls.m_lstUrls.size(), 1);
    const QUrl url = urls.m_lstUrls.at(0);
    QVERIFY(url.path().endsWith("/login/verifyWendoAgent"));
    // The fully decoded items give back the plain values, whatever escaping the launcher applied.
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    // Exactly three items, in the order email, auth, autoLogin.
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0), qMakePair(QString("email"), QString("rider+1@example.com")));
    // auth holds the Base64 of the password's Latin-1 bytes, compared here after the query has
    // been decoded.
    QCOMPARE(items.at(1), qMakePair(QString("auth"), QString::fromLatin1(QByteArray("s&cret=").toBase64())));
    QCOMPARE(items.at(2), qMakePair(QString("autoLogin"), QString("true")));
}

void TestMainWindow::balloonClick_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("visibleAtClick");
    QTest::addColumn<bool>("opensSite");
    QTest::addColumn<bool>("visibleAfter");

    // A sync balloon clicked while the window is hidden opens the site and leaves the window
    // hidden. Once the window is shown, the click opens nothing.
    QTest::newRow("sync balloon, hidden") << int(SYNC_SUCCESS) << false << true << false;
    QTest::newRow("sync balloon, shown meanwhile") << int(SYNC_SUCCESS) << true << false << true;
    // An update balloon's click always shows the window and opens no site, whether it was hidden
    // or not.
    QTest::newRow("update balloon, hidden") << int(UPDATE_AVAILABLE) << false << false << true;
    QTest::newRow("update balloon, visible") << int(UPDATE_AVAILABLE) << true << false << true;
}

void TestMainWindow::balloonClick()
{
    QFETCH(int, status);
    QFETCH(bool, visibleAtClick);
    QFETCH(bool, opensSite);
    QFETCH(bool, visibleAfter);

    UrlCatcher urls;
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    // The spy records requests to switch to the device tab, which only the update balloon's click
    // should make.
    QSignalSpy tabSpy(pCtrl, &ZeqAgentCtrlMgr::tabMyDevice);
    auto pWindow = makeWindow();
    pCtrl->slotHandleResults(LOGIN_SUCCESS, "S0");
    // The window is hidden before the result, because the sync balloon appears only while it is
    // out of sight.
    pWindow->hide();
    // The same result string serves both statuses; only the update balloon takes its title from
    // it.
    pCtrl->slotHandleResults(ACTION_STATUS(status), "Wendo 500");
    // Exactly one balloon must exist before the click; clickMessage acts on it.
    QCOMPARE(m_pFixture->m_pTray->m_balloons.size(), 1);
    if (visibleAtClick)
        pWindow->show();
    m_pFixture->m_pTray->clickMessage();
    QCOMPARE(urls.m_lstUrls.size(), opensSite ? 1 : 0);
    if (opensSite) {
        const QString sSite = ShareWebLauncher::siteAddress(QUORVANE);
        // Signed in, the site is opened through its launcher path with a query; QVERIFY2 prints
        // the address on failure.
        QVERIFY2(urls.m_lstUrls.at(0).toString().startsWith(sSite + "/login/agentLauncher?"),
                 qPrintable(urls.m_lstUrls.at(0).toString()));
    }
    QCOMPARE(pWindow->isVisible(), visibleAfter);
    // An update balloon leads to the device's tab.
    QCOMPARE(tabSpy.count(), status == UPDATE_AVAILABLE ? 1 : 0);
}

// ---- device changes and update checks ----

void TestMainWindow::deviceChanges_data()
{
    QTest::addColumn<bool>("arrival");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QStringList>("balloons");
    QTest::addColumn<bool>("visibleAfter");
    QTest::addColumn<int>("trayState");

    using M = ZeqAgentMainDialog;
    // A device arrival brings a hidden window forward and shows no balloon.
    QTest::newRow("arrival brings the window") << true << false << QStringList() << true << int(M::TRAY_NONE);
    QTest::newRow("arrival, visible") << true << true << QStringList() << true << int(M::TRAY_NONE);
    // A removal while hidden gives a balloon with an empty title and puts the tray in its
    // disconnect state. While visible, it gives neither.
    QTest::newRow("removal while hidden")
        << false << false << QStringList{"|Wendo 500 disconnected"} << false << int(M::TRAY_DISCONNECT);
    QTest::newRow("removal while visible") << false << true << QStringList() << true << int(M::TRAY_NONE);
}

void TestMainWindow::deviceChanges()
{
    QFETCH(bool, arrival);
    QFETCH(bool, visible);
    QFETCH(QStringList, balloons);
    QFETCH(bool, visibleAfter);
    QFETCH(int, trayState);

    auto pWindow = makeWindow();
    // A removal needs a device plugged first; that happens before visibility is set and the
    // balloons are cleared.
    if (!arrival)
        UiFixture::plugDevice(true);
    visible ? pWindow->show() : pWindow->hide();
    m_pFixture->m_pTray->m_balloons.clear();
    // true plugs the device in, false takes it out.
    UiFixture::plugDevice(arrival);
    QStringList shown;
    for (const FakeTrayIcon::Balloon& balloon : qAsConst(m_pFixture->m_pTray->m_balloons))
        shown.append(balloon.sTitle + "|" + balloon.sText);
    QCOMPARE(shown, balloons);
    QCOMPARE(pWindow->isVisible(), visibleAfter);
    QCOMPARE(int(pWindow->trayState()), trayState);
    // A click on the removal balloon does nothing.
    m_pFixture->m_pTray->clickMessage();
    QCOMPARE(pWindow->isVisible(), visibleAfter);
}

void TestMainWindow::updateCheckResult_data()
{
    QTest::addColumn<QString>("update"); // the device's "update" setting
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("balloon");

    // With the device's update setting on and the window hidden, the automatic check ("AutoCheck")
    // and an asked check ("") both show the balloon.
    QTest::newRow("update, hidden") << "true" << false << "AutoCheck" << true;
    QTest::newRow("update, hidden, asked") << "true" << false << "" << true;
    // No update gives no balloon, and a visible window gets none either.
    QTest::newRow("no update, hidden") << "false" << false << "AutoCheck" << false;
    QTest::newRow("update, visible") << "true" << true << "" << false;
}

void TestMainWindow::updateCheckResult()
{
    QFETCH(QString, update);
    QFETCH(bool, visible);
    QFETCH(QString, result);
    QFETCH(bool, balloon);

    auto pWindow = makeWindow();
    UiFixture::plugDevice(true);
    // The same settings group holds the device's update setting in signOutWaitsForTheUpdateDialog.
    UiFixture::setValue("0123456789ABCDEF", "update", update);
    visible ? pWindow->show() : pWindow->hide();
    m_pFixture->m_pTray->m_balloons.clear();
    // The result string tells whether the check was automatic or asked for.
    ZeqAgentCtrlMgr::getInstance()->slotHandleResults(MAP_CHECKSUCCESS, result);
    QCOMPARE(m_pFixture->m_pTray->m_balloons.size(), balloon ? 1 : 0);
    if (balloon) {
        QCOMPARE(m_pFixture->m_pTray->m_balloons.at(0).sText,
                 QString("New update available. Click here for more information."));
        // Only when the balloon comes does the tray switch to its update state.
        QCOMPARE(int(pWindow->trayState()), int(ZeqAgentMainDialog::TRAY_UPDATE));
    }
}

// ---- the tray menu ----

void TestMainWindow::trayMenu()
{
    // A short delay before Exit is enabled, so the test first sees it disabled and then, by
    // polling, enabled.
    AgentTiming::set(AgentTiming::EXIT_ENABLE, 50);
    auto pWindow = makeWindow();
    QVERIFY(m_pFixture->m_pTray->isVisible());
    // The tray shows the window's own menu as its context menu.
    QCOMPARE(m_pFixture->m_pTray->contextMenu(), menuOf(*pWindow));
    QVERIFY(!m_pFixture->m_pTray->icon().isNull());

    QStringList items;
    // Separators become "-", so the whole order, separators included, is compared in one go.
    for (QAction* pAction : menuOf(*pWindow)->actions())
        items.append(pAction->isSeparator() ? QString("-") : pAction->text());
    // Ten entries, three of them separators. Only the website item carries the brand.
    QCOMPARE(items, QStringList({"Open WendoAgent", "-", "About WendoAgent", "Check for Updates", "-",
                                 brand("Launch %BRAND% website"), "Sign in", "Run at Startup", "-",
                                 "Exit WendoAgent"}));
    // At start every item except Exit is enabled.
    for (QAction* pAction : menuOf(*pWindow)->actions()) {
        if (!pAction->isSeparator())
            QCOMPARE(pAction->isEnabled(), pAction->objectName() != "actionExit");
    }
    QVERIFY(action(*pWindow, "actionRunAtStartup")->isCheckable());
    // "Exit" comes free once the start is behind.
    QTRY_VERIFY(action(*pWindow, "actionExit")->isEnabled());

    pWindow->hide();
    // Open brings a hidden window back.
    action(*pWindow, "actionOpen")->trigger();
    QVERIFY(pWindow->isVisible());
    // Closing with the title strip's button only hides: the tray stays.
    pWindow->findChild<TitleBar*>()->findChild<QPushButton*>("btn_close")->click();
    QVERIFY(!pWindow->isVisible());
    QVERIFY(m_pFixture->m_pTray->isVisible());
    // "Check for Updates" starts nothing that does not exist yet.
    action(*pWindow, "actionCheck")->trigger();
    // Check for Updates before any sign-in shows no message box.
    QVERIFY(m_pFixture->m_notifier.m_notices.isEmpty());
}

void TestMainWindow::withoutTrayHost_data()
{
    // Whether the fake tray reports a system tray that can show the icon and its balloons.
    QTest::addColumn<bool>("bTrayHost");
    QTest::newRow("tray host") << true;
    QTest::newRow("no tray host") << false;
}

// A tray that can show nothing: the close minimises, the title strip's right-click opens the tray's
// menu, and balloons (the window's and those of the code below it) become the desktop's notices, whose
// click does what the balloon's would.
void TestMainWindow::withoutTrayHost()
{
    QFETCH(bool, bTrayHost);
    UrlCatcher urls; // no browser from a test
    // QPointer lets the list reveal a notifications object that has since been destroyed, as a
    // null entry.
    QList<QPointer<FakeDesktopNotifications>> desktops;
    PlatformOverride platform;
    // Each object the factory creates is recorded; the checks below expect none with a tray host
    // and exactly one without.
    platform.setDesktopNotifications([&desktops] {
        auto pDesktop = std::make_unique<FakeDesktopNotifications>();
        desktops.append(pDesktop.get());
        return pDesktop;
    });
    auto pWindow = makeWindow();
    // The host's presence is set after the window exists, so the window must learn it when it uses
    // the tray, not only at construction.
    m_pFixture->m_pTray->setHostPresent(bTrayHost);
    // A second notifier, outside the window, that shows its balloons through the window's balloons
    // object.
    WidgetNotifier notifier;
    notifier.setBalloons(pWindow->balloons());
    pWindow->show();

    TitleBar* pStrip = pWindow->findChild<TitleBar*>();
    // The right-click at (300, 20) falls inside the title strip; its global position is computed
    // from the same point.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(300, 20),
                                 pStrip->mapToGlobal(QPoint(300, 20)));
    QApplication::sendEvent(pStrip, &rightClick);
    // The tray menu opens on the strip's right-click only when there is no tray host to open it
    // from.
    QCOMPARE(menuOf(*pWindow)->isVisible(), !bTrayHost);
    menuOf(*pWindow)->hide();

    m_pFixture->m_pTray->m_balloons.clear();
    // Two balloons come in a row: the window's update balloon and the outside notifier's.
    ZeqAgentCtrlMgr::getInstance()->slotHandleResults(UPDATE_AVAILABLE, "Wendo 100");
    notifier.showBalloon("Title", "Text");
    // With a host, both balloons reach the tray; without one, neither does.
    QCOMPARE(m_pFixture->m_pTray->m_balloons.size(), bTrayHost ? 2 : 0);
    // The notifications object is created only when it is first needed, and only once.
    QCOMPARE(desktops.size(), bTrayHost ? 0 : 1);
    if (!bTrayHost) {
        QCOMPARE(desktops.first()->m_notices.size(), 2);
        QCOMPARE(desktops.first()->m_notices.first().sTitle, QString("Wendo 100"));
        QCOMPARE(desktops.first()->m_notices.first().sText, QString("Update available"));
        // The update notice stays for 10000 ms.
        QCOMPARE(desktops.first()->m_notices.first().nTimeoutMs, 10000);
        QCOMPARE(desktops.first()->m_notices.last().sText, QString("Text"));
    }

    // With a host, the close button hides the window into the tray; without one, it minimises, so
    // the window counts as visible and minimised.
    pStrip->findChild<QPushButton*>("btn_close")->click();
    QCOMPARE(pWindow->isVisible(), !bTrayHost);
    QCOMPARE(pWindow->isMinimized(), !bTrayHost);
    // Minimised counts as out of sight, as hidden in the tray does: the sync balloon comes.
    ZeqAgentCtrlMgr::getInstance()->slotHandleResults(SYNC_SUCCESS, QString());
    const int nShown =
        bTrayHost ? m_pFixture->m_pTray->m_balloons.size() : desktops.first()->m_notices.size();
    // Two earlier balloons plus the sync one make three, whichever way they are shown.
    QCOMPARE(nShown, 3);
    // The last balloon or notice is made an update one, because its click is the one that leads to
    // the device tab.
    ZeqAgentCtrlMgr::getInstance()->slotHandleResults(UPDATE_AVAILABLE, "Wendo 100");

    // The balloon's click (a notice's, without a tray) brings the window back, on the device tab.
    QSignalSpy tabAsked(ZeqAgentCtrlMgr::getInstance(), &ZeqAgentCtrlMgr::tabMyDevice);
    // With a host the tray balloon is clicked; without one, the desktop notice is clicked.
    if (bTrayHost)
        m_pFixture->m_pTray->clickMessage();
    else
        desktops.first()->click();
    QVERIFY(pWindow->isVisible());
    QVERIFY(!pWindow->isMinimized());
    QCOMPARE(tabAsked.count(), 1);
}

void TestMainWindow::signInItem()
{
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    auto pWindow = makeWindow();
    QAction* pSign = action(*pWindow, "actionSignIn");

    // "Sign in" only brings the window with its sign-in page.
    pSign->trigger();
    QVERIFY(pWindow->isVisible());
    QCOMPARE(pageOf(*pWindow), QString("signin"));
    // Choosing Sign in before any sign-in starts no session.
    QCOMPARE(pCtrl->currentSession(), QString());

    // The stored password is set directly, so that signing out can be seen clearing it.
    UiFixture::setValue("LOGIN", "password", "c2VjcmV0");
    pCtrl->slotHandleResults(LOGIN_SUCCESS, "S9");
    // The window is hidden first, to show that Sign out also brings it back.
    pWindow->hide();
    QCOMPARE(pSign->text(), QString("Sign out"));
    pSign->trigger();
    QVERIFY(pWindow->isVisible());
    QCOMPARE(pCtrl->currentSession(), QString());
    // Signing out empties the stored password.
    QCOMPARE(UiFixture::value("LOGIN", "password"), QString());
    QCOMPARE(pageOf(*pWindow), QString("signin"));
    QCOMPARE(pSign->text(), QString("Sign in"));
}

// The update offer that the automatic check opened is still up when the rider picks "Sign out" in the
// tray: the window comes, the account stays signed in under the dialog, and nothing is said. Once the
// dialog has closed the same item signs out.
void TestMainWindow::signOutWaitsForTheUpdateDialog()
{
    // The program's own opener, which knows an update dialog by the open windows.
    struct OpenerScope {
        // Installs the program's opener for this test only; the destructor removes it again on
        // every return, including a failed check's early one.
        OpenerScope() { DialogOpener::setInstance(&opener); }
        ~OpenerScope() { DialogOpener::setInstance(nullptr); }
        UpdateDialogOpener opener;
    } openerScope;
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    auto pWindow = makeWindow();
    QAction* pSign = action(*pWindow, "actionSignIn");
    // Sign-in, a plugged device and its update setting together make the automatic check below
    // open the update offer.
    pCtrl->slotHandleResults(LOGIN_SUCCESS, "S8");
    UiFixture::plugDevice(true);
    UiFixture::setValue("0123456789ABCDEF", "update", "true");
    pWindow->show();
    QCOMPARE(pageOf(*pWindow), QString("signedin"));
    // A guarded pointer shows whether the signed-in page was destroyed and rebuilt while the offer
    // was up.
    QPointer<ZeqAgentInfoWidget> pPage = pWindow->findChild<ZeqAgentInfoWidget*>();

    bool bOfferSeen = false;
    // The zero-delay timer fires inside the offer's own nested event loop. That lets this code
    // hide the window, choose Sign out and then close the offer, all while the offer is up.
    QTimer::singleShot(0, [&] {
        QDialog* pOffer = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        bOfferSeen = pOffer && pOffer->accessibleName() == "NewUpdateAvailableDialog";
        pWindow->hide();
        pSign->trigger();
        if (pOffer)
            pOffer->reject();
    });
    // Notices from the setup are dropped, so the check below sees only what the sign-out did.
    m_pFixture->m_notifier.m_notices.clear();
    // Returns only after the offer has closed, since the offer runs modally inside this call.
    pCtrl->slotHandleResults(MAP_CHECKSUCCESS, "AutoCheck");
    QVERIFY(bOfferSeen);
    // The Sign out chosen under the offer only brought the window back: the session, the page and
    // the item text are unchanged.
    QVERIFY(pWindow->isVisible());
    QCOMPARE(pCtrl->currentSession(), QString("S8"));
    QCOMPARE(pageOf(*pWindow), QString("signedin"));
    QVERIFY(pPage);
    QCOMPARE(pSign->text(), QString("Sign out"));
    QVERIFY(m_pFixture->m_notifier.m_notices.isEmpty());

    // With no dialog open any more, the same item signs out.
    pSign->trigger();
    QCOMPARE(pCtrl->currentSession(), QString());
    QCOMPARE(pageOf(*pWindow), QString("signin"));
}

void TestMainWindow::websiteItem()
{
    UrlCatcher urls;
    auto pWindow = makeWindow();
    action(*pWindow, "actionWebsite")->trigger();
    QCOMPARE(urls.m_lstUrls.size(), 1);
    // Without a session the item opens the plain site address.
    QCOMPARE(urls.m_lstUrls.at(0).toString(), ShareWebLauncher::builtInSite(QUORVANE));

    ZeqAgentCtrlMgr::getInstance()->slotHandleResults(LOGIN_SUCCESS, "S3");
    action(*pWindow, "actionWebsite")->trigger();
    QCOMPARE(urls.m_lstUrls.size(), 2);
    // With a session it opens the launcher path on the same site, followed by a query.
    QVERIFY(urls.m_lstUrls.at(1).toString().startsWith(ShareWebLauncher::builtInSite(QUORVANE) +
                                                       "/login/agentLauncher?"));
}

// The tray's web-site item while signed in, with a browser that runs sandboxed (it reads no hidden folder
// and has the network): the site's dashboard arrives signed in, with the query the site expects, and the
// browser's command line holds nothing of the account.
void TestMainWindow::websiteItemInASandboxedBrowser()
{
    TestHttpServer site;
    QVERIFY(site.start());
    // Every request gets a 200 answer with the body "dashboard".
    site.setHandler([](const TestHttpServer::Request&) { return TestHttpServer::Answer::ok("dashboard"); });
    UiFixture::setValue("URL", QUORVANE ? "QuorvaneWendo" : "ZeqShare", site.url("/").chopped(1));
    SandboxedBrowser browser;
    // The test stops here when no sandboxed browser can be prepared.
    QVERIFY(browser.isValid());
    PlatformOverride desktop;
    desktop.setUrlLauncher(nullptr); // the desktop's own, not the fixture's recorder
    auto pWindow = makeWindow();
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    pCtrl->slotHandleResults(LOGIN_SUCCESS, "S5");
    action(*pWindow, "actionWebsite")->trigger();
    // A real browser is started, so the wait allows up to 60 seconds.
    QVERIFY(site.waitForRequests(1, 60000));
    // The expected address is built from the session and account that the sign-in left in the
    // controller.
    const QUrl expected(ShareWebLauncher::launcherAddress(QUORVANE, pCtrl->currentSession(),
                                                          pCtrl->currentUser(), pCtrl->currentPassword(),
                                                          ShareWebLauncher::DASHBOARD),
                        QUrl::StrictMode);
    // The request target is the path and query only, so scheme and host are removed before
    // comparing.
    QCOMPARE(site.lastRequest().target, expected.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority));
    QVERIFY(browser.waitForRuns(1, 60000));
    // The browser ran once and saw a 200 status.
    QCOMPARE(browser.lastStatuses(), QStringList{"200"});
    // The encoded query, which holds the account's data, appears nowhere in the browser's
    // arguments.
    QVERIFY(!browser.arguments().join('\n').contains(expected.query(QUrl::FullyEncoded)));
}

// ---- strips and about box ----

void TestMainWindow::titleAndBottomStrips()
{
    UiFixture::setValue("AGENT", "version", "2.4.1");
    auto pWindow = makeWindow();
    TitleBar* pTitle = pWindow->findChild<TitleBar*>();
    // Both strips are 800 pixels wide: the title strip is 46 pixels high and the bottom strip 61.
    QCOMPARE(pTitle->size(), QSize(800, 46));
    // The title strip shows the stored version in parentheses.
    QCOMPARE(pTitle->findChild<QLabel*>("lab_version")->text(), QString("(2.4.1)"));
    BottomBar* pBottom = pWindow->findChild<BottomBar*>();
    QCOMPARE(pBottom->size(), QSize(800, 61));
    QPushButton* pLogout = pBottom->findChild<QPushButton*>("btn_logout");
    // The logout button is hidden until a sign-in succeeds.
    QVERIFY(pLogout->isHidden());

    ZeqAgentCtrlMgr::getInstance()->slotHandleResults(LOGIN_SUCCESS, "S4");
    QVERIFY(!pLogout->isHidden());
    pLogout->click(); // signs out through the controller
    QVERIFY(pLogout->isHidden());
    QCOMPARE(pageOf(*pWindow), QString("signin"));
    QCOMPARE(ZeqAgentCtrlMgr::getInstance()->currentSession(), QString());

    UiFixture::setValue("AGENT", "version", "");
    // A new title strip reads the version when it is constructed, so an empty version shows as
    // "()".
    TitleBar emptyVersion(nullptr);
    QCOMPARE(emptyVersion.findChild<QLabel*>("lab_version")->text(), QString("()"));
}

void TestMainWindow::aboutBox()
{
    UiFixture::setValue("AGENT", "version", "2.4.1");
    // The about box shows both stored strings exactly as written.
    UiFixture::setValue("AGENT", "release", "2024/05/01");
    AboutDialog about;
    QCOMPARE(about.findChild<QLabel*>("label_version")->text(), QString("2.4.1"));
    QCOMPARE(about.findChild<QLabel*>("label_release")->text(), QString("2024/05/01"));
    QCOMPARE(about.windowTitle(), QString("About WendoAgent"));
    // With WA_QuitOnClose off, closing the box can never end the program as the last visible
    // window.
    QVERIFY(!about.testAttribute(Qt::WA_QuitOnClose));
    // The title bar has no context-help button.
    QVERIFY(!(about.windowFlags() & Qt::WindowContextHelpButtonHint));

    // Opened from the tray while the window is hidden; "OK" ends it and the program goes on.
    auto pWindow = makeWindow();
    pWindow->hide();
    bool bSeen = false;
    // Runs inside the modal box's event loop, where the box is the active modal widget, and
    // presses its OK.
    QTimer::singleShot(0, [&bSeen]() {
        AboutDialog* pBox = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        bSeen = pBox && pBox->isVisible();
        if (pBox)
            pBox->findChild<QPushButton*>("btn_ok")->click();
    });
    // The trigger returns only after the box has closed.
    action(*pWindow, "actionAbout")->trigger();
    QVERIFY(bSeen);
    // The tray icon is still there, so closing the box did not end the program.
    QVERIFY(m_pFixture->m_pTray->isVisible());
}

// ---- window drag ----

void TestMainWindow::drag_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("moves");
    QTest::newRow("left button drags") << int(Qt::LeftButton) << true;
    QTest::newRow("right button does not") << int(Qt::RightButton) << false;
}

void TestMainWindow::drag()
{
    QFETCH(int, button);
    QFETCH(bool, moves);

    UiFixture::rememberAccount("rider@example.com", "secret"); // the welcome view: nothing above the picture
    auto pWindow = makeWindow();
    // The window is placed at (100, 100) before it is shown.
    pWindow->move(100, 100);
    pWindow->show();
    // The window is waited for until it is exposed, so that the coordinate mapping below uses its
    // real screen position.
    QVERIFY(QTest::qWaitForWindowExposed(pWindow.get()));
    const QPoint start = pWindow->pos();
    // Whatever child lies at (400, 100) on the welcome view receives the synthetic mouse events.
    QWidget* pTarget = pWindow->childAt(400, 100);
    QVERIFY(pTarget);
    const QPoint local = pTarget->mapFrom(pWindow.get(), QPoint(400, 100));
    const QPoint global = pTarget->mapToGlobal(local);
    // The int column is turned back into a mouse button.
    const Qt::MouseButton eButton = Qt::MouseButton(button);

    // Events are sent straight to the child, as a real press, move and release would reach it.
    QMouseEvent press(QEvent::MouseButtonPress, local, global, eButton, eButton, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &press);
    // During the move the button is held, which is given in the buttons argument, and the pointer
    // travels by (30, 20).
    QMouseEvent move(QEvent::MouseMove, local + QPoint(30, 20), global + QPoint(30, 20), Qt::NoButton,
                     eButton, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, local + QPoint(30, 20), global + QPoint(30, 20), eButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &release);

    // A left-button drag moves the window by the pointer's path. A start of (100, 100), for
    // example, becomes (130, 120); the right button leaves it unchanged.
    QCOMPARE(pWindow->pos(), moves ? start + QPoint(30, 20) : start);
    // After the release a move alone does nothing.
    QMouseEvent later(QEvent::MouseMove, local + QPoint(60, 60), global + QPoint(60, 60), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    // A move with no button held must not move the window.
    QApplication::sendEvent(pTarget, &later);
    QCOMPARE(pWindow->pos(), moves ? start + QPoint(30, 20) : start);
}

// ---- language ----

void TestMainWindow::languageChange()
{
    auto pWindow = makeWindow();
    QTranslator translator;
    // TEST_QM_DIR is defined by the build; the test fails here if the catalogue cannot be loaded.
    QVERIFY(translator.load(QString(TEST_QM_DIR) + "/ui_test_de.qm"));
    // Installing a translator posts LanguageChange events, so the new texts appear only after the
    // event loop runs; hence the polling compare.
    QCoreApplication::installTranslator(&translator);
    // The window title keeps its surrounding spaces, and the language's name is added in
    // parentheses.
    QTRY_COMPARE(pWindow->windowTitle(), QString(" WendoAgent (de) "));
    QCOMPARE(action(*pWindow, "actionOpen")->text(), QString("WendoAgent \u00f6ffnen"));
    QCOMPARE(action(*pWindow, "actionSignIn")->text(), QString("Anmelden"));
    Login_fbWidget* pPage = pWindow->findChild<Login_fbWidget*>();
    QCOMPARE(pPage->findChild<QLineEdit*>("txt_email")->placeholderText(), QString("E-Mail-Adresse"));
    QCOMPARE(pPage->findChild<QCheckBox*>("check_remember")->text(), QString("Angemeldet bleiben"));
    // The placeholder's translation keeps the button off, the English text no longer does.
    pPage->findChild<QLineEdit*>("txt_pwd")->setText("pw");
    pPage->findChild<QLineEdit*>("txt_email")->setText("E-Mail-Adresse");
    QVERIFY(!pPage->findChild<QPushButton*>("btn_login")->isEnabled());
    pPage->findChild<QLineEdit*>("txt_email")->setText("E-Mail Address");
    QVERIFY(pPage->findChild<QPushButton*>("btn_login")->isEnabled());
    // Removing the translator brings back the English texts, again through posted events.
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(action(*pWindow, "actionSignIn")->text(), QString("Sign in"));
    QCOMPARE(pWindow->windowTitle(), QString(" WendoAgent "));
}

// ---- exit ----

void TestMainWindow::exitEndsTheLoop()
{
    // With no delay, Exit becomes enabled right after the start.
    AgentTiming::set(AgentTiming::EXIT_ENABLE, 0);
    auto pWindow = makeWindow();
    // Guarded pointers show whether exiting destroyed the tray icon and the menu.
    QPointer<FakeTrayIcon> pTray = m_pFixture->m_pTray;
    QPointer<QMenu> pMenu = menuOf(*pWindow);
    QTRY_VERIFY(action(*pWindow, "actionExit")->isEnabled());
    // The trigger is queued, so it runs inside the exec below; Exit must end that loop.
    QTimer::singleShot(0, [&]() { action(*pWindow, "actionExit")->trigger(); });
    // Exit ends the application's event loop with return code 0.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!pTray);
    QVERIFY(!pMenu);
    // The window object itself survives, owned by the test, but its strips, page and layout are
    // gone.
    QVERIFY(!pWindow->findChild<TitleBar*>());
    QVERIFY(!pWindow->findChild<BottomBar*>());
    QVERIFY(!pWindow->findChild<Login_fbWidget*>());
    QVERIFY(!pWindow->layout());
    // Results after the exit find nothing to update.
    ZeqAgentCtrlMgr::getInstance()->slotHandleResults(LOGIN_SUCCESS, "late");
}

// A message box open above a page when "Exit" is chosen: the box is closed first and its nested loop
// returns while the page still exists.
void TestMainWindow::exitClosesModalDialogFirst()
{
    AgentTiming::set(AgentTiming::EXIT_ENABLE, 0);
    auto pWindow = makeWindow();
    QTRY_VERIFY(action(*pWindow, "actionExit")->isEnabled());
    // A guarded pointer reports whether the sign-in page still exists at each point.
    QPointer<Login_fbWidget> pPage = pWindow->findChild<Login_fbWidget*>();
    QVERIFY(pPage);

    bool bReturned = false;
    bool bPageAliveOnReturn = false;
    bool bBoxClosed = false;
    // With the page as context, the functor is dropped if the page is destroyed before the timer
    // fires.
    QTimer::singleShot(0, pPage, [&]() {
        // The box is a child of the page, so deleting the page would also delete the box.
        QMessageBox box(QMessageBox::NoIcon, "Busy", "Working", QMessageBox::Ok, pPage);
        // Queued so that it fires inside the box's own exec loop, while the box is up.
        QTimer::singleShot(0, [&]() { action(*pWindow, "actionExit")->trigger(); });
        box.exec();
        bReturned = true;
        // Read after exec has returned, to show that Exit closed the box, not just its loop.
        bBoxClosed = !box.isVisible();
        // The page must still exist when the box's loop returns.
        bPageAliveOnReturn = !pPage.isNull();
    });
    // The outer loop ends with code 0 only after the box's loop has returned.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(bReturned);
    QVERIFY(bBoxClosed);
    QVERIFY(bPageAliveOnReturn);
    QVERIFY(!pPage); // and gone once every loop had ended
}

// Creates the application object and runs every private slot in the order declared.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
