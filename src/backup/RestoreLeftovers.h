#pragma once

#include "CutRestoreReport.h"
#include "RestoreRecord.h"
#include "platform/DetachedRenames.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What a restore cut short leaves on a drive-family device, and its mending. A restore unpacks into side
// folders beside each place it writes (RestoreSwap) and then swaps both drives' side folders into place in
// one plan (a child process, DetachedRenames). A restore cut during its unpack (the agent killed, the
// device pulled out) leaves only side folders; one cut during its swap (the child killed too, as the
// session's end kills every process of it, or a power cut) leaves the device half way.
//
// So each restore keeps a record of its own in the agent's data folder, one per device, from the moment it
// may touch the device until it has ended whole: "unswapped" while nothing was moved into place, the swap's
// whole plan before its first step ("swapping"), "restored" once every step was made. The device itself
// tells how far a swap came: every step has one end in a side folder of the restore's own (a rename out of
// the unpacked folder, or into the folder of what was replaced), which nothing but the swap touches, so
// whether that end is there says whether the step was made. No record of progress could say it more
// truly: one written beside each step would be behind or ahead of the device after a power cut.
//
// The clean-up (at the device's next plug, or at the agent's next start with the device connected) takes
// both drives as one. The plan puts the data drive's rides in place first; the step that moves the
// restored rides in is the pivot. Made: the rest of the plan is made, and the device is fully restored.
// Not made: every step made is undone, and the device is as it was. Either way the rides' folder that
// stands in place stays in place (a device used since may have recorded rides into it), and the other one
// is only removed once the record says which end was reached. What cannot be moved stays where it is, with
// the record, for the next plug: nothing set aside is removed for not being movable. Each mending is told
// once (CutRestoreReport).
//
// A restore, and the child that carries out its swap, hold the device's restore lock (lockPath()) from
// their start to their end: a clean-up that finds it held leaves everything alone, since a swap may still be
// under way. The lock is the device's own, named by its drive roots: a clean-up or swap child left inside
// one device that stopped answering holds only that device's lock, and another device is restored and
// backed up meanwhile. A swap child only ever touches the paths under the roots it was given, so the roots
// are what the lock must guard.
class RestoreLeftovers
{
public:
    // A place a restore writes: its destination and RestoreSwap::Mode.
    using Swap = QPair<QString, int>;

    // How a clean-up ended.
    enum Mended {
        NONE_FOUND, // no restore of the device was left unfinished (side folders found are still cleared)
        LOCKED,     // a restore, its swap or another clean-up holds the device: nothing was touched
        MENDED_AS_BEFORE,
        MENDED_RESTORED,
        NOT_MENDED, // something could not be moved or cleared: the record stays for the next plug
    };

    // The lock file in the agent's data folder for the device with drive roots lstDrive (system drive
    // first); "" without both roots.
    static QString lockPath(const QStringList& lstDrive);
    // The record of the device's unfinished restore, beside its lock; "" without both roots.
    static QString recordPath(const QStringList& lstDrive);

    // The restore under way may leave something on the device until endedWhole(): nothing is moved in yet.
    static bool markUnfinished(const QStringList& lstDrive);
    // The swap's whole plan, before its first step: lstSteps (the data drive's first) make the places
    // lstSwaps restored; nPivot is the step that moves the restored rides in (-1: none). False when it
    // could not be written whole: the swap must not start.
    static bool recordSwap(const QStringList& lstDrive, const QList<Swap>& lstSwaps,
                           const QList<DetachedRenames::Step>& lstSteps, int nPivot);
    // Every step of the recorded swap was made (true), or none stands (false): only side folders are left.
    static bool recordSwapEnd(const QStringList& lstDrive, const QList<Swap>& lstSwaps, bool bRestored);
    static void endedWhole(const QStringList& lstDrive);

    // Mends and clears what a cut restore left on the device with drive roots lstDrive (system drive first)
    // now, in the caller's thread; true when nothing is left.
    static bool clear(const QStringList& lstDrive);
    // The same, telling how it ended.
    static Mended mend(const QStringList& lstDrive);
    // The same for a caller that holds the device's restore lock already (a restore at its start).
    static Mended mendHolding(const QStringList& lstDrive);
    // mend() on a thread of its own, when the device's restore was left unfinished; returns at once. A cut
    // restore it finds is reported to CutRestoreReport with sDeviceName, once.
    static void clearInBackground(const QStringList& lstDrive, const QString& sDeviceName = QString());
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
    static Mended mendRecorded(const QStringList& lstDrive, bool bTellOnce, bool* pTell);
    static bool takeToAnEnd(const QStringList& lstDrive, RestoreRecord* pRecord);
    static Mended notMended(const QString& sRecordPath, RestoreRecord record, bool bTellOnce, bool* pTell);
    // The clean-up of clearInBackground, on its thread: mends under the lock and reports what it found.
    static void mendAndReport(const QStringList& lstDrive, const QString& sDeviceName);
    // The device's drive roots as one name: lstDrive's first two, normalized; "" without both.
    static QString deviceKey(const QStringList& lstDrive);
};
