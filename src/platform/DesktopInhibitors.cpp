#include "DesktopInhibitors.h"

#include "FreedesktopNotifications.h"
#include "HeldInhibitor.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QMetaObject>

#include <fcntl.h>
#include <unistd.h>

namespace
{
const char LOGIND_SERVICE[] = "org.freedesktop.login1";
const char LOGIND_PATH[] = "/org/freedesktop/login1";
const char LOGIND_INTERFACE[] = "org.freedesktop.login1.Manager";
const char LOGIND_MODE[] = "block";
const char SESSION_SERVICE[] = "org.gnome.SessionManager";
const char SESSION_PATH[] = "/org/gnome/SessionManager";
const char SESSION_INTERFACE[] = "org.gnome.SessionManager";
const char LOGIND_PART[] = "logind";
const char SESSION_PART[] = "the session manager";
} // namespace

DesktopInhibitors::DesktopInhibitors() : m_sessionBus(QString()) {}

DesktopInhibitors::~DesktopInhibitors()
{
    release();
}

void DesktopInhibitors::ask(const QString& sWhy)
{
    m_sWhy = sWhy;
    if (askLogind(sWhy))
        ++m_nPending;
    if (askSessionManager(sWhy))
        ++m_nPending;
    // Nothing to wait for: told from the event loop all the same, as the answers would be.
    if (m_nPending == 0)
        QMetaObject::invokeMethod(
            this, [this] { partAnswered(); }, Qt::QueuedConnection);
}

bool DesktopInhibitors::askLogind(const QString& sWhy)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        partNotHeld(LOGIND_PART, "no system bus");
        return false;
    }
    // The hold is a descriptor: a bus that cannot pass one cannot hand it over.
    if (!(bus.connectionCapabilities() & QDBusConnection::UnixFileDescriptorPassing)) {
        partNotHeld(LOGIND_PART, "the system bus passes no descriptors");
        return false;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(LOGIND_SERVICE, LOGIND_PATH, LOGIND_INTERFACE, "Inhibit");
    call << QString(logindWhat()) << QString(appName()) << sWhy << QString(LOGIND_MODE);
    if (!bus.callWithCallback(call, this, SLOT(logindReplied(QDBusMessage)), SLOT(logindFailed(QDBusError)),
                              callTimeoutMs())) {
        partNotHeld(LOGIND_PART, bus.lastError().message());
        return false;
    }
    // A write that starts before the answer has come waits for it (within the bound): its program is to
    // hold the descriptor too.
    m_bLogindExpected = true;
    HeldInhibitor::expect();
    return true;
}

bool DesktopInhibitors::askSessionManager(const QString& sWhy)
{
    // Without a session bus of its own the D-Bus library would start one for nobody to listen on.
    if (!FreedesktopNotifications::sessionBusExpected()) {
        partNotHeld(SESSION_PART, "no session bus");
        return false;
    }
    m_sessionBus = QDBusConnection::sessionBus();
    if (!m_sessionBus.isConnected()) {
        partNotHeld(SESSION_PART, "no session bus");
        return false;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(SESSION_SERVICE, SESSION_PATH, SESSION_INTERFACE, "Inhibit");
    // No window of the agent's is named (0): the hold is the program's, whichever window shows the job.
    call << QString(appName()) << uint(0) << sWhy << sessionFlags();
    if (!m_sessionBus.callWithCallback(call, this, SLOT(sessionManagerReplied(QDBusMessage)),
                                       SLOT(sessionManagerFailed(QDBusError)), callTimeoutMs())) {
        partNotHeld(SESSION_PART, m_sessionBus.lastError().message());
        return false;
    }
    return true;
}

void DesktopInhibitors::logindReplied(const QDBusMessage& reply)
{
    const QDBusUnixFileDescriptor held = reply.arguments().value(0).value<QDBusUnixFileDescriptor>();
    // A copy of our own: the message's goes with it once this slot returns.
    const int nFd = held.isValid() ? ::fcntl(held.fileDescriptor(), F_DUPFD_CLOEXEC, 0) : -1;
    if (nFd < 0) {
        partNotHeld(LOGIND_PART, "no descriptor in the answer");
    } else if (m_bReleased) {
        ::close(nFd);
    } else {
        m_nLogindFd = nFd;
        HeldInhibitor::set(nFd, m_sWhy);
        partHeld(LOGIND_PART);
    }
    settleLogind();
    partAnswered();
}

void DesktopInhibitors::logindFailed(const QDBusError& error)
{
    partNotHeld(LOGIND_PART, error.message());
    settleLogind();
    partAnswered();
}

void DesktopInhibitors::sessionManagerReplied(const QDBusMessage& reply)
{
    bool bNumber = false;
    const uint nCookie = reply.arguments().value(0).toUInt(&bNumber);
    if (!bNumber) {
        partNotHeld(SESSION_PART, "no cookie in the answer");
    } else {
        m_nCookie = nCookie;
        m_bHaveCookie = true;
        partHeld(SESSION_PART);
        // Released meanwhile: given back at once.
        if (m_bReleased)
            uninhibitSession();
    }
    partAnswered();
}

void DesktopInhibitors::sessionManagerFailed(const QDBusError& error)
{
    partNotHeld(SESSION_PART, error.message());
    partAnswered();
}

// logind's part is named first, whichever service answered first: one text for the same outcome.
void DesktopInhibitors::partHeld(const QString& sPart)
{
    if (sPart == LOGIND_PART)
        m_lstHeldBy.prepend(sPart);
    else
        m_lstHeldBy.append(sPart);
}

void DesktopInhibitors::partNotHeld(const QString& sPart, const QString& sWhy)
{
    const QString sText = QString("%1: %2").arg(sPart, sWhy);
    if (sPart == LOGIND_PART)
        m_lstNotHeld.prepend(sText);
    else
        m_lstNotHeld.append(sText);
}

void DesktopInhibitors::partAnswered()
{
    if (m_nPending > 0)
        --m_nPending;
    if (m_nPending > 0)
        return;
    if (m_bAbandoned) {
        deleteLater();
        return;
    }
    emit answered(m_lstHeldBy.join(", "), m_lstNotHeld.join("; "));
}

void DesktopInhibitors::release()
{
    m_bReleased = true;
    closeLogindHold();
    // What answers from now on is let go at once: no write is to wait for it.
    settleLogind();
    uninhibitSession();
}

void DesktopInhibitors::abandon()
{
    release();
    m_bAbandoned = true;
    disconnect(this, &DesktopInhibitors::answered, nullptr, nullptr);
    if (m_nPending == 0)
        delete this;
}

void DesktopInhibitors::closeLogindHold()
{
    if (m_nLogindFd < 0)
        return;
    // No writer starting from now on gets it; those that have a copy keep the hold until they end.
    HeldInhibitor::clear(m_nLogindFd);
    ::close(m_nLogindFd);
    m_nLogindFd = -1;
}

void DesktopInhibitors::settleLogind()
{
    if (!m_bLogindExpected)
        return;
    m_bLogindExpected = false;
    HeldInhibitor::settle();
}

void DesktopInhibitors::uninhibitSession()
{
    if (!m_bHaveCookie)
        return;
    m_bHaveCookie = false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(SESSION_SERVICE, SESSION_PATH, SESSION_INTERFACE, "Uninhibit");
    call << m_nCookie;
    // Nothing waits for the answer: a session manager that does not take it back ends the hold when the
    // agent leaves the bus.
    m_sessionBus.send(call);
}
