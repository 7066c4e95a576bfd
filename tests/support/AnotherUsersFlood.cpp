/*
 * Forks a child that drops to the user and group 65534 and runs a poll loop of nonblocking
 * loopback connections, each sending the request, reading at most one reply and closing. The
 * parent keeps the child's pid and the read end of a pipe. The child writes its whole Counts
 * struct there every REPORT_EVERY opened connections and once more when it ends. readProgress
 * drains the pipe and keeps the last full record, so the parent's counts move only when it reads;
 * stop, isRunning and the destructor reap the child.
 */
#include "AnotherUsersFlood.h"

#include "MachineLoad.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr uid_t NOBODY = 65534;
constexpr int REPORT_EVERY = 50;

struct Counts {
    int nConnections = 0;
    int nForbidden = 0;
    int nAnswered = 0;
};

// Set by the SIGTERM handler and checked once per loop turn, so stop() ends the loop within one
// poll timeout and the child still sends its last report.
volatile sig_atomic_t g_bStop = 0;

void onStop(int)
{
    g_bStop = 1;
}

// Monotonic milliseconds, so connection ages and the run's end do not move when the wall clock is
// changed.
qint64 nowMs()
{
    timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// In the child: only system calls from here on (the test's other threads are not there).
class Flooder
{
public:
    Flooder(quint16 nPort, const char* pRequest, int nRequest, int nReport)
        : m_nPort(nPort), m_pRequest(pRequest), m_nRequest(nRequest), m_nReport(nReport)
    {
        // An fd of -1 marks a free slot; poll skips negative descriptors, so the whole array can
        // be passed on every turn.
        for (pollfd& slot : m_slots)
            slot = {-1, 0, 0};
    }

    void run(int nConnections, qint64 nEndMs)
    {
        // Each turn refills free slots while the budget lasts, polls up to 20 ms, then advances
        // every open slot; a poll broken by SIGTERM (EINTR) just goes round to the stop check.
        while (!g_bStop && nowMs() < nEndMs) {
            for (int i = 0; i < AnotherUsersFlood::CONCURRENT; ++i)
                if (m_slots[i].fd < 0 && m_counts.nConnections < nConnections)
                    open(i);
            if (::poll(m_slots, AnotherUsersFlood::CONCURRENT, 20) < 0 && errno != EINTR)
                break;
            for (int i = 0; i < AnotherUsersFlood::CONCURRENT; ++i)
                if (m_slots[i].fd >= 0)
                    serve(i);
            // With nConnections 1000, no slot is refilled after the 1000th open, and the loop ends
            // once the last of them has closed, or at nEndMs.
            if (m_counts.nConnections >= nConnections && allClosed())
                break;
        }
        for (int i = 0; i < AnotherUsersFlood::CONCURRENT; ++i)
            close(i);
        // The last report carries the totals even when the count is not a multiple of
        // REPORT_EVERY.
        report();
    }

private:
    void open(int i)
    {
        const int nSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // With no socket to be had, the slot stays free for the next turn and nothing is counted.
        if (nSocket < 0)
            return;
        sockaddr_in address;
        std::memset(&address, 0, sizeof(address));
        address.sin_family = AF_INET;
        address.sin_port = htons(m_nPort);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A nonblocking connect normally returns EINPROGRESS; whether it worked is read later from
        // SO_ERROR once POLLOUT fires.
        if (::connect(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 &&
            errno != EINPROGRESS) {
            ::close(nSocket);
            return;
        }
        m_slots[i] = {nSocket, POLLOUT, 0};
        m_opened[i] = nowMs();
        // Counted on opening, not on success, so refused connections are in connections() too; the
        // 50th, 100th and so on each send a report.
        if (++m_counts.nConnections % REPORT_EVERY == 0)
            report();
    }

    void serve(int i)
    {
        pollfd& slot = m_slots[i];
        // A slot still waiting for POLLOUT is mid-connect; the whole request must go out in one
        // send or the connection is dropped, and MSG_NOSIGNAL keeps a reset peer from raising
        // SIGPIPE.
        if (slot.events == POLLOUT && (slot.revents & POLLOUT)) {
            int nError = 0;
            socklen_t nSize = sizeof(nError);
            if (::getsockopt(slot.fd, SOL_SOCKET, SO_ERROR, &nError, &nSize) != 0 || nError != 0 ||
                ::send(slot.fd, m_pRequest, size_t(m_nRequest), MSG_NOSIGNAL) != m_nRequest) {
                close(i);
                return;
            }
            slot.events = POLLIN;
            return;
        }
        // Any reply, close or error ends the connection after one read; only a nonempty read
        // counts as answered, and as forbidden when its first 12 bytes are the 403 status line.
        if (slot.revents & (POLLIN | POLLHUP | POLLERR)) {
            char answer[64];
            const ssize_t nRead = ::recv(slot.fd, answer, sizeof(answer), MSG_DONTWAIT);
            if (nRead > 0) {
                ++m_counts.nAnswered;
                m_counts.nForbidden += int(nRead >= 12 && std::memcmp(answer, "HTTP/1.1 403", 12) == 0);
            }
            close(i);
            return;
        }
        // Nothing came back within CONNECTION_MS of opening, so the slot is freed for a new
        // connection.
        if (nowMs() - m_opened[i] > AnotherUsersFlood::CONNECTION_MS)
            close(i);
    }

    void close(int i)
    {
        if (m_slots[i].fd >= 0)
            ::close(m_slots[i].fd);
        m_slots[i] = {-1, 0, 0};
    }

    bool allClosed() const
    {
        for (const pollfd& slot : m_slots)
            if (slot.fd >= 0)
                return false;
        return true;
    }

    // Raw struct bytes; the parent reads them with the same layout, as both sides are one forked
    // program.
    void report() { (void)!::write(m_nReport, &m_counts, sizeof(m_counts)); }

    quint16 m_nPort;
    const char* m_pRequest;
    int m_nRequest;
    int m_nReport;
    pollfd m_slots[AnotherUsersFlood::CONCURRENT];
    qint64 m_opened[AnotherUsersFlood::CONCURRENT] = {};
    Counts m_counts;
};

// Runs only in the forked child. Comparing getppid after PR_SET_PDEATHSIG catches a parent that
// died before the call.
[[noreturn]] void flood(quint16 nPort, const QByteArray& request, int nConnections, int nLimitMs, int nReport,
                        pid_t nParent)
{
    // Ends with the test, however the test ends.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != nParent)
        ::_exit(1);
    struct sigaction stop;
    std::memset(&stop, 0, sizeof(stop));
    stop.sa_handler = onStop;
    ::sigaction(SIGTERM, &stop, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
    // Groups, then gid, then uid: once the uid is dropped the process could no longer change the
    // others.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(NOBODY, NOBODY, NOBODY) != 0 ||
        ::setresuid(NOBODY, NOBODY, NOBODY) != 0)
        ::_exit(2);
    Flooder flooder(nPort, request.constData(), request.size(), nReport);
    flooder.run(nConnections, nowMs() + nLimitMs);
    ::_exit(0);
}
} // namespace

AnotherUsersFlood::~AnotherUsersFlood()
{
    // SIGKILL and waitpid leave no zombie; no final counts are read here.
    if (m_nChild > 0) {
        ::kill(m_nChild, SIGKILL);
        ::waitpid(m_nChild, nullptr, 0);
    }
    if (m_nProgress >= 0)
        ::close(m_nProgress);
}

bool AnotherUsersFlood::isPossible(QString* pWhy)
{
    if (::geteuid() != 0) {
        *pWhy = "flooding as another user needs root";
        return false;
    }
    return true;
}

bool AnotherUsersFlood::start(quint16 nPort, const QByteArray& request, int nConnections, int nLimitMs,
                              QString* pWhy)
{
    int report[2];
    // O_CLOEXEC keeps both ends out of programs the test starts later.
    if (::pipe2(report, O_CLOEXEC) != 0) {
        *pWhy = QString("pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const pid_t nParent = ::getpid();
    const pid_t nChild = ::fork();
    if (nChild < 0) {
        *pWhy = QString("fork: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    // The child never returns from flood.
    if (nChild == 0) {
        ::close(report[0]);
        flood(nPort, request, nConnections, nLimitMs, report[1], nParent);
    }
    ::close(report[1]);
    ::fcntl(report[0], F_SETFL, O_NONBLOCK);
    m_nChild = nChild;
    m_nProgress = report[0];
    return true;
}

bool AnotherUsersFlood::waitForConnections(int nConnections, int nIdleGuardMs)
{
    MachineLoad::waitFor(
        [&] {
            readProgress();
            // New counts are read on every try, and the wait also ends once the child has exited.
            return m_nConnections >= nConnections || !isRunning();
        },
        nIdleGuardMs);
    return m_nConnections >= nConnections;
}

bool AnotherUsersFlood::isRunning()
{
    if (m_nChild <= 0)
        return false;
    int nStatus = 0;
    // WNOHANG returns 0 while the child lives; otherwise it is gone, and what it left in the pipe
    // is read once more.
    if (::waitpid(m_nChild, &nStatus, WNOHANG) == 0)
        return true;
    m_nChild = -1;
    readProgress();
    return false;
}

void AnotherUsersFlood::stop()
{
    if (m_nChild > 0) {
        ::kill(m_nChild, SIGTERM);
        // Retried on EINTR so the child is surely reaped; SIGTERM lets it finish its turn and
        // write its last report.
        while (::waitpid(m_nChild, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_nChild = -1;
    }
    readProgress();
}

void AnotherUsersFlood::readProgress()
{
    Counts counts;
    // Each record holds running totals, so only the last whole one read matters.
    while (m_nProgress >= 0 && ::read(m_nProgress, &counts, sizeof(counts)) == ssize_t(sizeof(counts))) {
        m_nConnections = counts.nConnections;
        m_nForbidden = counts.nForbidden;
        m_nAnswered = counts.nAnswered;
    }
}
