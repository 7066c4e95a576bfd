/*
 * Hands a hand-over's outcome to pContext's event loop as a queued call, and reports a late end at
 * once in the calling thread.
 */
#include "HandoffWatch.h"

void HandoffWatch::reportOutcome(Result eResult, const QString& sWhat) const
{
    if (!pContext || !outcome)
        return;
    // The queued call keeps its own copy of the callback, since it runs after this call returns
    // and this watch may be gone.
    const auto deliver = outcome;
    QMetaObject::invokeMethod(
        pContext, [deliver, eResult, sWhat] { deliver(eResult, sWhat); }, Qt::QueuedConnection);
}

void HandoffWatch::reportLateEnd(bool bFailed, const QString& sWhat) const
{
    if (lateEnd)
        lateEnd(bFailed, sWhat);
}
