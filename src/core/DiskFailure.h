#pragma once

#include <QString>
#include <QStringList>

// The one wording of "the computer's disk took no file of ours" (it is full, or read-only), for every action
// whose work file, answer, download or archive could not be written. A worker that knows this cause ends its
// action with the usual failure status and the result text RESULT; the windows then tell the disk, never the
// Internet or the device.
//
// One cause, one box: while a disk box stands open, the failures of the requests that follow on the same
// disk (a page's next request, the check a result starts) are logged, not boxed again (tell). An action the
// rider started (a backup, a restore, an install, a save, a check) always ends with a box of its own
// (tellAction): while another box stands open, its box follows once that one has closed.
class DiskFailure
{
public:
    static const char* const RESULT;

    static bool isCause(const QString& sResult);
    static QString title();
    static QString text();

    // Shows the disk box titled sTitle (an empty title: title()) unless one is open already; true when it
    // was shown. Blocks while the box is open, and while the boxes that wait for it are.
    static bool tell(const QString& sTitle = QString());
    // The box of an action the rider started. Shown at once (blocking, true) when no box is open; otherwise
    // it waits for the open one to close and this returns false at once: the open box's loop runs below
    // this call, so it cannot close before this call has returned.
    static bool tellAction(const QString& sTitle);
    // A disk box stands open: whatever runs now runs inside its loop.
    static bool isOpen() { return s_bOpen; }
    // How many actions' boxes wait for the open one.
    static int waiting() { return s_lstWaiting.size(); }

private:
    static void show(const QString& sTitle);

    static bool s_bOpen;
    // The titles of the rider's actions whose boxes wait for the open one, in the order they ended.
    static QStringList s_lstWaiting;
};
