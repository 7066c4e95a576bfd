#pragma once

#include <QString>
#include <QVector>

#include <sys/types.h>

// Fills the kernel's TCP socket table with many listening sockets, as another user of a busy computer can,
// in a network namespace of the test's own, so that the ports taken disturb no other program on the
// computer: the calling thread moves into a new namespace (its loopback up), and children of the test,
// each within the descriptor limit, listen on 127.0.0.2 and up, on ports outside the range the system
// picks connecting ends from. Threads, sockets and programs made afterwards from the calling thread are in
// that namespace. The destructor (or the test's end) ends the children and moves the thread back. Root only
// (a namespace of one's own); a refusal says why, so the test can skip.
class CrowdedSocketTable
{
public:
    CrowdedSocketTable() = default;
    ~CrowdedSocketTable();
    CrowdedSocketTable(const CrowdedSocketTable&) = delete;
    CrowdedSocketTable& operator=(const CrowdedSocketTable&) = delete;

    // At least nSockets listeners, or false with *pWhy.
    bool fill(int nSockets, QString* pWhy);
    int count() const { return m_nCount; }

private:
    bool enterNamespace(QString* pWhy);
    QVector<quint16> freePorts(QString* pWhy) const;
    bool startHolder(const QVector<quint16>& ports, int nFirst, int nSockets, QString* pWhy);

    int m_nOldNamespace = -1;
    QVector<pid_t> m_children; // each holds its listeners until it is ended
    int m_nCount = 0;
};
