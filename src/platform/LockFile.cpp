#include "LockFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

LockFile::LockFile(const QString& sPath) : m_sPath(sPath) {}

LockFile::~LockFile()
{
    // Only closed, never unlocked: an unlock would also free the lock a child shares.
    if (m_nFd >= 0)
        ::close(m_nFd);
}

bool LockFile::tryLock()
{
    if (m_bLocked)
        return true;
    if (m_nFd < 0) {
        m_nFd =
            ::open(QFile::encodeName(m_sPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (m_nFd < 0)
            return false;
    }
    int nResult = -1;
    do {
        nResult = ::flock(m_nFd, LOCK_EX | LOCK_NB);
    } while (nResult < 0 && errno == EINTR);
    m_bLocked = nResult == 0;
    return m_bLocked;
}
