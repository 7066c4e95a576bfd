#pragma once

#include "HeldDrives.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The drives that did not answer while a drive-family device was identified, kept by the monitor for one
// plug: which devices the rider was told of, and which identifications wait for a drive to answer. A
// drive's removal, or its going from the volumes, forgets what was kept for it, so nothing stays once the
// device is gone. Roots are compared as DevicePath::normalizeRoot gives them. Used from one thread.
class DriveSilences
{
public:
    // True the first time in this plug that the device with the drives lstDrives is told of: false when any
    // of them was told of already (the device's other drive, from its own identification).
    bool firstTelling(const QStringList& lstDrives);
    bool firstTelling(const QString& sRoot) { return firstTelling(QStringList{sRoot}); }
    // The identification that began at sStartRoot waits for sSilentRoot, known as eKind, to answer (one wait
    // per start); sClaimedBy is the system drive of the device that waits for it as its data drive, if any.
    void wait(const QString& sStartRoot, const QString& sSilentRoot, HeldDrives::Kind eKind,
              const QString& sClaimedBy = QString());
    // The start roots to identify again now, no longer waited for: their silent drive answers (isStuck
    // says its call returned) or is no longer mounted. A wait whose start root is no longer mounted is
    // dropped, and forgetUnmounted() runs.
    QStringList takeAnswered(const QStringList& lstMounted,
                             const std::function<bool(const QString&)>& isStuck);
    // The drive at sRoot arrived again or its device was found: nothing waits for it any more.
    void stopWaiting(const QString& sStartRoot);
    // The drive at sRoot went away: its plug is over.
    void forget(const QString& sRoot);
    // Forgets what was told of drives no longer mounted (a removal whose notice was missed).
    void forgetUnmounted(const QStringList& lstMounted);

    bool isWaiting() const { return !m_lstWaits.isEmpty(); }
    // The drives waited for, each with what it is known as.
    QHash<QString, HeldDrives::Kind> silentRoots() const;
    // The drives waited for as a device's data drive, each with that device's system drive.
    QHash<QString, QString> claimedRoots() const;
    // How many drives are remembered, told or waited for.
    int size() const { return m_lstWaits.size() + m_lstTold.size(); }

private:
    struct Wait {
        QString sStartRoot;
        QString sSilentRoot;
        HeldDrives::Kind eKind;
        QString sClaimedBy;
    };

    QList<Wait> m_lstWaits;
    QStringList m_lstTold;
};
