/*
 * Opens web pages through the platform's URL launcher without waiting for the result, and reports
 * failure later. open parses the address strictly and builds a display form through shownForm. It
 * then fills a HandoffWatch with the timings, the scratch folder and two callbacks: outcome for
 * the first verdict, and lateEnd for a handler that ends after it had counted as handing over.
 * Both callbacks log, and on failure they reach tellNotOpened, where g_bBoxShown keeps the box to
 * one at a time.
 */
#include "UrlOpener.h"

#include "core/AgentFolders.h"
#include "core/AgentTiming.h"
#include "core/DebugLog.h"
#include "core/Notifier.h"
#include "platform/Platform.h"
#include "platform/UrlLauncher.h"

#include <QCoreApplication>
#include <QUrl>

namespace
{
// GUI thread only: a page that fails while the box about another is open adds no second box.
bool g_bBoxShown = false;
} // namespace

bool UrlOpener::carriesAccount(const QString& sAddress)
{
    const QString sPath = QUrl(sAddress, QUrl::StrictMode).path();
    return sPath.endsWith("/login/agentLauncher") || sPath.endsWith("/login/verifyWendoAgent");
}

QString UrlOpener::shownForm(const QString& sAddress)
{
    QUrl::FormattingOptions options = QUrl::RemoveUserInfo | QUrl::FullyEncoded;
    if (carriesAccount(sAddress))
        options |= QUrl::RemoveQuery | QUrl::RemoveFragment;
    return QUrl(sAddress, QUrl::StrictMode).toString(options);
}

bool UrlOpener::open(const QString& sAddress, const QString& sShown)
{
    const QUrl url(sAddress, QUrl::StrictMode);
    if (!url.isValid()) {
        writeLog(1, "[UrlOpener][open] invalid address");
        return false;
    }
    // The launcher gets this exact fully encoded string, so the callbacks can find it verbatim in
    // the launcher's messages and replace it.
    const QString sTarget = url.toString(QUrl::FullyEncoded);
    const QString sLogged = shownForm(sTarget);
    // A caller's sShown goes through shownForm as well, so a user part in it never reaches the box
    // either.
    const QString sBoxed = sShown.isEmpty() ? sLogged : shownForm(sShown);
    HandoffWatch watch;
    watch.pContext = QCoreApplication::instance();
    watch.nHandOverMs = AgentTiming::ms(AgentTiming::HANDLER_HANDOVER);
    watch.sScratchDir = AgentFolders::tempDir();
    watch.bCarriesAccount = carriesAccount(sTarget);
    watch.nPageWaitMs = AgentTiming::ms(AgentTiming::SIGNED_IN_PAGE_WAIT);
    watch.nRequestMs = AgentTiming::ms(AgentTiming::PAGE_REQUEST);
    // The strings are captured by value because the callbacks run after open has returned.
    watch.outcome = [sTarget, sLogged, sBoxed](HandoffWatch::Result eResult, QString sWhat) {
        // The launcher's text may quote the full address; putting the display form in its place
        // keeps an account query out of the log and the box.
        sWhat.replace(sTarget, sLogged);
        if (eResult == HandoffWatch::HANDED_OVER) {
            writeLog(1, "[UrlOpener][open] the desktop took %s: %s", qUtf8Printable(sLogged),
                     qUtf8Printable(sWhat));
            return;
        }
        // The rider asked for another page meanwhile; that one's outcome speaks.
        if (eResult == HandoffWatch::SUPERSEDED) {
            writeLog(1, "[UrlOpener][open] %s no longer waited for: %s", qUtf8Printable(sLogged),
                     qUtf8Printable(sWhat));
            return;
        }
        writeLog(1, "[UrlOpener][open] %s not opened: %s", qUtf8Printable(sLogged), qUtf8Printable(sWhat));
        // Only outcomes other than HANDED_OVER and SUPERSEDED reach here; their cause picks the
        // box's wording.
        tellNotOpened(eResult, sBoxed);
    };
    watch.lateEnd = [sTarget, sLogged, sBoxed](bool bFailed, QString sWhat) {
        sWhat.replace(sTarget, sLogged);
        if (!bFailed) {
            writeLog(1, "[UrlOpener][open] the handler that took %s ended: %s", qUtf8Printable(sLogged),
                     qUtf8Printable(sWhat));
            return;
        }
        writeLog(1, "[UrlOpener][open] %s not opened after all: %s", qUtf8Printable(sLogged),
                 qUtf8Printable(sWhat));
        // From the event loop, not from within the handler's end.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [sBoxed] { tellNotOpened(HandoffWatch::NOT_OPENED, sBoxed); },
            Qt::QueuedConnection);
    };
    Platform::urlLauncher().open(sTarget, watch);
    return true;
}

QString UrlOpener::notOpenedTitle()
{
    return "WendoAgent";
}

QString UrlOpener::notOpenedText(HandoffWatch::Result eCause, const QString& sShown)
{
    return QString("%1\n\n%2").arg(notOpenedCause(eCause), sShown);
}

QString UrlOpener::notOpenedCause(HandoffWatch::Result eCause)
{
    // Only NO_HANDLER and REFUSED have texts of their own; every other cause falls through to the
    // generic browser text below.
    switch (eCause) {
    case HandoffWatch::NO_HANDLER:
        return QCoreApplication::translate("UrlOpener",
                                           "The web page could not be opened: nothing on this computer opens "
                                           "web pages. Please install xdg-utils.");
    case HandoffWatch::REFUSED:
        return QCoreApplication::translate(
            "UrlOpener", "The web page could not be opened: it was asked for by a program that is not yours, "
                         "and that request was refused.");
    case HandoffWatch::HANDED_OVER:
    case HandoffWatch::NOT_OPENED:
    case HandoffWatch::SUPERSEDED:
    case HandoffWatch::NO_PROGRAM:
        break;
    }
    return QCoreApplication::translate(
        "UrlOpener", "The web page could not be opened. Please check that a web browser is installed.");
}

void UrlOpener::tellNotOpened(HandoffWatch::Result eCause, const QString& sShown)
{
    // Until showMessage returns, the flag stays set, so a failure told in the meantime is only
    // logged.
    if (g_bBoxShown) {
        writeLog(1, "[UrlOpener][tellNotOpened] the box about a page is open already");
        return;
    }
    g_bBoxShown = true;
    Notifier::instance()->showMessage(notOpenedTitle(), notOpenedText(eCause, sShown), Notifier::OK,
                                      Notifier::PLAIN_TEXT);
    g_bBoxShown = false;
}
