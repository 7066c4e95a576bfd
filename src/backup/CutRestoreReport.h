#pragma once

#include <QObject>
#include <QString>

// What the clean-up of a restore that was cut short (the agent killed during its unpack, its swap's child
// killed half way, a crash, a power cut) made of the device, told to the rider once per cut restore. The
// clean-up runs on a thread of its own; it reports here, and whoever tells the rider listens on its own
// thread (a queued connection): a box when the window can show one, a notice otherwise (Notifier).
class CutRestoreReport : public QObject
{
    Q_OBJECT

public:
    enum Outcome {
        AS_BEFORE, // nothing of the restore stays: the device is as it was before it
        RESTORED,  // the swap's last steps were carried out: the device is fully restored
        NOT_WHOLE, // neither could be done yet: what was set aside stays for the next plug
    };

    // The one object the clean-ups report to; it lives as long as the program.
    static CutRestoreReport* instance();

    // The text told for the device named sDeviceName (its hardware name; "" for an unnamed one).
    static QString text(Outcome outcome, const QString& sDeviceName);
    // Tells it in a box (a notice while the agent ends without boxes). On the window's thread.
    static void tell(Outcome outcome, const QString& sDeviceName);

    // From any thread: the clean-up of the device named sDeviceName found a cut restore and ended so.
    void report(Outcome outcome, const QString& sDeviceName);

signals:
    void cutRestoreMended(int nOutcome, QString sDeviceName);
};
