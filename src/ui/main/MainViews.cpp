#include "MainViews.h"

#include "BottomBar.h"
#include "Login_fbWidget.h"
#include "TitleBar.h"
#include "ui/pages/PageLoops.h"
#include "ui/pages/ZeqAgentInfoWidget.h"

#include <QVBoxLayout>

MainViews::MainViews(QWidget* pWindow) : QObject(pWindow), m_pWindow(pWindow)
{
    m_pLayout = new QVBoxLayout(pWindow);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    // Outside the layout the strips stay hidden, so the welcome view shows only the welcome picture.
    m_pTitleBar = new TitleBar(pWindow);
    m_pTitleBar->hide();
    m_pBottomBar = new BottomBar(pWindow);
    m_pBottomBar->hide();
}

bool MainViews::hasView() const
{
    return m_pLayout && m_pTitleBar && m_pLayout->indexOf(m_pTitleBar) >= 0;
}

QList<QWidget*> MainViews::viewWidgets() const
{
    QList<QWidget*> widgets;
    for (QWidget* pWidget : {static_cast<QWidget*>(m_pTitleBar), static_cast<QWidget*>(m_pLoginWidget),
                             static_cast<QWidget*>(m_pInfoWidget), static_cast<QWidget*>(m_pBottomBar)}) {
        if (pWidget)
            widgets.append(pWidget);
    }
    return widgets;
}

void MainViews::place(QWidget* pPage)
{
    const QList<QWidget*> widgets = viewWidgets();
    for (QWidget* pWidget : widgets) {
        m_pLayout->removeWidget(pWidget);
        if (pWidget != pPage)
            pWidget->hide();
    }
    m_pLayout->addWidget(m_pTitleBar);
    m_pLayout->addWidget(pPage);
    m_pLayout->addWidget(m_pBottomBar);
    m_pTitleBar->show();
    pPage->show();
    m_pBottomBar->show();
    // The sign-in page is taller than the room between the strips; the strip stays on top of its margin.
    m_pBottomBar->raise();
}

void MainViews::showSignIn()
{
    if (!m_pLoginWidget)
        m_pLoginWidget = new Login_fbWidget(m_pWindow);
    place(m_pLoginWidget);
}

void MainViews::showSignedIn()
{
    if (!m_pInfoWidget)
        m_pInfoWidget = new ZeqAgentInfoWidget(m_pWindow);
    place(m_pInfoWidget);
}

void MainViews::showSignedOut()
{
    if (m_pInfoWidget) {
        m_pLayout->removeWidget(m_pInfoWidget);
        // Not now: the sign-out may come from inside that page, or from the tray while one of its pages
        // runs a loop (a backup dialog, a box); retired, it goes once none of its own loops runs.
        PageLoops::retire(m_pInfoWidget);
        m_pInfoWidget = nullptr;
    }
    if (!m_pLoginWidget)
        m_pLoginWidget = new Login_fbWidget(m_pWindow);
    m_pLoginWidget->clearInputs();
    place(m_pLoginWidget);
}

template <typename T> void MainViews::removeAndDelete(T*& pWidget)
{
    if (!pWidget)
        return;
    if (m_pLayout)
        m_pLayout->removeWidget(pWidget);
    delete pWidget;
    pWidget = nullptr;
}

void MainViews::clear()
{
    removeAndDelete(m_pTitleBar);
    removeAndDelete(m_pLoginWidget);
    removeAndDelete(m_pBottomBar);
    removeAndDelete(m_pInfoWidget);
    delete m_pLayout;
    m_pLayout = nullptr;
}
