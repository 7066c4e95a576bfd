#pragma once

#include <QString>
#include <QStringList>

// A program the agent hands something to and lets go of (the desktop's handler, which starts a browser or
// a software installer): it takes nothing of the agent's along. Its standard input and output are the
// null device, its standard error the file the caller opened (or the null device), and it holds no other
// descriptor of the agent, so neither it nor what it starts in turn (which inherits its descriptors) ever
// writes into a pipe whose reader is gone. It runs in a session of its own with the signals as a freshly
// started program has them, and nothing ends it when the agent ends.
//
// The agent keeps nothing per running program but its process id: the end is learned by asking
// (poll), without a descriptor, a thread or a signal handler, and asking for an ended program reaps it.
class DetachedProcess
{
public:
    enum State {
        RUNNING,
        EXITED,    // *pCode: its exit status
        SIGNALLED, // *pCode: the signal that ended it
        LOST,      // not a child of the agent (any more): its end cannot be learned
    };

    // Starts sProgram (a full path) with lstArgs in sWorkDir (the agent's own folder when empty), its
    // standard error going to nErrorFd (-1: the null device). The process id, or -1 with *pError saying
    // why it did not start (the program missing or not executable, the folder missing, ...).
    static qint64 start(const QString& sProgram, const QStringList& lstArgs, const QString& sWorkDir,
                        int nErrorFd, QString* pError);

    // Whether the program nPid has ended, without waiting.
    static State poll(qint64 nPid, int* pCode);
};
