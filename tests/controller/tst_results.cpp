/*
 * Drives the controller's result handling directly: each case calls slotHandleResults, login,
 * logout or the device-list parser, and watches actionFinish, emitMapStatus and emitLogin through
 * spies or connected lambdas. Every case shares the one ZeqAgentCtrlMgr instance, so the account
 * state one case leaves is where the next one starts; the login cases answer every sign-in they
 * start. The test devices and folders are set up before that instance is first asked for.
 */
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentSettings.h"
#include "support/ControllerTestDevices.h"
#include "support/RecordingNotifier.h"
#include "support/TestFolders.h"

#include <QMetaEnum>
#include <QSignalSpy>
#include <QtTest>

// Every result reaches the windows exactly once; the account results move the pending account into the
// current one or clear it; the rest pass on unchanged.
class TestResults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void passedOnOnce_data();
    void passedOnOnce();
    void accountResults();
    void loginKeepsPendingUntilResult();
    void twoSignInsInFlight();
    void logout();
    void buttonsAnnounceTwice();
    void connectionMessage();
    void regDevList_data();
    void regDevList();

private:
    QScopedPointer<TestFolders> m_pFolders;
};

void TestResults::initTestCase()
{
    // The devices and folders come first, so the controller finds them from its first call.
    ControllerTestDevices::install();
    m_pFolders.reset(new TestFolders);
    ZeqAgentCtrlMgr::getInstance();
}

void TestResults::passedOnOnce_data()
{
    QTest::addColumn<int>("status");
    // Each number becomes its own row, tagged with the number, and is sent through the controller
    // as an ACTION_STATUS.
    const int values[] = {0,  1,  2,  3,  4,  6,  11, 12, 13, 14, 21, 22, 26, 27, 36, 37, 40,  41, 51, 52,
                          53, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 70, 71, 72,  73, 74, 75,
                          76, 77, 78, 81, 83, 84, 86, 87, 88, 89, 90, 91, 92, 93, 94, 99, 113, 120};
    for (int nValue : values)
        QTest::addRow("%d", nValue) << nValue;
}

void TestResults::passedOnOnce()
{
    QFETCH(int, status);
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    QSignalSpy finish(pCtrl, &ZeqAgentCtrlMgr::actionFinish);
    QSignalSpy mapStatus(pCtrl, &ZeqAgentCtrlMgr::emitMapStatus);
    // The text must come out unchanged as the second argument of actionFinish.
    pCtrl->slotHandleResults(ACTION_STATUS(status), "text");
    QCOMPARE(finish.count(), 1);
    // The map page hears the end of a sync check or run too.
    const bool bSyncEnd =
        (status >= SYNC_CHECKSUCCESS && status <= SYNC_SIZENOTENOUGH) || status == SYNC_DISKFULL;
    // And the ends of the map check, of a map install that ended well (the device's maps changed) and of
    // its own shop, credit, language and add-on queries.
    const bool bMapEnd = status == MAP_CHECKSUCCESS || status == MAP_INSTALLSUCCESS ||
                         (status >= ESHOP_SUCCESS && status <= MAP_QUERYADDMAP);
    // Every other status reaches only the windows. A status inside either range, or SYNC_DISKFULL,
    // also reaches the map page exactly once.
    QCOMPARE(mapStatus.count(), bSyncEnd || bMapEnd ? 1 : 0);
    QCOMPARE(finish.at(0).at(0).value<ACTION_STATUS>(), ACTION_STATUS(status));
    QCOMPARE(finish.at(0).at(1).toString(), QString("text"));
}

void TestResults::accountResults()
{
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    pCtrl->login(R"({"user":"a@b.c","password":"pw"})");
    pCtrl->slotHandleResults(LOGIN_SUCCESS, "abc");
    QCOMPARE(pCtrl->currentUser(), QString("a@b.c"));
    QCOMPARE(pCtrl->currentPassword(), QString("pw"));
    QCOMPARE(pCtrl->currentSession(), QString("abc"));
    QVERIFY(pCtrl->isSignedIn());
    // Each failure is preceded by a fresh LOGIN_SUCCESS, so there is a current account for it to
    // clear. Any one of the three failures empties user, password and session alike.
    for (ACTION_STATUS failure : {LOGIN_ERROR, LOGIN_REJECTED, LOGIN_INTERNETERROR}) {
        pCtrl->slotHandleResults(LOGIN_SUCCESS, "abc");
        pCtrl->slotHandleResults(failure, QString());
        QCOMPARE(pCtrl->currentUser(), QString());
        QCOMPARE(pCtrl->currentPassword(), QString());
        QCOMPARE(pCtrl->currentSession(), QString());
    }
}

void TestResults::loginKeepsPendingUntilResult()
{
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    pCtrl->login(R"({"user":"first@x.org","password":"one"})");
    pCtrl->slotHandleResults(LOGIN_SUCCESS, "S");
    QSignalSpy forwarded(pCtrl, &ZeqAgentCtrlMgr::emitLogin);
    // The request carries no password, so the pending password keeps the one from the earlier
    // sign-in.
    const QString sOnlyUser = R"({"user":"second@x.org"})";
    pCtrl->login(sOnlyUser);
    // The request is sent on as given, exactly once, while the account already signed in stays
    // current.
    QCOMPARE(forwarded.count(), 1);
    QCOMPARE(forwarded.at(0).at(0).toString(), sOnlyUser);
    QCOMPARE(pCtrl->pendingUser(), QString("second@x.org"));
    QCOMPARE(pCtrl->pendingPassword(), QString("one"));
    QCOMPARE(pCtrl->currentUser(), QString("first@x.org"));
    // Answering here leaves no pending sign-in for the next case to pick up.
    pCtrl->slotHandleResults(LOGIN_ERROR, QString()); // the answer to the second sign-in
}

void TestResults::twoSignInsInFlight()
{
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    pCtrl->login(R"({"user":"anna@x.org","password":"a"})");
    pCtrl->login(R"({"user":"bob@x.org","password":"b"})");
    // Pending sign-ins are answered in the order they were made. The first success takes anna and
    // her password, even though bob signed in later.
    pCtrl->slotHandleResults(LOGIN_SUCCESS, "S-ANNA");
    QCOMPARE(pCtrl->currentUser(), QString("anna@x.org"));
    QCOMPARE(pCtrl->currentPassword(), QString("a"));
    pCtrl->slotHandleResults(LOGIN_SUCCESS, "S-BOB");
    QCOMPARE(pCtrl->currentUser(), QString("bob@x.org"));
    QCOMPARE(pCtrl->currentSession(), QString("S-BOB"));
}

void TestResults::logout()
{
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    pCtrl->login(R"({"user":"a@b.c","password":"pw"})");
    pCtrl->slotHandleResults(LOGIN_SUCCESS, "S");
    {
        AgentSettings settings;
        settings.setValue("LOGIN", "user", "a@b.c");
        settings.setValue("LOGIN", "password", "c2NyYW1ibGVk");
        settings.setValue("LOGIN", "AutoLogin", "true");
    }
    QSignalSpy finish(pCtrl, &ZeqAgentCtrlMgr::actionFinish);
    pCtrl->logout();
    QCOMPARE(finish.count(), 1);
    // A logout reports one LOGOUT_SUCCESS with empty text. It keeps the user name but drops the
    // session.
    QCOMPARE(finish.at(0).at(0).value<ACTION_STATUS>(), LOGOUT_SUCCESS);
    QCOMPARE(finish.at(0).at(1).toString(), QString());
    QCOMPARE(pCtrl->currentUser(), QString("a@b.c"));
    QCOMPARE(pCtrl->currentSession(), QString());
    AgentSettings settings;
    // Only the stored password is removed. The user and AutoLogin stay, so the sign-in form can
    // still be filled.
    QCOMPARE(settings.getString("LOGIN", "password"), QString());
    QCOMPARE(settings.getString("LOGIN", "user"), QString("a@b.c"));
    QCOMPARE(settings.getString("LOGIN", "AutoLogin"), QString("true"));
}

void TestResults::buttonsAnnounceTwice()
{
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    QList<int> order;
    auto onFinish = connect(pCtrl, &ZeqAgentCtrlMgr::actionFinish,
                            [&order](ACTION_STATUS status, QString) { order << 1000 + status; });
    auto onMap = connect(pCtrl, &ZeqAgentCtrlMgr::emitMapStatus,
                         [&order](ACTION_STATUS status, QString) { order << 2000 + status; });
    pCtrl->setMyDeviceRegWidgetButton(false);
    pCtrl->setMyDeviceRegWidgetButton(true);
    pCtrl->emitSyncSuccess();
    // The lambdas hold a reference to the local list while the controller outlives this function.
    // Disconnecting stops later signals from writing to it.
    disconnect(onFinish);
    disconnect(onMap);
    // Read as: status 60 to the windows and then the map page, 59 the same way, then 63 to the
    // windows alone.
    QCOMPARE(order, QList<int>({1060, 2060, 1059, 2059, 1063}));
}

void TestResults::connectionMessage()
{
    RecordingNotifier notifier;
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    pCtrl->setErrorInfo("E1", "bad");
    pCtrl->slotHandleResults(MAP_CHECKERROR, "reason");
    pCtrl->slotHandleResults(MAP_CHECKERROR, "reason");
    // Each of the two results gives its own notice.
    QCOMPARE(notifier.m_notices.size(), 2);
    const QString sMessage =
        "Failed to connect to the ZeqShare Server. Please check your internet connection.";
    QCOMPARE(notifier.m_notices.at(0).sTitle, QString("Internet connection"));
    // The code set by setErrorInfo is added to the first notice only. The second carries the bare
    // message.
    QCOMPARE(notifier.m_notices.at(0).sText, sMessage + "(E1)");
    QCOMPARE(notifier.m_notices.at(1).sText, sMessage);
    // The stored error was used up by the first notice.
    QCOMPARE(pCtrl->takeErrorString(), QString());
}

void TestResults::regDevList_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("uuids");
    const QString sFull =
        R"({"UUID":"U1","SKUID":"S1","Model":"M1","HardwareName":"Wendo 500","AddDate":"2026-01-02"})";
    QTest::newRow("two objects") << "[" + sFull + R"(,{"UUID":"U2"}])" << true << QStringList({"U1", "U2"});
    QTest::newRow("pretty and trailing space")
        << "[\n  " + sFull + ",\n  {\"UUID\": \"U2\"}\n]\n  " << true << QStringList({"U1", "U2"});
    QTest::newRow("brace inside a value")
        << R"([{"UUID":"U1","HardwareName":"a{b"}])" << true << QStringList({"U1"});
    QTest::newRow("entry without uuid skipped")
        << R"([{"SKUID":"S"},{"UUID":"U3"}])" << true << QStringList({"U3"});
    // An empty array and an empty answer both parse as success with no devices.
    QTest::newRow("empty array") << "[]" << true << QStringList();
    QTest::newRow("single object") << sFull << true << QStringList({"U1"});
    // Only an answer that begins with the ERROR: prefix fails. The list is also emptied, though
    // the row before left one device in it.
    QTest::newRow("error") << "ERROR:E0007" << false << QStringList();
    QTest::newRow("ERROR inside a name is a device")
        << R"([{"UUID":"U1","HardwareName":"NOERROR"}])" << true << QStringList({"U1"});
    QTest::newRow("empty") << "" << true << QStringList();
    // An account listing 30,000 devices: the first 256, never a page of 30,000 rows.
    QStringList devices;
    QStringList first;
    for (int i = 0; i < 30000; ++i) {
        devices << QString(R"({"UUID":"D%1","HardwareName":"Wendo 500"})").arg(i);
        if (i < 256)
            first << QString("D%1").arg(i);
    }
    QTest::newRow("30,000 devices") << "[" + devices.join(',') + "]" << true << first;
}

void TestResults::regDevList()
{
    QFETCH(QString, answer);
    QFETCH(bool, ok);
    QFETCH(QStringList, uuids);
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    // Each parse replaces the list rather than adding to it. The second round proves this.
    for (int nRound = 0; nRound < 2; ++nRound) { // the same answer twice gives the same list
        QCOMPARE(pCtrl->procEnumRegDevText(answer), ok);
        QStringList seen;
        for (const Worker::DEVINFO& info : pCtrl->regDevList())
            seen << info.sUUID;
        QCOMPARE(seen, uuids);
    }
    if (QTest::currentDataTag() == QLatin1String("two objects")) {
        const Worker::DEVINFO& first = pCtrl->regDevList().at(0);
        QCOMPARE(first.sSkuID, QString("S1"));
        QCOMPARE(first.sModel, QString("M1"));
        QCOMPARE(first.sHWName, QString("Wendo 500"));
        QCOMPARE(first.sReserved, QString("2026-01-02"));
        // A field missing from an object is read as an empty string.
        QCOMPARE(pCtrl->regDevList().at(1).sHWName, QString());
    }
}

// Runs under a QCoreApplication, with no window system needed.
QTEST_GUILESS_MAIN(TestResults)
#include "tst_results.moc"
