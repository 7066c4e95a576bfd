// A stand-in for the agent in tests: starts a program that outlives it, held until it is released, prints
// the program's process id, then ends by SIGKILL, with the program released first or still held.
// Usage: wendo-held-child release|die <marker file>
// The program writes "ran" into the marker file.
#include "platform/ChildProcess.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || (args.at(1) != "release" && args.at(1) != "die"))
        return 2;
    ChildProcess child;
    child.setOutlivesAgent(true);
    if (!child.setHeldUntilReleased())
        return 3;
    child.start("/bin/sh", {"-c", "echo ran >\"$0\"", args.at(2)});
    std::printf("%lld\n", child.processId());
    std::fflush(stdout);
    if (child.processId() <= 0)
        return 4;
    if (args.at(1) == "release" && !child.release())
        return 5;
    ::raise(SIGKILL);
    return 6;
}
