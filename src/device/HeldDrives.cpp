/*
 * A board shared across threads under one mutex. m_mapProbes counts the running identifications
 * per normalized root and m_mapFound holds what a running one found; when the last one for a root
 * ends, endProbe moves the found kind into m_mapTold. setSilent replaces the monitor's silent and
 * claimed maps wholesale. Every change bumps m_nChanges and wakes the condition, and waitForChange
 * compares against a count the caller read earlier through changes(), so a change made between
 * that read and the wait is not missed.
 */
#include "HeldDrives.h"

#include "platform/DevicePath.h"

#include <QDeadlineTimer>

void HeldDrives::beginProbe(const QString& sRoot)
{
    QMutexLocker lock(&m_mutex);
    // operator[] starts a new root at 0, so the first begin sets its count to 1.
    ++m_mapProbes[DevicePath::normalizeRoot(sRoot)];
    changed();
}

void HeldDrives::endProbe(const QString& sRoot)
{
    const QString sKey = DevicePath::normalizeRoot(sRoot);
    QMutexLocker lock(&m_mutex);
    // Only the last end publishes: with two probes on one root, the first end returns here and the
    // found kind stays in m_mapFound.
    if (--m_mapProbes[sKey] > 0)
        return;
    m_mapProbes.remove(sKey);
    // take() removes the entry and gives KIND_UNKNOWN when none was set, and an unknown kind is
    // not recorded as told.
    const Kind eKind = m_mapFound.take(sKey);
    if (eKind != KIND_UNKNOWN)
        m_mapTold.insert(sKey, eKind);
    changed();
}

void HeldDrives::setKind(const QString& sRoot, Kind eKind)
{
    const QString sKey = DevicePath::normalizeRoot(sRoot);
    QMutexLocker lock(&m_mutex);
    // A kind for a root with no running identification is dropped, though waiters are still woken.
    if (m_mapProbes.contains(sKey))
        m_mapFound.insert(sKey, eKind);
    changed();
}

void HeldDrives::setSilent(const QHash<QString, Kind>& mapSilent, const QHash<QString, QString>& mapClaimed)
{
    QHash<QString, Kind> mapKeys;
    for (auto it = mapSilent.constBegin(); it != mapSilent.constEnd(); ++it)
        mapKeys.insert(DevicePath::normalizeRoot(it.key()), it.value());
    QHash<QString, QString> mapClaimedKeys;
    for (auto it = mapClaimed.constBegin(); it != mapClaimed.constEnd(); ++it)
        mapClaimedKeys.insert(DevicePath::normalizeRoot(it.key()), DevicePath::normalizeRoot(it.value()));
    QMutexLocker lock(&m_mutex);
    // Both maps are normalized before the comparison, so the same roots written differently count
    // as no change.
    if (mapKeys == m_mapSilent && mapClaimedKeys == m_mapClaimed)
        return; // the monitor publishes at every look; only news wakes anyone
    m_mapSilent = mapKeys;
    m_mapClaimed = mapClaimedKeys;
    changed();
}

bool HeldDrives::toldKind(const QString& sRoot, Kind* peKind) const
{
    const QString sKey = DevicePath::normalizeRoot(sRoot);
    QMutexLocker lock(&m_mutex);
    if (!m_mapTold.contains(sKey))
        return false;
    *peKind = m_mapTold.value(sKey);
    return true;
}

void HeldDrives::forget(const QString& sRoot)
{
    const QString sKey = DevicePath::normalizeRoot(sRoot);
    QMutexLocker lock(&m_mutex);
    m_mapTold.remove(sKey);
}

QString HeldDrives::claimedBy(const QString& sRoot) const
{
    QMutexLocker lock(&m_mutex);
    return m_mapClaimed.value(DevicePath::normalizeRoot(sRoot));
}

void HeldDrives::changed()
{
    ++m_nChanges;
    m_changed.wakeAll();
}

quint64 HeldDrives::changes() const
{
    QMutexLocker lock(&m_mutex);
    return m_nChanges;
}

bool HeldDrives::waitForChange(quint64 nSeen, int nMs) const
{
    QMutexLocker lock(&m_mutex);
    // One deadline covers the whole loop, so spurious wakeups do not stretch the wait past nMs,
    // and a negative nMs returns at once.
    QDeadlineTimer deadline(qMax(nMs, 0));
    while (m_nChanges == nSeen) {
        if (!m_changed.wait(&m_mutex, deadline))
            break;
    }
    // The result comes from the count, not from the wait, so a change that arrives as the deadline
    // expires still gives true.
    return m_nChanges != nSeen;
}

void HeldDrives::wakeAll()
{
    QMutexLocker lock(&m_mutex);
    changed();
}

bool HeldDrives::isHeldFor(const QString& sRoot, const QString& sOwnRoot, Kind* peKind, bool* pbSilent) const
{
    const QString sKey = DevicePath::normalizeRoot(sRoot);
    // An identification never holds its own start root against itself.
    if (sKey == DevicePath::normalizeRoot(sOwnRoot))
        return false;
    QMutexLocker lock(&m_mutex);
    // A running identification takes precedence over a silent entry for the same root, and its
    // kind is KIND_UNKNOWN until setKind.
    if (m_mapProbes.contains(sKey)) {
        *peKind = m_mapFound.value(sKey, KIND_UNKNOWN);
        *pbSilent = false;
        return true;
    }
    if (m_mapSilent.contains(sKey)) {
        *peKind = m_mapSilent.value(sKey);
        *pbSilent = true;
        return true;
    }
    return false;
}
