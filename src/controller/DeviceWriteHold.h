#pragma once

#include <QObject>
#include <QString>

#include <memory>

class DesktopHold;

// The desktop's hold of a logout, a suspend and a shutdown while a job writes onto the device, as firmware
// updaters ask for one: an install's unpack of the device's software or of a map, a restore, and an
// earlier run's unpack that still writes when the agent starts (ZeqAgentCtrlMgr holds for it). A backup
// (it writes only to the computer), the sync and an idle agent never hold. The dialog that shows the job
// owns one, takes it when the write starts and releases it when the write ends; its end releases it too.
// Nothing is shown to the rider: where the desktop holds nothing, the log says why, on one line.
class DeviceWriteHold : public QObject
{
    Q_OBJECT

public:
    enum Job { INSTALL_SOFTWARE, INSTALL_MAPS, RESTORE };

    explicit DeviceWriteHold(QObject* pParent = nullptr);
    ~DeviceWriteHold() override;

    // Holds for the job on the device named sHardwareName. Already held for the same job and device: kept
    // as it is; for another: the new hold is asked for before the old one goes.
    void take(Job job, const QString& sHardwareName);
    // The same with the desktop's text given: a write the agent did not start here (an earlier run's)
    // is held with the text it was first held with.
    void takeFor(const QString& sWhy);
    void release();
    bool isHeld() const { return m_pHold != nullptr; }

    // What the desktop shows a person who logs out or shuts down meanwhile.
    static QString why(Job job, const QString& sHardwareName);

private:
    void answered(const QString& sHeldBy, const QString& sNotHeld);

    std::unique_ptr<DesktopHold> m_pHold;
    // The hold taken for the job before, kept until the new one has its answer.
    std::unique_ptr<DesktopHold> m_pPrevious;
    QString m_sWhy;
};
