/*
 * Makes a control group of its own under /sys/fs/cgroup, on the unified hierarchy or else under
 * the pids controller, and lists its member processes from the group's process file. The
 * destructor kills every member, waits for the group to empty and removes its folder.
 */
#include "SessionScope.h"

#include <QDir>
#include <QFile>
#include <QUuid>
#include <QtTest>

#include <csignal>
#include <sys/statfs.h>

namespace
{
const long CGROUP2_MAGIC = 0x63677270;
const int KILL_WAIT_MS = 30000; // a hang guard only

bool isUnified(const QString& sPath)
{
    struct statfs info;
    return ::statfs(QFile::encodeName(sPath).constData(), &info) == 0 && long(info.f_type) == CGROUP2_MAGIC;
}
} // namespace

SessionScope::~SessionScope()
{
    if (m_sPath.isEmpty())
        return;
    signalAll(SIGKILL);
    // Killed processes leave the group only once they have exited, and rmdir on a group that still
    // has members fails, so this wait must come before the removal.
    if (!QTest::qWaitFor([this] { return processes().isEmpty(); }, KILL_WAIT_MS))
        qWarning("processes stay in %s", qUtf8Printable(m_sPath));
    if (!QDir().rmdir(m_sPath))
        qWarning("cannot remove %s", qUtf8Printable(m_sPath));
}

bool SessionScope::make(QString* pWhy)
{
    const QString sParent =
        isUnified("/sys/fs/cgroup") ? QString("/sys/fs/cgroup") : QString("/sys/fs/cgroup/pids");
    if (sParent.endsWith("/pids") && !QFile::exists(sParent + "/cgroup.procs")) {
        *pWhy = "neither a unified control group hierarchy nor the pids controller at /sys/fs/cgroup";
        return false;
    }
    const QString sPath = sParent + "/wendo-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!QDir().mkdir(sPath)) {
        *pWhy = "cannot make a control group in " + sParent;
        return false;
    }
    m_sPath = sPath;
    return true;
}

QList<qint64> SessionScope::processes() const
{
    QList<qint64> lstPids;
    QFile procs(procsFile());
    if (!procs.open(QIODevice::ReadOnly))
        return lstPids;
    // The file holds one id per line; empty or non-numeric lines are skipped.
    for (const QByteArray& line : procs.readAll().split('\n')) {
        bool bNumber = false;
        const qint64 nPid = line.trimmed().toLongLong(&bNumber);
        if (bNumber && nPid > 0)
            lstPids.append(nPid);
    }
    return lstPids;
}

void SessionScope::signalAll(int nSignal) const
{
    for (qint64 nPid : processes())
        ::kill(pid_t(nPid), nSignal);
}
