/*
 * Runs a background pass over each device that has a valid settings group and a recorded sku. For
 * every device it asks the update service about software first. When no software update is offered
 * and the device's family has a map check, it asks about maps as well. Either kind of news emits
 * UPDATE_AVAILABLE with the device's hwname. A daily timer and a one-shot first pass both start
 * the pass, and m_bPassRunning keeps them from overlapping. Each request runs on a new
 * WorkerThread that writes m_sAnswerFile, and netFinish picks the next step from m_nStep. The
 * country file download uses the same thread slot and ends in its own branch, which never touches
 * the pass.
 */
#include "KorvoUpdateWorker.h"

#include "DeviceOffer.h"
#include "DeviceUpdateWorker.h"
#include "MapFreeUpdateWorker.h"
#include "MapSelection.h"
#include "ProcCountryXml.h"
#include "ProcDevUpdateXml.h"
#include "ProcMapXml.h"
#include "core/AgentFolders.h"
#include "core/AgentSettings.h"
#include "core/AgentTiming.h"
#include "core/DebugLog.h"
#include "core/JsonHelper.h"
#include "core/WorkFile.h"
#include "net/WorkerThread.h"

#include <QFile>

const char* const KorvoUpdateWorker::DEFAULT_MAP_UPDATE_URL = MapFreeUpdateWorker::DEFAULT_MAP_UPDATE_URL;

namespace
{
QString setting(const char* szKey, const char* szDefault)
{
    // An empty setting counts as unset, so a blank configured value still falls back to the
    // built-in address.
    const QString sValue = AgentSettings().getString("URL", szKey);
    return sValue.isEmpty() ? QString::fromLatin1(szDefault) : sValue;
}

QString groupValue(const QString& sGroup, const char* szKey)
{
    return AgentSettings().getDeviceString(sGroup, szKey);
}
} // namespace

KorvoUpdateWorker::KorvoUpdateWorker(QObject* pParent) : QObject(pParent)
{
    // Having "DevUpdate" set is also what makes doCheckDeviceUpdate send the beta form of the
    // check body.
    m_sDeviceUrl = setting("DevUpdate", DeviceUpdateWorker::DEFAULT_UPDATE_URL);
    m_sMapUrl = setting("MapUpdate", MapFreeUpdateWorker::DEFAULT_MAP_UPDATE_URL);
    m_sCountryUrl = setting("CountryXml", MapFreeUpdateWorker::DEFAULT_COUNTRY_URL);
    m_sAnswerFile = AgentFolders::tempPath("korvoupdatework.xml");
    // Both this timer and m_firstPass lead to StartChkKorvoUpdate; the running flag there keeps
    // them from starting overlapping passes.
    m_timer.setInterval(AgentTiming::ms(AgentTiming::DAILY_CHECK));
    connect(&m_timer, &QTimer::timeout, this, &KorvoUpdateWorker::StartChkKorvoUpdate);
    m_timer.start();
    m_firstPass.setSingleShot(true);
    connect(&m_firstPass, &QTimer::timeout, this, &KorvoUpdateWorker::StartChkKorvoUpdate);
    setObjectName("KorvoUpdateWorker");
}

KorvoUpdateWorker::~KorvoUpdateWorker()
{
    delete m_pThread;
    m_pThread = nullptr;
}

void KorvoUpdateWorker::PrepairStartChkKorvoUpdate()
{
    // QTimer::start restarts the single-shot timer, so calling this twice still gives only one
    // first pass.
    m_firstPass.start(AgentTiming::ms(AgentTiming::FIRST_DAILY_PASS));
}

void KorvoUpdateWorker::slotDownloadProcess(qint64 nRead, qint64 nTotal)
{
    writeLog(1, "[KorvoUpdateWorker][KorvoUpdateWorker] read:%lld ,total:%lld", nRead, nTotal);
}

void KorvoUpdateWorker::slotCheckDeviceUpdate(QString sRequest)
{
    // Only records the step and request; nothing is sent from here.
    m_nStep = STEP_DEVICE;
    m_sRequest = sRequest;
}

void KorvoUpdateWorker::StartChkKorvoUpdate()
{
    // Timer ticks that arrive during a pass are dropped, not queued.
    if (m_bPassRunning) {
        writeLog(1, "[KorvoUpdateWorker][StartChkKorvoUpdate] a pass is running");
        return;
    }
    loadDeviceList();
    writeLog(1, "[KorvoUpdateWorker][StartChkKorvoUpdate] %d devices", m_nDeviceCount);
    // With no checkable device no pass starts, and the running flag stays false.
    if (m_nDeviceCount <= 0)
        return;
    m_bPassRunning = true;
    m_nDeviceIndex = 0;
    checkNextDeviceUpdate();
}

// The account's devices that this agent has seen: only their settings groups hold what a check sends.
void KorvoUpdateWorker::loadDeviceList()
{
    m_lstDevices.clear();
    // Without a knownDevices callback the list stays empty and no pass runs. Duplicates and groups
    // without a recorded sku are skipped, so m_nDeviceCount counts distinct checkable devices.
    const QStringList known = m_host.knownDevices ? m_host.knownDevices() : QStringList();
    for (const QString& sUUID : known) {
        if (AgentSettings::isValidDeviceGroup(sUUID) && !groupValue(sUUID, "sku").isEmpty() &&
            !m_lstDevices.contains(sUUID))
            m_lstDevices.append(sUUID);
    }
    m_nDeviceCount = m_lstDevices.size();
}

bool KorvoUpdateWorker::isDeviceConnected() const
{
    // A missing callback counts as no device connected, so passes go on.
    return m_host.deviceConnected && m_host.deviceConnected();
}

void KorvoUpdateWorker::endPass(const char* szWhy)
{
    writeLog(1, "[KorvoUpdateWorker][endPass] %s", szWhy);
    // Only the flag is cleared; the next pass restarts at index 0.
    m_bPassRunning = false;
}

void KorvoUpdateWorker::removeWorkFiles()
{
    // Both the answer and the map list are cleared before each request, so a stale answer from the
    // previous device cannot be read as this device's.
    QFile::remove(m_sAnswerFile);
    WorkFile::remove(ProcMapXml::korvoListPath());
}

QString KorvoUpdateWorker::deviceRequest(const QString& sGroup) const
{
    // Both versions go through requestVersion for the device's recorded family. An unrecorded
    // software version is sent as "0", and "acc" is empty without a user callback.
    const int nFamily = DeviceOffer::recordedFamily(sGroup);
    const QString sApplication = groupValue(sGroup, "swver");
    return JsonHelper::fill(
        R"({"sku":"%1","uuid":"%2","model":"%3","acc":"%4","image":"%5","application":"%6","agent":"%7"})",
        {groupValue(sGroup, "sku"), sGroup, groupValue(sGroup, "hwname"),
         m_host.user ? m_host.user() : QString(),
         DeviceOffer::requestVersion(nFamily, groupValue(sGroup, "fwver")),
         DeviceOffer::requestVersion(nFamily, sApplication.isEmpty() ? QString("0") : sApplication),
         AgentSettings().getString("AGENT", "version")});
}

void KorvoUpdateWorker::checkNextDeviceUpdate()
{
    m_nStep = STEP_DEVICE;
    // The pass gives way to a connected device and ends here instead of checking in the
    // background.
    if (isDeviceConnected()) {
        endPass("a device is connected");
        return;
    }
    removeWorkFiles();
    doCheckDeviceUpdate(deviceRequest(currentGroup()));
}

void KorvoUpdateWorker::doCheckDeviceUpdate(const QString& sRequest)
{
    // The beta form is used exactly when a DevUpdate address is configured, the same setting that
    // replaced the default URL in the constructor.
    const bool bBeta = !AgentSettings().getString("URL", "DevUpdate").isEmpty();
    post(m_sDeviceUrl, DeviceUpdateWorker::checkBody(JsonHelper().parse(sRequest), bBeta));
}

void KorvoUpdateWorker::checkMapUpdate()
{
    m_nStep = STEP_DEVICE;
    if (isDeviceConnected()) {
        endPass("a device is connected");
        return;
    }
    const QString sGroup = currentGroup();
    // A family without a map check goes straight to the next device.
    if (!DeviceOffer::hasMapCheck(DeviceOffer::recordedFamily(sGroup))) {
        nextDevice();
        return;
    }
    removeWorkFiles();
    doCheckMapFreeUpdate(JsonHelper::fill(R"({"model":"%1","sku":"%2","uuid":"%3"})",
                                          {groupValue(sGroup, "hwname"), groupValue(sGroup, "sku"), sGroup}));
}

void KorvoUpdateWorker::doCheckMapFreeUpdate(const QString& sRequest)
{
    m_nStep = STEP_MAP;
    writeLog(1, "[MapFreeUpdateWorker][doCheckMapFreeUpdate][Entry][sRequest] %s", qUtf8Printable(sRequest));
    const QVariantMap request = JsonHelper().parse(sRequest);
    const QString sBody = MapFreeUpdateWorker::requestBody(
        "ZeqMoreDeviceMapData", {request.value("model").toString(), request.value("sku").toString(),
                                 request.value("uuid").toString()});
    writeLog(1, "[MapFreeUpdateWorker][doCheckMapFreeUpdate][Entry][sFreeUpdate] %s", qUtf8Printable(sBody));
    post(m_sMapUrl, sBody);
}

void KorvoUpdateWorker::post(const QString& sUrl, const QString& sBody)
{
    // Each request replaces the previous thread, so only one request is outstanding and its answer
    // is the one left in m_sAnswerFile.
    delete m_pThread;
    m_pThread = new WorkerThread(this, 60000);
    m_pThread->setRequest(sUrl, sBody, m_sAnswerFile, false);
    m_pThread->start();
}

void KorvoUpdateWorker::clearError()
{
    if (m_host.error)
        m_host.error(QString(), QString());
}

bool KorvoUpdateWorker::procCheckUpdate()
{
    // The host's error is cleared first, so an error left by an earlier device does not stay shown
    // when this answer has none.
    clearError();
    ProcDevUpdateXml reader;
    const bool bFound = reader.openKorvoUpdate(m_sAnswerFile);
    if (m_host.error && !reader.m_sCode.isEmpty())
        m_host.error(reader.m_sCode, reader.m_sError);
    // A service error code makes the check count as no update, even when the answer listed
    // packages.
    return bFound && reader.m_sCode.isEmpty() && isOffered(reader.m_bAgentOffered);
}

// Only what "Check for Updates" would offer the device counts. The agent's own package is offered to
// every device; the list holds the answer's other packages.
bool KorvoUpdateWorker::isOffered(bool bAgentOffered) const
{
    if (bAgentOffered)
        return true;
    QList<WorkFile::Row> rows;
    // An unreadable or missing list means nothing is offered.
    if (!WorkFile::readRows(ProcDevUpdateXml::korvoListPath(), &rows))
        return false;
    return !DeviceOffer::offeredRows(DeviceOffer::recordedFamily(currentGroup()), rows).isEmpty();
}

// Only what is newer than the device holds counts: a bare success or an offer of the maps it has is no
// update, or the balloon would come every day.
bool KorvoUpdateWorker::procFreeMap()
{
    clearError();
    ProcMapXml reader;
    const bool bRead = reader.openKorvoUpdate(m_sAnswerFile);
    // Only a service error is reported; an unreadable answer simply counts as no map update.
    if (m_host.error && reader.m_eOutcome == ProcMapXml::SERVICE_ERROR)
        m_host.error(reader.m_sCode, reader.m_sError);
    return bRead && reader.m_eOutcome == ProcMapXml::LISTED && hasNewerMap(currentGroup());
}

bool KorvoUpdateWorker::hasNewerMap(const QString& sGroup)
{
    QList<WorkFile::Row> rows;
    if (!WorkFile::readRows(ProcMapXml::korvoListPath(), &rows))
        return false;
    // Each map kind is compared with the version recorded for the device; an unrecorded version is
    // passed as empty.
    const QMap<QString, QString> versions = {{"bm", groupValue(sGroup, "bmver")},
                                             {"ta", groupValue(sGroup, "taver")},
                                             {"osm", groupValue(sGroup, "osmver")},
                                             {"country", groupValue(sGroup, "countryver")}};
    return !MapSelection::select(rows, versions).isEmpty();
}

void KorvoUpdateWorker::nextDevice()
{
    if (isDeviceConnected()) {
        endPass("a device is connected");
        return;
    }
    // Example: with three devices the pass ends after index 2, and with one device after index 0.
    if (m_nDeviceIndex >= m_nDeviceCount - 1) {
        endPass("last device");
        return;
    }
    ++m_nDeviceIndex;
    checkNextDeviceUpdate();
}

void KorvoUpdateWorker::netFinish(bool bSuccess)
{
    delete m_pThread;
    m_pThread = nullptr;
    // A country download neither ends nor advances a pass. If the file came but could not be
    // parsed, the built-in country script is written instead; a failed download is seen only by
    // takeDownload.
    if (m_nStep == STEP_COUNTRY) {
        ProcCountryXml::takeDownload(bSuccess);
        if (bSuccess && !procCountryXml())
            writeDefaultCountryScript();
        return;
    }
    // A failed request ends the whole pass, so the remaining devices wait for the next timer.
    if (!bSuccess) {
        endPass("request failed");
        return;
    }
    DebugLog::exportFile(m_sAnswerFile);
    if (m_nStep == STEP_DEVICE) {
        if (procCheckUpdate()) {
            // A device with a software update on offer is not asked about maps as well.
            emit emitStatus(UPDATE_AVAILABLE, groupValue(currentGroup(), "hwname"));
            nextDevice();
        } else {
            checkMapUpdate();
        }
        return;
    }
    // A map answer emits only for a newer map, then the pass moves on either way.
    if (procFreeMap())
        emit emitStatus(UPDATE_AVAILABLE, groupValue(currentGroup(), "hwname"));
    nextDevice();
}

bool KorvoUpdateWorker::doDownloadCountryXml(const QString& sUrl)
{
    m_nStep = STEP_COUNTRY;
    delete m_pThread;
    // The old file is removed first, so a failed fetch cannot leave an earlier file behind to be
    // parsed. The method always returns true.
    QFile::remove(ProcCountryXml::downloadPath());
    m_pThread = new WorkerThread(this, 0);
    m_pThread->setDownload(sUrl, ProcCountryXml::downloadPath(), QString());
    m_pThread->start();
    return true;
}

bool KorvoUpdateWorker::procCountryXml()
{
    return ProcCountryXml().parseCountryXml();
}

void KorvoUpdateWorker::writeDefaultCountryScript()
{
    ProcCountryXml::writeBuiltInScript();
}
