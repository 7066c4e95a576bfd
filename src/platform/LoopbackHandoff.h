#pragma once

#include "HandoffWatch.h"
#include "LoopbackPage.h"

#include <QPointer>
#include <QString>

#include <memory>

// Hands a page that carries the account to the desktop through a LoopbackPage: the handler (DesktopHandoff)
// gets only the loopback address, and the watch's one outcome is the page's: handed over once the
// browser has asked for it; not opened when the handler failed first (its own result) or when no browser
// asked within the wait; refused when within the wait only connections not of this user asked for it. A
// handler's failure after that is logged as its late end, never as a second outcome. One such page at a time:
// a newer one ends the one still waiting (SUPERSEDED). GUI thread only.
class LoopbackHandoff
{
public:
    static void start(const QString& sAddress, const HandoffWatch& watch);

private:
    struct Run {
        HandoffWatch watch;
        QPointer<LoopbackPage> pPage;
        HandoffWatch::Result eClosedAs = HandoffWatch::NOT_OPENED;
        QString sHandler; // what the handler did, once known
        bool bEnded = false;
    };

    static void supersedeLive();
    static void onHandlerOutcome(const std::shared_ptr<Run>& pRun, HandoffWatch::Result eResult,
                                 const QString& sWhat);
    static void onHandlerLateEnd(const std::shared_ptr<Run>& pRun, bool bFailed, const QString& sWhat);
    static void onPageEnd(const std::shared_ptr<Run>& pRun, LoopbackPage::End eEnd, const QString& sWhat);
    static void closePage(const std::shared_ptr<Run>& pRun, HandoffWatch::Result eResult,
                          const QString& sWhy);
};
