#include "SocketOwner.h"

#include <QElapsedTimer>
#include <QtEndian>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <vector>

#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Answers read for one question at most: the kernel sends one, and anything else is not ours.
constexpr int ANSWERS_READ = 8;

// A dump's answer comes in parts of up to this size (the kernel sizes them to the reader's buffer).
constexpr int DUMP_PART_LIMIT = 32768;

struct Request {
    nlmsghdr header;
    inet_diag_req_v2 request;
};

// The kernel's filter for a dump: one condition on the entry's remote end, an IPv4 address (which an IPv6
// entry's v4-mapped address meets too) and a port. A condition that fails jumps past the program's end,
// which rejects the entry; running off the end accepts it.
// inet_diag_hostcond with the one IPv4 address that follows it.
struct RemoteEnd {
    quint8 nFamily;
    quint8 nPrefixBits;
    int nPort;
    __be32 address;
};
static_assert(offsetof(RemoteEnd, nPort) == offsetof(inet_diag_hostcond, port) &&
                  offsetof(RemoteEnd, address) == sizeof(inet_diag_hostcond),
              "the kernel's host condition, address and all");

struct RemoteEndFilter {
    nlattr attribute;
    inet_diag_bc_op condition;
    RemoteEnd remote;
};

struct DumpRequest {
    nlmsghdr header;
    inet_diag_req_v2 request;
    RemoteEndFilter filter;
};
static_assert(sizeof(RemoteEndFilter) == sizeof(nlattr) + sizeof(inet_diag_bc_op) + sizeof(RemoteEnd),
              "the filter's parts follow each other without padding");

// Waits, until clock has run for nBoundMs, for the next answer on the netlink socket nSocket and reads it
// into pBuffer (nBufferSize bytes): its size, or -1 once the bound has passed, the socket failed or the
// answer did not fit. *pFromKernel: the answer is the kernel's own, not another process's.
ssize_t nextAnswer(int nSocket, char* pBuffer, size_t nBufferSize, const QElapsedTimer& clock, int nBoundMs,
                   bool* pFromKernel)
{
    for (;;) {
        const qint64 nLeftMs = nBoundMs - clock.elapsed();
        if (nLeftMs <= 0)
            return -1;
        pollfd wait = {nSocket, POLLIN, 0};
        const int nReady = ::poll(&wait, 1, int(nLeftMs));
        if (nReady < 0 && errno == EINTR)
            continue;
        if (nReady <= 0)
            return -1;
        sockaddr_nl sender;
        socklen_t nSenderSize = sizeof(sender);
        const ssize_t nSize = ::recvfrom(nSocket, pBuffer, nBufferSize, MSG_TRUNC,
                                         reinterpret_cast<sockaddr*>(&sender), &nSenderSize);
        if (nSize < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (nSize < 0 || nSize > ssize_t(nBufferSize))
            return -1;
        *pFromKernel = sender.nl_pid == 0;
        return nSize;
    }
}
static_assert(sizeof(DumpRequest) == NLMSG_LENGTH(sizeof(inet_diag_req_v2)) + sizeof(RemoteEndFilter),
              "the filter follows the request without padding");

bool isIPv4(const QHostAddress& address)
{
    bool bOk = false;
    address.toIPv4Address(&bOk);
    return bOk;
}

// The address as the kernel's entry holds it: network order, 4 or 16 bytes.
void putAddress(const QHostAddress& address, bool bIPv4, __be32* pWords)
{
    if (bIPv4) {
        pWords[0] = qToBigEndian<quint32>(address.toIPv4Address());
        return;
    }
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    std::memcpy(pWords, bytes.c, sizeof(bytes.c));
}

QHostAddress takeAddress(quint8 nFamily, const __be32* pWords)
{
    if (nFamily == AF_INET)
        return QHostAddress(qFromBigEndian<quint32>(pWords[0]));
    Q_IPV6ADDR bytes;
    std::memcpy(bytes.c, pWords, sizeof(bytes.c));
    return QHostAddress(bytes);
}

bool sameAddress(const QHostAddress& a, const QHostAddress& b)
{
    return a.isEqual(b, QHostAddress::ConvertV4MappedToIPv4);
}

class Descriptor
{
public:
    explicit Descriptor(int nFd) : m_nFd(nFd) {}
    ~Descriptor()
    {
        if (m_nFd >= 0)
            ::close(m_nFd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return m_nFd; }

private:
    int m_nFd;
};
} // namespace

bool SocketOwner::find(const QHostAddress& local, quint16 nLocalPort, const QHostAddress& remote,
                       quint16 nRemotePort, uint* pUid)
{
    static std::atomic<quint32> s_nSequence{0};
    const Descriptor netlink(
        ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_SOCK_DIAG));
    if (netlink.fd() < 0)
        return false;
    const quint32 nSequence = ++s_nSequence;
    return ask(netlink.fd(), local, nLocalPort, remote, nRemotePort, nSequence) &&
           readAnswer(netlink.fd(), nSequence, local, nLocalPort, remote, nRemotePort, pUid);
}

// One entry by its exact ends (no dump of the table): the kernel answers with that entry or an error.
bool SocketOwner::ask(int nSocket, const QHostAddress& local, quint16 nLocalPort, const QHostAddress& remote,
                      quint16 nRemotePort, quint32 nSequence)
{
    const bool bIPv4 = isIPv4(local) && isIPv4(remote);
    if (!bIPv4 && (local.protocol() != QAbstractSocket::IPv6Protocol ||
                   remote.protocol() != QAbstractSocket::IPv6Protocol))
        return false;
    Request message;
    std::memset(&message, 0, sizeof(message));
    message.header.nlmsg_len = sizeof(message);
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST;
    message.header.nlmsg_seq = nSequence;
    message.request.sdiag_family = bIPv4 ? AF_INET : AF_INET6;
    message.request.sdiag_protocol = IPPROTO_TCP;
    message.request.idiag_states = 1U << TCP_ESTABLISHED;
    message.request.id.idiag_sport = qToBigEndian<quint16>(nLocalPort);
    message.request.id.idiag_dport = qToBigEndian<quint16>(nRemotePort);
    putAddress(bIPv4 ? QHostAddress(local.toIPv4Address()) : local, bIPv4, message.request.id.idiag_src);
    putAddress(bIPv4 ? QHostAddress(remote.toIPv4Address()) : remote, bIPv4, message.request.id.idiag_dst);
    message.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    message.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    sockaddr_nl kernel;
    std::memset(&kernel, 0, sizeof(kernel));
    kernel.nl_family = AF_NETLINK;
    return ::sendto(nSocket, &message, sizeof(message), 0, reinterpret_cast<const sockaddr*>(&kernel),
                    sizeof(kernel)) == ssize_t(sizeof(message));
}

// Waits for the kernel's answer within the time bound; an answer longer than the size bound, from anyone
// but the kernel, or to another question is not taken.
bool SocketOwner::readAnswer(int nSocket, quint32 nSequence, const QHostAddress& local, quint16 nLocalPort,
                             const QHostAddress& remote, quint16 nRemotePort, uint* pUid)
{
    alignas(nlmsghdr) char buffer[ANSWER_LIMIT];
    QElapsedTimer clock;
    clock.start();
    for (int nRead = 0; nRead < ANSWERS_READ; ++nRead) {
        bool bFromKernel = false;
        const ssize_t nSize = nextAnswer(nSocket, buffer, sizeof(buffer), clock, TIME_BOUND_MS, &bFromKernel);
        if (nSize < 0)
            return false;
        if (!bFromKernel)
            continue;
        int nLeft = int(nSize);
        for (const nlmsghdr* pHeader = reinterpret_cast<const nlmsghdr*>(buffer); NLMSG_OK(pHeader, nLeft);
             pHeader = NLMSG_NEXT(pHeader, nLeft)) {
            if (pHeader->nlmsg_seq != nSequence)
                continue;
            if (pHeader->nlmsg_type != SOCK_DIAG_BY_FAMILY ||
                pHeader->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
                return false; // an error (no such connection) or the end of the answer
            const auto* pEntry = static_cast<const inet_diag_msg*>(NLMSG_DATA(pHeader));
            if (!isTheConnection(*pEntry, local, nLocalPort, remote, nRemotePort))
                return false;
            *pUid = pEntry->idiag_uid;
            return true;
        }
    }
    return false;
}

bool SocketOwner::connectingTo(QAbstractSocket::NetworkLayerProtocol eFamily, const QHostAddress& listening,
                               quint16 nPort, QVector<ConnectingEnd>* pEnds)
{
    static std::atomic<quint32> s_nSequence{0};
    const Descriptor netlink(
        ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_SOCK_DIAG));
    if (netlink.fd() < 0)
        return false;
    const quint32 nSequence = ++s_nSequence;
    const int nFamily = eFamily == QAbstractSocket::IPv6Protocol ? AF_INET6 : AF_INET;
    return askForAll(netlink.fd(), nFamily, listening, nPort, nSequence) &&
           readConnections(netlink.fd(), nSequence, listening, nPort, pEnds);
}

// A dump of the established sockets of one family, filtered by the kernel to those whose remote end is
// listening:nPort: the table's other entries never leave the kernel.
bool SocketOwner::askForAll(int nSocket, int nFamily, const QHostAddress& listening, quint16 nPort,
                            quint32 nSequence)
{
    bool bIPv4 = false;
    const quint32 nListening = listening.toIPv4Address(&bIPv4);
    if (!bIPv4)
        return false;
    DumpRequest message;
    std::memset(&message, 0, sizeof(message));
    message.header.nlmsg_len = sizeof(message);
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    message.header.nlmsg_seq = nSequence;
    message.request.sdiag_family = quint8(nFamily);
    message.request.sdiag_protocol = IPPROTO_TCP;
    message.request.idiag_states = 1U << TCP_ESTABLISHED;
    RemoteEndFilter& filter = message.filter;
    filter.attribute.nla_len = sizeof(RemoteEndFilter);
    filter.attribute.nla_type = INET_DIAG_REQ_BYTECODE;
    const int nProgram = int(sizeof(RemoteEndFilter) - sizeof(nlattr));
    filter.condition = {INET_DIAG_BC_D_COND, quint8(nProgram), quint16(nProgram + 4)};
    filter.remote.nFamily = AF_INET;
    filter.remote.nPrefixBits = 32;
    filter.remote.nPort = nPort;
    filter.remote.address = qToBigEndian<quint32>(nListening);
    sockaddr_nl kernel;
    std::memset(&kernel, 0, sizeof(kernel));
    kernel.nl_family = AF_NETLINK;
    return ::sendto(nSocket, &message, sizeof(message), 0, reinterpret_cast<const sockaddr*>(&kernel),
                    sizeof(kernel)) == ssize_t(sizeof(message));
}

// Reads the dump to its end within the time bound, keeping the connections to listening:nPort; an error,
// a part from anyone but the kernel or longer than the size bound, or more entries than any listener holds
// ends it unanswered.
bool SocketOwner::readConnections(int nSocket, quint32 nSequence, const QHostAddress& listening,
                                  quint16 nPort, QVector<ConnectingEnd>* pEnds)
{
    std::vector<char> buffer(DUMP_PART_LIMIT);
    QElapsedTimer clock;
    clock.start();
    int nEntries = 0;
    for (;;) {
        bool bFromKernel = false;
        const ssize_t nSize =
            nextAnswer(nSocket, buffer.data(), buffer.size(), clock, TIME_BOUND_MS, &bFromKernel);
        if (nSize < 0 || !bFromKernel)
            return false;
        int nLeft = int(nSize);
        for (const nlmsghdr* pHeader = reinterpret_cast<const nlmsghdr*>(buffer.data());
             NLMSG_OK(pHeader, nLeft); pHeader = NLMSG_NEXT(pHeader, nLeft)) {
            if (pHeader->nlmsg_seq != nSequence)
                continue;
            if (pHeader->nlmsg_type == NLMSG_DONE)
                return true;
            if (pHeader->nlmsg_type != SOCK_DIAG_BY_FAMILY ||
                pHeader->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)) || ++nEntries > CONNECTIONS_READ)
                return false;
            const auto* pEntry = static_cast<const inet_diag_msg*>(NLMSG_DATA(pHeader));
            if (pEntry->idiag_state != TCP_ESTABLISHED ||
                qFromBigEndian<quint16>(pEntry->id.idiag_dport) != nPort ||
                !sameAddress(takeAddress(pEntry->idiag_family, pEntry->id.idiag_dst), listening))
                continue;
            pEnds->append({takeAddress(pEntry->idiag_family, pEntry->id.idiag_src),
                           qFromBigEndian<quint16>(pEntry->id.idiag_sport), pEntry->idiag_uid});
        }
    }
}

bool SocketOwner::isTheConnection(const inet_diag_msg& entry, const QHostAddress& local, quint16 nLocalPort,
                                  const QHostAddress& remote, quint16 nRemotePort)
{
    if (entry.idiag_state != TCP_ESTABLISHED ||
        (entry.idiag_family != AF_INET && entry.idiag_family != AF_INET6))
        return false;
    return qFromBigEndian<quint16>(entry.id.idiag_sport) == nLocalPort &&
           qFromBigEndian<quint16>(entry.id.idiag_dport) == nRemotePort &&
           sameAddress(takeAddress(entry.idiag_family, entry.id.idiag_src), local) &&
           sameAddress(takeAddress(entry.idiag_family, entry.id.idiag_dst), remote);
}
