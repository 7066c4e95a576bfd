#pragma once

#include <QString>

// The one wording of "the agent's update was downloaded, but the desktop would not open its package" (a
// handler that failed, no handler at all), with the place where the package stays saved (the rider's
// download folder), so the user can install it by hand. An install that ends so ends with the usual
// failure status and result(sPath); the windows then tell text(sPath), never the Internet.
//
// Where the desktop has no program for the package's kind at all, the package is not handed over, and the
// box says that it is installed with the system's package installer (NO_INSTALLER, result and text with
// that cause).
class PackageNotOpened
{
public:
    enum Cause {
        NOT_OPENED,   // the desktop was given it and did not open it
        NO_INSTALLER, // no program on this desktop opens such packages: it was not handed over
    };

    // The result text of such an end: {"notOpened":"<path>"}, with "noInstaller":"true" for NO_INSTALLER.
    static QString result(const QString& sPath, Cause eCause = NOT_OPENED);
    // The package's path when sResult is such a result, else "".
    static QString pathIn(const QString& sResult);
    static Cause causeIn(const QString& sResult);
    static QString title();
    static QString text(const QString& sPath, Cause eCause = NOT_OPENED);

    // Shows the box; blocks while it is open. For a handler that fails after the install had ended with
    // the package handed over (that end showed no box).
    static void tell(const QString& sPath);
};
