#include "LinuxDesktopHold.h"

#include "DesktopInhibitors.h"

LinuxDesktopHold::LinuxDesktopHold(QObject* pParent) : DesktopHold(pParent) {}

LinuxDesktopHold::~LinuxDesktopHold()
{
    if (m_pInhibitors)
        m_pInhibitors->abandon();
}

void LinuxDesktopHold::hold(const QString& sWhy)
{
    if (m_pInhibitors)
        return;
    // Not a child: it lives on until the answers still on their way have come and been let go.
    m_pInhibitors = new DesktopInhibitors;
    connect(m_pInhibitors, &DesktopInhibitors::answered, this, &DesktopHold::answered);
    m_pInhibitors->ask(sWhy);
}

void LinuxDesktopHold::release()
{
    if (m_pInhibitors)
        m_pInhibitors->release();
}
