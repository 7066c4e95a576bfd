#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The one writer of the window's own files. The window's thread never waits for the computer's disk: a
// write of ours that it makes (a work list, the settings, a record), with the sync, rename or removal that
// goes with it, is queued here and made by one thread of its own, in the order the window made them, so a
// later step finds what an earlier one wrote. The window goes on at once; a write that fails is logged and
// its failure handed back to the window's thread, which tells the rider (the disk's box).
//
// Until a write is done, what it will leave is answered from here (pending): a reader of a work list sees
// the list the window wrote, never the one it replaces. A writer on another thread never overtakes them: its
// write of such a path joins the queue (SafeFile), or it waits for them (waitFor). Nothing stays here once a
// path's writes are done. At the agent's end the queue is finished within a bound (finish).
class DiskWriteQueue
{
public:
    // A write: true when done, else false and why.
    using Job = std::function<bool(QString* pError)>;
    // Run on the window's thread when a write failed, with the reason. Writes that fail while one failure is
    // on its way or being told (its box open) are logged only: one cause, one box.
    using Failure = std::function<void(const QString& sError)>;

    // From now on the writes the window's thread makes go through the queue (the controller calls this
    // once its settings are in place). Before, and without an application, every write is made at once.
    static void takeWindowWrites();
    // The calling thread is the window's and its writes are queued.
    static bool takesThisThread();
    // The queue's thread runs (the window's writes were taken once).
    static bool isStarted();
    // The calling thread is the queue's own, making a queued write.
    static bool isWriterThread();

    // Queues job, which leaves bytes at sPath.
    static void replace(const QString& sPath, const QByteArray& bytes, const Job& job, const Failure& failed);
    // Queues job, which removes sPath.
    static void remove(const QString& sPath, const Job& job, const Failure& failed);
    // Queues job, which writes sPath with what it alone knows when it runs (the settings' merge).
    static void write(const QString& sPath, const Job& job, const Failure& failed);

    enum Pending {
        NONE,    // no write of the path waits: the disk tells
        CONTENT, // the path will hold pBytes
        REMOVED, // the path will be gone
        UNKNOWN, // the path will be written, with what only the write knows
    };
    static Pending pending(const QString& sPath, QByteArray* pBytes = nullptr);

    // Waits until no queued write of sPath is left (at once on the queue's own thread and where nothing
    // waits). False after nBoundMs (negative: no bound).
    static bool waitFor(const QString& sPath, int nBoundMs = -1);
    // Waits until every queued write is done; false after nBoundMs.
    static bool waitIdle(int nBoundMs);
    // At the end: the queued writes are made within nBoundMs (logged either way), and later writes of the
    // window's thread are made at once, as before takeWindowWrites.
    static bool finish(int nBoundMs);

    // The longest the agent's end waits for queued writes.
    static const int FINISH_BOUND_MS = 10000;

private:
    enum Kind { REPLACE, REMOVE, WRITE };
    static void enqueue(Kind eKind, const QString& sPath, const QByteArray& bytes, const Job& job,
                        const Failure& failed);
};
