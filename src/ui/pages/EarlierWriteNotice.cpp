/*
 * Tells the rider about a device write that is still running or that an earlier run of the agent
 * left unfinished, reading everything from the controller singleton. pageLine() gives the device
 * page's line, and refuses() shows a box and tells the caller to start nothing.
 */
#include "EarlierWriteNotice.h"

#include "controller/ZeqAgentCtrlMgr.h"
#include "core/DebugLog.h"
#include "core/Notifier.h"

#include <QObject>

QString EarlierWriteNotice::deviceName()
{
    const QString sName = ZeqAgentCtrlMgr::getInstance()->currentDevice().devInfo.sHWName;
    // An empty hardware name falls back to the fixed "Wendo", so the sentence never has a gap.
    return sName.isEmpty() ? QStringLiteral("Wendo") : sName;
}

QString EarlierWriteNotice::pageLine()
{
    const ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    // Only what concerns the device shown: another device's earlier write is not told here.
    if (pCtrl->didEarlierDeviceWriteNotFinish())
        return pCtrl->earlierDeviceUpdateText();
    if (pCtrl->isEarlierDeviceWriteRunningHere())
        return QObject::tr("WendoAgent is still finishing an earlier update on your %1. Updates and "
                           "restores are possible again once it has finished.")
            .arg(deviceName());
    return QString();
}

bool EarlierWriteNotice::refuses(const QString& sTitle)
{
    const ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    const DeviceWriteGuard::Busy busy = pCtrl->deviceWriteBusy();
    // FREE is the only state that lets the caller go on; any other value is logged as its number
    // and shown with the controller's refusal text for it.
    if (busy == DeviceWriteGuard::FREE)
        return false;
    writeLog(1, "[EarlierWriteNotice][refuses] the device is being written (%d)", int(busy));
    Notifier::instance()->showMessage(sTitle, pCtrl->deviceWriteRefusal(busy));
    return true;
}
