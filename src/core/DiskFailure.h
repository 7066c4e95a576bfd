#pragma once

#include <QString>

// The one wording of "the computer's disk took no file of ours" (it is full, or read-only), for every action
// whose work file, answer, download or archive could not be written. A worker that knows this cause ends its
// action with the usual failure status and the result text RESULT; the windows then tell the disk, never the
// Internet or the device.
//
// One cause, one box: while a disk box stands open, the failures of the requests that follow on the same
// disk (a page's next request, the check a result starts) are logged, not boxed again.
class DiskFailure
{
public:
    static const char* const RESULT;

    static bool isCause(const QString& sResult);
    static QString title();
    static QString text();

    // Shows the disk box titled sTitle (an empty title: title()) unless one is open already; true when it
    // was shown. Blocks while the box is open.
    static bool tell(const QString& sTitle = QString());

private:
    static bool s_bOpen;
};
