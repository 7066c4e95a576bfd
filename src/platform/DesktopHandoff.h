#pragma once

#include "DetachedProcess.h"
#include "HandlerOutput.h"
#include "HandoffWatch.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

// One run of the desktop's handler for a file or an address: "xdg-open <target>", or "gio open <target>"
// where xdg-open is not installed. The handler is a DetachedProcess: it and what it starts (the browser,
// the package installer) hold no descriptor of the agent. What they write on their standard error goes
// through a HandlerOutput into a private file in the watch's scratch folder, bounded: its start is read
// for the log once the outcome is known and the file removed then (a handler still running at that time
// is no more read, and its file is removed at once), so nothing of it stays behind or grows. The agent
// keeps nothing per running handler but this object and the process ids of the handler and its drain.
//
// The rule that decides, from the handler's own end (it is polled, nobody waits for it):
// - it ends with status 0 before the hand-over time: handed over;
// - it ends with another status, or by a signal, before the hand-over time: not opened;
// - it still runs at the hand-over time: handed over (it shows the program it started, or is that
//   program: xdg-open on a plain desktop runs the browser in the foreground);
// - it ends later with a status other than 0: it failed after all (a slow xdg-open on a loaded machine
//   finds no program seconds later), told once through the watch's late end. A later end with status 0
//   (the rider closed the browser it ran) or by a signal (ended from outside, as at the end of the
//   session) is no failure.
//
// An ended handler's outcome waits (briefly) for the drain to have read all the handler wrote, so the log
// has it. A run looks after itself: it lives until its handler and its drain have ended, also past the
// outcome, and is deleted then.
// Nothing of the agent ever stops the handler: what it started (a browser, a software installer that may
// replace the agent itself) must outlive the agent. Start runs from a thread with an event loop (the GUI
// thread).
class DesktopHandoff : public QObject
{
    Q_OBJECT

public:
    // The handler program and the arguments that go before the target; false when neither is installed.
    static bool findHandler(QString* pProgram, QStringList* pArgs);
    // Starts the handler for sTarget in sWorkDir (the agent's own folder when empty) and reports through
    // watch, also when no handler is installed.
    static void start(const QString& sTarget, const QString& sWorkDir, const HandoffWatch& watch);

private:
    DesktopHandoff(qint64 nPid, const QString& sProgram, const QString& sTarget,
                   std::unique_ptr<HandlerOutput> pOutput, const HandoffWatch& watch);

    void poll();
    void onHandOverTime();
    void ended();
    void finish();
    QString endText(DetachedProcess::State eState, int nCode);

    qint64 m_nPid; // -1 once its end is told
    QTimer m_poll;
    QTimer m_handOver;
    HandoffWatch m_watch;
    QString m_sName;                          // the handler's program name, for the texts
    QString m_sTarget;                        // what it was given
    std::unique_ptr<HandlerOutput> m_pOutput; // what it writes; null when not kept
    DetachedProcess::State m_eEnd = DetachedProcess::RUNNING;
    int m_nEndCode = 0;
    QElapsedTimer m_drainWait; // since its end was learned, while the drain reads on
    bool m_bReported = false;
};
