#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;

// Replaces a file whole or not at all: the bytes go to a new temporary file beside it, every write and the
// sync are checked, and only a complete temporary file is renamed over the old one. A full disk therefore
// leaves the old file exactly as it was (and is noted for the thread's DiskFullWatch).
//
// Whatever stands under the name is replaced itself, never written through: a symbolic link left there
// (also one that names no file yet) is replaced by the agent's own file, and its target is neither changed
// nor created.
//
// On the window's thread the write is queued (DiskWriteQueue) and true comes back at once: the window never
// waits for the disk. A queued write that fails keeps the old file, is logged and shows the disk's box; until
// it is made, exists() and the work lists' readers answer from what it will leave. Another thread's write of
// a file that has a queued write joins the queue too (and also returns true at once).
class SafeFile
{
public:
    // The new file keeps the old file's mode (or the usual mode for a new file, also in place of a link).
    static bool write(const QString& sPath, const QByteArray& bytes, QString* pError = nullptr);
    // The new file is readable and writable by its owner only, also when the old one was wider: it is
    // made private before its first byte is written.
    static bool writePrivate(const QString& sPath, const QByteArray& bytes, QString* pError = nullptr);

    // Removes the file (a link itself, never its target); true also when nothing stood there. After the
    // queued writes of the path, like them.
    static bool remove(const QString& sPath);
    // Removes the file by the queue from any thread, without waiting for it (a large download on a busy
    // disk); a removal that fails is only logged.
    static void removeLater(const QString& sPath);
    // Whether a file stands at sPath once the queued writes of the path are made.
    static bool exists(const QString& sPath);
    // As write(), for a step that goes on only once its file is written: done(bWritten, bDiskFull) tells how
    // the write ended. Where the write is queued, done comes back queued to pReceiver's thread once it was
    // made (never once pReceiver is gone), and a failure shows no box of its own: it is done's to tell.
    // Elsewhere the file is written at once and done is called before this returns.
    static void writeThen(const QString& sPath, const QByteArray& bytes, QObject* pReceiver,
                          const std::function<void(bool bWritten, bool bDiskFull)>& done);

private:
    static bool joinsQueue(const QString& sPath);
    static bool replaceNow(const QString& sPath, const QByteArray& bytes, bool bPrivate, QString* pError);
    static bool removeNow(const QString& sPath, QString* pError);
    static bool replace(const QString& sPath, const QByteArray& bytes, bool bPrivate, QString* pError);
    static qint64 laterThanOld(const QString& sPath);
};
