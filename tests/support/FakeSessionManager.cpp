/*
 * Serves a session manager object on a uniquely named private bus connection. Inhibit appends an
 * inhibitor with a cookie, Uninhibit marks the matching one released, and heldCount counts those
 * not yet released. stop gives up the name, the object and the connection.
 */
#include "FakeSessionManager.h"

#include <QDBusConnection>
#include <QUuid>

FakeSessionManager::FakeSessionManager(QObject* pParent)
    : QObject(pParent), m_sConnection("fake-session-manager-" + QUuid::createUuid().toString())
{
}

FakeSessionManager::~FakeSessionManager()
{
    stop();
}

bool FakeSessionManager::start(const QString& sAddress)
{
    QDBusConnection bus = QDBusConnection::connectToBus(sAddress, m_sConnection);
    if (!bus.isConnected())
        return false;
    return bus.registerObject("/org/gnome/SessionManager", this, QDBusConnection::ExportAllSlots) &&
           bus.registerService("org.gnome.SessionManager");
}

void FakeSessionManager::stop()
{
    QDBusConnection bus(m_sConnection);
    if (bus.isConnected()) {
        bus.unregisterService("org.gnome.SessionManager");
        bus.unregisterObject("/org/gnome/SessionManager");
    }
    QDBusConnection::disconnectFromBus(m_sConnection);
}

int FakeSessionManager::heldCount() const
{
    int nHeld = 0;
    for (const Inhibitor& inhibitor : m_lstInhibitors)
        nHeld += inhibitor.bReleased ? 0 : 1;
    return nHeld;
}

uint FakeSessionManager::Inhibit(const QString& sAppId, uint nToplevelXid, const QString& sReason,
                                 uint nFlags)
{
    // The cookie is the list size plus one, so the first call gets 1 and the third gets 3. Entries
    // are never removed, so a cookie is not handed out twice.
    const uint nCookie = uint(m_lstInhibitors.size()) + 1;
    m_lstInhibitors.append({sAppId, nToplevelXid, sReason, nFlags, nCookie, false});
    return nCookie;
}

void FakeSessionManager::Uninhibit(uint nCookie)
{
    // An unknown cookie changes nothing, and a repeated Uninhibit only sets the flag again.
    for (Inhibitor& inhibitor : m_lstInhibitors) {
        if (inhibitor.nCookie == nCookie)
            inhibitor.bReleased = true;
    }
}
