#include "core/DiskFailure.h"
#include "support/RecordingNotifier.h"

#include <QtTest>

// The computer disk's box: one box for one cause, however many requests fail on the same disk meanwhile.
class TestDiskFailure : public QObject
{
    Q_OBJECT

private slots:
    void resultNamesTheCause_data();
    void resultNamesTheCause();
    void followUpsWhileTheBoxIsOpenAddNoBox();
    void aLaterActionIsToldAgain();
    void anActionEndingUnderAnOpenBoxHasItsOwnAfterIt();
    void anActionWithNoBoxOpenIsToldAtOnce();
};

void TestDiskFailure::resultNamesTheCause_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("disk");
    QTest::newRow("disk") << "disk" << true;
    QTest::newRow("the usual failure text") << "true" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("other case") << "Disk" << false;
}

void TestDiskFailure::resultNamesTheCause()
{
    QFETCH(QString, result);
    QFETCH(bool, disk);
    QCOMPARE(DiskFailure::isCause(result), disk);
}

// A page's next request and the check a result starts fail on the same full disk while the first box is
// still open (they run in its loop): they are logged, not boxed.
void TestDiskFailure::followUpsWhileTheBoxIsOpenAddNoBox()
{
    RecordingNotifier notifier;
    bool bSecondShown = true;
    bool bThirdShown = true;
    bool bNested = false;
    notifier.m_whileOpen = [&] {
        if (bNested)
            return;
        bNested = true;
        bSecondShown = DiskFailure::tell(QStringLiteral("Updates"));
        bThirdShown = DiskFailure::tell();
    };
    QVERIFY(DiskFailure::tell(QStringLiteral("ZeqShare synchronisation")));
    QCOMPARE(notifier.m_notices.size(), 1);
    QCOMPARE(notifier.m_notices.at(0).sTitle, QString("ZeqShare synchronisation"));
    QCOMPARE(notifier.m_notices.at(0).sText, DiskFailure::text());
    QVERIFY(!bSecondShown);
    QVERIFY(!bThirdShown);
}

// Once the box is closed, the rider's next action on a disk still full is told again: a failure never goes
// unseen.
void TestDiskFailure::aLaterActionIsToldAgain()
{
    RecordingNotifier notifier;
    QVERIFY(DiskFailure::tell());
    QVERIFY(DiskFailure::tell(QStringLiteral("Device backup")));
    QCOMPARE(notifier.m_notices.size(), 2);
    QCOMPARE(notifier.m_notices.at(0).sTitle, DiskFailure::title());
    QCOMPARE(notifier.m_notices.at(1).sTitle, QString("Device backup"));
}

// A backup and a save that fail on the same disk while the sync's box stands open (they end inside its
// loop): each gets a box of its own under its own title, once the open one has closed, in the order they
// ended; a follow-up meanwhile still adds none.
void TestDiskFailure::anActionEndingUnderAnOpenBoxHasItsOwnAfterIt()
{
    RecordingNotifier notifier;
    bool bNested = false;
    bool bBackupShownAtOnce = true;
    int nBoxesWhenBackupEnded = -1;
    notifier.m_whileOpen = [&] {
        if (bNested)
            return;
        bNested = true;
        nBoxesWhenBackupEnded = notifier.m_notices.size();
        bBackupShownAtOnce = DiskFailure::tellAction(QStringLiteral("Device backup"));
        DiskFailure::tell(QStringLiteral("Updates"));
        DiskFailure::tellAction(QStringLiteral("Settings"));
        QVERIFY(DiskFailure::isOpen());
    };
    QVERIFY(DiskFailure::tell(QStringLiteral("ZeqShare synchronisation")));
    QVERIFY(!bBackupShownAtOnce);
    QCOMPARE(nBoxesWhenBackupEnded, 1);
    QStringList lstTitles;
    for (const RecordingNotifier::Notice& notice : qAsConst(notifier.m_notices)) {
        lstTitles << notice.sTitle;
        QCOMPARE(notice.sText, DiskFailure::text());
    }
    QCOMPARE(lstTitles, QStringList({"ZeqShare synchronisation", "Device backup", "Settings"}));
    QVERIFY(!DiskFailure::isOpen());
}

void TestDiskFailure::anActionWithNoBoxOpenIsToldAtOnce()
{
    RecordingNotifier notifier;
    bool bOpenMeanwhile = false;
    notifier.m_whileOpen = [&] { bOpenMeanwhile = DiskFailure::isOpen(); };
    QVERIFY(DiskFailure::tellAction(QStringLiteral("Device restore")));
    QVERIFY(bOpenMeanwhile);
    QCOMPARE(notifier.m_notices.size(), 1);
    QCOMPARE(notifier.m_notices.at(0).sTitle, QString("Device restore"));
    QVERIFY(!DiskFailure::isOpen());
}

QTEST_GUILESS_MAIN(TestDiskFailure)
#include "tst_diskfailure.moc"
