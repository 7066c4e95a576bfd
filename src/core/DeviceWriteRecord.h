#pragma once

#include <QByteArray>
#include <QString>

// The one device write that may outlive the agent: the archive program unpacking an install onto the
// device runs on by itself when the agent ends (ChildProcess::setOutlivesAgent), so the file it writes
// lands whole. While it runs, "temp/devicewrite" names it: its process id and start time in this boot of
// the machine, the archive program and the drive it unpacks to, and the desktop hold's text; the record
// goes when the program has ended. A later start of the agent that finds the record, with its program
// still running, starts no other write to the device until the program has ended.
//
// The record is a file anyone who can write the data folder may have left: it is trusted only for what it
// names. A process counts as the recorded write only while, in the recorded boot, the recorded id runs with
// the recorded start time and its command line is the archive program's unpack to the recorded drive;
// anything else (another program of the rider's, a record from before a reboot or from an older agent that
// named less) is no write of ours: it is never ended and the record is dropped.
class DeviceWriteRecord
{
public:
    struct Entry {
        qint64 nPid = 0;
        quint64 nStartTime = 0;
        QByteArray bootId;
        QString sDrive;
        QString sProgram; // the archive program, as it was started
        QString sWhy;     // the desktop hold's text while the write began; "" when none was held
    };

    static QString path();
    // Where the recorded program's output goes (a pipe to the agent would end it with the agent).
    static QString outputPath();
    // Records the program nPid, the archive program unpacking to sDrive. False when it could not be
    // recorded (the program has ended already, or the file could not be written whole).
    static bool write(qint64 nPid, const QString& sDrive);
    // The record as written; false when there is none or it is no whole record of this agent's.
    static bool read(Entry* pEntry);
    // Removes the record and the program's output when the record names nPid (0: whatever it names).
    static void remove(qint64 nPid = 0);
    // True while the process entry names runs, in this boot, as the archive program's unpack to the
    // recorded drive (see above). Reads the kernel's process table: not for the window's thread.
    static bool namesRunningWrite(const Entry& entry);
};
