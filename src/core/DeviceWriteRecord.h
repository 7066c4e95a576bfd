#pragma once

#include <QString>

// The one device write that may outlive the agent: the archive program unpacking an install onto the
// device runs on by itself when the agent ends (ChildProcess::setOutlivesAgent), so the file it writes
// lands whole. While it runs, "temp/devicewrite" names it by its process id and start time, and the drive
// it writes to; the record goes when the program has ended. A later start of the agent that finds the
// record, with its program still running, starts no other write to the device until the program has ended.
class DeviceWriteRecord
{
public:
    struct Entry {
        qint64 nPid = 0;
        quint64 nStartTime = 0;
        QString sDrive;
    };

    static QString path();
    // Where the recorded program's output goes (a pipe to the agent would end it with the agent).
    static QString outputPath();
    // Records the program nPid, which writes to sDrive. False when it could not be recorded (the program
    // has ended already, or the file could not be written whole).
    static bool write(qint64 nPid, const QString& sDrive);
    // The record as written; false when there is none or it is no record of ours.
    static bool read(Entry* pEntry);
    // Removes the record and the program's output when the record names nPid (0: whatever it names).
    static void remove(qint64 nPid = 0);
};
