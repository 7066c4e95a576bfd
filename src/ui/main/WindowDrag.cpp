#include "WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

WindowDrag::WindowDrag(QWidget* pWindow) : QObject(pWindow), m_pWindow(pWindow)
{
    pWindow->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_pWindow)
        return false;
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress: {
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        m_pressOffset = pMouse->pos();
        if (pMouse->button() == Qt::LeftButton) {
            m_bDragging = true;
            // Where the press lies in the window, as the window system reports it: pos() can still be the
            // place before a window manager put the window elsewhere, and the first drag would jump.
            m_pressOffset = pMouse->windowPos().toPoint();
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_bDragging)
            m_pWindow->move(static_cast<QMouseEvent*>(pEvent)->globalPos() - m_pressOffset);
        break;
    case QEvent::MouseButtonRelease:
        m_bDragging = false;
        break;
    default:
        break;
    }
    return false;
}
