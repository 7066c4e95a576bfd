#pragma once

#include "platform/VolumeInfo.h"

#include <QMap>
#include <QMutex>
#include <QWaitCondition>

// Volumes for tests: folders named as roots with the labels the test gives. Safe to change from the test
// thread while a monitor thread reads it.
class FakeVolumeInfo : public VolumeInfo
{
public:
    // sRoot gets a trailing "/" when it lacks one.
    void addVolume(const QString& sRoot, const QString& sLabel = QString());
    void removeVolume(const QString& sRoot);
    void setLabel(const QString& sRoot, const QString& sLabel);
    // What the system recorded of the volume at its plug, as udev would have (volumeRecord); a volume
    // without one has no record, as a folder or a user-space file system has none.
    void setRecord(const QString& sRoot, const VolumeRecord& record);
    // The record of a drive of a USB device: its label, and the device's ids, serial and place (sUsbDevice
    // names the device; drives of one device share it).
    static VolumeRecord usbRecord(const QString& sLabel, const QString& sUsbDevice,
                                  const QString& sVendorId = "1d6b", const QString& sModelId = "0104");
    // Free space answered for every root; a negative value makes the query fail.
    void setFreeSpace(qint64 nBytes);
    // Free space asked from the file system itself (statvfs, as the agent's own volumes do), so that a
    // drive under test sees the question; off again with clear().
    void setRealFreeSpace(bool bReal);
    // The allocation unit answered for every root (1 unless set: sizes count as they are).
    void setUnit(quint64 nUnit);
    // Free file slots answered for every root; a negative value means no limit (as FAT).
    void setFreeFiles(qint64 nFiles);
    // No volumes, and the default free space, unit and file slots again.
    void clear();

    QStringList volumeRoots() const override;
    // How often the roots were listed: a search for a drive lists them once per pass.
    int rootListings() const;
    // A label read waits while bHeld, as one from the block device of a device that stopped answering.
    void setLabelsHeld(bool bHeld);
    // The same for the label of one volume only.
    void setLabelHeld(const QString& sRoot, bool bHeld);
    // A label read of the volume at sRoot takes nMs, as a slow device answers.
    void setLabelDelay(const QString& sRoot, int nMs);
    // When the first label read of a volume with a delay answered since clear(), as
    // QElapsedTimer::msecsSinceReference() gives it; 0 before it did.
    qint64 firstSlowLabelAt() const;
    QString volumeLabel(const QString& sRoot) const override;
    bool freeSpace(const QString& sRoot, quint64* pnBytes) const override;
    bool volumeSpace(const QString& sRoot, VolumeSpace* pSpace) const override;
    bool volumeRecord(const QString& sRoot, VolumeRecord* pRecord) const override;

private:
    static QString rootOf(const QString& sRoot);

    mutable QMutex m_mutex;
    mutable int m_nRootListings = 0;
    mutable QWaitCondition m_labelsReleased;
    bool m_bLabelsHeld = false;
    QStringList m_lstHeldLabels;
    QMap<QString, int> m_mapLabelDelays;
    mutable qint64 m_nFirstSlowLabelAt = 0;
    QMap<QString, QString> m_mapLabels;
    QMap<QString, VolumeRecord> m_mapRecords;
    qint64 m_nFreeSpace = 1024LL * 1024 * 1024;
    quint64 m_nUnit = 1;
    qint64 m_nFreeFiles = -1;
    bool m_bRealFreeSpace = false;
};
