#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

// The one road by which a call leaves the window's thread (or a worker's that others wait for) for a device
// (stat, open, read, write, rename, statvfs, a listing...) or for a desktop tool or disk that may not answer.
//
// A call runs on a thread of its own and is waited for at most its bound, counted from its start or from its
// last tick() (a call made of many device calls, a tree removed file by file, ticks after each one the device
// answered). A call that overran its bound is the device's silence: its thread is left to finish by itself
// and is never waited for. The bound is the caller's: AgentTiming::DEVICE_CALL for a device's file system,
// DEVICE_CALL_WATCHDOG for a backup's steps, a tool's own bound for a desktop tool.
//
// Keys say what a call goes into: a drive's root (spelled with or without its last "/"; a call into both
// drives of a device gives both roots), a serial port, a tool's name. A silent drive holds one thread,
// whichever road asks:
// - until a call that overran has returned, every further call given one of its keys is silent at once;
// - a call whose caller went (its receiver deleted, a stop requested) or that nobody waits for (leave) is
//   still inside: a further call given one of its keys waits (on no thread of its own) until it returned
//   and only then goes in, or is silent once its own bound passed (the call it waited for then counts as
//   overrun, and the calls after are silent at once).
// An empty key shares nothing: such a call is never silent because of another.
//
// A call's function owns what it uses (captures by value): it may outlive the caller's frame. A call for
// which no thread can be made (the system's limit reached) is silent.
//
// Its roads: the install dialog, the offer, the map page and the install's workers ask; a backup's steps
// wait or ask (DeviceStep, with ticks and the job's stop); the device watch runs; a sync asks and leaves;
// the desktop's tools are asked keyed by the tool. Beneath them a volume's free space (VolumeQuery) shares
// one statvfs question per volume among every caller that asks meanwhile.
//
// Threads started elsewhere, and why they are not calls of this runner:
// - VolumeQuery::statvfs: one question per volume answers every caller that asks while it is under way
//   (the install dialog, the room check, the map page, a sync and the device watch may ask a volume's free
//   space at once), which a call with one caller cannot. It keeps the same rule with a table of its own:
//   one overdue question holds one thread, and every later question about that volume is refused at once
//   until it returned. That table is not this runner's: a drive silent here is still asked once there.
// - DevMonitorThread::startProbe: a drive's identification (DriveProbe) is a caller, not a call: each of its
//   looks into a drive is a call of this runner, keyed by that drive, and it may wait several bounds in
//   turn. The monitor counts these threads and waits for them when it stops, which a call left inside a
//   drive could never be.
// - RestoreLeftovers::clearInBackground: the clear-up at a plug of what a cut restore left is a DeviceStep
//   of this runner with the device's bound; the thread only waits for it, so that the plug waits for
//   nothing, and holds the device's restore lock meanwhile.
// - BackupRestoreWorker::discardRestore: a restore's clean-up when its drive is known silent (or the job
//   was stopped) goes into the drive on a bare thread, without a bound, holding the device's restore lock
//   until it returns, so that no next restore prepares beside what it leaves. This runner would refuse a
//   call into a drive it knows silent, and the clean-up must run once the drive answers; that drive then
//   holds a second thread.
// - LoopbackPage::serve: the signed-in page's listener is an event loop for the page's whole life, not a
//   call with an answer. It accepts and reads connections and asks the kernel's socket table who owns
//   them (within SocketOwner's bound), so another user's flood never holds the window; it touches no
//   device, disk or desktop tool, and the page waits for it when it ends.
// - BackgroundMd5: the digest of a download's blocks, worked out in memory beside the download's thread.
//   It touches no device, disk or tool, always ends, and is joined with its object.
// - The sync check's preparation (PreSyncWorker) and the ride catalogue's readers (SyncCatalogue::
//   rideNodes, up to MAX_THREADS files at once) read every ride on the drive directly: a call of this
//   runner per file would start a thread per ride read, thousands in a check. Their silence is told as
//   this runner would: each read that returns counts an answer (PreSyncWorker::answered), and the sync
//   worker ends silent once no answer came for a bound. The preparation is never waited for while it may
//   be inside the drive; it joins the readers. A route download writes the drive from its transfer's thread
//   (WorkerThread), and the sync asks the drive through this runner every bound meanwhile whether it still
//   answers.
// - RoomCheck::start: one helper first lists an install's archives with the archive program (its own limit,
//   long for a large map), then asks the device's volume directly; the check ends silent once the device's
//   bound passed from the listings' end, and leaves the helper inside. Its silence is not this runner's.
// - PackageCheck's judge parses a listing in memory, and DetachedRenames' reaper waits for a child it left
//   to end by itself: neither touches a device.
class DeviceCall
{
public:
    enum Outcome {
        ANSWERED, // the call returned
        SILENT,   // its bound passed first, or its drive is silent: the device does not answer
        STOPPED   // the caller's stop was requested meanwhile: the call is left inside
    };

    // On a worker thread: waits for the call at most nBoundMs. False when it overran (or its key is held by
    // an earlier call that overran); *pAnswer is then untouched.
    template <typename T>
    static bool run(const QString& sKey, int nBoundMs, std::function<T()> call, T* pAnswer);
    template <typename T>
    static bool run(const QStringList& lstKeys, int nBoundMs, std::function<T()> call, T* pAnswer);

    // On a worker thread, the general form: as run(), and pStop (may be null) is looked at every 50 ms while
    // waiting.
    static Outcome wait(const QStringList& lstKeys, int nBoundMs, std::function<void()> call,
                        const std::atomic<bool>* pStop = nullptr);

    // On the window's thread: never waits. The answer comes back queued, in pReceiver's thread, as
    // answer(true, value); or as answer(false, T()) once nBoundMs passed without one (the device is silent).
    // Exactly one answer, never from within ask(), none once pReceiver is gone. Deleting pReceiver gives its
    // calls up: one not started yet never runs.
    template <typename T>
    static void ask(QObject* pReceiver, const QString& sKey, int nBoundMs, std::function<T()> call,
                    std::function<void(bool, const T&)> answer);
    template <typename T>
    static void ask(QObject* pReceiver, const QStringList& lstKeys, int nBoundMs, std::function<T()> call,
                    std::function<void(bool, const T&)> answer);

    // Runs the call on a thread of its own that nobody waits for (nothing, when the key is held; later, once
    // the calls left before it on its key returned).
    static void leave(const QString& sKey, std::function<void()> call);

    // True while an overrun call with this key has not returned.
    static bool isStuck(const QString& sKey);

    // Called by a call on its own thread: one more of its device calls answered, the bound starts anew.
    // Nothing on any other thread.
    static void tick();

    // One call's state, shared by its thread, its caller and the calls waiting on its keys (DeviceCall.cpp).
    struct Meeting;

private:
    static QStringList keysOf(const QString& sKey);
    // The non-template part of ask(): told(bAnswered) comes once, in pReceiver's thread.
    static void askFor(QObject* pReceiver, const QStringList& lstKeys, int nBoundMs,
                       std::function<void()> call, std::function<void(bool)> told);
};

template <typename T>
bool DeviceCall::run(const QString& sKey, int nBoundMs, std::function<T()> call, T* pAnswer)
{
    return run<T>(keysOf(sKey), nBoundMs, std::move(call), pAnswer);
}

template <typename T>
bool DeviceCall::run(const QStringList& lstKeys, int nBoundMs, std::function<T()> call, T* pAnswer)
{
    auto pValue = std::make_shared<T>();
    if (wait(lstKeys, nBoundMs, [pValue, call] { *pValue = call(); }) != ANSWERED)
        return false;
    *pAnswer = *pValue;
    return true;
}

template <typename T>
void DeviceCall::ask(QObject* pReceiver, const QString& sKey, int nBoundMs, std::function<T()> call,
                     std::function<void(bool, const T&)> answer)
{
    ask<T>(pReceiver, keysOf(sKey), nBoundMs, std::move(call), std::move(answer));
}

template <typename T>
void DeviceCall::ask(QObject* pReceiver, const QStringList& lstKeys, int nBoundMs, std::function<T()> call,
                     std::function<void(bool, const T&)> answer)
{
    // The value is read only once the call returned: a call that overran may still write it.
    auto pValue = std::make_shared<T>();
    askFor(
        pReceiver, lstKeys, nBoundMs, [pValue, call] { *pValue = call(); },
        [pValue, answer](bool bAnswered) { answer(bAnswered, bAnswered ? *pValue : T()); });
}
