#include "HeldDrives.h"

#include "platform/DevicePath.h"

void HeldDrives::beginProbe(const QString& sRoot)
{
    QMutexLocker lock(&m_mutex);
    ++m_mapProbes[DevicePath::normalizeRoot(sRoot)];
}

void HeldDrives::endProbe(const QString& sRoot)
{
    const QString sKey = DevicePath::normalizeRoot(sRoot);
    QMutexLocker lock(&m_mutex);
    if (--m_mapProbes[sKey] > 0)
        return;
    m_mapProbes.remove(sKey);
    m_mapFound.remove(sKey);
}

void HeldDrives::setKind(const QString& sRoot, Kind eKind)
{
    const QString sKey = DevicePath::normalizeRoot(sRoot);
    QMutexLocker lock(&m_mutex);
    if (m_mapProbes.contains(sKey))
        m_mapFound.insert(sKey, eKind);
}

void HeldDrives::setSilent(const QHash<QString, Kind>& mapSilent)
{
    QHash<QString, Kind> mapKeys;
    for (auto it = mapSilent.constBegin(); it != mapSilent.constEnd(); ++it)
        mapKeys.insert(DevicePath::normalizeRoot(it.key()), it.value());
    QMutexLocker lock(&m_mutex);
    m_mapSilent = mapKeys;
}

bool HeldDrives::isHeldFor(const QString& sRoot, const QString& sOwnRoot, Kind* peKind, bool* pbSilent) const
{
    const QString sKey = DevicePath::normalizeRoot(sRoot);
    if (sKey == DevicePath::normalizeRoot(sOwnRoot))
        return false;
    QMutexLocker lock(&m_mutex);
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
