#pragma once

#include <functional>

// Waits of tests that must pass on a loaded machine. A wait for an event (a window shown, a focus moved, a
// start answered) has a guard only so that an event that never comes fails the test instead of hanging it;
// a busy machine must not trip that guard. Here the guard is what an idle machine needs many times over,
// and as many times more as the machine has runnable tasks per core (its one-minute load average over its
// cores), read again as the wait goes on: a machine loaded at three times its cores waits three times as
// long. It stays below the test runner's own limit.
class MachineLoad
{
public:
    // Runnable tasks per core, at least 1 and at most MAX_FACTOR.
    static double factor();
    // nIdleMs as the machine is loaded now.
    static int guardMs(int nIdleMs);
    // Handles events until condition() holds; false once the guard for nIdleMs, at the load of each moment,
    // has passed without it.
    static bool waitFor(const std::function<bool()>& condition, int nIdleMs);

    // For tests of the waits: runnable tasks per core as given, instead of the system's (empty: the
    // system's).
    static void setLoadSource(std::function<double()> source);

    static constexpr double MAX_FACTOR = 6.0;
};
