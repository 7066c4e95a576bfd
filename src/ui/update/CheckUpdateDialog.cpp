/*
 * Runs one update check for the attached device as a chain of controller requests. The constructor
 * posts checkDeviceUpdate, and each answer arrives in slotActionFinish. From there, deviceChecked
 * and listChecked decide whether a map request follows, or read the work files Update.script and
 * map.script to choose a follow-up dialog or a closing message. Every way out calls endCheck
 * first, which sets m_bDone and cuts the controller's signals, so the m_bDone guards drop any
 * later result, device change or posted call. Follow-up dialogs and message boxes run inside a
 * PageLoops::Scope on this dialog.
 */
#include "CheckUpdateDialog.h"

#include "NewUpdateAvailableDialog.h"
#include "UpdateAvailableDialog.h"
#include "controller/DialogOpener.h"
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
#include "ui_CheckUpdateDialog.h"

#include <QFile>
#include <QTimer>

namespace
{
// JsonHelper::fill replaces %1 to %7 in order: sku, uuid, model, the user as acc, then firmware,
// application version and agent version.
const char DEVICE_REQUEST[] =
    "{\"sku\":\"%1\",\"uuid\":\"%2\",\"model\":\"%3\",\"acc\":\"%4\",\"image\":\"%5\","
    "\"application\":\"%6\",\"agent\":\"%7\"}";
// The keys run in a different order from DEVICE_REQUEST, model first, so the value list in
// checkMapUpdate must follow %1 to %7 as written here.
const char MAP_REQUEST[] = "{\"model\":\"%1\",\"sku\":\"%2\",\"uuid\":\"%3\",\"bm\":\"%4\",\"ta\":\"%5\","
                           "\"osm\":\"%6\",\"country\":\"%7\"}";
// Only the three identifying fields; checkHistoryUpdate sends this through the same map request
// call as MAP_REQUEST.
const char HISTORY_REQUEST[] = "{\"model\":\"%1\",\"sku\":\"%2\",\"uuid\":\"%3\"}";
} // namespace

// The public constructor always builds the plain check; the free variant is reached only through
// the protected constructor.
CheckUpdateDialog::CheckUpdateDialog(bool bRecover, bool bOfferBackup, QWidget* parent)
    : CheckUpdateDialog(VARIANT_CHECK, bRecover, bOfferBackup, parent)
{
}

CheckUpdateDialog::CheckUpdateDialog(Variant eVariant, bool bRecover, bool bOfferBackup, QWidget* parent)
    : QDialog(parent), ui(new Ui_CheckUpdateDialog), m_pCtrl(ZeqAgentCtrlMgr::getInstance()),
      m_bRecover(bRecover), m_bOfferBackup(bOfferBackup), m_eVariant(eVariant),
      m_pCloseGuard(new DialogCloseGuard(this))
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // With this off, closing this window never counts toward quitting the application, even when
    // it is the last one shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAccessibleName(m_eVariant == VARIANT_FREE ? "CheckFreeUpdateDialog" : "CheckUpdateDialog");
    // The check ends by itself or by Stop; the title bar, Escape and the window system cannot cut it.
    m_pCloseGuard->setJobRunning(true);
    setWindowTitle(m_bRecover ? QObject::tr("Recover") : QObject::tr("Updates"));

    m_sUser = m_pCtrl->currentUser();
    m_device = m_pCtrl->currentDevice();
    // A code left by an earlier reader (the map page's queries) belongs to no failure of this check.
    m_pCtrl->takeErrorCode();
    m_pCtrl->takeErrorString();

    // A range of 0 to 0 makes the bar a busy indicator, since the check reports no progress.
    ui->progressBar_check->setRange(0, 0);
    // Connected before the request is posted below, so no answer can arrive unheard.
    connect(m_pCtrl, &ZeqAgentCtrlMgr::devRefresh, this, &CheckUpdateDialog::slotdevRefresh);
    connect(m_pCtrl, &ZeqAgentCtrlMgr::actionFinish, this, &CheckUpdateDialog::slotActionFinish);
    connect(ui->Btn_Stop, &QPushButton::clicked, this, &CheckUpdateDialog::slotStop);
    // Recovering, the check cannot be stopped; only its answer, a failure or a device change
    // closes it.
    if (m_bRecover)
        ui->Btn_Stop->hide();
    ui->label->setText(QObject::tr("Checking for updates"));
    writeLog(1, "[%s][%s] recover %d backup %d", qUtf8Printable(logName()), qUtf8Printable(logName()),
             int(m_bRecover), int(m_bOfferBackup));
    // Sent once exec() runs: a result never reaches a dialog whose loop has not started.
    QTimer::singleShot(0, this, &CheckUpdateDialog::checkDeviceUpdate);
}

CheckUpdateDialog::~CheckUpdateDialog()
{
    // Covers a dialog destroyed before endCheck ran; after endCheck there is nothing left to
    // disconnect.
    disconnect(m_pCtrl, nullptr, this, nullptr);
    delete ui;
}

QString CheckUpdateDialog::logName() const
{
    // Matches the accessible name set in the constructor, and tags every log line of the class.
    return m_eVariant == VARIANT_FREE ? "CheckFreeUpdateDialog" : "CheckUpdateDialog";
}

bool CheckUpdateDialog::isSerialFamily() const
{
    return m_pCtrl->deviceFamily() == Worker::FAMILY_SERIAL;
}

void CheckUpdateDialog::checkDeviceUpdate()
{
    // The posted call may run after Stop or a device change has already ended the check; then no
    // request goes out.
    if (m_bDone)
        return;
    writeLog(1, "[%s][checkDeviceUpdate]", qUtf8Printable(logName()));
    // Both lists are removed first, so checkUpdateAvailable reads only what this check's answers
    // write, and a list left by an earlier check cannot count as an offer.
    WorkFile::remove(AgentFolders::tempPath("Update.script"));
    WorkFile::remove(AgentFolders::tempPath("map.script"));
    QString sAgent = AgentSettings().getString("AGENT", "version");
    // An unset agent version is sent as "0".
    if (sAgent.isEmpty())
        sAgent = "0";
    const Worker::DEVINFO& info = m_device.devInfo;
    const bool bSerial = isSerialFamily();
    // For the serial family, image and application go out as "0" whatever the device reports;
    // other families send sFirmware and sAppVer.
    const QString sRequest = JsonHelper::fill(DEVICE_REQUEST, {info.sSkuID, info.sUUID, info.sHWName, m_sUser,
                                                               bSerial ? "0" : info.sFirmware,
                                                               bSerial ? "0" : info.sAppVer, sAgent});
    m_pCtrl->checkDeviceUpdate(sRequest, false);
}

void CheckUpdateDialog::checkMapUpdate()
{
    if (isSerialFamily())
        return;
    writeLog(1, "[%s][checkMapUpdate]", qUtf8Printable(logName()));
    const Worker::DEVINFO& info = m_device.devInfo;
    // The answer returns to slotActionFinish as MAP_CHECKSUCCESS, MAP_CHECKERROR or
    // MAP_REQUESTERROR.
    m_pCtrl->docheckFreeMapUpdate(
        JsonHelper::fill(MAP_REQUEST, {info.sHWName, info.sSkuID, info.sUUID, info.sBmVer, info.sTaVer,
                                       info.sOsmVer, info.sCountryVer}),
        false);
}

bool CheckUpdateDialog::checkHistoryUpdate()
{
    const bool bFree = m_eVariant == VARIANT_FREE;
    if (bFree)
        writeLog(1, "[CheckFreeUpdateDialog][checkHistoryUpdate]enter");
    // Returns true in every case, also when the serial family sends no request.
    if (isSerialFamily())
        return true;
    const Worker::DEVINFO& info = m_device.devInfo;
    m_pCtrl->docheckFreeMapUpdate(JsonHelper::fill(HISTORY_REQUEST, {info.sHWName, info.sSkuID, info.sUUID}),
                                  false);
    if (bFree)
        writeLog(1, "[CheckFreeUpdateDialog][checkHistoryUpdate]end");
    return true;
}

// Keeps each row whose first field is not AGENT, and rewrites the file only when a row was
// dropped. For example, rows AGENT, FW, APP leave FW and APP with *pEmptied false, while a lone
// AGENT row leaves nothing and sets *pEmptied true. Returns false only when the rewrite fails.
bool CheckUpdateDialog::dropAgentRows(bool* pEmptied)
{
    const QString sPath = AgentFolders::tempPath("Update.script");
    QList<WorkFile::Row> rows;
    WorkFile::readRows(sPath, &rows);
    QList<WorkFile::Row> kept;
    for (const WorkFile::Row& row : rows) {
        if (row.value(0) != "AGENT")
            kept.append(row);
    }
    *pEmptied = kept.isEmpty();
    if (kept.size() == rows.size())
        return true;
    return WorkFile::writeRows(sPath, kept);
}

CheckUpdateDialog::Listing CheckUpdateDialog::checkUpdateAvailable()
{
    const QString sName = logName();
    QList<WorkFile::Row> rows;
    // A file that cannot be read counts the same as an empty one: no device rows.
    bool bDeviceRows = WorkFile::readRows(AgentFolders::tempPath("Update.script"), &rows) && !rows.isEmpty();
    // Recovering, only the device's own rows count; if dropping the agent rows empties the list,
    // the check falls through to map.script.
    if (bDeviceRows && m_bRecover) {
        bool bEmptied = false;
        if (!dropAgentRows(&bEmptied)) {
            writeLog(1, "[%s][checkUpdateAvailable] the agent rows could not be removed",
                     qUtf8Printable(sName));
            // A list that still held agent rows would feed them to the install, so the check ends
            // as a failed device update instead.
            return LIST_UNUSABLE;
        }
        bDeviceRows = !bEmptied;
    }
    // Device rows win: map.script is not read when Update.script still lists something.
    if (bDeviceRows) {
        writeLog(1, "[%s][checkUpdateAvailable]Have device update", qUtf8Printable(sName));
        return LISTED;
    }
    if (!WorkFile::readRows(AgentFolders::tempPath("map.script"), &rows))
        return NOTHING_LISTED;
    writeLog(1, "[%s][checkUpdateAvailable]Have map update", qUtf8Printable(sName));
    return rows.isEmpty() ? NOTHING_LISTED : LISTED;
}

void CheckUpdateDialog::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    // A failed request of the map page or of the sign-in's lists is theirs, not this check's.
    if (m_bDone || !m_pCtrl->isUpdateDialogResult())
        return;
    writeLog(1, "[%s][slotActionFinish]status %d", qUtf8Printable(logName()), int(status));
    switch (status) {
    case DEVICE_CHECKSUCCESS:
        deviceChecked();
        break;
    case MAP_CHECKSUCCESS:
        listChecked();
        break;
    case DEVICE_CHECKERROR:
        // The result's disk or folder cause comes first, else the device message; folderIn
        // supplies the folder that a MSG_FOLDER box names.
        showMsg(failureMessage(sResult, MSG_DEVICE), FolderFailure::folderIn(sResult));
        break;
    case MAP_CHECKERROR:
        // The controller has told the computer's disk or the folder already: no second box.
        showMsg(DiskFailure::isCause(sResult) || FolderFailure::isCause(sResult) ? MSG_CAUSE_TOLD
                                                                                 : MSG_DEVICE);
        break;
    case DEVICE_REQUESTERROR:
    case MAP_REQUESTERROR:
        // A request that got no usable answer shows the connection box with the controller's error
        // code, unless the result names the disk or a folder.
        showMsg(failureMessage(sResult, MSG_CONNECTION), FolderFailure::folderIn(sResult));
        break;
    // Any other status leaves the check running, waiting for one of the statuses above.
    default:
        break;
    }
}

// The device list is in. The serial family has no map check: its list is the whole answer. The drive
// family's agent update comes first; recovering, or in the free variant, the maps follow directly.
void CheckUpdateDialog::deviceChecked()
{
    if (isSerialFamily()) {
        listChecked();
        return;
    }
    // Only a plain, non-recovering check offers the agent update here; that offer ends the check,
    // so no map request is sent.
    if (!m_bRecover && m_eVariant == VARIANT_CHECK && m_pCtrl->checkWendoAgentUpdateAvailable()) {
        openFollowUp(AGENT_OFFER);
        return;
    }
    // The map answer comes back as MAP_CHECKSUCCESS and leads to listChecked.
    checkMapUpdate();
}

// Everything is in: the lists decide. The controller reports a serial device's check as 81, so the agent
// row is asked for here too.
void CheckUpdateDialog::listChecked()
{
    switch (checkUpdateAvailable()) {
    case NOTHING_LISTED:
        showMsg(MSG_UP_TO_DATE);
        return;
    case LIST_UNUSABLE:
        // Reached only when recovering and the agent rows could not be removed.
        showMsg(MSG_DEVICE);
        return;
    case LISTED:
        break;
    }
    // Recovering always installs. Otherwise only a serial check offers the agent update ahead of
    // the device's, and everything else offers the device update. For example, a drive-family
    // check that found only map rows ends in DEVICE_OFFER.
    if (m_bRecover)
        openFollowUp(RECOVER_INSTALL);
    else if (m_eVariant == VARIANT_CHECK && isSerialFamily() && m_pCtrl->checkWendoAgentUpdateAvailable())
        openFollowUp(AGENT_OFFER);
    else
        openFollowUp(DEVICE_OFFER);
}

void CheckUpdateDialog::openFollowUp(FollowUp eFollowUp)
{
    writeLog(1, "[%s][slotActionFinish] follow-up %d", qUtf8Printable(logName()), int(eFollowUp));
    // accept() only sets the result and hides the window; this dialog's exec() returns after the
    // nested dialog below has closed, and endCheck keeps results from reaching it meanwhile.
    endCheck();
    accept();
    PageLoops::Scope scope(this);
    switch (eFollowUp) {
    case AGENT_OFFER: {
        // The offers get no parent because this dialog is already hidden.
        UpdateAvailableDialog dialog(nullptr);
        dialog.exec();
        break;
    }
    case DEVICE_OFFER: {
        NewUpdateAvailableDialog dialog(false, m_bOfferBackup, nullptr);
        dialog.exec();
        break;
    }
    case RECOVER_INSTALL:
        DialogOpener::instance()->runInstall(true, false);
        break;
    }
}

// The failure's own cause when the result names one (the disk, a folder of the agent's), else eOther.
CheckUpdateDialog::Message CheckUpdateDialog::failureMessage(const QString& sResult, Message eOther)
{
    // Disk is tested before folder, so a result naming both counts as MSG_DISK.
    if (DiskFailure::isCause(sResult))
        return MSG_DISK;
    if (FolderFailure::isCause(sResult))
        return MSG_FOLDER;
    return eOther;
}

void CheckUpdateDialog::showMsg(Message kind, const QString& sFolder)
{
    writeLog(1, "[%s][showMsg] type %d", qUtf8Printable(logName()), int(kind));
    // The check ends and the window hides before any box, so the box stands alone and no answer
    // arriving while it is open reaches this dialog.
    endCheck();
    hide();
    QString sTitle = QObject::tr("Updates");
    QString sText;
    QString sCode;
    QString sError;
    switch (kind) {
    case MSG_CONNECTION:
        sCode = m_pCtrl->takeErrorCode();
        sError = m_pCtrl->takeErrorString();
        sTitle = ConnectionFailure::title();
        sText = ConnectionFailure::text(m_pCtrl->isQuorvane());
        // A non-empty code is appended in parentheses: code 12 turns the text into "<text>(12)".
        if (!sCode.isEmpty())
            sText = QString("%1(%2)").arg(sText, sCode);
        break;
    case MSG_UP_TO_DATE:
        sText = QObject::tr("The device's software is up-to-date.");
        break;
    case MSG_DISK:
    case MSG_FOLDER:
    // No text is needed: DiskFailure or FolderFailure tells these below, or the controller already
    // has.
    case MSG_CAUSE_TOLD:
        break;
    case MSG_DEVICE:
        sText = QObject::tr("Update failed. Please ensure that your %1 is still connected to your computer. "
                            "If this problem persists, contact Zeq support.")
                    .arg(m_device.devInfo.sHWName);
        break;
    }
    {
        PageLoops::Scope scope(this);
        if (kind == MSG_DISK)
            DiskFailure::tellAction(sTitle);
        else if (kind == MSG_FOLDER)
            FolderFailure::tell(sTitle, sFolder);
        else if (kind == MSG_CAUSE_TOLD && DiskFailure::isOpen())
            DiskFailure::tellAction(sTitle); // the controller's box was folded into the open one
        else if (kind != MSG_CAUSE_TOLD)
            Notifier::instance()->showMessage(sTitle, sText);
    }
    // Logged once the box call has returned, using the code and string taken above.
    if (kind == MSG_CONNECTION)
        writeLog(1, "[%s][showMsg] errCode %s ErrString %s", qUtf8Printable(logName()),
                 sCode.toLatin1().constData(), sError.toLatin1().constData());
    // Closes the hidden dialog so that the caller's exec() returns.
    accept();
}

void CheckUpdateDialog::slotStop()
{
    if (m_bDone)
        return;
    writeLog(1, "[%s][slotStop]", qUtf8Printable(logName()));
    endCheck();
    // endCheck runs first, so anything the controller reports while stopping is ignored.
    m_pCtrl->terminateCheckUpdate();
    accept();
}

// A device that comes or goes ends the check: its map check would otherwise answer for another device.
void CheckUpdateDialog::slotdevRefresh(bool bArrival)
{
    if (m_bDone)
        return;
    writeLog(1, "[%s][slotdevRefresh] arrival %d", qUtf8Printable(logName()), int(bArrival));
    endCheck();
    m_pCtrl->terminateCheckUpdate();
    accept();
}

// Every ending path calls this before it opens a box or a nested dialog: m_bDone stops the posted
// request and the slots, and the disconnect stops new signals.
void CheckUpdateDialog::endCheck()
{
    m_bDone = true;
    disconnect(m_pCtrl, nullptr, this, nullptr);
}
