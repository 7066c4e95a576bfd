#include "platform/DesktopHold.h"
#include "platform/DesktopInhibitors.h"
#include "platform/Platform.h"
#include "support/FakeLogind.h"
#include "support/FakeSessionManager.h"
#include "support/PrivateSessionBus.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The desktop's hold of a logout, a suspend and a shutdown as the agent asks for it, against a stand-in
// logind and session manager on a bus of the test's own, which serves as both the system and the session
// bus: what is held, for what reason, and that every way the hold ends lets both inhibitors go, also when
// the answers come after the end. Without the services the hold holds nothing and says why.
class TestLinuxDesktopHold : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void holdsUntilReleased();
    void endsWithItsObject_data();
    void endsWithItsObject();
    void noServicesHoldNothing_data();
    void noServicesHoldNothing();
    void silentLogindIsGivenUp();

private:
    // A hold asked for sWhy, as the program makes it; answered once the services have answered.
    static std::unique_ptr<DesktopHold> ask(const QString& sWhy, QSignalSpy** ppAnswered);
    bool bothReleased() const { return m_pLogind->heldCount() == 0 && m_pSession->heldCount() == 0; }

    std::unique_ptr<FakeLogind> m_pLogind;
    std::unique_ptr<FakeSessionManager> m_pSession;
};

namespace
{
PrivateSessionBus& bus()
{
    static PrivateSessionBus s_bus;
    return s_bus;
}
const int WAIT_MS = 30000; // a hang guard only
const QString WHY = "Writing the Wendo 500's software";
} // namespace

void TestLinuxDesktopHold::initTestCase()
{
    if (bus().address().isEmpty())
        QSKIP(qPrintable("no bus of our own: " + bus().failure()));
}

void TestLinuxDesktopHold::init()
{
    m_pLogind.reset(new FakeLogind);
    m_pSession.reset(new FakeSessionManager);
    QVERIFY(m_pLogind->start(bus().address()));
    QVERIFY(m_pSession->start(bus().address()));
}

void TestLinuxDesktopHold::cleanup()
{
    m_pLogind.reset();
    m_pSession.reset();
}

std::unique_ptr<DesktopHold> TestLinuxDesktopHold::ask(const QString& sWhy, QSignalSpy** ppAnswered)
{
    std::unique_ptr<DesktopHold> pHold = Platform::makeDesktopHold();
    *ppAnswered = new QSignalSpy(pHold.get(), &DesktopHold::answered);
    pHold->hold(sWhy);
    return pHold;
}

void TestLinuxDesktopHold::holdsUntilReleased()
{
    QSignalSpy* pAnswered = nullptr;
    std::unique_ptr<DesktopHold> pHold = ask(WHY, &pAnswered);
    std::unique_ptr<QSignalSpy> answered(pAnswered);
    QVERIFY(answered->wait(WAIT_MS));
    QCOMPARE(answered->first().at(0).toString(), QString("logind, the session manager"));
    QCOMPARE(answered->first().at(1).toString(), QString());

    QCOMPARE(m_pLogind->inhibitors().size(), 1);
    const FakeLogind::Inhibitor system = m_pLogind->inhibitors().first();
    QCOMPARE(system.sWhat, QString("shutdown:sleep:idle:handle-lid-switch"));
    QCOMPARE(system.sWho, QString("WendoAgent"));
    QCOMPARE(system.sWhy, WHY);
    QCOMPARE(system.sMode, QString("block"));
    QCOMPARE(m_pSession->inhibitors().size(), 1);
    const FakeSessionManager::Inhibitor session = m_pSession->inhibitors().first();
    QCOMPARE(session.sAppId, QString("WendoAgent"));
    QCOMPARE(session.nToplevelXid, 0u);
    QCOMPARE(session.sReason, WHY);
    QCOMPARE(session.nFlags, 1u | 4u);
    // A second ask of the same object changes nothing. The calls reach the services in the order sent: once
    // a marker hold's have come, one sent before them would have come too.
    pHold->hold("something else");
    QSignalSpy* pMarkerAnswered = nullptr;
    std::unique_ptr<DesktopHold> pMarker = ask("marker", &pMarkerAnswered);
    std::unique_ptr<QSignalSpy> markerAnswered(pMarkerAnswered);
    QVERIFY(markerAnswered->wait(WAIT_MS));
    QCOMPARE(m_pLogind->inhibitors().size(), 2);
    QCOMPARE(m_pLogind->inhibitors().last().sWhy, QString("marker"));
    pMarker.reset();
    QTRY_COMPARE_WITH_TIMEOUT(m_pLogind->heldCount(), 1, WAIT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(m_pSession->heldCount(), 1, WAIT_MS);
    QVERIFY(!m_pLogind->inhibitors().first().bReleased);
    QVERIFY(!m_pSession->inhibitors().first().bReleased);

    pHold->release();
    QTRY_VERIFY_WITH_TIMEOUT(bothReleased(), WAIT_MS);
    QCOMPARE(m_pLogind->inhibitors().size(), 2);
    QCOMPARE(m_pSession->inhibitors().size(), 2);
}

void TestLinuxDesktopHold::endsWithItsObject_data()
{
    QTest::addColumn<bool>("beforeTheAnswers");
    QTest::addColumn<bool>("byRelease"); // else by the object's end
    QTest::newRow("object ends") << false << false;
    QTest::newRow("released before the answers") << true << true;
    QTest::newRow("object ends before the answers") << true << false;
}

// However the hold ends, both inhibitors are let go: those that answer after the end are given back at once.
void TestLinuxDesktopHold::endsWithItsObject()
{
    QFETCH(bool, beforeTheAnswers);
    QFETCH(bool, byRelease);
    QSignalSpy* pAnswered = nullptr;
    std::unique_ptr<DesktopHold> pHold = ask(WHY, &pAnswered);
    std::unique_ptr<QSignalSpy> answered(pAnswered);
    if (!beforeTheAnswers)
        QVERIFY(answered->wait(WAIT_MS));
    if (byRelease)
        pHold->release();
    else
        pHold.reset();
    QTRY_VERIFY_WITH_TIMEOUT(m_pLogind->inhibitors().size() == 1 && m_pSession->inhibitors().size() == 1,
                             WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(bothReleased(), WAIT_MS);
}

// A desktop without logind and without a session manager: nothing is held, and the answer says why. Where
// logind is only given up after the bound, the session manager's refusal comes first; the answer still names
// logind first, so the same outcome always reads the same.
void TestLinuxDesktopHold::noServicesHoldNothing_data()
{
    QTest::addColumn<bool>("logindSilent");
    QTest::newRow("neither service there") << false;
    QTest::newRow("logind silent, no session manager") << true;
}

void TestLinuxDesktopHold::noServicesHoldNothing()
{
    QFETCH(bool, logindSilent);
    if (logindSilent)
        m_pLogind->setSilent(true);
    else
        m_pLogind->stop();
    m_pSession->stop();
    QSignalSpy* pAnswered = nullptr;
    std::unique_ptr<DesktopHold> pHold = ask(WHY, &pAnswered);
    std::unique_ptr<QSignalSpy> answered(pAnswered);
    QVERIFY(answered->wait(WAIT_MS));
    QCOMPARE(answered->first().at(0).toString(), QString());
    const QString sNotHeld = answered->first().at(1).toString();
    QVERIFY2(sNotHeld.startsWith("logind: ") && sNotHeld.contains("; the session manager: "),
             qPrintable(sNotHeld));
    pHold->release();
    if (!logindSilent)
        QCOMPARE(m_pLogind->inhibitors().size(), 0);
}

// A logind that never answers is given up after the bound; the window's thread runs on meanwhile, and the
// session manager's part holds as ever.
void TestLinuxDesktopHold::silentLogindIsGivenUp()
{
    m_pLogind->setSilent(true);
    QSignalSpy* pAnswered = nullptr;
    std::unique_ptr<DesktopHold> pHold = ask(WHY, &pAnswered);
    std::unique_ptr<QSignalSpy> answered(pAnswered);
    int nTicks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, [&nTicks] { ++nTicks; });
    tick.start(10);
    QVERIFY(answered->wait(WAIT_MS));
    QCOMPARE(answered->first().at(0).toString(), QString("the session manager"));
    QVERIFY2(answered->first().at(1).toString().startsWith("logind: "),
             qPrintable(answered->first().at(1).toString()));
    QCOMPARE(m_pLogind->inhibitors().size(), 1);
    QVERIFY(nTicks > 0);
    pHold->release();
    QTRY_COMPARE_WITH_TIMEOUT(m_pSession->heldCount(), 0, WAIT_MS);
}

// The bus comes before the application object, whose system and session bus connections go to it.
int main(int argc, char* argv[])
{
    if (bus().start())
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus().address().toLocal8Bit());
    int nResult = 0;
    {
        QCoreApplication app(argc, argv);
        TestLinuxDesktopHold tc;
        QTEST_SET_MAIN_SOURCE_PATH
        nResult = QTest::qExec(&tc, argc, argv);
    }
    bus().stop();
    return nResult;
}

#include "tst_linuxdesktophold.moc"
