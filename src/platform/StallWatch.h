#pragma once

#include <QByteArray>
#include <QElapsedTimer>

// Tells when a running child process has made no progress for a bound. Progress is what the system
// counts for the process: bytes passed through its read and write calls and the calls themselves
// (/proc/<pid>/io, all its threads) and the processor time it spent (/proc/<pid>/stat), and the output
// its caller saw (noteOutput). An archive program that unpacks, packs or tests moves at least one of
// them, however slowly its device takes the bytes; one that is stopped, or waits for a device that no
// longer answers, moves none. Nothing here touches the device itself, which may not answer either.
class StallWatch
{
public:
    explicit StallWatch(int nBoundMs);

    // Starts watching the process nPid; the quiet time starts now.
    void watch(qint64 nPid);
    bool isWatching() const { return m_nPid > 0; }
    // The caller read output of the process: that is progress too.
    void noteOutput();
    // Looks at the counts: true once none of them moved for the bound.
    bool stalled();
    // How often a caller should ask stalled(): a tenth of the bound, between 10 ms and 1 s.
    int pollMs() const;
    int boundMs() const { return m_nBoundMs; }

private:
    QByteArray sample() const;
    QByteArray readProcFile(const char* szName) const;

    int m_nBoundMs;
    qint64 m_nPid = 0;
    QByteArray m_lastSample;
    QElapsedTimer m_sinceProgress;
};
