#pragma once

#include <QObject>
#include <QPointer>

class QDialog;
class QLabel;

// Takes every way of closing a dialog by hand away while its job runs: the title bar's close button,
// Escape and the window system's close request (Alt+F4, a taskbar's Close). A backup or an install
// that is cut off half way leaves the device in a worse state than either end, so while the job runs
// only the dialog itself ends it, by done(), accept() or reject() (close() is a close request too).
// Once the job has ended all of them work again.
//
// A job that writes to the device or to the computer's backup must finish: the guard of such a job is
// the one place that knows it runs (mustFinishJob()), so the tray's menu, Exit and Sign out ask here
// instead of guessing from the dialogs that are open, bring its dialog forward and say in it why they
// wait (tellWaiting()).
//
// The guard is a child of the dialog. It can be switched while the dialog runs modally: the title bar
// changes in place, without the hide that QWidget::setWindowFlags does (which would end exec()).
class DialogCloseGuard : public QObject
{
    Q_OBJECT

public:
    explicit DialogCloseGuard(QDialog* pDialog);
    ~DialogCloseGuard() override;

    void setJobRunning(bool bRunning);
    // True while closing by hand is refused: a job runs, or one that must finish.
    bool isJobRunning() const { return m_bRefusing; }

    // The job writes to the device or to the computer's backup now; closing is refused meanwhile too.
    void setMustFinish(bool bMustFinish);
    bool isMustFinish() const { return m_bMustFinish; }
    // The guard whose job must finish, or nullptr when none runs (one at most: nothing starts another).
    static DialogCloseGuard* mustFinishJob();

    QDialog* dialog() const { return m_pDialog; }
    // Brings the job's dialog to the front and shows sText in it, below what it shows of the job, until
    // the job that must finish has ended. No box: nothing runs a loop of its own over the job.
    void tellWaiting(const QString& sText);

signals:
    // The job that must finish has ended, or its dialog went while it ran.
    void mustFinishEnded();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    static bool isCloseRequest(QEvent* pEvent);
    void refuseClose(bool bRefuse);
    void applyCloseButton(bool bShown);
    void removeNote();

    // The guard is the dialog's child and never outlives it. The filter compares with the QObject
    // pointer only: it also sees the events of the dialog's destruction, when it is no QDialog anymore.
    QDialog* const m_pDialog;
    QObject* const m_pWatched;
    bool m_bJobRunning = false;
    bool m_bMustFinish = false;
    bool m_bRefusing = false;
    // The dialog's own hints before the job took them away, given back after it.
    bool m_bHadCloseButton = false;
    bool m_bHadCustomize = false;
    // The line that says why something waits, and the dialog's height before it was added.
    QPointer<QLabel> m_pNote;
    int m_nHeightBeforeNote = 0;
};
