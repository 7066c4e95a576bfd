/*
 * Reads a drive-family device's identity from its system drive: the description in device.xml,
 * then the content versions, and whether the Korvo folder exists. read does both steps on the
 * calling thread. readBounded splits them into two DeviceCall runs keyed by the drive root, so a
 * drive that stops answering between them has still given its description. hasFile asks one
 * existence question under the same bound, and every unanswered call is logged.
 */
#include "DriveIdentity.h"

#include "DriveVersions.h"
#include "GetDevInfoXml.h"
#include "core/DebugLog.h"
#include "platform/DeviceCall.h"
#include "platform/DeviceFileReader.h"
#include "platform/DevicePath.h"

#include <QFile>
#include <QFileInfo>

bool DriveIdentity::readDescription(const QString& sRoot, Worker::DEVINFO* pInfo)
{
    GetDevInfoXml reader;
    reader.open(DeviceFileReader::drivePath(sRoot, "device.xml"));
    *pInfo = reader.m_devInfo;
    // All three fields must be non-empty: a device.xml with a UUID and a SKU id but no hardware
    // name gives false, though pInfo keeps the two values read.
    return !pInfo->sUUID.isEmpty() && !pInfo->sSkuID.isEmpty() && !pInfo->sHWName.isEmpty();
}

bool DriveIdentity::read(const QString& sRoot, Worker::DEVINFO* pInfo)
{
    if (!readDescription(sRoot, pInfo))
        return false;
    DriveVersions::read(sRoot, pInfo);
    return true;
}

// Two calls, so that a drive silent at its versions has already told its name: the rider is told which
// device does not answer.
bool DriveIdentity::readBounded(const QString& sRoot, int nBoundMs, Reading* pReading)
{
    const std::function<Reading()> describe = [sRoot] {
        Reading reading;
        reading.bDevice = readDescription(sRoot, &reading.info);
        return reading;
    };
    Reading described;
    if (!DeviceCall::run(sRoot, nBoundMs, describe, &described)) {
        writeLog(1, "[DriveIdentity][readBounded] %s did not answer within %d ms (device.xml)",
                 qUtf8Printable(sRoot), nBoundMs);
        return false;
    }
    *pReading = described;
    // The drive answered but is no device, so its versions and folder are never asked for.
    if (!described.bDevice)
        return true;
    // The second call starts from the first reading, so an answer keeps the description and adds
    // the versions and the folder test.
    const std::function<Reading()> look = [sRoot, described] {
        Reading reading = described;
        DriveVersions::read(sRoot, &reading.info);
        reading.bSoftwareFolder = QFileInfo(DevicePath::resolve(sRoot, "Korvo")).isDir();
        return reading;
    };
    if (!DeviceCall::run(sRoot, nBoundMs, look, pReading)) {
        writeLog(1, "[DriveIdentity][readBounded] %s did not answer within %d ms (versions)",
                 qUtf8Printable(sRoot), nBoundMs);
        return false;
    }
    return true;
}

bool DriveIdentity::hasFile(const QString& sRoot, const QString& sRelative, int nBoundMs, bool* pbAnswered)
{
    bool bExists = false;
    const std::function<bool()> look = [sRoot, sRelative] {
        return QFile::exists(DevicePath::resolve(sRoot, sRelative));
    };
    *pbAnswered = DeviceCall::run(sRoot, nBoundMs, look, &bExists);
    if (!*pbAnswered)
        writeLog(1, "[DriveIdentity][hasFile] %s did not answer within %d ms", qUtf8Printable(sRoot),
                 nBoundMs);
    // An unanswered call counts as no file, whatever bExists holds.
    return *pbAnswered && bExists;
}
