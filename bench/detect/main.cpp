// Latency from a device appearing to the monitor's report, for both families, and the CPU the watch
// uses while nothing changes. See bench/README.md.
#include "core/AgentTiming.h"
#include "device/DevMonitorThread.h"
#include "device/UsbMonitor.h"
#include "platform/LinuxVolumeInfo.h"
#include "support/DriveTree.h"
#include "support/FakeDeviceNotices.h"
#include "support/FakeSerialPorts.h"
#include "support/FakeVolumeInfo.h"
#include "support/SerialDeviceSim.h"
#include "support/TestFolders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace
{
// Waits until the monitor reports a change with the given arrival flag; the latency in ms or -1.
class Waiter : public QObject
{
public:
    // Each report from the monitor overwrites the last one, so only the most recent arrival flag
    // and its time since arm() count. A report that comes before arm() is discarded by the reset
    // there.
    explicit Waiter(DevMonitorThread* pMonitor)
    {
        connect(pMonitor, &DevMonitorThread::notityWendoDev, this, [this](Worker::DEVINFOEX devinfo) {
            m_nLastMs = m_timer.elapsed();
            m_bLastArrival = devinfo.bArrival;
            m_loop.quit();
        });
    }
    // Milliseconds since the last arm(). benchSlowDataDrive subtracts a report's latency from this
    // to find how long ago the report came.
    qint64 elapsed() const { return m_timer.elapsed(); }
    // Call before the change being timed: it restarts the clock the latency is measured from and
    // forgets any earlier report. m_bLastArrival is left as it was, but it is never read while
    // m_nLastMs is -1.
    void arm()
    {
        m_timer.start();
        m_nLastMs = -1;
    }
    // Latency is counted from arm(), not from this call. If a report with the other flag arrives,
    // for example a removal while an arrival is awaited, the loop quits, the condition still holds
    // and the loop runs again. The single-shot timer wakes the loop so the time-out check can
    // return -1.
    qint64 wait(bool bArrival, int nTimeoutMs)
    {
        QTimer::singleShot(nTimeoutMs, &m_loop, &QEventLoop::quit);
        while (m_nLastMs < 0 || m_bLastArrival != bArrival) {
            if (m_timer.elapsed() > nTimeoutMs)
                return -1;
            m_loop.exec();
        }
        return m_nLastMs;
    }

private:
    QElapsedTimer m_timer;
    QEventLoop m_loop;
    qint64 m_nLastMs = -1;
    bool m_bLastArrival = false;
};

// True only if the program exits normally with code 0 within 10 s. A program that cannot start, or
// a mount without rights, gives false.
bool run(const QString& sProgram, const QStringList& args)
{
    QProcess process;
    process.start(sProgram, args);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Sorts its own copy of the list. The median is the element at size/2, so with 10 rounds it is the
// sixth smallest. The goal is judged on the worst round.
void report(const char* szWhat, QList<qint64> lstMs)
{
    if (lstMs.isEmpty()) {
        std::printf("%-34s no successful round\n", szWhat);
        return;
    }
    std::sort(lstMs.begin(), lstMs.end());
    std::printf("%-34s min %4lld ms  median %4lld ms  max %4lld ms  (%d rounds)  goal < 1000 ms: %s\n",
                szWhat, lstMs.first(), lstMs.at(lstMs.size() / 2), lstMs.last(), int(lstMs.size()),
                lstMs.last() < 1000 ? "met" : "MISSED");
}

// The time from the slower drive's last answer to the report: the goal is 50 ms.
void reportAfter(const char* szWhat, QList<qint64> lstMs)
{
    // Same as report(), but the pass mark is 50 ms.
    if (lstMs.isEmpty()) {
        std::printf("%-34s no successful round\n", szWhat);
        return;
    }
    std::sort(lstMs.begin(), lstMs.end());
    std::printf("%-34s min %4lld ms  median %4lld ms  max %4lld ms  (%d rounds)  goal < 50 ms: %s\n", szWhat,
                lstMs.first(), lstMs.at(lstMs.size() / 2), lstMs.last(), int(lstMs.size()),
                lstMs.last() < 50 ? "met" : "MISSED");
}

// Real mounts: a data folder and a system folder bind-mounted while the production watch runs.
bool benchBindMounts(int nRounds, QList<qint64>* pLatencies)
{
    // Two source folders and two empty mount points. Only the system folder gets device.xml; the
    // data folder holds an empty user.xml.
    QTemporaryDir sysDir, dataDir, sysMount, dataMount;
    TestFolders::writeFile(sysDir.path() + "/device.xml",
                           DriveTree::deviceXml("BENCH-UUID", "SKU-B", "Wendo 500", "1.0", "Z500"));
    QFile user(dataDir.path() + "/user.xml");
    if (!user.open(QIODevice::WriteOnly))
        return false;
    user.close();
    FakeSerialPorts ports;
    LinuxVolumeInfo volumes;
    UsbMonitor usbMonitor;
    // The real volume lookup and the default UsbMonitor source, unlike the fake benches, so the
    // notices come from the real mounts.
    DevMonitorThread monitor(&volumes, &ports, SerialLinkFactory());
    QObject::connect(&usbMonitor, &UsbMonitor::notifyDev, &monitor, &DevMonitorThread::notifyDev);
    Waiter waiter(&monitor);
    usbMonitor.startMonitor();
    monitor.start();
    bool bMounted = true;
    // Stops at the first failed mount. Without mount rights the first round fails, and main
    // discards whatever was collected and falls back to the fake bench.
    for (int i = 0; i < nRounds && bMounted; ++i) {
        // The data folder is mounted before arm(), so the clock starts at the system mount with
        // the data drive already present.
        bMounted = run("mount", {"--bind", dataDir.path(), dataMount.path()});
        waiter.arm();
        bMounted = bMounted && run("mount", {"--bind", sysDir.path(), sysMount.path()});
        // A failed system mount is not timed; the loop condition then ends the bench.
        const qint64 nMs = bMounted ? waiter.wait(true, 20000) : -1;
        if (nMs >= 0)
            pLatencies->append(nMs);
        // Unmounts in reverse order, then waits for the removal report so the next round starts
        // with no device reported. That wait's result is ignored.
        run("umount", {sysMount.path()});
        run("umount", {dataMount.path()});
        waiter.arm();
        waiter.wait(false, 5000);
    }
    // True only if every round's mounts succeeded.
    return bMounted;
}

// Without mount rights: the fake source and volumes, with the real threads and timing.
void benchFakeVolumes(int nRounds, QList<qint64>* pLatencies)
{
    QTemporaryDir sysDir, dataDir;
    TestFolders::writeFile(sysDir.path() + "/device.xml",
                           DriveTree::deviceXml("BENCH-UUID", "SKU-B", "Wendo 500", "1.0", "Z500"));
    FakeVolumeInfo volumes;
    FakeSerialPorts ports;
    auto pSource = std::make_unique<FakeDeviceNotices>();
    FakeDeviceNotices* pFake = pSource.get();
    UsbMonitor usbMonitor(std::move(pSource));
    DevMonitorThread monitor(&volumes, &ports, SerialLinkFactory());
    QObject::connect(&usbMonitor, &UsbMonitor::notifyDev, &monitor, &DevMonitorThread::notifyDev);
    Waiter waiter(&monitor);
    usbMonitor.startMonitor();
    monitor.start();
    for (int i = 0; i < nRounds; ++i) {
        // The data volume exists before arm(); only the system volume's notice is sent and timed.
        volumes.addVolume(dataDir.path(), "ZEQ_DATA");
        waiter.arm();
        volumes.addVolume(sysDir.path(), "ZEQ_SYSTEM");
        // The notice path ends in a slash, matching how the source reports mount points here.
        pFake->send(sysDir.path() + "/", true);
        const qint64 nMs = waiter.wait(true, 20000);
        if (nMs >= 0)
            pLatencies->append(nMs);
        // Both volumes are gone before the removal notice, so the monitor's check finds neither.
        volumes.clear();
        waiter.arm();
        pFake->send(sysDir.path() + "/", false);
        waiter.wait(false, 5000);
    }
}

// A slow data drive: its label takes nDelayMs to read, and both drives are noticed at once, so the system
// drive's search meets the data drive while that one's own identification still runs. Timed from the plug,
// and from the data drive's answer to its own identification (its first label read) until the device is
// reported: what the search adds after the slower drive. Production pauses and passes.
void benchSlowDataDrive(int nRounds, int nDelayMs, QList<qint64>* pAfterAnswer, QList<qint64>* pFromPlug)
{
    QTemporaryDir sysDir, dataDir;
    TestFolders::writeFile(sysDir.path() + "/device.xml",
                           DriveTree::deviceXml("BENCH-UUID", "SKU-B", "Wendo 500", "1.0", "Z500"));
    FakeVolumeInfo volumes;
    FakeSerialPorts ports;
    auto pSource = std::make_unique<FakeDeviceNotices>();
    FakeDeviceNotices* pFake = pSource.get();
    UsbMonitor usbMonitor(std::move(pSource));
    DevMonitorThread monitor(&volumes, &ports, SerialLinkFactory());
    QObject::connect(&usbMonitor, &UsbMonitor::notifyDev, &monitor, &DevMonitorThread::notifyDev);
    Waiter waiter(&monitor);
    usbMonitor.startMonitor();
    monitor.start();
    for (int i = 0; i < nRounds; ++i) {
        // The delay must be set before the volume is added so the first label read is already
        // slow.
        volumes.setLabelDelay(dataDir.path(), nDelayMs);
        volumes.addVolume(dataDir.path(), "ZEQ_DATA");
        volumes.addVolume(sysDir.path(), "ZEQ_SYSTEM");
        waiter.arm();
        // Both notices are sent back to back with the data drive first, so the system drive's
        // search meets a data drive still being identified.
        pFake->send(dataDir.path() + "/", true);
        pFake->send(sysDir.path() + "/", true);
        const qint64 nMs = waiter.wait(true, 20000);
        QElapsedTimer now;
        now.start();
        // Converts the report time to the msecsSinceReference clock. For example, elapsed() 350
        // and nMs 340 mean the report came 10 ms ago, so nShownAt is now minus 10. The value is
        // used only when nMs >= 0.
        const qint64 nShownAt = now.msecsSinceReference() - (waiter.elapsed() - nMs);
        if (nMs >= 0) {
            pFromPlug->append(nMs);
            // The time after the slow label answer, clamped at 0 when the report came before that
            // answer.
            pAfterAnswer->append(qMax<qint64>(nShownAt - volumes.firstSlowLabelAt(), 0));
        }
        volumes.clear();
        waiter.arm();
        // Removal notices go in the reverse order of the arrivals.
        pFake->send(sysDir.path() + "/", false);
        pFake->send(dataDir.path() + "/", false);
        waiter.wait(false, 5000);
    }
}

// If no pseudo-terminal is available, the list stays empty and main prints "no successful round"
// for the serial line.
void benchSerial(int nRounds, QList<qint64>* pLatencies)
{
    SerialDeviceSim sim;
    if (!sim.start()) {
        std::printf("serial: no pseudo-terminal available\n");
        return;
    }
    sim.setIdentity("BENCH-SERIAL", "SKU-S", "Wendo 100", "1.0.0");
    FakeVolumeInfo volumes;
    FakeSerialPorts ports;
    auto pSource = std::make_unique<FakeDeviceNotices>();
    FakeDeviceNotices* pFake = pSource.get();
    UsbMonitor usbMonitor(std::move(pSource));
    DevMonitorThread monitor(&volumes, &ports, SerialLinkFactory());
    QObject::connect(&usbMonitor, &UsbMonitor::notifyDev, &monitor, &DevMonitorThread::notifyDev);
    Waiter waiter(&monitor);
    usbMonitor.startMonitor();
    monitor.start();
    for (int i = 0; i < nRounds; ++i) {
        waiter.arm();
        // The port is registered before the notice, so the monitor finds it when the notice makes
        // it look.
        ports.addPort(sim.portName(), 0x0483, 0x5740);
        pFake->sendSerial(true);
        const qint64 nMs = waiter.wait(true, 20000);
        if (nMs >= 0)
            pLatencies->append(nMs);
        ports.clear();
        waiter.arm();
        pFake->sendSerial(false);
        waiter.wait(false, 5000);
    }
}

// Uses the real volume lookup and notice source with no Waiter; nothing is plugged in during the
// measurement.
void benchIdle(int nSeconds)
{
    FakeSerialPorts ports;
    LinuxVolumeInfo volumes;
    UsbMonitor usbMonitor;
    DevMonitorThread monitor(&volumes, &ports, SerialLinkFactory());
    QObject::connect(&usbMonitor, &UsbMonitor::notifyDev, &monitor, &DevMonitorThread::notifyDev);
    usbMonitor.startMonitor();
    monitor.start();
    // A 300 ms settle keeps start-up work out of the CPU count.
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    // std::clock counts CPU time for the whole process, all threads included, not wall time.
    const std::clock_t nStart = std::clock();
    QEventLoop idle;
    QTimer::singleShot(nSeconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    // Clock ticks to ms. For example, 50000 ticks at CLOCKS_PER_SEC 1000000 give 50.0 ms.
    const double dCpuMs = double(std::clock() - nStart) * 1000.0 / CLOCKS_PER_SEC;
    std::printf("%-34s %.1f ms of CPU in %d s idle (whole process)\n", "idle watch", dCpuMs, nSeconds);
}
} // namespace

// A simulated serial-family device for trying the agent by hand; runs until interrupted.
int serveSerial(const QString& sUuid)
{
    SerialDeviceSim sim;
    if (!sim.start()) {
        std::fprintf(stderr, "no pseudo-terminal available\n");
        return 1;
    }
    sim.setIdentity(sUuid, "SKU-100", "Wendo 100", "1.0.7");
    // The port name goes to stdout and is flushed at once, so a caller reading the pipe can open
    // the port while the event loop runs.
    std::printf("%s\n", qPrintable(sim.portName()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The serve mode takes an optional UUID as the second argument; the bench arguments are not
    // read then.
    if (argc > 1 && QString(argv[1]) == "--serve-serial")
        return serveSerial(argc > 2 ? QString(argv[2]) : QString("SIM-UUID-0001"));
    // A non-numeric first argument gives 0 rounds: every bench loop is skipped and each latency
    // line prints "no successful round".
    const int nRounds = argc > 1 ? QString(argv[1]).toInt() : 10;
    const int nIdleSeconds = argc > 2 ? QString(argv[2]).toInt() : 5;
    // No data drive search is needed: the data drive is always there first.
    AgentTiming::set(AgentTiming::DRIVE_PASSES, 50);

    QList<qint64> lstVolume;
    // Real bind mounts are tried first. A false result means a mount failed, usually for lack of
    // rights.
    if (benchBindMounts(nRounds, &lstVolume)) {
        report("volume (bind mount, real watch)", lstVolume);
    } else {
        // Rounds before the failed mount may have added latencies; they are cleared so the fake
        // results stand alone.
        lstVolume.clear();
        benchFakeVolumes(nRounds, &lstVolume);
        report("volume (fake source, no mount)", lstVolume);
    }
    // One short and one long label delay, each reported from the plug and from the slow drive's
    // answer.
    for (int nDelayMs : {20, 300}) {
        QList<qint64> lstAfter;
        QList<qint64> lstFromPlug;
        benchSlowDataDrive(nRounds, nDelayMs, &lstAfter, &lstFromPlug);
        // The temporary QString lives until the end of the statement, which covers report()'s use
        // of the pointer.
        report(qPrintable(QString("slow data drive %1 ms: from plug").arg(nDelayMs)), lstFromPlug);
        reportAfter(qPrintable(QString("slow data drive %1 ms: after it").arg(nDelayMs)), lstAfter);
    }
    QList<qint64> lstSerial;
    benchSerial(nRounds, &lstSerial);
    report("serial (pty, identity read)", lstSerial);
    benchIdle(nIdleSeconds);
    return 0;
}
