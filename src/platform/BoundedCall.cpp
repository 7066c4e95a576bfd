#include "BoundedCall.h"

#include <mutex>
#include <system_error>
#include <thread>

// What the call's thread and the waiting object share: the thread tells its end only while the object
// still waits for it, and the object cannot go away while the thread tells it.
struct BoundedCall::Link {
    std::mutex mutex;
    BoundedCall* pWaiting = nullptr;
};

BoundedCall::BoundedCall(QObject* pContext, int nBoundMs, std::function<void(bool bInTime)> done)
    : QObject(pContext), m_done(std::move(done)), m_pLink(std::make_shared<Link>())
{
    m_pLink->pWaiting = this;
    m_bound.setSingleShot(true);
    connect(&m_bound, &QTimer::timeout, this, [this] { settle(false); });
    m_bound.start(qMax(0, nBoundMs));
}

BoundedCall::~BoundedCall()
{
    std::lock_guard<std::mutex> lock(m_pLink->mutex);
    m_pLink->pWaiting = nullptr;
}

void BoundedCall::run(QObject* pContext, int nBoundMs, std::function<void()> call,
                      std::function<void(bool bInTime)> done)
{
    if (!pContext)
        return;
    auto* pWaiting = new BoundedCall(pContext, nBoundMs, std::move(done));
    const std::shared_ptr<Link> pLink = pWaiting->m_pLink;
    try {
        std::thread([pLink, call = std::move(call)] {
            call();
            std::lock_guard<std::mutex> lock(pLink->mutex);
            BoundedCall* pTo = pLink->pWaiting;
            // Posted to the waiting object: dropped unread when it is deleted first.
            if (pTo)
                QMetaObject::invokeMethod(
                    pTo, [pTo] { pTo->settle(true); }, Qt::QueuedConnection);
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the call never ran, which is a call that did not answer.
        QMetaObject::invokeMethod(
            pWaiting, [pWaiting] { pWaiting->settle(false); }, Qt::QueuedConnection);
    }
}

void BoundedCall::settle(bool bInTime)
{
    if (m_bSettled)
        return;
    m_bSettled = true;
    m_bound.stop();
    {
        std::lock_guard<std::mutex> lock(m_pLink->mutex);
        m_pLink->pWaiting = nullptr;
    }
    // done may delete the context, and this object with it: nothing of it is touched afterwards.
    const std::function<void(bool bInTime)> done = std::move(m_done);
    deleteLater();
    done(bInTime);
}
