#pragma once

#include <QString>

// The desktop hold the agent has for a device write at this moment: logind's inhibitor descriptor and the
// text the hold was asked with. A program that writes onto the device and may outlive the agent (the
// archive program, the restore's swap child) inherits a copy of the descriptor: logind lets the hold go
// when the last holder closes it, so the hold lasts as long as the write, not as long as the agent.
// Thread-safe: the hold is taken on the window's thread, the writers start on workers.
class HeldInhibitor
{
public:
    // nFd is held for sWhy from now on (the caller keeps owning it).
    static void set(int nFd, const QString& sWhy);
    // nFd is about to be closed: it is no longer handed out. Another hold set meanwhile stays.
    static void clear(int nFd);
    // A copy of the held descriptor (close-on-exec; the caller closes it), or -1 when nothing is held.
    static int takeCopy();
    // The text the current hold was asked with, or "" when nothing is held.
    static QString why();
};
