#pragma once

#include <QString>

// What the rider is told while an install's unpack that an earlier run of the agent left running still
// writes to the device (ZeqAgentCtrlMgr::isEarlierDeviceWriteRunning): a line on the device page, and a box
// in place of an install or a restore asked for meanwhile, which would write to the same device.
class EarlierWriteNotice
{
public:
    // The device page's line.
    static QString pageLine();
    // When the earlier write still runs, shows the box titled sTitle and returns true: the caller starts
    // nothing. False otherwise.
    static bool refuses(const QString& sTitle);

private:
    static QString deviceName();
};
