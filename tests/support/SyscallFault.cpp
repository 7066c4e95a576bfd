#include "SyscallFault.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <thread>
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

bool SyscallFault::runWith(const Rule& rule, const std::function<void()>& call, QString* pWhy)
{
    bool bSet = false;
    QString sWhy;
    std::thread([&] {
        bSet = failSyscall(rule.nSyscall, rule.nArg, rule.nBits, rule.nError, &sWhy);
        if (bSet)
            call();
    }).join();
    if (pWhy)
        *pWhy = sWhy;
    return bSet;
}
