#pragma once

#include <QObject>
#include <QPointer>

class EndSignalWatch;
class ZeqAgentMainDialog;

// A logout's or shutdown's SIGTERM, a terminal's SIGINT and its closing's SIGHUP are the tray's "Exit
// WendoAgent": a job that writes to the device or to a backup finishes first (the desktop's own time-out for
// the session is the bound), then the normal end runs and the program returns 0. A job on the device
// finishes only what it is writing and starts nothing new there (EndAsked): the rest of an install is left
// for the next check to offer. Nobody may be there to
// click: no box waits from the signal on, the job's result goes to the log and a desktop notice (Notifier::
// endWithoutBoxes), and the end waits only for that notice to reach the desktop. Made before the window, so
// a signal during the welcome already counts: it is carried out once the window exists and the event loop
// runs.
class EndSignalExit : public QObject
{
    Q_OBJECT

public:
    explicit EndSignalExit(QObject* pParent = nullptr);
    ~EndSignalExit() override;

    // The window whose Exit an end signal chooses.
    void setWindow(ZeqAgentMainDialog* pWindow);
    bool isWatching() const;

private:
    void endAsked(int nSignal);

    EndSignalWatch* m_pWatch;
    QPointer<ZeqAgentMainDialog> m_pWindow;
    bool m_bEndAsked = false;
};
