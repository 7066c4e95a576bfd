#pragma once

#include <QString>

#include <sys/statvfs.h>

// Asks the system about a mounted volume (statvfs) without waiting for good on a device that no longer
// answers: a user-space file system passes the question to its program, which may hang, and the caller
// may be the GUI thread. The call runs on a thread of its own and is waited for at most a bound; one not
// answered by then is left to finish by itself, and until it has, further questions about the same volume
// fail at once instead of leaving a thread each.
class VolumeQuery
{
public:
    static constexpr int BOUND_MS = 5000;

    static bool statvfs(const QString& sRoot, struct statvfs* pInfo, int nBoundMs = BOUND_MS);
};
