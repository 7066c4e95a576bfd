/*
 * Builds the Map Management page and keeps it in step with the controller's map statuses. The
 * device's map coverage (group, countries, keep-file and version flags) comes from
 * MapInfo::readCoverage: at once for a device that is not a drive, otherwise through a bounded
 * DeviceCall whose answer arrives later and redraws the page with showCoverage. Shop answers that
 * need the coverage wait for it through m_bShopWaiting. Each changing text is set through a helper
 * that also keeps its English source, so a language change can translate the same words again
 * without changing what the page says.
 */
#include "MapUpgragePremiumWidget.h"

#include "controller/DialogOpener.h"
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentFolders.h"
#include "core/AgentSettings.h"
#include "core/AgentTiming.h"
#include "core/DebugLog.h"
#include "core/Notifier.h"
#include "core/WorkFile.h"
#include "platform/Clock.h"
#include "platform/DeviceCall.h"
#include "platform/Platform.h"
#include "ui/pages/PageLoops.h"
#include "ui/pages/ScaledPictures.h"
#include "ui_MapUpgragePremiumWidget.h"
#include "update/MapInfo.h"
#include "update/ProcCountryXml.h"
#include "update/ProcMapXml.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace
{
// Marked for translation in the "QObject" context but kept untranslated; every use passes them
// through QObject::tr, and the m_sz fields hold these pointers for retranslation.
const char* const TEXT_CHECK_FOR_UPDATES = QT_TRANSLATE_NOOP("QObject", "Check for Updates");
const char* const TEXT_UPDATES = QT_TRANSLATE_NOOP("QObject", "Updates");
const char* const TEXT_UPDATE_AVAILABLE = QT_TRANSLATE_NOOP("QObject", "Update available");
const char* const TEXT_UP_TO_DATE = QT_TRANSLATE_NOOP("QObject", "The device's software is up-to-date.");
const char* const TEXT_CLICK_PREMIUM =
    QT_TRANSLATE_NOOP("QObject", "Click Premium to download new map data for a year.");
const char* const TEXT_PREMIUM_EXPIRES = QT_TRANSLATE_NOOP("QObject", "Premium service will be expired by");
const char* const TEXT_UPGRADE_OFFER = QT_TRANSLATE_NOOP(
    "QObject", "Upgrade the current map or purchase the premium service with special offers.");
} // namespace

// The device state is read once here; m_pDevInfo points into the controller's current device
// record, and m_sDrive is empty when that record lists no drive.
MapUpgragePremiumWidget::MapUpgragePremiumWidget(QWidget* pParent)
    : QWidget(pParent), m_pCtrlMgr(ZeqAgentCtrlMgr::getInstance()), m_pUi(new Ui::MapUpgragePremiumWidget)
{
    m_pUi->setupUi(this);
    ScaledPictures::shareLabels(this);
    m_szUpdateBtnText = TEXT_CHECK_FOR_UPDATES;
    m_strUpdateBtnText = QObject::tr(m_szUpdateBtnText);
    m_bDevicePresent = m_pCtrlMgr->isDevicePresent();
    m_nDevFamily = m_pCtrlMgr->deviceFamily();
    m_pDevInfo = &m_pCtrlMgr->currentDevice().devInfo;
    m_sDrive = m_pCtrlMgr->currentDevice().lstDrive.value(0);
    // Service texts and country names are shown as they are, never read as markup.
    for (QLabel* pLabel : {m_pUi->label_MapList, m_pUi->Label_MapListInfo, m_pUi->Label_PremiumNotice,
                           m_pUi->Label_Datecode_OSM, m_pUi->Label_DateCode_TA, m_pUi->Label_UpdateStatus})
        pLabel->setTextFormat(Qt::PlainText);
    // The controller's map statuses drive the page after construction (see slotMapStatus).
    connect(m_pCtrlMgr, &ZeqAgentCtrlMgr::emitMapStatus, this, &MapUpgragePremiumWidget::slotMapStatus);
    connect(m_pUi->btn_purchase, &QPushButton::clicked, this, &MapUpgragePremiumWidget::slotPurchaseBtn);
    connect(m_pUi->btn_Update, &QPushButton::clicked, this, &MapUpgragePremiumWidget::slotCheck);
    connect(m_pUi->btn_AddMapSync, &QPushButton::clicked, this, &MapUpgragePremiumWidget::doAddMapSync);
    // WA_Hover makes these buttons send the hover events that eventFilter turns into showing and
    // hiding their info bubbles.
    for (QWidget* pButton : {m_pUi->btn_OSM, m_pUi->btn_TA, m_pUi->btn_mapList}) {
        pButton->setAttribute(Qt::WA_Hover);
        pButton->installEventFilter(this);
    }
    // The coverage must be asked before SetStyle: for a device that is not a drive it is taken at
    // once, so SetStyle already sees the group flag. A drive device's answer redraws through
    // showCoverage.
    GetCountryList();
    // Stays disabled until a backup or sync status enables it in slotMapStatus.
    m_pUi->btn_Update->setEnabled(false);
    SetStyle();
    if (m_bDevicePresent)
        m_pCtrlMgr->updateDeviceVersions();
}

MapUpgragePremiumWidget::~MapUpgragePremiumWidget() = default;

bool MapUpgragePremiumWidget::isDriveDevice() const
{
    return m_bDevicePresent && m_nDevFamily == Worker::FAMILY_DRIVE;
}

void MapUpgragePremiumWidget::GetCountryList()
{
    // Each ask gets a new number, and the callback drops any answer whose number is no longer the
    // latest. Example: asks 1 and 2 are under way; ask 1's late answer sees 1 != 2 and is ignored.
    const int nAsk = ++m_nCoverageAsks;
    const QString sGroups = ProcCountryXml::readCountryScript();
    if (!isDriveDevice()) {
        takeCoverage(true, MapInfo::readCoverage(QString(), sGroups));
        return;
    }
    // The register and the date-line files are the device's: read on a worker with a bound, the answer
    // comes back queued and the page shows it then.
    m_bCoverageKnown = false;
    // The worker's lambda captures copies of the drive and the group script, not the page.
    const QString sDrive = m_sDrive;
    const std::function<MapInfo::Coverage()> read = [sDrive, sGroups] {
        return MapInfo::readCoverage(sDrive, sGroups);
    };
    DeviceCall::ask<MapInfo::Coverage>(this, sDrive, AgentTiming::ms(AgentTiming::DEVICE_CALL), read,
                                       [this, nAsk](bool bAnswered, const MapInfo::Coverage& coverage) {
                                           if (nAsk != m_nCoverageAsks)
                                               return; // a later ask is under way
                                           takeCoverage(bAnswered, coverage);
                                           showCoverage();
                                       });
}

void MapUpgragePremiumWidget::takeCoverage(bool bAnswered, const MapInfo::Coverage& coverage)
{
    if (!bAnswered)
        writeLog(1, "[MapUpgragePremiumWidget][takeCoverage] the device does not answer: no maps shown");
    // A silent device is shown with a default-built Coverage, so none of the device's maps appear.
    const MapInfo::Coverage shown = bAnswered ? coverage : MapInfo::Coverage();
    m_strCountryList = shown.sCountryList;
    m_strCurGroupName = shown.sGroupName;
    m_nGroupCountryCount = shown.nGroupCountryCount;
    m_bGroupComplete = shown.bGroupComplete;
    m_bKeepFile = shown.bKeepFile;
    m_bVersionMap = shown.bVersionMap;
    m_bCoverageKnown = true;
    // The shop follow-up chooses its query by m_bGroupComplete, so it can only run once the
    // coverage is set.
    if (m_bShopWaiting) {
        m_bShopWaiting = false;
        askShopFollowUp();
    }
}

// Example: 8 countries give 200x150 at 12 pt, 20 give 200x320 at 12 pt, and 36 give 250x380 at 11
// pt. Only 36 and more shrink the font.
QSize MapUpgragePremiumWidget::bubbleSize(int nCount, int* pPointSize)
{
    *pPointSize = nCount >= 36 ? 11 : 12;
    if (nCount <= 8)
        return QSize(200, 150);
    if (nCount <= 35)
        return QSize(200, 320);
    return QSize(250, 380);
}

void MapUpgragePremiumWidget::SetStyle()
{
    // These widgets start hidden, and each call puts the page back to this state. Callers that
    // must keep what was shown, such as showCoverage, save it first and restore it afterwards.
    for (QWidget* pWidget :
         {static_cast<QWidget*>(m_pUi->Label_markstar), static_cast<QWidget*>(m_pUi->Label_PremiumNotice),
          static_cast<QWidget*>(m_pUi->btn_AddMapSync), static_cast<QWidget*>(m_pUi->btn_Upgrade),
          static_cast<QWidget*>(m_pUi->btn_purchase), static_cast<QWidget*>(m_pUi->btn_mapList),
          static_cast<QWidget*>(m_pUi->Label_OSMInfo), static_cast<QWidget*>(m_pUi->Label_TAInfo),
          static_cast<QWidget*>(m_pUi->Label_MapListInfo)})
        pWidget->hide();
    setFixedTexts();
    // The button shows the kept caption again, replacing any caption set by setUpdateButton.
    m_szShownUpdateBtn = m_szUpdateBtnText;
    m_pUi->btn_Update->setText(m_strUpdateBtnText);
    if (m_bGroupComplete) {
        int nPointSize = 12;
        const QSize size = bubbleSize(m_nGroupCountryCount, &nPointSize);
        QFont font("Arial");
        font.setPointSize(nPointSize);
        m_pUi->Label_MapListInfo->setFont(font);
        m_pUi->Label_MapListInfo->setGeometry(QRect(m_pUi->Label_MapListInfo->pos(), size));
        m_pUi->btn_mapList->show();
    }
    // setDateLines may set the status and the button again from the device's stored update flag.
    if (isDriveDevice())
        setDateLines();
    m_pUi->Label_UpdateStatus->hide();
}

void MapUpgragePremiumWidget::setFixedTexts()
{
    m_pUi->btn_purchase->setText(QObject::tr("Purchase"));
    m_pUi->btn_Upgrade->setText(QObject::tr("Upgrade"));
    m_pUi->Label_OSMInfo->setText(QObject::tr("OSM map provides paved or unpaved road data."));
    m_pUi->Label_TAInfo->setText(QObject::tr("TA map provides map data with addresses."));
    m_pUi->label_map->setText(QObject::tr("Map"));
    // In premium mode the label names the group and the hover bubble lists its countries.
    // Otherwise the label lists the countries and there is no bubble.
    if (m_bGroupComplete) {
        m_pUi->label_MapList->setText(m_pCtrlMgr->uniqueList(m_strCurGroupName));
        m_pUi->Label_MapListInfo->setText(m_pCtrlMgr->uniqueList(m_strCountryList));
    } else {
        m_pUi->label_MapList->setText(m_pCtrlMgr->uniqueList(m_strCountryList));
    }
}

void MapUpgragePremiumWidget::setUpdateStatus(const char* szStatus)
{
    // The English source is kept so that retranslateTexts can show the same status in a new
    // language.
    m_szUpdateStatus = szStatus;
    m_pUi->Label_UpdateStatus->setText(QString("[%1]").arg(QObject::tr(szStatus)));
}

void MapUpgragePremiumWidget::setUpdateButton(const char* szCaption)
{
    m_szShownUpdateBtn = szCaption;
    m_pUi->btn_Update->setText(QObject::tr(szCaption));
}

void MapUpgragePremiumWidget::setNotice(const char* szNotice, const QString& sDate)
{
    m_szNotice = szNotice;
    m_sNoticeDate = sDate;
    // The date follows the translated notice after one space and is not translated itself.
    m_strNotice =
        sDate.isEmpty() ? QObject::tr(szNotice) : QString("%1 %2").arg(QObject::tr(szNotice), sDate);
}

void MapUpgragePremiumWidget::retranslateTexts()
{
    // retranslateUi puts the designer texts back, so every text set in code has to be set again
    // below.
    m_pUi->retranslateUi(this);
    if (m_szUpdateBtnText)
        m_strUpdateBtnText = QObject::tr(m_szUpdateBtnText);
    setFixedTexts();
    // Saved before setDateLines, which may overwrite both with the device's stored flag.
    // Re-applying them afterwards keeps what the page said before the language change.
    const char* szStatus = m_szUpdateStatus;
    const char* szShown = m_szShownUpdateBtn;
    if (isDriveDevice())
        setDateLines();
    if (szStatus)
        setUpdateStatus(szStatus);
    if (szShown)
        setUpdateButton(szShown);
    if (m_szNotice)
        setNotice(m_szNotice, m_sNoticeDate);
    m_pUi->Label_PremiumNotice->setText(m_strNotice);
}

void MapUpgragePremiumWidget::setDateLines()
{
    // Keeps only the text before the first space of the device's date field.
    auto dateOf = [](const QString& sText) { return sText.section(' ', 0, 0); };
    const bool bKeepFile = m_bKeepFile;
    // A keep-file device has no OSM line to show.
    if (bKeepFile) {
        m_pUi->btn_OSM->hide();
        m_pUi->Label_Datecode_OSM->hide();
    }
    m_pUi->Label_Datecode_OSM->setText(QString("%1%2").arg("OSM: ", dateOf(m_pDevInfo->sOsmDate)));
    if (m_pCtrlMgr->isQuorvane() && !m_pDevInfo->bTaMap) {
        m_pUi->Label_DateCode_TA->setText(QString("%1%2").arg("HERE: ", dateOf(m_pDevInfo->sTaDate)));
        m_pUi->Label_TAInfo->setText(QObject::tr("HERE map provides map data with addresses."));
    } else {
        const bool bVersionMap = m_bVersionMap;
        // A keep-file device without a version map shows this fixed date code instead of the
        // device's TA date.
        const QString sDate = bKeepFile && !bVersionMap ? QString("2014-08-07") : dateOf(m_pDevInfo->sTaDate);
        m_pUi->Label_DateCode_TA->setText(QString("%1%2").arg("Tele Atlas: ", sDate));
    }
    // The device's "update" flag is read from the settings by UUID. Only the text "true" offers an
    // update.
    if (AgentSettings().getDeviceString(m_pDevInfo->sUUID, "update") == "true") {
        setUpdateStatus(TEXT_UPDATE_AVAILABLE);
        setUpdateButton(TEXT_UPDATES);
    } else {
        setUpdateStatus(TEXT_UP_TO_DATE);
    }
}

void MapUpgragePremiumWidget::doProcUpdateCheck()
{
    QList<WorkFile::Row> rows;
    bool bAvailable = false;
    // A map list that cannot be read counts as no update. Otherwise one matching row is enough:
    // "BugFixMapUpdate" in field 0, or a field 0 containing "SellMapCredits" with field 6 other
    // than "0".
    if (WorkFile::readRows(ProcMapXml::mapListPath(), &rows)) {
        for (const WorkFile::Row& row : rows) {
            if (row.value(0) == "BugFixMapUpdate" ||
                (row.value(0).contains("SellMapCredits") && row.value(6) != "0"))
                bAvailable = true;
        }
    }
    setUpdateStatus(bAvailable ? TEXT_UPDATE_AVAILABLE : TEXT_UP_TO_DATE);
    // The kept caption changes as well, so a later SetStyle or showCoverage keeps offering the
    // update.
    m_szUpdateBtnText = bAvailable ? TEXT_UPDATES : TEXT_CHECK_FOR_UPDATES;
    m_strUpdateBtnText = QObject::tr(m_szUpdateBtnText);
    setUpdateButton(m_szUpdateBtnText);
    m_pUi->Label_UpdateStatus->show();
}

// The controller has read the device again before this result: the date lines show the maps it now
// holds. What the last check offered is installed, so the page offers no update until the next check.
void MapUpgragePremiumWidget::showInstalled()
{
    writeLog(1, "[MapUpgragePremiumWidget][showInstalled]");
    m_szUpdateBtnText = TEXT_CHECK_FOR_UPDATES;
    m_strUpdateBtnText = QObject::tr(m_szUpdateBtnText);
    setUpdateButton(m_szUpdateBtnText);
    if (isDriveDevice())
        setDateLines();
    m_pUi->Label_UpdateStatus->hide();
}

void MapUpgragePremiumWidget::slotMapStatus(ACTION_STATUS status, QString sResult)
{
    Q_UNUSED(sResult);
    QPointer<MapUpgragePremiumWidget> pSelf(this);
    switch (status) {
    case BACKUP_BUTTONSENABLE:
    case SYNC_UPLOADERROR:
    case SYNC_SUCCESS:
    case SYNC_CORRUPTION:
    case SYNC_PARTIALERROR:
    case SYNC_NETERROR:
    case SYNC_SIZENOTENOUGH:
    case SYNC_DISKFULL:
        // The end of a sync or backup lets the user check for updates again.
        m_pUi->btn_Update->setEnabled(true);
        break;
    case BACKUP_BUTTONSDISABLE:
        m_pUi->btn_Update->setEnabled(false);
        break;
    case MAP_CHECKSUCCESS:
        doProcUpdateCheck();
        break;
    case MAP_INSTALLSUCCESS:
        showInstalled();
        break;
    case ESHOP_SUCCESS:
        // Which query follows depends on the device's maps: it waits for their answer.
        if (m_bCoverageKnown)
            askShopFollowUp();
        else
            m_bShopWaiting = true;
        break;
    case ESHOP_ERROR:
        showMsg(0);
        break;
    case MAP_CREDITSUCCESS:
    case MAP_QUERYADDMAP:
        showPremiumInfo();
        break;
    case MAP_CREDITERROR:
        showPremiumInfo();
        // The message box appears only while the page still exists and PageLoops has not retired
        // it.
        if (pSelf && !PageLoops::isRetired(this))
            showMsg(0);
        break;
    case MAP_DOWNLOADCOUNTRYLANG:
        showCountriesAgain();
        break;
    default:
        break;
    }
}

void MapUpgragePremiumWidget::askShopFollowUp()
{
    // Without the shop's credits URL there is no offer to follow up.
    if (m_pCtrlMgr->mapValues().additionCreditsUrl().isEmpty())
        return;
    if (m_bGroupComplete)
        m_pCtrlMgr->checkMapCreditQuery();
    else
        m_pCtrlMgr->QuerykAddMap();
}

// The country names came in the interface language (after a language change), or the groups arrived
// after this page was built. The countries and the offer are shown anew; what the page said about an
// update, and a refresh that waits after a purchase, stay as they were until the rider's next step.
void MapUpgragePremiumWidget::showCountriesAgain()
{
    // Forces showCoverage to work out the offer again even when none was shown before.
    m_bPremiumAfterCoverage = true;
    GetCountryList();
    // Only a coverage that is already known on return (a device that is not a drive) is shown
    // here; a drive's answer calls showCoverage itself.
    if (m_bCoverageKnown)
        showCoverage();
}

// The device's maps as last read, keeping what the page said about an update and a waiting refresh.
void MapUpgragePremiumWidget::showCoverage()
{
    const char* szStatus = m_szUpdateStatus;
    const char* szButton = m_szShownUpdateBtn;
    // isVisibleTo(this) judges visibility within the page, so the result does not depend on
    // whether the page is on screen now.
    const bool bStatusShown = m_pUi->Label_UpdateStatus->isVisibleTo(this);
    const bool bRefreshShown = m_pUi->btn_AddMapSync->isVisibleTo(this);
    const bool bPremium = m_bPremiumAfterCoverage || m_bPremiumShown;
    m_bPremiumAfterCoverage = false;
    SetStyle();
    if (szStatus)
        setUpdateStatus(szStatus);
    if (szButton)
        setUpdateButton(szButton);
    m_pUi->Label_UpdateStatus->setVisible(bStatusShown);
    // A refresh waiting after a purchase takes precedence over the premium notice, which would
    // hide it.
    if (bRefreshShown)
        m_pUi->btn_AddMapSync->show();
    else if (bPremium)
        showPremiumInfo();
}

QDateTime MapUpgragePremiumWidget::premiumExpiry(const QString& sFirstDate)
{
    const QDateTime first = QDateTime::fromString(sFirstDate, "yyyy-MM-dd HH:mm:ss");
    if (!first.isValid())
        return QDateTime();
    // Same time of day, one year on. A start on 29 February ends on 28 February of the next year,
    // as QDate::addYears gives.
    return QDateTime(first.date().addYears(1), first.time());
}

bool MapUpgragePremiumWidget::isPremiumExpired()
{
    const QDateTime expiry = premiumExpiry(m_pCtrlMgr->mapValues().creditExpiredDay());
    // A start date that cannot be read counts as expired.
    return !expiry.isValid() || expiry < Platform::clock().now();
}

void MapUpgragePremiumWidget::showPremiumInfo()
{
    // A nested call while one is in progress returns at once.
    if (m_bNoticeBusy)
        return;
    m_bNoticeBusy = true;
    m_bPremiumShown = true;
    // The offer widgets are hidden first, so without a credits URL none of them shows.
    m_pUi->btn_purchase->hide();
    m_pUi->btn_Upgrade->hide();
    m_pUi->btn_AddMapSync->hide();
    if (m_pCtrlMgr->mapValues().additionCreditsUrl().isEmpty()) {
        m_bNoticeBusy = false;
        return;
    }
    if (m_bGroupComplete) {
        const QString sFirstDate = m_pCtrlMgr->mapValues().creditExpiredDay();
        // "0", an empty date and an expired service all lead to the purchase offer. A running
        // service shows its expiry instead.
        if (sFirstDate == "0" || sFirstDate.isEmpty() || isPremiumExpired()) {
            setNotice(TEXT_CLICK_PREMIUM);
            m_pUi->Label_PremiumNotice->show();
            m_pUi->btn_purchase->show();
            m_pUi->Label_markstar->hide();
        } else {
            setNotice(TEXT_PREMIUM_EXPIRES, premiumExpiry(sFirstDate).date().toString("yyyy/MM/dd"));
            m_pUi->Label_PremiumNotice->show();
            m_pUi->Label_markstar->show();
        }
    } else if (!procQueryAddMap()) {
        setNotice(TEXT_UPGRADE_OFFER);
        m_pUi->Label_PremiumNotice->show();
        m_pUi->btn_purchase->show();
    }
    // When no branch above set a notice, this shows the text last kept in m_strNotice.
    m_pUi->Label_PremiumNotice->setText(m_strNotice);
    m_bNoticeBusy = false;
}

bool MapUpgragePremiumWidget::procQueryAddMap()
{
    writeLog(1, "[MapUpgragePremiumWidget][procQueryAddMap]");
    return ProcMapXml().openQueryAddMap(AgentFolders::tempPath("queryaddmapwork.xml"));
}

void MapUpgragePremiumWidget::slotCheck()
{
    writeLog(1, "[MapUpgragePremiumWidget][slotCheck]");
    // While the update dialog is shown, another check does nothing.
    if (m_pCtrlMgr->isUpdateDialogShown())
        return;
    m_pCtrlMgr->setCheckStarted(true);
    // A device change closes the dialog and the signed-in page may take this view down meanwhile.
    QPointer<MapUpgragePremiumWidget> pSelf(this);
    {
        // The modal check runs inside a PageLoops scope. The page may be deleted or retired before
        // it returns, hence the check that follows.
        PageLoops::Scope scope(this);
        DialogOpener::instance()->runCheckUpdate(false, true);
    }
    if (!pSelf || PageLoops::isRetired(pSelf))
        return;
    writeLog(1, "[MapUpgragePremiumWidget][slotCheck] dialog closed");
}

void MapUpgragePremiumWidget::slotPurchaseBtn()
{
    // Premium mode opens the shop for map credits, add-on mode for add-on credits. The refresh
    // button then waits for the user to come back.
    if (m_bGroupComplete)
        m_pCtrlMgr->exploerEShopMapCredits();
    else
        m_pCtrlMgr->exploerEShopAddition_Credits();
    m_pUi->btn_AddMapSync->show();
    m_pUi->btn_AddMapSync->setEnabled(true);
    m_pUi->Label_PremiumNotice->hide();
    m_pUi->btn_purchase->hide();
}

void MapUpgragePremiumWidget::doAddMapSync()
{
    writeLog(1, "[MapUpgragePremiumWidget][doAddMapSync]");
    // The query runs only after the ADDON_REFRESH delay. The button stays disabled until
    // slotPurchaseBtn enables it again.
    QTimer::singleShot(AgentTiming::ms(AgentTiming::ADDON_REFRESH), this,
                       &MapUpgragePremiumWidget::doQueryAddMap);
    m_pUi->btn_AddMapSync->setEnabled(false);
}

void MapUpgragePremiumWidget::doQueryAddMap()
{
    writeLog(1, "[MapUpgragePremiumWidget][doCheckAddMap][Entry]");
    if (m_bGroupComplete)
        m_pCtrlMgr->checkMapCreditQuery();
    else
        m_pCtrlMgr->QuerykAddMap();
}

void MapUpgragePremiumWidget::showMsg(int nKind)
{
    // Only kind 0, the connection failure, has a message; any other kind does nothing.
    if (nKind != 0)
        return;
    const QString sCode = m_pCtrlMgr->takeErrorCode();
    const QString sError = m_pCtrlMgr->takeErrorString();
    QString sText =
        m_pCtrlMgr->isQuorvane()
            ? QObject::tr(
                  "Failed to connect to the QuorvaneShare Server. Please check your internet connection.")
            : QObject::tr("Failed to connect to the ZeqShare Server. Please check your internet connection.");
    // A code is appended in parentheses with no space before it: code 42 ends the text with
    // "connection.(42)".
    if (!sCode.isEmpty())
        sText = QString("%1(%2)").arg(sText, sCode);
    {
        PageLoops::Scope scope(this);
        Notifier::instance()->showMessage(QObject::tr("Internet connection"), sText);
    }
    writeLog(1, "[MapUpgragePremiumWidget][showMsg] errCode %s ErrString %s", qUtf8Printable(sCode),
             qUtf8Printable(sError));
}

QLabel* MapUpgragePremiumWidget::bubbleOf(QObject* pButton) const
{
    // Maps each hover button to its info label; any other object has none.
    if (pButton == m_pUi->btn_OSM)
        return m_pUi->Label_OSMInfo;
    if (pButton == m_pUi->btn_TA)
        return m_pUi->Label_TAInfo;
    if (pButton == m_pUi->btn_mapList)
        return m_pUi->Label_MapListInfo;
    return nullptr;
}

bool MapUpgragePremiumWidget::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    QLabel* pBubble = bubbleOf(pWatched);
    // Hovering shows the bubble above its neighbours and leaving hides it. The event is always
    // passed on, never consumed.
    if (pBubble && pEvent->type() == QEvent::HoverMove) {
        pBubble->show();
        pBubble->raise();
    } else if (pBubble && pEvent->type() == QEvent::HoverLeave) {
        pBubble->hide();
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void MapUpgragePremiumWidget::changeEvent(QEvent* pEvent)
{
    QWidget::changeEvent(pEvent);
    // Retranslates after the base class has handled the change.
    if (pEvent->type() == QEvent::LanguageChange)
        retranslateTexts();
}
