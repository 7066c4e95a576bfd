#pragma once

#include "core/DeviceWriteRecord.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

class EarlierWriteWatch;

// Whether a device write that an earlier run of the agent left running (an install's unpack, which
// outlives the agent so that no file on the device is cut) still runs, and which devices hold an update
// that did not finish. While the write runs, the agent starts no other write to its device: a second
// unpack of the same files beside it would spoil both. The record is read and the write watched on a
// thread of its own (EarlierWriteWatch); what it finds comes back queued. A write that had to be ended, or
// that cannot be ended, did not finish: that stays known (didNotFinish) until the record is read again at
// the next plug, and cutOff() tells it once. A write that ended where no agent watched (its record names a
// program that no longer runs, or another boot) left its device's update unfinished until an install
// completes there (the marks: isUnfinishedOn, takeUntoldOn, installedOn).
class EarlierDeviceWrite : public QObject
{
    Q_OBJECT

public:
    explicit EarlierDeviceWrite(QObject* pParent = nullptr);
    ~EarlierDeviceWrite() override;

    // Reads the record and the marks (again); changed() tells when an earlier write is found and when it
    // has ended, unfinishedChanged() when the marks were read or changed.
    void start();
    // Its program still runs (also one that could not be ended), on whichever device.
    bool isRunning() const { return m_nState == RUNNING || m_nState == STUCK; }
    // It made no progress for its bound and could not be ended: its device holds it.
    bool isStuck() const { return m_nState == STUCK; }
    // It was ended, or could not be ended: the update it wrote did not finish.
    bool didNotFinish() const { return m_nState == CUT_OFF || m_nState == STUCK; }
    // Whether the write now known (running, cut off or stuck) goes to the device sUuid with the drive
    // roots lstDrive; an earlier write onto another device is none of its business.
    bool isOn(const QString& sUuid, const QStringList& lstDrive) const;
    // The drive the earlier write goes to, and the desktop hold's text it began with, while it is known.
    QString drive() const { return m_sDrive; }
    QString device() const { return m_sDevice; }
    QString why() const { return m_sWhy; }

    // An update of that device did not finish: a write ended unseen, or one cut off here (marked).
    bool isUnfinishedOn(const QString& sUuid, const QStringList& lstDrive) const;
    // True once for each unfinished update of that device that the rider has not been told of; it then
    // counts as told, also for later runs.
    bool takeUntoldOn(const QString& sUuid, const QStringList& lstDrive);
    // Marks the write now known as an unfinished update of its device, not yet told.
    void markUnfinished();
    // An install completed on that device: its update is whole again.
    void installedOn(const QString& sUuid, const QStringList& lstDrive);

signals:
    // Its state changed; bRunning: isRunning().
    void changed(bool bRunning);
    // The earlier write was ended by its bound or cannot be ended: told once for each such write.
    void cutOff();
    // The marks were read (at each plug: the device now connected may be one of them) or changed;
    // bChanged: other devices are marked than before.
    void unfinishedChanged(bool bChanged);

private slots:
    void slotTold(int nState, const QString& sDrive, const QString& sDevice, const QString& sWhy);
    void slotUnfinished(const QList<DeviceWriteRecord::Unfinished>& lstUnfinished);

private:
    // EarlierWriteWatch::State, kept as int: the watch lives on its own thread.
    enum { NONE, RUNNING, CUT_OFF, STUCK };

    void ensureWatch();

    QThread m_thread;
    EarlierWriteWatch* m_pWatch = nullptr;
    int m_nState = NONE;
    QString m_sDrive;
    QString m_sDevice;
    QString m_sWhy;
    QList<DeviceWriteRecord::Unfinished> m_lstUnfinished;
};
