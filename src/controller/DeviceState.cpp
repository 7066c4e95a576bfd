/*
 * Tracks the one attached device and its record. notice() takes each arrival or removal from the
 * monitor and replaces the record. At a plug it also stamps the connect date, records the family
 * for the daily check and clears restore leftovers. takeVersions() swaps in versions read again
 * from the system drive and saves them to the device's settings group. doUpdateSetting() sets
 * "update" and "releaseurl" from the temp work lists, and free space and the volume label are
 * asked of the monitor given to setMonitor(). checkFileChecksum() stands apart: it hashes a file
 * with MD5 and deletes it on a mismatch.
 */
#include "DeviceState.h"

#include "backup/CutRestoreReport.h"
#include "backup/RestoreLeftovers.h"
#include "core/AgentFolders.h"
#include "core/AgentSettings.h"
#include "core/AgentTiming.h"
#include "core/DebugLog.h"
#include "core/DeviceSilence.h"
#include "core/WorkFile.h"
#include "device/DevMonitorThread.h"
#include "platform/Clock.h"
#include "platform/DevicePath.h"
#include "platform/Platform.h"
#include "update/DeviceOffer.h"

#include <QCryptographicHash>
#include <QFile>

DeviceState::DeviceState(bool bQuorvane)
{
    m_current.type = Worker::FAMILY_DRIVE;
    // The SKU lasts only until the first arrival, whose record replaces the whole of m_current.
    m_current.devInfo.sSkuID = bQuorvane ? "2" : "1";
    // A cut restore found at a plug is told on this object's thread, once.
    QObject::connect(CutRestoreReport::instance(), &CutRestoreReport::cutRestoreMended, &m_restoreReceiver,
                     [](int nOutcome, const QString& sDeviceName) {
                         CutRestoreReport::tell(CutRestoreReport::Outcome(nOutcome), sDeviceName);
                     });
}

void DeviceState::setMonitor(const DevMonitorThread* pMonitor)
{
    // The old monitor's signals are cut first, so a replaced monitor no longer reaches
    // DeviceSilence, and setting the same monitor twice still leaves one connection.
    if (m_pMonitor)
        QObject::disconnect(m_pMonitor, nullptr, &m_monitorReceiver, nullptr);
    m_pMonitor = pMonitor;
    if (pMonitor)
        QObject::connect(pMonitor, &DevMonitorThread::driveSilent, &m_monitorReceiver,
                         [](const QString& sDeviceName) { DeviceSilence::tell(sDeviceName); });
}

bool DeviceState::notice(const Worker::DEVINFOEX& devinfoex)
{
    // Example: device "A" of the drive family is attached and a removal of "B" arrives; the UUIDs
    // differ, so this is true and the record of "A" is kept. A removal with A's UUID but another
    // family also counts as another device.
    const bool bOtherRemoved =
        !devinfoex.bArrival && m_bPresent &&
        (devinfoex.type != m_nFamily || devinfoex.devInfo.sUUID != m_current.devInfo.sUUID);
    // An arrival while present or a removal while absent repeats the known state and is dropped.
    if (devinfoex.bArrival == m_bPresent || bOtherRemoved)
        return false;
    m_bPresent = devinfoex.bArrival;
    m_nFamily = devinfoex.type;
    // A removal also stores its record, so uuid() and currentDrive() still answer for the device
    // that left; systemDriveRoot() checks m_bPresent, but they do not.
    m_current = devinfoex;
    if (m_bPresent) {
        writeLog(1, "[ZeqAgentCtrlMgr][notityWendoDev][Plugin]");
        AgentSettings settings;
        settings.setDeviceValue(uuid(), "connect", Platform::clock().today().toString("yyyy/MM/dd"));
        // The daily check runs while no device is attached: the group tells it what the device can take.
        DeviceOffer::recordFamily(uuid(), m_nFamily);
        // A restore cut short (the agent ended, the device pulled out) left side folders on it.
        if (m_nFamily == Worker::FAMILY_DRIVE)
            RestoreLeftovers::clearInBackground(m_current.lstDrive, m_current.devInfo.sHWName);
    } else {
        writeLog(1, "[ZeqAgentCtrlMgr][notityWendoDev][Plugoff]");
    }
    return true;
}

QString DeviceState::currentDrive() const
{
    // For the drive family an empty drive list gives "", because QList::value() returns a default
    // for a missing index.
    if (m_nFamily == Worker::FAMILY_SERIAL)
        return m_current.sComPort;
    return m_current.lstDrive.value(0);
}

void DeviceState::saveVersions(const QString& sUUID) const
{
    const Worker::DEVINFO& info = m_current.devInfo;
    AgentSettings settings;
    const QList<QPair<const char*, QString>> values = {
        {"sku", info.sSkuID},     {"hwname", info.sHWName},        {"fwver", info.sFirmware},
        {"swver", info.sAppVer},  {"bmver", info.sBmVer},          {"taver", info.sTaVer},
        {"osmver", info.sOsmVer}, {"countryver", info.sCountryVer}};
    for (const auto& value : values)
        settings.setDeviceValue(sUUID, QString::fromLatin1(value.first), value.second);
}

bool DeviceState::takeVersions(const QString& sDrive, const Worker::DEVINFO& info)
{
    const QString sRoot = systemDriveRoot();
    // Empty for no device or the serial family; both roots pass through normalizeRoot() so they
    // are compared in one form.
    if (sRoot.isEmpty() || DevicePath::normalizeRoot(sRoot) != DevicePath::normalizeRoot(sDrive))
        return false;
    // The drive may now show another device (a swap during a restart), whose versions must not be
    // saved under this UUID.
    if (info.sUUID != uuid()) {
        writeLog(1, "[ZeqAgentCtrlMgr][readVersionsAgain] %s does not show the device %s now",
                 qUtf8Printable(sRoot), qUtf8Printable(uuid()));
        return false;
    }
    // Only devInfo is replaced: the drive list and the family stay those of the plug.
    m_current.devInfo = info;
    // An install writes only into the device's software folder, which it found there: the device has it.
    m_current.bNeedsRecovery = false;
    writeLog(1, "[ZeqAgentCtrlMgr][readVersionsAgain] Firmware:%s App:%s BM:%s TA:%s OSM:%s Country:%s",
             qUtf8Printable(info.sFirmware), qUtf8Printable(info.sAppVer), qUtf8Printable(info.sBmVer),
             qUtf8Printable(info.sTaVer), qUtf8Printable(info.sOsmVer), qUtf8Printable(info.sCountryVer));
    saveVersions(uuid());
    return true;
}

void DeviceState::doUpdateSetting() const
{
    writeLog(1, "[ZeqAgentCtrlMgr][doUpdateSetting][Entry]");
    const QString sUUID = uuid();
    AgentSettings settings;
    bool bAny = false;
    QList<WorkFile::Row> rows;
    // Field 5 of the first row is the release URL. When both lists have rows, map.script is
    // handled second, so its URL overwrites this one.
    if (WorkFile::readRows(AgentFolders::tempPath("Update.script"), &rows) && !rows.isEmpty()) {
        settings.setDeviceValue(sUUID, "releaseurl", rows.first().value(5));
        settings.setDeviceValue(sUUID, "update", "true");
        bAny = true;
        writeLog(1, "[ZeqAgentCtrlMgr][doUpdateSetting] process update.script end!");
    }
    if (WorkFile::readRows(AgentFolders::tempPath("map.script"), &rows) && !rows.isEmpty()) {
        const WorkFile::Row& first = rows.first();
        // Example: a drive-family first row whose field 0 contains "SellMapCredits" takes field 9;
        // any other row, or a serial device, takes field 8.
        const bool bCredits = m_nFamily == Worker::FAMILY_DRIVE && first.value(0).contains("SellMapCredits");
        // value() reads a missing field of a short line as "".
        settings.setDeviceValue(sUUID, "releaseurl", first.value(bCredits ? 9 : 8));
        settings.setDeviceValue(sUUID, "update", "true");
        bAny = true;
        writeLog(1, "[ZeqAgentCtrlMgr][doUpdateSetting] process map.script end!");
    }
    // Only when neither list gave a row is "update" set to "false"; otherwise the values written
    // above stand.
    if (!bAny)
        settings.setDeviceValue(sUUID, "update", "false");
}

bool DeviceState::checkSmartRecover() const
{
    writeLog(1, "[ZeqAgentCtrlMgr][checkSmartRecover][Entry]");
    // The DEBUG switch forces false for every family; otherwise a serial device always passes.
    if (AgentSettings().getBool("DEBUG", "SmartRecovery"))
        return false;
    if (m_nFamily != Worker::FAMILY_DRIVE)
        return true;
    // The monitor looked for the "Korvo" folder with the device's identity, on its own thread and bounded:
    // the window's thread that asks here never touches the drive.
    const bool bExists = !currentDrive().isEmpty() && !m_current.bNeedsRecovery;
    if (bExists)
        writeLog(1, "[ZeqAgentCtrlMgr][checkSmartRecover][End]");
    return bExists;
}

quint64 DeviceState::diskFreeSpace() const
{
    quint64 nFree = 0;
    // Collapses a failed query into 0, so callers cannot tell it from a full drive.
    return queryDiskFreeSpace(&nFree) ? nFree : 0;
}

bool DeviceState::queryDiskFreeSpace(quint64* pnBytes) const
{
    writeLog(1, "[ZeqAgentCtrlMgr][getDiskFreeSpace]");
    quint64 nFree = 0;
    // The record is left as it is: the query only reads the drive root.
    if (m_nFamily == Worker::FAMILY_DRIVE && m_pMonitor &&
        m_pMonitor->getDiskFreeSpace(currentDrive(), &nFree)) {
        writeLog(1, "[ZeqAgentCtrlMgr][getDiskFreeSpace] size %llu", static_cast<unsigned long long>(nFree));
        *pnBytes = nFree;
        return true;
    }
    writeLog(1, "[ZeqAgentCtrlMgr][getDiskFreeSpace] size %d", 0);
    *pnBytes = 0;
    return false;
}

QString DeviceState::systemDriveRoot() const
{
    if (!m_bPresent || m_nFamily != Worker::FAMILY_DRIVE)
        return QString();
    return m_current.lstDrive.value(0);
}

QString DeviceState::systemDriveLabel() const
{
    // Unlike systemDriveRoot() this does not check m_bPresent, so the record of a device that left
    // still names a root to ask.
    const QString sRoot = m_nFamily == Worker::FAMILY_DRIVE ? m_current.lstDrive.value(0) : QString();
    if (sRoot.isEmpty() || !m_pMonitor)
        return QString();
    return m_pMonitor->getVolumeLabel(sRoot);
}

bool DeviceState::checkFileChecksum(const QString& sFile, const QString& sServerChecksum)
{
    writeLog(1, "[ZeqAgentCtrlMgr][ChkFileCheckSume][Entry]");
    // Thirty-two "F"s, in any case, accept the file without opening it, and nothing is removed.
    if (sServerChecksum.compare(QString(32, 'F'), Qt::CaseInsensitive) == 0)
        return true;
    QFile file(sFile);
    QString sOwn;
    bool bMatch = false;
    if (file.open(QIODevice::ReadOnly)) {
        QCryptographicHash md5(QCryptographicHash::Md5);
        // Read in 2048-byte pieces so a large file is never held whole; toHex() gives lower case,
        // so the compare ignores case.
        while (!file.atEnd())
            md5.addData(file.read(2048));
        sOwn = QString::fromLatin1(md5.result().toHex());
        bMatch = sOwn.compare(sServerChecksum, Qt::CaseInsensitive) == 0;
        file.close();
    }
    writeLog(1, "[ZeqAgentCtrlMgr][ChkFileCheckSume]file %s filechecksume %s serverchecksume %s ",
             qUtf8Printable(sFile), qUtf8Printable(sOwn), qUtf8Printable(sServerChecksum));
    // A file that could not be opened also counts as a mismatch and is removed.
    if (!bMatch)
        QFile::remove(sFile);
    return bMatch;
}
