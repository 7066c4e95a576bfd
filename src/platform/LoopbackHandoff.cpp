/*
 * Hands an address to the desktop through a loopback page, so the handler sees only that page's
 * address. start serves the page, then binds the page's end and the handler's outcome and late end
 * to one shared Run. The watch's outcome is reported from the page's end, while the handler's
 * results only close the page early or go to the log. One static weak reference marks the run
 * still waiting, and a newer start closes it as superseded.
 */
#include "LoopbackHandoff.h"

#include "DesktopHandoff.h"

namespace
{
// The run whose page still waits for the browser, if any (GUI thread only).
std::weak_ptr<void>& liveRun()
{
    // Weak, so it owns nothing: each Run lives only as long as the lambdas connected in start hold
    // it.
    static std::weak_ptr<void> live;
    return live;
}
} // namespace

void LoopbackHandoff::start(const QString& sAddress, const HandoffWatch& watch)
{
    supersedeLive();
    QString sWhy;
    LoopbackPage* pPage = LoopbackPage::serve(sAddress, watch.nPageWaitMs, watch.nRequestMs, &sWhy);
    if (!pPage) {
        watch.reportOutcome(HandoffWatch::NOT_OPENED,
                            QString("the page was not served to the browser (%1)").arg(sWhy));
        return;
    }
    // Shared by the page's ended handler and both handler callbacks, so whichever fires later sees
    // what the earlier ones set.
    auto pRun = std::make_shared<Run>();
    pRun->watch = watch;
    pRun->pPage = pPage;
    liveRun() = pRun;
    QObject::connect(pPage, &LoopbackPage::ended, pPage,
                     [pRun](LoopbackPage::End eEnd, const QString& sWhat) { onPageEnd(pRun, eEnd, sWhat); });
    HandoffWatch handlerWatch = watch;
    // The handler gets the loopback address and no account.
    handlerWatch.bCarriesAccount = false;
    handlerWatch.outcome = [pRun](HandoffWatch::Result eResult, const QString& sWhat) {
        onHandlerOutcome(pRun, eResult, sWhat);
    };
    handlerWatch.lateEnd = [pRun](bool bFailed, const QString& sWhat) {
        onHandlerLateEnd(pRun, bFailed, sWhat);
    };
    DesktopHandoff::start(pPage->handedAddress(), QString(), handlerWatch);
}

void LoopbackHandoff::supersedeLive()
{
    const auto pLive = std::static_pointer_cast<Run>(liveRun().lock());
    if (pLive)
        closePage(pLive, HandoffWatch::SUPERSEDED, "a newer page was handed over before the browser asked");
}

void LoopbackHandoff::onHandlerOutcome(const std::shared_ptr<Run>& pRun, HandoffWatch::Result eResult,
                                       const QString& sWhat)
{
    if (pRun->bEnded) {
        // The browser came (or the wait ended) before the handler's own outcome: for the log only.
        pRun->watch.reportLateEnd(false, sWhat);
        return;
    }
    // The handler's success is not the outcome: its text is kept to go before the page's end, as
    // in "handler text; the browser asked for it".
    if (eResult == HandoffWatch::HANDED_OVER) {
        pRun->sHandler = sWhat;
        return;
    }
    closePage(pRun, eResult, sWhat);
}

// A handler that fails late while the page still waits has opened nothing; once the page is asked for or
// given up, its end is for the log alone.
void LoopbackHandoff::onHandlerLateEnd(const std::shared_ptr<Run>& pRun, bool bFailed, const QString& sWhat)
{
    if (bFailed && !pRun->bEnded) {
        closePage(pRun, HandoffWatch::NOT_OPENED, sWhat);
        return;
    }
    pRun->watch.reportLateEnd(false, sWhat);
}

void LoopbackHandoff::closePage(const std::shared_ptr<Run>& pRun, HandoffWatch::Result eResult,
                                const QString& sWhy)
{
    // Set before closing so that the page's CLOSED end reports this result rather than the
    // NOT_OPENED default.
    pRun->eClosedAs = eResult;
    if (pRun->pPage)
        pRun->pPage->close(sWhy);
}

void LoopbackHandoff::onPageEnd(const std::shared_ptr<Run>& pRun, LoopbackPage::End eEnd,
                                const QString& sWhat)
{
    pRun->bEnded = true;
    // A newer run may already be live; only this run's own entry is cleared.
    if (liveRun().lock() == pRun)
        liveRun().reset();
    const QString sTold = pRun->sHandler.isEmpty() ? sWhat : QString("%1; %2").arg(pRun->sHandler, sWhat);
    switch (eEnd) {
    case LoopbackPage::FETCHED:
        pRun->watch.reportOutcome(HandoffWatch::HANDED_OVER, sTold);
        return;
    case LoopbackPage::TIMED_OUT:
        pRun->watch.reportOutcome(HandoffWatch::NOT_OPENED, sTold);
        return;
    case LoopbackPage::REFUSED:
        pRun->watch.reportOutcome(HandoffWatch::REFUSED, sTold);
        return;
    case LoopbackPage::CLOSED:
        // Only the closer's reason is told here, without the handler's text.
        pRun->watch.reportOutcome(pRun->eClosedAs, sWhat);
        return;
    }
}
