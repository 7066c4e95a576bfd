/*
 * Provides the default notifier, which logs each notice and answers without asking, and the
 * process-wide pointer that instance and setInstance share.
 */
#include "Notifier.h"

#include "DebugLog.h"

#include <atomic>

namespace
{
class LogOnlyNotifier : public Notifier
{
public:
    int showMessage(const QString& sTitle, const QString& sText, int nButtons, Format) override
    {
        writeLog(1, "[Notifier][showMessage] %s: %s", qUtf8Printable(sTitle), qUtf8Printable(sText));
        // When OK is offered the answer is OK; otherwise the buttons are returned as passed.
        return nButtons & OK ? int(OK) : nButtons;
    }
    void showBalloon(const QString& sTitle, const QString& sText) override
    {
        writeLog(1, "[Notifier][showBalloon] %s: %s", qUtf8Printable(sTitle), qUtf8Printable(sText));
    }
};

LogOnlyNotifier g_logOnly;
std::atomic<Notifier*> g_pNotifier{nullptr};
} // namespace

int Notifier::askWithCheckBox(const QString& sTitle, const QString& sText, const QString& sCheckText,
                              bool* pChecked)
{
    writeLog(1, "[Notifier][askWithCheckBox] %s: %s [%s]", qUtf8Printable(sTitle), qUtf8Printable(sText),
             qUtf8Printable(sCheckText));
    if (pChecked)
        *pChecked = false;
    return NO;
}

int Notifier::safeAnswer(int nButtons)
{
    // CANCEL comes before NO, and NO before OK: YES|NO gives NO, OK|CANCEL gives CANCEL, and YES
    // alone gives OK.
    return (nButtons & CANCEL) ? CANCEL : (nButtons & NO) ? NO : OK;
}

Notifier* Notifier::instance()
{
    // The atomic is read once, so a concurrent setInstance cannot make the check and the return
    // disagree.
    Notifier* pNotifier = g_pNotifier;
    return pNotifier ? pNotifier : &g_logOnly;
}

void Notifier::setInstance(Notifier* pNotifier)
{
    g_pNotifier = pNotifier;
}
