#include "EarlierWriteWatch.h"

#include "core/DebugLog.h"
#include "core/DeviceWriteRecord.h"
#include "platform/RunningProcess.h"

#include <QCoreApplication>

namespace
{
// A killed program that still runs after this many polls waits inside its device for good.
const int g_nPollsToEnd = 5;
} // namespace

EarlierWriteWatch::EarlierWriteWatch() : m_pollTimer(this)
{
    connect(&m_pollTimer, &QTimer::timeout, this, &EarlierWriteWatch::slotPoll);
}

void EarlierWriteWatch::begin()
{
    // Already watching one: it is told again, and told when it ends.
    if (m_pollTimer.isActive()) {
        tell(m_state);
        return;
    }
    DeviceWriteRecord::Entry entry;
    if (!DeviceWriteRecord::read(&entry)) {
        DeviceWriteRecord::remove();
        tell(NONE);
        return;
    }
    // The agent's own unpack watches itself.
    if (RunningProcess::parentOf(entry.nPid) == QCoreApplication::applicationPid()) {
        tell(NONE);
        return;
    }
    if (!DeviceWriteRecord::namesRunningWrite(entry)) {
        writeLog(1, "[EarlierWriteWatch][begin] the record names no write to %s that still runs: dropped",
                 qUtf8Printable(entry.sDrive));
        DeviceWriteRecord::remove();
        tell(NONE);
        return;
    }
    writeLog(1, "[EarlierWriteWatch][begin] an earlier run's write to %s still runs (process %lld)",
             qUtf8Printable(entry.sDrive), entry.nPid);
    m_nPid = entry.nPid;
    m_nStartTime = entry.nStartTime;
    m_sDrive = entry.sDrive;
    m_sWhy = entry.sWhy;
    m_sinceKill.invalidate();
    // The bounds as they are now: a watch's bounds are read when it begins.
    m_pStall = std::make_unique<ArchiveStallWatch>();
    // The program leads its own session and group; the drive's block device writes for it.
    m_pStall->watch(m_nPid, {entry.sDrive});
    m_pollTimer.setInterval(m_pStall->pollMs());
    m_pollTimer.start();
    tell(RUNNING);
}

void EarlierWriteWatch::slotPoll()
{
    if (!RunningProcess::isRunning(m_nPid, m_nStartTime)) {
        writeLog(1, "[EarlierWriteWatch][slotPoll] the earlier write has ended%s",
                 m_sinceKill.isValid() ? " (cut off)" : "");
        m_pollTimer.stop();
        DeviceWriteRecord::remove(m_nPid);
        tell(m_sinceKill.isValid() ? CUT_OFF : NONE);
        return;
    }
    if (!m_sinceKill.isValid() && m_pStall->stalled()) {
        endIt();
        return;
    }
    if (m_state == RUNNING && m_sinceKill.isValid() &&
        m_sinceKill.elapsed() >= qint64(g_nPollsToEnd) * m_pStall->pollMs()) {
        writeLog(1, "[EarlierWriteWatch][slotPoll] the earlier write does not end: its device holds it");
        tell(STUCK);
    }
}

void EarlierWriteWatch::endIt()
{
    writeLog(1, "[EarlierWriteWatch][slotPoll] the earlier write made no progress for %d ms: ending it",
             m_pStall->currentBoundMs());
    // Checked again right before: only the program the record names, as it names it, is ever ended.
    DeviceWriteRecord::Entry entry;
    if (!DeviceWriteRecord::read(&entry) || entry.nPid != m_nPid || entry.nStartTime != m_nStartTime ||
        !DeviceWriteRecord::namesRunningWrite(entry)) {
        writeLog(1,
                 "[EarlierWriteWatch][slotPoll] the record no longer names it: left alone, record dropped");
        m_sinceKill.invalidate();
        m_pollTimer.stop();
        DeviceWriteRecord::remove();
        tell(NONE);
        return;
    }
    m_sinceKill.start();
    // Its device no longer takes anything: it ends once the device lets it, or is unplugged.
    RunningProcess::killGroup(m_nPid);
}

void EarlierWriteWatch::tell(State state)
{
    m_state = state;
    emit told(int(state), state == NONE ? QString() : m_sDrive, state == NONE ? QString() : m_sWhy);
}
