#pragma once

#include <QByteArray>
#include <QList>

// The environment of a program handed to the desktop (the desktop's handler, and the desktop's own tools
// the agent asks: xdg-user-dir, xdg-mime): the agent's own, with the rider's desktop settings put back
// where whoever started the agent moved the agent's own folders elsewhere. The demo runs the agent with
// XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_CACHE_HOME below its own folder, and passes the rider's own
// values along as WENDO_DESKTOP_XDG_CONFIG_HOME and so on (empty where the rider had none): the desktop's
// programs then find the rider's default browser and package installer, not a fresh profile in the demo's
// folder. The WENDO_DESKTOP_ variables themselves are not passed on.
class DesktopEnvironment
{
public:
    // Each entry "NAME=value", as the system takes an environment.
    static QList<QByteArray> forHandedProgram();

    // The prefix of the variables that keep the rider's own values.
    static const char* const KEPT_PREFIX;
    // The variables a starter may keep that way.
    static QList<QByteArray> keptNames();
};
