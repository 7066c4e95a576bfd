#include "SyncWorker.h"

#include "PreSyncWorker.h"
#include "ProcSyncListXml.h"
#include "ProcSyncResponseXml.h"
#include "SyncDeviceWork.h"
#include "SyncEnvelopes.h"
#include "SyncLeftBehind.h"
#include "SyncScript.h"
#include "SyncTransfer.h"
#include "core/AgentFolders.h"
#include "core/AgentTiming.h"
#include "core/DebugLog.h"
#include "core/DeviceSilence.h"
#include "core/DiskFullWatch.h"
#include "core/JsonHelper.h"
#include "core/Worker.h"
#include "net/SoapEnvelopes.h"
#include "net/WorkerThread.h"
#include "platform/DeviceCall.h"
#include "platform/DevicePath.h"
#include "platform/DevicePlace.h"
#include "platform/Platform.h"
#include "platform/VolumeInfo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace
{
QByteArray utf8(const QString& sText)
{
    return sText.toUtf8();
}
} // namespace

SyncWorker::SyncWorker(QObject* pParent)
    : QObject(pParent), m_sUrl(SoapEnvelopes::serviceAddress()),
      m_sResponseFile(AgentFolders::tempPath("syncwork.xml")), m_sTempPath(AgentFolders::tempDir())
{
    Worker::registerMetaTypes();
    m_deviceWatch.setInterval(AgentTiming::ms(AgentTiming::DEVICE_CALL));
    connect(&m_deviceWatch, &QTimer::timeout, this, &SyncWorker::probeDevice);
    connect(&m_preparationWatch, &QTimer::timeout, this, &SyncWorker::checkPreparation);
}

// Nothing here waits for a thread that may be inside a call to the device: the preparation thread and a
// transfer are told to stop and left to end by themselves.
SyncWorker::~SyncWorker()
{
    writeLog(1, "[SyncWorker][~SyncWorker]");
    m_pGivenUp->store(true);
    leaveThreads();
    // Only a download that did not complete leaves its name here: never keep half a track on the device.
    if (!m_sDownloadFile.isEmpty()) {
        writeLog(1, "[SyncWorker][~SyncWorker] remove %s", utf8(m_sDownloadFile).constData());
        const QString sPart = m_sDownloadFile;
        DeviceCall::leave(deviceKey(), [sPart] {
            if (QFile::exists(sPart))
                QFile::remove(sPart);
        });
    }
}

void SyncWorker::leaveThreads()
{
    m_deviceWatch.stop();
    m_preparationWatch.stop();
    if (m_pPreSyncWorker) {
        // It checks this flag between frames and files, and then emits nothing.
        m_pPreSyncWorker->requestAbort();
        disconnect(m_pPreSyncWorker, nullptr, this, nullptr);
        leaveThread(m_pPreSyncWorker);
        m_pPreSyncWorker = nullptr;
    }
    if (m_pTransfer) {
        // The transfer ends with its thread's loop; a late netFinish reaches no worker.
        m_pTransfer->leave();
        m_pTransfer = nullptr;
    }
}

void SyncWorker::leaveThread(QThread* pThread)
{
    writeLog(1, "[SyncWorker][leaveThread] left to end by itself");
    connect(pThread, &QThread::finished, pThread, &QObject::deleteLater);
    if (pThread->isFinished())
        pThread->deleteLater();
}

QString SyncWorker::deviceKey() const
{
    return m_bSerialDev ? m_sDrive : DevicePath::normalizeRoot(m_sDrive);
}

template <typename T> void SyncWorker::onDevice(std::function<T()> work, std::function<void(const T&)> then)
{
    DeviceCall::ask<T>(this, deviceKey(), AgentTiming::ms(AgentTiming::DEVICE_CALL), work,
                       [this, then](bool bAnswered, const T& value) {
                           if (m_bSilent)
                               return; // the sync has ended already
                           if (!bAnswered) {
                               endSilent();
                               return;
                           }
                           then(value);
                       });
}

// While a route download works on the drive, the drive is asked now and then whether it still answers: the
// download's thread itself cannot tell.
void SyncWorker::watchDevice(bool bWatch)
{
    writeLog(1, "[SyncWorker][watchDevice] %d", int(bWatch));
    if (bWatch && !m_bSerialDev)
        m_deviceWatch.start();
    else
        m_deviceWatch.stop();
}

void SyncWorker::probeDevice()
{
    if (m_bProbing)
        return;
    m_bProbing = true;
    const QString sDrive = DevicePath::normalizeRoot(m_sDrive);
    onDevice<bool>([sDrive] { return QFileInfo::exists(sDrive); },
                   [this](const bool&) { m_bProbing = false; });
}

// The preparation's calls into the drive run on its own threads, which a silent drive holds for good. Its
// count of answers tells: none for the bound is the drive's silence, as for any other call into it. A look
// at the drive's root could not tell, since a FAT drive may answer it from the kernel's cache. While the
// preparation writes its own files the drive is not asked, and the bound starts anew once it is again.
void SyncWorker::watchPreparation(bool bWatch)
{
    writeLog(1, "[SyncWorker][watchPreparation] %d", int(bWatch));
    if (!bWatch || m_bSerialDev || !m_pPreSyncWorker) {
        m_preparationWatch.stop();
        return;
    }
    m_nAnswersSeen = m_pPreSyncWorker->answered();
    m_sinceAnswer.start();
    m_preparationWatch.start(qMax(1, AgentTiming::ms(AgentTiming::DEVICE_CALL) / PREPARATION_LOOKS));
}

void SyncWorker::checkPreparation()
{
    if (!m_pPreSyncWorker)
        return;
    const quint64 nAnswers = m_pPreSyncWorker->answered();
    // Only the time inside the drive counts: the preparation's writes wait for the computer's disk.
    if (nAnswers != m_nAnswersSeen || m_pPreSyncWorker->onOwnDisk()) {
        m_nAnswersSeen = nAnswers;
        m_sinceAnswer.restart();
        return;
    }
    if (m_sinceAnswer.elapsed() >= AgentTiming::ms(AgentTiming::DEVICE_CALL))
        endSilent();
}

// The device stopped answering: the sync ends now, whatever of it still waits on the device, and the box
// tells the rider to plug the device in again.
void SyncWorker::endSilent()
{
    writeLog(1, "[SyncWorker][endSilent] the device does not answer");
    m_bSilent = true;
    m_pGivenUp->store(true);
    leaveThreads();
    m_eJob = JOB_NONE;
    emit emitStatus(SYNC_PARTIALERROR, DeviceSilence::RESULT);
}

// ---- check ----

void SyncWorker::checkSync(const QString& sRequest)
{
    m_nMode = 0;
    m_sRequest = sRequest;
    const QVariantMap request = JsonHelper().parse(sRequest);
    m_bSerialDev = request.value("type").toString() == QLatin1String("100");
    m_sDrive = request.value("mount").toString();
    doCheckSyn(m_sRequest);
}

void SyncWorker::doCheckSyn(const QString& sRequest)
{
    m_pPreSyncWorker = new PreSyncWorker(sRequest, nullptr);
    connect(m_pPreSyncWorker, &PreSyncWorker::emitPreSync, this, &SyncWorker::preSyncFinish);
    m_pPreSyncWorker->start();
    watchPreparation(true);
    writeLog(1, "[SyncWorker][doCheckSyn][End]");
}

void SyncWorker::preSyncFinish(bool bSuccess, QString sSync)
{
    const bool bDiskFull = m_pPreSyncWorker && m_pPreSyncWorker->diskFull();
    watchPreparation(false);
    delete m_pPreSyncWorker; // it has emitted its one result and is ending, with nothing left on the device
    m_pPreSyncWorker = nullptr;
    writeLog(1, "[SyncWorker][preSyncFinish]");
    if (!bSuccess) {
        failSync(bDiskFull);
        return;
    }
    auto* pTransfer = new SyncTransfer(this);
    pTransfer->thread()->setRequest(m_sUrl, sSync, m_sResponseFile, true);
    startJob(JOB_CHECK, pTransfer);
}

void SyncWorker::finishCheck(bool bSuccess, bool bDiskFull)
{
    DebugLog::exportFile(m_sResponseFile);
    DiskFullWatch watch;
    QString sResult;
    if (!bSuccess || !procSyncList(&sResult)) {
        failSync(bDiskFull || watch.seen());
        return;
    }
    // With nothing to do the box ends at once with success: rides left behind must say otherwise.
    const QString sNothing = JsonHelper::object({{"records", "0"}, {"tracks", "0"}, {"delete", "0"}});
    if (sResult == sNothing && SyncLeftBehind(m_sTempPath).count() > 0) {
        writeLog(1, "[SyncWorker][finishCheck] nothing to sync, but rides were left behind");
        emit emitStatus(SYNC_PARTIALERROR, QString());
        return;
    }
    emit emitStatus(SYNC_CHECKSUCCESS, sResult);
}

bool SyncWorker::procSyncList(QString* pResult)
{
    ProcSyncListXml reader;
    if (!reader.open(m_sResponseFile))
        return false;
    const int nTracks = m_bSerialDev ? 0 : reader.m_nDownloadCount;
    *pResult = JsonHelper::object({{"records", QString::number(reader.m_nUploadCount)},
                                   {"tracks", QString::number(nTracks)},
                                   {"delete", QString::number(reader.m_nDeleteCount)}});
    return true;
}

// ---- queue ----

bool SyncWorker::synclist(const QString& sRequest)
{
    m_nMode = 1;
    m_sRequest = sRequest;
    writeLog(1, "[SyncWorker][doSynclist]Request:%s", utf8(sRequest).constData());
    const QVariantMap request = JsonHelper().parse(sRequest);
    m_sDrive = request.value("drive").toString();
    m_bSerialDev = request.value("type").toString() == QLatin1String("100");
    m_bKeptHistory = request.value("kept").toString() != QLatin1String("false");
    m_sSession = request.value("session").toString();
    m_sUser = request.value("user").toString();
    runQueue();
    return true;
}

void SyncWorker::runQueue()
{
    const QPointer<SyncWorker> self(this);
    // Steps without a job follow one another here; a step that starts a job returns, and its netFinish
    // comes back to this loop.
    for (;;) {
        QList<WorkFile::Row> rows;
        DiskFullWatch watch;
        if (!readList(&rows)) {
            writeLog(1, "[SyncWorker][doSynclist] work list unusable");
            failSync(watch.seen());
            return;
        }
        reportProgress(rows);
        if (!self)
            return; // stopped by the receiver of the progress report
        if (rows.isEmpty()) {
            finishQueue();
            return;
        }
        if (runStep(rows.first()) != STEP_NEXT)
            return;
    }
}

// The list is done. Anything this sync left on the device or the service (the check's part included)
// makes the end partial: the box then says so and offers a new sync instead of "done".
void SyncWorker::finishQueue()
{
    const int nLeft = qMax(SyncLeftBehind(m_sTempPath).count(), m_nLeft);
    if (nLeft > 0) {
        const bool bOnlyRefused = nLeft == m_nRefused;
        writeLog(1, "[SyncWorker][doSynclist] %d left behind, %d of them refused uploads", nLeft, m_nRefused);
        if (m_bCorruption)
            writeLog(1, "[SyncWorker][doSynclist]SYNC_CORRUPTION");
        emit emitStatus(bOnlyRefused ? SYNC_UPLOADERROR : SYNC_PARTIALERROR, QString());
        return;
    }
    if (m_bCorruption) {
        writeLog(1, "[SyncWorker][doSynclist]SYNC_CORRUPTION");
        emit emitStatus(SYNC_CORRUPTION, "true");
    } else {
        emit emitStatus(SYNC_SUCCESS, QString());
    }
}

bool SyncWorker::readList(QList<WorkFile::Row>* pRows)
{
    const QString sPath = SyncScript::path();
    if (!WorkFile::exists(sPath))
        return WorkFile::writeRows(sPath, {});
    return WorkFile::readRows(sPath, pRows);
}

void SyncWorker::reportProgress(const QList<WorkFile::Row>& rows)
{
    int nRecords = 0;
    int nTracks = 0;
    for (const WorkFile::Row& row : rows) {
        nRecords += SyncScript::isUpload(row) ? 1 : 0;
        nTracks += SyncScript::isDownload(row) ? 1 : 0;
    }
    if (m_bSerialDev)
        nTracks = 0;
    emit emitStatus(SYNC_PROCESS, JsonHelper::object({{"records", QString::number(nRecords)},
                                                      {"tracks", QString::number(nTracks)}}));
}

SyncWorker::Step SyncWorker::runStep(const WorkFile::Row& row)
{
    if (SyncScript::isUpload(row))
        return stepUpload(row);
    if (SyncScript::isDownload(row))
        return stepDownload(row);
    if (SyncScript::isDelete(row))
        return stepDelete(row);
    return leaveLine(SyncScript::kind(row), "a work-list line of an unknown kind");
}

SyncWorker::Step SyncWorker::dropLine(const char* szWhy)
{
    writeLog(1, "[SyncWorker][doSynclist] drop line: %s", szWhy);
    DiskFullWatch watch;
    WorkFile::Row first;
    if (WorkFile::takeFirstRow(SyncScript::path(), &first))
        return STEP_NEXT;
    // A list that cannot be rewritten would run the same line for ever.
    failSync(watch.seen());
    return STEP_END;
}

// A failure of the computer's own disk is told as what it is: the service may well have answered every
// request, and nothing is lost (the line that could not be finished stays in the list).
void SyncWorker::failSync(bool bDiskFull)
{
    if (bDiskFull) {
        writeLog(1, "[SyncWorker][doSynclist] the computer's disk is full");
        emit emitStatus(SYNC_DISKFULL, QString());
        return;
    }
    emit emitStatus(SYNC_NETERROR, QString());
}

// The line's work was not done: it is named in the sync's list of things left behind and the queue goes on
// with the next line.
SyncWorker::Step SyncWorker::leaveLine(const QString& sName, const QString& sReason)
{
    ++m_nLeft;
    DiskFullWatch watch;
    if (!SyncLeftBehind(m_sTempPath).add(sName, sReason) && watch.seen()) {
        // What is not named there would be forgotten: the line stays for the next sync.
        failSync(true);
        return STEP_END;
    }
    return dropLine("left behind");
}

SyncWorker::Step SyncWorker::stepUpload(const WorkFile::Row& row)
{
    writeLog(1, "[SyncWorker][doSynclist]upload");
    m_sWhyNot.clear();
    if (doSyncUpload(m_sSession, m_sUser, SyncScript::hash(row)))
        return STEP_WAIT;
    const QString sName = m_sUploadLocation.isEmpty() ? SyncScript::hash(row) : m_sUploadLocation;
    return leaveLine(sName, "not uploaded: " + m_sWhyNot);
}

SyncWorker::Step SyncWorker::stepDownload(const WorkFile::Row& row)
{
    if (m_bSerialDev)
        return dropLine("the serial family takes no route tracks");
    const QString sTitle = SyncScript::title(row);
    const QString sUrl = SyncScript::address(row);
    if (!SyncScript::isWebAddress(sUrl))
        return leaveLine(sTitle, "route not fetched: its address is not http or https");
    const QString sDrive = m_sDrive;
    const std::shared_ptr<std::atomic<bool>> pGivenUp = m_pGivenUp;
    onDevice<SyncDeviceWork::RoutePlace>(
        [sDrive, sTitle, pGivenUp] {
            const SyncDeviceWork::RoutePlace place = SyncDeviceWork::placeRoute(sDrive, sTitle);
            // The sync ended (silent, or stopped) before the drive answered: nobody fetches into the
            // temporary file made now.
            if (place.eOutcome == SyncDeviceWork::RoutePlace::PLACE_OK && pGivenUp->load())
                SyncDeviceWork::dropPart(place.sFile);
            return place;
        },
        [this, sTitle, sUrl](const SyncDeviceWork::RoutePlace& place) {
            takeRoutePlace(place, sTitle, sUrl);
        });
    return STEP_WAIT;
}

void SyncWorker::takeRoutePlace(const SyncDeviceWork::RoutePlace& place, const QString& sTitle,
                                const QString& sUrl)
{
    Step eNext = STEP_END;
    switch (place.eOutcome) {
    case SyncDeviceWork::RoutePlace::PLACE_GONE:
        eNext = leaveLine(sTitle, "route not fetched: the drive has gone");
        break;
    case SyncDeviceWork::RoutePlace::PLACE_FULL:
        emit emitStatus(SYNC_SIZENOTENOUGH, "true");
        writeLog(1, "[SyncWorker][doSynclist] out of memory");
        return;
    case SyncDeviceWork::RoutePlace::PLACE_NONE:
        eNext = leaveLine(sTitle, "route not fetched: no place for it in Korvo/Tracks");
        break;
    case SyncDeviceWork::RoutePlace::PLACE_REFUSED:
        eNext = leaveLine(sTitle, "route not fetched: " + place.sWhy);
        break;
    case SyncDeviceWork::RoutePlace::PLACE_OK:
        m_sTrackFile = place.sFile;
        m_sTrackTitle = sTitle;
        writeLog(1, "[SyncWorker][doSynclist]download");
        syncdownload(sUrl, partFileName(place.sFile));
        return;
    }
    if (eNext == STEP_NEXT)
        runQueue();
}

SyncWorker::Step SyncWorker::stepDelete(const WorkFile::Row& row)
{
    writeLog(1, "[SyncWorker][doSynclist]delete");
    const QString sHash = SyncScript::hash(row);
    const RcfLookup::Node* pNode = loadCatalogue() ? m_catalogue.find(sHash) : nullptr;
    if (!pNode)
        writeLog(1, "[SyncWorker][doDeleteSync] no ride with this hash");
    const QString sLocation = pNode ? pNode->sLocation : QString();
    removeRideThen(sLocation, [this, sHash](SyncDeviceWork::Removal eRemoval) {
        if (eRemoval == SyncDeviceWork::REMOVAL_DRIVE_GONE)
            return leaveLine(sHash, "not deleted: the drive has gone");
        if (eRemoval == SyncDeviceWork::REMOVAL_KEPT)
            return leaveLine(sHash, "not deleted: the ride's files could not be removed");
        return dropLine("done");
    });
    return STEP_WAIT;
}

void SyncWorker::removeRideThen(const QString& sLocation,
                                const std::function<Step(SyncDeviceWork::Removal)>& next)
{
    writeLog(1, "[SyncWorker][removeRideThen] %s", utf8(sLocation).constData());
    const QString sDrive = m_sDrive;
    const bool bSerial = m_bSerialDev;
    onDevice<int>(
        [sDrive, bSerial, sLocation] { return int(SyncDeviceWork::removeRide(sDrive, bSerial, sLocation)); },
        [this, next](const int& nRemoval) {
            if (next(SyncDeviceWork::Removal(nRemoval)) == STEP_NEXT)
                runQueue();
        });
}

void SyncWorker::startJob(Job eJob, SyncTransfer* pTransfer)
{
    m_eJob = eJob;
    m_pTransfer = pTransfer;
    m_pTransfer->thread()->start();
    watchDevice(eJob == JOB_DOWNLOAD);
}

void SyncWorker::netFinish(bool bSuccess)
{
    if (m_bSilent)
        return;
    WorkerThread* pThread = m_pTransfer ? m_pTransfer->thread() : nullptr;
    const bool bFileFailed = pThread && pThread->downloadFileFailed();
    // The answer or the route could not be written: a full disk, no failure of the Internet.
    const bool bDiskFull = !bSuccess && pThread && pThread->diskFull();
    watchDevice(false);
    // It has sent its one result and is done with the device; it goes once this report has returned.
    if (m_pTransfer)
        m_pTransfer->deleteLater();
    m_pTransfer = nullptr;
    const Job eJob = m_eJob;
    m_eJob = JOB_NONE;
    if (eJob == JOB_CHECK) {
        finishCheck(bSuccess, bDiskFull);
        return;
    }
    if (eJob == JOB_DOWNLOAD) {
        SyncDeviceWork::RouteJob job;
        job.sDrive = m_sDrive;
        job.sPart = m_sDownloadFile;
        job.sTrackFile = m_sTrackFile;
        job.sTitle = m_sTrackTitle;
        job.bSuccess = bSuccess;
        job.bFileFailed = bFileFailed;
        job.bDiskFull = bDiskFull;
        onDevice<SyncDeviceWork::RouteEnd>(
            [job] { return SyncDeviceWork::settleRoute(job); },
            [this, bDiskFull](const SyncDeviceWork::RouteEnd& end) { takeRouteEnd(end, bDiskFull); });
        return;
    }
    if (eJob == JOB_UPLOAD && bSuccess) {
        if (finishUpload() == STEP_NEXT)
            runQueue();
        return;
    }
    writeLog(1, "[SyncWorker][netFinish] fail ");
    failSync(bDiskFull);
}

void SyncWorker::takeRouteEnd(const SyncDeviceWork::RouteEnd& end, bool bDiskFull)
{
    Step eNext = STEP_END;
    switch (end.eOutcome) {
    case SyncDeviceWork::RouteEnd::END_FULL:
        writeLog(1, "[SyncWorker][netFinish] out of memory");
        emit emitStatus(SYNC_SIZENOTENOUGH, "true");
        return;
    case SyncDeviceWork::RouteEnd::END_FAILED:
        writeLog(1, "[SyncWorker][netFinish] fail ");
        failSync(bDiskFull);
        return;
    case SyncDeviceWork::RouteEnd::END_WRITTEN:
        writeLog(1, "[SyncWorker][netFinish] route written: %s", utf8(end.sTrackFile).constData());
        m_sDownloadFile.clear();
        eNext = dropLine("done");
        break;
    case SyncDeviceWork::RouteEnd::END_LEFT:
        m_sDownloadFile.clear();
        eNext = leaveLine(m_sTrackTitle, "route not written: " + end.sWhy);
        break;
    }
    if (eNext == STEP_NEXT)
        runQueue();
}

// An upload the service did not confirm leaves the ride on the device; the queue goes on with the others.
SyncWorker::Step SyncWorker::finishUpload()
{
    if (!confirmUpload()) {
        ++m_nRefused;
        return leaveLine(m_sUploadLocation,
                         "the service did not confirm the upload; the ride stays on the device");
    }
    if (m_bKeptHistory)
        return dropLine("done");
    writeLog(1, "[SyncWorker][doSynclist]delete from Setting");
    // Uploaded: the line goes whatever the removal finds.
    removeRideThen(m_sUploadLocation, [this](SyncDeviceWork::Removal) { return dropLine("done"); });
    return STEP_WAIT;
}

bool SyncWorker::confirmUpload()
{
    ProcSyncResponseXml answer;
    if (!answer.open(m_sResponseFile)) {
        writeLog(1, "[SyncWorker][netFinish] no upload answer");
        return false;
    }
    if (answer.m_sResult == QLatin1String("SUCCESS:S0006")) {
        writeLog(1, "[SyncWorker][netFinish]SUCCESS:S0006");
        m_bCorruption = true;
    }
    if (!answer.isConfirmed()) {
        writeLog(1, "[SyncWorker][netFinish] not confirmed: %s", utf8(answer.m_sResult).constData());
        return false;
    }
    return true;
}

void SyncWorker::slotDownloadProcess(qint64, qint64) {}

// ---- the steps' work ----

bool SyncWorker::loadCatalogue()
{
    // The catalogue does not change while the queue runs: read it once.
    if (!m_bCatalogueLoaded)
        m_bCatalogueLoaded = m_catalogue.load(m_sTempPath + "/RCF.txt");
    return m_bCatalogueLoaded;
}

bool SyncWorker::doSyncUpload(const QString& sSession, const QString& sUser, const QString& sHash)
{
    writeLog(1, "[SyncWoker][doSyncUpload][Entry]");
    m_sUploadLocation.clear();
    if (!loadCatalogue()) {
        m_sWhyNot = "the ride catalogue cannot be read";
        return false;
    }
    const RcfLookup::Node* pNode = m_catalogue.find(sHash);
    if (!pNode) {
        m_sWhyNot = "no ride of the catalogue has this hash";
        return false;
    }
    m_sUploadLocation = pNode->sLocation;
    const QString sDrive = m_sDrive;
    const bool bSerial = m_bSerialDev;
    const QString sLocation = pNode->sLocation;
    const QString sText = pNode->sText;
    onDevice<SyncDeviceWork::RideRead>(
        [sDrive, bSerial, sLocation] { return SyncDeviceWork::readRide(sDrive, bSerial, sLocation); },
        [this, sSession, sUser, sHash, sText](const SyncDeviceWork::RideRead& ride) {
            if (!ride.bRead) {
                m_sWhyNot = ride.sWhy;
                if (leaveLine(m_sUploadLocation, "not uploaded: " + m_sWhyNot) == STEP_NEXT)
                    runQueue();
                return;
            }
            auto* pTransfer = new SyncTransfer(this);
            pTransfer->thread()->setRequest(
                m_sUrl,
                SyncEnvelopes::uploadRec(sSession, sUser, sHash, sText, QString::fromUtf8(ride.track)),
                m_sResponseFile, true);
            startJob(JOB_UPLOAD, pTransfer);
            writeLog(1, "[SyncWorker][doSyncUpload][End]");
        });
    return true;
}

bool SyncWorker::syncdownload(const QString& sUrl, const QString& sFile)
{
    m_sDownloadFile = sFile;
    auto* pTransfer = new SyncTransfer(this);
    pTransfer->thread()->setDownload(sUrl, sFile, QString());
    startJob(JOB_DOWNLOAD, pTransfer);
    writeLog(1, "[SyncWorker][syncdownload][End]");
    return true;
}

QStringList SyncWorker::rideFiles(const QString& sLocation)
{
    const QFileInfo info(sLocation);
    const QString sFolder = info.absolutePath() + "/";
    const QString sName = info.fileName();
    const QString sStem = sName.left(sName.size() - 3);
    QStringList lstFiles;
    if (DevicePlace::entryExists(sLocation))
        lstFiles.append(sLocation);
    int nShared = -1; // whether another ride shares the stem, looked up only when needed
    for (const QString& sCompanion : {sStem + "bin", sStem + "fit"}) {
        if (DevicePlace::entryExists(sFolder + sCompanion)) {
            lstFiles.append(sFolder + sCompanion);
            continue;
        }
        if (nShared < 0)
            nShared = anotherRideShares(sFolder, sName) ? 1 : 0;
        if (nShared == 1)
            continue; // the companion in another case may be that ride's
        const QString sPath = DevicePath::resolve(sFolder, sCompanion);
        if (sPath != sFolder + sCompanion && DevicePlace::entryExists(sPath))
            lstFiles.append(sPath);
    }
    return lstFiles;
}

bool SyncWorker::anotherRideShares(const QString& sFolder, const QString& sName)
{
    const QString sStem = sName.left(sName.size() - 3);
    QDirIterator it(sFolder, QDir::Files | QDir::System | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        const QString sOther = it.fileName();
        if (sOther != sName && sOther.right(3).toUpper() == QLatin1String("GPX") &&
            sOther.left(sOther.size() - 3).compare(sStem, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

quint64 SyncWorker::getFreeSpaceMB(const QString& sDrive)
{
    quint64 nBytes = 0;
    if (sDrive.isEmpty() || !Platform::volumes().freeSpace(sDrive, &nBytes))
        return 0;
    return nBytes >> 20;
}

QString SyncWorker::trackFileName(const QString& sDrive, const QString& sTitle)
{
    // No drive, no folder: an empty root would otherwise name the system's own "/".
    if (sDrive.trimmed().isEmpty())
        return QString();
    bool bOk = false;
    const QString sFolder = DevicePath::resolveDir(DevicePath::normalizeRoot(sDrive), "Korvo/Tracks", &bOk);
    if (!bOk)
        return QString();
    QString sName = sTitle;
    for (QChar& c : sName) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = '_';
    }
    const QString sBase = sFolder + "/";
    QString sFile = fitName(sName, ".gpx");
    // A new name: a dangling link counts as taken, since a download would create the file it names.
    for (int n = 1; DevicePlace::entryExists(DevicePath::resolve(sBase, sFile)); ++n)
        sFile = fitName(sName, QString("_(%1).gpx").arg(n));
    return sBase + sFile;
}

QString SyncWorker::partFileName(const QString& sTrackFile)
{
    const QFileInfo info(sTrackFile);
    return info.path() + "/." + fitName(info.fileName(), ".part", NAME_MAX_BYTES - 1);
}

bool SyncWorker::isPartFileName(const QString& sName)
{
    static const QString PART_END = ".part";
    if (!sName.startsWith('.') || !sName.endsWith(PART_END))
        return false;
    const QString sRoute = sName.mid(1, sName.size() - 1 - PART_END.size());
    if (sRoute.endsWith(QLatin1String(".gpx")))
        return sRoute.size() > 4;
    // A route name too long for its hidden name lost its end, ".gpx" with it, in whole characters of at most
    // four bytes: such a name fills the longest name to within those bytes.
    return sName.toUtf8().size() > NAME_MAX_BYTES - 4;
}

QString SyncWorker::fitName(const QString& sStem, const QString& sEnd, int nMaxBytes)
{
    const int nRoom = nMaxBytes - sEnd.toUtf8().size();
    if (sStem.toUtf8().size() <= nRoom)
        return sStem + sEnd;
    // Cut between whole characters: a surrogate pair stays together.
    QString sCut;
    int nBytes = 0;
    for (int i = 0; i < sStem.size();) {
        const int nLength = sStem.at(i).isHighSurrogate() && i + 1 < sStem.size() ? 2 : 1;
        const QString sChar = sStem.mid(i, nLength);
        nBytes += sChar.toUtf8().size();
        if (nBytes > nRoom)
            break;
        sCut += sChar;
        i += nLength;
    }
    return sCut + sEnd;
}
