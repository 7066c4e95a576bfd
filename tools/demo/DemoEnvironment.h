#pragma once

#include <QProcessEnvironment>
#include <QString>

// The environment the demo runs the agent in: the rider's own, with the agent's data, configuration and
// cache folders below the demo folder (XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME), so the rider's
// own settings stay untouched. What the agent hands to the desktop (a page for the browser, its package
// for the installer) must still reach the rider's own browser and installer, which those same variables
// find: the rider's values go along as WENDO_DESKTOP_<name> (empty where the rider had none), and the
// agent puts them back for the programs it hands something to.
class DemoEnvironment
{
public:
    static QProcessEnvironment forAgent(const QProcessEnvironment& rider, const QString& sDemoFolder);
};
