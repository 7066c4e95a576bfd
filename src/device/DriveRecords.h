#pragma once

#include "platform/VolumeInfo.h"

#include <QHash>
#include <QString>
#include <QStringList>

// What the system recorded at the plug of the mounted drives (VolumeInfo::volumeRecord), and what that
// tells without a call into a device: whether a drive is one of a device of ours, and which drives belong
// to one device. A device that does not answer from its plug on is known this way, and a drive of one
// device is never taken for a drive of another. Where the system recorded nothing (no udev), nothing is
// known, and every drive may be any device's, as the drives' own files then tell. Each record is read
// once, when first asked. Used from one thread.
class DriveRecords
{
public:
    explicit DriveRecords(const VolumeInfo* pVolumes);

    // The device's labels, in any letter case and with surrounding blanks.
    static bool isSystemLabel(const QString& sLabel);
    static bool isDataLabel(const QString& sLabel);

    // True when the system recorded the drive at sRoot; *pLabel is then its label.
    bool label(const QString& sRoot, QString* pLabel);
    // True when sCandidate may be another drive of the device whose drive is sRoot: both are on the same
    // USB device. Where the system recorded no USB device for sRoot, any drive may be; where it did, a
    // drive it recorded on another USB device or not at all is not.
    bool mayPair(const QString& sRoot, const QString& sCandidate);
    // The drives among lstMounted on the USB device of sRoot, sRoot first (sRoot alone without a record).
    QStringList deviceDrives(const QString& sRoot, const QStringList& lstMounted);
    // True when what the system recorded says that sRoot is a drive of a device of ours: its label or the
    // label of another drive of its USB device is the device's, or its USB device carries the ids of one
    // identified before (lstKnownIds, as usbIds() gives them).
    bool isDevicesDrive(const QString& sRoot, const QStringList& lstMounted, const QStringList& lstKnownIds);
    // The USB device's ids of the drive at sRoot as "vendor:product" in lower case; "" without a record.
    QString usbIds(const QString& sRoot);

private:
    // The record of sRoot; false when the system has none.
    bool record(const QString& sRoot, VolumeRecord* pRecord);

    const VolumeInfo* m_pVolumes;
    QHash<QString, VolumeRecord> m_mapRecords;
    QHash<QString, bool> m_mapRecorded;
};
