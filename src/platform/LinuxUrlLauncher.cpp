#include "LinuxUrlLauncher.h"

#include "DesktopHandoff.h"
#include "ForwardPage.h"

#include <QUrl>

UrlLauncher::~UrlLauncher() = default;

void LinuxUrlLauncher::open(const QString& sAddress, const HandoffWatch& watch)
{
    // An address begins with its scheme; anything else could be read by the handler as an option.
    if (sAddress.isEmpty() || !sAddress.at(0).isLetter()) {
        watch.reportOutcome(HandoffWatch::NOT_OPENED, QString("\"%1\" is no address").arg(sAddress));
        return;
    }
    if (!watch.bCarriesAccount) {
        DesktopHandoff::start(sAddress, QString(), watch);
        return;
    }
    openByPage(sAddress, watch);
}

// The handler gets the private page's file address, never the address itself.
void LinuxUrlLauncher::openByPage(const QString& sAddress, const HandoffWatch& watch)
{
    QString sWhy = "no folder of the agent's own for it";
    const QString sPage =
        watch.sScratchDir.isEmpty() ? QString() : ForwardPage::write(watch.sScratchDir, sAddress, &sWhy);
    if (sPage.isEmpty()) {
        watch.reportOutcome(
            HandoffWatch::NO_PRIVATE_PAGE,
            QString("the private page that leads the browser on was not written (%1)").arg(sWhy));
        return;
    }
    HandoffWatch pageWatch = watch;
    const auto outcome = watch.outcome;
    const int nKeptMs = watch.nPageKeptMs;
    pageWatch.outcome = [outcome, sPage, nKeptMs](HandoffWatch::Result eResult, const QString& sWhat) {
        ForwardPage::removeLater(sPage, eResult == HandoffWatch::HANDED_OVER ? nKeptMs : 0);
        if (outcome)
            outcome(eResult, sWhat);
    };
    DesktopHandoff::start(QUrl::fromLocalFile(sPage).toString(QUrl::FullyEncoded), QString(), pageWatch);
}
