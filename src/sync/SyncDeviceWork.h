#pragma once

#include <QByteArray>
#include <QString>

// The sync's calls into the device, each made whole on a worker thread with a bound (DeviceCall), never on
// the window's thread where the sync worker lives: a drive that stops answering holds such a call for good.
// Every function here is given copies of what it needs and touches no sync worker.
class SyncDeviceWork
{
public:
    // The drive family's data drive is still mounted where the sync found it. Once it has gone, its mount
    // folder is a folder of the computer: nothing is written there, and nothing left on the device is
    // touched.
    static bool driveThere(const QString& sDrive);
    // True when sPath lies inside the folder sRoot (which may end in "/").
    static bool isBelow(const QString& sPath, const QString& sRoot);

    // Where a route download goes: its file below "Korvo/Tracks", with the temporary file made anew.
    struct RoutePlace {
        enum Outcome { PLACE_OK, PLACE_GONE, PLACE_FULL, PLACE_NONE, PLACE_REFUSED };
        Outcome eOutcome = PLACE_NONE;
        QString sFile; // PLACE_OK: the route's own name
        QString sWhy;  // PLACE_REFUSED
    };
    static RoutePlace placeRoute(const QString& sDrive, const QString& sTitle);
    // Removes the temporary file placeRoute made for the route sFile, unfetched.
    static void dropPart(const QString& sFile);

    // What a finished route download comes to on the device.
    struct RouteJob {
        QString sDrive;
        QString sPart;
        QString sTrackFile;
        QString sTitle;
        bool bSuccess = false;
        bool bFileFailed = false;
        bool bDiskFull = false;
    };
    struct RouteEnd {
        enum Outcome { END_WRITTEN, END_LEFT, END_FULL, END_FAILED };
        Outcome eOutcome = END_FAILED;
        QString sTrackFile; // END_WRITTEN: the name it took
        QString sWhy;       // END_LEFT
    };
    static RouteEnd settleRoute(const RouteJob& job);

    // A ride file to upload, read whole from the drive (the serial family's lie in the agent's folder).
    struct RideRead {
        bool bRead = false;
        QByteArray track;
        QString sWhy; // !bRead
    };
    static RideRead readRide(const QString& sDrive, bool bSerial, const QString& sLocation);

    // Removes a ride and its companions (the serial family: from the device, over its port).
    enum Removal { REMOVED, REMOVAL_KEPT, REMOVAL_DRIVE_GONE };
    static Removal removeRide(const QString& sDrive, bool bSerial, const QString& sLocation);

private:
    static bool prepareDownload(const QString& sFile, QString* pWhy);
    static bool finishDownload(const RouteJob& job, QString* pTrackFile, QString* pWhy);
    static bool removeRideFiles(const QString& sDrive, const QString& sLocation);
};
