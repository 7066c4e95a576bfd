/*
 * Takes both bounds from AgentTiming when constructed, so a later set() leaves an existing watch
 * unchanged.
 */
#include "ArchiveStallWatch.h"

#include "AgentTiming.h"

ArchiveStallWatch::ArchiveStallWatch()
    : StallWatch(AgentTiming::ms(AgentTiming::ARCHIVE_WATCHDOG),
                 AgentTiming::ms(AgentTiming::ARCHIVE_CALL_WATCHDOG))
{
}
