#pragma once

#include <QString>

// What the rider is told while the device is being written (ZeqAgentCtrlMgr::deviceWriteBusy): an
// install's unpack that an earlier run of the agent left running, or a restore or its clean-up still under
// way. A line on the device page, and a box in place of an install, a restore or a backup asked for
// meanwhile. The page also says when that earlier unpack did not finish.
class EarlierWriteNotice
{
public:
    // The device page's line about an earlier run's unpack; "" when there is nothing to say.
    static QString pageLine();
    // When the device is being written, shows the box titled sTitle that says what the job waits for and
    // returns true: the caller starts nothing. False otherwise.
    static bool refuses(const QString& sTitle);

private:
    static QString deviceName();
};
