#pragma once

#include <QList>
#include <QObject>

class BottomBar;
class Login_fbWidget;
class QVBoxLayout;
class QWidget;
class TitleBar;
class ZeqAgentInfoWidget;

// The main window's views, stacked in its layout: the title strip, one page and the bottom strip. Welcome
// (no page and no strips: only while the automatic sign-in at start is pending), signed out (the sign-in
// page) and signed in (the page with its tabs). The strips and pages are the window's children, each page
// made when first shown; this object places them, and deletes them at the exit.
class MainViews : public QObject
{
    Q_OBJECT

public:
    // Gives pWindow its layout and makes the strips, hidden until a view is placed.
    explicit MainViews(QWidget* pWindow);

    TitleBar* titleBar() const { return m_pTitleBar; }
    // The sign-in page; null until it was first shown.
    Login_fbWidget* signInPage() const { return m_pLoginWidget; }
    // True once a view is placed: the welcome has ended.
    bool hasView() const;

    void showSignIn();
    void showSignedIn();
    // The signed-in page goes once none of its own loops runs; the sign-in page shows with empty inputs.
    void showSignedOut();
    // The exit: strips, pages and the layout are deleted.
    void clear();

private:
    QList<QWidget*> viewWidgets() const;
    void place(QWidget* pPage);
    template <typename T> void removeAndDelete(T*& pWidget);

    QWidget* m_pWindow;
    QVBoxLayout* m_pLayout = nullptr;
    TitleBar* m_pTitleBar = nullptr;
    BottomBar* m_pBottomBar = nullptr;
    Login_fbWidget* m_pLoginWidget = nullptr;
    ZeqAgentInfoWidget* m_pInfoWidget = nullptr;
};
