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

// The given descriptors (all above 2, see Copies) onto 0, 1 and 2, the null device for those not given,
// then every other descriptor closed: the child keeps 0, 1 and 2 only.
int addDescriptors(posix_spawn_file_actions_t* pActions, const int (&nFds)[3], const QByteArray& workDir)
{
    static const int OPEN_FLAGS[3] = {O_RDONLY, O_WRONLY, O_WRONLY};
    int nResult = 0;
    for (int nTarget = STDIN_FILENO; nResult == 0 && nTarget <= STDERR_FILENO; ++nTarget)
        nResult = nFds[nTarget] >= 0 ? posix_spawn_file_actions_adddup2(pActions, nFds[nTarget], nTarget)
                                     : posix_spawn_file_actions_addopen(pActions, nTarget, "/dev/null",
                                                                        OPEN_FLAGS[nTarget], 0);
    if (nResult == 0)
        nResult = posix_spawn_file_actions_addclosefrom_np(pActions, STDERR_FILENO + 1);
    if (nResult == 0 && !workDir.isEmpty())
        nResult = posix_spawn_file_actions_addchdir_np(pActions, workDir.constData());
    return nResult;
}

// The caller's descriptors as the child is given them: one among 0, 1 and 2 would be replaced before it
// is given, so a copy above them stands in for it, closed again however the start ends.
struct Copies {
    int nFds[3] = {-1, -1, -1};
    int nOwn[3] = {-1, -1, -1};

    ~Copies()
    {
        for (int nFd : nOwn)
            if (nFd >= 0)
                ::close(nFd);
    }

    bool take(const DetachedProcess::Streams& streams, QString* pError)
    {
        const int nGiven[3] = {streams.nInput, streams.nOutput, streams.nError};
        for (int i = 0; i < 3; ++i) {
            nFds[i] = nGiven[i];
            if (nGiven[i] < 0 || nGiven[i] > STDERR_FILENO)
                continue;
            nOwn[i] = ::fcntl(nGiven[i], F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
            if (nOwn[i] < 0) {
                *pError = errorText(errno);
                return false;
            }
            nFds[i] = nOwn[i];
        }
        return true;
    }
};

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
                              const Streams& streams, QString* pError, const QList<QByteArray>* pEnvironment)
{
    Copies copies;
    if (!copies.take(streams, pError))
        return -1;
    const QByteArray program = QFile::encodeName(sProgram);
    QList<QByteArray> args{program};
    for (const QString& sArg : lstArgs)
        args.append(QFile::encodeName(sArg));
    std::vector<char*> argv;
    for (QByteArray& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    QList<QByteArray> environment = pEnvironment ? *pEnvironment : QList<QByteArray>();
    std::vector<char*> envp;
    for (QByteArray& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    SpawnSetup setup;
    int nResult = posix_spawn_file_actions_init(&setup.actions);
    setup.bActions = nResult == 0;
    if (nResult == 0)
        nResult = addDescriptors(&setup.actions, copies.nFds, QFile::encodeName(sWorkDir));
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
        nResult = posix_spawn(&nPid, program.constData(), &setup.actions, &setup.attributes, argv.data(),
                              pEnvironment ? envp.data() : environ);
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
