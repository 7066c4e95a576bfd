#pragma once

#include "core/ArchiveStallWatch.h"

#include <QObject>
#include <QString>
#include <QTimer>

// Watches, on a thread of its own, the device write that an earlier run of the agent left running
// (DeviceWriteRecord): whether it still runs, and whether it still makes progress. One that made none for
// the archive program's bound is ended, as the agent's own unpack would be. Once it has ended, the record
// goes. Everything it reads is the kernel's account of that one process group: nothing on the device.
class EarlierWriteWatch : public QObject
{
    Q_OBJECT

public:
    EarlierWriteWatch();

public slots:
    // Reads the record and, when its program still runs, watches it until it ends.
    void begin();

signals:
    // The earlier write runs (sDrive: the drive it writes to) or has ended (or there was none).
    void told(bool bRunning, const QString& sDrive);

private slots:
    void slotPoll();

private:
    qint64 m_nPid = 0;
    quint64 m_nStartTime = 0;
    ArchiveStallWatch m_stall;
    QTimer m_pollTimer;
    bool m_bEnded = false;
};
