#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentTiming.h"
#include "support/BackupDialogFixture.h"
#include "support/FakeArchivePrograms.h"
#include "support/LiveWorkers.h"
#include "support/RecordingDialogOpener.h"
#include "support/UiFixture.h"
#include "ui/main/ZeqAgentMainDialog.h"
#include "ui/pages/BackupRestoreDailog.h"
#include "ui/pages/DialogCloseGuard.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// One place knows that a job which must finish runs, and which dialog shows it: the dialog's close
// guard. On real widgets offscreen, with the real backup dialog and controller.
class TestJobThatMustFinish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void guardKnowsTheJob();
    void waitingLineGoesWithTheJob();
    void dialogGoneEndsTheWait();
    void backupIsAJobThatMustFinish();
    void automaticOfferWaitsForTheBackup();

private:
    UiFixture m_ui;
};

void TestJobThatMustFinish::initTestCase()
{
    AgentTiming::set(AgentTiming::BACKUP_PART_PAUSE, 0);
}

void TestJobThatMustFinish::cleanup()
{
    m_ui.m_platform.setArchiveProgram(QString());
    BackupDialogFixture::unplug();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(DialogCloseGuard::mustFinishJob(), static_cast<DialogCloseGuard*>(nullptr));
}

// A job that must finish refuses the dialog's close as a running one does; a running job alone (a check,
// a download) is no such job.
void TestJobThatMustFinish::guardKnowsTheJob()
{
    QDialog dialog;
    auto* pGuard = new DialogCloseGuard(&dialog);
    QSignalSpy ended(pGuard, &DialogCloseGuard::mustFinishEnded);
    pGuard->setJobRunning(true);
    QCOMPARE(DialogCloseGuard::mustFinishJob(), static_cast<DialogCloseGuard*>(nullptr));
    pGuard->setJobRunning(false);

    pGuard->setMustFinish(true);
    QCOMPARE(DialogCloseGuard::mustFinishJob(), pGuard);
    QCOMPARE(pGuard->dialog(), &dialog);
    QVERIFY(pGuard->isJobRunning());
    dialog.show();
    QVERIFY(!dialog.close());
    QVERIFY(dialog.isVisible());
    QCOMPARE(ended.count(), 0);

    pGuard->setMustFinish(false);
    QCOMPARE(DialogCloseGuard::mustFinishJob(), static_cast<DialogCloseGuard*>(nullptr));
    QCOMPARE(ended.count(), 1);
    QVERIFY(!pGuard->isJobRunning());
    QVERIFY(dialog.close());
}

// The line that says why something waits stands below what the dialog shows and goes with the job; a
// dialog placed by hand grows for it and gets its own size back.
void TestJobThatMustFinish::waitingLineGoesWithTheJob()
{
    QDialog dialog;
    dialog.resize(593, 115);
    auto* pGuard = new DialogCloseGuard(&dialog);
    pGuard->setMustFinish(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    pGuard->tellWaiting("first");
    pGuard->tellWaiting("second");
    const QList<QLabel*> lstLines = dialog.findChildren<QLabel*>("label_waiting");
    QCOMPARE(lstLines.size(), 1);
    QCOMPARE(lstLines.first()->text(), QString("second"));
    QVERIFY(lstLines.first()->isVisible());
    QVERIFY(lstLines.first()->geometry().top() >= 115);
    QTRY_VERIFY(dialog.height() >= lstLines.first()->geometry().bottom());
    QCOMPARE(dialog.width(), 593);

    pGuard->setMustFinish(false);
    QVERIFY(!dialog.findChild<QLabel*>("label_waiting"));
    QTRY_COMPARE(dialog.size(), QSize(593, 115));
}

// A dialog that goes while its job should still finish leaves nobody waiting for good.
void TestJobThatMustFinish::dialogGoneEndsTheWait()
{
    auto* pDialog = new QDialog;
    auto* pGuard = new DialogCloseGuard(pDialog);
    pGuard->setMustFinish(true);
    QSignalSpy ended(pGuard, &DialogCloseGuard::mustFinishEnded);
    delete pDialog;
    QCOMPARE(ended.count(), 1);
    QCOMPARE(DialogCloseGuard::mustFinishJob(), static_cast<DialogCloseGuard*>(nullptr));
}

// From its start until its result box has closed, a backup is the job that must finish; Cancel ends it.
void TestJobThatMustFinish::backupIsAJobThatMustFinish()
{
    BackupDialogFixture fixture;
    fixture.plug();
    FakeArchivePrograms programs;
    m_ui.m_platform.setArchiveProgram(programs.hanging());
    QStringList lstSteps;
    LiveWorkers workers;
    const int nResult = BackupDialogFixture::run(
        BackupRestoreDailog::MODE_BACKUP, false, false, [&](BackupRestoreDailog* pDialog) {
            const DialogCloseGuard* pJob = DialogCloseGuard::mustFinishJob();
            lstSteps << QString("job %1").arg(pJob && pJob->dialog() == pDialog);
            BackupDialogFixture::cancelButton(pDialog)->click();
            lstSteps << QString("after cancel %1").arg(DialogCloseGuard::mustFinishJob() != nullptr);
        });
    QVERIFY(workers.waitUntilNone());
    QCOMPARE(lstSteps, QStringList({"job 1", "after cancel 0"}));
    QCOMPARE(nResult, int(QDialog::Accepted));
}

// The automatic update check finds an update while a backup writes: no offer opens over the backup (from
// it a second backup or an install could start and cut the running one off).
void TestJobThatMustFinish::automaticOfferWaitsForTheBackup()
{
    RecordingDialogOpener opener;
    BackupDialogFixture fixture;
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    ZeqAgentMainDialog window;
    pCtrl->slotHandleResults(LOGIN_SUCCESS, "S1");
    fixture.plug();
    UiFixture::setValue(BackupDialogFixture::uuid(), "update", "true");
    window.show();
    FakeArchivePrograms programs;
    m_ui.m_platform.setArchiveProgram(programs.hanging());
    QStringList lstOffers;
    LiveWorkers workers;
    BackupDialogFixture::run(
        BackupRestoreDailog::MODE_BACKUP, false, false, [&](BackupRestoreDailog* pDialog) {
            // An offer that opened anyway shows up here, in its own loop, and is closed again.
            QTimer::singleShot(0, [&lstOffers] {
                QWidget* pModal = QApplication::activeModalWidget();
                const QString sName = pModal ? pModal->accessibleName() : QString("none");
                lstOffers << sName;
                if (sName == "NewUpdateAvailableDialog")
                    static_cast<QDialog*>(pModal)->reject();
            });
            pCtrl->slotHandleResults(MAP_CHECKSUCCESS, "AutoCheck");
            QCoreApplication::processEvents();
            lstOffers << QString("backup %1").arg(QApplication::activeModalWidget() == pDialog);
            BackupDialogFixture::cancelButton(pDialog)->click();
        });
    QVERIFY(workers.waitUntilNone());
    QCOMPARE(lstOffers, QStringList({"", "backup 1"}));
    UiFixture::setValue(BackupDialogFixture::uuid(), "update", "false");
    pCtrl->slotHandleResults(LOGOUT_SUCCESS, QString());
}

QTEST_MAIN(TestJobThatMustFinish)
#include "tst_jobthatmustfinish.moc"
