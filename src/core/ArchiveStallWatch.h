#pragma once

#include "platform/StallWatch.h"

// The stall watch of an archive program the agent runs or finds running (an unpack, a backup's or a
// restore's 7z, a write an earlier run left behind): one bound for all of them, AgentTiming's
// ARCHIVE_WATCHDOG, and ARCHIVE_CALL_WATCHDOG while it waits inside a file call on a drive without a block
// device to count.
class ArchiveStallWatch : public StallWatch
{
public:
    ArchiveStallWatch();
};
