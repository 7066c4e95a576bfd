#include "RoomCheck.h"

#include "ArchiveSize.h"
#include "core/AgentTiming.h"
#include "core/DebugLog.h"
#include "platform/DevicePath.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QThread>

#include <mutex>

namespace
{
// Finds existing files below one root without regard to letter case (as DevicePath does), listing each
// folder once: an archive of many thousand members asks about the same few folders again and again.
class CaselessLookup
{
public:
    explicit CaselessLookup(const QString& sRoot) : m_sRoot(DevicePath::normalizeRoot(sRoot)) {}

    // What exists at sRelative (a file, a folder, or nothing: exists() false).
    QFileInfo find(const QString& sRelative)
    {
        QString sPath = m_sRoot;
        const QStringList parts = QString(sRelative).replace('\\', '/').split('/', Qt::SkipEmptyParts);
        if (parts.isEmpty())
            return QFileInfo();
        for (int i = 0; i < parts.size(); ++i) {
            const Folder& folder = folderAt(sPath);
            const QString sName = folder.exact.contains(parts.at(i))
                                      ? parts.at(i)
                                      : folder.caseless.value(parts.at(i).toLower());
            if (sName.isEmpty())
                return QFileInfo();
            sPath += sName + (i + 1 < parts.size() ? "/" : "");
        }
        return QFileInfo(sPath);
    }

private:
    // An exact name wins over one that differs only in case.
    struct Folder {
        QSet<QString> exact;
        QHash<QString, QString> caseless;
    };

    const Folder& folderAt(const QString& sFolder)
    {
        auto it = m_folders.find(sFolder);
        if (it == m_folders.end()) {
            Folder folder;
            const QStringList entries = QDir(sFolder).entryList(QDir::AllEntries | QDir::Hidden |
                                                                QDir::System | QDir::NoDotAndDotDot);
            for (const QString& sEntry : entries) {
                folder.exact.insert(sEntry);
                folder.caseless.insert(sEntry.toLower(), sEntry);
            }
            it = m_folders.insert(sFolder, folder);
        }
        return *it;
    }

    QString m_sRoot;
    QHash<QString, Folder> m_folders;
};
} // namespace

// What the helper and its check share: the check while it still wants the outcome.
struct RoomCheck::Shared {
    std::mutex mutex;
    RoomCheck* pCheck = nullptr;

    // Runs call in the check's thread, queued, unless the check was deleted or gave up first.
    void post(const std::function<void(RoomCheck*)>& call)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (RoomCheck* pOwner = pCheck)
            QMetaObject::invokeMethod(
                pOwner, [pOwner, call] { call(pOwner); }, Qt::QueuedConnection);
    }
};

struct RoomCheck::Listings {
    QList<ArchiveTool::Listing> listings;
    int nFailed = -1;
};

RoomCheck::RoomCheck(QObject* pParent) : QObject(pParent)
{
    m_bound.setSingleShot(true);
    connect(&m_bound, &QTimer::timeout, this, &RoomCheck::overrun);
}

RoomCheck::~RoomCheck()
{
    m_bound.stop();
    if (m_pShared) {
        std::lock_guard<std::mutex> lock(m_pShared->mutex);
        m_pShared->pCheck = nullptr;
    }
    // A listing ends at once; a helper inside a call to a device that stopped answering is left to it.
    if (m_pThread)
        m_pThread->requestInterruption();
}

void RoomCheck::start(const QString& sDrive, const QList<Archive>& archives,
                      std::function<quint64(const QString& sDrive)> freeSpace)
{
    writeLog(1, "[RoomCheck][start] %d archives", archives.size());
    m_pShared = std::make_shared<Shared>();
    m_pShared->pCheck = this;
    const std::shared_ptr<Shared> pShared = m_pShared;
    m_pThread = QThread::create([sDrive, archives, freeSpace, pShared] {
        Listings listings;
        if (!readListings(archives, &listings)) {
            Outcome outcome;
            outcome.nFailed = listings.nFailed;
            pShared->post([outcome, archives](RoomCheck* pCheck) { pCheck->take(outcome, archives); });
            return;
        }
        pShared->post([](RoomCheck* pCheck) { pCheck->deviceAsked(); });
        Outcome outcome = measure(sDrive, archives, listings);
        if (freeSpace)
            outcome.nFree = freeSpace(sDrive);
        pShared->post([outcome, archives](RoomCheck* pCheck) { pCheck->take(outcome, archives); });
    });
    // Deleted once it ends, however long after the check.
    connect(m_pThread, &QThread::finished, m_pThread, &QObject::deleteLater);
    m_pThread->start();
}

void RoomCheck::deviceAsked()
{
    writeLog(1, "[RoomCheck][deviceAsked] the listings are read: the device is asked");
    m_bound.start(AgentTiming::ms(AgentTiming::DEVICE_CALL));
}

void RoomCheck::overrun()
{
    writeLog(1, "[RoomCheck][overrun] the device does not answer");
    {
        std::lock_guard<std::mutex> lock(m_pShared->mutex);
        m_pShared->pCheck = nullptr;
    }
    m_pThread = nullptr; // left to itself
    m_bSilent = true;
    emit finished();
}

void RoomCheck::take(const Outcome& outcome, const QList<Archive>& archives)
{
    m_bound.stop();
    m_pThread = nullptr; // it ends by itself now
    m_nFailed = outcome.nFailed;
    m_sFailed = outcome.nFailed >= 0 ? archives.at(outcome.nFailed).sFile : QString();
    m_nNeed = outcome.nNeed;
    m_nCredit = outcome.nCredit;
    m_nNewEntries = outcome.nNewEntries;
    m_space = outcome.space;
    m_nFree = outcome.nFree;
    emit finished();
}

// The archives' listings, read before the device is asked anything: they take as long as the archive
// program needs, which is bounded by its own limit.
bool RoomCheck::readListings(const QList<Archive>& archives, Listings* pListings)
{
    for (int i = 0; i < archives.size(); ++i) {
        ArchiveTool::Listing listing;
        if (QThread::currentThread()->isInterruptionRequested() ||
            !ArchiveSize::readListing(archives.at(i).sFile, &listing)) {
            pListings->nFailed = i;
            return false;
        }
        pListings->listings.append(listing);
    }
    return true;
}

RoomCheck::Outcome RoomCheck::measure(const QString& sDrive, const QList<Archive>& archives,
                                      const Listings& listings)
{
    Outcome outcome;
    if (!Platform::volumes().volumeSpace(sDrive, &outcome.space)) {
        // The free space of a volume that cannot be asked is not known either, and that refuses the
        // install; the sizes count as bytes meanwhile.
        writeLog(1, "[RoomCheck][measure] the volume's allocation unit is unknown");
        outcome.space = VolumeSpace();
    }
    const quint64 nUnit = qMax<quint64>(1, outcome.space.nUnit);
    CaselessLookup device(sDrive);
    // Folders counted so far, by their place on the device without regard to case; those an archive
    // makes off the device (the agent's own package) are counted per archive.
    QSet<QString> deviceFolders;
    for (int i = 0; i < archives.size(); ++i) {
        const Archive& archive = archives.at(i);
        const ArchiveTool::Listing& listing = listings.listings.at(i);
        QSet<QString> ownFolders;
        QSet<QString>& folders = archive.bCredit ? deviceFolders : ownFolders;
        for (const ArchiveTool::Entry& entry : qAsConst(listing.entries)) {
            // A member that would leave the target is never looked up: unpacking refuses it anyway.
            const bool bLookUp = archive.bCredit && !ArchiveTool::leavesTarget(entry);
            ArchiveTool::Entry placed = entry;
            placed.sPath = archive.sFolder + entry.sPath;
            const QStringList lstFolders = ArchiveSize::foldersOf(placed);
            for (const QString& sFolder : lstFolders) {
                if (folders.contains(sFolder.toLower()))
                    continue;
                folders.insert(sFolder.toLower());
                if (!bLookUp || !device.find(sFolder).isDir())
                    outcome.addNew(nUnit);
            }
            if (entry.bFolder)
                continue;
            outcome.nNeed =
                ArchiveSize::addCapped(outcome.nNeed, ArchiveSize::roundUp(quint64(entry.nSize), nUnit));
            const QFileInfo existing = bLookUp ? device.find(placed.sPath) : QFileInfo();
            if (existing.isFile())
                outcome.nCredit = ArchiveSize::addCapped(
                    outcome.nCredit, ArchiveSize::roundUp(quint64(qMax<qint64>(0, existing.size())), nUnit));
            else
                ++outcome.nNewEntries;
        }
    }
    writeLog(1, "[RoomCheck][measure] %d archives: need %llu, overwritten %llu, %llu new files and folders",
             archives.size(), static_cast<unsigned long long>(outcome.nNeed),
             static_cast<unsigned long long>(outcome.nCredit),
             static_cast<unsigned long long>(outcome.nNewEntries));
    return outcome;
}

void RoomCheck::Outcome::addNew(quint64 nFolderSpace)
{
    nNeed = ArchiveSize::addCapped(nNeed, nFolderSpace);
    ++nNewEntries;
}

bool RoomCheck::enoughFileSlots() const
{
    if (!m_space.bFileLimit || m_nNewEntries <= m_space.nFreeFiles)
        return true;
    writeLog(1, "[RoomCheck] %llu new files and folders, %llu can be made",
             static_cast<unsigned long long>(m_nNewEntries),
             static_cast<unsigned long long>(m_space.nFreeFiles));
    return false;
}
