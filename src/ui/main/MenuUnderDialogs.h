#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

#include "platform/WindowPressWatch.h"

class QMenu;
class QWidget;
class QWindow;

// Keeps the tray's menu within reach while a modal dialog or box runs. The toolkit drops every press on
// a window the dialog blocks, and both ways to the menu are such windows: the tray icon's own window in
// an XEmbed tray, and the main window's title strip where there is no tray. This object hears those
// presses first and opens the menu as the toolkit would have (a right press); the menu itself, a popup,
// is never blocked. Without a modal window it leaves every press to the toolkit.
class MenuUnderDialogs : public QObject
{
    Q_OBJECT

public:
    // stripOpensMenu: asked at each press on the strip, whether the strip is the way to the menu now.
    MenuUnderDialogs(QMenu* pMenu, QWidget* pStrip, std::function<bool()> stripOpensMenu,
                     QObject* pParent = nullptr);
    ~MenuUnderDialogs() override;

private:
    bool pressed(const WindowPressWatch::Press& press);
    static bool isBlocked(QWindow* pWindow);
    static bool isTrayIconWindow(const QWidget* pWidget);
    bool isOnStrip(const QWidget* pWindow, const QPoint& localPos) const;

    QPointer<QMenu> m_pMenu;
    QPointer<QWidget> m_pStrip;
    std::function<bool()> m_stripOpensMenu;
    std::unique_ptr<WindowPressWatch> m_pWatch;
};
