#pragma once

#include "core/ArchiveStallWatch.h"
#include "core/DeviceWriteRecord.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

// Watches, on a thread of its own, the device write that an earlier run of the agent left running
// (DeviceWriteRecord): whether it still runs, and whether it still makes progress. One that made none for
// the archive program's bound is ended, as the agent's own unpack would be, and told as cut off; one that
// does not end even then (its drive frozen under it) is told as stuck. Once it has ended, the record goes.
// A record of our write whose program no longer runs (it ended while no agent watched, or in an earlier
// boot: DeviceWriteRecord::namesEndedWrite) becomes the mark of its device's unfinished update, kept until
// an install completes there; any other record that names no running write of ours is dropped and nothing
// is ended. Everything it reads is the kernel's account of that one process and the agent's own files:
// nothing on the device. The marks are written here too, so that the window's thread waits for no disk.

class EarlierWriteWatch : public QObject
{
    Q_OBJECT

public:
    enum State {
        NONE,    // no earlier write runs (or it ended by itself)
        RUNNING, // it runs and makes progress
        CUT_OFF, // it made no progress for its bound and was ended: what it wrote is not whole
        STUCK,   // it made no progress and could not be ended: it still holds its device
    };
    Q_ENUM(State)

    EarlierWriteWatch();

public slots:
    // Reads the record and, when its program still runs, watches it until it ends. While one is watched,
    // tells its state again. Tells the marks of unfinished updates each time.
    void begin();
    // An update that did not finish on the device sDevice (or, without its UUID, the drive sDrive) is
    // marked; bTold: the rider has been told of that mark (one that is no longer there stays away).
    void mark(const QString& sDevice, const QString& sDrive, bool bTold);
    // An install has completed on the device sUuid with the drive roots lstDrive: its mark goes.
    void forget(const QString& sUuid, const QStringList& lstDrive);

signals:
    // sDrive: the drive the earlier write goes to; sDevice: its device's UUID; sWhy: the desktop hold's
    // text it began with.
    void told(int nState, const QString& sDrive, const QString& sDevice, const QString& sWhy);
    // The devices whose update did not finish, as now marked.
    void unfinishedTold(const QList<DeviceWriteRecord::Unfinished>& lstUnfinished);

private slots:
    void slotPoll();

private:
    void endIt();
    void tell(State state);
    bool watch(const DeviceWriteRecord::Entry& entry);
    void noteEndedUnseen(const DeviceWriteRecord::Entry& entry);
    void keep(const QList<DeviceWriteRecord::Unfinished>& lstUnfinished);

    qint64 m_nPid = 0;
    quint64 m_nStartTime = 0;
    QString m_sDrive;
    QString m_sDevice;
    QString m_sWhy;
    std::unique_ptr<ArchiveStallWatch> m_pStall;
    QTimer m_pollTimer;
    State m_state = NONE;
    // Since the SIGKILL, while one was sent.
    QElapsedTimer m_sinceKill;
};
