#include "controller/LanguageTable.h"
#include "core/AgentFolders.h"
#include "core/WorkFile.h"
#include "support/FakeMapService.h"
#include "support/PagesFixture.h"
#include "support/RealInput.h"
#include "ui/pages/CustomTabWidget.h"
#include "ui/pages/SettingWidget.h"
#include "ui/pages/ZeqAgentInfoWidget.h"
#include "ui/update/MapManagementWidget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

#include <memory>

namespace
{
// The map tab holds the real Map Management page; the update dialogs are not opened here.
class MapPageOpener : public PagesDialogOpener
{
public:
    QWidget* createMapPage(QWidget* pParent) override { return new MapManagementWidget(pParent); }
};

const int GERMAN = 5; // in the Settings page's language list

QString german(const char* szText)
{
    return QCoreApplication::translate("QObject", szText);
}
} // namespace

// The Map Management page after an update check, while the rider picks another language on the Settings
// tab by mouse and keys and comes back: the page says what it said before, in the new language, until
// the next check. The language change also brings the country names in that language from the map
// service on loopback, which the page shows without forgetting the rest.
class TestMapPageLanguageByHand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void updateStateAcrossALanguageChange_data();
    void updateStateAcrossALanguageChange();

private:
    bool clickTab(RealInput& input, int nIndex);
    bool pickLanguage(RealInput& input, QComboBox* pChooser, int nIndex);

    std::unique_ptr<PagesFixture> m_pFixture;
    std::unique_ptr<TestHttpServer> m_pMapServer;
    std::unique_ptr<FakeMapService> m_pMaps;
    MapPageOpener m_opener;
    CustomTabWidget* m_pTabs = nullptr;
};

void TestMapPageLanguageByHand::initTestCase()
{
    if (!RealInput::isAvailable())
        QSKIP(qPrintable("no display for real input: " + RealInput::unavailableReason()));
    m_pFixture.reset(new PagesFixture);
    DialogOpener::setInstance(&m_opener);
    m_pMapServer.reset(new TestHttpServer);
    QVERIFY(m_pMapServer->start());
    m_pMaps.reset(new FakeMapService(*m_pMapServer));
    const QString sBuilt = QString::fromLocal8Bit(qgetenv("WENDO_TEST_BIN")) + "/lang";
    const QString sLang = m_pFixture->m_pUi->m_folders.programPath("lang");
    QVERIFY(QDir().mkpath(sLang));
    for (const QString& sCode : LanguageTable::codes()) {
        const QString sFile = LanguageTable::fileFor(sCode).section('/', -1);
        QFile::remove(sLang + "/" + sFile);
        QVERIFY2(QFile::copy(sBuilt + "/" + sFile, sLang + "/" + sFile), qPrintable(sBuilt + "/" + sFile));
    }
}

void TestMapPageLanguageByHand::cleanupTestCase()
{
    if (!m_pFixture)
        return;
    ZeqAgentCtrlMgr::getInstance()->setLang("en");
    DialogOpener::setInstance(&m_pFixture->m_opener);
    m_pFixture.reset();
}

bool TestMapPageLanguageByHand::clickTab(RealInput& input, int nIndex)
{
    QTabBar* pBar = m_pTabs->tabBar();
    return input.click(pBar, pBar->tabRect(nIndex).center()) &&
           QTest::qWaitFor([this, nIndex] { return m_pTabs->currentIndex() == nIndex; });
}

bool TestMapPageLanguageByHand::pickLanguage(RealInput& input, QComboBox* pChooser, int nIndex)
{
    if (!input.click(pChooser) || !QTest::qWaitFor([pChooser] { return pChooser->view()->isVisible(); }))
        return false;
    if (!input.key(Qt::Key_Home))
        return false;
    for (int i = 0; i < nIndex; ++i) {
        if (!input.key(Qt::Key_Down))
            return false;
    }
    return input.key(Qt::Key_Return) &&
           QTest::qWaitFor([pChooser] { return !pChooser->view()->isVisible(); });
}

void TestMapPageLanguageByHand::updateStateAcrossALanguageChange_data()
{
    // The map list the check left ("" for no check yet), and what the page shows: the update line
    // (empty when hidden) and the Update button, in English sources.
    QTest::addColumn<QString>("mapList");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("button");
    QTest::newRow("update found")
        << "BugFixMapUpdate;2.0;1000;2026-12-31 23:59:59;OSM-EU;7;http://dl/m.zip;;;;"
        << "Update available"
        << "Updates";
    QTest::newRow("up to date") << "SellMapCredits;2.0;1000;2026-12-31 23:59:59;OSM-EU;7;0;;;;"
                                << "The device's software is up-to-date."
                                << "Check for Updates";
    QTest::newRow("no check yet") << ""
                                  << ""
                                  << "Check for Updates";
}

void TestMapPageLanguageByHand::updateStateAcrossALanguageChange()
{
    QFETCH(QString, mapList);
    QFETCH(QString, status);
    QFETCH(QString, button);
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    pCtrl->setLang("en");
    QVERIFY(m_pFixture->reset());
    UiFixture::setValue("URL", "MapUpdate", m_pMaps->mapUpdateUrl());
    UiFixture::setValue("URL", "Eshop", m_pMaps->eshopUrl());
    UiFixture::setValue("URL", "MapLanguage", m_pMaps->languageUrl());
    QFile::remove(AgentFolders::tempPath("map.script"));
    QWidget window;
    window.resize(800, 493);
    auto* pInfo = new ZeqAgentInfoWidget(&window);
    RealInput input;
    QVERIFY(input.showWindow(&window));
    m_pFixture->plug(PagesFixture::DRIVE);
    m_pTabs = pInfo->tabWidget();
    QTRY_COMPARE_WITH_TIMEOUT(m_pTabs->count(), 4, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(pCtrl->deviceAnswersInFlight(), 0, 10000);
    QWidget* pMap = m_pTabs->widget(1);
    auto* pStatus = pMap->findChild<QLabel*>("Label_UpdateStatus");
    auto* pUpdate = pMap->findChild<QPushButton*>("btn_Update");
    QVERIFY(pStatus && pUpdate);

    // The check's result reaches the page.
    if (!mapList.isEmpty()) {
        QVERIFY(QDir().mkpath(AgentFolders::tempDir()));
        QVERIFY(WorkFile::writeRows(AgentFolders::tempPath("map.script"), {mapList.split(';')}));
        pCtrl->slotHandleResults(MAP_CHECKSUCCESS, QString());
    }
    QVERIFY(clickTab(input, 1));
    QCOMPARE(pStatus->isVisible(), !status.isEmpty());
    if (!status.isEmpty())
        QCOMPARE(pStatus->text(), "[" + status + "]");
    QCOMPARE(pUpdate->text(), button);

    // German on the Settings tab; the country names in German arrive from the map service.
    QVERIFY(clickTab(input, 2));
    auto* pSettings = qobject_cast<SettingWidget*>(m_pTabs->currentWidget());
    QVERIFY(pSettings);
    QComboBox* pChooser = pSettings->findChild<QComboBox*>("comboBox");
    QVERIFY(pChooser);
    QSignalSpy mapStatus(pCtrl, &ZeqAgentCtrlMgr::emitMapStatus);
    QVERIFY(pickLanguage(input, pChooser, GERMAN));
    QCOMPARE(pCtrl->langCode(), QString("de"));
    QTRY_VERIFY_WITH_TIMEOUT(
        [&mapStatus] {
            for (const QList<QVariant>& result : mapStatus) {
                if (result.at(0).value<ACTION_STATUS>() == MAP_DOWNLOADCOUNTRYLANG)
                    return true;
            }
            return false;
        }(),
        20000);

    // Back on Map Management: what it showed, in German.
    QVERIFY(clickTab(input, 1));
    QVERIFY(german("Update available") != "Update available");
    QCOMPARE(pStatus->isVisible(), !status.isEmpty());
    if (!status.isEmpty())
        QCOMPARE(pStatus->text(), "[" + german(qPrintable(status)) + "]");
    QCOMPARE(pUpdate->text(), german(qPrintable(button)));
    pCtrl->setLang("en");
}

WENDO_REAL_INPUT_MAIN_WITH_WINDOW_MANAGER(TestMapPageLanguageByHand)
#include "tst_mappagelanguagebyhand.moc"
