#pragma once

#include <QObject>
#include <QString>

// Asks the desktop to hold off a logout, a suspend and a shutdown while the agent writes to a device, as
// firmware updaters do. One object is one hold: hold() asks for it, release() or the object's end lets it
// go. Platform::makeDesktopHold() makes the one the program uses; it lives in the thread that made it and
// never blocks it: the desktop's answers come later, through answered().
class DesktopHold : public QObject
{
    Q_OBJECT

public:
    explicit DesktopHold(QObject* pParent = nullptr) : QObject(pParent) {}

    // Asks for the hold; sWhy is what the desktop shows a person who logs out or shuts down meanwhile. Once
    // per object: a second call changes nothing.
    virtual void hold(const QString& sWhy) = 0;
    // Lets the hold go, also one whose answer is still on its way. Nothing is held afterwards.
    virtual void release() = 0;

signals:
    // Every part of the desktop that was asked has answered (or kept silent for too long): sHeldBy names
    // those that hold ("" when none does), sNotHeld tells why the others do not ("" when all hold). Once.
    void answered(const QString& sHeldBy, const QString& sNotHeld);
};
