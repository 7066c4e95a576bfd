#include "SafeFile.h"

#include "DiskFailure.h"
#include "DiskFullWatch.h"
#include "DiskWriteQueue.h"
#include "platform/NoFollowFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace
{
const int PRIVATE_MODE = 0600;

// A write the window queued failed: the disk's box, as for any file of ours the disk did not take.
void tellDisk(const QString&)
{
    DiskFailure::tell();
}
} // namespace

bool SafeFile::write(const QString& sPath, const QByteArray& bytes, QString* pError)
{
    return replace(sPath, bytes, false, pError);
}

bool SafeFile::writePrivate(const QString& sPath, const QByteArray& bytes, QString* pError)
{
    return replace(sPath, bytes, true, pError);
}

// A reader that caches a file by its size and time (the settings library does) must notice every
// replacement, also one of the same size within the same millisecond. The time is always set here: the
// file system stamps files by a clock that moves in steps of several milliseconds, so a new file can carry
// the old one's time even though the wall clock has moved on.
qint64 SafeFile::laterThanOld(const QString& sPath)
{
    QDateTime newTime = QDateTime::currentDateTime();
    const QFileInfo old(sPath);
    if (old.exists() && old.lastModified() >= newTime)
        newTime = old.lastModified().addMSecs(1);
    return newTime.toMSecsSinceEpoch();
}

// The window's thread hands the write to the queue and goes on. Another thread writes at once, unless the
// window queued a write of the same file: then its write joins the queue behind it, so it neither overtakes
// that write nor waits for the disk (a work list rewritten inside a device call's bound, say).
bool SafeFile::joinsQueue(const QString& sPath)
{
    return DiskWriteQueue::takesThisThread() ||
           (!DiskWriteQueue::isWriterThread() && DiskWriteQueue::pending(sPath) != DiskWriteQueue::NONE);
}

bool SafeFile::replace(const QString& sPath, const QByteArray& bytes, bool bPrivate, QString* pError)
{
    if (joinsQueue(sPath)) {
        DiskWriteQueue::replace(
            sPath, bytes,
            [sPath, bytes, bPrivate](QString* pWhy) { return replaceNow(sPath, bytes, bPrivate, pWhy); },
            tellDisk);
        return true;
    }
    return replaceNow(sPath, bytes, bPrivate, pError);
}

void SafeFile::writeThen(const QString& sPath, const QByteArray& bytes, QObject* pReceiver,
                         const std::function<void(bool bWritten, bool bDiskFull)>& done)
{
    if (!joinsQueue(sPath)) {
        const DiskFullWatch watch;
        const bool bWritten = replaceNow(sPath, bytes, false, nullptr);
        done(bWritten, watch.seen());
        return;
    }
    const QPointer<QObject> pGuard(pReceiver);
    DiskWriteQueue::replace(
        sPath, bytes,
        [sPath, bytes, pGuard, done](QString* pWhy) {
            const DiskFullWatch watch;
            const bool bWritten = replaceNow(sPath, bytes, false, pWhy);
            const bool bDiskFull = watch.seen();
            // The receiver is looked at on the application's thread only, where it is deleted.
            if (QCoreApplication* pApp = QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    pApp,
                    [pGuard, done, bWritten, bDiskFull] {
                        if (pGuard)
                            done(bWritten, bDiskFull);
                    },
                    Qt::QueuedConnection);
            return bWritten;
        },
        nullptr);
}

bool SafeFile::replaceNow(const QString& sPath, const QByteArray& bytes, bool bPrivate, QString* pError)
{
    const NoFollowFile::Result result = NoFollowFile::replace(
        sPath, bytes, bPrivate ? PRIVATE_MODE : NoFollowFile::KEEP_MODE, laterThanOld(sPath), pError);
    if (result == NoFollowFile::NO_ROOM)
        DiskFullWatch::noteFullDisk();
    return result == NoFollowFile::DONE;
}

bool SafeFile::remove(const QString& sPath)
{
    if (joinsQueue(sPath)) {
        DiskWriteQueue::remove(
            sPath, [sPath](QString* pWhy) { return removeNow(sPath, pWhy); }, tellDisk);
        return true;
    }
    return removeNow(sPath, nullptr);
}

void SafeFile::removeLater(const QString& sPath)
{
    if (!DiskWriteQueue::isStarted()) {
        removeNow(sPath, nullptr);
        return;
    }
    DiskWriteQueue::remove(
        sPath, [sPath](QString* pWhy) { return removeNow(sPath, pWhy); }, nullptr);
}

bool SafeFile::removeNow(const QString& sPath, QString* pError)
{
    QFile file(sPath);
    if (!QFileInfo(sPath).isSymLink() && !file.exists())
        return true;
    if (file.remove())
        return true;
    if (pError)
        *pError = file.errorString();
    return false;
}

bool SafeFile::exists(const QString& sPath)
{
    switch (DiskWriteQueue::pending(sPath)) {
    case DiskWriteQueue::CONTENT:
    case DiskWriteQueue::UNKNOWN:
        return true;
    case DiskWriteQueue::REMOVED:
        return false;
    case DiskWriteQueue::NONE:
        break;
    }
    return QFileInfo::exists(sPath);
}
