#pragma once

#include "core/ActionStatus.h"

#include <QDialog>
#include <QHash>
#include <QString>

#include <functional>

class DeviceWriteHold;
class DialogCloseGuard;
class QTimer;
class Ui_InstallUpdateDialog;
class ZeqAgentCtrlMgr;

// The modal window that carries out the update the user accepted. It lists what is installed (from
// "Update.script" and "map.script"), asks the controller for the device part and, once that is done,
// for the map part, shows download and unpack progress item by item, polls the device's free space
// while a package is unpacked onto it, removes superseded archives, and ends with exactly one result
// box, after which it closes itself. The opener builds it without parent, runs exec() and destroys it.
//
// The install starts once exec() runs: an install with nothing to do finishes at once, and its result
// box must be able to close a dialog that is already shown. While a package downloads, Escape and the
// window's close cancel the install (nothing of it is on the device yet; no box follows); while a package
// is unpacked onto the device, and while a result is on its way, only the dialog itself ends it (no close
// button, no Escape). The unpack is a job that must finish (DialogCloseGuard::mustFinishJob): the tray's
// menu and Exit wait for it; an unpack that ends with the install waits on until its result box closed.
//
// An end signal (a logout, a closed terminal) while a package is unpacked onto the device: that package
// finishes, nothing further is written, and the result (MSG_ENDED, a desktop notice since nobody may
// click) says the update did not finish and is offered again.
//
// bAgentOnly: the agent's own package alone. Its installer takes over when it starts (the dialog then
// closes without a box), no map part follows and device changes do not end it. A package the desktop
// would not open is told with the place where it stays saved, never as the Internet.
class InstallUpdateDialog : public QDialog
{
    Q_OBJECT

public:
    // The result boxes of showResultMsg.
    enum ResultKind {
        MSG_CONNECTION = 0,
        MSG_SUCCESS = 1,
        MSG_DEVICE = 2,
        MSG_SPACE = 3,
        MSG_DISK = 4,
        MSG_PACKAGE = 5, // the agent's package was saved, but the desktop did not open it
        MSG_FOLDER = 6,  // a folder of the agent's own could not be used
        MSG_SILENT = 7,  // the device stopped answering while a package was written to it
        MSG_ENDED = 8,   // the agent was asked to end: the rest of the install was not written
    };

    InstallUpdateDialog(bool bRecover, bool bAgentOnly = false, QWidget* parent = nullptr);
    ~InstallUpdateDialog() override;

    // The result of an install that an end signal cut short between two packages, for the device named
    // sDeviceName: it did not finish, and the next check offers the rest.
    static QString endedText(const QString& sDeviceName);
    // The text of a download or unpack notice read as a byte count: a text that is no number counts 0.
    static qint64 byteCount(const QString& sText);
    // Megabytes a drive needs for an install of nBytes: the install's 2 MiB margin added, whole MiB
    // rounded up.
    static quint64 neededMegabytes(quint64 nBytes);

public slots:
    void slotActionFinish(ACTION_STATUS status, QString sResult);
    void slotdevRefresh(bool bArrival);
    // The free-space poll while a package is unpacked onto the device.
    void updateInstallUI();

private:
    void initUpdateList();
    void readDeviceRows();
    void readMapRows();
    void doInstallDeviceUpdate();
    void doInstallMapUpdate();
    // The one result: later statuses change nothing; its box follows from the event loop, then the
    // dialog closes.
    void showResultMsg(int kind);
    void runResultBox(int kind, const QString& sTitle, const QString& sText);
    void delRedundantFile(const QString& sFile);
    void cancelDownloads();
    // Nothing is written onto the device any more (a download follows, or the job has ended).
    void endWrite();

    void onDeviceDone(const QString& sResult);
    void showDownloadProgress(ACTION_STATUS status, const QString& sResult);
    void showUnpackProgress(ACTION_STATUS status, const QString& sResult);
    void startUnpack(ACTION_STATUS status, const QString& sFile);
    void showFreeSpace(bool bKnown, quint64 nFree);
    // Asks the device drive (sizes, free space) off the window's thread (DeviceCall, keyed by the drive);
    // answered or silent follows in this thread. One call at a time: asking gives up the call under way.
    void askDrive(const QString& sDrive, int nBoundMs, std::function<void()> work,
                  std::function<void()> answered, std::function<void()> silent);
    // Gives up the call under way: its answer is dropped.
    void dropDriveCall();
    // The package kind word of a file name for a status ("" when none matches) and its row text.
    static QString kindWord(ACTION_STATUS status, const QString& sFile);
    // A device package is titled by its row's kind: "WendoAgent" for the agent's own ("AGENT"),
    // whatever its file is called. Only a file that no row names is told by its name.
    QString itemText(ACTION_STATUS status, const QString& sFile) const;
    // The agent's own package (unpacked onto the computer, for the desktop's installer).
    bool isAgentPackage(const QString& sFile) const;
    // The archives the work lists still name: they wait to be unpacked and are never deleted.
    static QStringList pendingArchives();
    void resultText(int kind, QString* pTitle, QString* pText);
    void askDriveLabel();
    QString driveName() const;
    static QString withTick(const QString& sText);

    Ui_InstallUpdateDialog* ui;
    ZeqAgentCtrlMgr* controller;
    bool m_bRecover;
    bool m_bMsgShowing = false;
    QString m_sTAMapText;
    QString m_sOSMMapText;
    // The package kind (field 0) of each file the device list names.
    QHash<QString, QString> m_packageKinds;
    int m_curStatus = DEVICE_DOWNLOADPROCESS;
    QString m_sItemType;
    qint64 m_nFileInstallSize = 0;
    quint64 m_nUnzipTotalSize = 0;
    qint64 m_nDiskOriginalSize = 0;
    qint64 m_nDiskCurrentSize = 0;

    bool m_bAgentOnly;
    // An unpack ended (a 78 or 87 end): without one, an install that ends well installed nothing.
    bool m_bUnpacked = false;
    // The one result was handled: nothing that arrives afterwards changes anything.
    bool m_bFinished = false;
    // The agent's package the desktop did not open, where it stays saved (MSG_PACKAGE), and why (the
    // result as PackageNotOpened wrote it).
    QString m_sSavedPackage;
    QString m_sPackageResult;
    // The agent's own folder that stood in the way (MSG_FOLDER).
    QString m_sRefusedFolder;
    QTimer* m_pPollTimer;
    DialogCloseGuard* m_pCloseGuard;
    // An unpack onto the device holds the desktop's logout, suspend and shutdown.
    DeviceWriteHold* m_pWriteHold;
    // The receiver of the device call under way for the sizes and free space the progress goes by; deleting
    // it gives that call up.
    QObject* m_pDriveCall = nullptr;
    // The system drive's volume label, once read (askDriveLabel).
    QString m_sDriveLabel;
    // Between an unpack's start and its end: the poll's answers count only then.
    bool m_bUnpacking = false;
};
