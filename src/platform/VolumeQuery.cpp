#include "VolumeQuery.h"

#include <QFile>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace
{
struct Answer {
    std::mutex mutex;
    std::condition_variable done;
    bool bDone = false;
    bool bOk = false;
    struct statvfs info = {};
};

// The volumes whose question is still under way.
std::mutex g_pendingMutex;
std::set<std::string>& pending()
{
    static std::set<std::string> s_pending;
    return s_pending;
}
} // namespace

bool VolumeQuery::statvfs(const QString& sRoot, struct statvfs* pInfo, int nBoundMs)
{
    const std::string path = QFile::encodeName(sRoot).toStdString();
    {
        std::lock_guard<std::mutex> lock(g_pendingMutex);
        if (!pending().insert(path).second)
            return false;
    }
    auto pAnswer = std::make_shared<Answer>();
    std::thread([pAnswer, path] {
        struct statvfs info = {};
        const bool bOk = ::statvfs(path.c_str(), &info) == 0;
        {
            std::lock_guard<std::mutex> lock(g_pendingMutex);
            pending().erase(path);
        }
        std::lock_guard<std::mutex> lock(pAnswer->mutex);
        pAnswer->bOk = bOk;
        pAnswer->info = info;
        pAnswer->bDone = true;
        pAnswer->done.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(pAnswer->mutex);
    if (!pAnswer->done.wait_for(lock, std::chrono::milliseconds(nBoundMs),
                                [&pAnswer] { return pAnswer->bDone; }))
        return false;
    *pInfo = pAnswer->info;
    return pAnswer->bOk;
}
