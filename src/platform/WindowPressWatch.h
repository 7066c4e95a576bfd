#pragma once

#include <QAbstractNativeEventFilter>
#include <QPoint>

#include <functional>

// Mouse presses on the display's windows, heard from the X connection before the toolkit handles them.
// While a modal dialog runs the toolkit drops every press on a window that the dialog blocks (the tray
// icon's, the main window's); a watch still hears them, so a menu that must stay reachable under the
// dialog can open. Hears the core protocol's presses and those of the X input extension (which the
// toolkit asks for where the server has it). Elsewhere than on X11 it hears nothing.
class WindowPressWatch : public QAbstractNativeEventFilter
{
public:
    struct Press {
        quintptr nWindow = 0; // the X window the press went to
        int nButton = 0;      // 1 left, 2 middle, 3 right
        QPoint rootPos;       // on the screen, in the display's pixels
        QPoint windowPos;     // in that window, in the display's pixels
    };
    // Returns true when it took the press: the toolkit then never sees it.
    using Handler = std::function<bool(const Press& press)>;

    // Listens from now on until destroyed, to presses of nButton only. bOnX11: the application runs on an
    // X display (the toolkit's xcb platform). At the first such press from the input extension the
    // display is asked once, on a connection of the watch's own, for that extension's number.
    WindowPressWatch(bool bOnX11, int nButton, Handler handler);
    ~WindowPressWatch() override;
    WindowPressWatch(const WindowPressWatch&) = delete;
    WindowPressWatch& operator=(const WindowPressWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* pMessage, long* pResult) override;

private:
    // The X input extension's major opcode on the display, -1 without it; asked once per process.
    static int inputExtensionOpcode();
    bool readInputExtensionPress(const void* pMessage, Press* pPress) const;

    Handler m_handler;
    bool m_bOnX11;
    int m_nButton;
};
