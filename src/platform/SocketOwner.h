#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QVector>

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
// thread.
//
// connectingTo() answers for every connection to one IPv4 listener at once: one look at the kernel's table,
// in which the kernel itself keeps only the established connections whose remote end is the listener's
// address and port, so the answer holds no more entries than that listener has connections, however many
// other sockets there are (also connections to the same port on another address). It blocks as long and
// reads at most CONNECTIONS_READ entries.
class SocketOwner
{
public:
    static constexpr int TIME_BOUND_MS = 2000;
    static constexpr int ANSWER_LIMIT = 8192;
    // Entries of connectingTo()'s answer that are read at most; a listener holds far fewer connections.
    static constexpr int CONNECTIONS_READ = 65536;

    // One connecting end and its owner.
    struct ConnectingEnd {
        QHostAddress address;
        quint16 nPort = 0;
        uint nUid = 0;
    };

    // The owner of the established connection with that local and remote end; false when there is none
    // (it has closed meanwhile, or never was), it is not established, or the kernel did not answer in time.
    static bool find(const QHostAddress& local, quint16 nLocalPort, const QHostAddress& remote,
                     quint16 nRemotePort, uint* pUid);
    // The established connections of eFamily's sockets (an IPv6 socket may reach an IPv4 listener) whose
    // remote end is listening:nPort (an IPv4 address), with their owners; false when the kernel did not
    // answer whole in time
    // (*pEnds then holds what was read).
    static bool connectingTo(QAbstractSocket::NetworkLayerProtocol eFamily, const QHostAddress& listening,
                             quint16 nPort, QVector<ConnectingEnd>* pEnds);

private:
    static bool askForAll(int nSocket, int nFamily, const QHostAddress& listening, quint16 nPort,
                          quint32 nSequence);
    static bool readConnections(int nSocket, quint32 nSequence, const QHostAddress& listening, quint16 nPort,
                                QVector<ConnectingEnd>* pEnds);
    static bool ask(int nSocket, const QHostAddress& local, quint16 nLocalPort, const QHostAddress& remote,
                    quint16 nRemotePort, quint32 nSequence);
    static bool readAnswer(int nSocket, quint32 nSequence, const QHostAddress& local, quint16 nLocalPort,
                           const QHostAddress& remote, quint16 nRemotePort, uint* pUid);
    static bool isTheConnection(const inet_diag_msg& entry, const QHostAddress& local, quint16 nLocalPort,
                                const QHostAddress& remote, quint16 nRemotePort);
};
