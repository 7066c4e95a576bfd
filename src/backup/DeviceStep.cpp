/*
 * Wraps DeviceCall with the device-call watchdog bound. run() waits on the calling thread and maps
 * DeviceCall's three results onto Outcome. start() returns at once and hands the outcome to a
 * callback. tick() passes one unit of progress on to DeviceCall, so the bound counts again from
 * there.
 */
#include "DeviceStep.h"

#include "core/AgentTiming.h"
#include "core/DebugLog.h"
#include "platform/DeviceCall.h"

int DeviceStep::boundMs()
{
    return AgentTiming::ms(AgentTiming::DEVICE_CALL_WATCHDOG);
}

void DeviceStep::tick()
{
    DeviceCall::tick();
}

DeviceStep::Outcome DeviceStep::run(const QStringList& lstDrives, const std::function<void()>& work,
                                    const std::atomic<bool>* pStop)
{
    // Read once, so the bound that is waited for is the same one that is logged.
    const int nBoundMs = boundMs();
    switch (DeviceCall::wait(lstDrives, nBoundMs, work, pStop)) {
    case DeviceCall::ANSWERED:
        return ANSWERED;
    case DeviceCall::STOPPED:
        writeLog(1, "[DeviceStep][run] stopped: the call is left to end by itself");
        return STOPPED;
    case DeviceCall::SILENT:
        break;
    }
    writeLog(1, "[DeviceStep][run] no answer for %d ms: the device does not answer", nBoundMs);
    return SILENT;
}

void DeviceStep::start(const QStringList& lstDrives, const std::function<void()>& work, QObject* pContext,
                       const std::function<void(Outcome)>& done)
{
    // DeviceCall::ask wants work that returns a value; the wrapper returns true, and only
    // bAnswered is used.
    const std::function<bool()> call = [work] {
        work();
        return true;
    };
    DeviceCall::ask<bool>(pContext, lstDrives, boundMs(), call, [done](bool bAnswered, const bool&) {
        if (!bAnswered)
            writeLog(1, "[DeviceStep][start] no answer: the device does not answer");
        // start() has no stop flag, so done only ever receives ANSWERED or SILENT, never STOPPED.
        done(bAnswered ? ANSWERED : SILENT);
    });
}
