#include "DeviceCall.h"

#include "DetachedThread.h"

#include <QHash>

#include <condition_variable>
#include <mutex>

struct DeviceCall::Meeting {
    std::mutex mutex;
    std::condition_variable done;
    bool bDone = false;
    bool bOverrun = false;
    QString sKey;
};

namespace
{
// Keys of calls that overran and have not returned, with how many such calls each has.
std::mutex g_stuckMutex;
QHash<QString, int>& stuckKeys()
{
    static QHash<QString, int> s_keys;
    return s_keys;
}
} // namespace

bool DeviceCall::isStuck(const QString& sKey)
{
    std::lock_guard<std::mutex> lock(g_stuckMutex);
    return !sKey.isEmpty() && stuckKeys().value(sKey) > 0;
}

void DeviceCall::leave(const QString& sKey, std::function<void()> call)
{
    if (!isStuck(sKey))
        start(sKey, call, std::function<void()>());
}

std::shared_ptr<DeviceCall::Meeting> DeviceCall::start(const QString& sKey, std::function<void()> body,
                                                       std::function<void()> done)
{
    auto pMeeting = std::make_shared<Meeting>();
    pMeeting->sKey = sKey;
    // Without a thread (the system's limit reached) the call never runs, and never answers.
    const bool bStarted = DetachedThread::start([pMeeting, body, done] {
        body();
        {
            std::lock_guard<std::mutex> lock(pMeeting->mutex);
            pMeeting->bDone = true;
            if (pMeeting->bOverrun && !pMeeting->sKey.isEmpty()) {
                std::lock_guard<std::mutex> stuckLock(g_stuckMutex);
                if (--stuckKeys()[pMeeting->sKey] <= 0)
                    stuckKeys().remove(pMeeting->sKey);
            }
        }
        pMeeting->done.notify_all();
        if (done)
            done();
    });
    return bStarted ? pMeeting : nullptr;
}

bool DeviceCall::waitFor(const std::shared_ptr<Meeting>& pMeeting, int nBoundMs)
{
    if (!pMeeting)
        return false;
    std::unique_lock<std::mutex> lock(pMeeting->mutex);
    return pMeeting->done.wait_for(lock, std::chrono::milliseconds(qMax(nBoundMs, 0)),
                                   [&pMeeting] { return pMeeting->bDone; });
}

bool DeviceCall::noteOverrun(const std::shared_ptr<Meeting>& pMeeting)
{
    if (!pMeeting)
        return true; // a call that never ran has no thread to wait for
    std::lock_guard<std::mutex> lock(pMeeting->mutex);
    if (pMeeting->bDone)
        return false;
    pMeeting->bOverrun = true;
    if (!pMeeting->sKey.isEmpty()) {
        std::lock_guard<std::mutex> stuckLock(g_stuckMutex);
        ++stuckKeys()[pMeeting->sKey];
    }
    return true;
}
