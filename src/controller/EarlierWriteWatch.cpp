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
    qRegisterMetaType<QList<DeviceWriteRecord::Unfinished>>();
    connect(&m_pollTimer, &QTimer::timeout, this, &EarlierWriteWatch::slotPoll);
}

void EarlierWriteWatch::begin()
{
    // Already watching one: it is told again, and told when it ends.
    if (m_pollTimer.isActive()) {
        tell(m_state);
    } else {
        DeviceWriteRecord::Entry entry;
        if (!DeviceWriteRecord::read(&entry)) {
            DeviceWriteRecord::remove();
            tell(NONE);
        } else if (!watch(entry)) {
            tell(NONE);
        }
    }
    emit unfinishedTold(DeviceWriteRecord::unfinished());
}

// False when the record names no write of ours that still runs.
bool EarlierWriteWatch::watch(const DeviceWriteRecord::Entry& entry)
{
    // The agent's own unpack watches itself, also once its program has ended and before its record goes.
    if (DeviceWriteRecord::isOwn(entry.nPid) ||
        RunningProcess::parentOf(entry.nPid) == QCoreApplication::applicationPid())
        return false;
    if (!DeviceWriteRecord::namesRunningWrite(entry)) {
        if (DeviceWriteRecord::namesEndedWrite(entry)) {
            noteEndedUnseen(entry);
        } else {
            writeLog(1, "[EarlierWriteWatch][begin] the record names no write to %s that still runs: dropped",
                     qUtf8Printable(entry.sDrive));
        }
        DeviceWriteRecord::remove();
        return false;
    }
    writeLog(1, "[EarlierWriteWatch][begin] an earlier run's write to %s still runs (process %lld)",
             qUtf8Printable(entry.sDrive), entry.nPid);
    m_nPid = entry.nPid;
    m_nStartTime = entry.nStartTime;
    m_sDrive = entry.sDrive;
    m_sDevice = entry.sDevice;
    m_sWhy = entry.sWhy;
    m_sinceKill.invalidate();
    // The bounds as they are now: a watch's bounds are read when it begins.
    m_pStall = std::make_unique<ArchiveStallWatch>();
    // The program leads its own session and group; the drive's block device writes for it.
    m_pStall->watch(m_nPid, {entry.sDrive});
    m_pollTimer.setInterval(m_pStall->pollMs());
    m_pollTimer.start();
    tell(RUNNING);
    return true;
}

// Its program was ended where nobody watched (the stop's SIGKILL, a crash, a power cut): the file it wrote
// in place may be cut, and the rest of the update was never written.
void EarlierWriteWatch::noteEndedUnseen(const DeviceWriteRecord::Entry& entry)
{
    writeLog(1,
             "[EarlierWriteWatch][begin] the earlier write to %s (device %s) ended unseen: its update did "
             "not finish",
             qUtf8Printable(entry.sDrive), qUtf8Printable(entry.sDevice));
    mark(entry.sDevice, entry.sDrive, false);
}

void EarlierWriteWatch::mark(const QString& sDevice, const QString& sDrive, bool bTold)
{
    QList<DeviceWriteRecord::Unfinished> lstUnfinished = DeviceWriteRecord::unfinished();
    // One mark per device: a new one takes the place of the one before, last in the list (a new cut of a
    // device told before is told again).
    const int nBefore = lstUnfinished.size();
    for (int n = lstUnfinished.size() - 1; n >= 0; --n) {
        const DeviceWriteRecord::Unfinished& old = lstUnfinished.at(n);
        if (sDevice.isEmpty() ? old.sDevice.isEmpty() && old.sDrive == sDrive : old.sDevice == sDevice)
            lstUnfinished.removeAt(n);
    }
    // Told of a mark that an install has taken away meanwhile: nothing is left to mark.
    if (bTold && lstUnfinished.size() == nBefore)
        return;
    DeviceWriteRecord::Unfinished mark;
    mark.sDevice = sDevice;
    mark.sDrive = sDrive;
    mark.bTold = bTold;
    lstUnfinished.append(mark);
    keep(lstUnfinished);
}

void EarlierWriteWatch::forget(const QString& sUuid, const QStringList& lstDrive)
{
    QList<DeviceWriteRecord::Unfinished> lstUnfinished = DeviceWriteRecord::unfinished();
    const int nBefore = lstUnfinished.size();
    for (int n = lstUnfinished.size() - 1; n >= 0; --n) {
        const DeviceWriteRecord::Unfinished& old = lstUnfinished.at(n);
        if (DeviceWriteRecord::isOnDevice(old.sDevice, old.sDrive, sUuid, lstDrive))
            lstUnfinished.removeAt(n);
    }
    if (lstUnfinished.size() == nBefore)
        return;
    writeLog(1, "[EarlierWriteWatch][forget] an update completed on %s", qUtf8Printable(sUuid));
    keep(lstUnfinished);
}

void EarlierWriteWatch::keep(const QList<DeviceWriteRecord::Unfinished>& lstUnfinished)
{
    // Told as meant also where the disk took nothing: this run still knows it.
    DeviceWriteRecord::setUnfinished(lstUnfinished);
    emit unfinishedTold(lstUnfinished);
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
    const bool bNone = state == NONE;
    emit told(int(state), bNone ? QString() : m_sDrive, bNone ? QString() : m_sDevice,
              bNone ? QString() : m_sWhy);
}
