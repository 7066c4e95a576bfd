#pragma once

#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>

// A backup's or restore's work on a device's file system (a listing, a file read, folders made, moved or
// removed), run on DeviceCall with the device's drive roots as its keys and the bound
// AgentTiming::DEVICE_CALL_WATCHDOG, so that no thread that others wait for (the window's, a job's worker
// whose destructor waits for it) is ever held by a device that stopped answering, and a silent device holds
// one thread however often the rider presses Backup. The caller waits until the work returns, until it
// made no progress for the bound (the device's silence), or until a stop is requested; in the last two
// cases the work's thread is left inside its call and never waited for, and whatever it does once the call
// returns is dropped. Work therefore owns everything it touches: it captures by value (or shared
// pointers), never the caller's members or locals by reference.
//
// Progress is the work's own: a long series of calls (a tree removed file by file) calls tick() after each
// one the device answered, and the bound counts from the last tick.
class DeviceStep
{
public:
    enum Outcome {
        ANSWERED, // the work returned
        SILENT,   // no progress for the bound: the device does not answer
        STOPPED   // the caller's stop was requested meanwhile
    };

    // The bound: AgentTiming::DEVICE_CALL_WATCHDOG.
    static int boundMs();

    // Runs work on the drives lstDrives (the device's roots) and waits as above (pStop: polled while
    // waiting; may be null).
    static Outcome run(const QStringList& lstDrives, const std::function<void()>& work,
                       const std::atomic<bool>* pStop = nullptr);

    // The same without waiting, for the window's thread: done(outcome) is called later on pContext's
    // thread (the window's), queued, and not at all once pContext is gone (which gives the work up).
    static void start(const QStringList& lstDrives, const std::function<void()>& work, QObject* pContext,
                      const std::function<void(Outcome)>& done);

    // Called by work on its own thread: one more call answered. Nothing on any other thread.
    static void tick();
};
