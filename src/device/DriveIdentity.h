#pragma once

#include "core/Worker.h"

#include <QString>

// What a drive-family device tells of itself on its system drive: the identity in "device.xml" at the
// root (UUID, SKU id, model type, hardware name, firmware version), then the content versions of its
// version files. Read at plug-in, and again after an install has written to the device.
class DriveIdentity
{
public:
    // What one bounded look at a system drive found.
    struct Reading {
        bool bDevice = false;         // read() was true
        bool bSoftwareFolder = false; // the "Korvo" folder is there: without it the device needs recovery
        Worker::DEVINFO info;
    };

    // Fills pInfo from the system drive at sRoot; false (pInfo holds what "device.xml" gave) when the file
    // names no UUID, SKU id or hardware name: the drive is then no device.
    static bool read(const QString& sRoot, Worker::DEVINFO* pInfo);
    // read() and the software folder's test, in two calls on threads of their own, each for at most
    // nBoundMs (DeviceCall, keyed by the drive root): first "device.xml", then the versions and the folder.
    // False when the drive did not answer within a bound; pReading then holds what the first call read
    // when only the second went unanswered (bDevice and the description), else nothing.
    static bool readBounded(const QString& sRoot, int nBoundMs, Reading* pReading);
    // True when sRelative (a file, any letter case) exists below the drive root sRoot, asked within nBoundMs;
    // *pbAnswered false when the drive did not answer (the result is then false).
    static bool hasFile(const QString& sRoot, const QString& sRelative, int nBoundMs, bool* pbAnswered);

private:
    // The description in "device.xml" alone; false as read() is.
    static bool readDescription(const QString& sRoot, Worker::DEVINFO* pInfo);
};
