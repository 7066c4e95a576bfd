#pragma once

#include "ui/main/XDisplayWithManager.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class AgentHome;
class DemoServices;
class DriveTree;
class FuseDrive;

// The real program on a display of its own with a window manager, the demo's stand-in services and a
// Wendo 500 whose system drive holds the write of the device software's large file once 1 MiB of it is on
// the device, for as long as the test wants (releaseDrive()). The offer's Update is clicked for real
// (XTest). One object per test row.
class SlowDriveInstall
{
public:
    enum Set { READY, SKIPPED, FAILED };

    // sShotPrefix names the row's screenshots.
    explicit SlowDriveInstall(const QString& sShotPrefix);
    ~SlowDriveInstall();

    // Mounts the drives, starts the services (the software's file nBlobBytes long) and the display; the
    // agent's settings remember the demo account. *pWhy says why it was skipped or failed.
    Set set(qint64 nBlobBytes, QString* pWhy);
    // The agent as a shell's job (a group of its own, SIGHUP at the system's default); sSessionBus: the
    // desktop's session bus ("": none).
    std::unique_ptr<QProcess> startAgent(const QString& sSessionBus = QString());
    // Ends what the rows left running: the agent's group, the write it left (let go first), the display.
    void tearDown(QProcess* pAgent, bool bFailed);

    // Waits for the start's offer and clicks its Update button; false when no offer came.
    bool clickUpdateOnOffer();
    // Waits until the drive holds the write and its record names the archive program.
    bool waitForHeldWrite(qint64* pPid, quint64* pStartTime);
    // The drive lets the write go on.
    bool releaseDrive();
    bool waitForLog(const QByteArray& line, int nTimeoutMs = 180000);
    // The agent's log since the last startAgent().
    QByteArray logSinceStart() const;
    // The "Updates" window shown now (offer, install, box), or 0.
    unsigned long shownUpdatesWindow();
    void screenshot(const QString& sName);

    QString systemFile(const QString& sRelative) const;
    QByteArray deviceVersion() const;
    // The base map's version file on the device.
    QByteArray deviceMapVersion() const;
    // The unpacks onto the device the agent started since the last startAgent().
    int deviceUnpacks() const;
    XDisplayWithManager* display() { return m_pDisplay.get(); }
    // A display, also in place of one the test killed.
    Set startDisplay(QString* pWhy);
    void killDisplay();

    static qint64 holdPast() { return 1024 * 1024; }
    static QString blobPath() { return QStringLiteral("Korvo/App/blob.bin"); }

private:
    QString m_sShotPrefix;
    int m_nOffersClicked = 0;
    int m_nLogStart = 0;
    std::unique_ptr<AgentHome> m_home;
    std::unique_ptr<DemoServices> m_pServices;
    QTemporaryDir m_work;
    std::unique_ptr<DriveTree> m_pSystemTree;
    std::unique_ptr<DriveTree> m_pDataTree;
    std::unique_ptr<FuseDrive> m_pSystem;
    std::unique_ptr<FuseDrive> m_pData;
    std::unique_ptr<XDisplayWithManager> m_pDisplay;
};
