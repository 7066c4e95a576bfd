#include "BoundedCall.h"

#include "DeviceCall.h"

void BoundedCall::run(QObject* pContext, int nBoundMs, std::function<void()> call,
                      std::function<void(bool bInTime)> done)
{
    if (!pContext)
        return;
    const std::function<bool()> ended = [call] {
        call();
        return true;
    };
    // No key: a tool that hangs holds up no other.
    DeviceCall::ask<bool>(pContext, QString(), qMax(0, nBoundMs), ended,
                          [done](bool bInTime, const bool&) { done(bInTime); });
}
