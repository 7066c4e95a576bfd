#include "EarlierWriteNotice.h"

#include "controller/ZeqAgentCtrlMgr.h"
#include "core/DebugLog.h"
#include "core/Notifier.h"

#include <QObject>

QString EarlierWriteNotice::deviceName()
{
    const QString sName = ZeqAgentCtrlMgr::getInstance()->currentDevice().devInfo.sHWName;
    return sName.isEmpty() ? QStringLiteral("Wendo") : sName;
}

QString EarlierWriteNotice::pageLine()
{
    return QObject::tr("WendoAgent is still finishing an earlier update on your %1. Updates and restores "
                       "are possible again once it has finished.")
        .arg(deviceName());
}

bool EarlierWriteNotice::refuses(const QString& sTitle)
{
    if (!ZeqAgentCtrlMgr::getInstance()->isEarlierDeviceWriteRunning())
        return false;
    writeLog(1, "[EarlierWriteNotice][refuses] an earlier write to the device still runs");
    Notifier::instance()->showMessage(
        sTitle, QObject::tr("WendoAgent is still finishing an earlier update on your %1. Please wait until "
                            "it has finished, then try again.")
                    .arg(deviceName()));
    return true;
}
