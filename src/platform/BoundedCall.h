#pragma once

#include <QObject>

#include <functional>

// Runs a call that may not return in time (one of the desktop's tools, a copy into a folder on a slow or
// silent disk) on a thread of its own (DeviceCall), so the thread that asked (the window's) goes on
// drawing. Its end comes back to the caller's thread, queued: done(true) once the call returned within the
// bound, done(false) once the bound passed first. Exactly one of them, never from within run(), and none
// once the context is gone. A call that overran is left to end by itself: its thread is never waited for,
// and its late end reaches nobody. The call hands its answer over through what both functions share (a
// shared_ptr they capture), which done reads only when bInTime: an overrunning call may still write it.
class BoundedCall
{
public:
    // pContext: the object (in the caller's thread) whose life the answer is for; its deletion drops it.
    static void run(QObject* pContext, int nBoundMs, std::function<void()> call,
                    std::function<void(bool bInTime)> done);
};
