#include "HeldInhibitor.h"

#include "DesktopInhibitors.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

#include <fcntl.h>

namespace
{
// The answer's own bound, and a little more for its delivery to the thread it comes to.
const int g_nDeliveryGraceMs = 1000;

QMutex g_mutex;
QWaitCondition g_answered;
int g_nFd = -1;
int g_nExpected = 0;
QString g_sWhy;

int copyLocked()
{
    return g_nFd >= 0 ? ::fcntl(g_nFd, F_DUPFD_CLOEXEC, 3) : -1;
}
} // namespace

void HeldInhibitor::expect()
{
    QMutexLocker lock(&g_mutex);
    ++g_nExpected;
}

void HeldInhibitor::settle()
{
    QMutexLocker lock(&g_mutex);
    if (g_nExpected > 0)
        --g_nExpected;
    g_answered.wakeAll();
}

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
    return copyLocked();
}

int HeldInhibitor::takeCopyOnceAnswered()
{
    QMutexLocker lock(&g_mutex);
    const QDeadlineTimer deadline(answerBoundMs());
    while (g_nExpected > 0 && !deadline.hasExpired())
        g_answered.wait(&g_mutex, deadline);
    return copyLocked();
}

int HeldInhibitor::answerBoundMs()
{
    return DesktopInhibitors::callTimeoutMs() + g_nDeliveryGraceMs;
}

QString HeldInhibitor::why()
{
    QMutexLocker lock(&g_mutex);
    return g_sWhy;
}
