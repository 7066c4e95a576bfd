#pragma once

#include <QList>
#include <QString>

// A control group of the test's own, standing in for the scope a desktop's service manager runs the
// session's programs in: what starts inside it (and all it starts) stays in it, and the end of the session
// is a signal to every process in it, as the service manager sends. The unified hierarchy at
// /sys/fs/cgroup where the system has it, else the pids controller's hierarchy of the older layout; root
// only. The destructor kills what is left in it and removes it.
class SessionScope
{
public:
    SessionScope() = default;
    ~SessionScope();
    SessionScope(const SessionScope&) = delete;
    SessionScope& operator=(const SessionScope&) = delete;

    // False (with the reason) where no group can be made.
    bool make(QString* pWhy);
    // The file a process writes its own id into to enter the group (a shell: echo $$ >file).
    QString procsFile() const { return m_sPath + "/cgroup.procs"; }
    // The processes in the group now.
    QList<qint64> processes() const;
    // Sends nSignal to every process in the group now.
    void signalAll(int nSignal) const;

private:
    QString m_sPath;
};
