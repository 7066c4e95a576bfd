#pragma once

#include <QList>
#include <QString>

#include <atomic>

// Carries out a list of folder creations and renames on a device as one change that nothing ending the
// agent can cut in half: a child process of its own does it (forked, in a session of its own, ignoring
// the end signals of the agent's terminal and session), so a kill of the agent, its display going away
// or a crash lets it finish. The child makes only system calls (mkdir, rename, lstat, write, _exit) on
// paths prepared before the fork. When a step fails it undoes the steps it made, in reverse order. A
// rename never replaces an entry that exists: that step fails.
//
// The caller waits while the child makes progress (a step done or undone every bound) and reads how it
// ended. A child that made no progress for the bound waits inside a call its device does not answer: the
// caller is told so and the child is left to end by itself (reaped by a thread that nothing waits for).
class DetachedRenames
{
public:
    struct Step {
        bool bMakeFolder = false; // a folder sTo is made; otherwise sFrom is renamed to sTo
        QString sFrom;
        QString sTo;
    };

    enum Result {
        DONE,        // every step made
        UNDONE,      // a step failed and every step before it was undone: nothing changed
        MIXED,       // a step failed and not every step before it could be undone
        SILENT,      // no step done or undone for the bound: the device does not answer
        STOPPED,     // the caller stopped waiting (*pStop); the child goes on by itself
        NOT_STARTED, // no child could be made: nothing changed
    };

    // nHeldFd: a descriptor the child keeps open until it ends (a lock it holds for the caller), or -1.
    // nBoundMs <= 0: no bound.
    static Result run(const QList<Step>& lstSteps, int nHeldFd, int nBoundMs,
                      const std::atomic<bool>* pStop = nullptr);
};
