// The install step of MapFreeUpdateWorker: the listed archives are downloaded, checked and unpacked onto
// the device one by one, kept apart from its service requests and answers.
#include "MapFreeUpdateWorker.h"

#include "DeviceUpdateWorker.h"
#include "MapKind.h"
#include "MapRows.h"
#include "PackageCheck.h"
#include "PackageName.h"
#include "ProcMapXml.h"
#include "RoomCheck.h"
#include "core/AgentFolders.h"
#include "core/AgentTiming.h"
#include "core/DebugLog.h"
#include "core/DeviceSilence.h"
#include "core/EndAsked.h"
#include "core/JsonHelper.h"
#include "core/SafeFile.h"
#include "net/UnzipJob.h"
#include "net/WorkerThread.h"
#include "platform/DeviceCall.h"
#include "platform/DevicePath.h"
#include "platform/DevicePlace.h"
#include "platform/Platform.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <memory>

namespace
{
QString progress(const QString& sFile, const char* szUnzip)
{
    return JsonHelper::fill(R"({"file":"%1","unzip":"%2"})", {sFile, QString::fromLatin1(szUnzip)});
}
} // namespace

void MapFreeUpdateWorker::slotDownloadProcess(qint64 nRead, qint64 nTotal)
{
    writeLog(1, "[MapFreeUpdateWorker][slotDownloadProcess] read:%lld ,total:%lld", nRead, nTotal);
    emit emitStatus(MAP_DOWNLOADPROCESS,
                    JsonHelper::fill(R"({"file":"%1","read":"%2","total":"%3"})",
                                     {m_sFileName, QString::number(nRead), QString::number(nTotal)}));
}

void MapFreeUpdateWorker::slotUnzipProcess(int nValue)
{
    Q_UNUSED(nValue);
}

QString MapFreeUpdateWorker::itemName(const QString& sUrl)
{
    return PackageName::fromUrl(sUrl);
}

bool MapFreeUpdateWorker::isChecksumWaived(const QString& sChecksum)
{
    return sChecksum.compare(QString(32, 'F'), Qt::CaseInsensitive) == 0;
}

bool MapFreeUpdateWorker::checksumMatches(const QByteArray& digest, const QString& sChecksum)
{
    if (isChecksumWaived(sChecksum))
        return true;
    return !digest.isEmpty() && QString::fromLatin1(digest).compare(sChecksum, Qt::CaseInsensitive) == 0;
}

void MapFreeUpdateWorker::installMapFreeUpdate(const QString& sRequest)
{
    writeLog(1, "[RirUdorAdoderOduvez][installMapFreeUpdate]");
    m_sRequest = sRequest;
    parseRequest(sRequest);
    // The device the agent sees decides, never the request's drive text.
    m_sDrive = m_host.driveRoot ? m_host.driveRoot() : QString();
    if (m_sDrive.isEmpty()) {
        writeLog(1, "[RirUdorAdoderOduvez][installMapFreeUpdate] no device drive");
        finish(MAP_REQUESTERROR, "true");
        return;
    }
    m_sDrive = DevicePath::normalizeRoot(m_sDrive);
    // Both lists are read once; each installed row then leaves its list on disk by itself.
    if (!m_maps.load(ProcMapXml::mapListPath()) ||
        !m_devices.load(AgentFolders::tempPath(QStringLiteral("DevDownload.script")))) {
        finish(MAP_REQUESTERROR, "true");
        return;
    }
    if (!checkVersions())
        return;
    countPendingArchives();
    removeStaleParts();
    m_nTries = 0;
    m_nDownload = 0;
    doDownloadUpdate();
}

// A row without a version would be recorded on the device as a version file with an empty version, so
// the install refuses it before anything is fetched or unpacked.
bool MapFreeUpdateWorker::checkVersions()
{
    for (int i = 0; i < m_devices.size(); ++i) {
        if (m_devices.at(i).value(2).trimmed().isEmpty()) {
            m_bDeviceRow = true;
            m_sFileName = itemName(m_devices.at(i).value(4));
            writeLog(1, "[RirUdorAdoderOduvez][installMapFreeUpdate] package without version");
            failItem("E03", "archive refused");
            return false;
        }
    }
    for (int i = 0; i < m_maps.size(); ++i) {
        if (m_maps.at(i).value(MapRows::VERSION).trimmed().isEmpty()) {
            writeLog(1, "[RirUdorAdoderOduvez][installMapFreeUpdate] map without version: %s",
                     qUtf8Printable(MapRows::url(m_maps.at(i))));
            finish(MAP_REQUESTERROR, "true");
            return false;
        }
    }
    return true;
}

QString MapFreeUpdateWorker::deviceItemName(const WorkFile::Row& row)
{
    return itemName(row.value(4));
}

void MapFreeUpdateWorker::countPendingArchives()
{
    m_pendingArchives.clear();
    for (int i = 0; i < m_devices.size(); ++i)
        ++m_pendingArchives[deviceItemName(m_devices.at(i))];
    for (int i = 0; i < m_maps.size(); ++i)
        ++m_pendingArchives[itemName(MapRows::url(m_maps.at(i)))];
}

// Archives of earlier selections: a part or archive in the work folder that no work list names and that
// is older than the current list is left over and goes. One that a listed row names stays, to be resumed
// or verified.
void MapFreeUpdateWorker::removeStaleParts()
{
    QDateTime listed;
    for (const QString& sList : {m_maps.path(), m_devices.path()}) {
        const QFileInfo info(sList);
        if (info.exists() && (!listed.isValid() || info.lastModified() > listed))
            listed = info.lastModified();
    }
    if (!listed.isValid())
        return;
    QSet<QString> named;
    for (const char* szList : {"map.script", "mapdownload.script", "DevDownload.script", "Update.script",
                               "queryaddmapwork.script", "korvoupdate.script"}) {
        QList<WorkFile::Row> rows;
        WorkFile::readRows(AgentFolders::tempPath(QString::fromLatin1(szList)), &rows);
        for (const WorkFile::Row& row : rows)
            named << deviceItemName(row) << itemName(MapRows::url(row));
    }
    const QDir dir(AgentFolders::tempDir());
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& file : files) {
        if (!file.fileName().contains(".zip", Qt::CaseInsensitive) || named.contains(file.fileName()) ||
            file.lastModified() >= listed)
            continue;
        writeLog(1, "[RirUdorAdoderOduvez][removeStaleParts] %s", qUtf8Printable(file.fileName()));
        if (!QFile::remove(file.filePath()))
            writeLog(1, "[RirUdorAdoderOduvez][removeStaleParts] %s stays", qUtf8Printable(file.fileName()));
    }
}

// Each listed archive in turn: a part left from an earlier try is resumed, a complete one is only
// verified, a longer one is fetched anew (the downloader's rule for the row's size). The rows stay in
// the list until they are installed.
void MapFreeUpdateWorker::doDownloadUpdate()
{
    m_eState = DOWNLOADMAP;
    if (m_nDownload >= m_maps.size()) {
        startRoomCheck();
        return;
    }
    m_currentRow = m_maps.at(m_nDownload);
    const QString sUrl = MapRows::url(m_currentRow);
    m_sFileName = itemName(sUrl);
    if (!MapRows::isInstallable(m_currentRow) || m_sFileName.isEmpty()) {
        writeLog(1, "[RirUdorAdoderOduvez][doDownloadUpdate] unusable row for %s", qUtf8Printable(sUrl));
        finish(MAP_REQUESTERROR, "true");
        return;
    }
    m_sDownloadFile = AgentFolders::tempPath(m_sFileName);
    m_sDownloadChecksum = MapRows::checksum(m_currentRow);
    writeLog(1, "[RirUdorAdoderOduvez][doDownloadUpdate] Src:%s,Dst:%s", qUtf8Printable(sUrl),
             qUtf8Printable(m_sDownloadFile));
    dropThread();
    m_pThread = new WorkerThread(this, 60000);
    m_pThread->setDownload(DeviceUpdateWorker::downloadAddress(sUrl), m_sDownloadFile,
                           m_currentRow.value(MapRows::SIZE));
    m_pThread->start();
}

void MapFreeUpdateWorker::downloadDone()
{
    // The digest covers the whole file, a resumed part included, and was worked out while the bytes
    // arrived: the archive is not read again here.
    const bool bMatch = checksumMatches(m_downloadDigest, m_sDownloadChecksum);
    writeLog(1, "[ZeqAgentCtrlMgr][ChkFileCheckSume]file %s filechecksume %s serverchecksume %s ",
             qUtf8Printable(m_sDownloadFile), m_downloadDigest.constData(),
             qUtf8Printable(m_sDownloadChecksum));
    if (!bMatch) {
        // Whatever spoilt it (a stale part, a bad transfer), the next try starts from nothing.
        QFile::remove(m_sDownloadFile);
        if (++m_nTries >= CHECKSUM_TRIES) {
            noteError("E04", "checksum mismatch");
            finish(MAP_REQUESTERROR, "true");
            return;
        }
        doDownloadUpdate();
        return;
    }
    m_nTries = 0;
    ++m_nDownload;
    doDownloadUpdate();
}

// Room: the space every archive takes on the device, against the free space plus the existing files the
// archives overwrite, and the files and folders they make against the volume's free slots. The listings
// run on a helper thread; an archive that cannot be listed whole fails here.
void MapFreeUpdateWorker::startRoomCheck()
{
    QList<RoomCheck::Archive> archives;
    for (int i = 0; i < m_devices.size(); ++i)
        archives.append({deviceItemName(m_devices.at(i)), QString(), m_devices.at(i).value(0) != "AGENT"});
    for (int i = 0; i < m_maps.size(); ++i)
        archives.append({itemName(MapRows::url(m_maps.at(i))), "KORVO/Map/", true});
    m_nDeviceArchives = m_devices.size();
    const QString sProgram = Platform::archiveProgram(AgentFolders::programDir());
    if (!archives.isEmpty() && (sProgram.isEmpty() || !QFileInfo(sProgram).isFile())) {
        m_bDeviceRow = !m_devices.isEmpty();
        failItem("E01", "7z.exe/7za not exist");
        return;
    }
    for (int i = 0; i < archives.size(); ++i) {
        if (archives.at(i).sFile.isEmpty()) {
            m_sFileName.clear();
            m_bDeviceRow = i < m_nDeviceArchives;
            failItem("E03", "archive refused");
            return;
        }
        archives[i].sFile = AgentFolders::tempPath(archives.at(i).sFile);
    }
    delete m_pRoomCheck;
    m_pRoomCheck = new RoomCheck(this);
    connect(m_pRoomCheck, &RoomCheck::finished, this, &MapFreeUpdateWorker::slotRoomChecked);
    m_pRoomCheck->start(m_sDrive, archives, m_host.freeSpace);
}

void MapFreeUpdateWorker::slotRoomChecked()
{
    const int nFailed = m_pRoomCheck->failedIndex();
    const quint64 nNeed = m_pRoomCheck->need();
    const quint64 nCredit = m_pRoomCheck->credit();
    const QString sFailed = m_pRoomCheck->failedArchive();
    const bool bSlots = m_pRoomCheck->enoughFileSlots();
    const bool bSilent = m_pRoomCheck->isSilent();
    const quint64 nFreeSpace = m_pRoomCheck->freeSpace();
    m_pRoomCheck->deleteLater();
    m_pRoomCheck = nullptr;
    if (bSilent) {
        m_bDeviceRow = m_nDeviceArchives > 0;
        m_sFileName.clear();
        deviceSilent();
        return;
    }
    if (nFailed >= 0) {
        m_bDeviceRow = nFailed < m_nDeviceArchives;
        m_sFileName = QFileInfo(sFailed).fileName();
        failItem("E03", "archive refused");
        return;
    }
    const quint64 nFree = nFreeSpace + nCredit;
    writeLog(1, "[RirUdorAdoderOduvez][prepareMapInstall] need %llu free %llu (overwritten %llu)",
             static_cast<unsigned long long>(nNeed), static_cast<unsigned long long>(nFree),
             static_cast<unsigned long long>(nCredit));
    if (nNeed + SPACE_MARGIN < nFree && bSlots) {
        doInstallUpdate();
        return;
    }
    finish(MAP_SIZENOTENOUGH, QString::number(nNeed));
}

void MapFreeUpdateWorker::doInstallUpdate()
{
    writeLog(1, "[RirUdorAdoderOduvez][doInstallUpdate][entry]");
    if (!m_devices.isEmpty()) {
        m_bDeviceRow = true;
        m_currentRow = m_devices.first();
        m_sFileName = deviceItemName(m_currentRow);
        const QString sKind = m_currentRow.value(0);
        if (sKind != "APPLICATION" && sKind != "IMAGE" && sKind != "AGENT") {
            writeLog(1, "[RirUdorAdoderOduvez][doInstallUpdate] unknown package %s", qUtf8Printable(sKind));
            finish(DEVICE_UNZIPERROR);
            return;
        }
        if (stopsForEnd())
            return;
        emit emitStatus(DEVICE_INSTALLPROCESS, progress(m_sFileName, "0"));
        if (sKind == "AGENT")
            startUnzip(AgentFolders::tempDir());
        else
            startDeviceUnzip();
        return;
    }
    emit emitStatus(DEVICE_ITEMINSTALLED, QString());
    if (m_maps.isEmpty()) {
        finishInstall();
        return;
    }
    m_bDeviceRow = false;
    m_currentRow = m_maps.first();
    m_sFileName = itemName(MapRows::url(m_currentRow));
    if (stopsForEnd())
        return;
    emit emitStatus(MAP_INSTALLPROCESS, progress(m_sFileName, "0"));
    startMapUnzip();
}

// A device package unpacks onto the drive root, once the device's top folder is there.
void MapFreeUpdateWorker::startDeviceUnzip()
{
    writeLog(1, "[RirUdorAdoderOduvez][startDeviceUnzip] %s", qUtf8Printable(m_sFileName));
    if (stopsForEnd())
        return;
    if (!driveIsStillTheDevice()) {
        failItem("E05", "device folder missing");
        return;
    }
    const QString sDrive = m_sDrive;
    auto pTop = std::make_shared<QString>();
    askDevice([sDrive, pTop] { *pTop = topFolderOn(sDrive); },
              [this, pTop] {
                  if (pTop->isEmpty()) {
                      failItem("E05", "device folder missing");
                      return;
                  }
                  startUnzip(m_sDrive);
              });
}

// A map unpacks into the device's map folder, made where missing. Its version file's place is looked at
// before the map folder is made, so a device that would refuse it gets nothing.
void MapFreeUpdateWorker::startMapUnzip()
{
    writeLog(1, "[RirUdorAdoderOduvez][startMapUnzip] %s", qUtf8Printable(m_sFileName));
    // The map folder is made on the device below: that is a write too.
    if (stopsForEnd())
        return;
    if (!driveIsStillTheDevice()) {
        failItem("E05", "device folder missing");
        return;
    }
    struct Place {
        bool bSafe = true;
        bool bOk = false;
        QString sMapDir;
        QString sWhy;
    };
    const QString sDrive = m_sDrive;
    const QString sVersion = versionFile();
    auto pPlace = std::make_shared<Place>();
    askDevice(
        [sDrive, sVersion, pPlace] {
            if (topFolderOn(sDrive).isEmpty())
                return;
            pPlace->bSafe = slotIsSafeOn(sDrive, sVersion, &pPlace->sWhy);
            if (pPlace->bSafe)
                pPlace->sMapDir = DevicePath::resolveDir(sDrive, "Korvo/Map", &pPlace->bOk);
        },
        [this, pPlace] {
            if (!pPlace->bSafe) {
                writeLog(1, "[RirUdorAdoderOduvez][doInstallUpdate] %s", qUtf8Printable(pPlace->sWhy));
                failItem("E05", "device folder not safe");
                return;
            }
            if (!pPlace->bOk) {
                failItem("E05", "device folder missing");
                return;
            }
            startUnzip(pPlace->sMapDir);
        });
}

// The archive is checked whole and for members outside the target before anything of it is unpacked.
void MapFreeUpdateWorker::startUnzip(const QString& sDestination)
{
    m_eState = UNZIPMAP;
    m_sUnzipTarget = sDestination;
    const QString sProgram = Platform::archiveProgram(AgentFolders::programDir());
    if (sProgram.isEmpty() || !QFileInfo(sProgram).isFile()) {
        failItem("E01", "7z.exe/7za not exist");
        return;
    }
    delete m_pCheck;
    m_pCheck = new PackageCheck(this);
    connect(m_pCheck, &PackageCheck::finished, this, &MapFreeUpdateWorker::slotPackageChecked);
    // A map whose MD5 matched needs no test pass of its own; a waived checksum and device packages do.
    const bool bTest = m_bDeviceRow || isChecksumWaived(MapRows::checksum(m_currentRow));
    m_pCheck->start(AgentFolders::tempPath(m_sFileName),
                    bTest ? PackageCheck::TEST_AND_LIST : PackageCheck::LIST_ONLY);
}

void MapFreeUpdateWorker::slotPackageChecked(int eResult, int nExitCode)
{
    m_lstMembers = m_pCheck->members();
    m_pCheck->deleteLater();
    m_pCheck = nullptr;
    switch (eResult) {
    case PackageCheck::PASSED:
        break;
    case PackageCheck::NO_PROGRAM:
        failItem("E01", "7z.exe/7za not exist");
        return;
    case PackageCheck::FAILED:
        QFile::remove(AgentFolders::tempPath(m_sFileName));
        failItem(QString("E02-%1").arg(nExitCode), "unzip issue");
        return;
    default:
        QFile::remove(AgentFolders::tempPath(m_sFileName));
        failItem("E03", "archive refused");
        return;
    }
    checkUnzipTarget([this] { startUnpack(); });
}

void MapFreeUpdateWorker::startUnpack()
{
    // The archive's checks took their time: the end may have been asked meanwhile.
    if (stopsForEnd())
        return;
    writeLog(1, "[RirUdorAdoderOduvez][startUnpack] %s", qUtf8Printable(m_sFileName));
    dropThread();
    m_pThread = new WorkerThread(this, 0);
    m_pThread->setUnzip(AgentFolders::tempPath(m_sFileName), m_sUnzipTarget,
                        m_sUnzipTarget == AgentFolders::tempDir() ? UnzipJob::OWN_FOLDER : UnzipJob::DEVICE,
                        m_device.value("uuid"));
    m_pThread->start();
}

void MapFreeUpdateWorker::slotProcFinish(int nExitCode, QProcess::ExitStatus eExitStatus)
{
    writeLog(1, "[MapFreeUpdateWorker][slotProcFinish][Entry] nExitCode :%d", nExitCode);
    // A write whose record could not be made never began: the computer's disk, or a folder of ours, is
    // the cause, and the install tells that, as for a download that found no room.
    const QString sNotRecorded =
        nExitCode == UnzipJob::NOT_RECORDED && m_pThread ? m_pThread->failureResult("true") : QString();
    dropThread();
    if (nExitCode == UnzipJob::NOT_RECORDED) {
        writeLog(1, "[MapFreeUpdateWorker][slotProcFinish] %s: the device write was not recorded",
                 qUtf8Printable(m_sFileName));
        finish(MAP_REQUESTERROR, sNotRecorded.isEmpty() ? QString("true") : sNotRecorded);
        return;
    }
    // A program that moved nothing for the watchdog's bound: most likely the device stopped answering.
    if (nExitCode == UnzipJob::NO_PROGRESS) {
        failItem("E07", "no progress", DeviceSilence::RESULT);
        return;
    }
    if (eExitStatus != QProcess::NormalExit || nExitCode != 0) {
        failItem(QString("E02-%1").arg(nExitCode), "unzip issue");
        return;
    }
    checkUnzipTarget([this] {
        emit emitStatus(isDeviceItem() ? DEVICE_INSTALLPROCESS : MAP_INSTALLPROCESS,
                        progress(m_sFileName, "100"));
        doWriteVerAndReDownload();
    });
}

// The item's version file is written (last, once its unpack ended whole), then its row leaves the work
// list and its archive the work folder, none of it on the window's thread: the version file's sync is a
// device call, and the list's write and the removal of an archive of gigabytes are queued writes of ours.
void MapFreeUpdateWorker::doWriteVerAndReDownload()
{
    writeLog(1, "[MapFreeUpdateWorker ][doWriteVerAndReDownload][entry]");
    const WorkFile::Row& row = m_currentRow;
    QString sText;
    if (m_bDeviceRow) {
        sText = row.value(2) + ";" + QString(row.value(1)).remove('-') + ";" + row.value(3);
    } else {
        sText = row.value(MapRows::VERSION) + ";" + row.value(MapRows::RELEASE_DATE) + ";" +
                row.value(MapRows::SIZE) + ";";
    }
    if (!versionFile().isEmpty() && !driveIsStillTheDevice()) {
        failItem("E05", "version file not written");
        return;
    }
    auto pVersion = std::make_shared<bool>(false);
    const QString sDrive = m_sDrive;
    const QString sVersion = versionFile();
    // Only the device is asked within its bound: the work list and the archive are the computer's, and a
    // busy disk there must not pass for the device's silence. They follow the version file, in this order.
    askDevice([pVersion, sDrive, sVersion,
               sText] { *pVersion = sVersion.isEmpty() || writeVersionOn(sDrive, sVersion, sText); },
              [this, pVersion] {
                  if (!*pVersion) {
                      failItem("E05", "version file not written");
                      return;
                  }
                  if (!(m_bDeviceRow ? m_devices : m_maps).takeFirst()) {
                      failItem("E05", "work list not written");
                      return;
                  }
                  const QString sArchive = archiveToDrop();
                  if (!sArchive.isEmpty())
                      removeArchive(sArchive);
                  doInstallUpdate();
              });
}

// The installed archive, to be removed: it has done its work, unless a row still to install names the
// same file ("" then).
QString MapFreeUpdateWorker::archiveToDrop()
{
    int& nPending = m_pendingArchives[m_sFileName];
    if (--nPending > 0)
        return QString();
    return AgentFolders::tempPath(m_sFileName);
}

void MapFreeUpdateWorker::removeArchive(const QString& sArchive)
{
    SafeFile::removeLater(sArchive);
}

// The version file the current item records itself in, below the drive root; "" for none.
QString MapFreeUpdateWorker::versionFile() const
{
    if (m_bDeviceRow)
        return m_currentRow.value(0) == "APPLICATION" ? QStringLiteral("Korvo/version.app") : QString();
    const QString sName = MapKind::versionFile(MapKind::of(MapRows::notes(m_currentRow)));
    return sName.isEmpty() ? QString() : "Korvo/" + sName;
}

bool MapFreeUpdateWorker::slotIsSafeOn(const QString& sDrive, const QString& sVersion, QString* pWhy)
{
    return sVersion.isEmpty() || DevicePlace::isFileSlot(sDrive, DevicePath::resolve(sDrive, sVersion), pWhy);
}

// Only a regular file or a new name is written: the save replaces a link by a file, but writes to the
// file a link names, which could be one of the computer's.
bool MapFreeUpdateWorker::writeVersionOn(const QString& sDrive, const QString& sRelative,
                                         const QString& sText)
{
    if (topFolderOn(sDrive).isEmpty())
        return false;
    const QString sPath = DevicePath::resolve(sDrive, sRelative);
    QString sWhy;
    if (!DevicePlace::isFileSlot(sDrive, sPath, &sWhy)) {
        writeLog(1, "[RirUdorAdoderOduvez][writeVersionFile] %s", qUtf8Printable(sWhy));
        return false;
    }
    return WorkFile::writeBytes(sPath, sText.toUtf8());
}

// Before the unpack, nothing on the way of a member may lead off the device (the archive program follows
// a folder link); after it, no member may have become a link or landed elsewhere. The version file is
// looked at before the unpack too, so a device that would refuse it gets nothing. The agent's own work
// folder, where the agent package unpacks, is no device. then runs once the target is found safe.
void MapFreeUpdateWorker::checkUnzipTarget(const std::function<void()>& then)
{
    writeLog(1, "[RirUdorAdoderOduvez][checkUnzipTarget] %s", qUtf8Printable(m_sUnzipTarget));
    if (m_sUnzipTarget == AgentFolders::tempDir()) {
        then();
        return;
    }
    struct Verdict {
        bool bSafe = false;
        QString sWhy;
    };
    auto pVerdict = std::make_shared<Verdict>();
    const QString sDrive = m_sDrive;
    const QString sTarget = m_sUnzipTarget;
    const QStringList lstMembers = m_lstMembers;
    const QString sVersion = versionFile();
    askDevice(
        [pVerdict, sDrive, sTarget, lstMembers, sVersion] {
            pVerdict->bSafe = DevicePlace::membersAreSafe(sDrive, sTarget, lstMembers, &pVerdict->sWhy) &&
                              slotIsSafeOn(sDrive, sVersion, &pVerdict->sWhy);
        },
        [this, pVerdict, then] {
            if (pVerdict->bSafe) {
                then();
                return;
            }
            writeLog(1, "[RirUdorAdoderOduvez][unzipTargetIsSafe] %s", qUtf8Printable(pVerdict->sWhy));
            failItem("E05", "device folder not safe");
        });
}

// Whether the install's drive is still the device's: not removed, nor left as the bare mount folder after
// an unmount. Asks the controller only, never the drive.
bool MapFreeUpdateWorker::driveIsStillTheDevice() const
{
    const QString sNow = m_host.driveRoot ? m_host.driveRoot() : QString();
    if (sNow.isEmpty() || DevicePath::normalizeRoot(sNow) != m_sDrive) {
        writeLog(1, "[RirUdorAdoderOduvez][deviceTopFolder] the device's drive is gone");
        return false;
    }
    return true;
}

// The device's top folder ("Korvo", any spelling) on the drive, or "" when there is none. It is never
// created, so nothing lands on the computer's own disk in place of the device. Asks the drive: runs off
// the window's thread.
QString MapFreeUpdateWorker::topFolderOn(const QString& sDrive)
{
    const QString sTop = DevicePath::resolve(sDrive, "Korvo");
    QString sWhy;
    if (!DevicePlace::isFolder(sDrive, sTop, &sWhy)) {
        writeLog(1, "[RirUdorAdoderOduvez][deviceTopFolder] no device folder on %s: %s",
                 qUtf8Printable(sDrive), qUtf8Printable(sWhy));
        return QString();
    }
    return sTop + "/";
}

// Runs work (which asks the device) on a call of its own with the device's bound; answered runs in this
// thread once it returned. A device that does not answer within the bound ends the install as silent.
void MapFreeUpdateWorker::askDevice(std::function<void()> work, std::function<void()> answered)
{
    const quint64 nAsk = ++m_nDeviceAsk;
    const std::function<bool()> call = [work] {
        work();
        return true;
    };
    DeviceCall::ask<bool>(this, m_sDrive, AgentTiming::ms(AgentTiming::DEVICE_CALL), call,
                          [this, nAsk, answered](bool bAnswered, const bool&) {
                              if (nAsk != m_nDeviceAsk)
                                  return; // the answer of a call given up
                              if (bAnswered) {
                                  answered();
                                  return;
                              }
                              writeLog(1, "[RirUdorAdoderOduvez][askDevice] the call did not return within "
                                          "its bound: the device does not answer");
                              deviceSilent();
                          });
}

// The device is read again before the windows hear of the end: they show, and the next check sends, what
// it now holds.
void MapFreeUpdateWorker::finishInstall()
{
    writeLog(1, "[RirUdorAdoderOduvez][finishInstall] %s", qUtf8Printable(m_sFileName));
    if (!m_host.readVersions || !driveIsStillTheDevice()) {
        finish(MAP_INSTALLSUCCESS);
        return;
    }
    struct Read {
        bool bOk = false;
        Worker::DEVINFO info;
    };
    auto pRead = std::make_shared<Read>();
    const QString sDrive = m_sDrive;
    const auto readVersions = m_host.readVersions;
    askDevice([pRead, sDrive, readVersions] { pRead->bOk = readVersions(sDrive, &pRead->info); },
              [this, pRead] {
                  if (pRead->bOk && m_host.versionsRead)
                      m_host.versionsRead(m_sDrive, pRead->info);
                  finish(MAP_INSTALLSUCCESS);
              });
}

// From an end signal on, nothing new is written onto the device (EndAsked): the package written when it
// came has finished with its version file, and the install ends before the next. The rest stays listed,
// its archives stay in the work folder and its version files as they were, so the next check offers it
// again.
bool MapFreeUpdateWorker::stopsForEnd()
{
    if (!EndAsked::isAsked())
        return false;
    writeLog(
        1, "[RirUdorAdoderOduvez][stopsForEnd] the agent is asked to end: %s is not written onto the device",
        qUtf8Printable(m_sFileName));
    finish(isDeviceItem() || m_bDeviceRow ? DEVICE_UNZIPERROR : MAP_UNZIPERROR, EndAsked::RESULT);
    return true;
}

void MapFreeUpdateWorker::deviceSilent()
{
    writeLog(1, "[RirUdorAdoderOduvez][deviceSilent] %s", qUtf8Printable(m_sFileName));
    failItem("E07", "device does not answer", DeviceSilence::RESULT);
}

bool MapFreeUpdateWorker::isDeviceItem() const
{
    return m_sFileName.contains("Rom") || m_sFileName.contains("App");
}

void MapFreeUpdateWorker::failItem(const QString& sCode, const QString& sText, const QString& sResult)
{
    writeLog(1, "[RirUdorAdoderOduvez][failItem] %s: %s %s", qUtf8Printable(m_sFileName),
             qUtf8Printable(sCode), qUtf8Printable(sText));
    noteError(sCode, sText);
    finish(isDeviceItem() || m_bDeviceRow ? DEVICE_UNZIPERROR : MAP_UNZIPERROR, sResult);
}
