#pragma once

#include <QString>

// An advisory lock on a file of the agent's own (flock). The lock belongs to the file's open description:
// a child process forked while it is held shares it and keeps it after the agent ends, until its own copy
// of the descriptor closes. So whoever takes the lock next knows that nobody, the agent or such a child,
// is still at the work the lock guards.
class LockFile
{
public:
    explicit LockFile(const QString& sPath);
    // Closes this process's descriptor; a child that shares it keeps the lock.
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Takes the lock without waiting: false when another holds it or the file cannot be opened.
    bool tryLock();
    bool isLocked() const { return m_bLocked; }
    // The descriptor that holds the lock (for a child to keep), -1 when not locked.
    int descriptor() const { return m_bLocked ? m_nFd : -1; }

private:
    QString m_sPath;
    int m_nFd = -1;
    bool m_bLocked = false;
};
