/*
 * Keeps one process-wide atomic flag that ask sets and forget clears, and the result text that
 * isCause matches.
 */
#include "EndAsked.h"

#include <atomic>

namespace
{
std::atomic<bool> g_bAsked{false};
} // namespace

const char* const EndAsked::RESULT = "ended";

void EndAsked::ask()
{
    g_bAsked = true;
}

bool EndAsked::isAsked()
{
    return g_bAsked;
}

bool EndAsked::isCause(const QString& sResult)
{
    return sResult == QLatin1String(RESULT);
}

void EndAsked::forget()
{
    g_bAsked = false;
}
