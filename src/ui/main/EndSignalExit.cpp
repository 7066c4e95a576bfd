#include "EndSignalExit.h"

#include "ZeqAgentMainDialog.h"
#include "core/DebugLog.h"
#include "core/EndAsked.h"
#include "core/Notifier.h"
#include "platform/EndSignalWatch.h"

#include <csignal>

EndSignalExit::EndSignalExit(QObject* pParent) : QObject(pParent), m_pWatch(new EndSignalWatch(this))
{
    connect(m_pWatch, &EndSignalWatch::endAsked, this, &EndSignalExit::endAsked);
    if (!m_pWatch->isWatching())
        writeLog(1, "[EndSignalExit][EndSignalExit] end signals end the agent at once: %s",
                 qUtf8Printable(m_pWatch->failureReason()));
}

// The end it was asked for lasts as long as the watch that heard it, which in the program is to its end; a
// watch made anew (only tests do) starts with nothing asked.
EndSignalExit::~EndSignalExit()
{
    if (m_bEndAsked)
        EndAsked::forget();
}

bool EndSignalExit::isWatching() const
{
    return m_pWatch->isWatching();
}

void EndSignalExit::setWindow(ZeqAgentMainDialog* pWindow)
{
    m_pWindow = pWindow;
    if (!m_bEndAsked || !m_pWindow)
        return;
    // Queued: an exit asked before the event loop runs would end no loop and be lost.
    QMetaObject::invokeMethod(m_pWindow, &ZeqAgentMainDialog::exitAsked, Qt::QueuedConnection);
}

void EndSignalExit::endAsked(int nSignal)
{
    writeLog(1, "[EndSignalExit][endAsked] %s: as Exit WendoAgent",
             nSignal == SIGINT    ? "SIGINT"
             : nSignal == SIGTERM ? "SIGTERM"
             : nSignal == SIGHUP  ? "SIGHUP"
                                  : "an end signal");
    m_bEndAsked = true;
    // First: a job that writes to a device finishes what it writes and starts nothing more on it.
    EndAsked::ask();
    // Nobody may be there to answer a box: the job's result is told in a notice, and nothing holds the end.
    Notifier::instance()->endWithoutBoxes();
    if (m_pWindow)
        m_pWindow->exitAsked();
}
