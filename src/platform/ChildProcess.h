#pragma once

#include <QProcess>

// A program the agent runs for a job of its own (the archive program), which must end with the agent:
// killed agents leave no child behind that goes on writing onto a device. The child asks the system for
// SIGKILL when the thread that started it ends, and ends at once when the agent is already gone by the
// time it asks. Start it from the thread that waits for it.
//
// A program that writes onto a device is made to outlive the agent instead (setOutlivesAgent): whatever
// ends the agent (its display gone, a terminal's hang-up, a kill, a crash), the program finishes its write,
// so no file on the device is left cut under its final name. It then runs in a session of its own, which a
// terminal's hang-up does not reach, and gets no death signal.
//
// A child can also be held before it runs its program (setHeldUntilReleased), until the agent has noted it
// by its process id (release). An agent that ends before that lets it go without running the program: a
// write that outlives the agent is never one that the agent's next start cannot know of.
//
// The child leads a process group of its own: what it starts (a "7z" that is a script starting the real
// program) belongs to that group, which is watched and ended as one, and a terminal's Ctrl+C, which the
// terminal sends to its own foreground group, never reaches the program directly.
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
    // The hold: the child reads one byte from m_nHoldRead before its exec; end of file lets it go unrun.
    int m_nHoldRead = -1;
    int m_nHoldWrite = -1;
    void closeHold();
};
