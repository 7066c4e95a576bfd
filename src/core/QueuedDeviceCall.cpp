/*
 * Numbers each call in m_nCall and hands the work to DeviceCall::ask. abandon, which start also
 * runs first, raises that number, so a late answer of an older call finds it changed and is
 * dropped.
 */
#include "QueuedDeviceCall.h"

#include "DebugLog.h"
#include "platform/DeviceCall.h"

QueuedDeviceCall::QueuedDeviceCall(QObject* pParent) : QObject(pParent) {}

QueuedDeviceCall::~QueuedDeviceCall() = default;

void QueuedDeviceCall::start(std::function<void()> work, std::function<void()> answered,
                             std::function<void()> silent, int nBoundMs)
{
    writeLog(1, "[QueuedDeviceCall][start] bound %d ms", nBoundMs);
    // Raises the number first, so only the call started here can still be answered.
    abandon();
    const quint64 nCall = m_nCall;
    m_bRunning = true;
    // The work is wrapped to return a value for ask; that value is ignored, and bAnswered alone
    // decides which callback runs.
    const std::function<bool()> call = [work] {
        work();
        return true;
    };
    // No key: the callers' work spans more than one call and more than one drive.
    DeviceCall::ask<bool>(this, QString(), nBoundMs, call,
                          [this, nCall, answered, silent](bool bAnswered, const bool&) {
                              if (nCall != m_nCall)
                                  return; // the answer of a call given up
                              // Cleared before either callback runs, so a callback may start the
                              // next call.
                              m_bRunning = false;
                              if (bAnswered) {
                                  if (answered)
                                      answered();
                                  return;
                              }
                              writeLog(1, "[QueuedDeviceCall][overrun] the call did not return within its "
                                          "bound: the device does not answer");
                              if (silent)
                                  silent();
                          });
}

void QueuedDeviceCall::abandon()
{
    // A call under way keeps its old number, so its answer fails the check in start's callback.
    ++m_nCall;
    m_bRunning = false;
}
