#pragma once

#include <QObject>

#include <functional>

// Runs one piece of work that calls into a device's file system on a thread of its own (DeviceCall), so the
// thread that starts it (the window's) never waits on a device that stopped answering. The answer comes
// back queued, in the starting thread: the answer callback once the work returned, or the silence callback
// when it did not return within its bound. A thread left inside the work is never waited for (not by the
// caller, not by the destructor); its late answer is dropped. So the work must touch nothing of the
// caller's: it gets copies and leaves its outcome in what it shares with the answer callback.
// At most one call runs at a time: starting another, or deleting the runner, drops the answer of the one
// under way. Neither callback runs from inside start().
class QueuedDeviceCall : public QObject
{
    Q_OBJECT

public:
    explicit QueuedDeviceCall(QObject* pParent = nullptr);
    ~QueuedDeviceCall() override;

    void start(std::function<void()> work, std::function<void()> answered, std::function<void()> silent,
               int nBoundMs);
    bool isRunning() const { return m_bRunning; }
    // Drops the answer of the call under way; neither callback runs.
    void abandon();

private:
    quint64 m_nCall = 0; // the call whose answer is wanted; the others' are dropped
    bool m_bRunning = false;
};
