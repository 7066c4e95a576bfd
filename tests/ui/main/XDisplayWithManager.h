#pragma once

#include "XTopWindows.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <memory>

// An Xvfb display of the test's own with openbox managing it, as a desktop session has, for the tests that
// start the real program and look at its windows from outside (XTopWindows).
class XDisplayWithManager
{
public:
    enum Outcome { READY, NO_XVFB, NO_OPENBOX, FAILED };

    XDisplayWithManager() = default;
    ~XDisplayWithManager();
    XDisplayWithManager(const XDisplayWithManager&) = delete;
    XDisplayWithManager& operator=(const XDisplayWithManager&) = delete;

    // Starts the display and its window manager and waits until the manager runs.
    Outcome start();
    // The window manager, then the display (the look at it first, or Xlib ends this process).
    void stop();
    // The display gone at once, as when the desktop session's X server ends: Xvfb is killed (SIGKILL).
    void killDisplay();

    QString display() const { return m_sDisplay; }
    XTopWindows& screen() const { return *m_pScreen; }
    // This process's environment with DISPLAY naming the display.
    QProcessEnvironment environment() const;

    // A picture of the screen as sName.png in the folder WENDO_SCREENSHOT_DIR names, for people to look at;
    // nothing when it names none or the display is gone.
    void screenshot(const QString& sName);

    // Ends a process politely, then for good.
    static void stopProcess(QProcess& process);

private:
    QProcess m_xvfb;
    QProcess m_windowManager;
    QString m_sDisplay;
    std::unique_ptr<XTopWindows> m_pScreen;
};
