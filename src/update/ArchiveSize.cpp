/*
 * Estimates what an archive takes once unpacked by running the archive program's listing and
 * parsing its output. unpackedSize returns the listing's own total, while spaceOnDrive estimates
 * the room on a given drive: each file is rounded up to the volume's allocation unit, and one unit
 * is added per distinct folder. Both go through readListing, which finds the program and runs it
 * bounded in time and output size. Any failure gives -1, and sums saturate instead of wrapping.
 */
#include "ArchiveSize.h"

#include "core/AgentFolders.h"
#include "core/DebugLog.h"
#include "platform/ArchiveTool.h"
#include "platform/ChildProcess.h"
#include "platform/Platform.h"
#include "platform/VolumeInfo.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <QThread>
#include <limits>

namespace
{
// The program's whole output, or false when it does not end well within the limit.
bool runListing(const QString& sProgram, const QString& sArchive, QByteArray* pOutput)
{
    ChildProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(sProgram, ArchiveTool::listArgs(sArchive), QIODevice::ReadOnly);
    // The deadline starts here and bounds the reading loop; waitForStarted gets its own LIMIT_MS
    // on top.
    QDeadlineTimer deadline(ArchiveSize::LIMIT_MS);
    if (!process.waitForStarted(ArchiveSize::LIMIT_MS))
        return false;
    // Waits in short slices, so a helper thread told to stop lets go of a long listing at once.
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired() &&
           !QThread::currentThread()->isInterruptionRequested()) {
        // Each wait lasts between 1 ms and SLICE_MS, so the deadline and the stop request are
        // checked again at least once per slice.
        process.waitForReadyRead(int(qBound<qint64>(1, deadline.remainingTime(), ArchiveSize::SLICE_MS)));
        *pOutput += process.readAllStandardOutput();
        // Output past OUTPUT_LIMIT ends reading while the program still runs, so it is stopped
        // below and the listing fails.
        if (pOutput->size() > ArchiveSize::OUTPUT_LIMIT)
            break;
    }
    // Still running means time, size or a stop request ended the loop; the partial output is never
    // parsed.
    if (process.state() != QProcess::NotRunning) {
        writeLog(1, "[InstallUpdateDialog][getUnzipTotalSize] listing stopped (time, size or stop)");
        process.killGroup();
        process.waitForFinished(ArchiveSize::LIMIT_MS);
        return false;
    }
    *pOutput += process.readAllStandardOutput();
    // A crash or a nonzero exit code fails the listing even when output arrived.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
} // namespace

qint64 ArchiveSize::unpackedSize(const QString& sArchive)
{
    writeLog(1, "[InstallUpdateDialog][getUnzipTotalSize]");
    ArchiveTool::Listing listing;
    const qint64 nSize = readListing(sArchive, &listing) ? listing.nTotal : -1;
    writeLog(1, "[InstallUpdateDialog][getUnzipTotalSize] %s %lld", qUtf8Printable(sArchive), nSize);
    return nSize;
}

bool ArchiveSize::readListing(const QString& sArchive, ArchiveTool::Listing* pListing)
{
    const QString sProgram = Platform::archiveProgram(AgentFolders::programDir());
    if (sProgram.isEmpty() || !QFileInfo(sProgram).isFile()) {
        writeLog(1, "[InstallUpdateDialog][getUnzipTotalSize] 7z.exe/7za not exist");
        return false;
    }
    QByteArray output;
    return runListing(sProgram, sArchive, &output) && ArchiveTool::parseListing(output, pListing);
}

qint64 ArchiveSize::spaceOnDrive(const QString& sArchive, const QString& sDrive)
{
    ArchiveTool::Listing listing;
    if (!readListing(sArchive, &listing))
        return -1;
    VolumeSpace space;
    // With no drive or no answer a default VolumeSpace is used; roundUp leaves sizes unrounded for
    // units of 0 or 1.
    if (sDrive.isEmpty() || !Platform::volumes().volumeSpace(sDrive, &space))
        space = VolumeSpace();
    quint64 nSpace = 0;
    QSet<QString> folders;
    for (const ArchiveTool::Entry& entry : qAsConst(listing.entries)) {
        const QStringList lstFolders = foldersOf(entry);
        for (const QString& sFolder : lstFolders)
            folders.insert(sFolder.toLower());
        if (!entry.bFolder)
            nSpace = addCapped(nSpace, roundUp(quint64(entry.nSize), space.nUnit));
    }
    // One unit per folder, at least one byte each: 3 folders at 4096 add 12288.
    nSpace = addCapped(nSpace, quint64(folders.size()) * qMax<quint64>(1, space.nUnit));
    writeLog(1, "[InstallUpdateDialog][getUnzipTotalSize] %s takes %llu (unit %llu)",
             qUtf8Printable(sArchive), static_cast<unsigned long long>(nSpace),
             static_cast<unsigned long long>(space.nUnit));
    // Clamped so a saturated sum stays a positive qint64.
    return qint64(qMin<quint64>(nSpace, quint64(std::numeric_limits<qint64>::max())));
}

quint64 ArchiveSize::addCapped(quint64 nSum, quint64 nValue)
{
    return nValue > std::numeric_limits<quint64>::max() - nSum ? std::numeric_limits<quint64>::max()
                                                               : nSum + nValue;
}

quint64 ArchiveSize::roundUp(quint64 nBytes, quint64 nUnit)
{
    if (nUnit <= 1)
        return nBytes;
    // Ceiling division, e.g. 8193 bytes at 4096 gives 3 units, 12288 bytes; the check below keeps
    // the multiply from overflowing.
    const quint64 nUnits = nBytes / nUnit + (nBytes % nUnit ? 1 : 0);
    return nUnits > std::numeric_limits<quint64>::max() / nUnit ? std::numeric_limits<quint64>::max()
                                                                : nUnits * nUnit;
}

QStringList ArchiveSize::foldersOf(const ArchiveTool::Entry& entry)
{
    const QStringList parts = QString(entry.sPath).replace('\\', '/').split('/', Qt::SkipEmptyParts);
    QStringList lstFolders;
    QString sFolder;
    // A file's last part is its name: "a/b/c.txt" gives "a" and "a/b", and a file at the root
    // gives none.
    const int nFolders = entry.bFolder ? parts.size() : parts.size() - 1;
    for (int i = 0; i < nFolders; ++i) {
        sFolder += (i ? "/" : "") + parts.at(i);
        lstFolders.append(sFolder);
    }
    return lstFolders;
}
