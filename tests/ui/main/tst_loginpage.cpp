/*
 * Tests the sign-in page Login_fbWidget through its child widgets, found by object name, against
 * the ZeqAgentCtrlMgr singleton. A spy records the manager's emitLogin, and the server's answer is
 * played by calling slotHandleResults directly. initTestCase builds one UiFixture for the whole
 * run, set by the QUORVANE build flag, and checks that the manager reports that brand and English.
 * init resets the fixture and clears the spy before each test, so settings written with
 * UiFixture::setValue before makePage are what a fresh page reads. Opened pages are caught by a
 * UrlCatcher, or by a DesktopHandlerStub first on PATH, and expected addresses are built from
 * site() so the same tests hold for either brand.
 */
#include "controller/ShareWebLauncher.h"
#include "core/JsonHelper.h"
#include "support/DesktopHandlerStub.h"
#include "support/UiFixture.h"
#include "ui/main/Login_fbWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

#ifdef WENDO_TEST_QUORVANE
// True only when built with WENDO_TEST_QUORVANE; it picks the brand for the fixture, for site()
// and for which URL key forgotPassword configures.
const bool QUORVANE = true;
#else
const bool QUORVANE = false;
#endif

class TestLoginPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void initialState_data();
    void initialState();
    void buttonEnabling_data();
    void buttonEnabling();
    void invalidAddressLine();
    void signInRequest();
    void rememberMe_data();
    void rememberMe();
    void rememberStoresWhatWasSent();
    void errorLine();
    void anyResultEnablesButton_data();
    void anyResultEnablesButton();
    void verificationPage();
    void forgotPassword_data();
    void forgotPassword();
    void termsAndPrivacy_data();
    void termsAndPrivacy();
    void pageTheDesktopCannotOpen_data();
    void pageTheDesktopCannotOpen();
    void selectionEmptiesOnlyPlaceholder_data();
    void selectionEmptiesOnlyPlaceholder();
    void returnInPassword_data();
    void returnInPassword();
    void clearInputs_data();
    void clearInputs();

private:
    // One freshly built page; the child pointers are looked up by object name and belong to
    // pWidget, so they are valid only while pWidget lives, and a name not found leaves a null
    // pointer.
    struct Page {
        std::unique_ptr<Login_fbWidget> pWidget;
        QLineEdit* pEmail;
        QLineEdit* pPassword;
        QPushButton* pButton;
        QCheckBox* pRemember;
        QLabel* pError;
        QLabel* pInvalid;
    };
    // Each call builds a new widget, so it reads the settings as they stand at that moment; tests
    // seed settings first and build the page after.
    static Page makePage();
    // The brand's built-in site address; every expected URL in the data functions is derived from
    // it, so no row names a brand's host directly.
    static QString site();

    // Created once in initTestCase and reset before each test by init.
    std::unique_ptr<UiFixture> m_pFixture;
    // Records every emitLogin; at(0).at(0) is the first emission's first argument, the request as
    // a JSON string.
    std::unique_ptr<QSignalSpy> m_pLoginSpy;
};

void TestLoginPage::initTestCase()
{
    m_pFixture.reset(new UiFixture(QUORVANE));
    // The expected texts below are English and the brand decides the site, as in the
    // "?language=en" suffix of termsAndPrivacy.
    QCOMPARE(ZeqAgentCtrlMgr::getInstance()->isQuorvane(), QUORVANE);
    QCOMPARE(ZeqAgentCtrlMgr::getInstance()->langCode(), QString("en"));
    // Spies on the singleton's instance, so every test sees emitLogin from the same object
    // whatever page it builds.
    m_pLoginSpy.reset(new QSignalSpy(ZeqAgentCtrlMgr::getInstance(), &ZeqAgentCtrlMgr::emitLogin));
}

void TestLoginPage::init()
{
    m_pFixture->reset();
    // Clearing here keeps the counts compared against 1 and 0 in signInRequest and
    // returnInPassword to this test's clicks alone.
    m_pLoginSpy->clear();
}

TestLoginPage::Page TestLoginPage::makePage()
{
    Page page;
    page.pWidget.reset(new Login_fbWidget());
    page.pEmail = page.pWidget->findChild<QLineEdit*>("txt_email");
    page.pPassword = page.pWidget->findChild<QLineEdit*>("txt_pwd");
    page.pButton = page.pWidget->findChild<QPushButton*>("btn_login");
    page.pRemember = page.pWidget->findChild<QCheckBox*>("check_remember");
    page.pError = page.pWidget->findChild<QLabel*>("label_error");
    page.pInvalid = page.pWidget->findChild<QLabel*>("label_invaild");
    return page;
}

QString TestLoginPage::site()
{
    return ShareWebLauncher::builtInSite(QUORVANE);
}

// Each row pairs a stored AutoLogin value with a stored user; only "true" checks the box, as
// compared in initialState.
void TestLoginPage::initialState_data()
{
    QTest::addColumn<QString>("autoLogin");
    QTest::addColumn<QString>("user");
    QTest::newRow("nothing stored") << ""
                                    << "";
    QTest::newRow("remembered") << "true"
                                << "rider@example.com";
    QTest::newRow("not remembered") << "false"
                                    << "";
}

void TestLoginPage::initialState()
{
    QFETCH(QString, autoLogin);
    QFETCH(QString, user);
    UiFixture::setValue("LOGIN", "AutoLogin", autoLogin);
    UiFixture::setValue("LOGIN", "user", user);

    Page page = makePage();
    // Minimum and maximum equal, so the page has one fixed size of 800 by 510.
    QCOMPARE(page.pWidget->minimumSize(), QSize(800, 510));
    QCOMPARE(page.pWidget->maximumSize(), QSize(800, 510));
    QCOMPARE(page.pEmail->text(), user);
    QCOMPARE(page.pEmail->placeholderText(), QString("E-Mail Address"));
    QCOMPARE(page.pPassword->placeholderText(), QString("Password"));
    QCOMPARE(page.pPassword->echoMode(), QLineEdit::Password);
    QCOMPARE(page.pRemember->isChecked(), autoLogin == "true");
    // The button starts disabled even with a remembered user, because the password field is empty.
    QVERIFY(!page.pButton->isEnabled());
    QVERIFY(page.pError->isHidden());
    QVERIFY(page.pInvalid->isHidden());
}

// The button rule: both fields non-empty and neither equal to its own placeholder text; the
// compare is case-sensitive, so "e-mail address" with "password" enables, and no address format is
// checked.
void TestLoginPage::buttonEnabling_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("both filled") << "rider@example.com"
                                 << "pw" << true;
    QTest::newRow("address without @ still signs in") << "rider"
                                                      << "pw" << true;
    QTest::newRow("no address") << ""
                                << "pw" << false;
    QTest::newRow("no password") << "rider@example.com"
                                 << "" << false;
    QTest::newRow("address is the placeholder text") << "E-Mail Address"
                                                     << "pw" << false;
    QTest::newRow("password is the placeholder text") << "rider@example.com"
                                                      << "Password" << false;
    QTest::newRow("placeholder in other case") << "e-mail address"
                                               << "password" << true;
}

void TestLoginPage::buttonEnabling()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(bool, enabled);
    Page page = makePage();
    page.pEmail->setText(email);
    page.pPassword->setText(password);
    QCOMPARE(page.pButton->isEnabled(), enabled);
}

void TestLoginPage::invalidAddressLine()
{
    Page page = makePage();
    page.pWidget->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.pWidget.get()));
    page.pEmail->setFocus();
    // Typed key by key and ended with Return so the widget's own input handling decides when the
    // invalid line shows.
    QTest::keyClicks(page.pEmail, "rider.example.com");
    QTest::keyClick(page.pEmail, Qt::Key_Return);
    QVERIFY(page.pInvalid->isVisible());
    page.pPassword->setText("pw");
    // The invalid line does not block the button: an address without "@" still signs in.
    QVERIFY(page.pButton->isEnabled());
    QTest::keyClick(page.pEmail, Qt::Key_End);
    QTest::keyClicks(page.pEmail, "@x");
    QTest::keyClick(page.pEmail, Qt::Key_Return);
    QVERIFY(!page.pInvalid->isVisible());
}

// User and password go into the request as they are typed; quotes and backslashes stay intact.
void TestLoginPage::signInRequest()
{
    Page page = makePage();
    const QString sUser = "a\"b\\c@example.com";
    const QString sPassword = "p\"w\\}{,:";
    page.pEmail->setText(sUser);
    page.pPassword->setText(sPassword);
    // Shown first so that the click's hiding of the error line can be seen.
    page.pError->show();
    page.pButton->click();
    QCOMPARE(m_pLoginSpy->count(), 1);
    bool bOk = false;
    // Parsing back the JSON proves the quotes, backslash and braces were escaped, not spliced into
    // the text.
    const QVariantMap request = JsonHelper().parse(m_pLoginSpy->at(0).at(0).toString(), &bOk);
    QVERIFY(bOk);
    QCOMPARE(request.value("user").toString(), sUser);
    QCOMPARE(request.value("password").toString(), sPassword);
    // Exactly two members: nothing else travels with the sign-in request.
    QCOMPARE(request.size(), 2);
    QVERIFY(!page.pButton->isEnabled());
    QVERIFY(page.pError->isHidden());
    // The password in clear never reaches the fixture's log.
    QVERIFY(!m_pFixture->log().contains(sPassword.toUtf8()));
}

// Rows cover success with and without the box checked and three failing outcomes; "-" means the
// seeded value must still be there.
void TestLoginPage::rememberMe_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("user");     // expected stored values, "-" for untouched
    QTest::addColumn<QString>("password"); // clear; stored scrambled
    QTest::addColumn<QString>("autoLogin");
    QTest::addColumn<QString>("len");

    QTest::newRow("remember") << true << int(LOGIN_SUCCESS) << "rider@example.com"
                              << "abcde"
                              << "true"
                              << "5";
    // Unchecked success empties user and password and writes AutoLogin "false", but len keeps the
    // seeded "9".
    QTest::newRow("forget keeps old len") << false << int(LOGIN_SUCCESS) << ""
                                          << ""
                                          << "false"
                                          << "9";
    QTest::newRow("failure stores nothing") << true << int(LOGIN_ERROR) << "-"
                                            << "-"
                                            << "-"
                                            << "-";
    QTest::newRow("refusal stores nothing") << true << int(LOGIN_REJECTED) << "-"
                                            << "-"
                                            << "-"
                                            << "-";
    QTest::newRow("no connection stores nothing") << false << int(LOGIN_INTERNETERROR) << "-"
                                                  << "-"
                                                  << "-"
                                                  << "-";
}

void TestLoginPage::rememberMe()
{
    QFETCH(bool, checked);
    QFETCH(int, status);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, autoLogin);
    QFETCH(QString, len);
    // Catches the verification page that a LOGIN_REJECTED result opens, so that row opens nothing
    // outside the test.
    UrlCatcher urls; // a refusal opens a page
    UiFixture::setValue("LOGIN", "user", "old@example.com");
    UiFixture::setValue("LOGIN", "password", "b2xk");
    UiFixture::setValue("LOGIN", "AutoLogin", "old");
    // Seeded old values make any write visible; "9" differs from the 5 a stored "abcde" would
    // give.
    UiFixture::setValue("LOGIN", "len", "9");

    Page page = makePage();
    page.pRemember->setChecked(checked);
    page.pEmail->setText("rider@example.com");
    page.pPassword->setText("abcde");
    page.pButton->click();
    // Plays the server's answer to the click just made, with "S1" as the result text.
    ZeqAgentCtrlMgr::getInstance()->slotHandleResults(ACTION_STATUS(status), "S1");

    QCOMPARE(UiFixture::value("LOGIN", "user"), user == "-" ? QString("old@example.com") : user);
    QCOMPARE(UiFixture::value("LOGIN", "password"),
             password == "-" ? QString("b2xk") : ZeqAgentCtrlMgr::scramblePassword(password));
    QCOMPARE(UiFixture::value("LOGIN", "AutoLogin"), autoLogin == "-" ? QString("old") : autoLogin);
    QCOMPARE(UiFixture::value("LOGIN", "len"), len == "-" ? QString("9") : len);
    // Only the first five characters, the stored len, are compared, since the unscrambled text may
    // run longer than the password.
    if (status == LOGIN_SUCCESS && checked)
        QCOMPARE(ZeqAgentCtrlMgr::unscramblePassword(UiFixture::value("LOGIN", "password")).left(5),
                 QString("abcde"));
}

// The fields changed while the answer was on its way: the account that signed in is remembered.
void TestLoginPage::rememberStoresWhatWasSent()
{
    Page page = makePage();
    page.pRemember->setChecked(true);
    page.pEmail->setText("rider@example.com");
    page.pPassword->setText("right-one");
    page.pButton->click();
    page.pEmail->setText("typo@example.com");
    page.pPassword->setText("wrong");
    // The answer arrives after both fields were edited; what is stored must be what the click
    // sent.
    ZeqAgentCtrlMgr::getInstance()->slotHandleResults(LOGIN_SUCCESS, "S1");
    QCOMPARE(UiFixture::value("LOGIN", "user"), QString("rider@example.com"));
    QCOMPARE(UiFixture::value("LOGIN", "password"), ZeqAgentCtrlMgr::scramblePassword("right-one"));
    // "9" is the length of "right-one", the sent password, not of "wrong".
    QCOMPARE(UiFixture::value("LOGIN", "len"), QString("9"));
}

void TestLoginPage::errorLine()
{
    Page page = makePage();
    page.pEmail->setText("rider@example.com");
    page.pPassword->setText("wrong");
    page.pButton->click();
    // A failing answer with an empty result text still brings the error line and keeps both fields
    // as typed.
    ZeqAgentCtrlMgr::getInstance()->slotHandleResults(LOGIN_ERROR, QString());
    QVERIFY(!page.pError->isHidden());
    QCOMPARE(page.pError->text(),
             QString("The e-mail address and the password are incorrect. Please try again."));
    QCOMPARE(page.pEmail->text(), QString("rider@example.com"));
    QCOMPARE(page.pPassword->text(), QString("wrong"));
    QVERIFY(page.pButton->isEnabled());
    // The next attempt hides it again.
    page.pButton->click();
    QVERIFY(page.pError->isHidden());
}

// Rows vary the fields and the status; the status need not belong to sign-in.
void TestLoginPage::anyResultEnablesButton_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("filled, another action's result") << "rider@example.com"
                                                     << "pw" << int(ENUMDEV_ERROR) << true;
    QTest::newRow("filled, sign-in error") << "rider@example.com"
                                           << "pw" << int(LOGIN_ERROR) << true;
    // After a sign-out the fields are empty: the result must not open the way to an empty sign-in.
    QTest::newRow("empty, signed out") << ""
                                       << "" << int(LOGOUT_SUCCESS) << false;
    QTest::newRow("no password, another action's result") << "rider@example.com"
                                                          << "" << int(ENUMDEV_ERROR) << false;
}

// A result ends an attempt; the button then follows the fields' rule.
void TestLoginPage::anyResultEnablesButton()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(int, status);
    QFETCH(bool, enabled);
    Page page = makePage();
    page.pEmail->setText(email);
    page.pPassword->setText(password);
    // Disabled by hand, as a click leaves the button while the attempt runs.
    page.pButton->setEnabled(false); // as the attempt left it
    // Any result re-applies the fields' rule: filled fields enable the button, and empty or
    // partial ones keep it disabled.
    ZeqAgentCtrlMgr::getInstance()->slotHandleResults(ACTION_STATUS(status), QString());
    QCOMPARE(page.pButton->isEnabled(), enabled);
}

void TestLoginPage::verificationPage()
{
    UrlCatcher urls;
    Page page = makePage();
    const QString sUser = "a+b&c=d@example.com";
    // The address holds "+", "&" and "=", and the password's Base64 form holds "+" and "="; all
    // must reach the query unaltered.
    const QString sPassword = "\?\?>\u00e9"; // Base64 "Pz8+6Q==": "+" and "=" must survive the query
    page.pEmail->setText(sUser);
    page.pPassword->setText(sPassword);
    page.pButton->click();
    // A refusal opens the verification page instead of showing the error line.
    ZeqAgentCtrlMgr::getInstance()->slotHandleResults(LOGIN_REJECTED, QString());

    QCOMPARE(urls.m_lstUrls.size(), 1);
    const QUrl url = urls.m_lstUrls.at(0);
    QCOMPARE(url.toString(QUrl::RemoveQuery), site() + "/login/verifyWendoAgent");
    // Comparing fully decoded items in order shows email, auth and autoLogin arrive exactly as
    // sent, each value whole.
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0), qMakePair(QString("email"), sUser));
    QCOMPARE(items.at(1), qMakePair(QString("auth"), QString("Pz8+6Q==")));
    QCOMPARE(items.at(2), qMakePair(QString("autoLogin"), QString("true")));
    QVERIFY(page.pError->isHidden());
}

// An empty configured value falls back to the built-in site; a configured one replaces it.
void TestLoginPage::forgotPassword_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("expected");
    QTest::newRow("built-in site") << "" << site() + "/login/forgotpassword";
    QTest::newRow("configured site") << "https://share.example.org"
                                     << "https://share.example.org/login/forgotpassword";
}

void TestLoginPage::forgotPassword()
{
    QFETCH(QString, configured);
    QFETCH(QString, expected);
    // The brand decides which URL key is read; the other key is filled too, to prove it is
    // ignored.
    UiFixture::setValue("URL", QUORVANE ? "QuorvaneWendo" : "ZeqShare", configured);
    // The other brand's address is never used.
    UiFixture::setValue("URL", QUORVANE ? "ZeqShare" : "QuorvaneWendo", "https://other-brand.example");
    UrlCatcher urls;
    Page page = makePage();
    page.pWidget->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.pWidget.get()));
    QLabel* pForgot = page.pWidget->findChild<QLabel*>("label_forgot");
    // A real click on the link text at the label's left.
    const QPoint link(QFontMetrics(pForgot->font()).horizontalAdvance("Forgot") / 2, pForgot->height() / 2);
    QTest::mouseClick(pForgot, Qt::LeftButton, Qt::NoModifier, link);
    QCOMPARE(urls.m_lstUrls.size(), 1);
    QCOMPARE(urls.m_lstUrls.at(0).toString(), expected);
}

void TestLoginPage::termsAndPrivacy_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("expected");
    // The terms row's link comes from the widget itself; both links must map to the brand's site
    // with "?language=en".
    QTest::newRow("terms") << Login_fbWidget::termsAddress() << site() + "/tos?language=en";
    QTest::newRow("privacy") << "https://www.zeqshare.example/policies" << site() + "/policies?language=en";
}

void TestLoginPage::termsAndPrivacy()
{
    QFETCH(QString, link);
    QFETCH(QString, expected);
    UrlCatcher urls;
    Page page = makePage();
    QLabel* pConfirm = page.pWidget->findChild<QLabel*>("label_confirm");
    // The agreement line holds exactly these two links.
    QVERIFY(pConfirm->text().contains("href=\"" + link + "\""));
    // The signal is emitted directly instead of clicking, so rich-text layout positions play no
    // part.
    emit pConfirm->linkActivated(link);
    QCOMPARE(urls.m_lstUrls.size(), 1);
    QCOMPARE(urls.m_lstUrls.at(0).toString(), expected);
    // Guards that site() itself belongs to the brand the test was built for.
    QVERIFY(expected.contains(QUORVANE ? "quorvane" : "zeqshare"));
}

// Each row picks a page and how the stub handler ends, and whether one message box must follow.
void TestLoginPage::pageTheDesktopCannotOpen_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("ending");
    QTest::addColumn<bool>("box");
    QTest::newRow("forgotten password, no browser") << "forgot" << int(DesktopHandlerStub::FAILS) << true;
    QTest::newRow("forgotten password, opened") << "forgot" << int(DesktopHandlerStub::ENDS_WELL) << false;
    QTest::newRow("verification page, no browser") << "verify" << int(DesktopHandlerStub::FAILS) << true;
}

// The page's links through the desktop's real handler (a stub first on PATH): where no browser can be
// started, one box says so and shows the address without its query; where the desktop opened the page,
// nothing is shown.
// The page itself stays as it was.
void TestLoginPage::pageTheDesktopCannotOpen()
{
    QFETCH(QString, page);
    QFETCH(int, ending);
    QFETCH(bool, box);
    DesktopHandlerStub handler({"xdg-open"}, DesktopHandlerStub::STUBS_FIRST,
                               DesktopHandlerStub::Ending(ending));
    QVERIFY(handler.isValid());
    PlatformOverride desktop;
    // With no launcher set, the page goes through the desktop's own opening path, which finds the
    // stub first on PATH.
    desktop.setUrlLauncher(nullptr); // the desktop's own, not the fixture's recorder
    // Long enough that the handler's end decides on any machine; the old value comes back at the end.
    struct HandOver {
        const int nBefore = AgentTiming::ms(AgentTiming::HANDLER_HANDOVER);
        HandOver() { AgentTiming::set(AgentTiming::HANDLER_HANDOVER, 600000); }
        ~HandOver() { AgentTiming::set(AgentTiming::HANDLER_HANDOVER, nBefore); }
    } handOver;
    // Remembered so that the wait further down searches only the log written during this test.
    const int nLogBefore = m_pFixture->log().size();
    Page login = makePage();
    login.pWidget->show();
    QVERIFY(QTest::qWaitForWindowExposed(login.pWidget.get()));
    if (page == "forgot") {
        QLabel* pForgot = login.pWidget->findChild<QLabel*>("label_forgot");
        const QPoint link(QFontMetrics(pForgot->font()).horizontalAdvance("Forgot") / 2,
                          pForgot->height() / 2);
        QTest::mouseClick(pForgot, Qt::LeftButton, Qt::NoModifier, link);
    } else {
        login.pEmail->setText("rider@example.com");
        login.pPassword->setText("secret");
        login.pButton->click();
        // A refusal after the click is what sends the verification page to the handler.
        ZeqAgentCtrlMgr::getInstance()->slotHandleResults(LOGIN_REJECTED, QString());
    }
    QVERIFY(handler.waitForCall("xdg-open", 60000));
    QString sOpened = handler.calls("xdg-open").value(0);
    // The verification page carries the account: the handler gets only the loopback address that serves it
    // once to the rider's browser.
    if (page == "verify") {
        // The handler must get only a loopback address ending in a 43-character token of letters,
        // digits, "_" and "-", never the account's query.
        QVERIFY2(
            QRegularExpression("^http://127\\.0\\.0\\.1:[0-9]+/[A-Za-z0-9_-]{43}$").match(sOpened).hasMatch(),
            qUtf8Printable(sOpened));
        // Replaced by the verification path so that the prefix check and the box text below treat
        // both pages alike.
        sOpened = site() + "/login/verifyWendoAgent?";
    }
    QVERIFY2(sOpened.startsWith(site() +
                                (page == "forgot" ? "/login/forgotpassword" : "/login/verifyWendoAgent?")),
             qUtf8Printable(sOpened));
    // What the handler made of it is in the log, box or no box.
    QTRY_VERIFY_WITH_TIMEOUT(m_pFixture->log().mid(nLogBefore).contains("\"xdg-open\" ended"), 60000);
    QStringList lstBoxes;
    // Each notice is joined as title and text with "|" so the whole list compares in one step.
    for (const RecordingNotifier::Notice& notice : m_pFixture->m_notifier.m_notices)
        lstBoxes << notice.sTitle + "|" + notice.sText;
    // The box shows the page's address without its query: the verification page's carries the password.
    QCOMPARE(lstBoxes,
             box ? QStringList{"WendoAgent|The web page could not be opened. Please check that a web "
                               "browser is installed.\n\n" +
                               sOpened.section('?', 0, 0)}
                 : QStringList());
    QVERIFY(login.pWidget->isVisible());
    QVERIFY(login.pError->isHidden());
    // Runs pending deferred deletions before the locals go out of scope, so objects scheduled with
    // deleteLater during the test go before the stub, the override and the timing are undone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Rows pit typed values against values equal to the placeholders.
void TestLoginPage::selectionEmptiesOnlyPlaceholder_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("emptied");
    QTest::newRow("typed text stays") << "rider@example.com"
                                      << "secret" << false;
    QTest::newRow("placeholder text goes") << "E-Mail Address"
                                           << "Password" << true;
}

// A selection (a drag, a double-click, the focus arriving by Tab) empties a field only while it holds
// its placeholder as text; what the user typed or "Remember me" kept stays.
void TestLoginPage::selectionEmptiesOnlyPlaceholder()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(bool, emptied);
    Page page = makePage();
    page.pWidget->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.pWidget.get()));
    page.pEmail->setText(email);
    // A selection empties the field only when it holds its placeholder as text; the address keeps
    // Normal echo mode either way.
    page.pEmail->setSelection(0, 5);
    QCOMPARE(page.pEmail->text(), emptied ? QString() : email);
    QCOMPARE(page.pEmail->echoMode(), QLineEdit::Normal);

    // Moving into a filled field with Tab selects its text.
    page.pPassword->setText(password);
    page.pEmail->setFocus();
    // Tab into a filled field selects its text, so the same rule applies to the password field.
    QTest::keyClick(page.pEmail, Qt::Key_Tab);
    // QTRY because the focus change may be delivered through the event loop.
    QTRY_VERIFY(page.pPassword->hasFocus());
    QCOMPARE(page.pPassword->text(), emptied ? QString() : password);
    // Emptying a placeholder-filled password field leaves it in Password echo mode.
    QCOMPARE(page.pPassword->echoMode(), QLineEdit::Password);
}

void TestLoginPage::returnInPassword_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("signsIn");
    // With an address typed, the typed password enables the button; with none, it stays disabled.
    QTest::newRow("button enabled") << "rider@example.com" << true;
    QTest::newRow("button disabled") << "" << false;
}

// Return in the password field signs in exactly when the button would.
void TestLoginPage::returnInPassword()
{
    QFETCH(QString, email);
    QFETCH(bool, signsIn);
    Page page = makePage();
    page.pWidget->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.pWidget.get()));
    page.pEmail->setText(email);
    page.pPassword->setFocus();
    // Typed key by key, including the space, which must reach the request unchanged.
    QTest::keyClicks(page.pPassword, "pw 1");
    QCOMPARE(page.pButton->isEnabled(), signsIn);
    QTest::keyClick(page.pPassword, Qt::Key_Return);
    QCOMPARE(m_pLoginSpy->count(), signsIn ? 1 : 0);
    if (signsIn) {
        bool bOk = false;
        const QVariantMap request = JsonHelper().parse(m_pLoginSpy->at(0).at(0).toString(), &bOk);
        QVERIFY(bOk);
        QCOMPARE(request.value("user").toString(), email);
        QCOMPARE(request.value("password").toString(), QString("pw 1"));
        // Return behaves as a click: the button is disabled while the attempt runs.
        QVERIFY(!page.pButton->isEnabled());
    }
}

// The checkbox decides whether clearInputs keeps the address.
void TestLoginPage::clearInputs_data()
{
    QTest::addColumn<bool>("remember");
    QTest::newRow("remember me keeps the address") << true;
    QTest::newRow("otherwise both go") << false;
}

void TestLoginPage::clearInputs()
{
    QFETCH(bool, remember);
    Page page = makePage();
    page.pRemember->setChecked(remember);
    page.pEmail->setText("rider@example.com");
    page.pPassword->setText("secret");
    // Clears the password always, and the address only when "Remember me" is unchecked.
    page.pWidget->clearInputs();
    QCOMPARE(page.pEmail->text(), remember ? QString("rider@example.com") : QString());
    QCOMPARE(page.pPassword->text(), QString());
    // Placeholders stay as they were after the fields are cleared.
    QCOMPARE(page.pEmail->placeholderText(), QString("E-Mail Address"));
    QCOMPARE(page.pPassword->placeholderText(), QString("Password"));
}

// QTEST_MAIN gives a full QApplication, which the shown widgets and real key and mouse events
// need.
QTEST_MAIN(TestLoginPage)
#include "tst_loginpage.moc"
