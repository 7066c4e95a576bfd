#pragma once

#include <QString>

// What a desktop handler and the programs it starts (a browser) write on their standard error, kept
// bounded. It goes into a pipe read by a drain of its own, a DetachedProcess ("sh" running "dd" and then
// "cat"), which copies the first MAX_KEPT bytes into a private file of the scratch folder and throws away
// the rest until the last writer has ended. However long a browser writes, nothing grows on the disk, seen
// or unseen; the writers always have a reader while the drain lives, and the agent holds no end of the
// pipe once the handler has started, so nothing of the agent's end reaches the writers.
//
// The drain is a child of the agent: whoever owns this object polls it (drainEnded) until it has ended,
// which reaps it. Files are named handler-<agent's pid>-<run> with a suffix, as every file the agent
// leaves in the scratch folder for or from the desktop is, so a start can tell what a killed run left.
class HandlerOutput
{
public:
    static constexpr int MAX_KEPT = 4096;

    HandlerOutput() = default;
    ~HandlerOutput();
    HandlerOutput(const HandlerOutput&) = delete;
    HandlerOutput& operator=(const HandlerOutput&) = delete;

    // A new name in sDir for a file of this run given to or taken from the desktop, ending with sSuffix.
    static QString scratchPath(const QString& sDir, const QString& sSuffix);

    // Makes the file in sDir and the pipe and starts the drain; false (nothing is kept, the handler's
    // standard error is the null device) when any of that fails, with *pWhy saying why.
    bool open(const QString& sDir, QString* pWhy);
    // The descriptor the handler gets as its standard error; -1 when nothing is kept.
    int writeEnd() const { return m_nWriteEnd; }
    // Once the handler has its own copy (or could not be started: bStarted false, and the drain, which
    // has nothing to drain, is ended at once): the agent keeps no end of the pipe.
    void letGo(bool bStarted);
    // Whether the drain has ended (it has read to the end: every writer is gone); true when none runs.
    bool drainEnded();
    // The start of what was written, in plain words, its file removed; "" when nothing was kept.
    QString take();
    // Removes the file unread: the drain copies on, at most MAX_KEPT bytes in all, into a file no one can
    // reach any more, which is gone with the drain.
    void forget();

private:
    void closeEnds();

    QString m_sFile;
    qint64 m_nDrainPid = -1;
    int m_nReadEnd = -1;
    int m_nWriteEnd = -1;
};
