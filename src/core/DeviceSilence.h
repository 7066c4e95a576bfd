#pragma once

#include <QString>

// The one wording of "the device stopped answering": a job on the device (a backup, a restore, an
// install's unpack) whose archive program made no progress for its bound, however long its device was
// given, ends with its usual failure status and the result text RESULT. The windows then tell the rider
// that the device does not answer and to unplug it and plug it in again: the one case where disconnecting
// the device is the way out, since nothing the agent does reaches a device that no longer answers. A
// device that does not answer while it is identified at its plug is told the same way, in a box of its own
// (tell).
class DeviceSilence
{
public:
    static const char* const RESULT;

    static bool isCause(const QString& sResult);
    // The box's text for the device named sDeviceName (its hardware name).
    static QString text(const QString& sDeviceName);
    // The name told for a device whose description could not be read.
    static QString unnamedDevice();
    // The box of a device that does not answer at its plug: sDeviceName is its hardware name, "" when it
    // did not tell it. On the window's thread: the box waits for the rider.
    static void tell(const QString& sDeviceName);
};
