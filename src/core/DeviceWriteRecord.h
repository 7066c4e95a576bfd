#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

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
//
// The record names the device by its identity (the UUID in its "device.xml"), so that another device that
// is mounted at the same folder later is neither held nor told. A record of ours whose program no longer
// runs (it ended while no agent watched: the stop's SIGKILL, a crash, a power cut, or any end in an earlier
// boot) means that the update did not finish: the archive program writes in place, so a cut file may stand
// on the device. That is kept as a mark per device ("unfinishedupdates" in the data folder) until an
// install completes on that device, so the rider is told once and the device's page keeps saying it.
class DeviceWriteRecord
{
public:
    struct Entry {
        qint64 nPid = 0;
        quint64 nStartTime = 0;
        QByteArray bootId;
        QString sDrive;
        QString sDevice;  // the device's UUID; "" when the install did not know it (the drive alone tells)
        QString sProgram; // the archive program, as it was started
        QString sWhy;     // the desktop hold's text while the write began; "" when none was held
    };

    static QString path();
    // Where the recorded program's output goes (a pipe to the agent would end it with the agent).
    static QString outputPath();
    // Records the program nPid, the archive program unpacking to sDrive on the device sDevice (its UUID).
    // False when it could not be recorded (the program has ended already, or the file could not be written
    // whole).
    static bool write(qint64 nPid, const QString& sDrive, const QString& sDevice = QString());
    // The record as written; false when there is none or it is no whole record of this agent's.
    static bool read(Entry* pEntry);
    // Removes the record and the program's output when the record names nPid (0: whatever it names).
    static void remove(qint64 nPid = 0);
    // The unpacks this agent runs itself, from their record until it is removed: a record of one of them
    // is no earlier run's, also in the moment between its program's end and the record's removal.
    static void noteOwn(qint64 nPid, bool bOwn);
    static bool isOwn(qint64 nPid);
    // True while the process entry names runs, in this boot, as the archive program's unpack to the
    // recorded drive (see above). Reads the kernel's process table: not for the window's thread.
    static bool namesRunningWrite(const Entry& entry);
    // True when the entry names a write of ours that no longer runs: recorded in an earlier boot, or its
    // process has ended, and it names the archive program this agent runs. A process that still runs as
    // recorded but is another program (a forged record) is none. Reads the kernel's process table.
    static bool namesEndedWrite(const Entry& entry);

    // Whether a write recorded for sDevice (or, without one, to sDrive) is one onto the device sUuid with
    // the drive roots lstDrive.
    static bool isOnDevice(const QString& sDevice, const QString& sDrive, const QString& sUuid,
                           const QStringList& lstDrive);

    // A device whose update did not finish, and whether the rider has been told so.
    struct Unfinished {
        QString sDevice;
        QString sDrive;
        bool bTold = false;
    };
    static QString unfinishedPath();
    // The marks as last written; none when there are none or they are no whole list of ours.
    static QList<Unfinished> unfinished();
    // Writes the marks whole (the newest last; only the newest few are kept), or removes the file when
    // there are none. Flushes to the disk: not for the window's thread.
    static bool setUnfinished(const QList<Unfinished>& lstUnfinished);
};

Q_DECLARE_METATYPE(DeviceWriteRecord::Unfinished)
Q_DECLARE_METATYPE(QList<DeviceWriteRecord::Unfinished>)
