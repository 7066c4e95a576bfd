/*
 * Builds map-service workers, wires each to the agent's state through host callbacks, and sorts
 * the statuses they send back. Each request method logs, makes a fresh worker with makeWorker and
 * hands it to one of the three slots, whose start returns the worker so the request can be called
 * on it at once. The callbacks route a worker's errors into ErrorInfo, the lists it parses into
 * MapShopValues and the versions it reads again into DeviceState. handleResult claims a status by
 * returning true, letting its sender go where the status ends the work, and returns false for
 * statuses another family must handle.
 */
#include "MapActions.h"

#include "ConnectionMessage.h"
#include "DeviceState.h"
#include "ErrorInfo.h"
#include "UrlOpener.h"
#include "core/AgentSettings.h"
#include "core/DebugLog.h"
#include "core/DiskFailure.h"
#include "core/FolderFailure.h"
#include "core/JsonHelper.h"
#include "device/DriveIdentity.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/VolumeInfo.h"
#include "update/MapFreeUpdateWorker.h"

MapActions::MapActions(bool bQuorvane, DeviceState& device, ErrorInfo& errorInfo)
    : m_bQuorvane(bQuorvane), m_device(device), m_errorInfo(errorInfo)
{
}

// Every request gets a new worker; its callbacks capture this, so what the worker reads lands in
// this object's ErrorInfo, MapShopValues and DeviceState rather than in the worker. Only
// GetCountryGroup passes langCode; the others leave it empty.
MapFreeUpdateWorker* MapActions::makeWorker(bool bAutoCheck, const std::function<QString()>& langCode)
{
    auto* pWorker = new MapFreeUpdateWorker(bAutoCheck);
    MapFreeUpdateWorker::Host host;
    host.error = [this](const QString& sCode, const QString& sText) { m_errorInfo.set(sCode, sText); };
    host.queryAddMapResult = [this](const QString& sText) { m_values.setQueryAddMapResult(sText); };
    host.creditRead = [this] { m_values.GenerateCreditExpiredDay(); };
    host.shopRead = [this] { m_values.GenerateEShopURL(); };
    host.languagesRead = [this] { m_values.readMapLanguageScript(); };
    // Asked on the room check's helper thread: the volume list is safe there, the device record is not.
    host.freeSpace = [](const QString& sDrive) {
        quint64 nFree = 0;
        // A volume whose free space cannot be read gives 0, so a failed lookup counts as a drive
        // with no room rather than as an error.
        return Platform::volumes().freeSpace(sDrive, &nFree) ? nFree : 0;
    };
    host.readVersions = [](const QString& sDrive, Worker::DEVINFO* pInfo) {
        return DriveIdentity::read(sDrive, pInfo);
    };
    host.versionsRead = [this](const QString& sDrive, const Worker::DEVINFO& info) {
        m_device.takeVersions(sDrive, info);
    };
    host.driveRoot = [this] {
        // Only a present device of the drive family yields a root: the first of its drive roots,
        // or an empty string when that list is empty, since value(0) falls back to a default
        // QString. A device of another family, or none, also gives an empty string.
        const bool bDrive = m_device.isPresent() && m_device.family() == Worker::FAMILY_DRIVE;
        return bDrive ? m_device.current().lstDrive.value(0) : QString();
    };
    host.langCode = langCode;
    pWorker->setHost(host);
    return pWorker;
}

void MapActions::docheckFreeMapUpdate(const QString& sRequest, bool bAutoCheck)
{
    writeLog(1, "[ZeqAgentCtrlMgr][docheckFreeMapUpdate][Entry]");
    // Check and install share the dialog slot, so a check and an install never run side by side.
    m_dialogSlot.start(makeWorker(bAutoCheck))->checkMapFreeUpdate(sRequest);
}

void MapActions::installMapUpdate(const QString& sRequest)
{
    writeLog(1, "[ZeqAgentCtrlMgr][installMapUpdate][Entry]");
    m_dialogSlot.start(makeWorker(false))->installMapFreeUpdate(sRequest);
}

void MapActions::checkBuyMapAvailData(const QString& sRequest, bool bAutoCheck)
{
    writeLog(1, "[ZeqAgentCtrlMgr][checkBuyMapAvailData][Entry]");
    // The buy, credit and add-map queries share the page slot, apart from the dialogs' check and
    // install.
    m_pageSlot.start(makeWorker(bAutoCheck))->chkBuyMapAvailData(sRequest);
}

void MapActions::checkQueryMapCredit(const QString& sRequest, bool bAutoCheck)
{
    writeLog(1, "[ZeqAgentCtrlMgr][checkQueryMapCredit][Entry]");
    m_pageSlot.start(makeWorker(bAutoCheck))->checkQueryMapCredit(sRequest);
}

void MapActions::queryAddMapUpdate(const QString& sRequest, bool bAutoCheck)
{
    writeLog(1, "[ZeqAgentCtrlMgr][queryAddMapUpdate][Entry]");
    m_pageSlot.start(makeWorker(bAutoCheck))->queryAddMapUpdate(sRequest);
}

void MapActions::GetCountryLangString(const QString& sLang, bool bAutoCheck)
{
    writeLog(1, "[ZeqAgentCtrlMgr][GetCountryLangString][Entry] %s", qUtf8Printable(sLang));
    m_listSlot.start(makeWorker(bAutoCheck))->GetCountryString(sLang);
}

void MapActions::GetCountryGroup(const std::function<QString()>& langCode, bool bAutoCheck)
{
    writeLog(1, "[ZeqAgentCtrlMgr][GetCountryGroup][Entry]");
    m_listSlot.start(makeWorker(bAutoCheck, langCode))->GetCountryGroup();
}

bool MapActions::currentMapRequest(QString* pRequest) const
{
    if (!m_device.isPresent())
        return false;
    // The seven device fields fill %1 to %7 in order: sHWName goes to "model", sSkuID to "sku" and
    // so on, ending with sCountryVer under "country".
    const Worker::DEVINFO& info = m_device.current().devInfo;
    *pRequest = JsonHelper::fill(
        R"({"model":"%1","sku":"%2","uuid":"%3","bm":"%4","ta":"%5","osm":"%6","country":"%7"})",
        {info.sHWName, info.sSkuID, info.sUUID, info.sBmVer, info.sTaVer, info.sOsmVer, info.sCountryVer});
    return true;
}

bool MapActions::openShop(const QString& sAddress, const char* szName)
{
    writeLog(1, "[ZeqAgentCtrlMgr][%s][Entry]", szName);
    // Without a device, or when shopPage refuses the address, sPage stays empty; the short-circuit
    // below then returns false and UrlOpener is never called.
    const QString sPage =
        m_device.isPresent() ? MapShopValues::shopPage(sAddress, m_device.uuid()) : QString();
    const bool bOpened = !sPage.isEmpty() && UrlOpener::open(sPage);
    writeLog(1, "[ZeqAgentCtrlMgr][%s][End]", szName);
    return bOpened;
}

bool MapActions::exploerEShopAddition_Credits()
{
    return openShop(m_values.additionCreditsUrl(), "exploerEShopAddition_Credits");
}

bool MapActions::exploerEShopMapCredits()
{
    return openShop(m_values.creditsUrl(), "exploerEShopMapCredits");
}

bool MapActions::isMapWorker(const QObject* pSender) const
{
    // True when any one of the three slots holds the sender, whichever place started it.
    return m_dialogSlot.holds(pSender) || m_pageSlot.holds(pSender) || m_listSlot.holds(pSender);
}

void MapActions::releaseSender(const QObject* pSender)
{
    // The sender is released from every slot, so callers need not know which place started it.
    m_dialogSlot.release(pSender);
    m_pageSlot.release(pSender);
    m_listSlot.release(pSender);
}

bool MapActions::handleResult(const QObject* pSender, ACTION_STATUS status, const QString& sResult,
                              Route* pRoute)
{
    switch (status) {
    case MAP_CHECKSUCCESS:
        writeLog(1, "[ZeqAgentCtrlMgr][slotHandleResults][MAP_CHECKSUCCESS]");
        // isMapWorker is asked before releaseSender, because the sender is let go right after;
        // asked later, the check would no longer be found to be this agent's own.
        noteCheckDone(pRoute, isMapWorker(pSender));
        releaseSender(pSender);
        return true;
    case MAP_CHECKERROR:
        writeLog(1, "[ZeqAgentCtrlMgr][slotHandleResults][MAP_CHECKERROR]");
        releaseSender(pSender);
        // Disk failure is tested first, then a blocking folder; only when neither explains the
        // error is the connection message shown.
        if (DiskFailure::isCause(sResult))
            DiskFailure::tell(); // the lists found no room on the computer: not the Internet
        else if (FolderFailure::isCause(sResult))
            FolderFailure::tell(QString(),
                                FolderFailure::folderIn(sResult)); // nor when a folder stood in the way
        else
            ConnectionMessage::show(m_bQuorvane, m_errorInfo);
        return true;
    case MAP_INSTALLSUCCESS:
        // The device's update mark is cleared only when a device is present; the route flag and
        // the release below happen either way.
        writeLog(1, "[ZeqAgentCtrlMgr][slotHandleResults][MAP_INSTALLSUCCESS]");
        // The worker read the device's versions again before this status (takeVersions).
        if (m_device.isPresent())
            AgentSettings().setDeviceValue(m_device.uuid(), "update", "false");
        // The map page shows the device's maps and their update state as well.
        pRoute->bMapStatus = true;
        releaseSender(pSender);
        return true;
    case MAP_SIZENOTENOUGH:
        writeLog(1, "[ZeqAgentCtrlMgr][slotHandleResults][MAP_SIZENOTENOUGH]");
        releaseSender(pSender);
        return true;
    case MAP_REQUESTERROR:
    // Request and unzip errors let the worker go without any message from this family.
    case MAP_UNZIPERROR:
        releaseSender(pSender);
        return true;
    case ESHOP_SUCCESS:
    case ESHOP_ERROR:
    case MAP_CREDITSUCCESS:
    case MAP_CREDITERROR:
    case MAP_DOWNLOADCOUNTRYLANG:
    case MAP_QUERYADDMAP:
        writeLog(1, "[ZeqAgentCtrlMgr][slotHandleResults] map status %d", int(status));
        pRoute->bMapStatus = true;
        releaseSender(pSender);
        return true;
    case DEVICE_UNZIPERROR:
        // The map install's device items: only the sender goes, the device update worker stays.
        if (!isMapWorker(pSender))
            return false;
        // Reached only for this family's own map worker; a device-update worker's unzip error was
        // left to its own family above.
        releaseSender(pSender);
        return true;
    case DEVICE_ITEMINSTALLED:
    case DEVICE_INSTALLPROCESS:
        // Progress and item statuses are claimed only from a map worker, and nothing is released
        // because its install goes on; from any other sender they return false for another family
        // to take.
        return isMapWorker(pSender);
    case MAP_INSTALLPROCESS:
    case MAP_DOWNLOADPROCESS:
        // Progress statuses are claimed without a release: the worker is still running.
        return true;
    default:
        // Any status not listed here belongs to another family.
        return false;
    }
}

// Only a check of this agent's own map worker has just written the lists that the update state is read
// from; a success handed over otherwise leaves the state as it is.
void MapActions::noteCheckDone(Route* pRoute, bool bOwnCheck)
{
    // The day is stored in yyyy/MM/dd form, with month and day zero-padded to two digits, under
    // the device's "autocheck" value.
    pRoute->bMapStatus = true;
    if (m_device.isPresent()) {
        AgentSettings().setDeviceValue(m_device.uuid(), "autocheck",
                                       Platform::clock().today().toString("yyyy/MM/dd"));
    }
    if (bOwnCheck)
        m_device.doUpdateSetting();
}
