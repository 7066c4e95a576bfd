#pragma once

#include <QProcess>

// A program the agent runs for a job of its own. It is one of two kinds, chosen before start():
//
// - By default it ends with the agent (the archive program working in the agent's own folders): a killed
//   agent leaves no child behind working for nobody. The child asks the system for SIGKILL when the thread
//   that started it ends, and ends at once when the agent is already gone by the time it asks. Start it
//   from the thread that waits for it.
// - A program that writes onto a device outlives the agent instead (setOutlivesAgent): whatever ends the
//   agent (its display gone, a terminal's hang-up, a kill, a crash) or the session (a service manager
//   stopping the session's processes with SIGTERM), the program finishes its write, so no file on the
//   device is left cut under its final name. It runs in a session of its own, which a terminal's hang-up
//   does not reach, gets no death signal, and starts with SIGTERM, SIGINT, SIGHUP and SIGQUIT blocked
//   (a blocked mask survives its exec): only SIGKILL ends it, which is what the agent's own stops send.
//   It can be handed the desktop's hold (setInheritedDescriptor), which then lasts as long as the write.
//
// A child can also be held before it runs its program (setHeldUntilReleased), until the agent has noted it
// by its process id (release). An agent that ends before that lets it go without running the program: a
// write that outlives the agent is never one that the agent's next start cannot know of.
//
// The child leads a process group of its own: what it starts (a "7z" that is a script starting the real
// program) belongs to that group, which is watched and ended as one, and a terminal's Ctrl+C, which the
// terminal sends to its own foreground group, never reaches the program directly. No other descriptor of
// the agent's reaches the child: the agent opens them all close-on-exec.
class ChildProcess : public QProcess
{
    Q_OBJECT

public:
    // How long a killed child is waited for before it is left to end by itself.
    static constexpr int KILL_GRACE_MS = 1000;

    explicit ChildProcess(QObject* pParent = nullptr);
    // Before start(): the child lives on when the agent ends (see above). Its output must then go to a file
    // (setStandardOutputFile): a pipe whose reader is gone would end it at its next line.
    void setOutlivesAgent(bool bOutlives) { m_bOutlivesAgent = bOutlives; }
    // Before start(): nFd (close-on-exec in the agent; the caller keeps owning it and may close it once the
    // child started) stays open in the program under the same number, as the one descriptor of the agent's
    // that it inherits. -1: none.
    void setInheritedDescriptor(int nFd) { m_nInheritedFd = nFd; }
    // Before start(): the child waits before it runs the program until release() (see above). False when
    // the wait could not be prepared; the child then runs at once.
    bool setHeldUntilReleased();
    // Lets a held child run its program. False when nothing was held or the child could not be told (it
    // then ends without running the program).
    bool release();
    // A group still running is killed, not only the child.
    ~ChildProcess() override;

    // The child's process group (its own process id from its start on), or 0 before it started.
    qint64 group() const;
    // SIGKILL to every process of the group, then to the child itself (as QProcess::kill does).
    void killGroup();

    // Ends pProcess (any QProcess, from the thread it lives in; a ChildProcess with its whole group)
    // without waiting for it beyond nGraceMs, and disposes of the object; the caller must not use it
    // afterwards, and it reports nothing more. A child killed by SIGKILL that has not ended by then is
    // asleep in a system call that cannot be cut short (a write to a device that no longer answers): the
    // object then moves to the application's main thread, whose event loop reaps the child and deletes
    // the object once the call returns. Neither the caller, nor the main thread, nor the agent's exit
    // waits for that.
    static void killAndRelease(QProcess* pProcess, int nGraceMs = KILL_GRACE_MS);

protected:
    void setupChildProcess() override;

private:
    qint64 m_nAgentPid;
    qint64 m_nGroup = 0;
    bool m_bOutlivesAgent = false;
    int m_nInheritedFd = -1;
    // The hold: the child reads one byte from m_nHoldRead before its exec; end of file lets it go unrun.
    int m_nHoldRead = -1;
    int m_nHoldWrite = -1;
    void closeHold();
};
