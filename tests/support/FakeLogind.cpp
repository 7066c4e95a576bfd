/*
 * Serves a login1 Manager object on a private bus connection of its own. Inhibit either parks the
 * call unanswered (silent mode) or makes a non-blocking pipe, watches its read end with a socket
 * notifier and answers with the write end, at once or after a timer. Once every copy of the write
 * end is closed, a read gives end of file and readEnded marks that inhibitor released. The
 * inhibitor, read-end and watch lists are appended together and stay aligned by index. stop
 * answers the parked calls with an error before it gives up the name, the object and the
 * connection.
 */
#include "FakeLogind.h"

#include <QDBusConnection>
#include <QSocketNotifier>
#include <QTimer>
#include <QUuid>

#include <fcntl.h>
#include <memory>
#include <unistd.h>

// A unique connection name lets several instances in one process each keep a connection of their
// own.
FakeLogind::FakeLogind(QObject* pParent)
    : QObject(pParent), m_sConnection("fake-logind-" + QUuid::createUuid().toString())
{
}

FakeLogind::~FakeLogind()
{
    stop();
    // Read ends still open belong to inhibitors never let go; silent and released entries hold -1.
    for (int nFd : qAsConst(m_lstReadFds)) {
        if (nFd >= 0)
            ::close(nFd);
    }
}

bool FakeLogind::start(const QString& sAddress)
{
    QDBusConnection bus = QDBusConnection::connectToBus(sAddress, m_sConnection);
    if (!bus.isConnected())
        return false;
    // False when either registration fails; an object registered before a refused name stays
    // registered.
    return bus.registerObject("/org/freedesktop/login1", this, QDBusConnection::ExportAllSlots) &&
           bus.registerService("org.freedesktop.login1");
}

void FakeLogind::stop()
{
    QDBusConnection bus(m_sConnection);
    // Parked calls are answered before the connection goes, since sending needs it; their callers
    // then return with an error.
    for (const QDBusMessage& call : qAsConst(m_lstUnanswered))
        bus.send(call.createErrorReply(QDBusError::Failed, "ended"));
    m_lstUnanswered.clear();
    if (bus.isConnected()) {
        bus.unregisterService("org.freedesktop.login1");
        bus.unregisterObject("/org/freedesktop/login1");
    }
    QDBusConnection::disconnectFromBus(m_sConnection);
}

int FakeLogind::heldCountNow()
{
    // Released entries, silent ones included (recorded released from the start), are skipped, so
    // readEnded never reads their -1.
    for (int i = 0; i < m_lstInhibitors.size(); ++i) {
        if (!m_lstInhibitors.at(i).bReleased)
            readEnded(i);
    }
    return heldCount();
}

int FakeLogind::heldCount() const
{
    int nHeld = 0;
    for (const Inhibitor& inhibitor : m_lstInhibitors)
        nHeld += inhibitor.bReleased ? 0 : 1;
    return nHeld;
}

QDBusUnixFileDescriptor FakeLogind::Inhibit(const QString& sWhat, const QString& sWho, const QString& sWhy,
                                            const QString& sMode)
{
    // Placeholders keep the three lists aligned; the delayed reply leaves the call open until stop
    // answers it.
    if (m_bSilent) {
        m_lstInhibitors.append({sWhat, sWho, sWhy, sMode, true});
        m_lstReadFds.append(-1);
        m_lstWatches.append(nullptr);
        setDelayedReply(true);
        m_lstUnanswered.append(message());
        return QDBusUnixFileDescriptor();
    }
    int fds[2] = {-1, -1};
    // Non-blocking, so a read with no writer closed yet fails with EAGAIN instead of waiting. When
    // no pipe can be made, nothing is recorded.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return QDBusUnixFileDescriptor();
    // The index is taken before appending, so the watch's lambda names this entry.
    const int nIndex = m_lstInhibitors.size();
    m_lstInhibitors.append({sWhat, sWho, sWhy, sMode, false});
    m_lstReadFds.append(fds[0]);
    auto* pWatch = new QSocketNotifier(fds[0], QSocketNotifier::Read, this);
    connect(pWatch, &QSocketNotifier::activated, this, [this, nIndex] { readEnded(nIndex); });
    m_lstWatches.append(pWatch);
    // The answer carries a copy of its own; this one goes now, so only the caller's copies keep it open.
    QDBusUnixFileDescriptor writeEnd(fds[1]);
    ::close(fds[1]);
    if (m_nAnswerDelayMs > 0) {
        setDelayedReply(true);
        // The answer's copy is the only one kept meanwhile, and it goes once the answer is sent.
        auto pReply = std::make_shared<QDBusMessage>(message().createReply(QVariant::fromValue(writeEnd)));
        const QString sConnection = m_sConnection;
        QTimer::singleShot(m_nAnswerDelayMs, this, [this, pReply, sConnection] {
            QDBusConnection(sConnection).send(*pReply);
            *pReply = QDBusMessage();
            ++m_nAnswered;
        });
        return QDBusUnixFileDescriptor();
    }
    ++m_nAnswered;
    return writeEnd;
}

void FakeLogind::readEnded(int nIndex)
{
    char buffer[16];
    // 0 means end of file (every write end closed); -1 or a positive count leaves the inhibitor
    // held.
    const ssize_t nRead = ::read(m_lstReadFds.at(nIndex), buffer, sizeof buffer);
    if (nRead != 0)
        return; // something written (nobody does), or a wake-up without anything to read
    m_lstInhibitors[nIndex].bReleased = true;
    // Off before its descriptor closes: a watch of a closed descriptor would be woken for nothing.
    m_lstWatches.at(nIndex)->setEnabled(false);
    // deleteLater, because this may run inside that notifier's own activated signal.
    m_lstWatches.at(nIndex)->deleteLater();
    m_lstWatches[nIndex] = nullptr;
    ::close(m_lstReadFds.at(nIndex));
    m_lstReadFds[nIndex] = -1;
}
