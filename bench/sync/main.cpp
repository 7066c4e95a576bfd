// Ride catalogues and a whole sync at scale: see bench/README.md.
#include "core/AgentSettings.h"
#include "core/WorkFile.h"
#include "platform/Platform.h"
#include "support/FakeShareService.h"
#include "support/FakeVolumeInfo.h"
#include "support/TestFolders.h"
#include "support/TestHttpServer.h"
#include "sync/GpxWriter.h"
#include "sync/SyncCatalogue.h"
#include "sync/SyncWorker.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

namespace
{
// Peak and current resident memory of this process in MiB, from /proc.
double memoryMiB(const char* szKey)
{
    // Returns 0 when /proc cannot be read or the key is absent, so a missing figure prints as 0
    // MiB.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(szKey))
            return line.mid(int(qstrlen(szKey))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// One ride of nPoints points, one a second, as the writer makes it for a serial-family device.
QByteArray rideTemplate(int nPoints)
{
    SerialRide ride;
    SerialRide::Header& h = ride.m_header;
    h.nYear = 12;
    h.nMonth = 3;
    h.nDay = 15;
    h.nHour = 8;
    // The header count is a 16-bit field and is capped. With 70000 points the header says 65535,
    // while all 70000 points are still appended below.
    h.nPointCount = quint16(qMin(nPoints, 65535));
    h.nDuration = quint32(nPoints) * 10;
    h.nLength = quint32(nPoints) * 7;
    h.nLapCount = 1;
    for (int i = 0; i < nPoints; ++i) {
        SerialRide::Point p;
        // Coordinates drift with each point and the other fields cycle with i, so points differ
        // but every ride gets the same bytes.
        p.nLat = 52520000 + i * 7;
        p.nLon = 13400000 - i * 5;
        p.nElevation = qint16(30 + i % 50);
        p.nSpeed = 9000 + i % 700;
        p.nHeartRate = quint8(120 + i % 40);
        p.nTime = 10;
        p.nCadence = quint16(80 + i % 20);
        p.nPower = quint16(150 + i % 90);
        ride.m_points.append(p);
    }
    // One lap from the first point to the last, using the same cap as the header count.
    ride.m_laps.append({0, quint16(qMin(nPoints, 65535) - 1)});
    // A 404-byte zero-filled profile; replace() overwrites only its first 5 bytes, so the size
    // stays 404.
    QByteArray profile(404, '\0');
    profile.replace(0, 5, "Bench");
    return GpxWriter::write(ride, profile);
}

// Ride number n: the template with its own name, so every file has its own hash.
bool writeRide(const QString& sFolder, const QByteArray& gpx, int n)
{
    // A 14-digit zero-padded number: n 42 gives "00000000000042", used both inside the file and as
    // its name.
    const QByteArray name = QString::asprintf("%014d", n).toLatin1();
    QByteArray content = gpx;
    const int nAt = content.indexOf("<name>") + 6;
    // Exactly 14 bytes after "<name>" are replaced by the 14-digit name, so every ride has the
    // template's size but its own content.
    content.replace(nAt, 14, name);
    return WorkFile::writeBytes(sFolder + "/" + QString::fromLatin1(name) + ".gpx", content);
}

// The catalogue's time in seconds and the number of "o_hash" entries in the RCF text it produced.
struct Catalogued {
    double dSeconds;
    int nNodes;
};

// Times the recursive scan and the RCF generation together. The node count is read from the
// returned text, not from the ride list.
Catalogued catalogue(const QString& sTracks, const QString& sTemp)
{
    QElapsedTimer timer;
    timer.start();
    QStringList rides;
    SyncCatalogue::scanGpxFilesRecursive(sTracks, rides);
    const QString sRcf = SyncCatalogue::doGenerateRCFFile(rides, sTemp + "/RCF.txt");
    return {timer.elapsed() / 1000.0, sRcf.count("\"o_hash\"")};
}

// Returns 0 only when the queued sync ends with SYNC_SUCCESS; 1 also when the test server cannot
// start.
int runSync(const QString& sDrive, int nRides, int nPoints)
{
    TestHttpServer server;
    if (!server.start())
        return 1;
    // The service's answers without the fake's records of every call: memory here is the agent's.
    QString sList;
    // Requests whose body holds "<getRouteSyncList" get the prepared list; every other request is
    // answered as a successful upload.
    server.setHandler([&sList](const TestHttpServer::Request& request) {
        const bool bCheck = request.body.contains("<getRouteSyncList");
        return TestHttpServer::Answer::ok(bCheck
                                              ? FakeShareService::soapAnswer("getRouteSyncList", sList)
                                              : FakeShareService::soapAnswer("uploadRec", "SUCCESS:S0001"));
    });
    // Points the worker's service URL at the local test server.
    AgentSettings().setValue("URL", "WebApi", server.url("/zazoziva/agent_v1/SyncService.php"));
    FakeVolumeInfo volumes;
    // The drive is registered as a volume and the platform override makes the worker's volume
    // lookups use it.
    volumes.addVolume(sDrive);
    PlatformOverride platform;
    platform.setVolumes(&volumes);
    const QString sFolder = sDrive + "Korvo/Tracks/Profile1";
    QDir().mkpath(sFolder);
    const QByteArray gpx = rideTemplate(nPoints);
    // Rides are numbered from 900000: 1000 rides give names 00000000900000 to 00000000900999.
    for (int i = 0; i < nRides; ++i)
        writeRide(sFolder, gpx, 900000 + i);
    // The service wants every ride: one upload a ride.
    QStringList rides;
    // Hashes are made with the same catalogue call the worker uses, so the list asks for an upload
    // of every ride on the drive.
    SyncCatalogue::scanGpxFilesRecursive(sDrive + "Korvo/Tracks", rides);
    QJsonArray items;
    for (const QString& sPath : rides) {
        QString sHash;
        SyncCatalogue::doGenerateHash512(sPath, sHash);
        items.append(QJsonObject{{"o_action", "upload"}, {"o_hash", sHash}});
    }
    sList = QString::fromUtf8(QJsonDocument(items).toJson(QJsonDocument::Compact));

    int nFinal = 0;
    QString sText;
    // Runs one worker request to its final status and returns the elapsed seconds; nFinal and
    // sText keep that status.
    auto run = [&](bool bCheck, const QString& sRequest) {
        nFinal = 0;
        // A loop that sleeps only while nothing is to be done, and ends with the final status: the time is
        // the sync's.
        QEventLoop loop;
        // Created with no parent; deleteLater() on the final status frees it once control is back
        // in an event loop.
        auto* pWorker = new SyncWorker(nullptr);
        QObject::connect(pWorker, &SyncWorker::emitStatus, [&, pWorker](ACTION_STATUS e, QString s) {
            server.clearRequests(); // the test server keeps every request otherwise
            // Any status other than SYNC_PROCESS is taken as the final one.
            if (e != SYNC_PROCESS) {
                nFinal = int(e);
                sText = s;
                pWorker->deleteLater();
                loop.quit();
            }
        });
        QElapsedTimer timer;
        timer.start();
        // The worker may emit its final status during this call, before the loop runs. The nFinal
        // check below then skips exec(), which would otherwise wait for the guard timer.
        if (bCheck)
            pWorker->checkSync(sRequest);
        else
            pWorker->synclist(sRequest);
        // A one-hour guard ends the loop with nFinal -1. Its context is the loop, so it is dropped
        // when the loop goes out of scope.
        QTimer::singleShot(3600 * 1000, &loop, [&loop, &nFinal] {
            nFinal = -1;
            loop.quit();
        });
        if (nFinal == 0)
            loop.exec();
        return timer.elapsed() / 1000.0;
    };
    // The check request names the drive under "mount"; the queue request below uses "drive" and
    // "kept".
    const double dCheck = run(
        true, QString("{\"type\":\"500\",\"mount\":\"%1\",\"session\":\"s\",\"user\":\"u\"}").arg(sDrive));
    std::printf("sync check   %5d rides: %8.2f s  status %d %s\n", nRides, dCheck, nFinal, qPrintable(sText));
    const double dQueue =
        run(false, QString("{\"type\":\"500\",\"drive\":\"%1\",\"session\":\"s\",\"user\":\"u\","
                           "\"kept\":\"true\"}")
                       .arg(sDrive));
    // Throughput uses a 1 ms floor on the time, so a near-zero duration cannot divide by zero.
    std::printf("sync queue   %5d rides: %8.2f s  %7.1f rides/s  status %d  peak %.0f MiB\n", nRides, dQueue,
                nRides / qMax(dQueue, 0.001), nFinal, memoryMiB("VmHWM:"));
    return nFinal == SYNC_SUCCESS ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // bench_sync [catalogue counts, comma-separated] [rides in the whole sync] [points per ride]
    const QStringList counts = QString(argc > 1 ? argv[1] : "100,1000,5000").split(',', Qt::SkipEmptyParts);
    const int nSyncRides = argc > 2 ? QByteArray(argv[2]).toInt() : 1000;
    const int nPoints = argc > 3 ? QByteArray(argv[3]).toInt() : 3600;
    TestFolders folders;
    const QString sTracks = folders.dataPath("catalogue/Korvo/Tracks");
    const QString sFolder = sTracks + "/Profile1";
    QDir().mkpath(sFolder);
    const QByteArray gpx = rideTemplate(nPoints);
    std::printf("ride file: %d points, %.2f MB\n", nPoints, gpx.size() / 1e6);

    // nWritten carries over between counts, so counts 100,1000,5000 write 100, then 900 more, then
    // 4000 more. Each catalogue reads the whole folder. A count below an earlier one writes
    // nothing and still catalogues all rides present.
    int nWritten = 0;
    double dPrevious = 0;
    int nPrevious = 0;
    for (const QString& sCount : counts) {
        const int nCount = sCount.toInt();
        for (; nWritten < nCount; ++nWritten)
            writeRide(sFolder, gpx, nWritten);
        const Catalogued result = catalogue(sTracks, folders.tempDir());
        // Milliseconds per ride; qMax(1, ...) guards against a count of 0.
        const double dPerRide = result.dSeconds * 1000.0 / qMax(1, nCount);
        std::printf("catalogue %5d rides: %8.3f s  %8.1f rides/s  %.3f ms/ride  nodes %d  peak %.0f MiB  now "
                    "%.0f MiB",
                    nCount, result.dSeconds, nCount / qMax(result.dSeconds, 0.001), dPerRide, result.nNodes,
                    memoryMiB("VmHWM:"), memoryMiB("VmRSS:"));
        // From the second count on, the growth in rides and in time relative to the previous
        // count; time is floored at 1e-6 s.
        if (nPrevious > 0)
            std::printf("  (x%.1f rides, x%.1f time)", double(nCount) / nPrevious,
                        result.dSeconds / qMax(dPrevious, 1e-6));
        std::printf("\n");
        dPrevious = result.dSeconds;
        nPrevious = nCount;
    }
    // The catalogue rides are removed before the sync, which uses its own drive folder.
    QDir(sTracks).removeRecursively();
    // A sync ride count of 0 or less runs the catalogues only.
    if (nSyncRides <= 0)
        return 0;
    return runSync(folders.dataPath("syncdrive/"), nSyncRides, nPoints);
}
