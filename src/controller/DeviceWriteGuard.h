#pragma once

#include "DeviceWriteHold.h"

#include <QObject>
#include <QString>
#include <QStringList>

class DeviceState;
class EarlierDeviceWrite;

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
