#include "MenuUnderDialogs.h"

#include "core/DebugLog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>
#include <QWindow>

namespace
{
const int RIGHT_BUTTON = 3;
} // namespace

MenuUnderDialogs::MenuUnderDialogs(QMenu* pMenu, QWidget* pStrip, std::function<bool()> stripOpensMenu,
                                   QObject* pParent)
    : QObject(pParent), m_pMenu(pMenu), m_pStrip(pStrip), m_stripOpensMenu(std::move(stripOpensMenu)),
      m_pWatch(new WindowPressWatch(QGuiApplication::platformName() == "xcb", RIGHT_BUTTON,
                                    [this](const WindowPressWatch::Press& press) { return pressed(press); }))
{
}

MenuUnderDialogs::~MenuUnderDialogs() = default;

bool MenuUnderDialogs::pressed(const WindowPressWatch::Press& press)
{
    // An open popup takes every press itself (and closes on one outside it).
    if (!m_pMenu || QApplication::activePopupWidget())
        return false;
    QWidget* pTarget = QWidget::find(WId(press.nWindow));
    if (!pTarget || !pTarget->windowHandle() || !isBlocked(pTarget->windowHandle()))
        return false;
    const qreal nRatio = pTarget->devicePixelRatioF();
    const QPoint localPos = (QPointF(press.windowPos) / nRatio).toPoint();
    if (!isTrayIconWindow(pTarget) && !isOnStrip(pTarget, localPos))
        return false;
    writeLog(1, "[MenuUnderDialogs][pressed] the menu opens above a modal window");
    m_pMenu->popup((QPointF(press.rootPos) / nRatio).toPoint());
    return true;
}

// As the toolkit decides which windows a modal window takes the input from.
bool MenuUnderDialogs::isBlocked(QWindow* pWindow)
{
    const QWindow* pModal = QGuiApplication::modalWindow();
    if (!pModal || pModal == pWindow || pModal->isAncestorOf(pWindow, QWindow::IncludeTransients))
        return false;
    if (pModal->modality() != Qt::WindowModal)
        return true;
    // A window-modal one blocks only the windows it stands above.
    for (const QWindow* pAbove = pModal->transientParent(); pAbove; pAbove = pAbove->transientParent()) {
        if (pAbove == pWindow || pAbove->isAncestorOf(pWindow, QWindow::IncludeTransients))
            return true;
    }
    return false;
}

// The window the toolkit embeds into an XEmbed tray for the icon; a right press there opens the menu.
bool MenuUnderDialogs::isTrayIconWindow(const QWidget* pWidget)
{
    return pWidget->isWindow() && pWidget->inherits("QSystemTrayIconSys");
}

bool MenuUnderDialogs::isOnStrip(const QWidget* pWindow, const QPoint& localPos) const
{
    if (!m_pStrip || m_pStrip->window() != pWindow || !m_pStrip->isVisible())
        return false;
    if (!m_stripOpensMenu || !m_stripOpensMenu())
        return false;
    return QRect(m_pStrip->mapTo(pWindow, QPoint(0, 0)), m_pStrip->size()).contains(localPos);
}
