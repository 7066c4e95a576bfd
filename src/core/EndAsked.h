#pragma once

#include <QString>

// A logout's, a shutdown's or a terminal's end signal asked the agent to end (EndSignalExit). From then on
// nothing new starts on a device: a job that writes to it finishes what it is writing (a package and its
// version file), and starts no further package, version file or other write, since every new write
// lengthens what the session's stop can cut off with SIGKILL. What is left undone ends the job with its
// usual failure status and the result text RESULT; the windows then tell the rider, in a notice, that the
// job did not finish and what to do next.
//
// Asked once, on the window's thread; read by any thread. There is no way back while the program runs: the
// watch that asked takes it back only when it goes itself, at the program's end (and tests, between cases).
class EndAsked
{
public:
    static const char* const RESULT;

    static void ask();
    static bool isAsked();
    static bool isCause(const QString& sResult);
    static void forget();
};
