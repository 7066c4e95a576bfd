#include "DiskFailure.h"

#include "DebugLog.h"
#include "Notifier.h"

#include <QCoreApplication>

const char* const DiskFailure::RESULT = "disk";
bool DiskFailure::s_bOpen = false;

bool DiskFailure::isCause(const QString& sResult)
{
    return sResult == QLatin1String(RESULT);
}

QString DiskFailure::title()
{
    return QCoreApplication::translate("DiskFailure", "Computer's disk");
}

QString DiskFailure::text()
{
    return QCoreApplication::translate(
        "DiskFailure",
        "The computer's disk is full or cannot be written to. Free some space or make the disk writable, "
        "and try again.");
}

bool DiskFailure::tell(const QString& sTitle)
{
    if (s_bOpen) {
        writeLog(1, "[DiskFailure][tell] the computer's disk is already told: no second box");
        return false;
    }
    writeLog(1, "[DiskFailure][tell] the computer's disk takes no file");
    s_bOpen = true;
    Notifier::instance()->showMessage(sTitle.isEmpty() ? title() : sTitle, text());
    s_bOpen = false;
    return true;
}
