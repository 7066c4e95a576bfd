/*
 * Tests the account worker and the device-list worker against a fake sharing service served on
 * loopback, with folders, server, service, worker and a status spy built fresh for each row by
 * init and torn down in reverse by cleanup. Operation tests set the service's answer, invoke a
 * worker slot by name with a JSON request, and read the first status emitted through emitStatus.
 * They then send a marker sign-in to prove no second status followed. Other tests cover the answer
 * size bound, the log cut, a dripping answer, a full or read-only disk and a blocked temp folder.
 * The network watchdog in AgentTiming is global, so any test that raises it relies on cleanup to
 * put back 300 ms.
 */
#include "core/AgentSettings.h"
#include "core/AgentTiming.h"
#include "core/DebugLog.h"
#include "core/DiskFailure.h"
#include "core/FolderFailure.h"
#include "core/Worker.h"
#include "net/EnumDevWorker.h"
#include "net/GeneralWorker.h"
#include "net/NetInterface.h"
#include "support/FakeShareService.h"
#include "support/RecordingNotifier.h"
#include "support/SmallVolume.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

using Kind = FakeShareService::Kind;
// QTest::addColumn<Kind> and QFETCH(Kind, ...) need Kind known to the meta-type system, which this
// declaration provides.
Q_DECLARE_METATYPE(FakeShareService::Kind)

// The account worker against a fake sharing service on loopback: one table per operation from the
// service's answer to the status and text, the values on the wire, and the order of answers.
class TestGeneralWorker : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all rows: registers the worker meta types and sets the short watchdog the
    // stall rows rely on.
    void initTestCase();
    void init();
    void cleanup();
    void login_data();
    void login();
    void checkDeviceReg_data();
    void checkDeviceReg();
    void registerDevice_data();
    void registerDevice();
    void deregisterDevice_data();
    void deregisterDevice();
    void getCustomerSetting_data();
    void getCustomerSetting();
    void setCustomerSetting_data();
    void setCustomerSetting();
    void valuesSurviveTheWire();
    void backToBackRequestsAnsweredInOrder();
    void noServerIsANetworkFailure();
    void enumDevWorker_data();
    void enumDevWorker();
    void answerSize_data();
    void answerSize();
    void hugeSignInAnswerIsCutInTheLog();
    void dripEndsTheSignInAsNetworkFailure();
    void fullComputerDiskIsTheDisk_data();
    void fullComputerDiskIsTheDisk();
    void saveOnAFullDisk_data();
    void saveOnAFullDisk();
    void refusedTempFolderIsTheCause_data();
    void refusedTempFolderIsTheCause();

private:
    // Answers every request with sOperation's SOAP answer grown to exactly nSize bytes: by its return
    // text when sReturn is empty (the text is handed back), else by a comment beside sReturn.
    QString answerWithSize(const QString& sOperation, qint64 nSize, bool bChunked,
                           const QString& sReturn = QString());
    // Runs one operation and waits for its statuses; the request names the operation by its slot.
    QList<QVariantList> runAndCollect(const QString& sOperation);
    // Sets sOperation's answer, invokes szSlot with sRequest, waits for a status, then checks the
    // service saw sOperation and that exactly one status came before the marker.
    void runOperation(const char* szSlot, const QString& sRequest, Kind eKind, const QString& sReturn,
                      const QString& sOperation);
    // Sends one more sign-in, answered with a marker session, and waits for its status: whatever the
    // requests before it still had to report comes before the marker. Returns the statuses before it.
    QList<QVariantList> statusesBeforeMarker();
    // Member order matches the reverse teardown in cleanup: the spy goes before the worker it
    // watches, and the worker before the service and server it talks to.
    QScopedPointer<TestFolders> m_pFolders;
    QScopedPointer<TestHttpServer> m_pServer;
    QScopedPointer<FakeShareService> m_pService;
    QScopedPointer<GeneralWorker> m_pWorker;
    QScopedPointer<QSignalSpy> m_pStatus;
    // Marker sign-ins also reach the server, so answerSize subtracts this count from the server's
    // request count to leave only the operation's own requests.
    int m_nMarkerRequests = 0;
};

void TestGeneralWorker::initTestCase()
{
    Worker::registerMetaTypes();
    // 300 ms lets a STALL answer end quickly, because runOperation keeps this value only for STALL
    // rows.
    AgentTiming::set(AgentTiming::NET_WATCHDOG, 300);
}

// Each row gets its own folders, server, service and worker, so answers, calls and statuses never
// leak from one row into the next.
void TestGeneralWorker::init()
{
    m_pFolders.reset(new TestFolders);
    m_pServer.reset(new TestHttpServer);
    // The service is built on the server, so the server has to be listening first or the row stops
    // here.
    QVERIFY(m_pServer->start());
    m_pService.reset(new FakeShareService(*m_pServer));
    {
        AgentSettings settings;
        settings.setValue("URL", "WebApi", m_pService->serviceUrl());
    }
    m_pWorker.reset(new GeneralWorker);
    // Each entry the spy records is one emitStatus call: at(0) is the ACTION_STATUS and at(1) is
    // the text.
    m_pStatus.reset(new QSignalSpy(m_pWorker.data(), &GeneralWorker::emitStatus));
    m_nMarkerRequests = 0;
}

// Tests raise the watchdog to 3 s or 30 s, so it is put back to 300 ms for the next row's STALL
// cases.
void TestGeneralWorker::cleanup()
{
    AgentTiming::set(AgentTiming::NET_WATCHDOG, 300);
    m_pStatus.reset();
    m_pWorker.reset();
    m_pService.reset();
    m_pServer.reset();
    m_pFolders.reset();
}

// Except for STALL rows, the watchdog goes up to 30 s so a slow machine does not turn a normal
// answer into a network failure.
void TestGeneralWorker::runOperation(const char* szSlot, const QString& sRequest, Kind eKind,
                                     const QString& sReturn, const QString& sOperation)
{
    m_pService->setAnswer(sOperation, eKind, sReturn);
    // A short watchdog only where the answer stalls: a loaded machine may take longer than that to answer.
    if (eKind != Kind::STALL)
        AgentTiming::set(AgentTiming::NET_WATCHDOG, 30000);
    // The slot is looked up by its name at run time, so the name passed has to match the worker's
    // slot exactly.
    QMetaObject::invokeMethod(m_pWorker.data(), szSlot, Q_ARG(QString, sRequest));
    // Fails the row if no status arrives within 10 s. The first recorded status is the one the
    // callers then check.
    QVERIFY(m_pStatus->wait(10000));
    QCOMPARE(m_pService->lastCall().sOperation, sOperation);
    // If a request reported twice, the second status lands before the marker and makes this count
    // 2.
    QCOMPARE(statusesBeforeMarker().size(), 1);
}

// Statuses arrive in request order, so anything the earlier request still emits comes before the
// marker's LOGIN status. Example: one operation status plus the marker gives a list of 2, the
// marker is dropped, and 1 is returned.
QList<QVariantList> TestGeneralWorker::statusesBeforeMarker()
{
    const int nBefore = m_pStatus->count();
    // The marker sign-in must not trip the short watchdog itself, or its status would never carry
    // MARKER.
    AgentTiming::set(AgentTiming::NET_WATCHDOG, 30000);
    // The marker answer is queued on the server for the next request, ahead of whatever answer or
    // handler the row set up.
    m_pServer->enqueue(TestHttpServer::Answer::ok(FakeShareService::soapAnswer("login", "MARKER")));
    ++m_nMarkerRequests;
    QMetaObject::invokeMethod(m_pWorker.data(), "slotLogin",
                              Q_ARG(QString, R"({"user":"m@b.c","password":"pw"})"));
    // Only the last entry is checked, so the wait ends as soon as the marker's status is the
    // newest one.
    const auto isMarker = [this] {
        return !m_pStatus->isEmpty() && m_pStatus->last().at(1).toString() == "MARKER";
    };
    // On timeout the whole list, marker-less, goes back, and the caller's size check fails the
    // row.
    if (!QTest::qWaitFor(isMarker, 20000)) {
        qWarning("the marker sign-in never ended");
        return *m_pStatus;
    }
    QList<QVariantList> lstBefore = *m_pStatus;
    lstBefore.removeLast();
    // The list can only shrink if the spy lost entries, so this only warns and the size check
    // still decides.
    if (lstBefore.size() < nBefore)
        qWarning("statuses were lost");
    return lstBefore;
}

// The four columns shared by the login, device and settings tables: the answer kind, the return
// text, the expected status as an int, and the expected text.
#define STATUS_ROWS                                                                                          \
    QTest::addColumn<Kind>("kind");                                                                          \
    QTest::addColumn<QString>("returnText");                                                                 \
    QTest::addColumn<int>("status");                                                                         \
    QTest::addColumn<QString>("text")

// Service-level failures (fault, garbage, missing or unlisted return) give LOGIN_ERROR, while HTTP
// 500 and a stalled answer give LOGIN_INTERNETERROR. Only a session return carries text.
void TestGeneralWorker::login_data()
{
    STATUS_ROWS;
    QTest::newRow("session") << Kind::RETURN << "SESSION-1" << int(LOGIN_SUCCESS) << "SESSION-1";
    QTest::newRow("E0013") << Kind::RETURN << "ERROR:E0013" << int(LOGIN_REJECTED) << "";
    QTest::newRow("E0007") << Kind::RETURN << "ERROR:E0007" << int(LOGIN_ERROR) << "";
    QTest::newRow("empty return") << Kind::RETURN << "" << int(LOGIN_ERROR) << "";
    QTest::newRow("no return element") << Kind::NO_RETURN << "" << int(LOGIN_ERROR) << "";
    QTest::newRow("unlisted error is no session") << Kind::RETURN << "ERROR:E0099" << int(LOGIN_ERROR) << "";
    QTest::newRow("soap fault") << Kind::FAULT << "x" << int(LOGIN_ERROR) << "";
    QTest::newRow("garbage") << Kind::GARBAGE << "" << int(LOGIN_ERROR) << "";
    QTest::newRow("http 500 is the network") << Kind::HTTP_500 << "" << int(LOGIN_INTERNETERROR) << "";
    // This row keeps the 300 ms watchdog, so the stalled answer is cut well inside the 10 s wait.
    QTest::newRow("stall is the network") << Kind::STALL << "" << int(LOGIN_INTERNETERROR) << "";
}

void TestGeneralWorker::login()
{
    QFETCH(Kind, kind);
    QFETCH(QString, returnText);
    QFETCH(int, status);
    QFETCH(QString, text);
    runOperation("slotLogin", R"({"user":"a@b.c","password":"pw"})", kind, returnText, "login");
    // The status column is an int so the rows can be written plainly, and it is cast back to
    // ACTION_STATUS here.
    QCOMPARE(m_pStatus->at(0).at(0).value<ACTION_STATUS>(), ACTION_STATUS(status));
    QCOMPARE(m_pStatus->at(0).at(1).toString(), text);
    // Besides the values, the order of the elements on the wire is checked: e-mail first, then
    // password.
    QCOMPARE(m_pService->lastCall().order, QStringList({"CustomerEMail", "Password"}));
}

// An empty return counts as registered with empty text, while an unlisted error, a fault and HTTP
// 500 all give DEVICE_CHECKREGERROR. Two rows expect the text "true".
void TestGeneralWorker::checkDeviceReg_data()
{
    STATUS_ROWS;
    QTest::newRow("not registered") << Kind::RETURN << "SUCCESS:S0004" << int(DEVICE_NOTREGISTERED) << "true";
    QTest::newRow("another account") << Kind::RETURN << "ERROR:E0008" << int(DEVICE_REGREFUSED) << "true";
    QTest::newRow("this account") << Kind::RETURN << "SUCCESS:S0001" << int(DEVICE_REGISTERED)
                                  << "SUCCESS:S0001";
    QTest::newRow("empty return") << Kind::RETURN << "" << int(DEVICE_REGISTERED) << "";
    QTest::newRow("unlisted error") << Kind::RETURN << "ERROR:E0099" << int(DEVICE_CHECKREGERROR) << "";
    QTest::newRow("fault") << Kind::FAULT << "x" << int(DEVICE_CHECKREGERROR) << "";
    QTest::newRow("http 500") << Kind::HTTP_500 << "" << int(DEVICE_CHECKREGERROR) << "";
}

void TestGeneralWorker::checkDeviceReg()
{
    QFETCH(Kind, kind);
    QFETCH(QString, returnText);
    QFETCH(int, status);
    QFETCH(QString, text);
    runOperation("slotCheckRegDev", R"({"session":"S","user":"u","uuid":"U1"})", kind, returnText,
                 "checkDeviceReg");
    QCOMPARE(m_pStatus->at(0).at(0).value<ACTION_STATUS>(), ACTION_STATUS(status));
    QCOMPARE(m_pStatus->at(0).at(1).toString(), text);
    // The check request sends session, e-mail and UUID, in that order.
    QCOMPARE(m_pService->lastCall().order, QStringList({"SessionID", "CustomerEMail", "UUID"}));
}

// Only the listed success text gives DEVICE_REGSUCCESS and echoes it. Another account's error
// gives DEVICE_REGREFUSED with "true".
void TestGeneralWorker::registerDevice_data()
{
    STATUS_ROWS;
    QTest::newRow("registered") << Kind::RETURN << "SUCCESS:S0003" << int(DEVICE_REGSUCCESS)
                                << "SUCCESS:S0003";
    QTest::newRow("another account") << Kind::RETURN << "ERROR:E0008" << int(DEVICE_REGREFUSED) << "true";
    QTest::newRow("unlisted error") << Kind::RETURN << "ERROR:E0099" << int(DEVICE_REGERROR) << "";
    QTest::newRow("garbage") << Kind::GARBAGE << "" << int(DEVICE_REGERROR) << "";
}

void TestGeneralWorker::registerDevice()
{
    QFETCH(Kind, kind);
    QFETCH(QString, returnText);
    QFETCH(int, status);
    QFETCH(QString, text);
    // The request has no "sku" field, which the parameter checks below depend on.
    runOperation("slotRegDev", R"({"session":"S","user":"u","uuid":"U1","hwname":"Wendo 500"})", kind,
                 returnText, "registerDevice");
    QCOMPARE(m_pStatus->at(0).at(0).value<ACTION_STATUS>(), ACTION_STATUS(status));
    QCOMPARE(m_pStatus->at(0).at(1).toString(), text);
    const FakeShareService::Call call = m_pService->lastCall();
    // SkuID is still sent as the last element even though the request lacks it.
    QCOMPARE(call.order, QStringList({"SessionID", "CustomerEMail", "UUID", "HardwareName", "SkuID"}));
    QCOMPARE(call.params.value("SkuID"), QString()); // no "sku": an empty element
    QCOMPARE(call.params.value("HardwareName"), QString("Wendo 500"));
}

// Only the listed success text counts as done. Another success text and a stall both give
// DEVICE_DEREGERROR with "true".
void TestGeneralWorker::deregisterDevice_data()
{
    STATUS_ROWS;
    QTest::newRow("done") << Kind::RETURN << "SUCCESS:S0005" << int(DEVICE_DEREGSUCCESS) << "";
    QTest::newRow("other text") << Kind::RETURN << "SUCCESS:S0001" << int(DEVICE_DEREGERROR) << "true";
    QTest::newRow("stall") << Kind::STALL << "" << int(DEVICE_DEREGERROR) << "true";
}

void TestGeneralWorker::deregisterDevice()
{
    QFETCH(Kind, kind);
    QFETCH(QString, returnText);
    QFETCH(int, status);
    QFETCH(QString, text);
    runOperation("slotDeRegDev", R"({"session":"S","user":"u","uuid":"U1"})", kind, returnText,
                 "deregisterDevice");
    QCOMPARE(m_pStatus->at(0).at(0).value<ACTION_STATUS>(), ACTION_STATUS(status));
    QCOMPARE(m_pStatus->at(0).at(1).toString(), text);
}

// The service's JSON choices come back as kept/sync strings. Example: delete_after_upload gives
// kept "false", and auto_sync gives sync "true"; an empty object gives kept "true" and sync
// "false".
void TestGeneralWorker::getCustomerSetting_data()
{
    STATUS_ROWS;
    QTest::newRow("delete auto") << Kind::RETURN
                                 << R"({"afterUpload":"delete_after_upload","syncType":"auto_sync"})"
                                 << int(GETSETTING_SUCCESS) << R"({"kept":"false","sync":"true"})";
    QTest::newRow("empty object") << Kind::RETURN << "{}" << int(GETSETTING_SUCCESS)
                                  << R"({"kept":"true","sync":"false"})";
    // A text that is not a JSON object, such as an error return, gives GETSETTING_ERROR with empty
    // text.
    QTest::newRow("error text is no choice") << Kind::RETURN << "ERROR:E0007" << int(GETSETTING_ERROR) << "";
    QTest::newRow("fault") << Kind::FAULT << "x" << int(GETSETTING_ERROR) << "";
}

void TestGeneralWorker::getCustomerSetting()
{
    QFETCH(Kind, kind);
    QFETCH(QString, returnText);
    QFETCH(int, status);
    QFETCH(QString, text);
    runOperation("slotGetCustomSetting", R"({"session":"S","user":"u"})", kind, returnText,
                 "getCustomerSetting");
    QCOMPARE(m_pStatus->at(0).at(0).value<ACTION_STATUS>(), ACTION_STATUS(status));
    QCOMPARE(m_pStatus->at(0).at(1).toString(), text);
}

// The reverse direction: the kept/sync strings become the SettingJSONString sent. Example: kept
// "true" and sync "false" send dont_delete_after_upload with manual_sync. Failed rows expect the
// connection box instead of the saved one.
void TestGeneralWorker::setCustomerSetting_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("sync");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("title");
    QTest::newRow("delete auto") << "false"
                                 << "true" << Kind::RETURN
                                 << R"({"afterUpload":"delete_after_upload","syncType":"auto_sync"})"
                                 << "Settings";
    QTest::newRow("keep manual") << "true"
                                 << "false" << Kind::RETURN
                                 << R"({"afterUpload":"dont_delete_after_upload","syncType":"manual_sync"})"
                                 << "Settings";
    QTest::newRow("failed save is not saved")
        << "true"
        << "true" << Kind::HTTP_500 << R"({"afterUpload":"dont_delete_after_upload","syncType":"auto_sync"})"
        << "Internet connection";
    QTest::newRow("fault is not saved")
        << "true"
        << "true" << Kind::FAULT << R"({"afterUpload":"dont_delete_after_upload","syncType":"auto_sync"})"
        << "Internet connection";
}

// The slot is called directly here. Saving reports through a notice box, not emitStatus, so the
// status count has to stay 0.
void TestGeneralWorker::setCustomerSetting()
{
    QFETCH(QString, kept);
    QFETCH(QString, sync);
    QFETCH(Kind, kind);
    QFETCH(QString, setting);
    QFETCH(QString, title);
    RecordingNotifier notifier;
    // One answer serves every row; the kind column alone decides whether the save succeeds.
    m_pService->setAnswer("setCustomerSetting", kind, "SUCCESS");
    m_pWorker->slotSetCustomSetting(
        QString(R"({"session":"S","user":"u","kept":"%1","sync":"%2"})").arg(kept, sync));
    // Polls while events run, for up to 10 s, until exactly one notice has been recorded.
    QTRY_COMPARE_WITH_TIMEOUT(notifier.m_notices.size(), 1, 10000);
    QCOMPARE(m_pStatus->count(), 0);
    QCOMPARE(m_pService->lastCall().params.value("SettingJSONString"), setting);
    QCOMPARE(notifier.m_notices.at(0).sTitle, title);
    // The expected text follows from the title: "Settings" means saved, and anything else the
    // connection message.
    QCOMPARE(notifier.m_notices.at(0).sText, title == "Settings"
                                                 ? QString("Saved successfully")
                                                 : QString("Failed to connect to the ZeqShare Server. Please "
                                                           "check your internet connection."));
}

// The e-mail mixes XML special characters, both quotes, a literal %1, a backslash and a non-ASCII
// letter; all of them must reach the service unchanged.
void TestGeneralWorker::valuesSurviveTheWire()
{
    const QString sOdd = QString::fromUtf8("a&b<c\"d'%1\\é");
    // Backslashes are doubled before quotes are escaped. Doing the quotes first would double the
    // backslash each quote gained. A single multi-argument arg leaves the %1 inside sOdd and the
    // %2 in the password unsubstituted.
    m_pWorker->slotLogin(QString::fromUtf8(R"({"user":"%1","password":"%2"})")
                             .arg(QString(sOdd).replace("\\", "\\\\").replace("\"", "\\\""), "%2 x"));
    QVERIFY(m_pStatus->wait(10000));
    const FakeShareService::Call call = m_pService->lastCall();
    QCOMPARE(call.params.value("CustomerEMail"), sOdd);
    QCOMPARE(call.params.value("Password"), QString("%2 x"));
}

// Both requests are issued before either is answered, and the two statuses must appear in call
// order with their own results.
void TestGeneralWorker::backToBackRequestsAnsweredInOrder()
{
    m_pService->setAnswer("login", Kind::RETURN, "SESSION-9");
    m_pService->setAnswer("checkDeviceReg", Kind::RETURN, "SUCCESS:S0004");
    m_pWorker->slotLogin(R"({"user":"a","password":"b"})");
    m_pWorker->slotCheckRegDev(R"({"session":"S","user":"a","uuid":"U"})");
    // QTRY keeps events flowing until both statuses arrive, up to 10 s.
    QTRY_COMPARE_WITH_TIMEOUT(m_pStatus->count(), 2, 10000);
    QCOMPARE(m_pStatus->at(0).at(0).value<ACTION_STATUS>(), LOGIN_SUCCESS);
    QCOMPARE(m_pStatus->at(0).at(1).toString(), QString("SESSION-9"));
    QCOMPARE(m_pStatus->at(1).at(0).value<ACTION_STATUS>(), DEVICE_NOTREGISTERED);
}

// With the server stopped, the stored URL points at a port nobody listens on, and a worker made
// after that must report a network failure for the sign-in.
void TestGeneralWorker::noServerIsANetworkFailure()
{
    const QString sUrl = m_pService->serviceUrl();
    m_pServer->stop();
    {
        AgentSettings settings;
        settings.setValue("URL", "WebApi", sUrl);
    }
    GeneralWorker worker;
    QSignalSpy status(&worker, &GeneralWorker::emitStatus);
    worker.slotLogin(R"({"user":"a","password":"b"})");
    QVERIFY(status.wait(10000));
    QCOMPARE(status.at(0).at(0).value<ACTION_STATUS>(), LOGIN_INTERNETERROR);
}

// Here HTTP 500 gives ENUMDEV_ERROR like the other failures; no row has a network-specific status.
void TestGeneralWorker::enumDevWorker_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("returnText");
    QTest::addColumn<int>("status");
    QTest::newRow("list") << Kind::RETURN << R"([{"UUID":"U1"}])" << int(ENUMDEV_SUCCESS);
    QTest::newRow("error answer") << Kind::RETURN << "ERROR:E0007" << int(ENUMDEV_ERROR);
    QTest::newRow("unreadable") << Kind::GARBAGE << "" << int(ENUMDEV_ERROR);
    QTest::newRow("http 500") << Kind::HTTP_500 << "" << int(ENUMDEV_ERROR);
}

// The worker takes its request before start, answers on its own run, and is checked through its
// own spy.
void TestGeneralWorker::enumDevWorker()
{
    QFETCH(Kind, kind);
    QFETCH(QString, returnText);
    QFETCH(int, status);
    m_pService->setAnswer("getDeviceList", kind, returnText);
    EnumDevWorker worker;
    QSignalSpy spy(&worker, &EnumDevWorker::emitStatus);
    worker.setRequest(R"({"user":"u"})");
    worker.start();
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.at(0).at(0).value<ACTION_STATUS>(), ACTION_STATUS(status));
    const FakeShareService::Call call = m_pService->lastCall();
    QCOMPARE(call.sOperation, QString("getDeviceList"));
    // The request has no session, so SessionID goes out empty while the e-mail is filled in.
    QCOMPARE(call.params.value("SessionID"), QString());
    QCOMPARE(call.params.value("CustomerEMail"), QString("u"));
}

// The empty-return branch fills the return text with 'S' characters. Example: if the envelope with
// an empty return is B bytes, nSize − B characters take it to exactly nSize. The other branch
// keeps sReturn and pads with a comment.
QString TestGeneralWorker::answerWithSize(const QString& sOperation, qint64 nSize, bool bChunked,
                                          const QString& sReturn)
{
    QByteArray body;
    QString sReturned = sReturn;
    if (sReturn.isEmpty()) {
        // Each 'S' is one byte in the answer, so the character count equals the missing bytes.
        const int nPadding = int(nSize - FakeShareService::soapAnswer(sOperation, QString()).size());
        sReturned = QString(nPadding, QLatin1Char('S'));
        body = FakeShareService::soapAnswer(sOperation, sReturned);
    } else {
        // A comment inside the envelope: readers skip it, so only the size can fail the answer.
        body = FakeShareService::soapAnswer(sOperation, sReturn);
        const QByteArray end = "</SOAP-ENV:Envelope>";
        // The 7 bytes are the "<!--" and "-->" around the spaces, so spaces plus markers make up
        // the missing bytes.
        const int nPadding = int(nSize - body.size()) - 7;
        // The comment goes just before the closing envelope tag, so the return element is
        // untouched.
        body.insert(body.lastIndexOf(end), "<!--" + QByteArray(nPadding, ' ') + "-->");
    }
    // Q_ASSERT is checked only in debug builds; there the row stops if the padding arithmetic
    // missed the exact size.
    Q_ASSERT(body.size() == nSize);
    // Every request gets the same sized body; the chunked rows hand it over in 256 KiB pieces with
    // no pause between them.
    m_pServer->setHandler([body, bChunked](const TestHttpServer::Request&) {
        TestHttpServer::Answer answer = TestHttpServer::Answer::ok(body);
        return bChunked ? answer.trickled(256 * 1024, 0) : answer;
    });
    return sReturned;
}

// The device list runs on its own worker. Every other operation goes through the shared worker and
// the marker check, so both paths return only the statuses the operation emitted.
QList<QVariantList> TestGeneralWorker::runAndCollect(const QString& sOperation)
{
    if (sOperation == "getDeviceList") {
        EnumDevWorker worker;
        QSignalSpy spy(&worker, &EnumDevWorker::emitStatus);
        worker.setRequest(R"({"session":"S","user":"u"})");
        worker.start();
        // The wait's result is ignored, because the caller's size check catches a missing status
        // as well as an extra one.
        spy.wait(20000);
        // Once its thread has ended, whatever the worker's transfer still reported is posted to it.
        worker.quit();
        worker.wait();
        QCoreApplication::sendPostedEvents(&worker, QEvent::MetaCall);
        return spy;
    }
    // Maps an operation to the slot and request that trigger it. This registration request has no
    // "hwname".
    const QMap<QString, QPair<const char*, QString>> operationSlots = {
        {"login", {"slotLogin", R"({"user":"a@b.c","password":"pw"})"}},
        {"checkDeviceReg", {"slotCheckRegDev", R"({"session":"S","user":"u","uuid":"U1"})"}},
        {"registerDevice", {"slotRegDev", R"({"session":"S","user":"u","uuid":"U1"})"}},
        {"deregisterDevice", {"slotDeRegDev", R"({"session":"S","user":"u","uuid":"U1"})"}},
        {"getCustomerSetting", {"slotGetCustomSetting", R"({"session":"S","user":"u"})"}},
    };
    const QPair<const char*, QString> call = operationSlots.value(sOperation);
    QMetaObject::invokeMethod(m_pWorker.data(), call.first, Q_ARG(QString, call.second));
    // Waits for the operation's own status; statusesBeforeMarker then collects it together with
    // any late second status.
    m_pStatus->wait(20000);
    return statusesBeforeMarker();
}

// Rows at exactly MAX_ANSWER_BYTES must succeed and one byte over must fail, whether the size
// comes from the return text or from padding, and whether or not the answer is chunked.
void TestGeneralWorker::answerSize_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("returnText"); // empty: the return text itself fills the answer
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("chunked");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text"); // "RETURN": the answer's own return text
    // Example: a login at nCap succeeds with its padded session text, while nCap + 1 gives
    // LOGIN_INTERNETERROR with empty text.
    const qint64 nCap = NetInterface::MAX_ANSWER_BYTES;
    QTest::newRow("long session at the bound") << "login"
                                               << "" << nCap << false << int(LOGIN_SUCCESS) << "RETURN";
    QTest::newRow("long session at the bound, chunked")
        << "login"
        << "" << nCap << true << int(LOGIN_SUCCESS) << "RETURN";
    QTest::newRow("long session one byte over") << "login"
                                                << "" << nCap + 1 << false << int(LOGIN_INTERNETERROR) << "";
    QTest::newRow("long session one byte over, chunked")
        << "login"
        << "" << nCap + 1 << true << int(LOGIN_INTERNETERROR) << "";
    QTest::newRow("long session far over, chunked")
        << "login"
        << "" << 3 * nCap << true << int(LOGIN_INTERNETERROR) << "";
    QTest::newRow("padded session at the bound")
        << "login"
        << "SESSION-1" << nCap << true << int(LOGIN_SUCCESS) << "SESSION-1";
    QTest::newRow("padded session one byte over")
        << "login"
        << "SESSION-1" << nCap + 1 << false << int(LOGIN_INTERNETERROR) << "";
    QTest::newRow("check over, chunked")
        << "checkDeviceReg"
        << "SUCCESS:S0004" << nCap + 1 << true << int(DEVICE_CHECKREGERROR) << "";
    QTest::newRow("register over") << "registerDevice"
                                   << "SUCCESS:S0003" << nCap + 1 << false << int(DEVICE_REGERROR) << "";
    QTest::newRow("deregister at the bound")
        << "deregisterDevice"
        << "SUCCESS:S0005" << nCap << false << int(DEVICE_DEREGSUCCESS) << "";
    // Deregistering reports an oversized answer like its stall case: DEVICE_DEREGERROR with
    // "true".
    QTest::newRow("deregister over, chunked")
        << "deregisterDevice"
        << "SUCCESS:S0005" << nCap + 1 << true << int(DEVICE_DEREGERROR) << "true";
    QTest::newRow("settings over") << "getCustomerSetting"
                                   << "{}" << nCap + 1 << false << int(GETSETTING_ERROR) << "";
    QTest::newRow("device list over, chunked")
        << "getDeviceList"
        << R"([{"UUID":"U1"}])" << nCap + 1 << true << int(ENUMDEV_ERROR) << "";
}

void TestGeneralWorker::answerSize()
{
    QFETCH(QString, operation);
    QFETCH(QString, returnText);
    QFETCH(qint64, size);
    QFETCH(bool, chunked);
    QFETCH(int, status);
    QFETCH(QString, text);
    // Megabytes on loopback: a watchdog that no loaded machine trips.
    AgentTiming::set(AgentTiming::NET_WATCHDOG, 3000);
    // For rows with an empty returnText this is the generated session text, which the "RETURN"
    // rows then expect back.
    const QString sReturn = answerWithSize(operation, size, chunked, returnText);
    const QList<QVariantList> lstStatus = runAndCollect(operation);
    QCOMPARE(lstStatus.size(), 1);
    QCOMPARE(lstStatus.at(0).at(0).value<ACTION_STATUS>(), ACTION_STATUS(status));
    // QVERIFY compares directly here instead of QCOMPARE.
    QVERIFY(lstStatus.at(0).at(1).toString() == (text == "RETURN" ? sReturn : text));
    // Exactly one non-marker request means an oversized answer is not retried.
    QCOMPARE(m_pServer->requestCount() - m_nMarkerRequests, 1);
}

// The sign-in answer is exactly at the bound, so it succeeds, but the debug log must show only its
// start and a count of the bytes left out.
void TestGeneralWorker::hugeSignInAnswerIsCutInTheLog()
{
    // A debug level in msg.ini is written before DebugLog::init reads the data folder, so the
    // answer is logged at all.
    TestFolders::writeFile(m_pFolders->dataPath("msg.ini"), "[DEBUG]\nLOG_LEVEL=2\n");
    DebugLog::init(m_pFolders->dataDir());
    AgentTiming::set(AgentTiming::NET_WATCHDOG, 3000);
    const QString sSession = answerWithSize("login", NetInterface::MAX_ANSWER_BYTES, false);
    const QList<QVariantList> lstStatus = runAndCollect("login");
    QCOMPARE(lstStatus.size(), 1);
    QCOMPARE(lstStatus.at(0).at(0).value<ACTION_STATUS>(), LOGIN_SUCCESS);

    const QByteArray log = TestFolders::readFile(m_pFolders->dataPath("WendoAgent.log"));
    QVERIFY(log.contains("[ZeqAgentCtrlMgr][exportToDebugLog] <SOAP-ENV:Envelope"));
    QVERIFY(log.contains(" bytes more)\r\n"));
    // The session text is the 'S' padding, so finding it would mean the whole answer was written
    // to the log.
    QVERIFY(!log.contains(sSession.toLatin1()));
    // Example: a log of at least an eighth of the bound would show far too much of the answer was
    // kept.
    QVERIFY(log.size() < NetInterface::MAX_ANSWER_BYTES / 8);
}

void TestGeneralWorker::dripEndsTheSignInAsNetworkFailure()
{
    // A byte every half watchdog period keeps the watchdog content; the request's overall limit ends it.
    const int nWatchdog = AgentTiming::ms(AgentTiming::NET_WATCHDOG);
    // The watchdog is read before the handler is set, so each byte's delay is half the period in
    // force (300 ms by default, so 150 ms).
    const QByteArray body = FakeShareService::soapAnswer("login", "SESSION-1");
    m_pServer->setHandler([body, nWatchdog](const TestHttpServer::Request&) {
        return TestHttpServer::Answer::ok(body).trickled(1, nWatchdog / 2);
    });
    m_pWorker->slotLogin(R"({"user":"a@b.c","password":"pw"})");
    // Waits up to 20 s for the status, since the drip ends only when the request's overall limit
    // is reached.
    QTRY_COMPARE_WITH_TIMEOUT(m_pStatus->count(), 1, 20000);
    QCOMPARE(m_pStatus->at(0).at(0).value<ACTION_STATUS>(), LOGIN_INTERNETERROR);
    // The cut-off request must report once, and not again when the drip ends later.
    QCOMPARE(statusesBeforeMarker().size(), 1);
}

// The service answers, but the computer's disk (the work folder's) takes none of the answer: the request
// fails with the disk as its cause, which the windows tell instead of the Internet.
void TestGeneralWorker::fullComputerDiskIsTheDisk_data()
{
    // Rows cover the sign-in and the settings read, each with a full volume and with one remounted
    // read-only.
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("returnText");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("readOnly"); // the work folder's file system takes no writes at all
    for (const bool bReadOnly : {false, true}) {
        const QString sHow = bReadOnly ? " (read-only)" : " (full)";
        QTest::newRow(qPrintable("sign-in" + sHow)) << "slotLogin"
                                                    << R"({"user":"a@b.c","password":"pw"})"
                                                    << "login"
                                                    << "SESSION-1" << int(LOGIN_INTERNETERROR) << bReadOnly;
        QTest::newRow(qPrintable("sync choices" + sHow))
            << "slotGetCustomSetting"
            << R"({"session":"S","user":"u"})"
            << "getCustomerSetting"
            << R"({"afterUpload":"delete_after_upload","syncType":"auto_sync"})" << int(GETSETTING_ERROR)
            << bReadOnly;
    }
}

namespace
{
// Runs "mount -o remount,<mode>" on the path and is true only if mount exits with 0.
bool remount(const QString& sPath, const char* szMode)
{
    return QProcess::execute("mount", {"-o", QString("remount,%1").arg(szMode), sPath}) == 0;
}
} // namespace

// A small tmpfs over the temp folder takes the answer in place of the real disk. The row is
// skipped where mounting is not possible.
void TestGeneralWorker::fullComputerDiskIsTheDisk()
{
    QFETCH(QString, slot);
    QFETCH(QString, request);
    QFETCH(QString, operation);
    QFETCH(QString, returnText);
    QFETCH(int, status);
    QFETCH(bool, readOnly);
    // The volume is declared first in the test, so it is the last local object destroyed.
    SmallVolume volume(SmallVolume::TMPFS, m_pFolders->tempDir());
    QString sWhy;
    if (!volume.mount(&sWhy))
        QSKIP(qPrintable("no volume can be mounted here: " + sWhy));
    // Read-only rows refuse every write; the other rows fill the volume until no free space is
    // left.
    if (readOnly)
        QVERIFY(remount(volume.path(), "ro"));
    else
        QVERIFY2(volume.fillLeaving(0, &sWhy), qPrintable(sWhy));
    AgentTiming::set(AgentTiming::NET_WATCHDOG, 30000);
    // Larger than anything a nearly full volume could still take.
    m_pService->setAnswer(operation, Kind::RETURN, returnText + QString(64 * 1024, ' '));
    QMetaObject::invokeMethod(m_pWorker.data(), qPrintable(slot), Q_ARG(QString, request));
    QVERIFY(m_pStatus->wait(20000));
    QCOMPARE(m_pStatus->count(), 1);
    QCOMPARE(m_pStatus->at(0).at(0).value<ACTION_STATUS>(), ACTION_STATUS(status));
    // The text is DiskFailure::RESULT, so what is shown names the disk even though the status is
    // the usual network or settings error.
    QCOMPARE(m_pStatus->at(0).at(1).toString(), QString(DiskFailure::RESULT));
    // With room again the same request goes through: the cause was the disk alone.
    if (readOnly)
        QVERIFY(remount(volume.path(), "rw"));
    else
        QVERIFY(volume.makeRoom());
    // The second attempt uses the plain answer, so success shows it was only the room on the disk
    // that failed the first time.
    m_pService->setAnswer(operation, Kind::RETURN, returnText);
    QMetaObject::invokeMethod(m_pWorker.data(), qPrintable(slot), Q_ARG(QString, request));
    QTRY_COMPARE_WITH_TIMEOUT(m_pStatus->count(), 2, 20000);
    // The retry's status and text must both differ from the disk failure.
    QVERIFY(m_pStatus->at(1).at(0).value<ACTION_STATUS>() != ACTION_STATUS(status));
    QVERIFY(m_pStatus->at(1).at(1).toString() != QString(DiskFailure::RESULT));
}

void TestGeneralWorker::saveOnAFullDisk_data()
{
    // settingsFull picks which folder the small volume covers: the data folder where the settings
    // live, or the temp folder where answers land.
    QTest::addColumn<bool>("settingsFull");
    QTest::addColumn<QString>("box");
    // The answer finds no room where answers are kept, but it is only read: the service took the choices
    // and "settings.ini" holds them, so the save is told as done.
    QTest::newRow("no room for the answer") << false << "Settings|Saved successfully";
    // "settings.ini" cannot take the choices: that part failed, and the disk is told.
    QTest::newRow("no room for settings.ini") << true << "Settings|" + DiskFailure::text();
}

// Saving the sync choices has no status: its one box says what became of them.
void TestGeneralWorker::saveOnAFullDisk()
{
    // Both rows fill their volume completely, so only the folder chosen by settingsFull differs.
    QFETCH(bool, settingsFull);
    QFETCH(QString, box);
    // The volume covers the data folder or the temp folder, so only that one runs out of room.
    SmallVolume volume(SmallVolume::TMPFS, settingsFull ? m_pFolders->dataDir() : m_pFolders->tempDir());
    QString sWhy;
    if (!volume.mount(&sWhy))
        QSKIP(qPrintable("no volume can be mounted here: " + sWhy));
    QVERIFY2(volume.fillLeaving(0, &sWhy), qPrintable(sWhy));
    AgentTiming::set(AgentTiming::NET_WATCHDOG, 30000);
    RecordingNotifier notifier;
    // The section stores the choices as it sends them.
    AgentSettings().setValue("SYNC", "KeptHistory", "true");
    // The padded answer cannot fit on a full volume; it also ends in "SUCCESS".
    m_pService->setAnswer("setCustomerSetting", Kind::RETURN, "SUCCESS" + QString(64 * 1024, ' '));
    m_pWorker->slotSetCustomSetting(R"({"session":"S","user":"u","kept":"true","sync":"true"})");
    QStringList lstBoxes;
    // Each poll rebuilds the list from non-balloon notices only, so a balloon does not count as
    // the box.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            lstBoxes.clear();
            for (const RecordingNotifier::Notice& notice : qAsConst(notifier.m_notices)) {
                if (!notice.bBalloon)
                    lstBoxes << notice.sTitle + "|" + notice.sText;
            }
            return !lstBoxes.isEmpty();
        }(),
        20000);
    // Exactly one box, with the title and text the row expects.
    QCOMPARE(lstBoxes, QStringList{box});
    // One call to the service shows the save was neither retried nor skipped.
    QCOMPARE(m_pService->calls("setCustomerSetting").size(), 1);
    QCOMPARE(m_pStatus->count(), 0);
    // With room again the settings have to sync, so the test leaves them in a readable state.
    QVERIFY(volume.makeRoom());
    QVERIFY(AgentSettings().sync());
}

// A file or FIFO where the agent's "temp" folder belongs: no request can leave, and the result names that
// folder, not the network.
void TestGeneralWorker::refusedTempFolderIsTheCause_data()
{
    // Both operations are tried with a plain file and with a FIFO at the temp folder's path.
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("fifo");
    for (const bool bFifo : {false, true}) {
        const QString sHow = bFifo ? " (FIFO)" : " (file)";
        QTest::newRow(qPrintable("sign-in" + sHow))
            << "slotLogin"
            << R"({"user":"a@b.c","password":"pw"})" << int(LOGIN_INTERNETERROR) << bFifo;
        QTest::newRow(qPrintable("sync choices" + sHow))
            << "slotGetCustomSetting"
            << R"({"session":"S","user":"u"})" << int(GETSETTING_ERROR) << bFifo;
    }
}

// The temp folder is replaced by a file or FIFO. The request must fail before reaching the
// service, with the folder named in the text, and succeed once the path is free.
void TestGeneralWorker::refusedTempFolderIsTheCause()
{
    QFETCH(QString, slot);
    QFETCH(QString, request);
    QFETCH(int, status);
    QFETCH(bool, fifo);
    const QString sTemp = m_pFolders->tempDir();
    QDir(sTemp).removeRecursively();
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(sTemp).constData(), 0600), 0);
    else
        QVERIFY(TestFolders::writeFile(sTemp, "not a folder"));
    m_pService->setAnswer("login", Kind::RETURN, "SESSION-1");
    m_pService->setAnswer("getCustomerSetting", Kind::RETURN,
                          R"({"afterUpload":"delete_after_upload","syncType":"auto_sync"})");
    // Counts the calls so far, so the check below shows the failed request never reached the
    // service.
    const int nCalls = m_pService->calls().size();
    QMetaObject::invokeMethod(m_pWorker.data(), qPrintable(slot), Q_ARG(QString, request));
    QVERIFY(m_pStatus->wait(20000));
    QCOMPARE(m_pStatus->count(), 1);
    QCOMPARE(m_pStatus->at(0).at(0).value<ACTION_STATUS>(), ACTION_STATUS(status));
    // The text must name the temp folder, as FolderFailure::folderIn reads it.
    QCOMPARE(FolderFailure::folderIn(m_pStatus->at(0).at(1).toString()), sTemp);
    QCOMPARE(m_pService->calls().size(), nCalls);
    // With the folder free again the same request goes through.
    QVERIFY(QFile::remove(sTemp));
    QMetaObject::invokeMethod(m_pWorker.data(), qPrintable(slot), Q_ARG(QString, request));
    QTRY_COMPARE_WITH_TIMEOUT(m_pStatus->count(), 2, 20000);
    QVERIFY(m_pStatus->at(1).at(0).value<ACTION_STATUS>() != ACTION_STATUS(status));
    // The retry's text must not be read as a folder failure.
    QVERIFY(!FolderFailure::isCause(m_pStatus->at(1).at(1).toString()));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestGeneralWorker)
#include "tst_generalworker.moc"
