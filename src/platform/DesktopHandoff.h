#pragma once

#include "DetachedProcess.h"
#include "HandoffWatch.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QFile;

// One run of the desktop's handler for a file or an address: "xdg-open <target>", or "gio open <target>"
// where xdg-open is not installed. The handler is a DetachedProcess: it and what it starts (the browser,
// the package installer) hold no descriptor of the agent. What it writes on its standard error goes to a
// private file in the watch's scratch folder, read (bounded) for the log once the outcome is known and
// removed then; a handler still running at that time writes on into the removed file, so nothing of it
// stays behind. The agent keeps nothing per running handler but this object and its process id.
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
// A run looks after itself: it lives until its handler ends, also past the outcome, and is deleted then.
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
    DesktopHandoff(qint64 nPid, const QString& sProgram, const QString& sTarget, const QString& sErrorFile,
                   const HandoffWatch& watch);

    static QString openErrorFile(const QString& sDir, QFile* pFile);
    void poll();
    void onHandOverTime();
    void ended(DetachedProcess::State eState, int nCode);
    QString endText(DetachedProcess::State eState, int nCode);
    QString takeErrorOutput();

    qint64 m_nPid;
    QTimer m_poll;
    QTimer m_handOver;
    HandoffWatch m_watch;
    QString m_sName;      // the handler's program name, for the texts
    QString m_sTarget;    // what it was given
    QString m_sErrorFile; // its standard error until the outcome; empty when not kept
    bool m_bReported = false;
};
