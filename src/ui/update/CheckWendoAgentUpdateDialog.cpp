/*
 * Checks only for an update of the agent itself. Once exec() runs, it posts a request that names
 * the sku, the user and the installed agent version and leaves the device fields empty. A
 * successful answer either ends quietly or opens UpdateAvailableDialog nested under this hidden
 * dialog. A failure ends in one box about the disk, an agent folder, the connection or the device.
 * Stop stays hidden, so only the answer or a device change closes the check, and every path runs
 * endCheck, after which results are ignored.
 */
#include "CheckWendoAgentUpdateDialog.h"

#include "UpdateAvailableDialog.h"
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentFolders.h"
#include "core/AgentSettings.h"
#include "core/ConnectionFailure.h"
#include "core/DebugLog.h"
#include "core/DiskFailure.h"
#include "core/FolderFailure.h"
#include "core/JsonHelper.h"
#include "core/Notifier.h"
#include "core/WorkFile.h"
#include "ui/pages/DialogCloseGuard.h"
#include "ui/pages/PageLoops.h"
#include "ui_CheckWendoAgentUpdateDialog.h"

#include <QFile>
#include <QTimer>

namespace
{
// Only sku, acc and agent are filled in; the device fields go out empty because the question
// concerns the agent alone.
const char AGENT_REQUEST[] = "{\"sku\":\"%1\",\"uuid\":\"\",\"model\":\"\",\"acc\":\"%2\",\"image\":\"\","
                             "\"application\":\"\",\"agent\":\"%3\"}";
} // namespace

CheckWendoAgentUpdateDialog::CheckWendoAgentUpdateDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui_CheckWendoAgentUpdateDialog), m_pCtrl(ZeqAgentCtrlMgr::getInstance()),
      m_pCloseGuard(new DialogCloseGuard(this))
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAccessibleName("CheckWendoAgentUpdateDialog");
    m_pCloseGuard->setJobRunning(true);
    setWindowTitle(QObject::tr("Updates"));
    m_sUser = m_pCtrl->currentUser();
    // Only the model name is kept, for the failure text.
    m_sHWName = m_pCtrl->currentDevice().devInfo.sHWName;
    // Takes any code a previous reader left, so a connection box shows only this check's code.
    m_pCtrl->takeErrorCode();
    m_pCtrl->takeErrorString();
    ui->progressBar_check->setRange(0, 0);
    connect(m_pCtrl, &ZeqAgentCtrlMgr::devRefresh, this, &CheckWendoAgentUpdateDialog::slotdevRefresh);
    connect(m_pCtrl, &ZeqAgentCtrlMgr::actionFinish, this, &CheckWendoAgentUpdateDialog::slotActionFinish);
    connect(ui->Btn_Stop, &QPushButton::clicked, this, &CheckWendoAgentUpdateDialog::slotStop);
    ui->Btn_Stop->hide();
    ui->label->setText(QObject::tr("Checking for updates"));
    writeLog(1, "[CheckWendoAgentUpdateDialog][CheckWendoAgentUpdateDialog]");
    // Posted so that the request goes out once exec() runs and no answer arrives before the loop.
    QTimer::singleShot(0, this, &CheckWendoAgentUpdateDialog::doCheckUpdate);
}

CheckWendoAgentUpdateDialog::~CheckWendoAgentUpdateDialog()
{
    disconnect(m_pCtrl, nullptr, this, nullptr);
    delete ui;
}

void CheckWendoAgentUpdateDialog::doCheckUpdate()
{
    // The posted call may run after a device change has ended the check; then nothing is sent.
    if (m_bDone)
        return;
    writeLog(1, "[CheckWendoAgentUpdateDialog][doCheckUpdate]");
    // Both lists are removed before asking, so no list from an earlier check remains when the
    // answer comes.
    WorkFile::remove(AgentFolders::tempPath("Update.script"));
    WorkFile::remove(AgentFolders::tempPath("map.script"));
    QString sAgent = AgentSettings().getString("AGENT", "version");
    if (sAgent.isEmpty())
        sAgent = "0";
    // The sku comes from the controller's isQuorvane, not from the attached device: "2" when it
    // holds, else "1".
    const QString sSku = m_pCtrl->isQuorvane() ? "2" : "1";
    m_pCtrl->checkDeviceUpdate(JsonHelper::fill(AGENT_REQUEST, {sSku, m_sUser, sAgent}), false);
}

void CheckWendoAgentUpdateDialog::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    if (m_bDone || !m_pCtrl->isUpdateDialogResult())
        return;
    writeLog(1, "[CheckWendoAgentUpdateDialog][slotActionFinish]status %d", int(status));
    switch (status) {
    case DEVICE_CHECKSUCCESS: {
        // Ended and accepted before the offer opens; this dialog's exec() returns only after the
        // offer below has closed.
        endCheck();
        accept();
        // No agent package: the check ends quietly.
        if (!m_pCtrl->checkWendoAgentUpdateAvailable())
            return;
        PageLoops::Scope scope(this);
        UpdateAvailableDialog dialog(nullptr);
        dialog.exec();
        break;
    }
    case DEVICE_CHECKERROR:
        // The result's disk or folder cause comes first, else the device message.
        showMsg(failureMessage(sResult, MSG_DEVICE), FolderFailure::folderIn(sResult));
        break;
    case DEVICE_REQUESTERROR:
        showMsg(failureMessage(sResult, MSG_CONNECTION), FolderFailure::folderIn(sResult));
        break;
    // Any other status leaves the check waiting.
    default:
        break;
    }
}

// The failure's own cause when the result names one (the disk, a folder of the agent's), else eOther.
CheckWendoAgentUpdateDialog::Message CheckWendoAgentUpdateDialog::failureMessage(const QString& sResult,
                                                                                 Message eOther)
{
    // Disk is tested before folder, so a result naming both counts as MSG_DISK.
    if (DiskFailure::isCause(sResult))
        return MSG_DISK;
    if (FolderFailure::isCause(sResult))
        return MSG_FOLDER;
    return eOther;
}

void CheckWendoAgentUpdateDialog::showMsg(Message kind, const QString& sFolder)
{
    writeLog(1, "[CheckWendoAgentUpdateDialog][showMsg] type %d", int(kind));
    endCheck();
    hide();
    QString sTitle;
    QString sText;
    QString sCode;
    QString sError;
    // Only a connection failure gets its own title and error code. Every other kind gets the
    // Updates title and the device text, and the disk and folder boxes below use only the title.
    if (kind == MSG_CONNECTION) {
        sCode = m_pCtrl->takeErrorCode();
        sError = m_pCtrl->takeErrorString();
        sTitle = ConnectionFailure::title();
        sText = ConnectionFailure::text(m_pCtrl->isQuorvane());
        if (!sCode.isEmpty())
            sText = QString("%1(%2)").arg(sText, sCode);
    } else {
        sTitle = QObject::tr("Updates");
        sText = QObject::tr("Update failed. Please ensure that your %1 is still connected to your computer. "
                            "If this problem persists, contact Zeq support.")
                    .arg(m_sHWName);
    }
    {
        PageLoops::Scope scope(this);
        if (kind == MSG_DISK)
            DiskFailure::tellAction(sTitle); // the rider's check: its own box, after one open already
        else if (kind == MSG_FOLDER)
            FolderFailure::tell(sTitle, sFolder);
        else
            Notifier::instance()->showMessage(sTitle, sText);
    }
    if (kind == MSG_CONNECTION)
        writeLog(1, "[CheckWendoAgentUpdateDialog][showMsg] errCode %s ErrString %s",
                 sCode.toLatin1().constData(), sError.toLatin1().constData());
    // Closes the hidden dialog so that the caller's exec() returns.
    accept();
}

void CheckWendoAgentUpdateDialog::slotStop()
{
    if (m_bDone)
        return;
    writeLog(1, "[CheckWendoAgentUpdateDialog][slotStop]");
    endCheck();
    // endCheck runs first, so anything the controller reports while stopping is ignored.
    m_pCtrl->terminateCheckUpdate();
    accept();
}

void CheckWendoAgentUpdateDialog::slotdevRefresh(bool bArrival)
{
    if (m_bDone)
        return;
    writeLog(1, "[CheckWendoAgentUpdateDialog][slotdevRefresh] arrival %d", int(bArrival));
    endCheck();
    // A device change ends the check and stops the request, since the answer would no longer be
    // about the attached device.
    m_pCtrl->terminateCheckUpdate();
    accept();
}

// Called on every ending path before a box or offer opens: m_bDone stops the posted request and
// the slots, and the disconnect stops new signals.
void CheckWendoAgentUpdateDialog::endCheck()
{
    m_bDone = true;
    disconnect(m_pCtrl, nullptr, this, nullptr);
}
