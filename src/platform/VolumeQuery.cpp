#include "VolumeQuery.h"

#include "DetachedThread.h"

#include <QFile>

#include <algorithm>
#include <atomic>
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
    // Set once a caller waited its whole bound for it: the volume is silent from then on, for every caller
    // waiting on it and every later one, whatever bound each gave.
    std::atomic<bool> bOverdue{false};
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
    if (it != pending().end()) {
        const bool bOverdue = it->second->bOverdue || Clock::now() >= it->second->overdueAt;
        return bOverdue ? nullptr : it->second;
    }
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
    // A caller that joined a question under way waits no longer than the question itself may take.
    const Clock::time_point deadline =
        std::min(Clock::now() + std::chrono::milliseconds(qMax(nBoundMs, 0)), pQuestion->overdueAt);
    std::unique_lock<std::mutex> lock(pQuestion->mutex);
    if (!pQuestion->done.wait_until(lock, deadline,
                                    [&pQuestion] { return pQuestion->bDone || pQuestion->bOverdue; })) {
        pQuestion->bOverdue = true;
        pQuestion->done.notify_all();
        return false;
    }
    if (!pQuestion->bDone)
        return false; // another caller's bound passed first: the volume is silent
    *pInfo = pQuestion->info;
    return pQuestion->bOk;
}
