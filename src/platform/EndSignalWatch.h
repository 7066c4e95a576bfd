#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

// The end signals of a desktop's logout or shutdown (SIGTERM), of a terminal's Ctrl+C (SIGINT) and of the
// terminal the agent was started from closing (SIGHUP). Left to the system they end the agent on the spot,
// cutting off a job that writes to the device and leaving behind what the normal end removes. While a watch
// lives, each such signal only becomes endAsked() on the thread that made the watch, from its event loop, so
// the agent can end the way its own Exit does.
//
// The handler only writes the signal's number into a pipe (the one thing a handler may safely do); the
// pipe's read end wakes the event loop. Programs the agent starts get the system's own handling back when
// they start (exec), so the watch changes nothing for them. One watch at a time per process. A SIGHUP the
// agent was started ignoring (nohup) stays ignored: it was meant to outlive its terminal.
class EndSignalWatch : public QObject
{
    Q_OBJECT

public:
    explicit EndSignalWatch(QObject* pParent = nullptr);
    // The signals end the process again, as before the watch.
    ~EndSignalWatch() override;

    bool isWatching() const { return m_pNotifier != nullptr; }
    // Why the watch does not run ("" while it does).
    QString failureReason() const { return m_sFailure; }

signals:
    // SIGTERM, SIGINT or SIGHUP arrived (nSignal); once per signal received, repeated ones included.
    void endAsked(int nSignal);

private:
    bool install();
    void uninstall();
    void readSignals();

    int m_nReadFd = -1;
    int m_nWriteFd = -1;
    QSocketNotifier* m_pNotifier = nullptr;
    bool m_bHandlersSet = false;
    QString m_sFailure;
};
