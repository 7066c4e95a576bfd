#include "platform/Platform.h"
#include "support/FakeDesktopNotifications.h"
#include "ui/main/Balloons.h"
#include "ui/main/WidgetNotifier.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>

#include <functional>

// The program's boxes once the agent ends by an end signal (a logout, a closed terminal), when nobody is
// there to click: a box open at the signal closes with its safe answer, one asked for afterwards opens not
// at all, and what a box tells goes to a desktop notice instead. Without the signal (an Exit the rider chose
// in the tray) a box waits for its answer as ever.
class TestEndWithoutBoxes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void boxAtTheEnd_data();
    void boxAtTheEnd();

private:
    // Runs ask() with the end signal told when the box it opens is on show (bBeforeBox: before it is
    // asked); gives what ask() returned, or -1 when a box it opened had to be closed by the test (it
    // waited for a click). *pbShown: whether a box showed.
    int ask(const std::function<int()>& ask, bool bEnd, bool bBeforeBox, bool* pbShown);

    std::unique_ptr<PlatformOverride> m_pPlatform;
    QPointer<FakeDesktopNotifications> m_pDesktop;
    std::unique_ptr<Balloons> m_pBalloons;
    std::unique_ptr<WidgetNotifier> m_pNotifier;
};

void TestEndWithoutBoxes::init()
{
    m_pPlatform.reset(new PlatformOverride);
    m_pPlatform->setDesktopNotifications([this] {
        auto pDesktop = std::make_unique<FakeDesktopNotifications>();
        m_pDesktop = pDesktop.get();
        return pDesktop;
    });
    // No tray: the balloons are the desktop's notices, which the fake records.
    m_pBalloons.reset(new Balloons(nullptr));
    m_pNotifier.reset(new WidgetNotifier);
    m_pNotifier->setBalloons(m_pBalloons.get());
}

void TestEndWithoutBoxes::cleanup()
{
    m_pNotifier.reset();
    m_pBalloons.reset();
    m_pPlatform.reset();
}

int TestEndWithoutBoxes::ask(const std::function<int()>& ask, bool bEnd, bool bBeforeBox, bool* pbShown)
{
    *pbShown = false;
    if (bEnd && bBeforeBox)
        m_pNotifier->endWithoutBoxes();
    bool bClosedByTest = false;
    // Looks for the box from inside its loop; the signal's end, or else the test, closes it. A call that
    // opens no box returns before this runs, and the timer goes with the guard.
    QObject guard;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &guard, [&] {
        QMessageBox* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!pBox || !QTest::qWaitForWindowExposed(pBox))
            return;
        poll.stop();
        *pbShown = true;
        if (bEnd)
            m_pNotifier->endWithoutBoxes();
        // Still open: it waits for the rider.
        bClosedByTest = pBox->isVisible();
        if (bClosedByTest)
            pBox->done(0);
    });
    poll.start(10);
    const int nAnswer = ask();
    return bClosedByTest ? -1 : nAnswer;
}

void TestEndWithoutBoxes::boxAtTheEnd_data()
{
    QTest::addColumn<int>("nButtons");
    QTest::addColumn<bool>("bCheckBox");
    QTest::addColumn<bool>("bEnd");
    QTest::addColumn<bool>("bBeforeBox");
    QTest::addColumn<bool>("bShown");
    QTest::addColumn<int>("nAnswer");
    QTest::addColumn<QString>("sNotice");
    const int nOk = Notifier::OK;
    const int nYesNo = Notifier::YES | Notifier::NO;
    const int nOkCancel = Notifier::OK | Notifier::CANCEL;
    const QString sResult = "Updates|Update successfully.";
    QTest::newRow("result box open at the signal") << nOk << false << true << false << true << nOk << sResult;
    QTest::newRow("result box after the signal") << nOk << false << true << true << false << nOk << sResult;
    QTest::newRow("question open at the signal")
        << nYesNo << false << true << false << true << int(Notifier::NO) << QString();
    QTest::newRow("question after the signal")
        << nOkCancel << false << true << true << false << int(Notifier::CANCEL) << QString();
    QTest::newRow("check box question open at the signal")
        << nYesNo << true << true << false << true << int(Notifier::NO) << QString();
    QTest::newRow("check box question after the signal")
        << nYesNo << true << true << true << false << int(Notifier::NO) << QString();
    // The rider's own Exit from the tray: the box waits for a click, and nothing else tells the result.
    QTest::newRow("no end signal") << nOk << false << false << false << true << -1 << QString();
}

void TestEndWithoutBoxes::boxAtTheEnd()
{
    QFETCH(int, nButtons);
    QFETCH(bool, bCheckBox);
    QFETCH(bool, bEnd);
    QFETCH(bool, bBeforeBox);
    QFETCH(bool, bShown);
    QFETCH(int, nAnswer);
    QFETCH(QString, sNotice);
    bool bWasShown = false;
    bool bChecked = true;
    const int nGot = ask(
        [&] {
            if (bCheckBox)
                return m_pNotifier->askWithCheckBox("Settings", "Change it?", "Remember", &bChecked);
            return m_pNotifier->showMessage("Updates", "Update successfully.", nButtons);
        },
        bEnd, bBeforeBox, &bWasShown);

    QCOMPARE(bWasShown, bShown);
    QCOMPARE(nGot, nAnswer);
    QVERIFY(!QApplication::activeModalWidget());
    if (bCheckBox)
        QVERIFY(!bChecked);
    QStringList lstNotices;
    if (m_pDesktop) {
        for (const FakeDesktopNotifications::Notice& notice : m_pDesktop->m_notices)
            lstNotices << notice.sTitle + "|" + notice.sText;
    }
    QCOMPARE(lstNotices, sNotice.isEmpty() ? QStringList() : QStringList{sNotice});
}

QTEST_MAIN(TestEndWithoutBoxes)
#include "tst_endwithoutboxes.moc"
