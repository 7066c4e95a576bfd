/*
 * Samples a process group through /proc. take lists the group's members by scanning every numeric
 * /proc entry and parsing its stat line. For each member it appends the id, the io file and the
 * user and system times to one counts text, and it checks the member's threads' syscall files
 * until one thread is found inside a call that waits for a file. Each file read is capped at 4096
 * bytes, and the scans are capped at 256 members and 256 threads per member. Once a waiting thread
 * is found, later members still add counts but their threads are not read.
 */
#include "ProcessGroupSample.h"

#include <QFile>

#include <algorithm>
#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
// Each /proc file is read up to this many bytes. A stat text cut before its 13th field after the
// name fails parseStat.
const qint64 g_nProcFileLimit = 4096;
const int g_nMaxMembers = 256; // a group grown beyond this counts by its first members
const int g_nMaxThreads = 256; // the same for the threads of a member

QByteArray readProcFile(const QByteArray& path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(g_nProcFileLimit);
}

bool isNumber(const char* szName)
{
    // Only names made entirely of digits pass, so ".", ".." and names like "self" are skipped.
    if (!*szName)
        return false;
    for (const char* p = szName; *p; ++p) {
        if (*p < '0' || *p > '9')
            return false;
    }
    return true;
}

// The numeric entries of a /proc folder, bounded.
QList<QByteArray> numericEntries(const QByteArray& folder, int nMax)
{
    QList<QByteArray> names;
    DIR* pDir = ::opendir(folder.constData());
    if (!pDir)
        return names;
    while (dirent* pEntry = ::readdir(pDir)) {
        if (isNumber(pEntry->d_name))
            names.append(QByteArray(pEntry->d_name));
        // An nMax of 0 means no bound. groupMembers passes 0 and bounds its scan by the number of
        // matching members instead.
        if (nMax > 0 && names.size() >= nMax)
            break;
    }
    ::closedir(pDir);
    return names;
}

QByteArray fdLinkOf(qint64 nPid, const QByteArray& tid, long nFd)
{
    char szLink[4096];
    const QByteArray path =
        "/proc/" + QByteArray::number(nPid) + "/task/" + tid + "/fd/" + QByteArray::number(qint64(nFd));
    // readlink does not terminate its text, so only nSize bytes are taken. When there is no such
    // descriptor or the call fails, the result is empty, and isFileCall then sees no file.
    const ssize_t nSize = ::readlink(path.constData(), szLink, sizeof(szLink));
    return nSize > 0 ? QByteArray(szLink, int(nSize)) : QByteArray();
}
} // namespace

bool ProcessGroupSample::callWaitsForFile(long nCall, bool* pNeedsFd)
{
    static const long s_withFd[] = {
        SYS_write,     SYS_pwrite64,  SYS_writev,    SYS_pwritev,         SYS_fsync,
        SYS_fdatasync, SYS_ftruncate, SYS_fallocate, SYS_sync_file_range,
#ifdef SYS_pwritev2
        SYS_pwritev2,
#endif
    };
    static const long s_withoutFd[] = {SYS_close, SYS_sync, SYS_syncfs};
    // For calls that name a descriptor, the caller still has to check that the descriptor leads to
    // a file.
    if (std::find(std::begin(s_withFd), std::end(s_withFd), nCall) != std::end(s_withFd)) {
        *pNeedsFd = true;
        return true;
    }
    *pNeedsFd = false;
    return std::find(std::begin(s_withoutFd), std::end(s_withoutFd), nCall) != std::end(s_withoutFd);
}

ProcessGroupSample ProcessGroupSample::take(qint64 nGroup)
{
    ProcessGroupSample sample;
    if (nGroup <= 0)
        return sample;
    for (const qint64 nPid : groupMembers(nGroup))
        sample.addMember(nPid);
    return sample;
}

bool ProcessGroupSample::parseStat(const QByteArray& stat, char* pState, qint64* pGroup, QByteArray* pTimes)
{
    // The command name in parentheses may hold blanks and parentheses: fields are counted after its last
    // closing one. There the state is the first field, the group the third, utime and stime the 12th and
    // 13th.
    const int nClose = stat.lastIndexOf(')');
    if (nClose < 0)
        return false;
    // mid(nClose + 2) skips the ')' and the space after it. For "12 (a b) S 1 12 12 0 -1 0 0 0 0 0
    // 5 7", fields[0] is "S", fields[2] is the group "12", and fields[11] and fields[12] give the
    // times "5;7".
    const QList<QByteArray> fields = stat.mid(nClose + 2).split(' ');
    if (fields.size() < 13 || fields.at(0).size() != 1)
        return false;
    bool bOk = false;
    *pState = fields.at(0).at(0);
    *pGroup = fields.at(2).toLongLong(&bOk);
    *pTimes = fields.at(11) + ';' + fields.at(12);
    // Only the parse of the group decides the result; the state and the times are taken as text.
    return bOk;
}

QList<qint64> ProcessGroupSample::groupMembers(qint64 nGroup)
{
    QList<qint64> members;
    for (const QByteArray& pid : numericEntries("/proc", 0)) {
        char cState = 0;
        qint64 nMemberGroup = 0;
        QByteArray times;
        if (parseStat(readProcFile("/proc/" + pid + "/stat"), &cState, &nMemberGroup, &times) &&
            nMemberGroup == nGroup)
            members.append(pid.toLongLong());
        // The scan stops at 256 matches met in directory order. A larger group is therefore
        // sampled by the members met first, not by the lowest ids.
        if (members.size() >= g_nMaxMembers)
            break;
    }
    // Sorting makes the counts text list members in id order from one sample to the next.
    std::sort(members.begin(), members.end());
    return members;
}

void ProcessGroupSample::addMember(qint64 nPid)
{
    const QByteArray proc = "/proc/" + QByteArray::number(nPid);
    char cState = 0;
    qint64 nGroup = 0;
    QByteArray times;
    if (!parseStat(readProcFile(proc + "/stat"), &cState, &nGroup, &times))
        return; // ended meanwhile: its absence changes the counts
    m_lstMembers.append(nPid);
    // One line per member, such as "812:<io text>;5;7". The io text holds newlines of its own and
    // is empty when the io file cannot be opened.
    m_counts += QByteArray::number(nPid) + ':' + readProcFile(proc + "/io") + ';' + times + '\n';
    // Once a waiting thread has been seen, the threads of later members are not read: only the yes
    // or no is kept.
    if (m_bInsideFileCall)
        return;
    for (const QByteArray& tid : numericEntries(proc + "/task", g_nMaxThreads)) {
        if (threadInsideFileCall(nPid, tid)) {
            m_bInsideFileCall = true;
            return;
        }
    }
}

// A stopped thread (state T, or t under a debugger) waits for nobody but the one who stopped it.
bool ProcessGroupSample::threadInsideFileCall(qint64 nPid, const QByteArray& tid)
{
    const QByteArray task = "/proc/" + QByteArray::number(nPid) + "/task/" + tid;
    char cState = 0;
    qint64 nGroup = 0;
    QByteArray times;
    // A thread that has ended, or whose state is zombie or dead, counts as not waiting, the same
    // as a stopped one.
    if (!parseStat(readProcFile(task + "/stat"), &cState, &nGroup, &times) || cState == 'T' ||
        cState == 't' || cState == 'Z' || cState == 'X')
        return false;
    // fdLinkOf resolves the descriptor in this thread's own fd folder, so isFileCall can tell a
    // file path starting with '/' from a pipe or socket link.
    return isFileCall(readProcFile(task + "/syscall"),
                      [nPid, &tid](long nFd) { return fdLinkOf(nPid, tid, nFd); });
}
