#include "DeviceWriteGuard.h"

#include "DeviceState.h"
#include "EarlierDeviceWrite.h"
#include "backup/RestoreLeftovers.h"
#include "core/DebugLog.h"
#include "core/DeviceSilence.h"
#include "core/Notifier.h"
#include "platform/DeviceCall.h"

DeviceWriteGuard::DeviceWriteGuard(EarlierDeviceWrite& earlierWrite, const DeviceState& device,
                                   QObject* pParent)
    : QObject(pParent), m_earlierWrite(earlierWrite), m_device(device)
{
    connect(&earlierWrite, &EarlierDeviceWrite::changed, this, &DeviceWriteGuard::earlierWriteChanged);
    // Queued: the box runs a loop of its own, which must not run inside the watch's report.
    connect(&earlierWrite, &EarlierDeviceWrite::cutOff, this, &DeviceWriteGuard::earlierWriteCut,
            Qt::QueuedConnection);
    connect(&earlierWrite, &EarlierDeviceWrite::unfinishedChanged, this, &DeviceWriteGuard::tellUnfinished,
            Qt::QueuedConnection);
}

bool DeviceWriteGuard::isEarlierWriteHere() const
{
    return m_device.isPresent() && m_earlierWrite.isOn(m_device.uuid(), m_device.current().lstDrive);
}

bool DeviceWriteGuard::isEarlierWriteRunningHere() const
{
    return m_earlierWrite.isRunning() && isEarlierWriteHere();
}

bool DeviceWriteGuard::didEarlierUpdateNotFinishHere() const
{
    if (!m_device.isPresent())
        return false;
    return (m_earlierWrite.didNotFinish() && isEarlierWriteHere()) ||
           m_earlierWrite.isUnfinishedOn(m_device.uuid(), m_device.current().lstDrive);
}

void DeviceWriteGuard::installCompleted()
{
    if (m_device.isPresent())
        m_earlierWrite.installedOn(m_device.uuid(), m_device.current().lstDrive);
}

DeviceWriteGuard::Busy DeviceWriteGuard::busy() const
{
    // Another device's earlier write neither holds nor is told on this one.
    if (isEarlierWriteRunningHere())
        return m_earlierWrite.isStuck() ? EARLIER_WRITE_STUCK : EARLIER_WRITE;
    const QStringList lstDrive = m_device.current().lstDrive;
    if (RestoreLeftovers::isUnderWay(lstDrive))
        return isAnyDriveSilent(lstDrive) ? RESTORE_SILENT : RESTORE_UNDER_WAY;
    return FREE;
}

// Only what the agent already knows: a call into the drive that overran its bound and is still inside.
bool DeviceWriteGuard::isAnyDriveSilent(const QStringList& lstDrive)
{
    for (const QString& sRoot : lstDrive) {
        if (!sRoot.isEmpty() && DeviceCall::isStuck(sRoot))
            return true;
    }
    return false;
}

QString DeviceWriteGuard::deviceName() const
{
    const QString sName = m_device.current().devInfo.sHWName;
    return sName.isEmpty() ? QStringLiteral("Wendo") : sName;
}

QString DeviceWriteGuard::refusal(Busy busy) const
{
    switch (busy) {
    case FREE:
        break;
    case EARLIER_WRITE:
        return QObject::tr("WendoAgent is still finishing an earlier update on your %1. Please wait until "
                           "it has finished, then try again.")
            .arg(deviceName());
    case EARLIER_WRITE_STUCK:
    case RESTORE_SILENT:
        return DeviceSilence::text(deviceName());
    case RESTORE_UNDER_WAY:
        return QObject::tr("WendoAgent is still finishing a restore on your %1. Please wait until it has "
                           "finished, then try again.")
            .arg(deviceName());
    }
    return QString();
}

// The earlier write holds the desktop as long as its program runs, as the agent's own unpack would.
void DeviceWriteGuard::earlierWriteChanged()
{
    if (!m_earlierWrite.isRunning()) {
        m_hold.release();
        return;
    }
    const QString sWhy = m_earlierWrite.why();
    m_hold.takeFor(sWhy.isEmpty() ? DeviceWriteHold::why(DeviceWriteHold::INSTALL_SOFTWARE, deviceName())
                                  : sWhy);
}

// The update it wrote is not whole; its version files come last, so the next check offers it again. Told
// with the device's box only where that device is the one connected: another device is not named by it.
// Written to a device that is not connected, it is kept as that device's unfinished update, told once the
// device is back.
void DeviceWriteGuard::earlierWriteCut()
{
    writeLog(1, "[DeviceWriteGuard][earlierWriteCut] the earlier write to %s did not finish",
             qUtf8Printable(m_earlierWrite.drive()));
    if (!isEarlierWriteHere()) {
        m_earlierWrite.markUnfinished();
        return;
    }
    Notifier::instance()->showMessage(QObject::tr("Updates"), DeviceSilence::text(deviceName()), Notifier::OK,
                                      Notifier::PLAIN_TEXT);
}

// A write that ended where no agent watched left the connected device's update unfinished: told once.
void DeviceWriteGuard::tellUnfinished()
{
    if (!m_device.isPresent() || !m_earlierWrite.takeUntoldOn(m_device.uuid(), m_device.current().lstDrive))
        return;
    writeLog(1, "[DeviceWriteGuard][tellUnfinished] an earlier update of %s did not finish",
             qUtf8Printable(m_device.uuid()));
    Notifier::instance()->showMessage(QObject::tr("Updates"), unfinishedText(), Notifier::OK,
                                      Notifier::PLAIN_TEXT);
}

QString DeviceWriteGuard::pageLine() const
{
    if (didEarlierUpdateNotFinishHere())
        return unfinishedText();
    if (isEarlierWriteRunningHere())
        return QObject::tr("WendoAgent is still finishing an earlier update on your %1. Updates and "
                           "restores are possible again once it has finished.")
            .arg(deviceName());
    return QString();
}

bool DeviceWriteGuard::refuses(const QString& sTitle) const
{
    const Busy busyNow = busy();
    if (busyNow == FREE)
        return false;
    writeLog(1, "[DeviceWriteGuard][refuses] the device is being written (%d)", int(busyNow));
    Notifier::instance()->showMessage(sTitle, refusal(busyNow));
    return true;
}

QString DeviceWriteGuard::unfinishedText() const
{
    return QObject::tr("An earlier update of your %1 did not finish. Check for updates to install it again.")
        .arg(deviceName());
}
