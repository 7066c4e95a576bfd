#include "controller/PasswordScrambler.h"
#include "controller/ShareWebLauncher.h"
#include "controller/UrlOpener.h"
#include "core/AgentFolders.h"
#include "core/AgentTiming.h"
#include "core/Escaping.h"
#include "support/DesktopHandlerStub.h"
#include "support/MachineLoad.h"
#include "support/RecordingNotifier.h"
#include "support/SandboxedBrowser.h"
#include "support/TestFolders.h"
#include "support/TestHttpServer.h"

#include <QDateTime>
#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QtTest>

#include <csignal>

namespace
{
const char CHILD_ARGUMENT[] = "--hand-over-and-wait";

// A page that carries no account: shown and logged whole.
const QString g_sPage = "https://www.zeqshare.example/tos?language=en";

const QString g_sSite = "https://www.zeqshare.example";
const QString g_sUser = "rider@example.org";

// A mark of this run, which a child run of the test takes over from its parent through the environment:
// the account's forms that the test looks for in files are then this run's alone. This source holds none
// of them, nor does a build of it beside the test (a compiler's temporary files in a shared /tmp).
QString runMark()
{
    static const QString s_sMark = [] {
        QByteArray mark = qgetenv("WENDO_URLOPENER_RUN");
        if (mark.isEmpty()) {
            mark = QByteArray::number(QRandomGenerator::global()->generate64(), 36);
            qputenv("WENDO_URLOPENER_RUN", mark);
        }
        return QString::fromLatin1(mark);
    }();
    return s_sMark;
}

const QString g_sPassword = runMark() + "Pa55 w+rd/=";
const QString g_sSession = "f3a91c0e-session-" + runMark();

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

// When the running test case began: a file last written or made before it is none of this case's.
QDateTime g_caseStart;

bool writtenDuringCase(const QFileInfo& info)
{
    // Two seconds of slack for the file system's coarse clock.
    const QDateTime since = g_caseStart.addSecs(-2);
    return info.lastModified() >= since || info.metadataChangeTime() >= since;
}

// The files in sDir and below, written while this test case ran, that hold any of lstForms: regular files
// of at most 16 MiB, links not followed (a shared /tmp holds whatever other programs left there, this
// test's own sources and build among them where a checkout lies in /tmp); none below a stand-in browser's
// records (what a browser saw is its own), this test's or another's.
QStringList filesHolding(const QString& sDir, const QStringList& lstForms)
{
    QStringList lstFound;
    QDirIterator it(sDir, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (!info.isFile() || info.isSymLink() || info.size() > 16 * 1024 * 1024 ||
            info.filePath().contains(QString("/") + SandboxedBrowser::RECORD_PREFIX) ||
            !writtenDuringCase(info))
            continue;
        const QString sFile = QString::fromUtf8(TestFolders::readFile(info.filePath()));
        for (const QString& sForm : lstForms)
            if (sFile.contains(sForm))
                lstFound << info.filePath() + " holds " + sForm;
    }
    return lstFound;
}

// sAddress on the fake service's site in place of the built-in one.
QString onService(const QString& sAddress, const TestHttpServer& service)
{
    QString sOnService = sAddress;
    return sOnService.replace(g_sSite, service.url("/").chopped(1));
}
} // namespace

// A web page handed to the desktop's real handler (a stub first on PATH, ending as each case needs):
// where the desktop cannot open it (no browser, also found out only after the hand-over time, or nothing
// that opens pages at all), one box says so and shows the address to copy; where it could, or the handler
// goes on running (it took over) and ends well or is ended from outside, nothing is shown. The window
// never waits for the handler. The pages that carry the account reach the browser only over loopback, and
// the box and the log show them without their query.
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
    void accountPageNeverAskedFor();
    void accountPageAskedForByAnotherUser();
    void newerAccountPageEndsTheOlder();
    void accountPageHandlerFailsLate();
    void accountPageWithTempNotAFolder();
    void boxShowsTheAddress_data();
    void boxShowsTheAddress();
    void secondFailureWhileTheBoxIsOpen();
    void killedAfterHandOver_data();
    void killedAfterHandOver();

private:
    QString log() const
    {
        return QString::fromUtf8(TestFolders::readFile(m_pFolders->dataPath("WendoAgent.log")));
    }

    QScopedPointer<TestFolders> m_pFolders;
};

void TestUrlOpener::init()
{
    g_caseStart = QDateTime::currentDateTime();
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

// The signed-in site page, "View my data" and the verification page, opened in a browser that runs
// sandboxed (it reads no hidden file and nothing outside the home folder, and has the network): each
// reaches the service with the very query the service expects, sent on by the agent over loopback with an
// answer that is not kept and gives no referrer. Neither the handler's arguments nor its environment hold
// the password, its Base64 form, the session or the launcher's scrambled query, and at no moment does a
// file in the data folder or in the temporary folder.
void TestUrlOpener::accountPages_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");
    QTest::newRow("signed-in site") << launcherPage() << "/login/agentLauncher";
    QTest::newRow("View my data") << ShareWebLauncher::launcherAddress(
                                         false, g_sSession, g_sUser, g_sPassword, ShareWebLauncher::RECORDING)
                                  << "/login/agentLauncher";
    QTest::newRow("verification page") << verificationPage() << "/login/verifyWendoAgent";
}

void TestUrlOpener::accountPages()
{
    QFETCH(QString, address);
    QFETCH(QString, shown);
    TestHttpServer service;
    QVERIFY(service.start());
    service.setHandler(
        [](const TestHttpServer::Request&) { return TestHttpServer::Answer::ok("signed in"); });
    SandboxedBrowser browser;
    QVERIFY(browser.isValid());
    AgentTiming::set(AgentTiming::HANDLER_HANDOVER, 600000);
    RecordingNotifier notifier;
    const QString sAddress = onService(address, service);
    const QUrl expected(sAddress, QUrl::StrictMode);
    const QStringList lstForms = accountForms();
    QVERIFY(UrlOpener::open(sAddress));
    QStringList lstFilesHolding;
    QVERIFY(QTest::qWaitFor(
        [&] {
            lstFilesHolding << filesHolding(m_pFolders->dataDir(), lstForms);
            return browser.runs() >= 1;
        },
        60000));
    QCOMPARE(lstFilesHolding, QStringList());
    QCOMPARE(service.requestCount(), 1);
    QCOMPARE(service.lastRequest().method, QByteArray("GET"));
    QCOMPARE(service.lastRequest().target, expected.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority));
    QCOMPARE(browser.lastStatuses(), QStringList{"200"});
    const QStringList lstArguments = browser.arguments();
    QCOMPARE(lstArguments.size(), 1);
    QVERIFY2(QRegularExpression("^http://127\\.0\\.0\\.1:[0-9]+/[A-Za-z0-9_-]{43}\n$")
                 .match(lstArguments.at(0))
                 .hasMatch(),
             qUtf8Printable(lstArguments.at(0)));
    const QString sEnvironment = browser.environments().join('\n');
    QVERIFY(!sEnvironment.isEmpty());
    for (const QString& sForm : lstForms) {
        QVERIFY2(!lstArguments.at(0).contains(sForm), qUtf8Printable(sForm));
        QVERIFY2(!sEnvironment.contains(sForm), qUtf8Printable(sForm));
    }
    // Nothing of the agent's is open in the handler: not the listener, nor a connection.
    QVERIFY2(!browser.descriptors().join('\n').contains("socket:"),
             qUtf8Printable(browser.descriptors().join('\n')));
    const QString sHeaders = QString::fromLatin1(browser.answerHeaders());
    QVERIFY2(sHeaders.startsWith("HTTP/1.1 303 See Other\r\n"), qUtf8Printable(sHeaders));
    QVERIFY2(sHeaders.contains("\r\nCache-Control: no-store\r\n"), qUtf8Printable(sHeaders));
    QVERIFY2(sHeaders.contains("\r\nReferrer-Policy: no-referrer\r\n"), qUtf8Printable(sHeaders));
    QTRY_VERIFY_WITH_TIMEOUT(
        log().contains("[UrlOpener][open] the desktop took " + onService(g_sSite + shown, service) + ": "),
        60000);
    QCOMPARE(filesHolding(m_pFolders->dataDir(), lstForms), QStringList());
    for (const QString& sTemp : {QDir::tempPath(), QString("/tmp")}) {
        const QStringList lstFound = filesHolding(sTemp, lstForms);
        QVERIFY2(lstFound.isEmpty(), qUtf8Printable(lstFound.join('\n')));
    }
    QCoreApplication::processEvents();
    QCOMPARE(notifier.m_notices.size(), 0);
}

// A browser that never asks for the signed-in page (it never started, or showed an error of its own): once
// the wait is over, the one box says the page was not opened and shows its address without the account;
// the address handed over leads nowhere any more.
void TestUrlOpener::accountPageNeverAskedFor()
{
    SandboxedBrowser browser(SandboxedBrowser::NEVER_FETCHES);
    QVERIFY(browser.isValid());
    AgentTiming::set(AgentTiming::HANDLER_HANDOVER, 600000);
    AgentTiming::set(AgentTiming::SIGNED_IN_PAGE_WAIT, 1000);
    RecordingNotifier notifier;
    QVERIFY(UrlOpener::open(launcherPage()));
    QVERIFY(browser.waitForRuns(1, 60000));
    QTRY_COMPARE_WITH_TIMEOUT(notifier.m_notices.size(), 1, 60000);
    QCOMPARE(notifier.m_notices.at(0).sText,
             "The web page could not be opened. Please check that a web browser is installed.\n\n" + g_sSite +
                 "/login/agentLauncher");
    QVERIFY2(log().contains("[UrlOpener][open] " + g_sSite + "/login/agentLauncher not opened: "),
             qUtf8Printable(log()));
    const QUrl handed(browser.arguments().at(0).trimmed());
    QTcpSocket late;
    late.connectToHost("127.0.0.1", quint16(handed.port()));
    QVERIFY(!late.waitForConnected(60000));
    QCoreApplication::processEvents();
    QCOMPARE(notifier.m_notices.size(), 1);
    QCOMPARE(filesHolding(m_pFolders->dataDir(), accountForms()), QStringList());
}

// A browser that runs as another user asks for the signed-in page: it is refused, and once the wait is
// over the one box says the page was asked for by a program not of the user's and refused, not that a
// browser may be missing.
void TestUrlOpener::accountPageAskedForByAnotherUser()
{
    if (!SandboxedBrowser::canFetchAsNobody())
        QSKIP("a browser run as another user needs root and setpriv");
    SandboxedBrowser browser(SandboxedBrowser::FETCHES_AS_NOBODY);
    QVERIFY(browser.isValid());
    AgentTiming::set(AgentTiming::HANDLER_HANDOVER, 600000);
    // Long enough for the browser to ask on a loaded machine.
    AgentTiming::set(AgentTiming::SIGNED_IN_PAGE_WAIT, MachineLoad::guardMs(5000));
    RecordingNotifier notifier;
    QVERIFY(UrlOpener::open(launcherPage()));
    QVERIFY(browser.waitForRuns(1, 60000));
    QCOMPARE(browser.lastStatuses(), QStringList{"403"});
    QCOMPARE(notifier.m_notices.size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(notifier.m_notices.size(), 1, 60000);
    QCOMPARE(notifier.m_notices.at(0).sText,
             "The web page could not be opened: it was asked for by a program that is not yours, and that "
             "request was refused.\n\n" +
                 g_sSite + "/login/agentLauncher");
    QVERIFY2(log().contains("[UrlOpener][open] " + g_sSite + "/login/agentLauncher not opened: "),
             qUtf8Printable(log()));
    QVERIFY2(log().contains("1 requests for it came from connections not of this user and were refused"),
             qUtf8Printable(log()));
    QCoreApplication::processEvents();
    QCOMPARE(notifier.m_notices.size(), 1);
    QCOMPARE(filesHolding(m_pFolders->dataDir(), accountForms()), QStringList());
}

// A file stands where the agent's "temp" folder belongs when the signed-in site is opened: the page is
// served over loopback and needs no folder of the agent's, so it opens, and no box tells of the disk.
void TestUrlOpener::accountPageWithTempNotAFolder()
{
    TestHttpServer service;
    QVERIFY(service.start());
    service.setHandler(
        [](const TestHttpServer::Request&) { return TestHttpServer::Answer::ok("signed in"); });
    SandboxedBrowser browser;
    QVERIFY(browser.isValid());
    AgentTiming::set(AgentTiming::HANDLER_HANDOVER, 600000);
    RecordingNotifier notifier;
    const QString sTemp = m_pFolders->dataPath("temp");
    QDir(sTemp).removeRecursively();
    QVERIFY(TestFolders::writeFile(sTemp, "not a folder"));
    QVERIFY(UrlOpener::open(onService(launcherPage(), service)));
    QVERIFY(browser.waitForRuns(1, 60000));
    QCOMPARE(browser.lastStatuses(), QStringList{"200"});
    QCOMPARE(service.requestCount(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(log().contains("[UrlOpener][open] the desktop took "), 60000);
    QCoreApplication::processEvents();
    QCOMPARE(notifier.m_notices.size(), 0);
    QVERIFY(QFileInfo(sTemp).isFile());
}

// One signed-in page at a time: a newer one handed over before the browser asked for the older ends the
// older (its address leads nowhere any more, and it adds no box); the newer one alone tells its outcome.
void TestUrlOpener::newerAccountPageEndsTheOlder()
{
    SandboxedBrowser browser(SandboxedBrowser::NEVER_FETCHES);
    QVERIFY(browser.isValid());
    AgentTiming::set(AgentTiming::HANDLER_HANDOVER, 600000);
    AgentTiming::set(AgentTiming::SIGNED_IN_PAGE_WAIT, 1000);
    RecordingNotifier notifier;
    QVERIFY(UrlOpener::open(launcherPage()));
    QVERIFY(browser.waitForRuns(1, 60000));
    const QUrl older(browser.arguments().at(0).trimmed());
    QVERIFY(UrlOpener::open(verificationPage()));
    QTRY_VERIFY_WITH_TIMEOUT(
        log().contains("[UrlOpener][open] " + g_sSite + "/login/agentLauncher no longer waited for: "),
        60000);
    QTcpSocket late;
    late.connectToHost("127.0.0.1", quint16(older.port()));
    QVERIFY(!late.waitForConnected(60000));
    QTRY_COMPARE_WITH_TIMEOUT(notifier.m_notices.size(), 1, 60000);
    QVERIFY(notifier.m_notices.at(0).sText.endsWith("\n\n" + g_sSite + "/login/verifyWendoAgent"));
    QVERIFY(browser.waitForRuns(2, 60000));
    QCoreApplication::processEvents();
    QCOMPARE(notifier.m_notices.size(), 1);
}

// A handler that had taken over the signed-in page and fails later, before any browser asked for it: the
// one box then, and none more when the wait would have ended.
void TestUrlOpener::accountPageHandlerFailsLate()
{
    DesktopHandlerStub handler({"xdg-open", "gio"}, DesktopHandlerStub::ONLY_STUBS,
                               DesktopHandlerStub::FAILS_WHEN_STOPPED);
    QVERIFY(handler.isValid());
    AgentTiming::set(AgentTiming::HANDLER_HANDOVER, 50);
    AgentTiming::set(AgentTiming::SIGNED_IN_PAGE_WAIT, 600000);
    RecordingNotifier notifier;
    QVERIFY(UrlOpener::open(launcherPage()));
    QVERIFY(handler.waitForCall("xdg-open", 60000));
    const QUrl handed(handler.calls("xdg-open").at(0));
    QCOMPARE(handed.host(), QString("127.0.0.1"));
    QCOMPARE(notifier.m_notices.size(), 0);
    handler.stopRunning();
    QTRY_COMPARE_WITH_TIMEOUT(notifier.m_notices.size(), 1, 60000);
    QCOMPARE(notifier.m_notices.at(0).sText,
             "The web page could not be opened. Please check that a web browser is installed.\n\n" + g_sSite +
                 "/login/agentLauncher");
    // The page has ended with the handler: nothing is left to end it a second time.
    QTcpSocket late;
    late.connectToHost("127.0.0.1", quint16(handed.port()));
    QVERIFY(!late.waitForConnected(60000));
    QCoreApplication::processEvents();
    QCOMPARE(notifier.m_notices.size(), 1);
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

// The agent killed (kill -9, or the SIGTERM of a logout) right after the signed-in page was handed over,
// before a browser asked for it: no file anywhere in the data folder, nor in the temporary folder, holds
// the account. The agent is this test program run again as a child that opens the page and waits.
void TestUrlOpener::killedAfterHandOver_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("kill -9") << int(SIGKILL);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

void TestUrlOpener::killedAfterHandOver()
{
    QFETCH(int, signal);
    SandboxedBrowser browser(SandboxedBrowser::NEVER_FETCHES);
    QVERIFY(browser.isValid());
    QProcess agent;
    agent.setProcessChannelMode(QProcess::ForwardedChannels);
    agent.start(QCoreApplication::applicationFilePath(), {CHILD_ARGUMENT, m_pFolders->dataDir()});
    QVERIFY(agent.waitForStarted(60000));
    QVERIFY(browser.waitForRuns(1, 60000));
    ::kill(pid_t(agent.processId()), signal);
    QVERIFY(agent.waitForFinished(60000));
    QCOMPARE(agent.exitStatus(), QProcess::CrashExit);
    const QStringList lstForms = accountForms();
    QCOMPARE(filesHolding(m_pFolders->dataDir(), lstForms), QStringList());
    const QStringList lstFound = filesHolding(QDir::tempPath(), lstForms);
    QVERIFY2(lstFound.isEmpty(), qUtf8Printable(lstFound.join('\n')));
}

// The child: opens the signed-in page as the agent does, with the data folder given, and waits to be killed.
static int handOverAndWait(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    AgentFolders::setDataDir(QString::fromLocal8Bit(argv[2]));
    AgentTiming::set(AgentTiming::HANDLER_HANDOVER, 600000);
    UrlOpener::open(launcherPage());
    return app.exec();
}

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == CHILD_ARGUMENT)
        return handOverAndWait(argc, argv);
    QCoreApplication app(argc, argv);
    TestUrlOpener test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_urlopener.moc"
