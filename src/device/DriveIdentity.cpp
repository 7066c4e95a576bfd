#include "DriveIdentity.h"

#include "DriveVersions.h"
#include "GetDevInfoXml.h"
#include "core/DebugLog.h"
#include "platform/DeviceCall.h"
#include "platform/DeviceFileReader.h"
#include "platform/DevicePath.h"

#include <QFile>
#include <QFileInfo>

bool DriveIdentity::read(const QString& sRoot, Worker::DEVINFO* pInfo)
{
    GetDevInfoXml reader;
    reader.open(DeviceFileReader::drivePath(sRoot, "device.xml"));
    *pInfo = reader.m_devInfo;
    if (pInfo->sUUID.isEmpty() || pInfo->sSkuID.isEmpty() || pInfo->sHWName.isEmpty())
        return false;
    DriveVersions::read(sRoot, pInfo);
    return true;
}

bool DriveIdentity::readBounded(const QString& sRoot, int nBoundMs, Reading* pReading)
{
    const std::function<Reading()> look = [sRoot] {
        Reading reading;
        reading.bDevice = read(sRoot, &reading.info);
        reading.bSoftwareFolder = reading.bDevice && QFileInfo(DevicePath::resolve(sRoot, "Korvo")).isDir();
        return reading;
    };
    if (DeviceCall::run(sRoot, nBoundMs, look, pReading))
        return true;
    writeLog(1, "[DriveIdentity][readBounded] %s did not answer within %d ms", qUtf8Printable(sRoot),
             nBoundMs);
    return false;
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
    return *pbAnswered && bExists;
}
