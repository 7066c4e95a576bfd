/*
 * Keeps one queue of write jobs, made on first use, and a single detached thread that runs them in
 * the order they were queued. enqueue adds each job and updates its path's state: how many writes
 * of the path wait, and what the latest one will leave. The writer takes each job, runs it without
 * the lock, then lowers the path's count and drops the state at zero, and wakes every waiter.
 * pending, waitFor and waitIdle read that state under the same mutex. A failed job is logged, and
 * its Failure is posted to the application's thread, one failure at a time.
 */
#include "DiskWriteQueue.h"

#include "DebugLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace
{
// sKey is the cleaned path, so the writer finds the same PathState that enqueue raised.
struct QueuedWrite {
    QString sKey;
    DiskWriteQueue::Job job;
    DiskWriteQueue::Failure failed;
};

// What the queued writes of one path will leave, and how many of them wait.
struct PathState {
    // Counts the writes of the path that are queued or being made; the path is erased when this
    // reaches zero.
    int nWrites = 0;
    // eLeaves and bytes are set anew by each enqueue, so they always tell the latest queued write:
    // a replace followed by a write leaves UNKNOWN and no bytes.
    DiskWriteQueue::Pending eLeaves = DiskWriteQueue::NONE;
    QByteArray bytes;
};

// Made once and never destroyed: the writer thread may still run while the process ends.
struct Queue {
    std::mutex mutex;
    std::condition_variable wake; // a write was queued
    std::condition_variable done; // a write was made
    std::deque<QueuedWrite> writes;
    QHash<QString, PathState> paths;
    // bTaking is cleared by finish, while bStarted is never cleared; bWriting counts the one job
    // running outside the lock, for waitIdle and finish.
    bool bTaking = false;
    bool bStarted = false;
    bool bWriting = false;
    std::thread::id writerId;
    // A failure is on its way to the window or being told there: the failures after it are its own cause.
    std::atomic<bool> bTelling{false};
};

Queue& queue()
{
    static Queue* pQueue = new Queue;
    return *pQueue;
}

// One name per file, however the caller spelled it ("a//b", "a/./b"); no call into the disk.
QString keyOf(const QString& sPath)
{
    return QDir::cleanPath(QFileInfo(sPath).absoluteFilePath());
}

void handBack(const QString& sKey, const DiskWriteQueue::Failure& failed, const QString& sError)
{
    writeLog(1, "[DiskWriteQueue][write] %s not written: %s", qUtf8Printable(sKey), qUtf8Printable(sError));
    QCoreApplication* pApp = QCoreApplication::instance();
    if (!failed || !pApp)
        return;
    // One cause, one box: the writes that fail while the window has not yet told the first are logged only.
    if (queue().bTelling.exchange(true)) {
        writeLog(1, "[DiskWriteQueue][write] the failure before it is still being told");
        return;
    }
    // Queued to the application object, so failed runs on the application's thread from its event
    // loop, never on the writer thread.
    QMetaObject::invokeMethod(
        pApp,
        [failed, sError] {
            failed(sError);
            queue().bTelling = false;
        },
        Qt::QueuedConnection);
}

void writeLoop()
{
    Queue& q = queue();
    std::unique_lock<std::mutex> lock(q.mutex);
    for (;;) {
        // The predicate makes the wait return at once when writes were queued before it began, and
        // it covers spurious wakeups.
        q.wake.wait(lock, [&q] { return !q.writes.empty(); });
        // The write is copied out, because the front reference is no longer valid after pop_front.
        const QueuedWrite write = q.writes.front();
        q.writes.pop_front();
        q.bWriting = true;
        // The job runs unlocked, so enqueue, pending and waitFor never wait on the disk.
        lock.unlock();
        QString sError;
        const bool bDone = write.job(&sError);
        if (!bDone)
            handBack(write.sKey, write.failed, sError);
        lock.lock();
        q.bWriting = false;
        // Example: two replaces of one path raise nWrites to 2. After the first is made it is 1,
        // and pending still answers with the second's bytes. After the second it is 0, the entry
        // is erased, and pending answers NONE.
        const auto path = q.paths.find(write.sKey);
        if (path != q.paths.end() && --path->nWrites <= 0)
            q.paths.erase(path);
        // notify_all, because waitFor and waitIdle wait on the same variable with different
        // predicates.
        q.done.notify_all();
    }
}

void finishAtExit()
{
    DiskWriteQueue::finish(DiskWriteQueue::FINISH_BOUND_MS);
}
} // namespace

void DiskWriteQueue::takeWindowWrites()
{
    // Without an application nothing is taken, and callers write at once.
    if (!QCoreApplication::instance())
        return;
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    // The thread is made once only; a later call after finish reuses it.
    if (!q.bStarted) {
        std::thread writer(writeLoop);
        q.writerId = writer.get_id();
        writer.detach();
        q.bStarted = true;
    }
    // Also where the agent's own end is not reached (a test's application ends): nothing queued is lost.
    if (!q.bTaking)
        qAddPostRoutine(finishAtExit);
    q.bTaking = true;
}

bool DiskWriteQueue::takesThisThread()
{
    const QCoreApplication* pApp = QCoreApplication::instance();
    // Only the application's own thread has its writes queued; every other thread gets false.
    if (!pApp || QThread::currentThread() != pApp->thread())
        return false;
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    return q.bTaking;
}

bool DiskWriteQueue::isStarted()
{
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    return q.bStarted;
}

bool DiskWriteQueue::isWriterThread()
{
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    return q.bStarted && std::this_thread::get_id() == q.writerId;
}

void DiskWriteQueue::replace(const QString& sPath, const QByteArray& bytes, const Job& job,
                             const Failure& failed)
{
    enqueue(REPLACE, sPath, bytes, job, failed);
}

void DiskWriteQueue::remove(const QString& sPath, const Job& job, const Failure& failed)
{
    enqueue(REMOVE, sPath, QByteArray(), job, failed);
}

void DiskWriteQueue::write(const QString& sPath, const Job& job, const Failure& failed)
{
    enqueue(WRITE, sPath, QByteArray(), job, failed);
}

void DiskWriteQueue::enqueue(Kind eKind, const QString& sPath, const QByteArray& bytes, const Job& job,
                             const Failure& failed)
{
    const QString sKey = keyOf(sPath);
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    // operator[] makes a fresh state for a path with no write waiting.
    PathState& state = q.paths[sKey];
    ++state.nWrites;
    state.eLeaves = eKind == REPLACE ? CONTENT : eKind == REMOVE ? REMOVED : UNKNOWN;
    state.bytes = bytes;
    // The write is queued under the same lock that raised its count, so the writer cannot finish
    // it before it is counted.
    q.writes.push_back({sKey, job, failed});
    q.wake.notify_one();
}

DiskWriteQueue::Pending DiskWriteQueue::pending(const QString& sPath, QByteArray* pBytes)
{
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    if (q.paths.isEmpty())
        return NONE;
    const auto path = q.paths.constFind(keyOf(sPath));
    if (path == q.paths.constEnd())
        return NONE;
    // The bytes are only meaningful for CONTENT; for the other answers they are empty.
    if (pBytes)
        *pBytes = path->bytes;
    return path->eLeaves;
}

bool DiskWriteQueue::waitFor(const QString& sPath, int nBoundMs)
{
    Queue& q = queue();
    std::unique_lock<std::mutex> lock(q.mutex);
    // On the writer thread, waiting for its own queue could never end, so it returns true at once.
    if (q.paths.isEmpty() || std::this_thread::get_id() == q.writerId)
        return true;
    const QString sKey = keyOf(sPath);
    const auto written = [&q, &sKey] { return !q.paths.contains(sKey); };
    if (nBoundMs < 0) {
        q.done.wait(lock, written);
        return true;
    }
    // With a predicate, wait_for returns the predicate's value at the end, so the result is false
    // when the bound ran out first.
    return q.done.wait_for(lock, std::chrono::milliseconds(nBoundMs), written);
}

bool DiskWriteQueue::waitIdle(int nBoundMs)
{
    Queue& q = queue();
    std::unique_lock<std::mutex> lock(q.mutex);
    // The writer thread cannot wait for itself, so it reports that it is not idle.
    if (std::this_thread::get_id() == q.writerId)
        return false;
    return q.done.wait_for(lock, std::chrono::milliseconds(nBoundMs),
                           [&q] { return q.writes.empty() && !q.bWriting; });
}

bool DiskWriteQueue::finish(int nBoundMs)
{
    Queue& q = queue();
    size_t nLeft = 0;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        if (!q.bStarted)
            return true;
        // Cleared first, so the window's later writes are made at once and cannot lengthen the
        // wait.
        q.bTaking = false;
        // The queued writes plus the one being made, if any.
        nLeft = q.writes.size() + (q.bWriting ? 1 : 0);
    }
    if (nLeft == 0)
        return true;
    QElapsedTimer clock;
    clock.start();
    const bool bDone = waitIdle(nBoundMs);
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        // Counted again for the log, because the bound may have run out with writes left.
        nLeft = q.writes.size() + (q.bWriting ? 1 : 0);
    }
    if (bDone)
        writeLog(1, "[DiskWriteQueue][finish] the queued writes were made in %lld ms", clock.elapsed());
    else
        writeLog(1, "[DiskWriteQueue][finish] the disk did not take the queued writes within %d ms: %d left",
                 nBoundMs, int(nLeft));
    return bDone;
}
