#include "DeviceSilence.h"

#include <QCoreApplication>

const char* const DeviceSilence::RESULT = "device silent";

bool DeviceSilence::isCause(const QString& sResult)
{
    return sResult == QLatin1String(RESULT);
}

QString DeviceSilence::text(const QString& sDeviceName)
{
    return QCoreApplication::translate("DeviceSilence",
                                       "Your %1 does not answer. Please disconnect it from your computer and "
                                       "connect it again, then try again.")
        .arg(sDeviceName);
}
