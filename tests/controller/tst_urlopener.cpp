#include "controller/PasswordScrambler.h"
#include "controller/ShareWebLauncher.h"
#include "controller/UrlOpener.h"
#include "core/AgentTiming.h"
#include "core/Escaping.h"
#include "support/DesktopHandlerStub.h"
#include "support/RecordingNotifier.h"
#include "support/TestFolders.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace
{
// A page that carries no account: shown and logged whole.
const QString g_sPage = "https://www.zeqshare.example/tos?language=en";

const QString g_sSite = "https://www.zeqshare.example";
const QString g_sUser = "rider@example.org";
const QString g_sPassword = "Pa55 w+rd/=";
const QString g_sSession = "f3a91c0e-session";

QString launcherPage()
{
    return ShareWebLauncher::launcherAddress(false, g_sSession, g_sUser, g_sPassword,
                                             ShareWebLauncher::DASHBOARD);
}

// As the sign-in page makes it for an account not verified yet.
QString verificationPage()
{
    return QString("%1/login/verifyWendoAgent?email=%2&auth=%3&autoLogin=true")
        .arg(g_sSite, Escaping::url(g_sUser),
             Escaping::url(QString::fromLatin1(g_sPassword.toLatin1().toBase64())));
}

// Every form of the account that must never leave the agent but to the service.
QStringList accountForms()
{
    const QString sScrambled = PasswordScrambler::scramble(
        QString("username=%1&password=%2&autologin=true&redirectPage=dashboard")
            .arg(ShareWebLauncher::encodeValue(g_sUser), ShareWebLauncher::encodeValue(g_sPassword)));
    const QString sBase64 = QString::fromLatin1(g_sPassword.toLatin1().toBase64());
    return {g_sPassword,
            sBase64,
            Escaping::url(sBase64),
            g_sSession,
            sScrambled,
            ShareWebLauncher::encodeValue(sScrambled),
            QUrl::fromPercentEncoding(ShareWebLauncher::encodeValue(sScrambled).toLatin1())};
}

QString htmlUnescaped(QString sText)
{
    return sText.replace("&quot;", "\"")
        .replace("&#39;", "'")
        .replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&amp;", "&");
}

// Where a page forwards the browser: by its refresh, by its script and by its link, as a browser reads
// them; "" for a way that is missing.
QStringList forwardTargets(const QByteArray& page)
{
    const QString sPage = QString::fromUtf8(page);
    const QRegularExpressionMatch refresh =
        QRegularExpression("<meta http-equiv=\"refresh\" content=\"0; url=([^\"]*)\">").match(sPage);
    const QRegularExpressionMatch script =
        QRegularExpression("<script>location\\.replace\\(\"((?:[^\"\\\\]|\\\\.)*)\"\\);</script>")
            .match(sPage);
    const QRegularExpressionMatch link = QRegularExpression("<a href=\"([^\"]*)\">").match(sPage);
    const QJsonDocument string = QJsonDocument::fromJson("[\"" + script.captured(1).toUtf8() + "\"]");
    return {htmlUnescaped(refresh.captured(1)), string.array().at(0).toString(),
            htmlUnescaped(link.captured(1))};
}

// The files in sDir and below that hold any of lstForms.
QStringList filesHolding(const QString& sDir, const QStringList& lstForms)
{
    QStringList lstFound;
    QDirIterator it(sDir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sFile = QString::fromUtf8(TestFolders::readFile(it.next()));
        for (const QString& sForm : lstForms)
            if (sFile.contains(sForm))
                lstFound << it.filePath() + " holds " + sForm;
    }
    return lstFound;
}
} // namespace

// A web page handed to the desktop's real handler (a stub first on PATH, ending as each case needs):
// where the desktop cannot open it (no browser, also found out only after the hand-over time, or nothing
// that opens pages at all), one box says so and shows the address to copy; where it could, or the handler
// goes on running (it took over) and ends well or is ended from outside, nothing is shown. The window
// never waits for the handler. The two pages that carry the account reach the handler only through a
// private page that forwards the browser, and the box and the log show them without their query.
class TestUrlOpener : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void handlerEndings_data();
    void handlerEndings();
    void noHandlerAtAll();
    void accountPages_data();
    void accountPages();
    void boxShowsTheAddress_data();
    void boxShowsTheAddress();
    void secondFailureWhileTheBoxIsOpen();

private:
    QString log() const
    {
        return QString::fromUtf8(TestFolders::readFile(m_pFolders->dataPath("WendoAgent.log")));
    }

    QScopedPointer<TestFolders> m_pFolders;
};

void TestUrlOpener::init()
{
    m_pFolders.reset(new TestFolders(true));
}

void TestUrlOpener::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_pFolders.reset();
    AgentTiming::resetDefaults();
}

void TestUrlOpener::handlerEndings_data()
{
    QTest::addColumn<int>("ending");
    QTest::addColumn<int>("handOverMs");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("lateLogged"); // after stopRunning(); empty: the handler ends by itself
    QTest::addColumn<QString>("box");        // the box's first line; empty: none
    const QString sNotOpened =
        "[UrlOpener][open] %1 not opened: \"xdg-open\" ended with exit status 3 for \"%1\"";
    const QString sTaken = "[UrlOpener][open] the desktop took %1: \"xdg-open\" %2";
    const QString sNoBrowser =
        "The web page could not be opened. Please check that a web browser is installed.";
    QTest::newRow("no browser") << int(DesktopHandlerStub::FAILS) << 600000 << sNotOpened.arg(g_sPage)
                                << QString() << sNoBrowser;
    QTest::newRow("browser opened it") << int(DesktopHandlerStub::ENDS_WELL) << 600000
                                       << sTaken.arg(g_sPage, "ended well") << QString() << QString();
    // A browser run in the foreground and closed later by the user: no failure to tell.
    QTest::newRow("browser keeps running")
        << int(DesktopHandlerStub::KEEPS_RUNNING) << 50 << sTaken.arg(g_sPage, "still runs 50 ms")
        << "[UrlOpener][open] the handler that took " + g_sPage + " ended: \"xdg-open\" ended well"
        << QString();
    // A browser run in the foreground and ended with the session (a signal): it had opened the page.
    QTest::newRow("browser ended at logout")
        << int(DesktopHandlerStub::SIGNALLED_WHEN_STOPPED) << 50 << sTaken.arg(g_sPage, "still runs 50 ms")
        << "[UrlOpener][open] the handler that took " + g_sPage + " ended: \"xdg-open\" was ended by a signal"
        << QString();
    // A handler slow to find no program (seconds on a loaded machine): it had counted as taking the page,
    // and its failure still gives the one box.
    QTest::newRow("no browser, found out late")
        << int(DesktopHandlerStub::FAILS_WHEN_STOPPED) << 50 << sTaken.arg(g_sPage, "still runs 50 ms")
        << "[UrlOpener][open] " + g_sPage + " not opened after all: \"xdg-open\" ended with exit status 3"
        << sNoBrowser;
}

void TestUrlOpener::handlerEndings()
{
    QFETCH(int, ending);
    QFETCH(int, handOverMs);
    QFETCH(QString, logged);
    QFETCH(QString, lateLogged);
    QFETCH(QString, box);
    DesktopHandlerStub handler({"xdg-open", "gio"}, DesktopHandlerStub::ONLY_STUBS,
                               DesktopHandlerStub::Ending(ending));
    QVERIFY(handler.isValid());
    AgentTiming::set(AgentTiming::HANDLER_HANDOVER, handOverMs);
    RecordingNotifier notifier;
    QVERIFY(UrlOpener::open(g_sPage));
    QCOMPARE(notifier.m_notices.size(), 0); // the caller never waits for the handler
    // The outcome's log line is the event that ends the wait, box or no box.
    QTRY_VERIFY_WITH_TIMEOUT(log().contains(logged), 60000);
    QVERIFY(handler.waitForCall("xdg-open", 60000)); // one that took over may not have got there yet
    QCOMPARE(handler.calls("xdg-open"), QStringList{g_sPage});
    QCOMPARE(handler.calls("gio"), QStringList());
    if (!lateLogged.isEmpty()) {
        QCOMPARE(notifier.m_notices.size(), 0);
        handler.stopRunning();
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(lateLogged), 60000);
    }
    QCoreApplication::processEvents(); // a box comes from the event loop
    if (box.isEmpty()) {
        QCOMPARE(notifier.m_notices.size(), 0);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(notifier.m_notices.size(), 1, 60000);
        QCOMPARE(notifier.m_notices.at(0).sTitle, QString("WendoAgent"));
        // The page's address whole, to copy.
        QCOMPARE(notifier.m_notices.at(0).sText, box + "\n\n" + g_sPage);
        QCOMPARE(notifier.m_notices.at(0).format, Notifier::PLAIN_TEXT);
        QCOMPARE(notifier.m_notices.at(0).nButtons, int(Notifier::OK));
    }
}

// Nothing on this computer opens pages (no xdg-open, no gio): the box says so, not that a browser is
// missing.
void TestUrlOpener::noHandlerAtAll()
{
    DesktopHandlerStub handler({}, DesktopHandlerStub::ONLY_STUBS);
    QVERIFY(handler.isValid());
    RecordingNotifier notifier;
    QVERIFY(UrlOpener::open(g_sPage));
    QTRY_COMPARE_WITH_TIMEOUT(notifier.m_notices.size(), 1, 60000);
    QCOMPARE(notifier.m_notices.at(0).sText,
             QString("The web page could not be opened: nothing on this computer opens web pages. Please "
                     "install xdg-utils.\n\n") +
                 g_sPage);
}

// The signed-in site page and the verification page: the handler gets the file address of a private page
// in the agent's scratch folder, and neither its arguments nor its environment hold the password, its
// Base64 form, the session or the launcher's scrambled query; the page it reads forwards the browser to the
// very address the service expects. The page is gone once the browser has had it (here at once, or soon
// after a handler that took over), and no form of the account stays in the agent's folders.
void TestUrlOpener::accountPages_data()
{
    QTest::addColumn<bool>("launcher");
    QTest::addColumn<int>("ending");
    QTest::addColumn<int>("keptMs");
    QTest::addColumn<QString>("shown");
    for (const bool bLauncher : {true, false}) {
        const QString sShown =
            bLauncher ? g_sSite + "/login/agentLauncher" : g_sSite + "/login/verifyWendoAgent";
        const char* pName = bLauncher ? "signed-in site" : "verification page";
        QTest::newRow(qPrintable(QString("%1, browser opened it").arg(pName)))
            << bLauncher << int(DesktopHandlerStub::ENDS_WELL) << 0 << sShown;
        QTest::newRow(qPrintable(QString("%1, browser keeps running").arg(pName)))
            << bLauncher << int(DesktopHandlerStub::KEEPS_RUNNING) << 3000 << sShown;
    }
}

void TestUrlOpener::accountPages()
{
    QFETCH(bool, launcher);
    QFETCH(int, ending);
    QFETCH(int, keptMs);
    QFETCH(QString, shown);
    DesktopHandlerStub handler({"xdg-open", "gio"}, DesktopHandlerStub::ONLY_STUBS,
                               DesktopHandlerStub::Ending(ending));
    QVERIFY(handler.isValid());
    AgentTiming::set(AgentTiming::HANDLER_HANDOVER, ending == DesktopHandlerStub::ENDS_WELL ? 600000 : 50);
    AgentTiming::set(AgentTiming::FORWARD_PAGE_KEPT, keptMs);
    RecordingNotifier notifier;
    const QString sAddress = launcher ? launcherPage() : verificationPage();
    const QString sExpected = QUrl(sAddress, QUrl::StrictMode).toString(QUrl::FullyEncoded);
    QVERIFY(UrlOpener::open(sAddress));
    QVERIFY(handler.waitForCall("xdg-open", 60000));
    const QStringList lstForms = accountForms();
    const QStringList lstArgs = handler.calls("xdg-open");
    QCOMPARE(lstArgs.size(), 1);
    const QString sPagePath = QUrl(lstArgs.at(0)).toLocalFile();
    QVERIFY2(lstArgs.at(0).startsWith("file://") &&
                 QRegularExpression("^handler-[0-9]+-[0-9]+\\.html$")
                     .match(QFileInfo(sPagePath).fileName())
                     .hasMatch() &&
                 QFileInfo(sPagePath).absolutePath() == m_pFolders->tempDir(),
             qUtf8Printable(lstArgs.at(0)));
    const QStringList lstEnvironment = handler.environment("xdg-open");
    QVERIFY(!lstEnvironment.isEmpty());
    for (const QString& sForm : lstForms) {
        QVERIFY2(!lstArgs.join('\n').contains(sForm), qUtf8Printable(sForm));
        QVERIFY2(!lstEnvironment.join('\n').contains(sForm), qUtf8Printable(sForm));
    }
    // The browser is led to the same address as the service has always been given.
    QCOMPARE(forwardTargets(handler.page("xdg-open")), QStringList({sExpected, sExpected, sExpected}));
    QTRY_VERIFY_WITH_TIMEOUT(log().contains("[UrlOpener][open] the desktop took " + shown + ": "), 60000);
    handler.stopRunning();
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(sPagePath), 60000);
    if (ending == DesktopHandlerStub::KEEPS_RUNNING)
        QTRY_VERIFY_WITH_TIMEOUT(
            log().contains("[UrlOpener][open] the handler that took " + shown + " ended"), 60000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(
        QDir(m_pFolders->tempDir()).entryList({"handler-*"}, QDir::AllEntries | QDir::Hidden | QDir::System),
        QStringList());
    QCOMPARE(filesHolding(m_pFolders->dataDir(), lstForms), QStringList());
    QCOMPARE(notifier.m_notices.size(), 0);
}

// Where no browser opens a page, the box shows its address to copy: whole (the shop with its product and
// device, the release notes with the package and version, the terms with their language), but the pages
// that carry the account without their query, or the site where the caller names it. The log likewise.
void TestUrlOpener::boxShowsTheAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shownInstead");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("logged");
    const QString sShop = "https://shop.zeqshare.example/Eshop.action?product=77&device=1234&UUID=0a1b2c";
    const QString sNotes = "https://www.zeqshare.example/release?package=WendoAgent&version=9.1.0";
    const QString sTerms = "https://www.zeqshare.example/tos?language=en";
    const QString sLauncher = g_sSite + "/login/agentLauncher";
    const QString sVerification = g_sSite + "/login/verifyWendoAgent";
    QTest::newRow("shop") << sShop << QString() << sShop << sShop;
    QTest::newRow("release notes") << sNotes << QString() << sNotes << sNotes;
    QTest::newRow("terms") << sTerms << QString() << sTerms << sTerms;
    QTest::newRow("signed-in site") << launcherPage() << QString() << sLauncher << sLauncher;
    QTest::newRow("signed-in site, the site shown") << launcherPage() << g_sSite << g_sSite << sLauncher;
    QTest::newRow("verification page") << verificationPage() << QString() << sVerification << sVerification;
}

void TestUrlOpener::boxShowsTheAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, shownInstead);
    QFETCH(QString, box);
    QFETCH(QString, logged);
    DesktopHandlerStub handler({"xdg-open"}, DesktopHandlerStub::ONLY_STUBS, DesktopHandlerStub::FAILS);
    QVERIFY(handler.isValid());
    AgentTiming::set(AgentTiming::HANDLER_HANDOVER, 600000);
    RecordingNotifier notifier;
    QVERIFY(UrlOpener::open(address, shownInstead));
    QTRY_COMPARE_WITH_TIMEOUT(notifier.m_notices.size(), 1, 60000);
    QCOMPARE(notifier.m_notices.at(0).sText,
             "The web page could not be opened. Please check that a web browser is installed.\n\n" + box);
    QVERIFY2(log().contains("[UrlOpener][open] " + logged + " not opened: "), qUtf8Printable(log()));
    QCOMPARE(filesHolding(m_pFolders->dataDir(), accountForms()), QStringList());
}

// Two pages that fail one after the other: the second failure, while the box about the first is still
// open, adds no second box.
void TestUrlOpener::secondFailureWhileTheBoxIsOpen()
{
    DesktopHandlerStub handler({"xdg-open"}, DesktopHandlerStub::ONLY_STUBS, DesktopHandlerStub::FAILS);
    QVERIFY(handler.isValid());
    AgentTiming::set(AgentTiming::HANDLER_HANDOVER, 600000);
    RecordingNotifier notifier;
    bool bSecondHeard = false;
    notifier.m_whileOpen = [this, &bSecondHeard] {
        // The box is open: the second page fails meanwhile.
        UrlOpener::open("https://www.zeqshare.example/login/forgotpassword");
        bSecondHeard =
            QTest::qWaitFor([this] { return log().contains("the box about a page is open already"); }, 60000);
    };
    QVERIFY(UrlOpener::open("https://www.zeqshare.example/tos?language=en"));
    QTRY_COMPARE_WITH_TIMEOUT(notifier.m_notices.size(), 1, 60000);
    QVERIFY(bSecondHeard);
    QCOMPARE(notifier.m_notices.size(), 1);
    QVERIFY(notifier.m_notices.at(0).sText.endsWith("\n\nhttps://www.zeqshare.example/tos?language=en"));
}

QTEST_GUILESS_MAIN(TestUrlOpener)
#include "tst_urlopener.moc"
