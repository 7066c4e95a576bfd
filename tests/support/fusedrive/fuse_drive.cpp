// A drive on a user-space file system for tests: it passes every call through to a folder (the backing
// folder) and can behave like a device that is slow or that stops answering.
//   wendo-fuse-drive <backing folder> <mount point> [--slow-close MS [--slow-closes N]] [--block-after BYTES]
//                    [--record FILE] [--silent-at N] [--write-delay-us US] [--rename-delay-us US]
//                    [--hold-past BYTES --hold-while FILE] [--silent-on PATH --silent-while FILE]
// --slow-close: the flush of a file written to (what close() waits for) takes MS milliseconds, as a
//   drive that writes a large file back when it is closed; with --slow-closes N, only the first N do.
// --block-after: once BYTES bytes in all were read or written, that call and every call after it never
//   answer, as a device that went silent. "blocked" is printed on standard output when that happens.
// --record: every call the drive receives is appended to FILE as a line "<call> <thread id> <path>", the
//   thread id being the caller's own (the kernel hands it on), so a test can tell which thread of a program
//   touched the drive, and in which order.
// --silent-at: the N-th call (counting from 1, as --record numbers its lines) and every call after it never
//   answer, as --block-after does.
// --write-delay-us: every write takes US microseconds longer, as a slow drive does.
// --rename-delay-us: every rename takes US microseconds longer (it is recorded before it is made).
// --hold-past BYTES --hold-while FILE: a write that reaches past BYTES into its file waits while FILE
//   exists, as a device busy with a large file does; "holding" is printed on standard output when one
//   first waits. Every other call is answered meanwhile, so another program can still read the drive.
// --silent-on PATH --silent-while FILE: the first call on PATH (as --record writes it, e.g. /device.xml;
//   "*" for the first call on any path)
//   and every call after it wait while FILE exists, as a device that stops answering for a while and then
//   answers again; "silent" is printed on standard output when that call arrives. Once FILE is gone the
//   drive answers as before, also on PATH.
// Runs in the foreground, one call at a time: one call that does not answer holds every other, as a
// device does (only a held write lets the others pass). Killing the program ends the connection; the
// kernel then fails every waiting call.
#define FUSE_USE_VERSION 31

#include <fuse.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace
{
std::string g_backing;
long g_slowCloseMs = 0;
long g_slowClosesLeft = -1; // how many more closes are slow (-1: all)
long long g_blockAfterBytes = -1;
long long g_moved = 0; // bytes read and written
bool g_blocked = false;
std::set<uint64_t> g_writtenFiles; // the open files written to since their last flush
FILE* g_record = nullptr;
long long g_silentAt = -1;
long long g_calls = 0;
long g_writeDelayUs = 0;
long g_renameDelayUs = 0;
long long g_holdPast = -1;
std::string g_holdWhile;
std::atomic<bool> g_toldHolding{false};
std::string g_silentOn;
std::string g_silentWhile;
bool g_silenceOver = false;
// One call at a time, also when the program runs a thread per waiting call (--hold-while).
std::mutex g_callLock;

std::string real(const char* path)
{
    return g_backing + path;
}

// A call that never answers (until the program is killed).
void blockForever()
{
    if (!g_blocked) {
        g_blocked = true;
        std::printf("blocked\n");
        std::fflush(stdout);
    }
    for (;;)
        ::pause();
}

// The first call on the silent path waits, holding every call after it, until the silence's file is gone.
void waitWhileSilent(const char* path)
{
    if (g_silenceOver || g_silentOn.empty() || !path || (g_silentOn != "*" && g_silentOn != path))
        return;
    std::printf("silent\n");
    std::fflush(stdout);
    while (::access(g_silentWhile.c_str(), F_OK) == 0)
        ::usleep(10000);
    g_silenceOver = true;
}

// Every call but release passes here first: it is counted and recorded, then answered, or never. The
// call holds the returned lock until it has been answered.
[[nodiscard]] std::unique_lock<std::mutex> answerOrBlock(const char* call, const char* path)
{
    std::unique_lock<std::mutex> lock(g_callLock);
    ++g_calls;
    if (g_record) {
        std::fprintf(g_record, "%s %d %s\n", call, int(fuse_get_context()->pid), path ? path : "");
        std::fflush(g_record);
    }
    if (g_blocked || (g_silentAt > 0 && g_calls >= g_silentAt))
        blockForever();
    waitWhileSilent(path);
    return lock;
}

// A write past the hold's offset waits, holding no other call, while the hold's file exists.
void waitWhileHeld(size_t size, off_t offset)
{
    if (g_holdWhile.empty() || offset + (long long)size <= g_holdPast)
        return;
    while (::access(g_holdWhile.c_str(), F_OK) == 0) {
        if (!g_toldHolding.exchange(true)) {
            std::printf("holding\n");
            std::fflush(stdout);
        }
        ::usleep(10000);
    }
}

int result(int rc)
{
    return rc < 0 ? -errno : rc;
}

int fsGetattr(const char* path, struct stat* st, fuse_file_info*)
{
    const auto lock = answerOrBlock("getattr", path);
    return result(::lstat(real(path).c_str(), st));
}

int fsAccess(const char* path, int mask)
{
    const auto lock = answerOrBlock("access", path);
    return result(::access(real(path).c_str(), mask));
}

int fsReadlink(const char* path, char* buf, size_t size)
{
    const auto lock = answerOrBlock("readlink", path);
    const ssize_t n = ::readlink(real(path).c_str(), buf, size - 1);
    if (n < 0)
        return -errno;
    buf[n] = '\0';
    return 0;
}

int fsReaddir(const char* path, void* buf, fuse_fill_dir_t filler, off_t, fuse_file_info*, fuse_readdir_flags)
{
    const auto lock = answerOrBlock("readdir", path);
    DIR* dir = ::opendir(real(path).c_str());
    if (!dir)
        return -errno;
    while (dirent* entry = ::readdir(dir)) {
        struct stat st = {};
        st.st_ino = entry->d_ino;
        st.st_mode = mode_t(entry->d_type) << 12;
        if (filler(buf, entry->d_name, &st, 0, fuse_fill_dir_flags(0)))
            break;
    }
    ::closedir(dir);
    return 0;
}

int fsMkdir(const char* path, mode_t mode)
{
    const auto lock = answerOrBlock("mkdir", path);
    return result(::mkdir(real(path).c_str(), mode));
}

int fsUnlink(const char* path)
{
    const auto lock = answerOrBlock("unlink", path);
    return result(::unlink(real(path).c_str()));
}

int fsRmdir(const char* path)
{
    const auto lock = answerOrBlock("rmdir", path);
    return result(::rmdir(real(path).c_str()));
}

int fsSymlink(const char* from, const char* to)
{
    const auto lock = answerOrBlock("symlink", to);
    return result(::symlink(from, real(to).c_str()));
}

int fsRename(const char* from, const char* to, unsigned int flags)
{
    const auto lock = answerOrBlock("rename", from);
    if (flags)
        return -EINVAL;
    if (g_renameDelayUs > 0)
        ::usleep(useconds_t(g_renameDelayUs));
    return result(::rename(real(from).c_str(), real(to).c_str()));
}

int fsChmod(const char* path, mode_t mode, fuse_file_info*)
{
    const auto lock = answerOrBlock("chmod", path);
    return result(::chmod(real(path).c_str(), mode));
}

int fsChown(const char* path, uid_t uid, gid_t gid, fuse_file_info*)
{
    const auto lock = answerOrBlock("chown", path);
    return result(::lchown(real(path).c_str(), uid, gid));
}

int fsTruncate(const char* path, off_t size, fuse_file_info* fi)
{
    const auto lock = answerOrBlock("truncate", path);
    return result(fi ? ::ftruncate(int(fi->fh), size) : ::truncate(real(path).c_str(), size));
}

int fsUtimens(const char* path, const timespec tv[2], fuse_file_info*)
{
    const auto lock = answerOrBlock("utimens", path);
    return result(::utimensat(AT_FDCWD, real(path).c_str(), tv, AT_SYMLINK_NOFOLLOW));
}

int fsCreate(const char* path, mode_t mode, fuse_file_info* fi)
{
    const auto lock = answerOrBlock("create", path);
    const int fd = ::open(real(path).c_str(), fi->flags, mode);
    if (fd < 0)
        return -errno;
    fi->fh = uint64_t(fd);
    return 0;
}

int fsOpen(const char* path, fuse_file_info* fi)
{
    const auto lock = answerOrBlock("open", path);
    const int fd = ::open(real(path).c_str(), fi->flags);
    if (fd < 0)
        return -errno;
    fi->fh = uint64_t(fd);
    return 0;
}

void blockPast(size_t size)
{
    if (g_blockAfterBytes >= 0 && g_moved + (long long)size > g_blockAfterBytes)
        blockForever();
}

int fsRead(const char* path, char* buf, size_t size, off_t offset, fuse_file_info* fi)
{
    const auto lock = answerOrBlock("read", path);
    blockPast(size);
    const ssize_t n = ::pread(int(fi->fh), buf, size, offset);
    if (n > 0)
        g_moved += n;
    return n < 0 ? -errno : int(n);
}

int fsWrite(const char* path, const char* buf, size_t size, off_t offset, fuse_file_info* fi)
{
    waitWhileHeld(size, offset);
    const auto lock = answerOrBlock("write", path);
    blockPast(size);
    if (g_writeDelayUs > 0)
        ::usleep(useconds_t(g_writeDelayUs));
    const ssize_t n = ::pwrite(int(fi->fh), buf, size, offset);
    if (n > 0) {
        g_moved += n;
        g_writtenFiles.insert(fi->fh);
    }
    return n < 0 ? -errno : int(n);
}

int fsStatfs(const char* path, struct statvfs* st)
{
    const auto lock = answerOrBlock("statfs", path);
    return result(::statvfs(real(path).c_str(), st));
}

int fsFlush(const char* path, fuse_file_info* fi)
{
    const auto lock = answerOrBlock("flush", path);
    // Only a file written to has anything to write back.
    if (g_slowCloseMs > 0 && g_writtenFiles.erase(fi->fh) > 0 && g_slowClosesLeft != 0) {
        if (g_slowClosesLeft > 0)
            --g_slowClosesLeft;
        ::usleep(useconds_t(g_slowCloseMs) * 1000);
    }
    return 0;
}

int fsRelease(const char*, fuse_file_info* fi)
{
    const std::lock_guard<std::mutex> lock(g_callLock);
    g_writtenFiles.erase(fi->fh);
    ::close(int(fi->fh));
    return 0;
}

int fsFsync(const char* path, int, fuse_file_info* fi)
{
    const auto lock = answerOrBlock("fsync", path);
    return result(::fsync(int(fi->fh)));
}

void* fsInit(fuse_conn_info*, fuse_config* cfg)
{
    // Every call reaches this program: nothing is answered from the kernel's caches.
    cfg->use_ino = 1;
    cfg->entry_timeout = 0;
    cfg->attr_timeout = 0;
    cfg->negative_timeout = 0;
    cfg->direct_io = 0;
    return nullptr;
}

fuse_operations operations()
{
    fuse_operations ops = {};
    ops.getattr = fsGetattr;
    ops.readlink = fsReadlink;
    ops.mkdir = fsMkdir;
    ops.unlink = fsUnlink;
    ops.rmdir = fsRmdir;
    ops.symlink = fsSymlink;
    ops.rename = fsRename;
    ops.chmod = fsChmod;
    ops.chown = fsChown;
    ops.truncate = fsTruncate;
    ops.open = fsOpen;
    ops.read = fsRead;
    ops.write = fsWrite;
    ops.statfs = fsStatfs;
    ops.flush = fsFlush;
    ops.release = fsRelease;
    ops.fsync = fsFsync;
    ops.readdir = fsReaddir;
    ops.init = fsInit;
    ops.access = fsAccess;
    ops.create = fsCreate;
    ops.utimens = fsUtimens;
    return ops;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: %s <backing folder> <mount point> [--slow-close MS] [--block-after BYTES] "
                     "[--record FILE] [--silent-at N] [--write-delay-us US] [--rename-delay-us US] "
                     "[--hold-past BYTES --hold-while FILE] [--silent-on PATH --silent-while FILE]\n",
                     argv[0]);
        return 2;
    }
    char resolved[PATH_MAX];
    if (!::realpath(argv[1], resolved)) {
        std::perror(argv[1]);
        return 2;
    }
    g_backing = resolved;
    for (int i = 3; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--slow-close") == 0)
            g_slowCloseMs = std::atol(argv[i + 1]);
        else if (std::strcmp(argv[i], "--block-after") == 0)
            g_blockAfterBytes = std::atoll(argv[i + 1]);
        else if (std::strcmp(argv[i], "--slow-closes") == 0)
            g_slowClosesLeft = std::atol(argv[i + 1]);
        else if (std::strcmp(argv[i], "--silent-at") == 0)
            g_silentAt = std::atoll(argv[i + 1]);
        else if (std::strcmp(argv[i], "--write-delay-us") == 0)
            g_writeDelayUs = std::atol(argv[i + 1]);
        else if (std::strcmp(argv[i], "--rename-delay-us") == 0)
            g_renameDelayUs = std::atol(argv[i + 1]);
        else if (std::strcmp(argv[i], "--hold-past") == 0)
            g_holdPast = std::atoll(argv[i + 1]);
        else if (std::strcmp(argv[i], "--hold-while") == 0)
            g_holdWhile = argv[i + 1];
        else if (std::strcmp(argv[i], "--silent-on") == 0)
            g_silentOn = argv[i + 1];
        else if (std::strcmp(argv[i], "--silent-while") == 0)
            g_silentWhile = argv[i + 1];
        else if (std::strcmp(argv[i], "--record") == 0 && !(g_record = std::fopen(argv[i + 1], "ae"))) {
            std::perror(argv[i + 1]);
            return 2;
        }
    }
    std::vector<char*> args = {argv[0], argv[2], const_cast<char*>("-f"), const_cast<char*>("-o"),
                               const_cast<char*>("fsname=wendo-fuse-drive,allow_other")};
    // A held write waits in a thread of its own, so that the other calls are still answered.
    if (g_holdWhile.empty())
        args.push_back(const_cast<char*>("-s"));
    const fuse_operations ops = operations();
    return fuse_main(int(args.size()), args.data(), &ops, nullptr);
}
