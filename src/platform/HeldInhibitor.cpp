#include "HeldInhibitor.h"

#include <QMutex>
#include <QMutexLocker>

#include <fcntl.h>

namespace
{
QMutex g_mutex;
int g_nFd = -1;
QString g_sWhy;
} // namespace

void HeldInhibitor::set(int nFd, const QString& sWhy)
{
    QMutexLocker lock(&g_mutex);
    g_nFd = nFd;
    g_sWhy = sWhy;
}

void HeldInhibitor::clear(int nFd)
{
    QMutexLocker lock(&g_mutex);
    if (g_nFd != nFd)
        return;
    g_nFd = -1;
    g_sWhy.clear();
}

// Copied under the lock: the descriptor cannot be closed and its number reused while it is copied.
int HeldInhibitor::takeCopy()
{
    QMutexLocker lock(&g_mutex);
    return g_nFd >= 0 ? ::fcntl(g_nFd, F_DUPFD_CLOEXEC, 3) : -1;
}

QString HeldInhibitor::why()
{
    QMutexLocker lock(&g_mutex);
    return g_sWhy;
}
