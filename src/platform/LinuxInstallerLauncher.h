#pragma once

#include "InstallerLauncher.h"

class QFileInfo;

// The Debian package that the agent's build makes (".deb"), saved in the rider's download folder
// (DownloadFolder) and opened from there with the desktop's handler for it (DesktopHandoff: "xdg-open",
// or "gio open" where xdg-open is not installed), in the installer's folder. Where "xdg-mime query
// default" names no program for Debian packages, the package is not handed over: xdg-open would give it
// to the browser, which saves one more copy and installs nothing. A handler that ends with a failure did
// not take it. The installer must be a regular file (never a link); it is opened, not executed, and its
// permissions stay as they are. xdg-user-dir (in saveForDesktop, which its caller runs off the window's
// thread) and xdg-mime (asked on a thread of its own from launch) never hold the caller's thread.
class LinuxInstallerLauncher : public InstallerLauncher
{
public:
    static const char* const PACKAGE_TYPE; // "application/vnd.debian.binary-package"

    QString installerSuffix() const override;
    bool saveForDesktop(const QString& sInstallerPath, QString* pSaved, QString* pWhy) override;
    void launch(const QString& sInstallerPath, const HandoffWatch& watch) override;

private:
    static void handOverWhereOpened(const QFileInfo& installer, const HandoffWatch& watch);
};
