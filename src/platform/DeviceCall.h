#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

// Runs calls into a device's file system (stat, open, read, write, rename, statvfs...) on a thread of their
// own with a bound. A device that stopped answering leaves any such call waiting for good; the caller's
// thread never waits on it longer than the bound. A call that overran its bound is the device's silence:
// its thread is left to finish by itself and is never waited for, and until it has, every further call
// given the same key (the drive root) is silent at once instead of leaving one more thread inside.
//
// A call's function owns what it uses (captures by value): it may outlive the caller's frame. An empty key
// shares nothing: such a call is never silent because of another. A call for which no thread can be made
// (the system's limit reached) is silent.
class DeviceCall
{
public:
    // On a worker thread: waits for the call at most nBoundMs. False when it overran (or its key is still
    // held by an earlier call that overran); *pAnswer is then untouched.
    template <typename T>
    static bool run(const QString& sKey, int nBoundMs, std::function<T()> call, T* pAnswer);

    // On the window's thread: never waits. The answer comes back queued, in pReceiver's thread, as
    // answer(true, value); or as answer(false, T()) once nBoundMs passed without one (the device is silent).
    // Exactly one answer, none once pReceiver is gone.
    template <typename T>
    static void ask(QObject* pReceiver, const QString& sKey, int nBoundMs, std::function<T()> call,
                    std::function<void(bool, const T&)> answer);

    // Runs the call on a thread of its own that nobody waits for (nothing, when the key is stuck).
    static void leave(const QString& sKey, std::function<void()> call);

    // True while an overrun call with this key has not returned.
    static bool isStuck(const QString& sKey);

private:
    // One call's meeting point between its thread and its caller.
    struct Meeting;
    // The call's meeting, or null when no thread could be made for it.
    static std::shared_ptr<Meeting> start(const QString& sKey, std::function<void()> body,
                                          std::function<void()> done);
    static bool waitFor(const std::shared_ptr<Meeting>& pMeeting, int nBoundMs);
    // Marks the call overrun and its key stuck; false when it has returned meanwhile (its answer counts).
    static bool noteOverrun(const std::shared_ptr<Meeting>& pMeeting);
};

template <typename T>
bool DeviceCall::run(const QString& sKey, int nBoundMs, std::function<T()> call, T* pAnswer)
{
    if (isStuck(sKey))
        return false;
    auto pValue = std::make_shared<T>();
    const std::shared_ptr<Meeting> pMeeting = start(
        sKey, [pValue, call] { *pValue = call(); }, std::function<void()>());
    if (!waitFor(pMeeting, nBoundMs) && noteOverrun(pMeeting))
        return false;
    *pAnswer = *pValue;
    return true;
}

template <typename T>
void DeviceCall::ask(QObject* pReceiver, const QString& sKey, int nBoundMs, std::function<T()> call,
                     std::function<void(bool, const T&)> answer)
{
    // The relay lives in the receiver's thread; it is the one that tells, and it goes once both the call
    // has returned and the answer was told (never, for a call that never returns: it is left with it).
    auto* pRelay = new QObject();
    pRelay->moveToThread(pReceiver->thread());
    const QPointer<QObject> pTarget(pReceiver);
    auto pTold = std::make_shared<bool>(false);
    auto tell = [pTarget, pTold, answer](bool bAnswered, const T& value) {
        if (*pTold)
            return;
        *pTold = true;
        if (pTarget)
            answer(bAnswered, value);
    };
    auto silent = [tell, pRelay] {
        QMetaObject::invokeMethod(
            pRelay,
            [tell, pRelay] {
                tell(false, T());
                pRelay->deleteLater();
            },
            Qt::QueuedConnection);
    };
    if (isStuck(sKey)) {
        silent();
        return;
    }
    auto pValue = std::make_shared<T>();
    const std::shared_ptr<Meeting> pMeeting = start(
        sKey, [pValue, call] { *pValue = call(); },
        [pRelay, pValue, tell] {
            // The relay goes from its own thread, after telling: a deletion posted from here could be
            // handled before the answer.
            QMetaObject::invokeMethod(
                pRelay,
                [tell, pValue, pRelay] {
                    tell(true, *pValue);
                    pRelay->deleteLater();
                },
                Qt::QueuedConnection);
        });
    if (!pMeeting) {
        silent();
        return;
    }
    QTimer::singleShot(nBoundMs, pRelay, [tell, pMeeting] {
        if (!noteOverrun(pMeeting))
            return; // it returned just now: its answer is on its way
        tell(false, T());
    });
}
