/*
 * Gives a device that stopped answering one fixed result tag, which isCause matches, and builds
 * and shows the translated box telling the rider to reconnect the device.
 */
#include "DeviceSilence.h"

#include "DebugLog.h"
#include "Notifier.h"

#include <QCoreApplication>
#include <QObject>

const char* const DeviceSilence::RESULT = "device silent";

bool DeviceSilence::isCause(const QString& sResult)
{
    // Exact, case-sensitive match: a result with any other wording is not this cause.
    return sResult == QLatin1String(RESULT);
}

QString DeviceSilence::text(const QString& sDeviceName)
{
    return QCoreApplication::translate("DeviceSilence",
                                       "Your %1 does not answer. Please disconnect it from your computer and "
                                       "connect it again, then try again.")
        .arg(sDeviceName);
}

QString DeviceSilence::unnamedDevice()
{
    return QCoreApplication::translate("DeviceSilence", "Wendo device");
}

void DeviceSilence::tell(const QString& sDeviceName)
{
    // An empty name falls back to unnamedDevice(), while the log keeps the raw name as given.
    const QString sText = text(sDeviceName.isEmpty() ? unnamedDevice() : sDeviceName);
    writeLog(1, "[DeviceSilence][tell] %s", qUtf8Printable(sDeviceName));
    Notifier::instance()->showMessage(QObject::tr("Device"), sText, Notifier::OK);
}
