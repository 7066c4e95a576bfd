#include "UpdateDialogOpener.h"

#include "CheckUpdateDialog.h"
#include "CheckWendoAgentUpdateDialog.h"
#include "InstallUpdateDialog.h"
#include "MapManagementWidget.h"
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/DebugLog.h"
#include "core/EndAsked.h"
#include "core/Notifier.h"
#include "ui/pages/PageLoops.h"

// The update check and the agent's own check.

void UpdateDialogOpener::runCheckUpdate(bool bRecover, bool bOfferBackup)
{
    writeLog(1, "[UpdateDialogOpener][runCheckUpdate] recover %d, backup %d", int(bRecover),
             int(bOfferBackup));
    CheckUpdateDialog dialog(bRecover, bOfferBackup, nullptr);
    PageLoops::Scope scope(&dialog);
    dialog.exec();
}

void UpdateDialogOpener::runAgentUpdateCheck()
{
    writeLog(1, "[UpdateDialogOpener][runAgentUpdateCheck]");
    CheckWendoAgentUpdateDialog dialog(nullptr);
    PageLoops::Scope scope(&dialog);
    dialog.exec();
}

// The install of what the user accepted.

void UpdateDialogOpener::runInstall(bool bRecover, bool bAgentOnly)
{
    writeLog(1, "[UpdateDialogOpener][runInstall] recover %d, agent only %d", int(bRecover), int(bAgentOnly));
    // The agent was asked to end while a step before the install ran (the offer's backup): nothing new
    // starts on the device, and the rider learns that the update is still to do.
    if (EndAsked::isAsked()) {
        writeLog(1, "[UpdateDialogOpener][runInstall] the agent is asked to end: no install starts");
        if (!bAgentOnly)
            Notifier::instance()->showMessage(
                bRecover ? QObject::tr("Recover") : QObject::tr("Updates"),
                InstallUpdateDialog::endedText(
                    ZeqAgentCtrlMgr::getInstance()->currentDevice().devInfo.sHWName));
        return;
    }
    // The agent's own package goes to the computer, not the device.
    if (!bAgentOnly && ZeqAgentCtrlMgr::getInstance()->refusesDeviceJob(bRecover ? QObject::tr("Recover")
                                                                                 : QObject::tr("Updates")))
        return;
    InstallUpdateDialog dialog(bRecover, bAgentOnly, nullptr);
    PageLoops::Scope scope(&dialog);
    dialog.exec();
}

// The Map Management tab.

QWidget* UpdateDialogOpener::createMapPage(QWidget* pParent)
{
    return new MapManagementWidget(pParent);
}
