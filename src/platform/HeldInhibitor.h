#pragma once

#include <QString>

// The desktop hold the agent has for a device write at this moment: logind's inhibitor descriptor and the
// text the hold was asked with. A program that writes onto the device and may outlive the agent (the
// archive program, the restore's swap child) inherits a copy of the descriptor: logind lets the hold go
// when the last holder closes it, so the hold lasts as long as the write, not as long as the agent.
//
// logind answers later than the hold is asked for, and a write may be about to start meanwhile: while an
// answer is on its way (expect, until set or settle), takeCopyOnceAnswered waits for it within the bound
// of the desktop's answers, so the writer starts with the hold it was asked for.
// Thread-safe: the hold is taken on the window's thread, the writers start on workers.
class HeldInhibitor
{
public:
    // A hold was asked for: its descriptor (set) or the word that none comes (settle) follows.
    static void expect();
    // The answer expect() announced has come (after set when it brought a descriptor), or will not come.
    static void settle();
    // nFd is held for sWhy from now on (the caller keeps owning it).
    static void set(int nFd, const QString& sWhy);
    // nFd is about to be closed: it is no longer handed out. Another hold set meanwhile stays.
    static void clear(int nFd);
    // A copy of the held descriptor (close-on-exec; the caller closes it), or -1 when nothing is held.
    static int takeCopy();
    // As takeCopy, once no answer is on its way; an answer that keeps silent is waited for at most
    // answerBoundMs(). Never call it from the thread the answers come to.
    static int takeCopyOnceAnswered();
    static int answerBoundMs();
    // The text the current hold was asked with, or "" when nothing is held.
    static QString why();
};
