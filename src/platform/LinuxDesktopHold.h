#pragma once

#include "DesktopHold.h"

class DesktopInhibitors;

// The hold as Linux desktops offer it: logind's and the session manager's inhibitors (DesktopInhibitors).
// The requests may outlive this object: what answers after its end is let go at once.
class LinuxDesktopHold : public DesktopHold
{
    Q_OBJECT

public:
    explicit LinuxDesktopHold(QObject* pParent = nullptr);
    // Lets the hold go.
    ~LinuxDesktopHold() override;

    void hold(const QString& sWhy) override;
    void release() override;

private:
    DesktopInhibitors* m_pInhibitors = nullptr;
};
