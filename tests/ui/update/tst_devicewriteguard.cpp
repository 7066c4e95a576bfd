#include "backup/RestoreLeftovers.h"
#include "controller/ZeqAgentCtrlMgr.h"
#include "core/AgentFolders.h"
#include "core/AgentTiming.h"
#include "core/DeviceWriteRecord.h"
#include "core/WorkFile.h"
#include "platform/DesktopHold.h"
#include "platform/DeviceCall.h"
#include "platform/RunningProcess.h"
#include "support/FakeArchivePrograms.h"
#include "support/FakeDesktopHold.h"
#include "support/RegisterInfoParent.h"
#include "support/SmallVolume.h"
#include "support/TestDeviceRecord.h"
#include "support/TestFolders.h"
#include "support/UiFixture.h"
#include "ui/main/AgentResources.h"
#include "ui/pages/BackupRestoreDailog.h"
#include "ui/pages/MyDevRegWidget.h"
#include "ui/update/InstallUpdateDialog.h"
#include "ui/update/UpdateDialogOpener.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

namespace
{
const QString g_sDevice = "Zeq Wendo 500";
const QString g_sSystemRoot = "/media/ZEQ_SYSTEM/";
// The drives of the device the cases attach (TestDeviceRecord), and those of another one.
const QStringList g_lstDrive{g_sSystemRoot, "/media/ZEQ_DATA/"};
const QStringList g_lstOtherDrive{"/media/ZEQ_SYSTEM1/", "/media/ZEQ_DATA1/"};
const QString g_sEarlierText =
    "WendoAgent is still finishing an earlier update on your Zeq Wendo 500. Please "
    "wait until it has finished, then try again.";
const QString g_sRestoreText = "WendoAgent is still finishing a restore on your Zeq Wendo 500. Please wait "
                               "until it has finished, then try again.";
const QString g_sSilentText =
    "Your Zeq Wendo 500 does not answer. Please disconnect it from your computer and "
    "connect it again, then try again.";
const QString g_sNotFinishedLine =
    "An earlier update of your Zeq Wendo 500 did not finish. Check for updates to install it again.";
// The attached device's UUID (TestDeviceRecord), and another Wendo 500's.
const QString g_sUuid = "0123456789ABCDEF";
const QString g_sOtherUuid = "FEDCBA9876543210";

// The desktop holds the agent has asked for and not let go, by their text.
QStringList g_lstHeld;

class RecordingHold : public DesktopHold
{
public:
    ~RecordingHold() override { RecordingHold::release(); }
    void hold(const QString& sWhy) override
    {
        m_sWhy = sWhy;
        g_lstHeld.append(sWhy);
        QMetaObject::invokeMethod(
            this, [this] { emit answered("logind", QString()); }, Qt::QueuedConnection);
    }
    void release() override
    {
        if (!m_sWhy.isEmpty())
            g_lstHeld.removeOne(m_sWhy);
        m_sWhy.clear();
    }

private:
    QString m_sWhy;
};

// Records each dialog as it is shown, and closes it again once its loop runs.
class DialogsShown : public QObject
{
public:
    DialogsShown() { qApp->installEventFilter(this); }
    ~DialogsShown() override { qApp->removeEventFilter(this); }

    QStringList m_lstShown;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        auto* pDialog = qobject_cast<QDialog*>(pObject);
        if (pDialog && pEvent->type() == QEvent::Show) {
            m_lstShown.append(pDialog->metaObject()->className());
            QTimer::singleShot(0, pDialog, &QDialog::reject);
        }
        return false;
    }
};

// A process that another user of the machine, or an earlier run of the agent, left running: started in a
// session of its own, no child of the test's (as a write that outlived its agent is no child of the next
// start). It writes its id to a file of its own once it runs.
class LeftProcess
{
public:
    ~LeftProcess() { end(); }

    // sProgram with lstArgs; false when it did not start or tell its id.
    bool start(const QString& sProgram, const QStringList& lstArgs, const QString& sPidFile)
    {
        m_sPidFile = sPidFile;
        QFile::remove(sPidFile);
        if (!QProcess::startDetached("setsid", QStringList{sProgram} + lstArgs))
            return false;
        return QTest::qWaitFor([this] { return readPid(); }, 20000);
    }
    qint64 pid() const { return m_nPid; }
    bool isAlive() const { return RunningProcess::startTime(m_nPid) != 0; }
    void end()
    {
        if (m_nPid <= 0)
            return;
        ::kill(-pid_t(m_nPid), SIGKILL);
        ::kill(pid_t(m_nPid), SIGKILL);
        m_nPid = 0;
    }

private:
    bool readPid()
    {
        m_nPid = TestFolders::readFile(m_sPidFile).trimmed().toLongLong();
        return m_nPid > 0;
    }

    QString m_sPidFile;
    qint64 m_nPid = 0;
};
} // namespace

// One answer to "is the device being written", asked by every job on the device: an earlier run's unpack
// still running, or a restore (or its clean-up) holding the restore lock in another process, keeps an
// install, a restore and a backup from starting, and each says what it waits for. An earlier write that
// does not end is told; a record is trusted only for the process it names; and the desktop is held while an
// earlier write runs.
class TestDeviceWriteGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void jobsWaitForTheWrite_data();
    void jobsWaitForTheWrite();
    void earlierWriteThatDoesNotEndIsTold_data();
    void earlierWriteThatDoesNotEndIsTold();
    void recordOfAnotherProcessKillsNothing_data();
    void recordOfAnotherProcessKillsNothing();
    void writeEndedUnseenIsToldOnce_data();
    void writeEndedUnseenIsToldOnce();
    void anotherDevicesEarlierWriteHoldsNothing_data();
    void anotherDevicesEarlierWriteHoldsNothing();
    void earlierWriteHoldsTheDesktop();
    void restoreLockIsTheDevicesOwn_data();
    void restoreLockIsTheDevicesOwn();

private:
    // The archive program's unpack onto sDrive of the device sDevice as a script standing in for 7z: sBody
    // runs after it wrote its id. Recorded as the agent records its own unpack.
    bool startEarlierWrite(const QString& sDrive, const QString& sBody, bool bRecord = true,
                           const QString& sDevice = g_sUuid);
    // The device page's line now.
    static QString pageLine(MyDevRegWidget* pPage);
    // Attaches the Wendo 500 with the UUID sUuid at the test's drive roots.
    static void attachWendo(const QString& sUuid);
    // A process holding the restore lock of the device with drive roots lstDrive, as a swap child does.
    bool holdRestoreLock(const QStringList& lstDrive);
    QStringList notices() const;
    std::unique_ptr<MyDevRegWidget> makePage(std::unique_ptr<RegisterInfoParent>* ppParent);
    static QString orange(const QString& sText);

    std::unique_ptr<UiFixture> m_pFixture;
    std::unique_ptr<FakeArchivePrograms> m_pPrograms;
    LeftProcess m_earlier;
    LeftProcess m_other;
};

void TestDeviceWriteGuard::initTestCase()
{
    m_pFixture.reset(new UiFixture());
    AgentResources::init();
}

void TestDeviceWriteGuard::init()
{
    m_pFixture->reset();
    m_pPrograms.reset(new FakeArchivePrograms());
    QVERIFY(AgentFolders::makeOwnDir(AgentFolders::tempDir()));
    TestDeviceRecord::attach(Worker::FAMILY_DRIVE, TestDeviceRecord::record(g_sDevice));
    UiFixture::setValue("0123456789ABCDEF", "backuptime", "2026/12/01");
    g_lstHeld.clear();
}

void TestDeviceWriteGuard::cleanup()
{
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    m_earlier.end();
    m_other.end();
    // The watch lets go of what it watched, and the next case starts with nothing known.
    QTRY_VERIFY_WITH_TIMEOUT(!pCtrl->isEarlierDeviceWriteRunning(), 30000);
    DeviceWriteRecord::remove();
    QVERIFY(DeviceWriteRecord::setUnfinished({}));
    attachWendo(g_sUuid);
    QTRY_VERIFY(!pCtrl->didEarlierDeviceWriteNotFinish());
    AgentTiming::resetDefaults();
    AgentTiming::set(AgentTiming::WELCOME_PAUSE, 0);
    m_pFixture->m_platform.setDesktopHold([] { return std::make_unique<FakeDesktopHold>(); });
    m_pFixture->m_platform.setArchiveProgram(QString());
    m_pPrograms.reset();
}

bool TestDeviceWriteGuard::startEarlierWrite(const QString& sDrive, const QString& sBody, bool bRecord,
                                             const QString& sDevice)
{
    const QString sProgram = m_pPrograms->script(
        "7z", QString("echo $$ > '%1.tmp' && mv '%1.tmp' '%1'\n%2\n").arg(m_pPrograms->pidFile(), sBody));
    m_pFixture->m_platform.setArchiveProgram(sProgram);
    if (!m_earlier.start(sProgram, {"x", "-y", m_pPrograms->dir() + "/App_1.zip", "-o" + sDrive},
                         m_pPrograms->pidFile()))
        return false;
    return !bRecord || DeviceWriteRecord::write(m_earlier.pid(), sDrive, sDevice);
}

QString TestDeviceWriteGuard::pageLine(MyDevRegWidget* pPage)
{
    return pPage->findChild<QLabel*>("label_backup")->text();
}

void TestDeviceWriteGuard::attachWendo(const QString& sUuid)
{
    Worker::DEVINFO info = TestDeviceRecord::record(g_sDevice);
    info.sUUID = sUuid;
    TestDeviceRecord::attach(Worker::FAMILY_DRIVE, info);
}

bool TestDeviceWriteGuard::holdRestoreLock(const QStringList& lstDrive)
{
    const QString sHolder = m_pPrograms->script(
        "holder", QString("echo $$ > '%1.tmp' && mv '%1.tmp' '%1'\nexec flock '%2' sleep 600\n")
                      .arg(m_pPrograms->pidFile(), RestoreLeftovers::lockPath(lstDrive)));
    return m_other.start(sHolder, {}, m_pPrograms->pidFile()) &&
           QTest::qWaitFor([lstDrive] { return RestoreLeftovers::isUnderWay(lstDrive); }, 20000);
}

QStringList TestDeviceWriteGuard::notices() const
{
    QStringList lstNotices;
    for (const RecordingNotifier::Notice& notice : m_pFixture->m_notifier.m_notices)
        lstNotices.append(notice.sTitle + "|" + notice.sText);
    return lstNotices;
}

std::unique_ptr<MyDevRegWidget> TestDeviceWriteGuard::makePage(std::unique_ptr<RegisterInfoParent>* ppParent)
{
    ppParent->reset(new RegisterInfoParent());
    std::unique_ptr<MyDevRegWidget> pPage(new MyDevRegWidget(ppParent->get()));
    pPage->refreshDevInfo(0);
    // A device's arrival shows the page anew, as the main window does.
    MyDevRegWidget* pShown = pPage.get();
    connect(ZeqAgentCtrlMgr::getInstance(), &ZeqAgentCtrlMgr::devRefresh, pShown, [pShown](bool bArrival) {
        if (bArrival)
            pShown->refreshDevInfo(0);
    });
    (*ppParent)->resize(800, 110);
    (*ppParent)->show();
    return pPage;
}

QString TestDeviceWriteGuard::orange(const QString& sText)
{
    return QString("<a style=\"color:#e76d25;text-decoration:none\">%1</a>").arg(sText);
}

void TestDeviceWriteGuard::jobsWaitForTheWrite_data()
{
    QTest::addColumn<QString>("sJob");
    QTest::addColumn<bool>("bRestoreLock");
    QTest::addColumn<QString>("sNotice");
    const QStringList lstJobs{"install", "page's backup", "page's restore", "offer's backup"};
    const QStringList lstTitles{"Updates", "Device backup", "Device restore", "Device backup"};
    for (int n = 0; n < lstJobs.size(); ++n) {
        QTest::addRow("%s, earlier write", qPrintable(lstJobs.at(n)))
            << lstJobs.at(n) << false << lstTitles.at(n) + "|" + g_sEarlierText;
        QTest::addRow("%s, restore lock held", qPrintable(lstJobs.at(n)))
            << lstJobs.at(n) << true << lstTitles.at(n) + "|" + g_sRestoreText;
    }
}

void TestDeviceWriteGuard::jobsWaitForTheWrite()
{
    QFETCH(QString, sJob);
    QFETCH(bool, bRestoreLock);
    QFETCH(QString, sNotice);
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    if (bRestoreLock) {
        // A restore's swap child that outlived an earlier agent, holding the lock as it does.
        const QString sHolder = m_pPrograms->script(
            "holder", QString("echo $$ > '%1.tmp' && mv '%1.tmp' '%1'\nexec flock '%2' "
                              "sleep 600\n")
                          .arg(m_pPrograms->pidFile(), RestoreLeftovers::lockPath(g_lstDrive)));
        QVERIFY(m_other.start(sHolder, {}, m_pPrograms->pidFile()));
        QTRY_VERIFY(RestoreLeftovers::isUnderWay(g_lstDrive));
    } else {
        QVERIFY(startEarlierWrite(g_sSystemRoot, "sleep 600"));
        pCtrl->lookForEarlierDeviceWrite();
        QTRY_VERIFY(pCtrl->isEarlierDeviceWriteRunning());
    }
    // Should a job start all the same, its dialog is closed again, so that the case fails instead of
    // waiting for a click.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [] {
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            if (auto* pDialog = qobject_cast<QDialog*>(pWidget); pDialog && pDialog->isVisible())
                pDialog->reject();
        }
    });
    closer.start(5000);

    std::unique_ptr<RegisterInfoParent> pParent;
    std::unique_ptr<MyDevRegWidget> pPage = makePage(&pParent);
    if (sJob == "install") {
        UpdateDialogOpener().runInstall(false, false);
    } else if (sJob == "offer's backup") {
        BackupRestoreDailog dialog(BackupRestoreDailog::MODE_BACKUP, true, false, nullptr);
        dialog.exec();
    } else {
        const QString sButton = sJob == "page's backup" ? "btn_backup" : "btn_restore";
        QPushButton* pButton = pPage->findChild<QPushButton*>(sButton);
        QVERIFY(pButton && pButton->isVisible());
        QTest::mouseClick(pButton, Qt::LeftButton);
    }
    QCOMPARE(notices(), QStringList{sNotice});
    QVERIFY(!notices().first().contains("does not answer"));
    QVERIFY(!pCtrl->isBackupRunning());
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        QVERIFY(!qobject_cast<BackupRestoreDailog*>(pWidget));
        QVERIFY(!qobject_cast<InstallUpdateDialog*>(pWidget));
    }
}

// An earlier write that makes no progress is ended by the bound: where that works, and where its drive is
// frozen under it so that it cannot be ended, the rider is told once to unplug the device, and the page
// says that the earlier update did not finish, until the device is plugged in again.
void TestDeviceWriteGuard::earlierWriteThatDoesNotEndIsTold_data()
{
    QTest::addColumn<bool>("bFrozen");
    QTest::newRow("ended by the bound") << false;
    QTest::newRow("frozen drive: cannot be ended") << true;
}

void TestDeviceWriteGuard::earlierWriteThatDoesNotEndIsTold()
{
    QFETCH(bool, bFrozen);
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    SmallVolume volume(SmallVolume::EXT4);
    QString sWhy;
    if (bFrozen && !volume.mount(&sWhy))
        QSKIP(qPrintable("no loop-mounted volume to freeze: " + sWhy));
    AgentTiming::set(AgentTiming::ARCHIVE_WATCHDOG, 500);
    AgentTiming::set(AgentTiming::ARCHIVE_CALL_WATCHDOG, 500);
    const QString sDrive = bFrozen ? volume.path() + "/" : m_pPrograms->dir() + "/drive/";
    // Frozen: it writes on and on until the drive takes nothing more. Else it waits for a child that never
    // ends, as a program whose device stopped answering.
    QVERIFY(startEarlierWrite(sDrive, bFrozen ? QString("exec 3>>'%1KORVO.bin'\nwhile :; do echo x >&3; "
                                                        "sleep 0.05; done")
                                                    .arg(sDrive)
                                              : QString("sleep 600")));
    std::unique_ptr<RegisterInfoParent> pParent;
    std::unique_ptr<MyDevRegWidget> pPage = makePage(&pParent);
    QLabel* pLine = pPage->findChild<QLabel*>("label_backup");
    pCtrl->lookForEarlierDeviceWrite();
    QTRY_VERIFY(pCtrl->isEarlierDeviceWriteRunning());
    if (bFrozen) {
        QVERIFY2(volume.freeze(&sWhy), qPrintable(sWhy));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!notices().isEmpty(), 30000);
    QCOMPARE(notices(), QStringList{"Updates|" + g_sSilentText});
    QVERIFY(pCtrl->didEarlierDeviceWriteNotFinish());
    QTRY_COMPARE(pLine->text(), orange(g_sNotFinishedLine));
    if (bFrozen) {
        // Still inside its drive: nothing else starts on the device meanwhile, and the box says why.
        QVERIFY(m_earlier.isAlive());
        QCOMPARE(pCtrl->deviceWriteBusy(), DeviceWriteGuard::EARLIER_WRITE_STUCK);
        QVERIFY(volume.thaw());
    }
    // Once it has ended, the record goes; the rider was told once, and the line stays until the next plug.
    QTRY_VERIFY_WITH_TIMEOUT(!pCtrl->isEarlierDeviceWriteRunning(), 30000);
    QVERIFY(!WorkFile::exists(DeviceWriteRecord::path()));
    QCOMPARE(notices().size(), 1);
    QCOMPARE(pLine->text(), orange(g_sNotFinishedLine));
    QCOMPARE(pCtrl->deviceWriteBusy(), DeviceWriteGuard::FREE);
    TestDeviceRecord::attach(Worker::FAMILY_DRIVE, TestDeviceRecord::record(g_sDevice));
    QTRY_VERIFY(!pCtrl->didEarlierDeviceWriteNotFinish());
    QCOMPARE(notices().size(), 1);
}

// A record whose process is not the archive program's unpack it names (another program of the rider's
// with its real start time), or that names too little to tell (an older agent's), is dropped: nothing is
// ended, nothing refused, nothing told. (A record from another boot is told: writeEndedUnseenIsToldOnce.)
void TestDeviceWriteGuard::recordOfAnotherProcessKillsNothing_data()
{
    QTest::addColumn<QString>("sRecord");
    QTest::newRow("another program") << "another program";
    QTest::newRow("an older agent's record of pid, start time and drive") << "older agent";
}

void TestDeviceWriteGuard::recordOfAnotherProcessKillsNothing()
{
    QFETCH(QString, sRecord);
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    AgentTiming::set(AgentTiming::ARCHIVE_WATCHDOG, 200);
    AgentTiming::set(AgentTiming::ARCHIVE_CALL_WATCHDOG, 200);
    LeftProcess* pNamed = &m_earlier;
    if (sRecord == "older agent") {
        QVERIFY(startEarlierWrite(g_sSystemRoot, "sleep 600", false));
        const QByteArray record = QByteArray::number(m_earlier.pid()) + '\n' +
                                  QByteArray::number(RunningProcess::startTime(m_earlier.pid())) + '\n' +
                                  g_sSystemRoot.toUtf8() + '\n';
        QVERIFY(TestFolders::writeFile(DeviceWriteRecord::path(), record));
    } else {
        m_pFixture->m_platform.setArchiveProgram(m_pPrograms->script("7z", "exit 0"));
        const QString sOther = m_pPrograms->script(
            "editor",
            QString("echo $$ > '%1.tmp' && mv '%1.tmp' '%1'\nsleep 600\n").arg(m_pPrograms->pidFile()));
        QVERIFY(m_other.start(sOther, {}, m_pPrograms->pidFile()));
        QVERIFY(DeviceWriteRecord::write(m_other.pid(), g_sSystemRoot, g_sUuid));
        pNamed = &m_other;
    }
    pCtrl->lookForEarlierDeviceWrite();
    // An earlier agent would have removed the record only once the process it named had ended.
    QTRY_VERIFY_WITH_TIMEOUT(!WorkFile::exists(DeviceWriteRecord::path()), 30000);
    QVERIFY(pNamed->isAlive());
    QVERIFY(!pCtrl->isEarlierDeviceWriteRunning());
    QCOMPARE(pCtrl->deviceWriteBusy(), DeviceWriteGuard::FREE);
    QCOMPARE(notices(), QStringList());
    QVERIFY(!pCtrl->didEarlierDeviceWriteNotFinish());
    QCOMPARE(DeviceWriteRecord::unfinished().size(), 0);
}

void TestDeviceWriteGuard::writeEndedUnseenIsToldOnce_data()
{
    QTest::addColumn<QString>("sEnd");
    QTest::newRow("killed while no agent watched") << "killed";
    QTest::newRow("recorded in an earlier boot (a power cut)") << "another boot";
}

// An earlier run's unpack that ended where no agent watched (SIGKILL, a crash) or in an earlier boot may
// have left a cut file: the update did not finish. Once its device is connected the rider is told once,
// in a box, and the page says so until an install completes on the device; the process a record from
// another boot names is never ended. Another Wendo 500 at the same folders is not told.
void TestDeviceWriteGuard::writeEndedUnseenIsToldOnce()
{
    QFETCH(QString, sEnd);
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    const QString sToldBox = "Updates|" + g_sNotFinishedLine;
    std::unique_ptr<RegisterInfoParent> pParent;
    std::unique_ptr<MyDevRegWidget> pPage = makePage(&pParent);
    // Another Wendo 500 at the same drive roots is the one connected when the record is read.
    attachWendo(g_sOtherUuid);
    QVERIFY(startEarlierWrite(g_sSystemRoot, "sleep 600"));
    if (sEnd == "killed") {
        DeviceWriteRecord::Entry entry;
        QVERIFY(DeviceWriteRecord::read(&entry));
        m_earlier.end();
        QTRY_VERIFY(!RunningProcess::isRunning(entry.nPid, entry.nStartTime));
    } else {
        QByteArray record = TestFolders::readFile(DeviceWriteRecord::path());
        const QByteArray bootId = RunningProcess::bootId();
        QVERIFY(!bootId.isEmpty() && record.contains(bootId));
        record.replace(bootId, "00000000-0000-0000-0000-000000000000");
        QVERIFY(TestFolders::writeFile(DeviceWriteRecord::path(), record));
    }
    pCtrl->lookForEarlierDeviceWrite();
    QTRY_VERIFY_WITH_TIMEOUT(!WorkFile::exists(DeviceWriteRecord::path()), 30000);
    QTRY_COMPARE(DeviceWriteRecord::unfinished().size(), 1);
    QCOMPARE(DeviceWriteRecord::unfinished().first().sDevice, g_sUuid);
    QVERIFY(!pCtrl->isEarlierDeviceWriteRunning());
    QCOMPARE(notices(), QStringList());
    QVERIFY(!pCtrl->didEarlierDeviceWriteNotFinish());
    QVERIFY(!pageLine(pPage.get()).contains("earlier update"));
    if (sEnd == "another boot")
        QVERIFY(m_earlier.isAlive());

    // ---- the device it wrote to is plugged: told once, the line stays ----
    attachWendo(g_sUuid);
    QTRY_COMPARE(notices(), QStringList{sToldBox});
    QTRY_COMPARE(pageLine(pPage.get()), orange(g_sNotFinishedLine));
    QCOMPARE(pCtrl->deviceWriteBusy(), DeviceWriteGuard::FREE);
    QTRY_VERIFY(DeviceWriteRecord::unfinished().value(0).bTold);
    // Plugged again, and read again as at the next start: the line, no second box.
    attachWendo(g_sUuid);
    pCtrl->lookForEarlierDeviceWrite();
    QTRY_COMPARE(pageLine(pPage.get()), orange(g_sNotFinishedLine));
    QTest::qWait(200);
    QCOMPARE(notices(), QStringList{sToldBox});
    QVERIFY(pCtrl->didEarlierDeviceWriteNotFinish());

    // ---- an install completes on the device: the update is whole again ----
    pCtrl->slotHandleResults(MAP_INSTALLSUCCESS, QString());
    QTRY_COMPARE(DeviceWriteRecord::unfinished().size(), 0);
    QTRY_VERIFY(!pCtrl->didEarlierDeviceWriteNotFinish());
    QTRY_VERIFY(!pageLine(pPage.get()).contains("earlier update"));
    QCOMPARE(notices(), QStringList{sToldBox});
}

void TestDeviceWriteGuard::anotherDevicesEarlierWriteHoldsNothing_data()
{
    QTest::addColumn<bool>("bFrozen");
    QTest::newRow("running") << false;
    QTest::newRow("frozen drive: stuck") << true;
}

// Two Wendo 500s: an earlier write recorded for one (A), running or stuck in its frozen drive, neither
// refuses nor is told on the other (B) connected now: B's install, backup and restore start, B's page has
// no line about it, and no box comes. A plugged again is told.
void TestDeviceWriteGuard::anotherDevicesEarlierWriteHoldsNothing()
{
    QFETCH(bool, bFrozen);
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    SmallVolume volume(SmallVolume::EXT4);
    QString sWhy;
    if (bFrozen && !volume.mount(&sWhy))
        QSKIP(qPrintable("no loop-mounted volume to freeze: " + sWhy));
    AgentTiming::set(AgentTiming::ARCHIVE_WATCHDOG, 500);
    AgentTiming::set(AgentTiming::ARCHIVE_CALL_WATCHDOG, 500);
    UiFixture::setValue(g_sOtherUuid, "backuptime", "2026/12/01");
    attachWendo(g_sOtherUuid);
    const QString sDrive = bFrozen ? volume.path() + "/" : g_sSystemRoot;
    QVERIFY(startEarlierWrite(
        sDrive,
        bFrozen ? QString("exec 3>>'%1KORVO.bin'\nwhile :; do echo x >&3; sleep 0.05; done").arg(sDrive)
                : QString("sleep 600"),
        true, g_sUuid));
    std::unique_ptr<RegisterInfoParent> pParent;
    std::unique_ptr<MyDevRegWidget> pPage = makePage(&pParent);
    pCtrl->lookForEarlierDeviceWrite();
    QTRY_VERIFY(pCtrl->isEarlierDeviceWriteRunning());
    if (bFrozen) {
        QVERIFY2(volume.freeze(&sWhy), qPrintable(sWhy));
        QTRY_VERIFY_WITH_TIMEOUT(pCtrl->isEarlierDeviceWriteStuck(), 30000);
    }
    QCOMPARE(pCtrl->deviceWriteBusy(), DeviceWriteGuard::FREE);
    QVERIFY(!pCtrl->isEarlierDeviceWriteRunningHere());
    QVERIFY(!pCtrl->didEarlierDeviceWriteNotFinish());
    QVERIFY(!pageLine(pPage.get()).contains("earlier update"));

    // Each job's dialog opens (and is closed again by the test): nothing refused it.
    DialogsShown shown;
    UpdateDialogOpener().runInstall(false, false);
    {
        BackupRestoreDailog offersBackup(BackupRestoreDailog::MODE_BACKUP, true, false, nullptr);
        offersBackup.exec();
    }
    for (const char* szButton : {"btn_backup", "btn_restore"}) {
        QPushButton* pButton = pPage->findChild<QPushButton*>(szButton);
        QVERIFY(pButton && pButton->isVisible());
        QTest::mouseClick(pButton, Qt::LeftButton);
    }
    QTRY_VERIFY(shown.m_lstShown.contains("InstallUpdateDialog"));
    QTRY_COMPARE(shown.m_lstShown.count("BackupRestoreDailog"), 3);
    for (const QString& sNotice : notices()) {
        QVERIFY2(!sNotice.contains("does not answer") && !sNotice.contains("earlier update") &&
                     !sNotice.contains("still finishing"),
                 qPrintable(sNotice));
    }
    const int nBefore = notices().size();

    // ---- A itself plugged: its write holds it, and what did not finish is told ----
    attachWendo(g_sUuid);
    QTRY_VERIFY(pCtrl->deviceWriteBusy() != DeviceWriteGuard::FREE);
    if (bFrozen) {
        QCOMPARE(pCtrl->deviceWriteBusy(), DeviceWriteGuard::EARLIER_WRITE_STUCK);
        QTRY_COMPARE(notices().mid(nBefore), QStringList{"Updates|" + g_sNotFinishedLine});
        QTRY_COMPARE(pageLine(pPage.get()), orange(g_sNotFinishedLine));
        QVERIFY(volume.thaw());
    } else {
        QCOMPARE(pCtrl->deviceWriteBusy(), DeviceWriteGuard::EARLIER_WRITE);
        QCOMPARE(notices().size(), nBefore);
    }
}

// A start that meets an earlier write holds the desktop for it, with the text the write began with, until
// the write ends.
void TestDeviceWriteGuard::earlierWriteHoldsTheDesktop()
{
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    m_pFixture->m_platform.setDesktopHold([] { return std::make_unique<RecordingHold>(); });
    QVERIFY(startEarlierWrite(g_sSystemRoot, "sleep 600"));
    pCtrl->lookForEarlierDeviceWrite();
    QTRY_VERIFY(pCtrl->isEarlierDeviceWriteRunning());
    QTRY_COMPARE(g_lstHeld, QStringList{"Writing the Zeq Wendo 500's software"});

    m_earlier.end();
    QTRY_VERIFY_WITH_TIMEOUT(!pCtrl->isEarlierDeviceWriteRunning(), 30000);
    QCOMPARE(g_lstHeld, QStringList());
}

void TestDeviceWriteGuard::restoreLockIsTheDevicesOwn_data()
{
    QTest::addColumn<bool>("bThisDevice");
    QTest::addColumn<bool>("bDriveSilent");
    QTest::addColumn<int>("nBusy");
    QTest::addColumn<QString>("sRefusal");
    QTest::newRow("this device's lock")
        << true << false << int(DeviceWriteGuard::RESTORE_UNDER_WAY) << g_sRestoreText;
    QTest::newRow("this device's lock, its drive silent")
        << true << true << int(DeviceWriteGuard::RESTORE_SILENT) << g_sSilentText;
    QTest::newRow("another device's lock") << false << false << int(DeviceWriteGuard::FREE) << QString();
}

// A restore's lock held (by a swap child that outlived an earlier agent, or a clean-up left inside a drive)
// holds only the device whose drives it guards: a job on another device starts. Where the agent knows the
// drive the holder is inside does not answer, the job is told that the device does not answer.
void TestDeviceWriteGuard::restoreLockIsTheDevicesOwn()
{
    QFETCH(bool, bThisDevice);
    QFETCH(bool, bDriveSilent);
    QFETCH(int, nBusy);
    QFETCH(QString, sRefusal);
    QVERIFY(holdRestoreLock(bThisDevice ? g_lstDrive : g_lstOtherDrive));
    // A call into the system drive that overran its bound and is still inside, as a silent drive leaves.
    auto pRelease = std::make_shared<std::atomic<bool>>(false);
    if (bDriveSilent) {
        bool bAnswer = false;
        QVERIFY(!DeviceCall::run<bool>(
            g_sSystemRoot, 10,
            [pRelease] {
                while (!pRelease->load())
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return true;
            },
            &bAnswer));
        QVERIFY(DeviceCall::isStuck(g_sSystemRoot));
    }
    ZeqAgentCtrlMgr* pCtrl = ZeqAgentCtrlMgr::getInstance();
    const DeviceWriteGuard::Busy busy = pCtrl->deviceWriteBusy();
    *pRelease = true;
    QTRY_VERIFY(!DeviceCall::isStuck(g_sSystemRoot));
    QCOMPARE(int(busy), nBusy);
    QCOMPARE(pCtrl->deviceWriteRefusal(busy), sRefusal);
}

QTEST_MAIN(TestDeviceWriteGuard)
#include "tst_devicewriteguard.moc"
