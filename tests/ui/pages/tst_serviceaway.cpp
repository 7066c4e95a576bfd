#include "controller/LanguageTable.h"
#include "core/DiskFailure.h"
#include "core/FolderFailure.h"
#include "support/PagesFixture.h"
#include "support/SmallVolume.h"
#include "support/TestFolders.h"
#include "ui/pages/CustomTabWidget.h"
#include "ui/pages/MyDeviceWidget.h"
#include "ui/pages/NoDeviceWidget.h"
#include "ui/pages/ZeqAgentInfoWidget.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace
{
const QString AWAY_BOX = "Internet connection|Failed to connect to the ZeqShare Server. Please check your "
                         "internet connection.\nWendoAgent keeps trying and shows your device as soon as "
                         "the server answers.";
const QString AWAY_LINE = AWAY_BOX.section('|', 1);
// A minute of retries at the page's production pace.
const int MINUTE_OF_RETRIES = 12;
} // namespace

// A device arrives on the signed-in page while the sharing service gives no answer about it: refused
// connections, errors, faults or silence from the fake service on loopback. The page says on itself that
// it waits for the service, the rider is told once per outage however often the page asks again, and the
// device's tabs come once the service answers.
class TestServiceAway : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void toldOncePerOutage_data();
    void toldOncePerOutage();
    void sameOutageAcrossDeviceChanges();
    void lineFollowsTheLanguage();
    void fullComputerDiskIsNoOutage();
    void tempNotAFolderIsNoOutage();

private:
    enum Away { REFUSED, HTTP_ERROR, SOAP_FAULT, SILENT };
    void goAway(Away eAway);
    void comeBack(Away eAway);
    // Waits until the page's checks have failed nCount more times.
    bool waitForFailures(int nCount);
    QStringList boxes() const;
    QLabel* awayLine() const;
    bool lineShown() const;

    std::unique_ptr<PagesFixture> m_pFixture;
    std::unique_ptr<QSignalSpy> m_pResults;
    std::unique_ptr<QWidget> m_pWindow;
    ZeqAgentInfoWidget* m_pPage = nullptr;
    ZeqAgentCtrlMgr* m_pCtrl = nullptr;
};

void TestServiceAway::initTestCase()
{
    m_pFixture.reset(new PagesFixture);
    m_pCtrl = ZeqAgentCtrlMgr::getInstance();
    // A silent service is given up after this long instead of half a minute.
    AgentTiming::set(AgentTiming::NET_WATCHDOG, 200);
    m_pResults.reset(new QSignalSpy(m_pCtrl, &ZeqAgentCtrlMgr::actionFinish));
    // The built German translation where the agent looks for it.
    const QString sFile = LanguageTable::fileFor("de").section('/', -1);
    const QString sLang = m_pFixture->m_pUi->m_folders.programPath("lang");
    QVERIFY(QDir().mkpath(sLang));
    QFile::remove(sLang + "/" + sFile);
    const QString sBuilt = QString::fromLocal8Bit(qgetenv("WENDO_TEST_BIN")) + "/lang/" + sFile;
    QVERIFY2(QFile::copy(sBuilt, sLang + "/" + sFile), qPrintable(sBuilt));
}

void TestServiceAway::cleanupTestCase()
{
    m_pCtrl->setLang("en");
    m_pWindow.reset();
    m_pResults.reset();
    if (!m_pFixture->m_server.isListening())
        QVERIFY(m_pFixture->m_server.restart());
}

void TestServiceAway::init()
{
    m_pWindow.reset();
    if (!m_pFixture->m_server.isListening())
        QVERIFY(m_pFixture->m_server.restart());
    QVERIFY(m_pFixture->reset());
    m_pResults->clear();
    m_pWindow.reset(new QWidget);
    m_pWindow->resize(800, 493);
    m_pPage = new ZeqAgentInfoWidget(m_pWindow.get());
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
}

void TestServiceAway::goAway(Away eAway)
{
    FakeShareService& service = m_pFixture->m_service;
    if (eAway == REFUSED)
        m_pFixture->m_server.stop();
    else if (eAway == HTTP_ERROR)
        service.setAnswer("checkDeviceReg", FakeShareService::HTTP_500);
    else if (eAway == SOAP_FAULT)
        service.setAnswer("checkDeviceReg", FakeShareService::FAULT, "Service unavailable");
    else
        service.setAnswer("checkDeviceReg", FakeShareService::STALL);
}

void TestServiceAway::comeBack(Away eAway)
{
    if (eAway == REFUSED)
        QVERIFY(m_pFixture->m_server.restart());
    m_pFixture->m_service.setAnswer("checkDeviceReg", FakeShareService::RETURN, "SUCCESS:S0001");
}

bool TestServiceAway::waitForFailures(int nCount)
{
    QSignalSpy& results = *m_pResults;
    auto failures = [&results] {
        int nFailures = 0;
        for (const QList<QVariant>& result : results) {
            if (result.at(0).value<ACTION_STATUS>() == DEVICE_CHECKREGERROR)
                ++nFailures;
        }
        return nFailures;
    };
    const int nUntil = failures() + nCount;
    return QTest::qWaitFor([&failures, nUntil] { return failures() >= nUntil; }, 30000);
}

QStringList TestServiceAway::boxes() const
{
    QStringList lst;
    for (const RecordingNotifier::Notice& notice : m_pFixture->m_pUi->m_notifier.m_notices) {
        if (!notice.bBalloon)
            lst << notice.sTitle + "|" + notice.sText;
    }
    return lst;
}

QLabel* TestServiceAway::awayLine() const
{
    return m_pPage->findChild<QLabel*>("label_serviceAway");
}

bool TestServiceAway::lineShown() const
{
    QLabel* pLine = awayLine();
    return pLine && pLine->isVisible() && pLine->text() == AWAY_LINE;
}

void TestServiceAway::toldOncePerOutage_data()
{
    QTest::addColumn<int>("away");
    QTest::newRow("connections refused") << int(REFUSED);
    QTest::newRow("HTTP 500") << int(HTTP_ERROR);
    QTest::newRow("SOAP fault") << int(SOAP_FAULT);
    QTest::newRow("no answer") << int(SILENT);
}

void TestServiceAway::toldOncePerOutage()
{
    QFETCH(int, away);
    const Away eAway = Away(away);
    CustomTabWidget* pTabs = m_pPage->tabWidget();

    // The device arrives while the service is away: a minute of retries, one box, the line on the page.
    goAway(eAway);
    m_pFixture->plug(PagesFixture::DRIVE);
    QVERIFY(waitForFailures(MINUTE_OF_RETRIES));
    QCOMPARE(boxes(), QStringList{AWAY_BOX});
    QCOMPARE(pTabs->count(), 0);
    QVERIFY(lineShown());

    // The service answers: the device's tabs, the line gone, no further box.
    comeBack(eAway);
    QTRY_COMPARE_WITH_TIMEOUT(pTabs->count(), 4, 10000);
    MyDeviceWidget* pDevice = qobject_cast<MyDeviceWidget*>(pTabs->widget(0));
    QVERIFY(pDevice);
    QCOMPARE(pDevice->layoutStyle(), 0);
    QVERIFY(!awayLine()->isVisible());
    QCOMPARE(boxes(), QStringList{AWAY_BOX});

    // Lost again later, with the device plugged anew: a new outage, told again.
    m_pFixture->unplug();
    goAway(eAway);
    m_pFixture->plug(PagesFixture::DRIVE);
    QVERIFY(waitForFailures(3));
    QCOMPARE(boxes(), QStringList({AWAY_BOX, AWAY_BOX}));
    QVERIFY(lineShown());
    comeBack(eAway);
    QTRY_COMPARE_WITH_TIMEOUT(pTabs->count(), 4, 10000);
    QVERIFY(!awayLine()->isVisible());
    QCOMPARE(boxes().size(), 2);
}

// The device leaves and comes back while the service stays away: the page waits again with its line,
// and the rider, told already, gets no second box.
void TestServiceAway::sameOutageAcrossDeviceChanges()
{
    CustomTabWidget* pTabs = m_pPage->tabWidget();
    goAway(REFUSED);
    m_pFixture->plug(PagesFixture::DRIVE);
    QVERIFY(waitForFailures(3));
    QCOMPARE(boxes(), QStringList{AWAY_BOX});

    m_pFixture->unplug();
    QCOMPARE(pTabs->count(), 3);
    QVERIFY(qobject_cast<NoDeviceWidget*>(pTabs->widget(0)));
    QVERIFY(!awayLine()->isVisible());

    m_pFixture->plug(PagesFixture::DRIVE, "FEDCBA9876543210");
    QVERIFY(waitForFailures(3));
    QCOMPARE(pTabs->count(), 0);
    QVERIFY(lineShown());
    QCOMPARE(boxes(), QStringList{AWAY_BOX});

    comeBack(REFUSED);
    QTRY_COMPARE_WITH_TIMEOUT(pTabs->count(), 4, 10000);
    QVERIFY(!awayLine()->isVisible());
    QCOMPARE(boxes(), QStringList{AWAY_BOX});
}

// The line speaks the interface language, also when the language changes while it stands.
void TestServiceAway::lineFollowsTheLanguage()
{
    goAway(HTTP_ERROR);
    m_pFixture->plug(PagesFixture::DRIVE);
    QVERIFY(waitForFailures(1));
    QTRY_VERIFY(lineShown());
    // The translation's change reaches the windows as a posted event.
    m_pCtrl->setLang("de");
    QTRY_VERIFY(awayLine()->text() != AWAY_LINE);
    const QString sGerman = awayLine()->text();
    QVERIFY2(sGerman.startsWith("Keine Verbindung zum ZeqShare-Server.") &&
                 !sGerman.contains("WendoAgent keeps"),
             qPrintable(sGerman));
    m_pCtrl->setLang("en");
    QTRY_VERIFY(lineShown());
    comeBack(HTTP_ERROR);
    QTRY_COMPARE_WITH_TIMEOUT(m_pPage->tabWidget()->count(), 4, 10000);
}

// The computer's disk takes no answer while the service answers: not an outage. The disk's box once,
// however often the page asks again, the disk's text on the page, no word of the Internet; the tabs come
// once the disk has room.
void TestServiceAway::fullComputerDiskIsNoOutage()
{
    SmallVolume volume(SmallVolume::TMPFS, m_pFixture->m_pUi->m_folders.tempDir());
    QString sWhy;
    if (!volume.mount(&sWhy))
        QSKIP(qPrintable("no volume can be mounted here: " + sWhy));
    QVERIFY2(volume.fillLeaving(0, &sWhy), qPrintable(sWhy));
    CustomTabWidget* pTabs = m_pPage->tabWidget();
    m_pFixture->plug(PagesFixture::DRIVE);
    QVERIFY(waitForFailures(MINUTE_OF_RETRIES));
    const QString sDiskBox = DiskFailure::title() + "|" + DiskFailure::text();
    QTRY_COMPARE(boxes(), QStringList{sDiskBox});
    QCOMPARE(pTabs->count(), 0);
    QVERIFY(awayLine()->isVisible());
    QCOMPARE(awayLine()->text(), DiskFailure::text());

    QVERIFY(volume.makeRoom());
    QTRY_COMPARE_WITH_TIMEOUT(pTabs->count(), 4, 10000);
    QVERIFY(!awayLine()->isVisible());
    QCOMPARE(boxes(), QStringList{sDiskBox});
    m_pFixture->unplug();
}

// The same with a file where the agent's "temp" folder belongs: that folder's box, naming it, once.
void TestServiceAway::tempNotAFolderIsNoOutage()
{
    const QString sTemp = m_pFixture->m_pUi->m_folders.tempDir();
    QVERIFY(QDir(sTemp).removeRecursively());
    QVERIFY(TestFolders::writeFile(sTemp, "not a folder"));
    CustomTabWidget* pTabs = m_pPage->tabWidget();
    m_pFixture->plug(PagesFixture::DRIVE);
    QVERIFY(waitForFailures(3));
    const QString sFolderBox = FolderFailure::title() + "|" + FolderFailure::text(sTemp);
    QTRY_COMPARE(boxes(), QStringList{sFolderBox});
    QCOMPARE(pTabs->count(), 0);
    QCOMPARE(awayLine()->text(), FolderFailure::text(sTemp));

    QVERIFY(QFile::remove(sTemp));
    QTRY_COMPARE_WITH_TIMEOUT(pTabs->count(), 4, 10000);
    QVERIFY(!awayLine()->isVisible());
    QCOMPARE(boxes(), QStringList{sFolderBox});
    m_pFixture->unplug();
}

QTEST_MAIN(TestServiceAway)
#include "tst_serviceaway.moc"
