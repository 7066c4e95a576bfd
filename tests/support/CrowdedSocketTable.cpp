#include "CrowdedSocketTable.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Descriptors each child keeps free for what it inherited.
constexpr int SPARE_DESCRIPTORS = 500;

QString systemError(const char* szWhat)
{
    return QString("%1: %2").arg(szWhat, QString::fromLocal8Bit(std::strerror(errno)));
}

// In the child: only system calls from here on (the test's other threads are not there).
[[noreturn]] void holdListeners(const quint16* pPorts, int nPorts, int nFirst, int nSockets, int nReport,
                                pid_t nParent)
{
    // Ends with the test, however the test ends.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != nParent)
        ::_exit(1);
    rlimit limit;
    // Raises the soft descriptor limit to the hard one, against which fill() sized each child's
    // share.
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    int nHeld = 0;
    for (int i = nFirst; i < nFirst + nSockets; ++i) {
        const int nSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (nSocket < 0)
            break;
        sockaddr_in address;
        std::memset(&address, 0, sizeof(address));
        address.sin_family = AF_INET;
        address.sin_port = htons(pPorts[i % nPorts]);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 1 + quint32(i / nPorts)); // 127.0.0.2 and up
        // A failed bind or listen is skipped; the shortfall shows only in the reported count.
        if (::bind(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(nSocket, 1) != 0) {
            ::close(nSocket);
            continue;
        }
        ++nHeld;
    }
    (void)!::write(nReport, &nHeld, sizeof(nHeld));
    for (;;)
        ::pause();
}
} // namespace

CrowdedSocketTable::~CrowdedSocketTable()
{
    // Children die first, closing their listeners; then the thread rejoins the namespace saved in
    // enterNamespace.
    for (const pid_t nChild : qAsConst(m_children)) {
        ::kill(nChild, SIGKILL);
        ::waitpid(nChild, nullptr, 0);
    }
    if (m_nOldNamespace >= 0) {
        ::setns(m_nOldNamespace, CLONE_NEWNET);
        ::close(m_nOldNamespace);
    }
}

bool CrowdedSocketTable::fill(int nSockets, QString* pWhy)
{
    if (!enterNamespace(pWhy))
        return false;
    const QVector<quint16> ports = freePorts(pWhy);
    if (ports.isEmpty())
        return false;
    rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        *pWhy = systemError("getrlimit");
        return false;
    }
    // A hard limit of 1048576 or more gives 1048076 sockets per child; a hard limit of 1024 gives
    // 524 and is refused.
    const int nPerChild = int(qMin<rlim_t>(limit.rlim_max, 1 << 20)) - SPARE_DESCRIPTORS;
    if (nPerChild < 1000) {
        *pWhy = QString("a descriptor limit of %1 is too low").arg(limit.rlim_max);
        return false;
    }
    // For 2500000 sockets at 1048076 each: three children starting at 0, 1048076 and 2096152, the
    // last holding 403848.
    for (int nFirst = 0; nFirst < nSockets; nFirst += nPerChild)
        if (!startHolder(ports, nFirst, qMin(nPerChild, nSockets - nFirst), pWhy))
            return false;
    // Failed binds in the children show up only here, in the sum of their reports.
    if (m_nCount < nSockets) {
        *pWhy = QString("only %1 of %2 listeners could be made").arg(m_nCount).arg(nSockets);
        return false;
    }
    return true;
}

bool CrowdedSocketTable::enterNamespace(QString* pWhy)
{
    // Saved before unsharing so the destructor can setns back; thread-self because the namespace
    // change belongs to the calling thread.
    m_nOldNamespace = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    if (m_nOldNamespace < 0) {
        *pWhy = systemError("no network namespace to come back to");
        return false;
    }
    if (::unshare(CLONE_NEWNET) != 0) {
        *pWhy = systemError("no network namespace of the test's own");
        ::close(m_nOldNamespace);
        m_nOldNamespace = -1;
        return false;
    }
    const int nSocket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request;
    std::memset(&request, 0, sizeof(request));
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    // Loopback starts down in a new namespace; the comma expression adds IFF_UP and writes the
    // flags back only after reading them worked.
    const bool bUp = nSocket >= 0 && ::ioctl(nSocket, SIOCGIFFLAGS, &request) == 0 &&
                     (request.ifr_flags |= IFF_UP, ::ioctl(nSocket, SIOCSIFFLAGS, &request) == 0);
    if (!bUp)
        *pWhy = systemError("the namespace's loopback does not come up");
    if (nSocket >= 0)
        ::close(nSocket);
    return bUp;
}

// The ports outside the range the system picks connecting ends from: listeners there leave every one of
// those free for the test's own connections.
QVector<quint16> CrowdedSocketTable::freePorts(QString* pWhy) const
{
    // The file holds two numbers, the low and high ends of the connecting range.
    QFile range("/proc/sys/net/ipv4/ip_local_port_range");
    const QList<QByteArray> bounds =
        range.open(QIODevice::ReadOnly) ? range.readAll().simplified().split(' ') : QList<QByteArray>();
    if (bounds.size() != 2) {
        *pWhy = "the range of connecting ports is unknown";
        return {};
    }
    const int nLow = bounds.at(0).toInt();
    const int nHigh = bounds.at(1).toInt();
    QVector<quint16> ports;
    // With a range of 32768 to 60999 this yields 1024 to 32767 and 61000 to 65535, 36280 ports in
    // all.
    for (int nPort = 1024; nPort <= 65535; ++nPort)
        if (nPort < nLow || nPort > nHigh)
            ports.append(quint16(nPort));
    if (ports.isEmpty())
        *pWhy = "no port is left outside the range of connecting ports";
    return ports;
}

bool CrowdedSocketTable::startHolder(const QVector<quint16>& ports, int nFirst, int nSockets, QString* pWhy)
{
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        *pWhy = systemError("pipe");
        return false;
    }
    const pid_t nParent = ::getpid();
    const pid_t nChild = ::fork();
    if (nChild < 0) {
        *pWhy = systemError("fork");
        return false;
    }
    if (nChild == 0) {
        ::close(report[0]);
        holdListeners(ports.constData(), ports.size(), nFirst, nSockets, report[1], nParent);
    }
    m_children.append(nChild);
    ::close(report[1]);
    // Blocks until the child has made all its listeners and written its count; a read of 0 means
    // it ended first.
    int nHeld = 0;
    ssize_t nRead;
    while ((nRead = ::read(report[0], &nHeld, sizeof(nHeld))) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (nRead != ssize_t(sizeof(nHeld))) {
        *pWhy = "a child holding listeners ended early";
        return false;
    }
    m_nCount += nHeld;
    return true;
}
