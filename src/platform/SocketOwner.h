#pragma once

#include <QHostAddress>

struct inet_diag_msg;

// Which user owns a TCP connection on this computer, asked of the kernel by the connection's four ends
// through its socket-diagnostics interface (netlink, NETLINK_SOCK_DIAG): the one entry with exactly those
// ends is looked up, however many sockets the system holds, and the kernel answers with its owner. A
// connection accepted on 127.0.0.1 is looked up by its peer's end: the connecting socket is the one whose
// local end is the peer's address and port and whose remote end is ours. An IPv6 socket that reached an
// IPv4 listener is found by the IPv4 ends too.
//
// Only an established connection has an owner: one whose program has closed it (FIN_WAIT2, TIME_WAIT...)
// is nobody's, whatever its entry says (the kernel gives such an entry to uid 0). Blocks its caller for at
// most TIME_BOUND_MS, reading at most ANSWER_LIMIT bytes of each answer: never call it on the window's
// thread (OwnerLookup runs it on a thread of its own).
class SocketOwner
{
public:
    static constexpr int TIME_BOUND_MS = 2000;
    static constexpr int ANSWER_LIMIT = 8192;

    // The owner of the established connection with that local and remote end; false when there is none
    // (it has closed meanwhile, or never was), it is not established, or the kernel did not answer in time.
    static bool find(const QHostAddress& local, quint16 nLocalPort, const QHostAddress& remote,
                     quint16 nRemotePort, uint* pUid);

private:
    static bool ask(int nSocket, const QHostAddress& local, quint16 nLocalPort, const QHostAddress& remote,
                    quint16 nRemotePort, quint32 nSequence);
    static bool readAnswer(int nSocket, quint32 nSequence, const QHostAddress& local, quint16 nLocalPort,
                           const QHostAddress& remote, quint16 nRemotePort, uint* pUid);
    static bool isTheConnection(const inet_diag_msg& entry, const QHostAddress& local, quint16 nLocalPort,
                                const QHostAddress& remote, quint16 nRemotePort);
};
