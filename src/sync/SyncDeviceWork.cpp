#include "SyncDeviceWork.h"

#include "ComRides.h"
#include "SyncWorker.h"
#include "core/DebugLog.h"
#include "platform/DeviceFileReader.h"
#include "platform/DevicePath.h"
#include "platform/DevicePlace.h"
#include "platform/Platform.h"
#include "platform/VolumeInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
const quint64 MIN_FREE_MB = 2;
} // namespace

bool SyncDeviceWork::driveThere(const QString& sDrive)
{
    if (sDrive.trimmed().isEmpty())
        return false;
    return Platform::volumes().volumeRoots().contains(DevicePath::normalizeRoot(sDrive));
}

bool SyncDeviceWork::isBelow(const QString& sPath, const QString& sRoot)
{
    if (sRoot.isEmpty())
        return false;
    const QString sBase = QDir::cleanPath(QFileInfo(sRoot).absoluteFilePath());
    const QString sFile = QDir::cleanPath(QFileInfo(sPath).absoluteFilePath());
    return sFile.startsWith(sBase.endsWith('/') ? sBase : sBase + "/");
}

SyncDeviceWork::RoutePlace SyncDeviceWork::placeRoute(const QString& sDrive, const QString& sTitle)
{
    RoutePlace place;
    if (!driveThere(sDrive)) {
        place.eOutcome = RoutePlace::PLACE_GONE;
        return place;
    }
    if (SyncWorker::getFreeSpaceMB(sDrive) < MIN_FREE_MB) {
        place.eOutcome = RoutePlace::PLACE_FULL;
        return place;
    }
    place.sFile = SyncWorker::trackFileName(sDrive, sTitle);
    if (place.sFile.isEmpty()) {
        place.eOutcome = RoutePlace::PLACE_NONE;
        return place;
    }
    place.eOutcome =
        prepareDownload(place.sFile, &place.sWhy) ? RoutePlace::PLACE_OK : RoutePlace::PLACE_REFUSED;
    return place;
}

void SyncDeviceWork::dropPart(const QString& sFile)
{
    const QString sPart = SyncWorker::partFileName(sFile);
    writeLog(1, "[SyncDeviceWork][dropPart] %s", qUtf8Printable(sPart));
    if (!QFile::remove(sPart))
        writeLog(1, "[SyncDeviceWork][dropPart] not removed: the next check on the drive removes it");
}

// Makes the route's temporary file anew, so that a name the drive cannot hold is found before anything is
// fetched, and the download never writes through something else left under that name.
bool SyncDeviceWork::prepareDownload(const QString& sFile, QString* pWhy)
{
    const QString sPart = SyncWorker::partFileName(sFile);
    if (DevicePlace::entryExists(sPart) && !QFile::remove(sPart)) {
        *pWhy = "an old temporary file cannot be removed: " + sPart;
        return false;
    }
    QFile part(sPart);
    if (!part.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *pWhy = "the file cannot be created: " + part.errorString();
        return false;
    }
    part.close();
    return true;
}

SyncDeviceWork::RouteEnd SyncDeviceWork::settleRoute(const RouteJob& job)
{
    RouteEnd end;
    const bool bThere = driveThere(job.sDrive);
    if (job.bDiskFull && bThere) {
        // The route goes to the device: its drive is full. The line stays; the part is removed with the
        // worker.
        end.eOutcome = RouteEnd::END_FULL;
        return end;
    }
    if (!job.bSuccess && !job.bFileFailed && bThere) {
        end.eOutcome = RouteEnd::END_FAILED;
        return end;
    }
    // A drive that would not take the route, or was pulled during the download, fails it too: that is no
    // failure of the Internet. A pulled drive may fail the writes while it is still listed.
    end.sWhy =
        job.bFileFailed ? "the drive did not take its writes" : "the drive went away during the download";
    if (job.bSuccess && finishDownload(job, &end.sTrackFile, &end.sWhy)) {
        end.eOutcome = RouteEnd::END_WRITTEN;
        return end;
    }
    QFile::remove(job.sPart);
    end.eOutcome = RouteEnd::END_LEFT;
    return end;
}

// The route came in whole: it takes its own name now, so a route that broke off never looks finished.
bool SyncDeviceWork::finishDownload(const RouteJob& job, QString* pTrackFile, QString* pWhy)
{
    if (!driveThere(job.sDrive)) {
        *pWhy = "the drive went away during the download";
        return false;
    }
    QString sTrackFile = job.sTrackFile;
    // Something may have taken the name since the download began.
    if (DevicePlace::entryExists(sTrackFile))
        sTrackFile = SyncWorker::trackFileName(job.sDrive, job.sTitle);
    if (sTrackFile.isEmpty() || !QFile::rename(job.sPart, sTrackFile)) {
        *pWhy = "the whole route could not take its name " + sTrackFile;
        return false;
    }
    *pTrackFile = sTrackFile;
    return true;
}

SyncDeviceWork::RideRead SyncDeviceWork::readRide(const QString& sDrive, bool bSerial,
                                                  const QString& sLocation)
{
    RideRead ride;
    // A link on the drive may point anywhere: only a file that really lies on the drive is uploaded (the
    // serial family's rides are written by the agent into its own folder). A drive that has gone leaves
    // no ride on it.
    if (!bSerial &&
        !isBelow(QFileInfo(sLocation).canonicalFilePath(), QFileInfo(sDrive).canonicalFilePath())) {
        writeLog(1, "[SyncDeviceWork][readRide] %s does not lie on the drive", qUtf8Printable(sLocation));
        ride.sWhy = "the ride does not lie on the drive (any more)";
        return ride;
    }
    const DeviceFileReader::Result result =
        DeviceFileReader::readFile(sLocation, DeviceFileReader::RIDE_LIMIT, &ride.track);
    if (result != DeviceFileReader::READ_OK) {
        writeLog(1, "[SyncDeviceWork][readRide] refused %s: %s", qUtf8Printable(sLocation),
                 DeviceFileReader::resultName(result));
        ride.sWhy = QString("the ride file cannot be read (%1)").arg(DeviceFileReader::resultName(result));
        return ride;
    }
    ride.bRead = true;
    return ride;
}

SyncDeviceWork::Removal SyncDeviceWork::removeRide(const QString& sDrive, bool bSerial,
                                                   const QString& sLocation)
{
    if (!bSerial && !driveThere(sDrive))
        return REMOVAL_DRIVE_GONE;
    if (sLocation.isEmpty())
        return REMOVED; // no ride of the catalogue: nothing to remove
    if (!bSerial)
        return removeRideFiles(sDrive, sLocation) ? REMOVED : REMOVAL_KEPT;
    ComRides rides(sDrive, Platform::serialLinks());
    if (!rides.deleteTrack(QFileInfo(sLocation).fileName()))
        writeLog(1, "[SyncDeviceWork][removeRide] the device kept %s", qUtf8Printable(sLocation));
    return REMOVED;
}

bool SyncDeviceWork::removeRideFiles(const QString& sDrive, const QString& sLocation)
{
    if (!isBelow(sLocation, sDrive)) {
        writeLog(1, "[SyncDeviceWork][removeRideFiles] not on the device: %s", qUtf8Printable(sLocation));
        return true; // nothing of the device's to remove
    }
    // The ride first: a ride that stays keeps its companions with it.
    for (const QString& sPath : SyncWorker::rideFiles(sLocation)) {
        if (!QFile::remove(sPath)) {
            writeLog(1, "[SyncDeviceWork][removeRideFiles] could not remove %s", qUtf8Printable(sPath));
            return false;
        }
    }
    return true;
}
