#include "StallWatch.h"

#include "ProcessGroupSample.h"

#include <QtGlobal>

StallWatch::StallWatch(int nBoundMs, int nCallBoundMs) : m_nBoundMs(nBoundMs), m_nCallBoundMs(nCallBoundMs) {}

void StallWatch::watch(qint64 nGroup, const QStringList& lstPlaces)
{
    m_nGroup = nGroup;
    m_devices = DeviceIoCounters(lstPlaces);
    m_lastCounts.clear();
    m_lastDevices.clear();
    m_bInsideFileCall = false;
    m_sinceProgress.start();
    look();
}

void StallWatch::noteOutput()
{
    m_sinceProgress.start();
}

bool StallWatch::stalled()
{
    if (m_nGroup <= 0)
        return false;
    if (!m_sinceLook.isValid() || m_sinceLook.elapsed() >= pollMs())
        look();
    return m_sinceProgress.elapsed() >= currentBoundMs();
}

// The devices' counts tell only while the group waits inside a file call: a program busy otherwise moves
// counts of its own, and a device that other programs use (the computer's disk) moves its counts whatever
// this program does.
void StallWatch::look()
{
    m_sinceLook.start();
    const ProcessGroupSample group = ProcessGroupSample::take(m_nGroup);
    bool bProgress = group.counts() != m_lastCounts;
    m_lastCounts = group.counts();
    if (group.insideFileCall()) {
        const QByteArray devices = m_devices.read();
        bProgress = bProgress || (m_bInsideFileCall && devices != m_lastDevices);
        m_lastDevices = devices;
    }
    // A held call that returned is progress: a program that finished a slow close and has nothing left to
    // count before it ends (or before its next write) was moving, not stalled since before the call.
    bProgress = bProgress || (m_bInsideFileCall && !group.insideFileCall());
    m_bInsideFileCall = group.insideFileCall();
    if (bProgress)
        m_sinceProgress.start();
}

// A file call's wait is told by the devices' own counts where every place has a block device to count.
int StallWatch::currentBoundMs() const
{
    if (!m_bInsideFileCall || m_devices.countsEveryPlace())
        return m_nBoundMs;
    return qMax(m_nBoundMs, m_nCallBoundMs);
}

int StallWatch::pollMs() const
{
    return qBound(10, m_nBoundMs / 10, 1000);
}
