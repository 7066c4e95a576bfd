#pragma once

#include <QString>

#include <sys/statvfs.h>

// Asks the system about a mounted volume (statvfs) without waiting for good on a device that no longer
// answers: a user-space file system passes the question to its program, which may hang, and the caller
// may be the GUI thread. The call runs on a thread of its own and is waited for at most a bound; one not
// answered by then is left to finish by itself. Callers asking about the same volume while its question is
// under way share that question and its answer, so a healthy volume answers everyone who asks at once. A
// question goes overdue once it has gone unanswered for its asker's bound, or for the bound of any caller
// sharing it; every caller waiting on it is then told no, and every later question about that volume
// fails at once, until the question returns: a silent volume holds one thread and keeps nobody waiting
// twice.
class VolumeQuery
{
public:
    static constexpr int BOUND_MS = 5000;

    static bool statvfs(const QString& sRoot, struct statvfs* pInfo, int nBoundMs = BOUND_MS);
};
