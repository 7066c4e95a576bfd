#include "EarlierWriteWatch.h"

#include "core/DebugLog.h"
#include "core/DeviceWriteRecord.h"
#include "platform/RunningProcess.h"

EarlierWriteWatch::EarlierWriteWatch() : m_pollTimer(this)
{
    m_pollTimer.setInterval(m_stall.pollMs());
    connect(&m_pollTimer, &QTimer::timeout, this, &EarlierWriteWatch::slotPoll);
}

void EarlierWriteWatch::begin()
{
    // Already watching one: it is told when it ends.
    if (m_pollTimer.isActive())
        return;
    DeviceWriteRecord::Entry entry;
    if (!DeviceWriteRecord::read(&entry)) {
        DeviceWriteRecord::remove();
        emit told(false, QString());
        return;
    }
    if (!RunningProcess::isRunning(entry.nPid, entry.nStartTime)) {
        writeLog(1, "[EarlierWriteWatch][begin] the earlier write to %s has ended",
                 qUtf8Printable(entry.sDrive));
        DeviceWriteRecord::remove();
        emit told(false, QString());
        return;
    }
    writeLog(1, "[EarlierWriteWatch][begin] an earlier run's write to %s still runs (process %lld)",
             qUtf8Printable(entry.sDrive), entry.nPid);
    m_nPid = entry.nPid;
    m_nStartTime = entry.nStartTime;
    m_bEnded = false;
    // The program leads its own session and group; the drive's block device writes for it.
    m_stall.watch(m_nPid, {entry.sDrive});
    m_pollTimer.start();
    emit told(true, entry.sDrive);
}

void EarlierWriteWatch::slotPoll()
{
    if (!RunningProcess::isRunning(m_nPid, m_nStartTime)) {
        writeLog(1, "[EarlierWriteWatch][slotPoll] the earlier write has ended");
        m_pollTimer.stop();
        DeviceWriteRecord::remove(m_nPid);
        emit told(false, QString());
        return;
    }
    if (!m_bEnded && m_stall.stalled()) {
        writeLog(1, "[EarlierWriteWatch][slotPoll] the earlier write made no progress for %d ms: ending it",
                 m_stall.currentBoundMs());
        // Its device no longer takes anything: it ends once the device lets it, or is unplugged.
        RunningProcess::killGroup(m_nPid);
        m_bEnded = true;
    }
}
