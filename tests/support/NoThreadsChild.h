#pragma once

#include <QString>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a check in a child process that becomes a user allowed no further process, so the system gives it
// no thread, as a machine at its process limit does (root only: only root can become another user). The
// result is the check's exit code; -1 with pWhy when the child ended otherwise (a signal, such as the abort
// of an exception nobody caught) or could not be set up.
inline int runWithoutThreads(const std::function<int()>& check, QString* pWhy)
{
    const pid_t nChild = ::fork();
    if (nChild < 0) {
        *pWhy = "no child process";
        return -1;
    }
    if (nChild == 0) {
        // The test's crash handling is not the child's: an abort ends it, and a hang ends within a guard.
        ::signal(SIGABRT, SIG_DFL);
        ::alarm(60);
        const struct rlimit none = {0, 0};
        if (::setgid(65534) != 0 || ::setuid(65534) != 0 || ::setrlimit(RLIMIT_NPROC, &none) != 0)
            ::_exit(125);
        ::_exit(check());
    }
    int nStatus = 0;
    while (::waitpid(nChild, &nStatus, 0) < 0) {
    }
    if (WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 125) {
        *pWhy = "the child could not become a user without processes";
        return -1;
    }
    if (!WIFEXITED(nStatus)) {
        *pWhy = QString("the check ended by signal %1").arg(WTERMSIG(nStatus));
        return -1;
    }
    return WEXITSTATUS(nStatus);
}
