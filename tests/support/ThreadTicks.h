#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Tells whether the thread that made it (the window's) kept handling its events: from start() to stop()
// a timer of that thread ticks every TICK_MS, and the longest time between two ticks (from start() to the
// first, from the last to stop()) is kept. A call that holds the thread shows as a gap as long as the
// call, also one made right after start() within the same call.
class ThreadTicks : public QObject
{
public:
    static constexpr int TICK_MS = 10;

    ThreadTicks();

    void start();
    void stop();
    bool isRunning() const { return m_timer.isActive(); }
    qint64 longestGapMs() const { return m_nLongestMs; }
    int ticks() const { return m_nTicks; }

private:
    void tick();

    QTimer m_timer;
    QElapsedTimer m_sinceLast;
    qint64 m_nLongestMs = 0;
    int m_nTicks = 0;
};
