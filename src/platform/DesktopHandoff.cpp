#include "DesktopHandoff.h"

#include "DesktopEnvironment.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace
{
// How often a handler is asked whether it has ended: often until the outcome is known, then rarely (a
// browser run in the foreground may run for days).
constexpr int EARLY_POLL_MS = 50;
constexpr int LATE_POLL_MS = 1000;
// How long an ended handler's outcome waits for the drain to have read what the handler wrote: at once
// where nothing the handler started writes on, and never longer than this where something does.
constexpr int DRAIN_WAIT_MS = 3000;
} // namespace

bool DesktopHandoff::findHandler(QString* pProgram, QStringList* pArgs)
{
    QString sProgram = QStandardPaths::findExecutable("xdg-open");
    QStringList lstArgs;
    if (sProgram.isEmpty()) {
        sProgram = QStandardPaths::findExecutable("gio");
        lstArgs = QStringList{"open"};
    }
    if (sProgram.isEmpty())
        return false;
    *pProgram = sProgram;
    *pArgs = lstArgs;
    return true;
}

void DesktopHandoff::start(const QString& sTarget, const QString& sWorkDir, const HandoffWatch& watch)
{
    QString sProgram;
    QStringList lstArgs;
    if (!findHandler(&sProgram, &lstArgs)) {
        watch.reportOutcome(HandoffWatch::NO_HANDLER,
                            QString("no desktop handler (xdg-open or gio) opens \"%1\"").arg(sTarget));
        return;
    }
    auto pOutput = std::make_unique<HandlerOutput>();
    QString sWhy;
    if (watch.sScratchDir.isEmpty() || !pOutput->open(watch.sScratchDir, &sWhy))
        pOutput.reset();
    DetachedProcess::Streams streams;
    streams.nError = pOutput ? pOutput->writeEnd() : -1;
    // The rider's own desktop settings, so the rider's own browser or installer takes it.
    const QList<QByteArray> environment = DesktopEnvironment::forHandedProgram();
    const qint64 nPid =
        DetachedProcess::start(sProgram, lstArgs << sTarget, sWorkDir, streams, &sWhy, &environment);
    // The handler has its own copy: the agent keeps no end of the pipe.
    if (pOutput)
        pOutput->letGo(nPid >= 0);
    if (nPid < 0) {
        watch.reportOutcome(HandoffWatch::NOT_OPENED,
                            QString("\"%1\" did not start for \"%2\" (%3)")
                                .arg(QFileInfo(sProgram).fileName(), sTarget, sWhy));
        return;
    }
    // Deletes itself once its handler and its drain have ended.
    new DesktopHandoff(nPid, sProgram, sTarget, std::move(pOutput), watch);
}

DesktopHandoff::DesktopHandoff(qint64 nPid, const QString& sProgram, const QString& sTarget,
                               std::unique_ptr<HandlerOutput> pOutput, const HandoffWatch& watch)
    : m_nPid(nPid), m_watch(watch), m_sName(QFileInfo(sProgram).fileName()), m_sTarget(sTarget),
      m_pOutput(std::move(pOutput))
{
    m_handOver.setSingleShot(true);
    connect(&m_poll, &QTimer::timeout, this, &DesktopHandoff::poll);
    connect(&m_handOver, &QTimer::timeout, this, &DesktopHandoff::onHandOverTime);
    m_poll.start(EARLY_POLL_MS);
    // The hand-over time counts from the handler's start, which is now.
    m_handOver.start(qMax(0, m_watch.nHandOverMs));
}

void DesktopHandoff::poll()
{
    const bool bDrained = !m_pOutput || m_pOutput->drainEnded();
    if (m_nPid < 0) {
        // The handler is told: only the drain was left to reap.
        if (bDrained)
            finish();
        return;
    }
    if (m_eEnd == DetachedProcess::RUNNING)
        m_eEnd = DetachedProcess::poll(m_nPid, &m_nEndCode);
    if (m_eEnd == DetachedProcess::RUNNING)
        return;
    if (!m_drainWait.isValid()) {
        m_drainWait.start();
        m_handOver.stop();
        m_poll.setInterval(EARLY_POLL_MS);
    }
    if (bDrained || m_drainWait.hasExpired(DRAIN_WAIT_MS))
        ended();
}

void DesktopHandoff::onHandOverTime()
{
    // An end not yet polled decides before the time does.
    if (m_eEnd == DetachedProcess::RUNNING)
        m_eEnd = DetachedProcess::poll(m_nPid, &m_nEndCode);
    if (m_eEnd != DetachedProcess::RUNNING) {
        poll();
        return;
    }
    m_bReported = true;
    m_poll.setInterval(LATE_POLL_MS);
    // What the program it runs writes on is not read: no name of it stays behind.
    if (m_pOutput)
        m_pOutput->forget();
    m_watch.reportOutcome(HandoffWatch::HANDED_OVER,
                          QString("\"%1\" still runs %2 ms after it started for \"%3\": taken over")
                              .arg(m_sName)
                              .arg(m_watch.nHandOverMs)
                              .arg(m_sTarget));
}

void DesktopHandoff::ended()
{
    const DetachedProcess::State eState = m_eEnd;
    const int nCode = m_nEndCode;
    m_nPid = -1;
    m_handOver.stop();
    m_poll.setInterval(LATE_POLL_MS);
    const QString sEnd = endText(eState, nCode);
    const bool bFailed = eState == DetachedProcess::EXITED && nCode != 0;
    // What the report needs is taken first: a late end may open a box, and this run may be gone after it.
    const HandoffWatch watch = m_watch;
    const bool bLate = m_bReported;
    m_bReported = true;
    if (!m_pOutput || m_pOutput->drainEnded())
        finish();
    if (bLate) {
        watch.reportLateEnd(bFailed, sEnd);
        return;
    }
    // A signal before the hand-over time is no handler that opened something; an end that cannot be
    // learned is never told as a failure.
    const bool bHandedOver =
        (eState == DetachedProcess::EXITED && nCode == 0) || eState == DetachedProcess::LOST;
    watch.reportOutcome(bHandedOver ? HandoffWatch::HANDED_OVER : HandoffWatch::NOT_OPENED, sEnd);
}

void DesktopHandoff::finish()
{
    m_poll.stop();
    deleteLater();
}

QString DesktopHandoff::endText(DetachedProcess::State eState, int nCode)
{
    QString sText;
    if (eState == DetachedProcess::LOST)
        sText = QString("the end of \"%1\" for \"%2\" cannot be learned").arg(m_sName, m_sTarget);
    else if (eState == DetachedProcess::SIGNALLED)
        sText = QString("\"%1\" was ended by a signal for \"%2\"").arg(m_sName, m_sTarget);
    else if (nCode == 0)
        sText = QString("\"%1\" ended well for \"%2\"").arg(m_sName, m_sTarget);
    else
        sText = QString("\"%1\" ended with exit status %2 for \"%3\"").arg(m_sName).arg(nCode).arg(m_sTarget);
    const QString sOutput = m_pOutput ? m_pOutput->take() : QString();
    return sOutput.isEmpty() ? sText : QString("%1: %2").arg(sText, sOutput);
}
