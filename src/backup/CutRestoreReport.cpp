/*
 * Turns the outcome of a cut restore's clean-up into words and carries it across threads. report()
 * may be called from the clean-up's own thread: it only logs and emits cutRestoreMended. tell()
 * runs on the window's thread: it logs and shows text() through the Notifier. The one instance is
 * created on first use and lives until the program ends.
 */
#include "CutRestoreReport.h"

#include "core/DebugLog.h"
#include "core/DeviceSilence.h"
#include "core/Notifier.h"

#include <QCoreApplication>

CutRestoreReport* CutRestoreReport::instance()
{
    // A function-local static is built once, on the first call, and the language makes that first
    // build safe across threads, so clean-ups on any thread reach the same object.
    static CutRestoreReport s_report;
    return &s_report;
}

QString CutRestoreReport::text(Outcome outcome, const QString& sDeviceName)
{
    // An empty hardware name is replaced by DeviceSilence's name for an unnamed device, so no "%1"
    // in the texts is ever left blank.
    const QString sName = sDeviceName.isEmpty() ? DeviceSilence::unnamedDevice() : sDeviceName;
    switch (outcome) {
    case AS_BEFORE:
        return QCoreApplication::translate(
                   "CutRestoreReport", "The restore of your %1 did not finish. Your %1 is as it was before "
                                       "the restore.")
            .arg(sName);
    case RESTORED:
        return QCoreApplication::translate(
                   "CutRestoreReport", "The restore of your %1 was interrupted before it ended. It has now "
                                       "been completed: your %1 is fully restored.")
            .arg(sName);
    case NOT_WHOLE:
        // NOT_WHOLE falls through to the text after the switch; a value outside the three
        // enumerators gets that text too.
        break;
    }
    return QCoreApplication::translate(
               "CutRestoreReport",
               "The restore of your %1 did not finish, and not everything could be put "
               "back in place yet. Please connect your %1 again to let WendoAgent finish.")
        .arg(sName);
}

void CutRestoreReport::tell(Outcome outcome, const QString& sDeviceName)
{
    writeLog(1, "[CutRestoreReport][tell] outcome %d for %s", int(outcome), qUtf8Printable(sDeviceName));
    Notifier::instance()->showMessage(QObject::tr("Device"), text(outcome, sDeviceName), Notifier::OK,
                                      Notifier::PLAIN_TEXT);
}

void CutRestoreReport::report(Outcome outcome, const QString& sDeviceName)
{
    writeLog(1, "[CutRestoreReport][report] outcome %d", int(outcome));
    // Only the signal leaves this thread: report() shows nothing itself, and the outcome travels
    // as an int.
    emit cutRestoreMended(int(outcome), sDeviceName);
}
