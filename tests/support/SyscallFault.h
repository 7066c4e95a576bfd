#pragma once

#include <QString>

#include <functional>

// Runs a call in a thread of its own in which one system call fails with a chosen error, as a disk, a
// quota or a file server makes it fail (an fsync that meets a write-back error, a write over the quota),
// without any seam in the code under test. The kernel's seccomp filter does it for that thread only; the
// rest of the test process is untouched, and the thread and its filter end with the call.
class SyscallFault
{
public:
    // nSyscall: a number from <sys/syscall.h> (SYS_fsync, SYS_write); nError: the errno it then gives.
    // False (and pWhy) when the filter could not be set: the call has not run.
    static bool run(long nSyscall, int nError, const std::function<void()>& call, QString* pWhy);
    // Only the calls whose argument nArg (0 for the first) has one of the bits of nBits set fail: an
    // openat with O_DIRECTORY in its flags (argument 2), say.
    static bool runWhenArgHas(long nSyscall, int nArg, unsigned int nBits, int nError,
                              const std::function<void()>& call, QString* pWhy);
    // Only an fsync of a folder fails with nError; an fsync of a file goes on as usual. The two cannot be
    // told apart by their arguments (a folder opened right after a file is closed gets its number), so
    // every fsync of the thread is trapped and the descriptor looked at.
    static bool runFailingFolderSync(int nError, const std::function<void()>& call, QString* pWhy);

private:
    struct Rule {
        long nSyscall;
        int nArg; // -1: every call of nSyscall
        unsigned int nBits;
        int nError;
    };
    static bool runWith(const Rule& rule, const std::function<void()>& call, QString* pWhy);
};
