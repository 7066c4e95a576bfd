#pragma once

#include <QByteArray>
#include <QList>

// What the system tells, at one moment, about the processes of one process group: the counts that move
// when they make progress, and whether one of them is inside a system call that waits for a file's device
// to take data (a write, a close that writes a file back, a sync). All of it comes from /proc, in bounded
// reads that never touch the file or its device.
class ProcessGroupSample
{
public:
    static ProcessGroupSample take(qint64 nGroup);

    // Per member, in the order of their ids: the id, the whole I/O account (bytes and calls, all its
    // threads, /proc/<pid>/io) and the user and system times (/proc/<pid>/stat).
    QByteArray counts() const { return m_counts; }
    // A thread of a member that is not stopped waits inside such a call.
    bool insideFileCall() const { return m_bInsideFileCall; }
    QList<qint64> members() const { return m_lstMembers; }

    // The state and the group of a process from the text of /proc/<pid>/stat; false for no such text.
    static bool parseStat(const QByteArray& stat, char* pState, qint64* pGroup, QByteArray* pTimes);
    // Whether a line of /proc/<pid>/task/<tid>/syscall shows a call that waits for a file's device: the
    // write family, close, the sync family, ftruncate and fallocate. For the calls that name a descriptor
    // (all but close, sync and syncfs), sFdLink(fd) must lead to a file: a pipe or socket is no device.
    // close() has already given its descriptor up while it writes the file back.
    template <typename FdLink> static bool isFileCall(const QByteArray& line, FdLink fdLink);
    // Whether the call numbered nCall is one of those; *pNeedsFd tells whether its first argument is the
    // descriptor of that file.
    static bool callWaitsForFile(long nCall, bool* pNeedsFd);

private:
    static QList<qint64> groupMembers(qint64 nGroup);
    void addMember(qint64 nPid);
    static bool threadInsideFileCall(qint64 nPid, const QByteArray& tid);

    QByteArray m_counts;
    bool m_bInsideFileCall = false;
    QList<qint64> m_lstMembers;
};

template <typename FdLink> bool ProcessGroupSample::isFileCall(const QByteArray& line, FdLink fdLink)
{
    const QList<QByteArray> fields = line.simplified().split(' ');
    bool bOk = false;
    const long nCall = fields.value(0).toLong(&bOk, 10);
    if (!bOk || nCall < 0)
        return false; // "running", or "-1": blocked outside any call
    bool bNeedsFd = false;
    if (!callWaitsForFile(nCall, &bNeedsFd))
        return false;
    if (!bNeedsFd)
        return true;
    const long nFd = fields.value(1).toLong(&bOk, 16);
    return bOk && nFd >= 0 && fdLink(nFd).startsWith('/');
}
