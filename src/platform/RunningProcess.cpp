#include "RunningProcess.h"

#include <QFile>

#include <csignal>

namespace
{
const qint64 g_nStatLimit = 4096;
// Far beyond any command line the agent starts: a longer one is not one of ours.
const qint64 g_nCommandLineLimit = 64 * 1024;
const qint64 g_nBootIdLimit = 64;

// /proc's files are the kernel's own: no link of someone else's stands there, and a read never blocks.
QByteArray readProc(const QString& sPath, qint64 nLimit)
{
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(nLimit);
}

// The fields after the process's name, from the state (the third field of the line) on.
QList<QByteArray> statFields(qint64 nPid)
{
    if (nPid <= 0)
        return {};
    const QByteArray text = readProc(QStringLiteral("/proc/%1/stat").arg(nPid), g_nStatLimit);
    // The name in parentheses may hold anything, spaces and parentheses too: the fields follow its last ")".
    const int nNameEnd = text.lastIndexOf(')');
    if (nNameEnd < 0)
        return {};
    return text.mid(nNameEnd + 1).simplified().split(' ');
}
} // namespace

quint64 RunningProcess::startTime(qint64 nPid)
{
    const QList<QByteArray> fields = statFields(nPid);
    const QByteArray state = fields.value(0);
    if (state.isEmpty() || state == "Z" || state == "X")
        return 0;
    // The start time is the 22nd field of the line.
    bool bOk = false;
    const quint64 nStart = fields.value(22 - 3).toULongLong(&bOk, 10);
    return bOk ? nStart : 0;
}

bool RunningProcess::isRunning(qint64 nPid, quint64 nStartTime)
{
    return nStartTime != 0 && startTime(nPid) == nStartTime;
}

qint64 RunningProcess::parentOf(qint64 nPid)
{
    // The parent is the 4th field of the line.
    return statFields(nPid).value(4 - 3).toLongLong();
}

QStringList RunningProcess::commandLine(qint64 nPid)
{
    if (nPid <= 0)
        return {};
    QByteArray text = readProc(QStringLiteral("/proc/%1/cmdline").arg(nPid), g_nCommandLineLimit + 1);
    // Cut short, it cannot be compared whole.
    if (text.size() > g_nCommandLineLimit || !text.endsWith('\0'))
        return {};
    text.chop(1);
    QStringList lstArgs;
    for (const QByteArray& arg : text.split('\0'))
        lstArgs.append(QFile::decodeName(arg));
    return lstArgs;
}

QByteArray RunningProcess::bootId()
{
    return readProc(QStringLiteral("/proc/sys/kernel/random/boot_id"), g_nBootIdLimit).trimmed();
}

void RunningProcess::killGroup(qint64 nGroup)
{
    if (nGroup > 1)
        ::kill(-pid_t(nGroup), SIGKILL);
}
