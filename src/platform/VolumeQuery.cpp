#include "VolumeQuery.h"

#include "DetachedThread.h"

#include <QFile>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace
{
using Clock = std::chrono::steady_clock;

// One question about a volume, asked on a thread of its own; everyone asking meanwhile waits for it.
struct Question {
    std::mutex mutex;
    std::condition_variable done;
    bool bDone = false;
    bool bOk = false;
    struct statvfs info = {};
    // Past this moment, still unanswered, the volume counts as silent.
    Clock::time_point overdueAt;
};

// The volumes whose question is still under way, and that question.
std::mutex g_pendingMutex;
std::map<std::string, std::shared_ptr<Question>>& pending()
{
    static std::map<std::string, std::shared_ptr<Question>> s_pending;
    return s_pending;
}

void ask(const std::string& path, const std::shared_ptr<Question>& pQuestion)
{
    struct statvfs info = {};
    const bool bOk = ::statvfs(path.c_str(), &info) == 0;
    {
        std::lock_guard<std::mutex> lock(g_pendingMutex);
        pending().erase(path);
    }
    std::lock_guard<std::mutex> lock(pQuestion->mutex);
    pQuestion->bOk = bOk;
    pQuestion->info = info;
    pQuestion->bDone = true;
    pQuestion->done.notify_all();
}

// The question under way about path, or a new one started; null when the one under way is overdue.
std::shared_ptr<Question> questionFor(const std::string& path, int nBoundMs)
{
    std::lock_guard<std::mutex> lock(g_pendingMutex);
    const auto it = pending().find(path);
    if (it != pending().end())
        return Clock::now() < it->second->overdueAt ? it->second : nullptr;
    auto pQuestion = std::make_shared<Question>();
    pQuestion->overdueAt = Clock::now() + std::chrono::milliseconds(nBoundMs);
    // No thread to ask with: no answer, and nothing left pending.
    if (!DetachedThread::start([path, pQuestion] { ask(path, pQuestion); }))
        return nullptr;
    pending().emplace(path, pQuestion);
    return pQuestion;
}
} // namespace

bool VolumeQuery::statvfs(const QString& sRoot, struct statvfs* pInfo, int nBoundMs)
{
    const std::shared_ptr<Question> pQuestion = questionFor(QFile::encodeName(sRoot).toStdString(), nBoundMs);
    if (!pQuestion)
        return false;
    std::unique_lock<std::mutex> lock(pQuestion->mutex);
    if (!pQuestion->done.wait_for(lock, std::chrono::milliseconds(nBoundMs),
                                  [&pQuestion] { return pQuestion->bDone; }))
        return false;
    *pInfo = pQuestion->info;
    return pQuestion->bOk;
}
