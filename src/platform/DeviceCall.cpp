#include "DeviceCall.h"

#include "DetachedThread.h"
#include "DevicePath.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

using Clock = std::chrono::steady_clock;

struct DeviceCall::Meeting {
    enum State {
        WAITING, // not started: calls its caller went from are still inside on one of its keys
        WAITED,  // inside, its caller waits
        LEFT,    // inside, nobody waits (its caller went, or it was left)
        OVERRUN, // inside past its bound: its keys are held
        DONE,    // returned
        DROPPED  // given up before it started, or no thread for it: it never runs
    };
    QStringList lstKeys;
    State eState = WAITING;
    Clock::time_point lastProgress; // the bound counts from here
    std::function<void()> body;     // the call with its return noted
};

namespace
{
const int g_nStopPollMs = 50;

// Every call inside or waiting to go in, under one lock; changed is told whenever one returns or ticks.
std::mutex g_mutex;
std::condition_variable g_changed;
using MeetingPtr = std::shared_ptr<DeviceCall::Meeting>;
std::vector<MeetingPtr>& inside()
{
    static std::vector<MeetingPtr> s_inside;
    return s_inside;
}
std::vector<MeetingPtr>& waiting()
{
    static std::vector<MeetingPtr> s_waiting;
    return s_waiting;
}

thread_local DeviceCall::Meeting* t_pCurrent = nullptr;

bool sharesKey(const QStringList& lstA, const QStringList& lstB)
{
    return std::any_of(lstA.begin(), lstA.end(),
                       [&lstB](const QString& sKey) { return lstB.contains(sKey); });
}

// With g_mutex held: whether a call inside with one of these keys is in state eState.
bool anyInside(const QStringList& lstKeys, DeviceCall::Meeting::State eState)
{
    if (lstKeys.isEmpty())
        return false;
    const std::vector<MeetingPtr>& calls = inside();
    return std::any_of(calls.begin(), calls.end(), [&lstKeys, eState](const MeetingPtr& pCall) {
        return pCall->eState == eState && sharesKey(pCall->lstKeys, lstKeys);
    });
}

bool isHeld(const QStringList& lstKeys)
{
    return anyInside(lstKeys, DeviceCall::Meeting::OVERRUN);
}

bool isBusy(const QStringList& lstKeys)
{
    return anyInside(lstKeys, DeviceCall::Meeting::LEFT);
}

// With g_mutex held: a caller waited its whole bound for the calls left inside on these keys; they are the
// device's silence now.
void noteLeftOverrun(const QStringList& lstKeys)
{
    for (const MeetingPtr& pCall : inside()) {
        if (pCall->eState == DeviceCall::Meeting::LEFT && sharesKey(pCall->lstKeys, lstKeys))
            pCall->eState = DeviceCall::Meeting::OVERRUN;
    }
}

void removeFrom(std::vector<MeetingPtr>* pCalls, const DeviceCall::Meeting* pMeeting)
{
    pCalls->erase(std::remove_if(pCalls->begin(), pCalls->end(),
                                 [pMeeting](const MeetingPtr& pCall) { return pCall.get() == pMeeting; }),
                  pCalls->end());
}

qint64 msSince(Clock::time_point since)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
}

// Starts a call marked inside (eState WAITED or LEFT, g_mutex not held); false, with the call dropped, when
// no thread could be made for it.
bool launch(const MeetingPtr& pMeeting)
{
    if (DetachedThread::start(pMeeting->body))
        return true;
    std::lock_guard<std::mutex> lock(g_mutex);
    removeFrom(&inside(), pMeeting.get());
    pMeeting->eState = DeviceCall::Meeting::DROPPED;
    g_changed.notify_all();
    return false;
}

// With g_mutex held: marks the call inside, in eState.
void goInside(const MeetingPtr& pMeeting, DeviceCall::Meeting::State eState)
{
    pMeeting->eState = eState;
    inside().push_back(pMeeting);
}

// With g_mutex held: the waiting calls that may go in now, marked inside.
std::vector<MeetingPtr> takeFreed()
{
    std::vector<MeetingPtr> freed;
    std::vector<MeetingPtr>& calls = waiting();
    for (auto it = calls.begin(); it != calls.end();) {
        if (isHeld((*it)->lstKeys) || isBusy((*it)->lstKeys)) {
            ++it;
            continue;
        }
        freed.push_back(*it);
        it = calls.erase(it);
    }
    for (const MeetingPtr& pCall : freed)
        goInside(pCall, pCall->eState == DeviceCall::Meeting::LEFT ? DeviceCall::Meeting::LEFT
                                                                   : DeviceCall::Meeting::WAITED);
    return freed;
}

// The call's thread body: runs it, notes its return, lets in what waited for it, then done().
std::function<void()> threadBody(const std::shared_ptr<DeviceCall::Meeting>& pMeeting,
                                 std::function<void()> call, std::function<void()> done)
{
    // The meeting holds its body: the body holds the meeting only weakly.
    const std::weak_ptr<DeviceCall::Meeting> pWeak(pMeeting);
    return [pWeak, call, done] {
        const MeetingPtr pSelf = pWeak.lock();
        if (!pSelf)
            return;
        t_pCurrent = pSelf.get();
        call();
        t_pCurrent = nullptr;
        std::vector<MeetingPtr> freed;
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            pSelf->eState = DeviceCall::Meeting::DONE;
            removeFrom(&inside(), pSelf.get());
            freed = takeFreed();
            g_changed.notify_all();
        }
        for (const MeetingPtr& pCall : freed)
            launch(pCall);
        if (done)
            done();
    };
}
} // namespace

QStringList DeviceCall::keysOf(const QString& sKey)
{
    if (sKey.isEmpty())
        return {};
    return {sKey};
}

namespace
{
// One spelling for each key: a drive root with exactly one "/" at its end.
QStringList spelled(const QStringList& lstKeys)
{
    QStringList lstOut;
    for (const QString& sKey : lstKeys) {
        const QString sOne = sKey.startsWith('/') ? DevicePath::normalizeRoot(sKey) : sKey;
        if (!sOne.isEmpty() && !lstOut.contains(sOne))
            lstOut.append(sOne);
    }
    return lstOut;
}
} // namespace

bool DeviceCall::isStuck(const QString& sKey)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return isHeld(spelled(keysOf(sKey)));
}

void DeviceCall::tick()
{
    Meeting* pMeeting = t_pCurrent;
    if (!pMeeting)
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    pMeeting->lastProgress = Clock::now();
    g_changed.notify_all();
}

void DeviceCall::leave(const QString& sKey, std::function<void()> call)
{
    auto pMeeting = std::make_shared<Meeting>();
    pMeeting->lstKeys = spelled(keysOf(sKey));
    pMeeting->body = threadBody(pMeeting, std::move(call), std::function<void()>());
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (isHeld(pMeeting->lstKeys))
            return;
        pMeeting->lastProgress = Clock::now();
        if (isBusy(pMeeting->lstKeys)) {
            // Goes in once what was left before it returned; nobody waits for it meanwhile.
            pMeeting->eState = Meeting::LEFT;
            waiting().push_back(pMeeting);
            return;
        }
        goInside(pMeeting, Meeting::LEFT);
    }
    launch(pMeeting);
}

DeviceCall::Outcome DeviceCall::wait(const QStringList& lstKeys, int nBoundMs, std::function<void()> call,
                                     const std::atomic<bool>* pStop)
{
    auto pMeeting = std::make_shared<Meeting>();
    pMeeting->lstKeys = spelled(lstKeys);
    pMeeting->body = threadBody(pMeeting, std::move(call), std::function<void()>());
    const qint64 nBound = qMax(nBoundMs, 0);
    const auto pollMs = [pStop](qint64 nLeftMs) {
        return std::chrono::milliseconds(pStop ? qMin<qint64>(nLeftMs, g_nStopPollMs) : nLeftMs);
    };
    std::unique_lock<std::mutex> lock(g_mutex);
    pMeeting->lastProgress = Clock::now();
    // Behind calls left inside on its keys: waits for them on this thread.
    while (!isHeld(pMeeting->lstKeys) && isBusy(pMeeting->lstKeys)) {
        if (pStop && pStop->load())
            return STOPPED;
        const qint64 nLeftMs = nBound - msSince(pMeeting->lastProgress);
        if (nLeftMs <= 0) {
            noteLeftOverrun(pMeeting->lstKeys);
            return SILENT;
        }
        g_changed.wait_for(lock, pollMs(nLeftMs));
    }
    if (isHeld(pMeeting->lstKeys))
        return SILENT;
    goInside(pMeeting, Meeting::WAITED);
    lock.unlock();
    if (!launch(pMeeting))
        return SILENT;
    lock.lock();
    while (pMeeting->eState != Meeting::DONE) {
        if (pStop && pStop->load()) {
            pMeeting->eState = Meeting::LEFT;
            return STOPPED;
        }
        const qint64 nLeftMs = nBound - msSince(pMeeting->lastProgress);
        if (nLeftMs <= 0) {
            pMeeting->eState = Meeting::OVERRUN;
            return SILENT;
        }
        g_changed.wait_for(lock, pollMs(nLeftMs));
    }
    return ANSWERED;
}

namespace
{
// The caller's side of an asked call, in the receiver's thread: tells once, looks at the bound, and goes
// once the call returned (or never started). A call that never returns keeps it.
class AskRelay : public QObject
{
public:
    AskRelay(QObject* pReceiver, std::function<void(bool)> told, const MeetingPtr& pMeeting, int nBoundMs)
        : m_pReceiver(pReceiver), m_told(std::move(told)), m_pMeeting(pMeeting), m_nBoundMs(qMax(nBoundMs, 0))
    {
        moveToThread(pReceiver->thread());
    }

    void tell(bool bAnswered)
    {
        if (m_bTold)
            return;
        m_bTold = true;
        if (m_pReceiver)
            m_told(bAnswered);
    }

    // Told in this thread once the call's bound may have passed.
    void watchBound(qint64 nInMs)
    {
        QTimer::singleShot(int(qMax<qint64>(nInMs, 0)), this, [this] { checkBound(); });
    }

    // The receiver went: the call is given up.
    void giveUp()
    {
        bool bGone = false;
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            if (m_pMeeting->eState == DeviceCall::Meeting::WAITING) {
                removeFrom(&waiting(), m_pMeeting.get());
                m_pMeeting->eState = DeviceCall::Meeting::DROPPED;
                bGone = true;
            } else if (m_pMeeting->eState == DeviceCall::Meeting::WAITED) {
                m_pMeeting->eState = DeviceCall::Meeting::LEFT;
            }
        }
        if (bGone)
            deleteLater();
    }

private:
    void checkBound()
    {
        using State = DeviceCall::Meeting::State;
        bool bSilent = false;
        bool bGone = false;
        qint64 nLeftMs = 0;
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            const State eState = m_pMeeting->eState;
            nLeftMs = m_nBoundMs - msSince(m_pMeeting->lastProgress);
            if (eState == DeviceCall::Meeting::WAITING && nLeftMs <= 0) {
                removeFrom(&waiting(), m_pMeeting.get());
                m_pMeeting->eState = DeviceCall::Meeting::DROPPED;
                noteLeftOverrun(m_pMeeting->lstKeys);
                bSilent = bGone = true;
            } else if ((eState == DeviceCall::Meeting::WAITED || eState == DeviceCall::Meeting::LEFT) &&
                       nLeftMs <= 0) {
                m_pMeeting->eState = DeviceCall::Meeting::OVERRUN;
                bSilent = true;
            } else if (eState == DeviceCall::Meeting::DROPPED) {
                bSilent = bGone = true; // no thread could be made for it once it could go in
            } else if (eState == DeviceCall::Meeting::DONE || eState == DeviceCall::Meeting::OVERRUN) {
                return; // its answer is on its way, or was told
            }
        }
        if (bSilent)
            tell(false);
        if (bGone)
            deleteLater();
        else if (!bSilent)
            watchBound(nLeftMs); // it ticked meanwhile
    }

    QPointer<QObject> m_pReceiver;
    std::function<void(bool)> m_told;
    MeetingPtr m_pMeeting;
    qint64 m_nBoundMs;
    bool m_bTold = false;
};
} // namespace

void DeviceCall::askFor(QObject* pReceiver, const QStringList& lstKeys, int nBoundMs,
                        std::function<void()> call, std::function<void(bool)> told)
{
    if (!pReceiver)
        return; // nobody to tell
    auto pMeeting = std::make_shared<Meeting>();
    pMeeting->lstKeys = spelled(lstKeys);
    auto* pRelay = new AskRelay(pReceiver, std::move(told), pMeeting, nBoundMs);
    // The answer is told from the relay's own thread, and the relay goes after telling: a deletion posted
    // from the call's thread could be handled before the answer.
    pMeeting->body = threadBody(pMeeting, std::move(call), [pRelay] {
        QMetaObject::invokeMethod(
            pRelay,
            [pRelay] {
                pRelay->tell(true);
                pRelay->deleteLater();
            },
            Qt::QueuedConnection);
    });
    const auto silentNow = [pRelay] {
        QMetaObject::invokeMethod(
            pRelay,
            [pRelay] {
                pRelay->tell(false);
                pRelay->deleteLater();
            },
            Qt::QueuedConnection);
    };
    bool bHeld = false;
    bool bWaits = false;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        bHeld = isHeld(pMeeting->lstKeys);
        if (bHeld) {
            pMeeting->eState = Meeting::DROPPED;
        } else {
            pMeeting->lastProgress = Clock::now();
            bWaits = isBusy(pMeeting->lstKeys);
            if (bWaits)
                waiting().push_back(pMeeting);
            else
                goInside(pMeeting, Meeting::WAITED);
        }
    }
    if (bHeld) {
        silentNow();
        return;
    }
    QObject::connect(pReceiver, &QObject::destroyed, pRelay, [pRelay] { pRelay->giveUp(); });
    if (!bWaits && !launch(pMeeting)) {
        silentNow();
        return;
    }
    QMetaObject::invokeMethod(
        pRelay, [pRelay, nBoundMs] { pRelay->watchBound(nBoundMs); }, Qt::QueuedConnection);
}
