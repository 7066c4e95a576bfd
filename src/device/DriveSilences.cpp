/*
 * Keeps the per-plug bookkeeping of silent drives as normalized roots in two lists. m_lstTold
 * holds the drives whose device was already reported. m_lstWaits holds at most one wait per start
 * root, naming the silent drive, its kind and the claiming system drive. wait() replaces the
 * start's earlier wait, takeAnswered() returns the starts to identify again and prunes both lists
 * against the mounted volumes, and silentRoots() and claimedRoots() derive the maps published to
 * HeldDrives.
 */
#include "DriveSilences.h"

#include "platform/DevicePath.h"

bool DriveSilences::firstTelling(const QStringList& lstDrives)
{
    QStringList lstKeys;
    for (const QString& sRoot : lstDrives)
        lstKeys.append(DevicePath::normalizeRoot(sRoot));
    bool bFirst = true;
    // If any one drive was told before, the answer is false: after {A} was told, {B, A} gives
    // false, and B is still recorded below.
    for (const QString& sKey : lstKeys)
        bFirst = bFirst && !m_lstTold.contains(sKey);
    // Every drive of the device is kept: the plug is over only once all of them have gone.
    for (const QString& sKey : lstKeys) {
        if (!m_lstTold.contains(sKey))
            m_lstTold.append(sKey);
    }
    return bFirst;
}

void DriveSilences::wait(const QString& sStartRoot, const QString& sSilentRoot, HeldDrives::Kind eKind,
                         const QString& sClaimedBy)
{
    const QString sSilentKey = DevicePath::normalizeRoot(sSilentRoot);
    // A look that met the drive already silent learns nothing of it: what an earlier one knew stays.
    if (eKind == HeldDrives::KIND_UNKNOWN)
        eKind = silentRoots().value(sSilentKey, HeldDrives::KIND_UNKNOWN);
    stopWaiting(sStartRoot);
    const QString sClaimKey = sClaimedBy.isEmpty() ? QString() : DevicePath::normalizeRoot(sClaimedBy);
    m_lstWaits.append({DevicePath::normalizeRoot(sStartRoot), sSilentKey, eKind, sClaimKey});
}

QStringList DriveSilences::takeAnswered(const QStringList& lstMounted,
                                        const std::function<bool(const QString&)>& isStuck)
{
    QStringList lstKeys;
    for (const QString& sRoot : lstMounted)
        lstKeys.append(DevicePath::normalizeRoot(sRoot));
    QStringList lstAnswered;
    // The loop walks backward so that removeAt does not shift entries still to visit, and prepend
    // keeps the result in the waits' order.
    for (int i = m_lstWaits.size() - 1; i >= 0; --i) {
        const Wait& wait = m_lstWaits.at(i);
        // A start root that left the volumes is dropped without being returned, since there is
        // nothing left to identify.
        if (!lstKeys.contains(wait.sStartRoot)) {
            m_lstWaits.removeAt(i);
        } else if (!lstKeys.contains(wait.sSilentRoot) || !isStuck(wait.sSilentRoot)) {
            lstAnswered.prepend(wait.sStartRoot);
            m_lstWaits.removeAt(i);
        }
    }
    forgetUnmounted(lstMounted);
    return lstAnswered;
}

void DriveSilences::forgetUnmounted(const QStringList& lstMounted)
{
    QStringList lstKeys;
    for (const QString& sRoot : lstMounted)
        lstKeys.append(DevicePath::normalizeRoot(sRoot));
    for (int i = m_lstTold.size() - 1; i >= 0; --i) {
        if (!lstKeys.contains(m_lstTold.at(i)))
            m_lstTold.removeAt(i);
    }
}

void DriveSilences::stopWaiting(const QString& sStartRoot)
{
    const QString sKey = DevicePath::normalizeRoot(sStartRoot);
    for (int i = m_lstWaits.size() - 1; i >= 0; --i) {
        if (m_lstWaits.at(i).sStartRoot == sKey)
            m_lstWaits.removeAt(i);
    }
}

void DriveSilences::forget(const QString& sRoot)
{
    stopWaiting(sRoot);
    m_lstTold.removeAll(DevicePath::normalizeRoot(sRoot));
}

QHash<QString, HeldDrives::Kind> DriveSilences::silentRoots() const
{
    QHash<QString, HeldDrives::Kind> mapRoots;
    // Among several waits for one drive, the first known kind is kept, and a later unknown or
    // differing kind does not replace it.
    for (const Wait& wait : m_lstWaits) {
        // One wait may know more of the drive than another (a device's own identification knows it is its
        // system drive).
        if (mapRoots.value(wait.sSilentRoot, HeldDrives::KIND_UNKNOWN) == HeldDrives::KIND_UNKNOWN)
            mapRoots.insert(wait.sSilentRoot, wait.eKind);
    }
    return mapRoots;
}

QHash<QString, QString> DriveSilences::claimedRoots() const
{
    QHash<QString, QString> mapClaimed;
    for (const Wait& wait : m_lstWaits) {
        // A wait whose claimant is the silent drive itself is left out; among several claims for
        // one drive, the last wait's claim wins.
        if (!wait.sClaimedBy.isEmpty() && wait.sClaimedBy != wait.sSilentRoot)
            mapClaimed.insert(wait.sSilentRoot, wait.sClaimedBy);
    }
    return mapClaimed;
}
