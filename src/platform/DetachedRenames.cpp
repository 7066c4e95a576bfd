#include "DetachedRenames.h"

#include "DetachedThread.h"
#include "HeldInhibitor.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
const int g_nPollMs = 50;        // how often the waiting caller looks at its stop request
const int g_nProgressFd = 3;     // the child's end of the progress pipe
const int g_nHeldFd = 4;         // the descriptor the child keeps for the caller
const int g_nInhibitorFd = 5;    // the desktop's hold, which the child holds until its end
const int g_nLastCloseFd = 4096; // where closing descriptors one by one stops, without close_range
const int g_nExitMixed = 2;
const int g_nExitUndone = 1;

// One step as the child reads it: pointers into buffers made before the fork.
struct ChildStep {
    bool bMakeFolder;
    const char* szFrom;
    const char* szTo;
};

void ignoreEndSignals()
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (int nSignal : {SIGHUP, SIGINT, SIGTERM, SIGQUIT, SIGPIPE})
        ::sigaction(nSignal, &ignore, nullptr);
}

// Puts nFd (or nothing, when it is -1) at nPlace.
void placeDescriptor(int nFd, int nPlace)
{
    if (nFd >= 0)
        ::dup2(nFd, nPlace);
    else
        ::close(nPlace);
}

// The child keeps 0, 1 and 2 on the null device, the progress pipe, the held descriptor and the desktop's
// hold; no other descriptor of the agent (its lock, its sockets, a pipe someone reads to its end) stays
// open in it.
void keepOnlyOwnDescriptors(int nProgressFd, int nHeldFd, int nInhibitorFd)
{
    const int nProgress = ::fcntl(nProgressFd, F_DUPFD, 10);
    const int nHeld = nHeldFd >= 0 ? ::fcntl(nHeldFd, F_DUPFD, 10) : -1;
    const int nInhibitor = nInhibitorFd >= 0 ? ::fcntl(nInhibitorFd, F_DUPFD, 10) : -1;
    const int nNull = ::open("/dev/null", O_RDWR);
    for (int nFd = 0; nFd <= 2 && nNull >= 0; ++nFd)
        ::dup2(nNull, nFd);
    ::dup2(nProgress, g_nProgressFd);
    placeDescriptor(nHeld, g_nHeldFd);
    placeDescriptor(nInhibitor, g_nInhibitorFd);
    const int nFirstClosed = g_nInhibitorFd + 1;
#ifdef SYS_close_range
    if (::syscall(SYS_close_range, nFirstClosed, ~0U, 0) == 0)
        return;
#endif
    for (int nFd = nFirstClosed; nFd < g_nLastCloseFd; ++nFd)
        ::close(nFd);
}

void tellProgress()
{
    const char chStep = 's';
    while (::write(g_nProgressFd, &chStep, 1) < 0 && errno == EINTR) {
    }
}

bool isAbsent(const char* szPath)
{
    struct stat info;
    return ::lstat(szPath, &info) < 0 && errno == ENOENT;
}

bool makeStep(const ChildStep& step)
{
    if (step.bMakeFolder)
        return ::mkdir(step.szTo, 0755) == 0;
    return isAbsent(step.szTo) && ::rename(step.szFrom, step.szTo) == 0;
}

bool undoStep(const ChildStep& step)
{
    if (step.bMakeFolder)
        return ::rmdir(step.szTo) == 0;
    return isAbsent(step.szFrom) && ::rename(step.szTo, step.szFrom) == 0;
}

// Every step made is undone that can be: one that cannot (its entry held fast, its place taken) keeps
// none of the others in the side folders. True when all were undone.
bool undoSteps(const ChildStep* pSteps, int nMade)
{
    bool bAllUndone = true;
    for (int i = nMade - 1; i >= 0; --i) {
        const bool bUndone = undoStep(pSteps[i]);
        bAllUndone = bAllUndone && bUndone;
        tellProgress();
    }
    return bAllUndone;
}

// The child: async-signal-safe calls only (it was forked from a process with threads).
[[noreturn]] void runChild(const ChildStep* pSteps, int nSteps, int nProgressFd, int nHeldFd,
                           int nInhibitorFd)
{
    ignoreEndSignals();
    ::setsid();
    keepOnlyOwnDescriptors(nProgressFd, nHeldFd, nInhibitorFd);
    int nMade = 0;
    while (nMade < nSteps && makeStep(pSteps[nMade])) {
        ++nMade;
        tellProgress();
    }
    if (nMade == nSteps)
        ::_exit(0);
    ::_exit(undoSteps(pSteps, nMade) ? g_nExitUndone : g_nExitMixed);
}

// Forks with the end signals blocked (the child keeps them blocked, and ignores them too), so that none
// reaches the child before it ignores them; the caller restores its own mask from *pBefore.
pid_t forkWithEndSignalsBlocked(sigset_t* pBefore)
{
    sigset_t endSignals;
    sigemptyset(&endSignals);
    for (int nSignal : {SIGHUP, SIGINT, SIGTERM, SIGQUIT})
        sigaddset(&endSignals, nSignal);
    ::pthread_sigmask(SIG_BLOCK, &endSignals, pBefore);
    return ::fork();
}

DetachedRenames::Result resultOf(int nStatus)
{
    if (!WIFEXITED(nStatus))
        return DetachedRenames::MIXED; // ended by a signal half way: what it made is not known
    switch (WEXITSTATUS(nStatus)) {
    case 0:
        return DetachedRenames::DONE;
    case g_nExitUndone:
        return DetachedRenames::UNDONE;
    default:
        return DetachedRenames::MIXED;
    }
}

// A child left to end by itself is still reaped when it does.
void reapLater(pid_t nPid)
{
    // Without a thread it stays unreaped until the agent ends, which is all it costs.
    DetachedThread::start([nPid] {
        while (::waitpid(nPid, nullptr, 0) < 0 && errno == EINTR) {
        }
    });
}

bool readProgress(int nFd, bool* pEnded)
{
    char buffer[256];
    const ssize_t nRead = ::read(nFd, buffer, sizeof(buffer));
    if (nRead == 0)
        *pEnded = true;
    return nRead > 0;
}
} // namespace

DetachedRenames::Result DetachedRenames::run(const QList<Step>& lstSteps, int nHeldFd, int nBoundMs,
                                             const std::atomic<bool>* pStop)
{
    std::vector<QByteArray> paths;
    paths.reserve(size_t(lstSteps.size()) * 2);
    for (const Step& step : lstSteps) {
        paths.push_back(QFile::encodeName(step.sFrom));
        paths.push_back(QFile::encodeName(step.sTo));
    }
    std::vector<ChildStep> steps;
    for (int i = 0; i < lstSteps.size(); ++i)
        steps.push_back({lstSteps.at(i).bMakeFolder, paths[size_t(i) * 2].constData(),
                         paths[size_t(i) * 2 + 1].constData()});
    int nPipe[2];
    if (::pipe2(nPipe, O_CLOEXEC) < 0)
        return NOT_STARTED;
    // The desktop's hold lasts as long as the child's renames, also when the agent ends first.
    const int nInhibitor = HeldInhibitor::takeCopyOnceAnswered();
    sigset_t before;
    const pid_t nPid = forkWithEndSignalsBlocked(&before);
    if (nPid == 0)
        runChild(steps.data(), int(steps.size()), nPipe[1], nHeldFd, nInhibitor);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (nInhibitor >= 0)
        ::close(nInhibitor);
    ::close(nPipe[1]);
    if (nPid < 0) {
        ::close(nPipe[0]);
        return NOT_STARTED;
    }
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    bool bPipeEnded = false;
    Result result = SILENT;
    for (;;) {
        int nStatus = 0;
        const pid_t nDone = ::waitpid(nPid, &nStatus, WNOHANG);
        if (nDone == nPid) {
            result = resultOf(nStatus);
            break;
        }
        if (nDone < 0 && errno != EINTR) {
            result = MIXED; // reaped by someone else: how it ended is not known
            break;
        }
        if (pStop && pStop->load()) {
            result = STOPPED;
            break;
        }
        if (nBoundMs > 0 && sinceProgress.elapsed() >= nBoundMs) {
            result = SILENT;
            break;
        }
        pollfd wait = {nPipe[0], POLLIN, 0};
        if (!bPipeEnded && ::poll(&wait, 1, g_nPollMs) > 0 && readProgress(nPipe[0], &bPipeEnded))
            sinceProgress.restart();
        else if (bPipeEnded)
            ::usleep(g_nPollMs * 1000 / 10);
    }
    ::close(nPipe[0]);
    if (result == SILENT || result == STOPPED)
        reapLater(nPid);
    return result;
}
