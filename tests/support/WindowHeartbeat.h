#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>

#include <sys/syscall.h>
#include <unistd.h>

// Beats on the thread that makes it (the window's thread, in tests) every few milliseconds and keeps the
// longest gap between two beats: a call that blocks that thread shows as a long gap. Start it before the
// road under test, read longestGapMs() after.
//
// A gap counts only the time the thread was held, not the time it waited for a processor: on a loaded
// machine a thread that is ready to run may wait hundreds of milliseconds for one, which is the machine's
// doing, while a thread held in a call into a silent device does not wait for a processor at all. The
// kernel's scheduler statistics of the thread tell the two apart; where it keeps none, the whole gap counts.
class WindowHeartbeat : public QObject
{
public:
    // The longest gap a window's thread may show before a person notices that it froze.
    static constexpr qint64 FROZEN_MS = 250;

    explicit WindowHeartbeat(QObject* pParent = nullptr) : QObject(pParent)
    {
        m_timer.setInterval(10);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { beat(); });
    }

    void start()
    {
        m_nLongestMs = 0;
        m_nBeats = 0;
        m_sStatPath = QString("/proc/self/task/%1/schedstat").arg(long(::syscall(SYS_gettid)));
        m_nLastQueuedNs = queuedNs();
        m_clock.start();
        m_timer.start();
    }
    void stop()
    {
        beat();
        m_timer.stop();
    }
    bool isRunning() const { return m_timer.isActive(); }
    // The longest gap so far; also while it beats.
    qint64 longestGapMs() const { return m_nLongestMs; }
    int beats() const { return m_nBeats; }

private:
    void beat()
    {
        if (!m_clock.isValid())
            return;
        const qint64 nGapMs = m_clock.restart();
        const qint64 nQueuedNs = queuedNs();
        qint64 nHeldMs = nGapMs;
        if (nQueuedNs >= 0 && m_nLastQueuedNs >= 0)
            nHeldMs = qMax<qint64>(0, nGapMs - (nQueuedNs - m_nLastQueuedNs) / 1000000);
        m_nLastQueuedNs = nQueuedNs;
        m_nLongestMs = qMax(m_nLongestMs, nHeldMs);
        ++m_nBeats;
    }

    // How long the thread has waited, ready to run, for a processor (the second field of its schedstat), in
    // nanoseconds; -1 where the kernel keeps no such count.
    qint64 queuedNs() const
    {
        QFile stat(m_sStatPath);
        if (m_sStatPath.isEmpty() || !stat.open(QIODevice::ReadOnly))
            return -1;
        const QList<QByteArray> fields = stat.read(256).split(' ');
        bool bOk = false;
        const qint64 nNs = fields.size() >= 2 ? fields.at(1).toLongLong(&bOk) : -1;
        return bOk ? nNs : -1;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    QString m_sStatPath;
    qint64 m_nLastQueuedNs = -1;
    qint64 m_nLongestMs = 0;
    int m_nBeats = 0;
};
