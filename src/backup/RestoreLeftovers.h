#pragma once

#include <QString>
#include <QStringList>

// What a restore cut short leaves on a drive-family device: the side folders beside each place a restore
// writes (RestoreSwap), an extraction the agent's end interrupted or what a swap cut by the device's
// removal had moved aside. They are cleared when the device is plugged in, on a thread of their own that
// nothing waits for (the device may not answer; the clear-up is a device step with the device's bound, so
// that such a device is known as silent), and at the next restore's start.
//
// Only a restore that did not end whole leaves anything: it is marked unfinished (markUnfinished()) from
// the moment it may touch the device until it has ended whole, and a plug looks at the device only while
// that mark stands, so a device is not read at every plug for nothing.
//
// A restore, and the child that carries out its swap, hold the device's restore lock (lockPath()) from
// their start to their end: a clear-up that finds it held leaves everything alone, since a swap may still be
// under way. The lock is the device's own, named by its drive roots: a clean-up or swap child left inside
// one device that stopped answering holds only that device's lock, and another device is restored and
// backed up meanwhile. A swap child only ever touches the paths under the roots it was given, so the roots
// are what the lock must guard.
class RestoreLeftovers
{
public:
    // The lock file in the agent's data folder for the device with drive roots lstDrive (system drive
    // first); "" without both roots.
    static QString lockPath(const QStringList& lstDrive);

    // The restore under way may leave something on the device until endedWhole() is called.
    static void markUnfinished();
    static void endedWhole();

    // Clears the leftovers of the device with drive roots lstDrive (system drive first) now, in the
    // caller's thread; false when the lock is held or something could not be cleared.
    static bool clear(const QStringList& lstDrive);
    // The same on a thread of its own, when a restore was left unfinished; returns at once.
    static void clearInBackground(const QStringList& lstDrive);
    // True while a clear-up started by clearInBackground runs, for any device.
    static bool isClearing();
    // True while a restore, a restore's swap or a clear-up is under way on the device with drive roots
    // lstDrive: in this agent or in a process that holds its lock. A non-blocking try of the lock file in
    // the data folder: fit for any thread.
    static bool isUnderWay(const QStringList& lstDrive);
    // The result text of a restore refused because isUnderWay(lstDrive) (RESTORE_FAIL).
    static const char* const UNDER_WAY_RESULT;
    static bool isUnderWayCause(const QString& sResult);

private:
    static bool clearHolding(const QStringList& lstDrive, const QString& sMarkPath);
    static QString markPath();
    // The device's drive roots as one name: lstDrive's first two, normalized; "" without both.
    static QString deviceKey(const QStringList& lstDrive);
};
