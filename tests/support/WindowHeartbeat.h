#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Beats on the thread that makes it (the window's thread, in tests) every few milliseconds and keeps the
// longest gap between two beats: a call that blocks that thread shows as a long gap. Start it before the
// road under test, read longestGapMs() after.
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
        m_nLongestMs = qMax(m_nLongestMs, m_clock.restart());
        ++m_nBeats;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_nLongestMs = 0;
    int m_nBeats = 0;
};
