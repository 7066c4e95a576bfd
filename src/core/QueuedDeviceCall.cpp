#include "QueuedDeviceCall.h"

#include "DebugLog.h"

#include <mutex>
#include <thread>

// What the call's thread and its runner share: the runner while it still wants the answer.
struct QueuedDeviceCall::Call {
    std::mutex mutex;
    QueuedDeviceCall* pRunner = nullptr;
};

QueuedDeviceCall::QueuedDeviceCall(QObject* pParent) : QObject(pParent)
{
    m_bound.setSingleShot(true);
    connect(&m_bound, &QTimer::timeout, this, &QueuedDeviceCall::overrun);
}

QueuedDeviceCall::~QueuedDeviceCall()
{
    abandon();
}

void QueuedDeviceCall::start(std::function<void()> work, std::function<void()> answered,
                             std::function<void()> silent, int nBoundMs)
{
    writeLog(1, "[QueuedDeviceCall][start] bound %d ms", nBoundMs);
    abandon();
    auto pCall = std::make_shared<Call>();
    pCall->pRunner = this;
    m_pCall = pCall;
    m_answered = std::move(answered);
    m_silent = std::move(silent);
    std::thread([pCall, work = std::move(work)] {
        work();
        // Posted under the lock: a runner that still wants the answer cannot be deleted meanwhile, and
        // deleting it later drops the posted answer with it.
        std::lock_guard<std::mutex> lock(pCall->mutex);
        if (QueuedDeviceCall* pRunner = pCall->pRunner)
            QMetaObject::invokeMethod(
                pRunner, [pRunner, pCall] { pRunner->take(pCall); }, Qt::QueuedConnection);
    }).detach();
    m_bound.start(nBoundMs);
}

void QueuedDeviceCall::abandon()
{
    m_bound.stop();
    if (!m_pCall)
        return;
    std::lock_guard<std::mutex> lock(m_pCall->mutex);
    m_pCall->pRunner = nullptr;
    m_pCall.reset();
}

void QueuedDeviceCall::take(const std::shared_ptr<Call>& pCall)
{
    if (pCall != m_pCall)
        return; // the answer of a call given up
    m_bound.stop();
    m_pCall.reset();
    const std::function<void()> answered = std::move(m_answered);
    m_silent = nullptr;
    if (answered)
        answered();
}

void QueuedDeviceCall::overrun()
{
    writeLog(
        1,
        "[QueuedDeviceCall][overrun] the call did not return within its bound: the device does not answer");
    abandon();
    const std::function<void()> silent = std::move(m_silent);
    m_answered = nullptr;
    if (silent)
        silent();
}
