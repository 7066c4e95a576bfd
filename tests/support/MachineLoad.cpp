/*
 * Turns the machine's load into longer test guards: factor() takes runnable tasks per core from an
 * injected source or from /proc/loadavg and clamps it to 1..MAX_FACTOR, guardMs() scales an
 * idle-machine wait by it, and waitFor() polls a condition against that guard while handling
 * events, re-reading the load each second.
 */
#include "MachineLoad.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QThread>

#include <algorithm>

namespace
{
// A function-local static, so the source set by setLoadSource is shared by every call; empty means
// the system is read.
std::function<double()>& loadSource()
{
    static std::function<double()> source;
    return source;
}

// The one-minute load average over the cores; 1 when it cannot be read.
double systemLoadPerCore()
{
    QFile file("/proc/loadavg");
    if (!file.open(QIODevice::ReadOnly))
        return 1.0;
    bool bOk = false;
    // The first field is the one-minute average: "6.00" on 2 cores gives 3.0.
    const double dLoad = file.read(64).split(' ').value(0).toDouble(&bOk);
    const int nCores = std::max(1, QThread::idealThreadCount());
    return bOk ? dLoad / nCores : 1.0;
}
} // namespace

double MachineLoad::factor()
{
    const double dPerCore = loadSource() ? loadSource()() : systemLoadPerCore();
    // For example, 0.4 becomes 1 and 9 becomes 6.
    return std::min(MAX_FACTOR, std::max(1.0, dPerCore));
}

int MachineLoad::guardMs(int nIdleMs)
{
    return int(nIdleMs * factor());
}

void MachineLoad::setLoadSource(std::function<double()> source)
{
    loadSource() = std::move(source);
}

bool MachineLoad::waitFor(const std::function<bool()>& condition, int nIdleMs)
{
    QElapsedTimer waited;
    waited.start();
    QElapsedTimer sinceRead;
    sinceRead.start();
    int nGuardMs = guardMs(nIdleMs);
    for (;;) {
        if (condition())
            return true;
        // The load is read once a second: a machine that gets busier meanwhile lengthens the wait.
        if (sinceRead.elapsed() >= 1000) {
            // The guard only grows: a machine that calms down never shortens a wait already under
            // way.
            nGuardMs = std::max(nGuardMs, guardMs(nIdleMs));
            sinceRead.restart();
        }
        // A final check counts a condition that came true just as the guard ran out.
        if (waited.elapsed() >= nGuardMs)
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents alone does not delete objects passed to deleteLater.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qSleep(10);
    }
}
