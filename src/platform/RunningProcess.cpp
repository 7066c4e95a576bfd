#include "RunningProcess.h"

#include <QFile>

#include <csignal>

namespace
{
const qint64 g_nStatLimit = 4096;
} // namespace

quint64 RunningProcess::startTime(qint64 nPid)
{
    if (nPid <= 0)
        return 0;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(nPid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.read(g_nStatLimit);
    // The name in parentheses may hold anything, spaces and parentheses too: the fields follow its last ")".
    const int nNameEnd = text.lastIndexOf(')');
    if (nNameEnd < 0)
        return 0;
    const QList<QByteArray> fields = text.mid(nNameEnd + 1).simplified().split(' ');
    // Fields from the state (the third of the line) on; the start time is the 22nd.
    const QByteArray state = fields.value(0);
    if (state.isEmpty() || state == "Z" || state == "X")
        return 0;
    bool bOk = false;
    const quint64 nStart = fields.value(22 - 3).toULongLong(&bOk, 10);
    return bOk ? nStart : 0;
}

bool RunningProcess::isRunning(qint64 nPid, quint64 nStartTime)
{
    return nStartTime != 0 && startTime(nPid) == nStartTime;
}

void RunningProcess::killGroup(qint64 nGroup)
{
    if (nGroup > 1)
        ::kill(-pid_t(nGroup), SIGKILL);
}
