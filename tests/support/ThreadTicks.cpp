/*
 * Measures how long the thread went without handling events: a precise timer ticks every TICK_MS,
 * and each tick and stop() keep the longest time since the previous one.
 */
#include "ThreadTicks.h"

ThreadTicks::ThreadTicks()
{
    m_timer.setInterval(TICK_MS);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ThreadTicks::tick);
}

void ThreadTicks::start()
{
    m_nLongestMs = 0;
    m_nTicks = 0;
    m_sinceLast.start();
    m_timer.start();
}

void ThreadTicks::stop()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    // The stretch from the last tick to stop() counts as a gap too, so a call that holds the
    // thread right before stop() still shows.
    m_nLongestMs = qMax(m_nLongestMs, m_sinceLast.elapsed());
}

void ThreadTicks::tick()
{
    m_nLongestMs = qMax(m_nLongestMs, m_sinceLast.restart());
    ++m_nTicks;
}
