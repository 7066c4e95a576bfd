#include "DetachedProcess.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
QString errorText(int nError)
{
    return QString::fromLocal8Bit(std::strerror(nError));
}

// The spawn's settings, released however the start ends.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    bool bActions = false;
    bool bAttributes = false;

    ~SpawnSetup()
    {
        if (bActions)
            posix_spawn_file_actions_destroy(&actions);
        if (bAttributes)
            posix_spawnattr_destroy(&attributes);
    }
};

// Standard error first (its descriptor may be 0 or 1, which the null device replaces next), then the
// null device, then every other descriptor closed: the child keeps 0, 1 and 2 only.
int addDescriptors(posix_spawn_file_actions_t* pActions, int nErrorFd, const QByteArray& workDir)
{
    int nResult = nErrorFd >= 0
                      ? posix_spawn_file_actions_adddup2(pActions, nErrorFd, STDERR_FILENO)
                      : posix_spawn_file_actions_addopen(pActions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (nResult == 0)
        nResult = posix_spawn_file_actions_addopen(pActions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (nResult == 0)
        nResult = posix_spawn_file_actions_addopen(pActions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (nResult == 0)
        nResult = posix_spawn_file_actions_addclosefrom_np(pActions, STDERR_FILENO + 1);
    if (nResult == 0 && !workDir.isEmpty())
        nResult = posix_spawn_file_actions_addchdir_np(pActions, workDir.constData());
    return nResult;
}

// A session of its own (a signal to the agent's terminal or process group does not reach the browser it
// starts), every signal at its default and none blocked, whatever the agent ignores or blocks.
int addAttributes(posix_spawnattr_t* pAttributes)
{
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    int nResult = posix_spawnattr_setsigdefault(pAttributes, &all);
    if (nResult == 0)
        nResult = posix_spawnattr_setsigmask(pAttributes, &none);
    if (nResult == 0)
        nResult = posix_spawnattr_setflags(
            pAttributes, short(POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK));
    return nResult;
}
} // namespace

qint64 DetachedProcess::start(const QString& sProgram, const QStringList& lstArgs, const QString& sWorkDir,
                              int nErrorFd, QString* pError)
{
    // A descriptor among 0, 1 and 2 would be replaced before it is given: a copy above them is given.
    int nGiven = nErrorFd;
    if (nErrorFd >= 0 && nErrorFd <= STDERR_FILENO) {
        nGiven = ::fcntl(nErrorFd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        if (nGiven < 0) {
            *pError = errorText(errno);
            return -1;
        }
    }
    const QByteArray program = QFile::encodeName(sProgram);
    QList<QByteArray> args{program};
    for (const QString& sArg : lstArgs)
        args.append(QFile::encodeName(sArg));
    std::vector<char*> argv;
    for (QByteArray& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    SpawnSetup setup;
    int nResult = posix_spawn_file_actions_init(&setup.actions);
    setup.bActions = nResult == 0;
    if (nResult == 0)
        nResult = addDescriptors(&setup.actions, nGiven, QFile::encodeName(sWorkDir));
    if (nResult == 0) {
        nResult = posix_spawnattr_init(&setup.attributes);
        setup.bAttributes = nResult == 0;
    }
    if (nResult == 0)
        nResult = addAttributes(&setup.attributes);
    pid_t nPid = -1;
    // The system's spawn reports a program that could not be run (missing, not executable, the folder
    // gone) as its result, before the call returns.
    if (nResult == 0)
        nResult =
            posix_spawn(&nPid, program.constData(), &setup.actions, &setup.attributes, argv.data(), environ);
    if (nGiven != nErrorFd)
        ::close(nGiven);
    if (nResult != 0) {
        *pError = errorText(nResult);
        return -1;
    }
    return nPid;
}

DetachedProcess::State DetachedProcess::poll(qint64 nPid, int* pCode)
{
    int nStatus = 0;
    pid_t nDone = -1;
    do {
        nDone = ::waitpid(pid_t(nPid), &nStatus, WNOHANG);
    } while (nDone < 0 && errno == EINTR);
    if (nDone == 0)
        return RUNNING;
    if (nDone < 0)
        return LOST;
    if (WIFEXITED(nStatus)) {
        *pCode = WEXITSTATUS(nStatus);
        return EXITED;
    }
    *pCode = WIFSIGNALED(nStatus) ? WTERMSIG(nStatus) : 0;
    return SIGNALLED;
}
