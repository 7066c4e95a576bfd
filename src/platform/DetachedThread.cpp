/*
 * Starts the work on a detached std::thread, and turns a failed start into false.
 */
#include "DetachedThread.h"

#include <system_error>
#include <thread>

bool DetachedThread::start(std::function<void()> work)
{
    try {
        std::thread(std::move(work)).detach();
    } catch (const std::system_error&) {
        // The std::thread constructor throws system_error when the system cannot start a thread.
        return false;
    }
    return true;
}
