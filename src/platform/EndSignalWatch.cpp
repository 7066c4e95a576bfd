#include "EndSignalWatch.h"

#include <QByteArray>
#include <QPointer>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace
{
// A logout's or shutdown's end, a terminal's Ctrl+C, and the end of the terminal the agent was started from.
const int END_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int END_SIGNAL_COUNT = int(sizeof END_SIGNALS / sizeof END_SIGNALS[0]);

// The pipe's write end for the handler; -1 while no watch lives. A handler may only read it lock-free.
std::atomic<int> s_nWriteFd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the handler must not wait on a lock");
struct sigaction s_previous[END_SIGNAL_COUNT];

// Runs on whichever thread the system picked, between any two instructions: only async-signal-safe calls,
// and errno as it was found. A full pipe drops the byte: the reader is woken anyway.
extern "C" void onEndSignal(int nSignal)
{
    const int nSavedErrno = errno;
    const int nFd = s_nWriteFd.load();
    if (nFd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(nSignal);
        ssize_t nWritten = 0;
        do {
            nWritten = ::write(nFd, &byte, 1);
        } while (nWritten < 0 && errno == EINTR);
    }
    errno = nSavedErrno;
}
} // namespace

EndSignalWatch::EndSignalWatch(QObject* pParent) : QObject(pParent)
{
    if (!install())
        uninstall();
}

EndSignalWatch::~EndSignalWatch()
{
    uninstall();
}

bool EndSignalWatch::install()
{
    if (s_nWriteFd.load() >= 0) {
        m_sFailure = "another watch of the end signals runs";
        return false;
    }
    int fds[2] = {-1, -1};
    // Neither end reaches a program the agent starts; the handler never waits on a full pipe.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_sFailure =
            QString("no pipe for the end signals: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    m_nReadFd = fds[0];
    m_nWriteFd = fds[1];
    s_nWriteFd.store(m_nWriteFd);
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    // Calls that other threads are making (a read, a wait for a child) go on instead of failing.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < END_SIGNAL_COUNT; ++i) {
        // Started to outlive its terminal (nohup): the terminal's end stays nothing to the agent.
        if (END_SIGNALS[i] == SIGHUP && ::sigaction(SIGHUP, nullptr, &s_previous[i]) == 0 &&
            s_previous[i].sa_handler == SIG_IGN)
            continue;
        if (::sigaction(END_SIGNALS[i], &action, &s_previous[i]) != 0) {
            m_sFailure = QString("signal %1 cannot be caught: %2")
                             .arg(END_SIGNALS[i])
                             .arg(QString::fromLocal8Bit(std::strerror(errno)));
            // Those already set go back to what they were.
            for (int j = i - 1; j >= 0; --j)
                ::sigaction(END_SIGNALS[j], &s_previous[j], nullptr);
            return false;
        }
    }
    m_bHandlersSet = true;
    m_pNotifier = new QSocketNotifier(m_nReadFd, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &EndSignalWatch::readSignals);
    return true;
}

void EndSignalWatch::uninstall()
{
    // The handlers go first: no signal writes into a descriptor closed below (or reused meanwhile).
    if (m_bHandlersSet) {
        for (int i = 0; i < END_SIGNAL_COUNT; ++i)
            ::sigaction(END_SIGNALS[i], &s_previous[i], nullptr);
        m_bHandlersSet = false;
    }
    if (m_nWriteFd >= 0 && s_nWriteFd.load() == m_nWriteFd)
        s_nWriteFd.store(-1);
    delete m_pNotifier;
    m_pNotifier = nullptr;
    for (int* pFd : {&m_nReadFd, &m_nWriteFd}) {
        if (*pFd >= 0)
            ::close(*pFd);
        *pFd = -1;
    }
}

void EndSignalWatch::readSignals()
{
    // All that came is read before anyone hears of it: a receiver may run a loop of its own meanwhile.
    QByteArray received;
    char buffer[64];
    for (;;) {
        const ssize_t nRead = ::read(m_nReadFd, buffer, sizeof buffer);
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead <= 0)
            break;
        received.append(buffer, int(nRead));
    }
    const QPointer<EndSignalWatch> self(this);
    for (const char cSignal : qAsConst(received)) {
        if (!self)
            return;
        emit endAsked(int(static_cast<unsigned char>(cSignal)));
    }
}
