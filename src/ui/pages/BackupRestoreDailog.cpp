#include "BackupRestoreDailog.h"

#include "DialogCloseGuard.h"
#include "PageLoops.h"
#include "backup/BackupFiles.h"
#include "backup/BackupJobStart.h"
#include "backup/DeviceStep.h"
#include "backup/RestoreLeftovers.h"
#include "controller/DeviceWriteHold.h"
#include "controller/DialogOpener.h"
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentTiming.h"
#include "core/DebugLog.h"
#include "core/DeviceSilence.h"
#include "core/DiskFailure.h"
#include "core/FolderFailure.h"
#include "core/Notifier.h"
#include "ui_BackupRestoreDailog.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <memory>

BackupRestoreDailog::BackupRestoreDailog(int nMode, bool bInstallAfterBackup, bool bRecover, QWidget* parent)
    : QDialog(parent), ui(new Ui_BacukupRestoreDailog), m_pCtrl(ZeqAgentCtrlMgr::getInstance()),
      m_bInstallAfterBackup(bInstallAfterBackup), m_bRecover(bRecover), m_nMode(nMode),
      m_pCloseGuard(new DialogCloseGuard(this)), m_pWriteHold(new DeviceWriteHold(this))
{
    writeLog(1, "[BackupRestoreDailog][BackupRestoreDailog][Entry] mode %d", nMode);
    ui->setupUi(this);
    // The background picture lies under the texts and the bar.
    ui->label->lower();
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    ui->btn_cancel->setVisible(m_nMode == MODE_BACKUP); // a restore cannot be cancelled
    connect(ui->btn_cancel, &QPushButton::clicked, this, &BackupRestoreDailog::slotStop);
    connect(m_pCtrl, &ZeqAgentCtrlMgr::actionFinish, this, &BackupRestoreDailog::slotActionFinish);
    // Whatever road opened it (the page, the offer's backup before an install): a device being written is
    // neither backed up (the archive would hold a half-written file) nor restored.
    const DeviceWriteGuard::Busy busy = m_pCtrl->deviceWriteBusy();
    if (busy != DeviceWriteGuard::FREE) {
        setWindowTitle(m_nMode == MODE_BACKUP ? QObject::tr("Backup") : QObject::tr("Restore"));
        refuseBusy(busy);
        return;
    }
    if (m_nMode == MODE_BACKUP) {
        setWindowTitle(QObject::tr("Backup"));
        doBackup();
    } else {
        setWindowTitle(QObject::tr("Restore"));
        restoreDev();
    }
    writeLog(1, "[BackupRestoreDailog][BackupRestoreDailog][End]");
}

BackupRestoreDailog::~BackupRestoreDailog()
{
    writeLog(1, "[BackupRestoreDailog][~BackupRestoreDailog][Entry]");
    disconnect(m_pCtrl, nullptr, this, nullptr);
    // A job may never outlive its dialog: its files are about to be cleaned up.
    if (m_bJobRunning)
        m_pCtrl->terminateBackup();
    removeTemporaryFiles();
    delete ui;
    writeLog(1, "[BackupRestoreDailog][~BackupRestoreDailog][End]");
}

bool BackupRestoreDailog::takeDevice()
{
    const Worker::DEVINFOEX& device = m_pCtrl->currentDevice();
    m_sUUID = device.devInfo.sUUID;
    m_sHWName = device.devInfo.sHWName;
    m_lstDrive = device.lstDrive;
    if (!m_pCtrl->isDevicePresent() || m_pCtrl->deviceFamily() != Worker::FAMILY_DRIVE) {
        writeLog(1, "[BackupRestoreDailog][takeDevice] no drive-family device present");
        return false;
    }
    return true;
}

void BackupRestoreDailog::doBackup()
{
    writeLog(1, "[BackupRestoreDailog][doBackup][Entry]");
    ui->label_info->setText(QObject::tr("Back up in progress... Please do not disconnect your device."));
    if (!takeDevice()) {
        refuseStart();
        writeLog(1, "[BackupRestoreDailog][doBackup][End] refused");
        return;
    }
    // What a failed or cancelled start staged is removed with the rest.
    m_sSysArchive = BackupFiles::systemArchive(m_sUUID);
    m_sDataArchive = BackupFiles::dataArchive(m_sUUID);
    readDeviceThenStart();
    writeLog(1, "[BackupRestoreDailog][doBackup][End]");
}

void BackupRestoreDailog::restoreDev()
{
    writeLog(1, "[BackupRestoreDailog][restoreDev][Entry]");
    ui->label_info->setText(QObject::tr("Restoring... Please do not disconnect your device."));
    if (!takeDevice()) {
        refuseStart();
        writeLog(1, "[BackupRestoreDailog][restoreDev][End] refused");
        return;
    }
    readDeviceThenStart();
    writeLog(1, "[BackupRestoreDailog][restoreDev][End]");
}

// The device is read off the window's thread; the job starts from the queued answer. It must finish from
// now on: an Exit chosen meanwhile follows its end, a silent device's box included.
void BackupRestoreDailog::readDeviceThenStart()
{
    writeLog(1, "[BackupRestoreDailog][readDeviceThenStart][Entry]");
    startJob();
    // The answer is the call's own: the call may outlive this dialog.
    auto pParam = std::make_shared<QString>();
    auto pUsable = std::make_shared<bool>(false);
    DeviceStep::start(
        m_lstDrive,
        [pParam, pUsable, nMode = m_nMode, sUUID = m_sUUID, lstDrive = m_lstDrive] {
            *pUsable = BackupJobStart::read(nMode, sUUID, lstDrive, pParam.get());
        },
        this,
        [this, pParam, pUsable](DeviceStep::Outcome outcome) {
            // Unanswered, the call may still write its answer: it is not read.
            if (outcome == DeviceStep::ANSWERED)
                startRead(true, *pUsable, *pParam);
            else
                startRead(false, false, QString());
        });
}

void BackupRestoreDailog::startRead(bool bAnswered, bool bUsable, const QString& sParam)
{
    writeLog(1, "[BackupRestoreDailog][startRead][Entry] answered %d usable %d", int(bAnswered),
             int(bUsable));
    // Cancelled meanwhile: the late answer is dropped.
    if (m_bFinished)
        return;
    if (!bAnswered || !bUsable) {
        m_bFinished = true;
        const bool bBackup = m_nMode == MODE_BACKUP;
        if (bBackup)
            removeTemporaryFiles();
        showResult(!bAnswered ? (bBackup ? BACKUP_SILENT : RESTORE_SILENT)
                              : (bBackup ? BACKUP_FAILED : RESTORE_FAILED));
        return;
    }
    m_bJobRunning = true;
    if (m_nMode == MODE_BACKUP)
        m_pCtrl->backupDev(sParam);
    else
        m_pCtrl->restoreDev(sParam);
    writeLog(1, "[BackupRestoreDailog][startRead][End]");
}

void BackupRestoreDailog::refuseStart()
{
    m_bFinished = true;
    const Result result = m_nMode == MODE_BACKUP ? BACKUP_FAILED : RESTORE_FAILED;
    // The caller runs exec() after the constructor: the box shows from inside that loop, which the
    // dialog's accept() then ends.
    QMetaObject::invokeMethod(
        this, [this, result] { showResult(result); }, Qt::QueuedConnection);
}

void BackupRestoreDailog::refuseBusy(DeviceWriteGuard::Busy busy)
{
    writeLog(1, "[BackupRestoreDailog][refuseBusy] the device is being written (%d)", int(busy));
    m_bFinished = true;
    // As refuseStart: the box shows from inside the caller's exec().
    QMetaObject::invokeMethod(
        this, [this, busy] { showRefusal(m_pCtrl->deviceWriteRefusal(busy)); }, Qt::QueuedConnection);
}

void BackupRestoreDailog::showRefusal(const QString& sText)
{
    hide();
    QPointer<BackupRestoreDailog> self(this);
    {
        PageLoops::Scope scope(this);
        Notifier::instance()->showMessage(m_nMode == MODE_BACKUP ? QObject::tr("Device backup")
                                                                 : QObject::tr("Device restore"),
                                          sText, Notifier::OK, Notifier::PLAIN_TEXT);
    }
    if (!self || PageLoops::isRetired(this))
        return;
    endJob();
    accept();
}

bool BackupRestoreDailog::isFinalStatus(ACTION_STATUS status) const
{
    if (m_nMode == MODE_BACKUP)
        return status == BACKUP_SUCCESS || status == BACKUP_FAIL;
    return status == RESTORE_SUCCESS || status == RESTORE_FAIL;
}

void BackupRestoreDailog::slotActionFinish(ACTION_STATUS status, QString sResult)
{
    if (m_bFinished)
        return;
    writeLog(1, "[BackupRestoreDailog][slotActionFinish] status %d", int(status));
    const bool bProgress = (m_nMode == MODE_BACKUP && status == BACKUP_PROCESS) ||
                           (m_nMode == MODE_RESTORE && status == RESTORE_PROCESS);
    if (bProgress) {
        bool bNumber = false;
        const int nValue = sResult.toInt(&bNumber);
        if (bNumber)
            ui->progressBar->setValue(qBound(0, nValue, 100));
        return;
    }
    if (!isFinalStatus(status))
        return;
    m_bFinished = true;
    m_bJobRunning = false; // the controller has let the worker go
    m_pWriteHold->release();
    // The result is shown from a queued call: the other windows hear this status without waiting for
    // the box or the pause.
    QMetaObject::invokeMethod(
        this, [this, status, sResult] { handleFinal(status, sResult); }, Qt::QueuedConnection);
}

void BackupRestoreDailog::handleFinal(ACTION_STATUS status, const QString& sCause)
{
    // A folder of the agent's own that stood in the way is told with its place, not the device.
    const QString sFolder = FolderFailure::folderIn(sCause);
    writeLog(1, "[BackupRestoreDailog][handleFinal][Entry] status %d", int(status));
    switch (status) {
    case BACKUP_SUCCESS:
        finishBackup();
        break;
    case BACKUP_FAIL:
        removeTemporaryFiles();
        // The archive found no room on the computer: the device's cable is not to blame.
        showResult(DiskFailure::isCause(sCause)     ? BACKUP_NOROOM
                   : DeviceSilence::isCause(sCause) ? BACKUP_SILENT
                                                    : BACKUP_FAILED,
                   sFolder);
        break;
    case RESTORE_SUCCESS:
        finishRestore();
        break;
    default:
        // Another restore or its clean-up held the device: nothing was touched. The guard says whether
        // that holder is inside a drive that does not answer.
        if (RestoreLeftovers::isUnderWayCause(sCause))
            showRefusal(
                m_pCtrl->deviceWriteRefusal(m_pCtrl->deviceWriteBusy() == DeviceWriteGuard::RESTORE_SILENT
                                                ? DeviceWriteGuard::RESTORE_SILENT
                                                : DeviceWriteGuard::RESTORE_UNDER_WAY));
        else
            showResult(DeviceSilence::isCause(sCause) ? RESTORE_SILENT : RESTORE_FAILED, sFolder);
        break;
    }
}

void BackupRestoreDailog::finishBackup()
{
    // The controller has already put the new archives in place and written the date.
    if (!pauseWithFullBar())
        return;
    if (!m_bInstallAfterBackup) {
        showResult(BACKUP_DONE);
        return;
    }
    endJob();
    accept();
    QPointer<BackupRestoreDailog> self(this);
    {
        PageLoops::Scope scope(this);
        DialogOpener::instance()->runInstall(m_bRecover, false);
    }
    if (!self)
        return;
    writeLog(1, "[BackupRestoreDailog][finishBackup] the install dialog has closed");
}

void BackupRestoreDailog::finishRestore()
{
    // A restore that ended after its device left (or another one came) cannot be trusted as done.
    if (!isJobDevicePresent()) {
        showResult(RESTORE_FAILED);
        return;
    }
    if (pauseWithFullBar())
        showResult(RESTORE_DONE);
}

bool BackupRestoreDailog::isJobDevicePresent() const
{
    return m_pCtrl->isDevicePresent() && m_pCtrl->currentDevice().devInfo.sUUID == m_sUUID;
}

bool BackupRestoreDailog::pauseWithFullBar()
{
    ui->progressBar->setValue(100);
    QPointer<BackupRestoreDailog> self(this);
    {
        PageLoops::Scope scope(this);
        QEventLoop loop;
        QTimer::singleShot(AgentTiming::ms(AgentTiming::BACKUP_DONE_PAUSE), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return self && !PageLoops::isRetired(this);
}

void BackupRestoreDailog::showResult(Result result, const QString& sFolder)
{
    writeLog(1, "[BackupRestoreDailog][showResult][Entry] %d", int(result));
    const bool bBackup = result == BACKUP_DONE || result == BACKUP_FAILED || result == BACKUP_NOROOM ||
                         result == BACKUP_SILENT;
    const QString sTitle = bBackup ? QObject::tr("Device backup") : QObject::tr("Device restore");
    QString sText;
    switch (result) {
    case BACKUP_DONE:
        sText = QObject::tr("Backup completed successfully");
        break;
    case BACKUP_FAILED:
        sText =
            QObject::tr("Backup failed. Please ensure that your %1 is still connected to your computer. If "
                        "this problem persists, contact Zeq support.")
                .arg(m_sHWName);
        break;
    case BACKUP_NOROOM:
        sText = DiskFailure::text();
        break;
    case BACKUP_SILENT:
    case RESTORE_SILENT:
        sText = DeviceSilence::text(m_sHWName);
        break;
    case RESTORE_DONE:
        sText = QObject::tr("Restored successfully");
        break;
    case RESTORE_FAILED:
        sText =
            QObject::tr("Restore failed. Please ensure that your %1 is still connected to your computer. If "
                        "this problem persists, contact Zeq support.")
                .arg(m_sHWName);
        break;
    }
    hide();
    QPointer<BackupRestoreDailog> self(this);
    {
        PageLoops::Scope scope(this);
        if (result == BACKUP_NOROOM)
            DiskFailure::tellAction(sTitle);
        else if (!sFolder.isEmpty())
            FolderFailure::tell(sTitle, sFolder);
        else
            Notifier::instance()->showMessage(sTitle, sText, Notifier::OK, Notifier::PLAIN_TEXT);
    }
    if (!self || PageLoops::isRetired(this))
        return;
    endJob();
    accept();
    writeLog(1, "[BackupRestoreDailog][showResult][End]");
}

void BackupRestoreDailog::slotStop()
{
    writeLog(1, "[BackupRestoreDailog][slotStop][Entry]");
    // A result already on its way is the job's one end; Cancel then comes too late to change it.
    if (m_bFinished) {
        writeLog(1, "[BackupRestoreDailog][slotStop][End] the job has already ended");
        return;
    }
    m_bFinished = true;
    hide();
    // Returns once the worker has stopped its 7z; the stopped worker reports nothing more.
    m_pCtrl->terminateBackup();
    m_bJobRunning = false;
    removeTemporaryFiles();
    endJob();
    accept();
    writeLog(1, "[BackupRestoreDailog][slotStop][End]");
}

// From the first write to the end of its result box the job must finish: nothing the rider chooses in
// the tray's menu starts, stops or ends anything over it, and an Exit chosen meanwhile follows its end.
void BackupRestoreDailog::startJob()
{
    m_pCloseGuard->setJobRunning(true);
    m_pCloseGuard->setMustFinish(true);
    if (m_nMode == MODE_RESTORE)
        m_pWriteHold->take(DeviceWriteHold::RESTORE, m_sHWName);
}

void BackupRestoreDailog::endJob()
{
    m_pWriteHold->release();
    m_pCloseGuard->setMustFinish(false);
    m_pCloseGuard->setJobRunning(false);
}

void BackupRestoreDailog::removeTemporaryFiles()
{
    // Only what this dialog's backup made: a refused start or a restore leaves the folder alone.
    if (m_sSysArchive.isEmpty())
        return;
    BackupFiles::removeTemporaryFiles(m_sUUID);
}
