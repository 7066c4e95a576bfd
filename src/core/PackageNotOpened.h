#pragma once

#include <QString>

// The one wording of "the agent's update was downloaded, but the desktop would not open its package" (no
// program for Debian packages, a handler that failed, no handler at all), with the place where the
// package stays saved, so the user can install it by hand. An install that ends so ends with the usual
// failure status and result(sPath); the windows then tell text(sPath), never the Internet.
class PackageNotOpened
{
public:
    // The result text of such an end: {"notOpened":"<path>"}.
    static QString result(const QString& sPath);
    // The package's path when sResult is such a result, else "".
    static QString pathIn(const QString& sResult);
    static QString title();
    static QString text(const QString& sPath);

    // Shows the box; blocks while it is open. For a handler that fails after the install had ended with
    // the package handed over (that end showed no box).
    static void tell(const QString& sPath);
};
