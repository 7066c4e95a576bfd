#include "SlowDriveInstall.h"

#include "DemoAccount.h"
#include "DemoDevices.h"
#include "DemoServices.h"
#include "controller/RememberedSignIn.h"
#include "core/AgentFolders.h"
#include "core/AgentSettings.h"
#include "core/DeviceWriteRecord.h"
#include "platform/RunningProcess.h"
#include "support/AgentHome.h"
#include "support/DriveTree.h"
#include "support/FuseDrive.h"
#include "support/TestFolders.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace
{
// Where the offer's Update button is in its window (its form places it there).
const QPoint UPDATE_BUTTON(330 + 65, 270 + 22);

// The agent as a shell's job: a group of its own, the system's own handling of SIGHUP.
class GroupLeader : public QProcess
{
protected:
    void setupChildProcess() override
    {
        ::setpgid(0, 0);
        ::signal(SIGHUP, SIG_DFL);
    }
};
} // namespace

SlowDriveInstall::SlowDriveInstall(const QString& sShotPrefix) : m_sShotPrefix(sShotPrefix) {}

SlowDriveInstall::~SlowDriveInstall()
{
    tearDown(nullptr, false);
}

SlowDriveInstall::Set SlowDriveInstall::set(qint64 nBlobBytes, QString* pWhy)
{
    if (!m_work.isValid()) {
        *pWhy = "no work folder";
        return FAILED;
    }
    m_home.reset(new AgentHome);
    if (!m_home->prepare()) {
        *pWhy = "the agent's home could not be prepared";
        return FAILED;
    }
    // The device: a system drive that holds the large file's write while the hold file exists, and a data
    // drive with a ride, both where only this agent looks for volumes.
    m_pSystemTree.reset(new DriveTree);
    m_pDataTree.reset(new DriveTree);
    if (!DemoDevices::writeSystemDrive(m_pSystemTree.get()) ||
        !DemoDevices::writeDataDrive(m_pDataTree.get()) ||
        !TestFolders::writeFile(m_work.filePath("hold"), "held\n")) {
        *pWhy = "the drives' files could not be written";
        return FAILED;
    }
    m_pSystem.reset(new FuseDrive(m_pSystemTree->root()));
    m_pSystem->setHoldWrites(holdPast(), m_work.filePath("hold"));
    m_pData.reset(new FuseDrive(m_pDataTree->root()));
    if (!m_pSystem->mount(pWhy) || !m_pData->mount(pWhy)) {
        *pWhy = "No FUSE drive here: " + *pWhy;
        return SKIPPED;
    }

    m_pServices.reset(new DemoServices(m_work.filePath("record.txt")));
    m_pServices->setDeviceSoftwareBlob(nBlobBytes);
    if (!m_pServices->start(QString(), pWhy))
        return FAILED;
    const QString sAdded = QDate::currentDate().addDays(-200).toString("yyyy-MM-dd");
    m_pServices->account().addDevice({DemoDevices::DRIVE_UUID, "SKU-500", "Wendo 500", sAdded});

    // The agent's settings point it at the stand-ins and remember the demo account, as the demo writes them.
    AgentFolders::setDataDir(m_home->dataDir());
    {
        AgentSettings settings;
        for (const auto& url : m_pServices->urlSettings())
            settings.setValue("URL", url.first, url.second);
    }
    RememberedSignIn::write(DemoAccount::USER, DemoAccount::PASSWORD);
    return startDisplay(pWhy);
}

SlowDriveInstall::Set SlowDriveInstall::startDisplay(QString* pWhy)
{
    m_pDisplay.reset(new XDisplayWithManager);
    switch (m_pDisplay->start()) {
    case XDisplayWithManager::NO_XVFB:
        *pWhy = "no Xvfb here";
        return SKIPPED;
    case XDisplayWithManager::NO_OPENBOX:
        *pWhy = "no openbox here";
        return SKIPPED;
    case XDisplayWithManager::FAILED:
        *pWhy = "the display or its window manager did not start";
        return FAILED;
    case XDisplayWithManager::READY:
        break;
    }
    return READY;
}

void SlowDriveInstall::killDisplay()
{
    m_pDisplay->killDisplay();
}

std::unique_ptr<QProcess> SlowDriveInstall::startAgent(const QString& sSessionBus)
{
    m_nLogStart = m_home->log().size();
    QProcessEnvironment env = m_home->environment();
    env.insert("DISPLAY", m_pDisplay->display());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("WENDO_VOLUMES_BELOW",
               QDir::cleanPath(m_pSystem->root()) + ":" + QDir::cleanPath(m_pData->root()));
    // None of the machine's own services: the desktop's session bus is the test's, or there is none.
    if (sSessionBus.isEmpty())
        env.remove("DBUS_SESSION_BUS_ADDRESS");
    else
        env.insert("DBUS_SESSION_BUS_ADDRESS", sSessionBus);
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + m_work.filePath("no-system-bus"));
    std::unique_ptr<QProcess> pAgent(new GroupLeader);
    m_home->start(*pAgent, env);
    if (!pAgent->waitForStarted(60000))
        qWarning("the agent did not start: %s", qPrintable(pAgent->errorString()));
    return pAgent;
}

void SlowDriveInstall::tearDown(QProcess* pAgent, bool bFailed)
{
    if (pAgent && pAgent->state() != QProcess::NotRunning) {
        ::kill(-pid_t(pAgent->processId()), SIGKILL);
        pAgent->waitForFinished(30000);
    }
    if (!m_home)
        return;
    // A write the agent left behind is let go, then its program ended, before its drive goes.
    QFile::remove(m_work.filePath("hold"));
    DeviceWriteRecord::Entry entry;
    if (DeviceWriteRecord::read(&entry) && RunningProcess::isRunning(entry.nPid, entry.nStartTime))
        RunningProcess::killGroup(entry.nPid);
    if (bFailed)
        qWarning("the agent's log:\n%s", m_home->log().right(6000).constData());
    m_pDisplay.reset();
    m_pServices.reset();
    m_pSystem.reset();
    m_pData.reset();
    m_pSystemTree.reset();
    m_pDataTree.reset();
    m_home.reset();
}

bool SlowDriveInstall::waitForLog(const QByteArray& line, int nTimeoutMs)
{
    if (QTest::qWaitFor([&] { return logSinceStart().contains(line); }, nTimeoutMs))
        return true;
    qWarning("not logged: %s", line.constData());
    return false;
}

QByteArray SlowDriveInstall::logSinceStart() const
{
    return m_home->log().mid(m_nLogStart);
}

unsigned long SlowDriveInstall::shownUpdatesWindow()
{
    const unsigned long nWindow = m_pDisplay->screen().findShown("Updates");
    return nWindow && m_pDisplay->screen().wmState(nWindow) == 1 ? nWindow : 0;
}

bool SlowDriveInstall::clickUpdateOnOffer()
{
    // The offer follows the sign-in, the sync and the version check: the guard only ends a wait for an
    // offer that never comes.
    if (!waitForLog("[NewUpdateAvailableDialog][NewUpdateAvailableDialog]"))
        return false;
    unsigned long nOffer = 0;
    if (!QTest::qWaitFor([&] { return (nOffer = shownUpdatesWindow()) != 0; }, 60000))
        return false;
    screenshot(QString("offer-%1").arg(++m_nOffersClicked));
    const QPoint at = m_pDisplay->screen().screenPosition(nOffer) + UPDATE_BUTTON;
    return m_pDisplay->screen().clickAt(at) && waitForLog("[NewUpdateAvailableDialog][slotInstallUpdate]");
}

// The archive program's record, written before its first byte, names it.
bool SlowDriveInstall::waitForHeldWrite(qint64* pPid, quint64* pStartTime)
{
    DeviceWriteRecord::Entry entry;
    if (!QTest::qWaitFor([&] { return m_pSystem->holding() && DeviceWriteRecord::read(&entry); }, 180000))
        return false;
    *pPid = entry.nPid;
    *pStartTime = entry.nStartTime;
    return true;
}

bool SlowDriveInstall::releaseDrive()
{
    return QFile::remove(m_work.filePath("hold"));
}

void SlowDriveInstall::screenshot(const QString& sName)
{
    if (m_pDisplay)
        m_pDisplay->screenshot(QString("%1-%2-%3")
                                   .arg(m_sShotPrefix, QString::fromLatin1(QTest::currentDataTag()), sName)
                                   .replace(' ', '-'));
}

QString SlowDriveInstall::systemFile(const QString& sRelative) const
{
    return m_pSystem->backing() + "/" + sRelative;
}

QByteArray SlowDriveInstall::deviceVersion() const
{
    return TestFolders::readFile(systemFile("Korvo/version.app"));
}

QByteArray SlowDriveInstall::deviceMapVersion() const
{
    return TestFolders::readFile(systemFile("Korvo/version.bm"));
}

int SlowDriveInstall::deviceUnpacks() const
{
    return logSinceStart().count("[RirUdorAdoderOduvez][startUnpack] ");
}
