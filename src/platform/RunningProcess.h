#pragma once

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

// Another process of this machine, known by its id and its start time: an id alone may be taken by a new
// process once the one it named has ended, the pair never. Read from /proc in bounded reads that touch no
// device.
class RunningProcess
{
public:
    // The start time (clock ticks since boot) of the process nPid, or 0 when there is none or it has ended
    // (a zombie waiting to be reaped has ended).
    static quint64 startTime(qint64 nPid);
    // True while the process nPid that started at nStartTime still runs.
    static bool isRunning(qint64 nPid, quint64 nStartTime);
    // The parent of the process nPid, or 0 when there is none.
    static qint64 parentOf(qint64 nPid);
    // The arguments nPid was started with (its program first), read bounded; empty when there is none.
    static QStringList commandLine(qint64 nPid);
    // This boot of the machine: start times count from it, so they name a process only within it.
    static QByteArray bootId();
    // SIGKILL to every process of the group nGroup.
    static void killGroup(qint64 nGroup);
};
