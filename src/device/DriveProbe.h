#pragma once

#include "DriveRecords.h"
#include "HeldDrives.h"
#include "core/Worker.h"

#include <QString>
#include <QStringList>

#include <functional>

class VolumeInfo;

// The identification of a drive-family device from the one drive root a notice named or a scan found:
// whether the root is the device's system drive or its data drive, the device's identity and versions
// from its system drive, and its data drive. Every look into a drive is a bounded call keyed by that
// drive's root (DeviceCall), so a drive that does not answer costs one bound and then holds one thread;
// a drive that another identification holds (HeldDrives) is left to it and read from the board instead,
// and a wait for it ends as soon as it has told. What the system recorded at the plug (DriveRecords)
// comes first: it gives the label without reading the device, tells whether a silent drive is a device's
// (so the rider is told), and keeps the search for the other drive to the same USB device.
// identify() may wait several bounds on its caller's thread: the monitor gives each its own thread.
class DriveProbe
{
public:
    struct Outcome {
        enum Kind {
            NO_DEVICE, // the root is no drive of a device, or its device's system drive was not found
            DEVICE,    // identified: info, lstDrive, bNeedsRecovery
            SILENT,    // the drive sSilentRoot did not answer; sDeviceRoot is set when the device was known
            GONE,      // the system drive went away during the search for the data drive
            STOPPED,   // the monitor stops
        };
        Kind eKind = NO_DEVICE;
        QString sStartRoot;
        Worker::DEVINFO info; // DEVICE; SILENT: the description when it was read (sHWName), else empty
        QStringList lstDrive; // DEVICE: the system drive, then the data drive when one was found
        bool bNeedsRecovery = false;
        QString sSilentRoot;                                     // SILENT
        HeldDrives::Kind eSilentKind = HeldDrives::KIND_UNKNOWN; // SILENT: what the silent drive is known as
        QString sDeviceRoot; // SILENT: the drive the device that did not answer is known by (its system
                             // drive where known); "" when the drive is not known as a device's (it may
                             // be any drive)
        QStringList lstDeviceDrives; // SILENT with sDeviceRoot: that device's drives, as far as known
        QString sUsbIds; // DEVICE: the USB ids of the system drive's device (DriveRecords::usbIds), or ""
    };

    // pause waits nMs and answers false once the identification is to end (the monitor stops; it wakes
    // pHeld's waiters too). lstKnownIds: the USB ids of devices identified before (DriveRecords::usbIds).
    DriveProbe(const VolumeInfo* pVolumes, HeldDrives* pHeld, std::function<bool(int)> pause,
               const QStringList& lstKnownIds = QStringList());

    Outcome identify(const QString& sRoot);

    // The mounted volume roots, each as DevicePath::normalizeRoot gives it.
    static QStringList mountedRoots(const VolumeInfo* pVolumes);
    // How long the search for a data drive pauses between two passes over the volumes.
    static int passPauseMs();
    // How often the monitor looks whether a silent drive answers again.
    static int answerPollMs();
    // The volume's label, trimmed, as the system recorded it at the plug, else read from the volume; ""
    // without one, and *pbAnswered false (where given) when its device did not answer within the device
    // call bound.
    static QString labelOf(const VolumeInfo* pVolumes, const QString& sRoot, bool* pbAnswered = nullptr);

private:
    enum Answer { ANSWER_NO, ANSWER_YES, ANSWER_SILENT };
    enum Search { SEARCH_FOUND, SEARCH_NONE, SEARCH_SILENT, SEARCH_GONE, SEARCH_STOPPED };

    // The label as the system recorded it, else read from the volume (bounded; "" when it did not answer).
    QString labelOf(const QString& sRoot);
    // Where sRoot did not answer while it was looked at itself: told when the system's record says it is
    // a device's drive, unless it is known as a data drive whose device has another drive mounted (that
    // system drive's identification tells, with the device's name).
    void setStartSilent(const QString& sLabel, Outcome* pOutcome);
    Answer isSystemDrive(const QString& sRoot, const QString& sLabel) const;
    Answer isDataDrive(const QString& sRoot, const QString& sLabel) const;
    Answer hasFile(const QString& sRoot, const QString& sRelative) const;
    // Another mounted drive that answers as a system drive; "" when none does.
    QString findSystemDrive(const QString& sDataRoot);
    void identifyAt(const QString& sSystemRoot, Outcome* pOutcome);
    Search findDataDrive(const QString& sSystemRoot, QString* pRoot);
    // One pass of the search over lstRoots: SEARCH_FOUND or SEARCH_SILENT with *pRoot, else SEARCH_NONE
    // (*pbPending when a candidate has not told yet what it is).
    Search searchPass(const QString& sSystemRoot, const QStringList& lstRoots, QString* pRoot,
                      bool* pbPending);
    // One candidate of the search: ANSWER_SILENT when it did not answer and may be the data drive.
    Answer isDataCandidate(const QString& sSystemRoot, const QString& sRoot, bool* pbPending);
    void setOutcomeSilent(const QString& sSilentRoot, HeldDrives::Kind eKind, const QString& sDeviceRoot,
                          Outcome* pOutcome);

    const VolumeInfo* m_pVolumes;
    HeldDrives* m_pHeld;
    std::function<bool(int)> m_pause;
    QStringList m_lstKnownIds;
    DriveRecords m_records;
    QString m_sStartRoot;
};
