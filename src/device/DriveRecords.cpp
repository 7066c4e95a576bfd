/*
 * Answers questions about mounted drives from the system's plug-time volume records, fetched
 * through VolumeInfo::volumeRecord once per normalized root and cached. m_mapRecorded remembers
 * whether a record exists, so a missing one is not asked for again, and m_mapRecords holds the
 * records that were found. The public queries all go through record(), so roots are compared in
 * normalized form and drives are paired by an equal sUsbDevice.
 */
#include "DriveRecords.h"

#include "platform/DevicePath.h"

DriveRecords::DriveRecords(const VolumeInfo* pVolumes) : m_pVolumes(pVolumes) {}

bool DriveRecords::isSystemLabel(const QString& sLabel)
{
    const QString sUpper = sLabel.trimmed().toUpper();
    return sUpper == "ZEQ_SYSTEM" || sUpper == "QRV_SYSTEM";
}

bool DriveRecords::isDataLabel(const QString& sLabel)
{
    const QString sUpper = sLabel.trimmed().toUpper();
    return sUpper == "ZEQ_DATA" || sUpper == "QRV_DATA";
}

bool DriveRecords::record(const QString& sRoot, VolumeRecord* pRecord)
{
    const QString sKey = DevicePath::normalizeRoot(sRoot);
    // The miss is cached too, so a root without a record is asked of VolumeInfo only once, and a
    // record that appears later is not seen by this object.
    if (!m_mapRecorded.contains(sKey)) {
        VolumeRecord found;
        const bool bRecorded = m_pVolumes->volumeRecord(sKey, &found);
        m_mapRecorded.insert(sKey, bRecorded);
        if (bRecorded)
            m_mapRecords.insert(sKey, found);
    }
    if (!m_mapRecorded.value(sKey))
        return false;
    *pRecord = m_mapRecords.value(sKey);
    return true;
}

bool DriveRecords::label(const QString& sRoot, QString* pLabel)
{
    VolumeRecord found;
    if (!record(sRoot, &found))
        return false;
    *pLabel = found.sLabel.trimmed();
    return true;
}

bool DriveRecords::mayPair(const QString& sRoot, const QString& sCandidate)
{
    VolumeRecord own;
    // With no record or no USB device for sRoot, nothing restricts the pairing.
    if (!record(sRoot, &own) || own.sUsbDevice.isEmpty())
        return true;
    VolumeRecord other;
    // A candidate without a record fails here, because sRoot has a USB device to match.
    return record(sCandidate, &other) && other.sUsbDevice == own.sUsbDevice;
}

QStringList DriveRecords::deviceDrives(const QString& sRoot, const QStringList& lstMounted)
{
    const QString sKey = DevicePath::normalizeRoot(sRoot);
    // sKey goes first and is skipped in the loop below, so it appears once even when lstMounted
    // lists it.
    QStringList lstDrives{sKey};
    VolumeRecord own;
    if (!record(sKey, &own) || own.sUsbDevice.isEmpty())
        return lstDrives;
    for (const QString& sMounted : lstMounted) {
        const QString sOther = DevicePath::normalizeRoot(sMounted);
        VolumeRecord other;
        if (sOther != sKey && record(sOther, &other) && other.sUsbDevice == own.sUsbDevice)
            lstDrives.append(sOther);
    }
    return lstDrives;
}

bool DriveRecords::isDevicesDrive(const QString& sRoot, const QStringList& lstMounted,
                                  const QStringList& lstKnownIds)
{
    const QString sIds = usbIds(sRoot);
    // Known ids decide without looking at labels, and an empty id string never counts.
    if (!sIds.isEmpty() && lstKnownIds.contains(sIds))
        return true;
    const QStringList lstDrives = deviceDrives(sRoot, lstMounted);
    // A drive whose own label is not the device's still counts when another drive on its USB
    // device carries a system or data label.
    for (const QString& sDrive : lstDrives) {
        QString sLabel;
        if (label(sDrive, &sLabel) && (isSystemLabel(sLabel) || isDataLabel(sLabel)))
            return true;
    }
    return false;
}

QString DriveRecords::usbIds(const QString& sRoot)
{
    VolumeRecord own;
    // Example: vendor " 1A2B" and model "3C4D " give "1a2b:3c4d"; an empty model id still gives
    // "vendor:".
    if (!record(sRoot, &own) || own.sUsbDevice.isEmpty() || own.sVendorId.isEmpty())
        return QString();
    return (own.sVendorId.trimmed() + ":" + own.sModelId.trimmed()).toLower();
}
