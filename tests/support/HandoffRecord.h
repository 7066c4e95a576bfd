#pragma once

#include "platform/HandoffWatch.h"

#include <QList>
#include <QObject>

#include <memory>

// What a hand-over to the desktop reported, as its caller hears it: the outcomes (one is right) from this
// object's event loop, and the late ends of a handler that had taken over.
class HandoffRecord : public QObject
{
public:
    struct Outcome {
        HandoffWatch::Result eResult = HandoffWatch::NOT_OPENED;
        QString sWhat;
        bool handedOver() const { return eResult == HandoffWatch::HANDED_OVER; }
    };
    struct LateEnd {
        bool bFailed = false;
        QString sWhat;
    };

    // sScratchDir: where the handler's standard error is kept until its end ("": not kept).
    HandoffWatch watch(int nHandOverMs, const QString& sScratchDir = QString())
    {
        HandoffWatch watch;
        watch.pContext = this;
        watch.nHandOverMs = nHandOverMs;
        watch.sScratchDir = sScratchDir;
        watch.outcome = [this](HandoffWatch::Result eResult, const QString& sWhat) {
            m_lstOutcomes.append({eResult, sWhat});
        };
        // May come after this object is gone: kept apart from it.
        std::shared_ptr<QList<LateEnd>> pLateEnds = m_pLateEnds;
        watch.lateEnd = [pLateEnds](bool bFailed, const QString& sWhat) {
            pLateEnds->append({bFailed, sWhat});
        };
        return watch;
    }

    QList<Outcome> m_lstOutcomes;
    std::shared_ptr<QList<LateEnd>> m_pLateEnds = std::make_shared<QList<LateEnd>>();
};
