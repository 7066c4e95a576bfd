#pragma once

#include "core/ArchiveStallWatch.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

// Watches, on a thread of its own, the device write that an earlier run of the agent left running
// (DeviceWriteRecord): whether it still runs, and whether it still makes progress. One that made none for
// the archive program's bound is ended, as the agent's own unpack would be, and told as cut off; one that
// does not end even then (its drive frozen under it) is told as stuck. Once it has ended, the record goes.
// A record that names no write of ours (DeviceWriteRecord::namesRunningWrite) is dropped and nothing is
// ended. Everything it reads is the kernel's account of that one process: nothing on the device.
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
    // tells its state again.
    void begin();

signals:
    // sDrive: the drive the earlier write goes to; sWhy: the desktop hold's text it began with.
    void told(int nState, const QString& sDrive, const QString& sWhy);

private slots:
    void slotPoll();

private:
    void endIt();
    void tell(State state);

    qint64 m_nPid = 0;
    quint64 m_nStartTime = 0;
    QString m_sDrive;
    QString m_sWhy;
    std::unique_ptr<ArchiveStallWatch> m_pStall;
    QTimer m_pollTimer;
    State m_state = NONE;
    // Since the SIGKILL, while one was sent.
    QElapsedTimer m_sinceKill;
};
