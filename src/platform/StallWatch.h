#pragma once

#include "DeviceIoCounters.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QStringList>

// Tells when a running child process and what it started (its process group, ChildProcess) have made no
// progress for a bound. Progress is what the system counts for the group's processes: bytes passed
// through their read and write calls and the calls themselves (/proc/<pid>/io, all threads), the
// processor time they spent (/proc/<pid>/stat), a process joining or leaving the group, the output the
// caller saw (noteOutput), and, while the group waits inside a file call, the input and output that the
// devices holding the watched places completed (a drive still writing back what it was given). Any change
// of these counts as progress.
//
// These counts move only when a system call returns. A process waiting inside a write, a close or a sync
// of a file (a slow drive writing a large file back in close()) is waiting for its device, not stuck: where
// every watched place is on a block device, that device's completed input and output tell a slow drive
// from a dead one, and one that completes nothing for the bound while the group waits so is stalled. Where
// a place has no block device to watch (a user-space file system, a network file system), nothing tells
// them apart, and while such a call lasts the far longer call bound applies. A group that is stopped, or
// that waits on nothing of the kind (a pipe, a sleep, a device read), has the bound. Nothing here touches
// the places or their devices, which may not answer either.
class StallWatch
{
public:
    StallWatch(int nBoundMs, int nCallBoundMs);

    // Starts watching the process group nGroup (a ChildProcess's own group, its process id) and the
    // devices holding lstPlaces; the quiet time starts now.
    void watch(qint64 nGroup, const QStringList& lstPlaces = QStringList());
    bool isWatching() const { return m_nGroup > 0; }
    // The caller read output of the process: that is progress too.
    void noteOutput();
    // Looks at the counts (at most once per pollMs()): true once none of them moved for the bound that
    // applies, the call bound while a process of the group is inside a file's write, close or sync and a
    // watched place has no block device whose counts tell.
    bool stalled();
    // Whether the last look found such a call.
    bool insideFileCall() const { return m_bInsideFileCall; }
    // How often a caller should ask stalled(): a tenth of the bound, between 10 ms and 1 s.
    int pollMs() const;
    int boundMs() const { return m_nBoundMs; }
    int callBoundMs() const { return m_nCallBoundMs; }
    // The bound that applied at the last look.
    int currentBoundMs() const;

private:
    void look();

    int m_nBoundMs;
    int m_nCallBoundMs;
    qint64 m_nGroup = 0;
    DeviceIoCounters m_devices;
    QByteArray m_lastCounts;
    QByteArray m_lastDevices;
    bool m_bInsideFileCall = false;
    QElapsedTimer m_sinceProgress;
    QElapsedTimer m_sinceLook;
};
