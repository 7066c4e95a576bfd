#include "ChildProcess.h"

#include <QCoreApplication>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

ChildProcess::ChildProcess(QObject* pParent) : QProcess(pParent), m_nAgentPid(::getpid())
{
    // Kept beyond the child's end: what it started may still run when it has ended.
    connect(this, &QProcess::started, this, [this] { m_nGroup = processId(); });
}

ChildProcess::~ChildProcess()
{
    // A child still held learns that it will never run (end of file).
    closeHold();
    if (state() != QProcess::NotRunning)
        killGroup();
}

bool ChildProcess::setHeldUntilReleased()
{
    closeHold();
    int fds[2];
    // Close-on-exec: neither the program nor another child the agent starts keeps the hold open.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    m_nHoldRead = fds[0];
    m_nHoldWrite = fds[1];
    return true;
}

bool ChildProcess::release()
{
    if (m_nHoldWrite < 0)
        return false;
    const char go = 'g';
    ssize_t nWritten;
    do {
        nWritten = ::write(m_nHoldWrite, &go, 1);
    } while (nWritten < 0 && errno == EINTR);
    closeHold();
    return nWritten == 1;
}

void ChildProcess::closeHold()
{
    if (m_nHoldRead >= 0)
        ::close(m_nHoldRead);
    if (m_nHoldWrite >= 0)
        ::close(m_nHoldWrite);
    m_nHoldRead = -1;
    m_nHoldWrite = -1;
}

namespace
{
// The signals a session's or a terminal's end sends, which a program outliving the agent must not die of
// half way through a file. Its program's own handlers never run for them: a blocked signal stays pending.
bool blockEndSignals()
{
    sigset_t endSignals;
    sigemptyset(&endSignals);
    for (int nSignal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
        sigaddset(&endSignals, nSignal);
    return ::pthread_sigmask(SIG_BLOCK, &endSignals, nullptr) == 0;
}

// Only in the child (its descriptor table is its own after the fork): nFd survives the exec.
bool keepAcrossExec(int nFd)
{
    const int nFlags = ::fcntl(nFd, F_GETFD);
    return nFlags >= 0 && ::fcntl(nFd, F_SETFD, nFlags & ~FD_CLOEXEC) == 0;
}
} // namespace

// Runs in the child between fork and exec: only async-signal-safe calls.
void ChildProcess::setupChildProcess()
{
    if (m_bOutlivesAgent) {
        // A session of its own is also a group of its own (its id is the child's).
        if (::setsid() < 0 || !blockEndSignals())
            ::_exit(127);
    } else if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != m_nAgentPid ||
               ::setpgid(0, 0) != 0) {
        ::_exit(127);
    }
    if (m_nInheritedFd >= 0 && !keepAcrossExec(m_nInheritedFd))
        ::_exit(127);
    if (m_nHoldRead < 0)
        return;
    // Only the agent's end of the hold may be open, so that the agent's end closes it.
    ::close(m_nHoldWrite);
    char go = 0;
    ssize_t nRead;
    do {
        nRead = ::read(m_nHoldRead, &go, 1);
    } while (nRead < 0 && errno == EINTR);
    if (nRead != 1)
        ::_exit(127);
}

qint64 ChildProcess::group() const
{
    return m_nGroup > 0 ? m_nGroup : processId();
}

void ChildProcess::killGroup()
{
    const qint64 nGroup = group();
    if (nGroup > 0)
        ::kill(-pid_t(nGroup), SIGKILL);
    if (state() != QProcess::NotRunning)
        kill();
}

void ChildProcess::killAndRelease(QProcess* pProcess, int nGraceMs)
{
    if (!pProcess)
        return;
    // Whoever listened is done with it: nothing it does from now on may reach them.
    pProcess->disconnect();
    auto* pChild = qobject_cast<ChildProcess*>(pProcess);
    // What the child started may outlive it: the group goes also when the child itself has ended.
    if (pChild)
        pChild->killGroup();
    if (pProcess->state() != QProcess::NotRunning) {
        pProcess->kill();
        pProcess->waitForFinished(nGraceMs);
    }
    if (pProcess->state() == QProcess::NotRunning) {
        delete pProcess;
        return;
    }
    // Deleting it now would wait for the child (QProcess's destructor waits up to 30 s). Without an
    // application, the object stays as it is: the system reaps the child when the agent ends.
    QCoreApplication* pApp = QCoreApplication::instance();
    if (!pApp)
        return;
    pProcess->setParent(nullptr);
    connect(pProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), pProcess,
            &QObject::deleteLater);
    pProcess->moveToThread(pApp->thread());
}
