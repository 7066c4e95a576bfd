#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

// The drives an identification leaves to others: one being identified on a thread of its own, and one
// that did not answer and is waited for. A look at such a drive from another identification would only
// wait behind the call already inside it, and hold that device up with it; what the drive's own
// identification found it to be is written here instead, for the others to read. Roots are compared as
// DevicePath::normalizeRoot gives them. Safe from any thread.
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
    // What the identification that began at sRoot found its drive to be.
    void setKind(const QString& sRoot, Kind eKind);
    // The drives now waited for because they did not answer, each with what it was known as.
    void setSilent(const QHash<QString, Kind>& mapSilent);

    // True when an identification other than the one that began at sOwnRoot should leave sRoot alone; then
    // *peKind is what it is known as and *pbSilent whether it did not answer (else it is being identified).
    bool isHeldFor(const QString& sRoot, const QString& sOwnRoot, Kind* peKind, bool* pbSilent) const;

private:
    mutable QMutex m_mutex;
    QHash<QString, int> m_mapProbes;
    QHash<QString, Kind> m_mapFound;
    QHash<QString, Kind> m_mapSilent;
};
