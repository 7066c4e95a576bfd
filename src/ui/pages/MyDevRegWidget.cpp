/*
 * Fills the top box of the device page from the controller's current device record: the name line,
 * the registration button, and either the backup line with Backup and Restore or an orange notice.
 * refreshDevInfo() chooses what shows for a state. The controller's actionFinish broadcast then
 * re-enables the register button, updates the backup date and switches Backup and Restore on or
 * off. Backup and Restore each run a modal BackupRestoreDailog.
 */
#include "MyDevRegWidget.h"

#include "BackupRestoreDailog.h"
#include "ButtonFont.h"
#include "PageLoops.h"
#include "ScaledPictures.h"
#include "TextFit.h"
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentSettings.h"
#include "core/DebugLog.h"
#include "ui_MyDevRegWidget.h"

#include <QEvent>
#include <QPointer>

namespace
{
// An anchor without a target: it only colours the notice orange.
const char* const ORANGE_TEMPLATE = "<a style=\"color:#e76d25;text-decoration:none\">%1</a>";
// Backup line widths in pixels, set in refreshDevInfo(): 370 for state 0 and 700 for states 1 and
// 2.
const int BACKUP_LINE_WIDTH_REGISTERED = 370;
const int BACKUP_LINE_WIDTH_OTHER = 700;
} // namespace

MyDevRegWidget::MyDevRegWidget(QWidget* parent) : QWidget(parent), m_pCtrl(nullptr), ui(new Ui_MyDevRegWidget)
{
    writeLog(1, "[MyDevRegWidget][MyDevRegWidget][Entry]");
    ui->setupUi(this);
    ScaledPictures::shareLabels(this);
    m_pCtrl = ZeqAgentCtrlMgr::getInstance();
    const QFont font = ButtonFont::forLanguage(m_pCtrl->langCode());
    ui->btn_backup->setFont(font);
    ui->btn_registerinfo->setFont(font);
    ui->btn_restore->setFont(font);
    // Device names come from the device: never read as markup.
    ui->label_devinfo->setTextFormat(Qt::PlainText);
    // Taken before any notice can shrink the label's font; showPlainLine() puts it back, so a
    // shrunk notice font never carries over to the backup date.
    m_lineFont = ui->label_backup->font();

    connect(ui->btn_registerinfo, &QPushButton::clicked, this, &MyDevRegWidget::slotBtnRegisterInfo);
    // A string-based connect, because the parent's type is not known here; with no parent, no
    // connection for the click is made here.
    if (parent)
        connect(this, SIGNAL(emitBtnRegInfoClicked()), parent, SLOT(slotRegisterInfo()));
    connect(ui->btn_backup, &QPushButton::clicked, this, &MyDevRegWidget::backup);
    connect(ui->btn_restore, &QPushButton::clicked, this, &MyDevRegWidget::restore);
    connect(m_pCtrl, &ZeqAgentCtrlMgr::actionFinish, this, &MyDevRegWidget::slotActionFinish);
    // Repaints only after a first refresh: before it, m_nState is the default 0, which would show
    // the registered layout for a state never set.
    connect(m_pCtrl, &ZeqAgentCtrlMgr::earlierDeviceWriteChanged, this, [this] {
        if (m_bRefreshed)
            refreshDevInfo(m_nState);
    });

    // The family is read once, while the record pointer stays and is read afresh at every refresh.
    m_nDevType = m_pCtrl->deviceFamily();
    m_ppDevInfo = &m_pCtrl->currentDevice().devInfo;

    // Everything stays hidden until refreshDevInfo() picks the widgets for a state.
    ui->btn_backup->hide();
    ui->btn_restore->hide();
    ui->label_backup->hide();
    ui->btn_registerinfo->hide();
    writeLog(1, "[MyDevRegWidget][MyDevRegWidget][End]");
}

MyDevRegWidget::~MyDevRegWidget()
{
    delete ui;
}

void MyDevRegWidget::refreshDevInfo(int nState)
{
    writeLog(1, "[MyDevRegWidget][refreshDevInfo][Entry] state %d", nState);
    showDeviceLine();
    m_nState = nState;
    m_bRefreshed = true;
    QRect backupLine = ui->label_backup->geometry();
    // For example, state 1 gives 700 and state 0 gives 370.
    backupLine.setWidth(nState == 0 ? BACKUP_LINE_WIDTH_REGISTERED : BACKUP_LINE_WIDTH_OTHER);
    ui->label_backup->setGeometry(backupLine);
    showStateWidgets(nState);
    // This runs after showStateWidgets(), so the earlier-write notice replaces whatever the state
    // put in the backup line. The buttons keep the visibility the state gave them.
    const QString sEarlierWrite = m_pCtrl->deviceWritePageLine();
    if (!sEarlierWrite.isEmpty()) {
        writeLog(1, "[MyDevRegWidget][refreshDevInfo] %s", qUtf8Printable(sEarlierWrite));
        showNotice(sEarlierWrite);
    }
    writeLog(1, "[MyDevRegWidget][refreshDevInfo][End]");
}

void MyDevRegWidget::showDeviceLine()
{
    QString sName = m_ppDevInfo->sHWName;
    // Every occurrence is removed, not only a leading one. For example, "Zeq X1" shows as "X1 is
    // connected".
    sName.remove("Zeq ").remove("Quorvane ");
    ui->label_devinfo->setText(QString("%1 %2").arg(sName, QObject::tr("is connected")));
}

void MyDevRegWidget::showStateWidgets(int nState)
{
    switch (nState) {
    case 0:
        ui->btn_registerinfo->setText(QObject::tr("Register info"));
        ui->btn_registerinfo->show();
        // For other families in state 0, the backup line and the buttons are left as they were.
        if (m_nDevType == Worker::FAMILY_DRIVE)
            showBackupLine();
        break;
    case 1:
        ui->btn_registerinfo->setText(QObject::tr("Register"));
        ui->btn_registerinfo->show();
        showNotice(
            m_pCtrl->isQuorvane()
                ? QObject::tr("This device has not been registered. Please register your device to get "
                              "your History and Tracks synchronised with QuorvaneShare.")
                : QObject::tr("This device has not been registered. Please register your device to get "
                              "your History and Tracks synchronised with ZeqShare."));
        // Only state 0 offers Backup and Restore.
        ui->btn_backup->hide();
        ui->btn_restore->hide();
        break;
    case 2:
        ui->btn_registerinfo->hide();
        showNotice(QObject::tr("The connected device is not linked to the current account, but you can still "
                               "use the update function."));
        ui->btn_backup->hide();
        ui->btn_restore->hide();
        break;
    // An unknown state leaves every widget as it was.
    default:
        break;
    }
}

void MyDevRegWidget::showBackupLine()
{
    const QString sTime = backupTime();
    showPlainLine(sTime.isEmpty() ? QObject::tr("Back up your Wendo data")
                                  : QObject::tr("Last backup") + ": " + sTime);
    ui->btn_backup->show();
    // Without a stored backup time there is nothing to restore from, so only Backup shows.
    ui->btn_restore->setVisible(!sTime.isEmpty());
}

void MyDevRegWidget::showPlainLine(const QString& sText)
{
    ui->label_backup->setFont(m_lineFont);
    ui->label_backup->setTextFormat(Qt::PlainText);
    ui->label_backup->setText(sText);
    ui->label_backup->show();
}

// A notice is read whole: where it runs longer than the line's two rows, its font gets smaller.
void MyDevRegWidget::showNotice(const QString& sNotice)
{
    // The font is fitted to the label's content size for this text, so each notice is measured
    // from the original font.
    ui->label_backup->setFont(
        TextFit::wrappedFont(m_lineFont, ui->label_backup->contentsRect().size(), sNotice));
    ui->label_backup->setTextFormat(Qt::RichText);
    // The text is escaped so that characters in it are not read as markup inside the template's
    // anchor.
    ui->label_backup->setText(QString(ORANGE_TEMPLATE).arg(sNotice.toHtmlEscaped()));
    ui->label_backup->show();
}

QString MyDevRegWidget::backupTime() const
{
    AgentSettings settings;
    // The time is stored per device UUID; it is empty when this device was never backed up here.
    return settings.getDeviceString(m_ppDevInfo->sUUID, "backuptime");
}

void MyDevRegWidget::slotBtnRegisterInfo()
{
    writeLog(1, "[MyDevRegWidget][slotBtnRegisterInfo] state %d", m_nState);
    // One click, one registration request: the button comes back when the request fails.
    if (m_nState == 1)
        ui->btn_registerinfo->setEnabled(false);
    emit emitBtnRegInfoClicked();
}

void MyDevRegWidget::slotActionFinish(ACTION_STATUS status, QString)
{
    writeLog(1, "[MyDevRegWidget][slotActionFinish] status %d result", int(status));
    switch (status) {
    case DEVICE_REGERROR:
        ui->btn_registerinfo->setEnabled(true);
        break;
    case BACKUP_SUCCESS: {
        const QString sTime = backupTime();
        // An empty time leaves the line as it was.
        if (!sTime.isEmpty()) {
            showPlainLine(QObject::tr("Last backup") + ": " + sTime);
            ui->btn_restore->show();
        }
        break;
    }
    case BACKUP_BUTTONSENABLE:
    case BACKUP_BUTTONSDISABLE:
        // Both buttons follow the same status, so they are always on or off together.
        ui->btn_backup->setEnabled(status == BACKUP_BUTTONSENABLE);
        ui->btn_restore->setEnabled(status == BACKUP_BUTTONSENABLE);
        break;
    default:
        break;
    }
}

void MyDevRegWidget::backup()
{
    // 0 and 1 match BackupRestoreDailog's MODE_BACKUP and MODE_RESTORE.
    runBackupDialog(0);
}

void MyDevRegWidget::restore()
{
    runBackupDialog(1);
}

void MyDevRegWidget::runBackupDialog(int nMode)
{
    writeLog(1, "[MyDevRegWidget][runBackupDialog][Entry] mode %d", nMode);
    // A backup would archive a half-written file, a restore write beside the other write.
    if (m_pCtrl->refusesDeviceJob(nMode == 1 ? QObject::tr("Device restore") : QObject::tr("Device backup")))
        return;
    {
        // The scope ends after the dialog's destructor, so the check below sees the state after
        // the dialog has gone.
        PageLoops::Scope scope(this);
        // No install after the backup, no recover mode, and no parent window.
        BackupRestoreDailog dialog(nMode, false, false, nullptr);
        dialog.exec();
    }
    // The page may have been taken down while the dialog ran.
    if (PageLoops::isRetired(this))
        return;
    writeLog(1, "[MyDevRegWidget][runBackupDialog][End]");
}

void MyDevRegWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() resets the form's texts, and the refresh then puts back the translated
        // texts for the current state.
        ui->retranslateUi(this);
        refreshDevInfo(m_nState);
    }
}
