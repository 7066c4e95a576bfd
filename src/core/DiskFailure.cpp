/*
 * Tells the rider that the computer's disk took no file, one box at a time. s_bOpen marks a box on
 * screen, and s_lstWaiting holds the titles of action reports that came meanwhile. tell drops a
 * plain report made during an open box, tellAction queues its title instead, and show goes through
 * the queue before clearing s_bOpen.
 */
#include "DiskFailure.h"

#include "DebugLog.h"
#include "Notifier.h"

#include <QCoreApplication>

const char* const DiskFailure::RESULT = "disk";
bool DiskFailure::s_bOpen = false;
QStringList DiskFailure::s_lstWaiting;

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
    // A plain report made while a box is open is only logged; false tells the caller that no box
    // was shown.
    if (s_bOpen) {
        writeLog(1, "[DiskFailure][tell] the computer's disk is already told: no second box");
        return false;
    }
    writeLog(1, "[DiskFailure][tell] the computer's disk takes no file");
    show(sTitle.isEmpty() ? title() : sTitle);
    return true;
}

bool DiskFailure::tellAction(const QString& sTitle)
{
    if (s_bOpen) {
        writeLog(1, "[DiskFailure][tellAction] %s waits for the open disk box", qUtf8Printable(sTitle));
        s_lstWaiting.append(sTitle);
        return false;
    }
    writeLog(1, "[DiskFailure][tellAction] the computer's disk takes no file");
    show(sTitle);
    return true;
}

// The first box, then each action's box that came while one was open, one after another.
void DiskFailure::show(const QString& sTitle)
{
    // Set before the first box so that any tell or tellAction reached before show returns is held
    // back, not shown alongside.
    s_bOpen = true;
    Notifier::instance()->showMessage(sTitle, text());
    while (!s_lstWaiting.isEmpty())
        Notifier::instance()->showMessage(s_lstWaiting.takeFirst(), text());
    s_bOpen = false;
}
