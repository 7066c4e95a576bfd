#include "SyscallFault.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <ucontext.h>
#include <unistd.h>
#include <vector>

namespace
{
#if defined(__x86_64__)
const unsigned int OWN_ARCH = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
const unsigned int OWN_ARCH = AUDIT_ARCH_AARCH64;
#else
#error "SyscallFault knows no audit architecture for this machine"
#endif

// An fsync whose second argument (which fsync ignores) is this goes through the trap's filter untouched.
const unsigned int LET_THROUGH = 0x5ca1ab1eU;
int g_nFolderSyncError = 0;

long firstArgument(const ucontext_t* pContext)
{
#if defined(__x86_64__)
    return long(pContext->uc_mcontext.gregs[REG_RDI]);
#else
    return long(pContext->uc_mcontext.regs[0]);
#endif
}

void setResult(ucontext_t* pContext, long nResult)
{
#if defined(__x86_64__)
    pContext->uc_mcontext.gregs[REG_RAX] = greg_t(nResult);
#else
    pContext->uc_mcontext.regs[0] = (unsigned long long)nResult;
#endif
}

// The trapped fsync: a folder's fails, anything else's is made again, marked to go through.
void onTrappedSync(int, siginfo_t*, void* pRawContext)
{
    const int nSavedErrno = errno;
    auto* pContext = static_cast<ucontext_t*>(pRawContext);
    const int nFd = int(firstArgument(pContext));
    struct stat info;
    long nResult = 0;
    if (::fstat(nFd, &info) == 0 && S_ISDIR(info.st_mode))
        nResult = -g_nFolderSyncError;
    else if (::syscall(SYS_fsync, nFd, (unsigned long)LET_THROUGH) != 0)
        nResult = -errno;
    setResult(pContext, nResult);
    errno = nSavedErrno;
}

bool setFilter(std::vector<struct sock_filter>& program, QString* pWhy)
{
    struct sock_fprog filter;
    filter.len = (unsigned short)program.size();
    filter.filter = program.data();
    // Without privileges the kernel takes a filter only from a thread that can gain none.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter, 0, 0) != 0) {
        *pWhy = QString("seccomp filter refused: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

// Every fsync of the calling thread not marked LET_THROUGH goes to onTrappedSync.
bool trapSyncs(QString* pWhy)
{
    std::vector<struct sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, OWN_ARCH, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, (unsigned int)SYS_fsync, 0, 2),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, (unsigned int)(offsetof(struct seccomp_data, args) + 8)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, LET_THROUGH, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
    };
    return setFilter(program, pWhy);
}

// The filter set on the calling thread: the rule's calls give its error, every other call goes on as usual.
// An argument's low 32 bits are what is tested (flags and descriptors fit).
bool failSyscall(long nSyscall, int nArg, unsigned int nBits, int nError, QString* pWhy)
{
    // The last two statements: fail, allow. Each test that does not match jumps to "allow".
    const int nAllow = nArg < 0 ? 5 : 7;
    const auto toAllow = [nAllow](int nFrom) { return (unsigned char)(nAllow - nFrom - 1); };
    std::vector<struct sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, OWN_ARCH, 0, toAllow(1)),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, (unsigned int)nSyscall, 0, toAllow(3)),
    };
    if (nArg >= 0) {
        program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS,
                                   (unsigned int)(offsetof(struct seccomp_data, args) + 8 * nArg)));
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, nBits, 0, toAllow(5)));
    }
    program.push_back(
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ((unsigned int)nError & SECCOMP_RET_DATA)));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    return setFilter(program, pWhy);
}

// Runs call in a thread of its own once setThreadFilter has set its filter there.
bool runFiltered(const std::function<bool(QString*)>& setThreadFilter, const std::function<void()>& call,
                 QString* pWhy)
{
    bool bSet = false;
    QString sWhy;
    std::thread([&] {
        bSet = setThreadFilter(&sWhy);
        if (bSet)
            call();
    }).join();
    if (pWhy)
        *pWhy = sWhy;
    return bSet;
}
} // namespace

bool SyscallFault::run(long nSyscall, int nError, const std::function<void()>& call, QString* pWhy)
{
    return runWith({nSyscall, -1, 0, nError}, call, pWhy);
}

bool SyscallFault::runWhenArgHas(long nSyscall, int nArg, unsigned int nBits, int nError,
                                 const std::function<void()>& call, QString* pWhy)
{
    return runWith({nSyscall, nArg, nBits, nError}, call, pWhy);
}

bool SyscallFault::runFailingFolderSync(int nError, const std::function<void()>& call, QString* pWhy)
{
    g_nFolderSyncError = nError;
    struct sigaction trap;
    std::memset(&trap, 0, sizeof trap);
    trap.sa_sigaction = onTrappedSync;
    trap.sa_flags = SA_SIGINFO;
    struct sigaction before;
    if (::sigaction(SIGSYS, &trap, &before) != 0) {
        if (pWhy)
            *pWhy = QString("no handler for SIGSYS: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const bool bSet = runFiltered(trapSyncs, call, pWhy);
    ::sigaction(SIGSYS, &before, nullptr);
    return bSet;
}

bool SyscallFault::runWith(const Rule& rule, const std::function<void()>& call, QString* pWhy)
{
    return runFiltered(
        [&rule](QString* pReason) {
            return failSyscall(rule.nSyscall, rule.nArg, rule.nBits, rule.nError, pReason);
        },
        call, pWhy);
}
