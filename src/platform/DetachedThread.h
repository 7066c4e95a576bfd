#pragma once

#include <functional>

// Starts work on a thread of its own that nobody joins. Where the system gives no more threads (a user's
// process limit reached, no memory for a stack), the work does not run and start() says so: the caller
// decides what that means, instead of the agent ending on an exception nobody catches.
class DetachedThread
{
public:
    static bool start(std::function<void()> work);
};
