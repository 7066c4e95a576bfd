#include "core/AgentSettings.h"
#include "core/AgentTiming.h"
#include "core/DiskFailure.h"
#include "support/SettingsFixture.h"
#include "support/SmallVolume.h"
#include "ui/pages/SettingWidget.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

// The sync choices saved from the Settings page on a disk that takes no file, by clicks on the real page,
// with the real controller and the sharing service on a local server: the save ends with a box of its own
// that names the disk, also when another disk box stands open at that moment.
class TestSaveCauses : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fullDiskSaveUnderAnotherDiskBox();

private:
    QStringList boxes();

    SettingsFixture m_fixture;
};

void TestSaveCauses::init()
{
    QVERIFY(m_fixture.reset());
}

void TestSaveCauses::cleanup()
{
    m_fixture.notifier().m_whileOpen = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList TestSaveCauses::boxes()
{
    QStringList lst;
    for (const RecordingNotifier::Notice& notice : m_fixture.notifier().m_notices) {
        if (!notice.bBalloon)
            lst << notice.sTitle + "|" + notice.sText;
    }
    return lst;
}

// The sync's disk box stands open (another page's failure on the same disk) while the rider's save fails
// to store the choices: once that box is closed, the save's own box follows.
void TestSaveCauses::fullDiskSaveUnderAnotherDiskBox()
{
    const int nHeard = m_fixture.heard(ENUMDEV_SUCCESS);
    std::unique_ptr<SettingWidget> pPage(new SettingWidget(nullptr));
    pPage->setBasicOnly(0);
    pPage->show();
    QVERIFY(m_fixture.waitHeard(ENUMDEV_SUCCESS, nHeard + 1));
    QCoreApplication::processEvents();
    QRadioButton* pKept = pPage->findChild<QRadioButton*>("radioBtn_kept");
    QVERIFY(pKept);
    QTest::mouseClick(pKept, Qt::LeftButton);

    SmallVolume volume(SmallVolume::TMPFS, m_fixture.ui().m_folders.dataDir());
    QString sWhy;
    if (!volume.mount(&sWhy))
        QSKIP(qPrintable("no volume can be mounted here: " + sWhy));
    QVERIFY2(volume.fillLeaving(0, &sWhy), qPrintable(sWhy));
    m_fixture.notifier().m_notices.clear();

    bool bOpened = false;
    int nBoxesWhileOpen = -1;
    m_fixture.notifier().m_whileOpen = [&] {
        if (bOpened)
            return;
        bOpened = true;
        QTest::mouseClick(pPage->findChild<QPushButton*>("btn_Save"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(DiskFailure::waiting(), 1, 20000);
        nBoxesWhileOpen = boxes().size();
    };
    DiskFailure::tell("ZeqShare synchronisation");

    QCOMPARE(nBoxesWhileOpen, 1);
    QCOMPARE(boxes(), QStringList({"ZeqShare synchronisation|" + DiskFailure::text(),
                                   "Settings|" + DiskFailure::text()}));
    QCOMPARE(m_fixture.calls("setCustomerSetting").size(), 1);
    QVERIFY(volume.makeRoom());
    QVERIFY(AgentSettings().sync());
}

QTEST_MAIN(TestSaveCauses)
#include "tst_savecauses.moc"
