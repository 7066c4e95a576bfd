#pragma once

#include "HandoffWatch.h"

#include <QString>

// Hands the agent's own installer, unpacked from its downloaded package, to the desktop. The package
// holds the installer under the package's name with this platform's suffix; the desktop's handler for
// that kind of file (a software installer that asks the user and elevates by its own rules) takes over.
// The agent never runs downloaded bytes as a program and never elevates.
class InstallerLauncher
{
public:
    virtual ~InstallerLauncher();

    // The suffix of the installer inside an agent package, with its dot (".deb").
    virtual QString installerSuffix() const = 0;

    // Saves the unpacked installer where the rider's downloads go, whole and under a name that replaces
    // nothing of the rider's, so the desktop's programs (also sandboxed ones) can read it and the rider
    // finds it: *pSaved receives its new place. False with *pWhy when it could not be saved there. It asks
    // the desktop's tools and copies and syncs a file, which may take long: callers run it on a thread of
    // its own, never on the window's.
    virtual bool saveForDesktop(const QString& sInstallerPath, QString* pSaved, QString* pWhy) = 0;

    // Hands the installer to the desktop; where the desktop has no program for installers of this kind,
    // nothing is handed over (its opener would give it to whatever else it finds, a browser) and the
    // outcome is NO_PROGRAM. Whether the desktop took it comes later through watch, never
    // from within this call; a refusal says why in plain words for the log.
    virtual void launch(const QString& sInstallerPath, const HandoffWatch& watch) = 0;
};
