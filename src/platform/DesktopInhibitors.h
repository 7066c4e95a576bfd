#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>

class QDBusError;
class QDBusMessage;

// The inhibitors of a Linux desktop, asked for both ways at once:
// - logind (org.freedesktop.login1.Manager.Inhibit on the system bus) holds a shutdown, a suspend (also the
//   one a laptop's lid asks for, which ignores the suspend lock by default) and the idle timer's suspend, in
//   "block" mode, for as long as the descriptor it hands back stays open;
// - the desktop's session manager (org.gnome.SessionManager.Inhibit on the session bus) holds a logout and
//   a suspend until Uninhibit(cookie), or until the agent leaves the bus.
// Where a bus or a service is missing, that part holds nothing and answered() says why; no bus is started
// for it. Calls are asynchronous, each given up after a short bound, and their answers come to this
// object's slots, whose copy of logind's descriptor goes as soon as the slot returns. The one thing the
// calling thread waits for is the first connection to a bus, made once per program: the bus daemon's own
// answer on a local socket, or at once a refusal where there is no bus.
//
// Made with new and without a parent; abandon() ends it: it lets go of what it holds and deletes itself
// once no answer is on its way (at most the bound later), so a cookie that comes late is given back too.
//
// logind's descriptor is also HeldInhibitor's while it is held: the programs that write onto the device
// inherit a copy, so the hold lasts until the last of them ends, also when the agent ends first.
class DesktopInhibitors : public QObject
{
    Q_OBJECT

public:
    DesktopInhibitors();
    ~DesktopInhibitors() override;

    // Asks both; sWhy is what the desktop shows. Once.
    void ask(const QString& sWhy);
    // Lets go of what is held, and of what answers later.
    void release();
    // Releases and deletes this object, now or once the last answer has come.
    void abandon();

    // What logind holds, as its tools list it, and the program's name shown beside the reason.
    static const char* logindWhat() { return "shutdown:sleep:idle:handle-lid-switch"; }
    static const char* appName() { return "WendoAgent"; }
    // The session manager's flags: a logout (1) and a suspend (4).
    static uint sessionFlags() { return 1 | 4; }
    // How long an answer is waited for.
    static int callTimeoutMs() { return 2000; }

signals:
    // Both parts have answered (or kept silent past the bound): sHeldBy names those that hold ("" when
    // none does), sNotHeld tells why the others do not ("" when both hold). Once.
    void answered(const QString& sHeldBy, const QString& sNotHeld);

private slots:
    void logindReplied(const QDBusMessage& reply);
    void logindFailed(const QDBusError& error);
    void sessionManagerReplied(const QDBusMessage& reply);
    void sessionManagerFailed(const QDBusError& error);

private:
    bool askLogind(const QString& sWhy);
    bool askSessionManager(const QString& sWhy);
    void partHeld(const QString& sPart);
    void partNotHeld(const QString& sPart, const QString& sWhy);
    void partAnswered();
    void closeLogindHold();
    void settleLogind();
    void uninhibitSession();

    QDBusConnection m_sessionBus;
    int m_nPending = 0;
    bool m_bReleased = false;
    bool m_bAbandoned = false;
    int m_nLogindFd = -1;
    // logind was asked and HeldInhibitor told to expect its answer, which has not come yet.
    bool m_bLogindExpected = false;
    QString m_sWhy;
    bool m_bHaveCookie = false;
    uint m_nCookie = 0;
    QStringList m_lstHeldBy;
    QStringList m_lstNotHeld;
};
