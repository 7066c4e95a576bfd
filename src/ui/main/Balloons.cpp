/*
 * Sends each notice to the tray icon's own balloon when the tray can draw one, and to the
 * desktop's notification service otherwise. It counts the desktop notices still on their way and
 * emits delivered() when the last one is shown or refused. The desktop service is created and
 * connected only at the first notice that needs it.
 */
#include "Balloons.h"

#include "TrayIcon.h"
#include "core/AgentTiming.h"
#include "core/DebugLog.h"
#include "platform/DesktopNotifications.h"
#include "platform/Platform.h"

Balloons::Balloons(TrayIcon* pTray, QObject* pParent) : QObject(pParent), m_pTray(pTray)
{
    if (m_pTray)
        connect(m_pTray, &TrayIcon::messageClicked, this, &Balloons::clicked);
}

Balloons::~Balloons() = default;

bool Balloons::trayCanShow() const
{
    // The tray pointer is cleared if the tray is deleted, so a tray that went away also falls back
    // to the desktop.
    return m_pTray && m_pTray->isVisible() && m_pTray->showsOwnBalloons() && m_pTray->isHostPresent();
}

void Balloons::show(const QString& sTitle, const QString& sText)
{
    if (trayCanShow()) {
        m_pTray->showMessage(sTitle, sText);
        return;
    }
    writeLog(1, "[Balloons][show] no tray host: a desktop notice");
    notifyDesktop(sTitle, sText);
}

void Balloons::showLasting(const QString& sTitle, const QString& sText)
{
    notifyDesktop(sTitle, sText);
}

void Balloons::notifyDesktop(const QString& sTitle, const QString& sText)
{
    // Counted before the request; each shown or refused answer lowers the count once through
    // noticeEnded().
    ++m_nDelivering;
    desktopNotifications()->notify(sTitle, sText, AgentTiming::ms(AgentTiming::BALLOON));
}

void Balloons::noticeEnded()
{
    // An answer that arrives with nothing counted is ignored, so the count never goes below zero.
    if (m_nDelivering > 0 && --m_nDelivering == 0)
        emit delivered();
}

DesktopNotifications* Balloons::desktopNotifications()
{
    // Created once, so its signals are connected only once and each answer is counted once.
    if (!m_pDesktop) {
        m_pDesktop = Platform::makeDesktopNotifications();
        connect(m_pDesktop.get(), &DesktopNotifications::clicked, this, &Balloons::clicked);
        connect(m_pDesktop.get(), &DesktopNotifications::refused, this, [this](const QString& sWhy) {
            writeLog(1, "[Balloons][show] the notice is not shown: %s", qUtf8Printable(sWhy));
            noticeEnded();
        });
        connect(m_pDesktop.get(), &DesktopNotifications::shown, this, &Balloons::noticeEnded);
    }
    return m_pDesktop.get();
}
