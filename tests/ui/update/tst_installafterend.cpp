#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentFolders.h"
#include "core/EndAsked.h"
#include "core/WorkFile.h"
#include "support/ControllerTestDevices.h"
#include "support/UiFixture.h"
#include "ui/update/InstallUpdateDialog.h"
#include "ui/update/UpdateDialogOpener.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QtTest>

// The agent was asked to end (a logout's end signal) while a step before the install ran, as the offer's
// backup does before it: the install that would follow starts nothing on the device, and the rider learns
// that the update did not finish (a notice, as every box from the signal on). The agent's own package
// touches no device and is simply not installed.
class TestInstallAfterEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void installDoesNotStart_data();
    void installDoesNotStart();

private:
    UiFixture m_ui;
};

void TestInstallAfterEnd::initTestCase()
{
    qRegisterMetaType<ACTION_STATUS>("ACTION_STATUS");
}

void TestInstallAfterEnd::init()
{
    m_ui.reset();
    EndAsked::forget();
    QVERIFY(QDir().mkpath(m_ui.m_folders.tempDir()));
    const QString sDrive = m_ui.m_folders.dataPath("drives/ZEQ_SYSTEM") + "/";
    QVERIFY(QDir().mkpath(sDrive + "KORVO"));
    FakeVolumeInfo& volumes = ControllerTestDevices::install()->m_volumes;
    volumes.clear();
    volumes.addVolume(sDrive, "ZEQ_SYSTEM");
    Worker::DEVINFOEX device;
    device.bArrival = true;
    device.type = Worker::FAMILY_DRIVE;
    device.devInfo.sUUID = "0123456789ABCDEF";
    device.devInfo.sSkuID = "1";
    device.devInfo.sHWName = "Wendo 500";
    device.lstDrive = QStringList{sDrive, m_ui.m_folders.dataPath("drives/ZEQ_DATA/")};
    ZeqAgentCtrlMgr::getInstance()->notityWendoDev(device);
    QVERIFY(WorkFile::writeRows(
        AgentFolders::tempPath("Update.script"),
        {{"APPLICATION", "2026/01/02", "103", "1000", "http://127.0.0.1:9/App_1.zip", "n"}}));
}

void TestInstallAfterEnd::cleanup()
{
    EndAsked::forget();
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    pCtrl->doStopDeviceWorker();
    pCtrl->terminateCheckUpdate();
}

void TestInstallAfterEnd::installDoesNotStart_data()
{
    QTest::addColumn<bool>("recover");
    QTest::addColumn<bool>("agentOnly");
    QTest::addColumn<QStringList>("notices");
    const QString sText =
        "The update of your Wendo 500 did not finish: WendoAgent was asked to end. Check for "
        "updates to install the rest.";
    QTest::newRow("update") << false << false << QStringList{"Updates|" + sText};
    QTest::newRow("recover") << true << false << QStringList{"Recover|" + sText};
    QTest::newRow("the agent's own package") << false << true << QStringList();
}

void TestInstallAfterEnd::installDoesNotStart()
{
    QFETCH(bool, recover);
    QFETCH(bool, agentOnly);
    QFETCH(QStringList, notices);
    // Should an install start all the same, its dialog is closed again, so that the case fails instead of
    // waiting.
    bool bOpened = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&bOpened] {
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            if (auto* pDialog = qobject_cast<InstallUpdateDialog*>(pWidget)) {
                bOpened = true;
                pDialog->done(-1);
            }
        }
    });
    closer.start(100);

    EndAsked::ask();
    UpdateDialogOpener().runInstall(recover, agentOnly);

    QVERIFY(!bOpened);
    QStringList lstSeen;
    for (const RecordingNotifier::Notice& notice : m_ui.m_notifier.m_notices)
        lstSeen << notice.sTitle + "|" + notice.sText;
    QCOMPARE(lstSeen, notices);
    // Nothing of the update was taken: it stays listed for the next check.
    QList<WorkFile::Row> rows;
    QVERIFY(WorkFile::readRows(AgentFolders::tempPath("Update.script"), &rows));
    QCOMPARE(rows.size(), 1);
}

QTEST_MAIN(TestInstallAfterEnd)
#include "tst_installafterend.moc"
