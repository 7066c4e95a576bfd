#pragma once

#include "DeviceWriteHold.h"

#include <QObject>
#include <QString>
#include <QStringList>

class DeviceState;
class EarlierDeviceWrite;

// Where "is this device being written" is answered, and by whom:
// - DeviceWriteGuard (this class): the one answer for the device connected: busy(), the box that refuses
//   a job, the device page's line; it tells an earlier write's cut, or that an update did not finish,
//   once and only on the device it wrote to.
// - EarlierDeviceWrite: what the watch last told, kept on the window's thread: whether an earlier run's
//   write still runs or was cut, onto which device, and which devices hold an update that did not finish.
// - EarlierWriteWatch: its worker on a thread of its own: reads the record and the marks, watches the
//   process, ends one that stalls, and writes the marks (a flush the window's thread must not wait for).
// - DeviceWriteRecord (core): the files: "temp/devicewrite", which names the unpack that may outlive the
//   agent (written by UnzipJob), and "unfinishedupdates", the devices whose update did not finish.
// - DeviceWriteHold: the desktop's hold while a job writes onto a device, with the job's text.
// The desktop's hold itself, below it in src/platform: DesktopHold is the seam (one hold, faked in tests);
// LinuxDesktopHold is its Linux implementation, which ends with its owner; DesktopInhibitors is the D-Bus
// request to logind and the session manager behind it, which lives on until a late answer is given back;
// HeldInhibitor is logind's descriptor that the writers inherit, so the hold lasts as long as the write
// and not as long as the agent. Each is kept apart for that one difference in lifetime or thread.

// The one answer to "is the device being written": every job on the device (an install, a restore, a
// backup, which would archive a half-written file) asks it before it starts, and what waits says what it
// waits for. A device is being written while an earlier run's unpack still runs (EarlierDeviceWrite), and
// while a restore, its swap's child or a plug's clean-up of a cut restore holds the device's restore lock
// (held by this agent or by a process that outlived an earlier one). What holds another device's lock, a
// clean-up left inside another device that went silent, does not hold this one. A holder of this device's
// lock that is inside one of its drives while the agent knows that drive does not answer (a call into it
// overran its bound and has not returned) is the device's silence, and the job is told so. The agent's own
// install shows in a modal dialog that nothing else starts beside.
//
// Everything it looks at is the agent's own: what the earlier write's watch last told, and a non-blocking
// try of a lock file in the data folder. Nothing on the device is read, so the window's thread may ask.
//
// It also holds the desktop's logout, suspend and shutdown while an earlier run's write still runs (with
// the text that write began with), and tells the rider once, with the device's box, when that write had
// to be ended or cannot be ended, and once, when the device is connected, that an earlier update of it did
// not finish (a write that ended where no agent watched). It speaks for the device connected only: an
// earlier write is compared with it by the device's UUID (by its drive where the record names none), and
// another device's write neither refuses a job nor shows a box or a line here.
class DeviceWriteGuard : public QObject
{
    Q_OBJECT

public:
    enum Busy {
        FREE,
        EARLIER_WRITE,       // an earlier run's unpack still runs
        EARLIER_WRITE_STUCK, // it made no progress and cannot be ended: the device does not answer
        RESTORE_UNDER_WAY,   // a restore, its swap or its clean-up holds the device's restore lock
        RESTORE_SILENT,      // such a holder is inside the device's drive, which does not answer
    };

    DeviceWriteGuard(EarlierDeviceWrite& earlierWrite, const DeviceState& device, QObject* pParent = nullptr);

    // For the device now connected.
    Busy busy() const;
    // The earlier write (running, cut off or stuck) goes to the device now connected.
    bool isEarlierWriteHere() const;
    bool isEarlierWriteRunningHere() const;
    // An earlier update of the device now connected did not finish: its write was cut off here, or ended
    // where no agent watched and no install has completed on the device since.
    bool didEarlierUpdateNotFinishHere() const;
    // The text that says so, on the page and in its box.
    QString unfinishedText() const;
    // The device page's line about an earlier write onto the device connected (one that did not finish,
    // or one still running); "" when there is nothing to say.
    QString pageLine() const;
    // When the device connected is being written, shows the box titled sTitle that says what a job asked
    // for waits for, and returns true: the caller starts nothing. False otherwise.
    bool refuses(const QString& sTitle) const;
    // An install completed on the device now connected.
    void installCompleted();
    // The box that tells a job refused for busy why it waits; "" for FREE.
    QString refusal(Busy busy) const;
    // The device's hardware name, for the texts.
    QString deviceName() const;
    bool isHoldingForEarlierWrite() const { return m_hold.isHeld(); }

private:
    static bool isAnyDriveSilent(const QStringList& lstDrive);
    void earlierWriteChanged();
    void earlierWriteCut();
    void tellUnfinished();

    EarlierDeviceWrite& m_earlierWrite;
    const DeviceState& m_device;
    DeviceWriteHold m_hold;
};
