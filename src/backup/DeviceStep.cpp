#include "DeviceStep.h"

#include "core/AgentTiming.h"
#include "core/DebugLog.h"
#include "platform/DetachedThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace
{
const int g_nStopPollMs = 50; // how often a waiting caller looks at its stop request

// What the work's thread and its waiter share; the thread keeps it alive after the waiter gave up.
struct CallState {
    std::mutex mutex;
    std::condition_variable changed;
    bool bDone = false;
    quint64 nTicks = 0;
};

thread_local CallState* t_pCurrent = nullptr;
} // namespace

int DeviceStep::boundMs()
{
    return AgentTiming::ms(AgentTiming::DEVICE_CALL_WATCHDOG);
}

void DeviceStep::tick()
{
    CallState* pState = t_pCurrent;
    if (!pState)
        return;
    std::lock_guard<std::mutex> lock(pState->mutex);
    ++pState->nTicks;
    pState->changed.notify_all();
}

DeviceStep::Outcome DeviceStep::run(const std::function<void()>& work, const std::atomic<bool>* pStop)
{
    auto pState = std::make_shared<CallState>();
    const bool bStarted = DetachedThread::start([pState, work] {
        t_pCurrent = pState.get();
        work();
        t_pCurrent = nullptr;
        std::lock_guard<std::mutex> lock(pState->mutex);
        pState->bDone = true;
        pState->changed.notify_all();
    });
    if (!bStarted) {
        writeLog(1, "[DeviceStep][run] no thread for the call: as a device that does not answer");
        return SILENT;
    }
    const int nBoundMs = boundMs();
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    std::unique_lock<std::mutex> lock(pState->mutex);
    quint64 nSeenTicks = 0;
    while (!pState->bDone) {
        if (pStop && pStop->load()) {
            writeLog(1, "[DeviceStep][run] stopped: the call is left to end by itself");
            return STOPPED;
        }
        if (pState->nTicks != nSeenTicks) {
            nSeenTicks = pState->nTicks;
            sinceProgress.restart();
        }
        const qint64 nLeftMs = nBoundMs - sinceProgress.elapsed();
        if (nLeftMs <= 0) {
            writeLog(1, "[DeviceStep][run] no answer for %d ms: the device does not answer", nBoundMs);
            return SILENT;
        }
        pState->changed.wait_for(lock, std::chrono::milliseconds(qMin<qint64>(nLeftMs, g_nStopPollMs)));
    }
    return ANSWERED;
}

void DeviceStep::start(const std::function<void()>& work, QObject* pContext,
                       const std::function<void(Outcome)>& done)
{
    // Read on the window's thread only, inside the queued call.
    QPointer<QObject> context(pContext);
    const auto tell = [context, done](Outcome outcome) {
        QCoreApplication* pApp = QCoreApplication::instance();
        if (!pApp)
            return; // the agent is ending: nobody waits for the answer
        QMetaObject::invokeMethod(
            pApp,
            [context, done, outcome] {
                if (context)
                    done(outcome);
            },
            Qt::QueuedConnection);
    };
    if (!DetachedThread::start([work, tell] { tell(run(work)); }))
        tell(SILENT);
}
