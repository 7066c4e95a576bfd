#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A program the agent hands something to and lets go of (the desktop's handler, which starts a browser or
// a software installer, and the drain that keeps the start of what the handler writes): it takes nothing
// of the agent's along. Its standard input, output and error are the descriptors the caller gives (the
// null device for those not given), and it holds no other descriptor of the agent, so neither it nor what
// it starts in turn (which inherits its descriptors) ever writes into a pipe whose reader is the agent. It
// runs in a session of its own with the signals as a freshly started program has them, and nothing ends it
// when the agent ends.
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

    // The descriptors the program gets as its standard input, output and error; -1: the null device.
    struct Streams {
        int nInput = -1;
        int nOutput = -1;
        int nError = -1;
    };

    // Starts sProgram (a full path) with lstArgs in sWorkDir (the agent's own folder when empty) on
    // streams, with the environment pEnvironment ("NAME=value" each; null: the agent's own). The process
    // id, or -1 with *pError saying why it did not start (the program missing or not executable, the
    // folder missing, ...).
    static qint64 start(const QString& sProgram, const QStringList& lstArgs, const QString& sWorkDir,
                        const Streams& streams, QString* pError,
                        const QList<QByteArray>* pEnvironment = nullptr);

    // Whether the program nPid has ended, without waiting.
    static State poll(qint64 nPid, int* pCode);
};
