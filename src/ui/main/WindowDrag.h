#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Moves a window that has no frame of the window manager's with the mouse: a left press anywhere on it (a
// press its children leave unhandled reaches it too, the title strip's among them) and the moves after it
// drag it, until the button is released. Sees the window's events before it and takes none of them.
class WindowDrag : public QObject
{
    Q_OBJECT

public:
    explicit WindowDrag(QWidget* pWindow);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QWidget* m_pWindow;
    QPoint m_pressOffset;
    bool m_bDragging = false;
};
