#pragma once

#include <QString>
#include <QStringList>

// Asks one of the desktop's own tools (xdg-user-dir, xdg-mime) a question and takes the first line of its
// answer. The tool runs as a program the agent hands something to (DetachedProcess: no descriptor of the
// agent's but the pipe of its answer, a session of its own) with the rider's desktop settings
// (DesktopEnvironment), and within a bound: one that is not installed, fails, or does not answer in time
// (it and what it started are then ended) gives no answer, and the caller goes on without one.
class DesktopTool
{
public:
    enum Outcome {
        ANSWERED,  // it ended well; the answer may be empty (the tool knows of nothing)
        NO_ANSWER, // not installed, not started, failed or too slow: nothing is known
    };

    static constexpr int TIME_BOUND_MS = 5000;

    // *pAnswer: the first line of what sProgram with lstArgs wrote, trimmed (at most a few KiB read);
    // *pWhy: what happened, for the log.
    static Outcome ask(const QString& sProgram, const QStringList& lstArgs, QString* pAnswer, QString* pWhy);
};
