#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

// The drives an identification leaves to others: one being identified on a thread of its own, and one
// that did not answer and is waited for. A look at such a drive from another identification would only
// wait behind the call already inside it, and hold that device up with it; what the drive's own
// identification found it to be is written here instead, for the others to read. Roots are compared as
// DevicePath::normalizeRoot gives them. Every change wakes those waiting for one (waitForChange), so
// that an identification waiting for another drive goes on as soon as that drive has told. Safe from any
// thread.
class HeldDrives
{
public:
    enum Kind {
        KIND_UNKNOWN, // not looked at yet, or it did not answer before it told
        KIND_SYSTEM,  // a device's system drive
        KIND_DATA,    // a device's data drive
        KIND_OTHER,   // no drive of a device
    };

    // An identification begins or ends at sRoot (several may run for one root).
    void beginProbe(const QString& sRoot);
    void endProbe(const QString& sRoot);
    // What the identification that began at sRoot found its drive to be. It is kept once that
    // identification has ended (toldKind), until the drive's next notice (forget).
    void setKind(const QString& sRoot, Kind eKind);
    // True when an ended identification told what the drive at sRoot is (*peKind), so that another one need
    // not look into it again.
    bool toldKind(const QString& sRoot, Kind* peKind) const;
    // The drive at sRoot was plugged again or went away: what it was told to be no longer holds.
    void forget(const QString& sRoot);
    // The drives now waited for because they did not answer, each with what it was known as, and those a
    // device's identification waits for as its data drive, with that device's system drive (mapClaimed).
    void setSilent(const QHash<QString, Kind>& mapSilent, const QHash<QString, QString>& mapClaimed = {});
    // The system drive of the device whose identification waits for the silent drive sRoot as its data
    // drive; "" when none does.
    QString claimedBy(const QString& sRoot) const;

    // A count of the changes so far, to give waitForChange.
    quint64 changes() const;
    // Waits at most nMs until there were more changes than nSeen (or wakeAll); true when there were.
    bool waitForChange(quint64 nSeen, int nMs) const;
    // Wakes every waiter, as a change does (the monitor stops).
    void wakeAll();

    // True when an identification other than the one that began at sOwnRoot should leave sRoot alone; then
    // *peKind is what it is known as and *pbSilent whether it did not answer (else it is being identified).
    bool isHeldFor(const QString& sRoot, const QString& sOwnRoot, Kind* peKind, bool* pbSilent) const;

private:
    // With m_mutex held.
    void changed();

    mutable QMutex m_mutex;
    mutable QWaitCondition m_changed;
    quint64 m_nChanges = 0;
    QHash<QString, QString> m_mapClaimed;
    QHash<QString, int> m_mapProbes;
    QHash<QString, Kind> m_mapFound;
    QHash<QString, Kind> m_mapTold;
    QHash<QString, Kind> m_mapSilent;
};
