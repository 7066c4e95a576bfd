#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentFolders.h"
#include "core/AgentTiming.h"
#include "core/DiskFailure.h"
#include "core/FolderFailure.h"
#include "support/DialogDriver.h"
#include "support/SmallVolume.h"
#include "support/UiFixture.h"
#include "support/UpdateCheckFixture.h"
#include "ui/update/CheckUpdateDialog.h"
#include "ui/update/CheckWendoAgentUpdateDialog.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

// The update check the rider started, on the real dialogs, the real controller and the update and map
// services on a local server, on a computer whose disk takes no answer while another disk box stands open:
// the check still ends with a box of its own, once the open one has closed.
class TestCheckCauses : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fullDiskCheckUnderAnotherDiskBox_data();
    void fullDiskCheckUnderAnotherDiskBox();
    void listsToldByTheControllerUnderAnotherDiskBox();
    void blockedTempFolderIsTold_data();
    void blockedTempFolderIsTold();

private:
    QStringList notices() const;

    UiFixture m_ui;
    QScopedPointer<UpdateCheckFixture> m_pWorld;
};

void TestCheckCauses::init()
{
    m_ui.reset();
    m_pWorld.reset(new UpdateCheckFixture);
    QVERIFY(m_pWorld->isValid());
    AgentTiming::set(AgentTiming::NET_WATCHDOG, 30000);
}

void TestCheckCauses::cleanup()
{
    m_ui.m_notifier.m_whileOpen = nullptr;
    UpdateCheckFixture::unplug();
    ZeqAgentCtrlMgr::getInstance()->terminateAllWorker();
    m_pWorld.reset();
}

QStringList TestCheckCauses::notices() const
{
    QStringList lstNotices;
    for (const RecordingNotifier::Notice& notice : m_ui.m_notifier.m_notices)
        lstNotices << notice.sTitle + "|" + notice.sText;
    return lstNotices;
}

void TestCheckCauses::fullDiskCheckUnderAnotherDiskBox_data()
{
    QTest::addColumn<bool>("mapAnswer"); // the map service's answer is the one that finds no room
    QTest::addColumn<bool>("agentOnly"); // no device: the agent's own check ("Check for Updates")
    QTest::newRow("device check") << false << false;
    QTest::newRow("map check") << true << false;
    QTest::newRow("agent's own check") << false << true;
}

void TestCheckCauses::fullDiskCheckUnderAnotherDiskBox()
{
    QFETCH(bool, mapAnswer);
    QFETCH(bool, agentOnly);
    if (!agentOnly)
        m_pWorld->plug(Worker::FAMILY_DRIVE);
    const QByteArray padding = "<!--" + QByteArray(256 * 1024, 'x') + "-->";
    if (mapAnswer) {
        m_pWorld->m_update.answerUpdates({UpdateCheckFixture::package("IMAGE", "R2.0")});
        m_pWorld->m_maps.answer("ZeqMoreDeviceMapData",
                                FakeMapService::listDocument({{"BugFixMapUpdate", {}}}) + padding);
    } else {
        m_pWorld->m_update.answerUpdates({UpdateCheckFixture::package("IMAGE", "R2.0")}, padding);
    }
    SmallVolume volume(SmallVolume::TMPFS, AgentFolders::tempDir());
    QString sWhy;
    if (!volume.mount(&sWhy))
        QSKIP(qPrintable("no volume can be mounted here: " + sWhy));
    QVERIFY2(volume.fillLeaving(mapAnswer ? 6 : 0, &sWhy), qPrintable(sWhy));
    DialogDriver driver;
    bool bOpened = false;
    int nBoxesWhileOpen = -1;
    m_ui.m_notifier.m_whileOpen = [&] {
        if (bOpened)
            return;
        bOpened = true;
        // The rider's check runs and ends while the sync's box stands.
        if (agentOnly) {
            CheckWendoAgentUpdateDialog dialog(nullptr);
            dialog.exec();
        } else {
            CheckUpdateDialog dialog(false, false);
            dialog.exec();
        }
        nBoxesWhileOpen = m_ui.m_notifier.m_notices.size();
    };
    DiskFailure::tell("ZeqShare synchronisation");

    QCOMPARE(driver.shown(), QStringList{agentOnly ? "CheckWendoAgentUpdateDialog" : "CheckUpdateDialog"});
    QCOMPARE(nBoxesWhileOpen, 1);
    QCOMPARE(notices(), QStringList({"ZeqShare synchronisation|" + DiskFailure::text(),
                                     "Updates|" + DiskFailure::text()}));
}

// The map lists find no room while another disk box stands open: the controller's own disk box folds into
// the open one, so the check that waited for the lists tells the disk itself once that box has closed.
void TestCheckCauses::listsToldByTheControllerUnderAnotherDiskBox()
{
    m_pWorld->plug(Worker::FAMILY_DRIVE);
    m_pWorld->m_update.answerUpdates({UpdateCheckFixture::package("IMAGE", "R2.0")});
    m_pWorld->m_maps.answerKind("ZeqMoreDeviceMapData", FakeMapService::STALL);
    bool bOpened = false;
    int nBoxesWhileOpen = -1;
    m_ui.m_notifier.m_whileOpen = [&] {
        if (bOpened)
            return;
        bOpened = true;
        CheckUpdateDialog dialog(false, false);
        QTimer::singleShot(0, &dialog, [this] {
            // The map request is under way: the check waits for the lists.
            QVERIFY(m_pWorld->m_mapServer.waitForRequests(1));
            ZeqAgentCtrlMgr::getInstance()->slotHandleResults(MAP_CHECKERROR, DiskFailure::RESULT);
        });
        dialog.exec();
        nBoxesWhileOpen = m_ui.m_notifier.m_notices.size();
    };
    DiskFailure::tell("ZeqShare synchronisation");

    QCOMPARE(nBoxesWhileOpen, 1);
    QCOMPARE(notices(), QStringList({"ZeqShare synchronisation|" + DiskFailure::text(),
                                     "Updates|" + DiskFailure::text()}));
}

void TestCheckCauses::blockedTempFolderIsTold_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::newRow("a file at temp") << false;
    QTest::newRow("a FIFO at temp") << true;
}

// Something that is no folder stands where the check's answers go: no request can leave, and the rider's
// check says which folder of the agent's is in the way, not the Internet.
void TestCheckCauses::blockedTempFolderIsTold()
{
    QFETCH(bool, fifo);
    m_pWorld->plug(Worker::FAMILY_DRIVE);
    m_pWorld->m_update.answerUpdates({UpdateCheckFixture::package("IMAGE", "R2.0")});
    const QString sTemp = AgentFolders::tempDir();
    QVERIFY(QDir(sTemp).removeRecursively());
    if (fifo) {
        QCOMPARE(::mkfifo(QFile::encodeName(sTemp).constData(), 0600), 0);
    } else {
        QFile blocker(sTemp);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    DialogDriver driver;
    CheckUpdateDialog dialog(false, false);
    QTimer::singleShot(60000, &dialog, [&dialog] { dialog.done(-1); }); // hang guard only
    dialog.exec();

    QCOMPARE(m_pWorld->m_server.requests().size(), 0);
    QCOMPARE(notices(), QStringList{"Updates|" + FolderFailure::text(sTemp)});
    QVERIFY(QFile::remove(sTemp));
    QVERIFY(QDir().mkpath(sTemp));
}

QTEST_MAIN(TestCheckCauses)
#include "tst_checkcauses.moc"
