#include "controller/UrlOpener.h"
#include "core/AgentTiming.h"
#include "support/DesktopHandlerStub.h"
#include "support/RecordingNotifier.h"
#include "support/TestFolders.h"

#include <QtTest>

namespace
{
// A page that carries the account in its query, as the verification page does.
const QString g_sPage =
    "https://www.zeqshare.example/login/verifyWendoAgent?email=rider%40example.org&auth=c2VjcmV0";
const QString g_sLogged = "https://www.zeqshare.example/login/verifyWendoAgent";
} // namespace

// A web page handed to the desktop's real handler (a stub first on PATH, ending as each case needs):
// where the desktop cannot open it (no browser, also found out only after the hand-over time, or nothing
// that opens pages at all), one box says so and shows the address to copy without its query; where it
// could, or the handler goes on running (it took over) and ends well, nothing is shown. The window never
// waits for the handler, and the log tells what the handler did without the address's query.
class TestUrlOpener : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void handlerEndings_data();
    void handlerEndings();
    void noHandlerAtAll();
    void launcherShowsTheSite();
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
    QTest::newRow("no browser") << int(DesktopHandlerStub::FAILS) << 600000 << sNotOpened.arg(g_sLogged)
                                << QString() << sNoBrowser;
    QTest::newRow("browser opened it") << int(DesktopHandlerStub::ENDS_WELL) << 600000
                                       << sTaken.arg(g_sLogged, "ended well") << QString() << QString();
    // A browser run in the foreground and closed later by the user: no failure to tell.
    QTest::newRow("browser keeps running")
        << int(DesktopHandlerStub::KEEPS_RUNNING) << 50 << sTaken.arg(g_sLogged, "still runs 50 ms")
        << "[UrlOpener][open] the handler that took " + g_sLogged + " ended: \"xdg-open\" ended well"
        << QString();
    // A handler slow to find no program (seconds on a loaded machine): it had counted as taking the page,
    // and its failure still gives the one box.
    QTest::newRow("no browser, found out late")
        << int(DesktopHandlerStub::FAILS_WHEN_STOPPED) << 50 << sTaken.arg(g_sLogged, "still runs 50 ms")
        << "[UrlOpener][open] " + g_sLogged + " not opened after all: \"xdg-open\" ended with exit status 3"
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
        // The page's address whole, to copy, without the account the query carries.
        QCOMPARE(notifier.m_notices.at(0).sText, box + "\n\n" + g_sLogged);
        QCOMPARE(notifier.m_notices.at(0).format, Notifier::PLAIN_TEXT);
        QCOMPARE(notifier.m_notices.at(0).nButtons, int(Notifier::OK));
    }
    // The account in the query stays out of the log, also where the handler's own message quotes it.
    QVERIFY2(!log().contains("c2VjcmV0") && !log().contains("rider"), qUtf8Printable(log()));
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
                 g_sLogged);
}

// The signed-in launcher page: the box shows the site, where the user signs in by hand, never the
// launcher's address with the account in its query.
void TestUrlOpener::launcherShowsTheSite()
{
    DesktopHandlerStub handler({"xdg-open"}, DesktopHandlerStub::ONLY_STUBS, DesktopHandlerStub::FAILS);
    QVERIFY(handler.isValid());
    AgentTiming::set(AgentTiming::HANDLER_HANDOVER, 600000);
    RecordingNotifier notifier;
    const QString sLauncher = "https://www.zeqshare.example/login/agentLauncher?dXNlcm5hbWU9cmlkZXI%3D";
    QVERIFY(UrlOpener::open(sLauncher, "https://www.zeqshare.example"));
    QTRY_COMPARE_WITH_TIMEOUT(notifier.m_notices.size(), 1, 60000);
    QVERIFY(handler.waitForCall("xdg-open", 60000));
    QCOMPARE(handler.calls("xdg-open"), QStringList{sLauncher});
    QVERIFY2(notifier.m_notices.at(0).sText.endsWith("\n\nhttps://www.zeqshare.example"),
             qUtf8Printable(notifier.m_notices.at(0).sText));
    QVERIFY(!notifier.m_notices.at(0).sText.contains("dXNlcm5hbWU9cmlkZXI"));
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
    QVERIFY(notifier.m_notices.at(0).sText.endsWith("\n\nhttps://www.zeqshare.example/tos"));
}

QTEST_GUILESS_MAIN(TestUrlOpener)
#include "tst_urlopener.moc"
