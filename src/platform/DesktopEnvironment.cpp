/*
 * Builds a child environment in two passes: the first splits the agent's variables into its own
 * and the prefixed ones that carry a kept name, and the second passes on its own variables except
 * those a prefixed one replaces, then appends the rider's values.
 */
#include "DesktopEnvironment.h"

#include <QMap>

extern char** environ;

const char* const DesktopEnvironment::KEPT_PREFIX = "WENDO_DESKTOP_";

QList<QByteArray> DesktopEnvironment::keptNames()
{
    return {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};
}

QList<QByteArray> DesktopEnvironment::forHandedProgram()
{
    const QByteArray prefix(KEPT_PREFIX);
    QList<QByteArray> lstOwn;
    QMap<QByteArray, QByteArray> kept; // name -> the rider's value ("": the rider had none)
    // environ may be null; an entry without '=' is taken whole as its name.
    for (char** pEntry = environ; pEntry && *pEntry; ++pEntry) {
        const QByteArray entry(*pEntry);
        const int nEquals = entry.indexOf('=');
        const QByteArray name = nEquals < 0 ? entry : entry.left(nEquals);
        if (!name.startsWith(prefix)) {
            lstOwn.append(entry);
            continue;
        }
        // For example, WENDO_DESKTOP_XDG_DATA_HOME yields XDG_DATA_HOME; prefixed names outside
        // keptNames() are dropped entirely.
        const QByteArray keptName = name.mid(prefix.size());
        if (keptNames().contains(keptName))
            kept.insert(keptName, nEquals < 0 ? QByteArray() : entry.mid(nEquals + 1));
    }
    QList<QByteArray> lstHanded;
    for (const QByteArray& entry : lstOwn) {
        const int nEquals = entry.indexOf('=');
        // A variable the rider kept is left out here even when the rider's value is empty, so it
        // never appears twice or keeps the agent's folder.
        if (!kept.contains(nEquals < 0 ? entry : entry.left(nEquals)))
            lstHanded.append(entry);
    }
    // An empty value is the rider's having none: the desktop's programs then use their defaults.
    for (auto it = kept.constBegin(); it != kept.constEnd(); ++it) {
        if (!it.value().isEmpty())
            lstHanded.append(it.key() + "=" + it.value());
    }
    return lstHanded;
}
