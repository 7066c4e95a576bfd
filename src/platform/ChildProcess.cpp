#include "ChildProcess.h"

#include <QCoreApplication>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

ChildProcess::ChildProcess(QObject* pParent) : QProcess(pParent), m_nAgentPid(::getpid())
{
    // Kept beyond the child's end: what it started may still run when it has ended.
    connect(this, &QProcess::started, this, [this] { m_nGroup = processId(); });
}

ChildProcess::~ChildProcess()
{
    if (state() != QProcess::NotRunning)
        killGroup();
}

// Runs in the child between fork and exec: only async-signal-safe calls.
void ChildProcess::setupChildProcess()
{
    if (m_bOutlivesAgent) {
        // A session of its own is also a group of its own (its id is the child's).
        if (::setsid() < 0)
            ::_exit(127);
        return;
    }
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != m_nAgentPid || ::setpgid(0, 0) != 0)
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
