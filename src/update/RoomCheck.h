#pragma once

#include "platform/VolumeInfo.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

// Works out, on a helper thread, whether the device has room for the archives of an install: each archive
// is listed by the archive program (bounded in time, see ArchiveSize) and the room its members take on
// the device's volume is summed: each file rounded up to the volume's allocation unit, each folder that
// does not exist yet one unit. Files on the device that an archive overwrites are credited as free room
// by the units they take (names compared without regard to case, as the device's FAT does). Where the
// volume limits the number of files, the new files and folders must fit in its free slots too. Listing a
// multi-gigabyte archive of many files takes too long for the GUI thread, so nothing of it runs there.
// Reports exactly one finished(), queued in the owner's thread, never from inside start(). The listings are
// bounded by the archive program's limit; what asks the device (its free space, the files the archives
// overwrite) is bounded by AgentTiming::DEVICE_CALL from the moment the listings are read: a device that
// does not answer by then ends the check as silent(). Deleting the check stops the helper's listing (the
// program is killed) and reports nothing; a helper left inside a call to the device is never waited for.
class RoomCheck : public QObject
{
    Q_OBJECT

public:
    struct Archive {
        QString sFile;   // the archive in the work folder
        QString sFolder; // where it unpacks, below the drive root ("" for the root itself)
        // Whether it unpacks onto the device: files it overwrites count as free room, folders that exist
        // are not made again.
        bool bCredit;
    };

    explicit RoomCheck(QObject* pParent = nullptr);
    ~RoomCheck() override;

    // freeSpace gives the free bytes of the volume at a drive root; it runs on the helper thread.
    void start(const QString& sDrive, const QList<Archive>& archives,
               std::function<quint64(const QString& sDrive)> freeSpace = {});

    // The outcome, valid once finished() came: the first archive that could not be listed whole (-1 for
    // none), the room the archives take, the room of existing files they overwrite, and whether the
    // volume can hold as many new files and folders as they make.
    int failedIndex() const { return m_nFailed; }
    QString failedArchive() const { return m_sFailed; }
    quint64 need() const { return m_nNeed; }
    quint64 credit() const { return m_nCredit; }
    // What freeSpace gave (0 without one).
    quint64 freeSpace() const { return m_nFree; }
    // True when the device did not answer within the bound.
    bool isSilent() const { return m_bSilent; }
    bool enoughFileSlots() const;

signals:
    void finished();

private:
    struct Outcome {
        int nFailed = -1;
        quint64 nNeed = 0;
        quint64 nCredit = 0;
        quint64 nNewEntries = 0; // files and folders that do not exist yet
        quint64 nFree = 0;
        VolumeSpace space;
        // A folder to make: its room and its slot.
        void addNew(quint64 nFolderSpace);
    };
    struct Shared;
    struct Listings;
    static bool readListings(const QList<Archive>& archives, Listings* pListings);
    static Outcome measure(const QString& sDrive, const QList<Archive>& archives, const Listings& listings);
    void take(const Outcome& outcome, const QList<Archive>& archives);
    void deviceAsked();
    void overrun();

    std::shared_ptr<Shared> m_pShared;
    QPointer<QThread> m_pThread; // deleted by itself once it ends
    QTimer m_bound;
    quint64 m_nFree = 0;
    bool m_bSilent = false;
    QString m_sFailed;
    int m_nFailed = -1;
    quint64 m_nNeed = 0;
    quint64 m_nCredit = 0;
    quint64 m_nNewEntries = 0;
    VolumeSpace m_space;
};
