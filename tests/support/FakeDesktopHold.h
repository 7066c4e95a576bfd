#pragma once

#include "platform/DesktopHold.h"

// The desktop's hold for tests that must not hold the real desktop: holds nothing, and answers so from the
// event loop, as a desktop without logind and session manager would.
class FakeDesktopHold : public DesktopHold
{
    Q_OBJECT

public:
    using DesktopHold::DesktopHold;

    void hold(const QString& sWhy) override;
    void release() override {}
};
