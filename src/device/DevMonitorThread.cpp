/*
 * Watches for devices of the serial and drive families and emits notityWendoDev with a DEVINFOEX
 * for each arrival and removal. Serial devices are found among the ports by their USB ids and read
 * through ComDevice on the monitor's own thread. A drive notice goes through DevicePresence. When
 * that calls for an identification, a DriveProbe runs on a detached thread, and its outcome is
 * queued back to the monitor's thread through m_pContext. Notices that come before run() is ready
 * wait in m_lstPending. Notices for a drive under identification wait in m_mapHeldNotices, and
 * drives that do not answer are kept in m_silences and tried again by a timer. m_mutex is held
 * around presence, device info, known ids and silences, and m_probeMutex counts the running
 * identifications that stopping waits for.
 */
#include "DevMonitorThread.h"

#include "ComDevice.h"
#include "core/AgentTiming.h"
#include "core/DebugLog.h"
#include "platform/DetachedThread.h"
#include "platform/DeviceCall.h"
#include "platform/DeviceNoticeRules.h"
#include "platform/DevicePath.h"
#include "platform/Platform.h"
#include "platform/SerialPorts.h"
#include "platform/VolumeInfo.h"

#include <QElapsedTimer>
#include <QTimer>

namespace
{
// Pause between the serial reads of identifySerial, and before a read's single retry.
const int SERIAL_READ_PAUSE_MS = 50;
// Pause between attempts to open a busy port, until AgentTiming's SERIAL_BUSY time has passed.
const int SERIAL_BUSY_PAUSE_MS = 250;
} // namespace

DevMonitorThread::DevMonitorThread(QObject* pParent)
    : DevMonitorThread(nullptr, nullptr, SerialLinkFactory(), pParent)
{
}

// A null pointer or an empty factory is replaced by Platform's own, so none of the three members
// is ever null or empty.
DevMonitorThread::DevMonitorThread(VolumeInfo* pVolumes, SerialPorts* pPorts, SerialLinkFactory linkFactory,
                                   QObject* pParent)
    : QThread(pParent), m_pVolumes(pVolumes ? pVolumes : &Platform::volumes()),
      m_pPorts(pPorts ? pPorts : &Platform::serialPorts()),
      m_linkFactory(linkFactory ? std::move(linkFactory) : Platform::serialLinks())
{
    Worker::registerMetaTypes();
    // DeviceNotice is registered under both names, so a queued signal whose signature uses either
    // name can carry it.
    qRegisterMetaType<DeviceNotice>("UsbNotification::USBNOTIFYINFO");
    qRegisterMetaType<DeviceNotice>("DeviceNotice");
}

DevMonitorThread::~DevMonitorThread()
{
    if (!stopMonitor()) {
        // A thread may not be destroyed while it runs, nor the monitor while an identification uses it.
        // Only a check wedged in the system itself (a volume that no longer answers) gets here; the agent's
        // own quit stops the monitor without deleting it.
        writeLog(1, "[DevMonitorThread][~DevMonitorThread] waiting for the monitor's threads");
        wait();
        waitForProbes(QDeadlineTimer(QDeadlineTimer::Forever));
    }
}

// m_bStopping is set under m_pauseMutex and the pause is woken, so every pause() returns false at
// once and the serial loops and probes give up. One deadline covers both the thread's end and the
// probes' end, so the whole wait is at most nWaitMs, and a negative value counts as 0. The result
// is true only when both ended.
bool DevMonitorThread::stopMonitor(int nWaitMs)
{
    {
        QMutexLocker lock(&m_pauseMutex);
        m_bStopping = true;
        m_pauseWake.wakeAll();
    }
    // A search waiting for another drive to tell wakes on the board.
    m_held.wakeAll();
    quit();
    const QDeadlineTimer deadline(qMax(nWaitMs, 0));
    const bool bEnded = wait(deadline);
    if (bEnded && waitForProbes(deadline))
        return true;
    writeLog(1, "[DevMonitorThread][stopMonitor] the monitor's threads did not end within %d ms", nWaitMs);
    return false;
}

// Returns false once stopping; a zero or negative nMs does not wait. stopMonitor wakes the wait
// early.
bool DevMonitorThread::pause(int nMs)
{
    QMutexLocker lock(&m_pauseMutex);
    if (!m_bStopping && nMs > 0)
        m_pauseWake.wait(&m_pauseMutex, ulong(nMs));
    return !m_bStopping;
}

void DevMonitorThread::run()
{
    writeLog(1, "[DevMonitorThread][RUN]Current Thread %lld",
             static_cast<long long>(quintptr(currentThreadId())));
    // Made inside run(), so the context and the timer belong to the monitor's thread, and whatever
    // is queued to them runs there.
    QObject context;
    QTimer retryTimer;
    retryTimer.setInterval(DriveProbe::answerPollMs());
    connect(&retryTimer, &QTimer::timeout, &context, [this] { retrySilentDrives(); });
    m_pRetryTimer = &retryTimer;
    {
        QMutexLocker lock(&m_queueMutex);
        // From here on notifyDev queues to the context instead of appending, so the list swapped
        // out below gets no more entries. The held notices run before exec() runs the queued ones,
        // which keeps their order.
        m_pContext = &context;
    }
    scanAtStart();
    QList<UsbNotification::USBNOTIFYINFO> lstPending;
    {
        QMutexLocker lock(&m_queueMutex);
        lstPending.swap(m_lstPending);
    }
    for (const UsbNotification::USBNOTIFYINFO& notice : lstPending)
        procNotice(notice);
    exec();
    {
        // Cleared before the context and the timer go out of scope, so runProbe and notifyDev stop
        // posting to them. Later notices wait in m_lstPending again.
        QMutexLocker lock(&m_queueMutex);
        m_pContext = nullptr;
    }
    m_pRetryTimer = nullptr;
    writeLog(1, "[DevMonitorThread][RUN][End]");
}

// A serial device found first ends the scan, and no drive is looked at. Roots are normalised
// before they are compared with lstSkipped, and startProbe ignores a root already being
// identified.
void DevMonitorThread::scanAtStart(const QStringList& lstSkipped)
{
    if (checkWendo100Dev())
        return;
    // Every volume at once, each on a thread of its own: the first device identified is reported.
    const QStringList lstRoots = m_pVolumes->volumeRoots();
    for (const QString& sRoot : lstRoots) {
        const QString sKey = DevicePath::normalizeRoot(sRoot);
        if (!lstSkipped.contains(sKey))
            startProbe(sKey);
    }
}

// Called from other threads. m_queueMutex makes the choice between queueing and holding atomic
// with run() setting or clearing m_pContext, and the lambda keeps its own copy of the notice.
void DevMonitorThread::notifyDev(UsbNotification::USBNOTIFYINFO usbnotifyinfo)
{
    writeLog(1, "[DevMonitorThread][notifyDev][Entry]");
    QMutexLocker lock(&m_queueMutex);
    if (m_pContext)
        QMetaObject::invokeMethod(
            m_pContext, [this, usbnotifyinfo]() { procNotice(usbnotifyinfo); }, Qt::QueuedConnection);
    else
        m_lstPending.append(usbnotifyinfo);
    writeLog(1, "[DevMonitorThread][notifyDev][End]");
}

// The count of emitted notices shows whether this notice reported anything. When it did and the
// last report was a removal, the other family is looked for again. m_lstGoneRoots only applies to
// that rescan, so it is cleared after each notice.
void DevMonitorThread::procNotice(const UsbNotification::USBNOTIFYINFO& notice)
{
    if (m_bStopping)
        return;
    const int nNoticesBefore = m_nNoticesSent;
    if (notice.sPath == QLatin1String(SERIAL_PORT_PATH))
        checkWendo100Dev();
    else
        procDriveNotice(notice);
    if (m_nNoticesSent != nNoticesBefore && !m_bLastArrival && !m_bStopping)
        lookAgainAfterRemoval();
    m_lstGoneRoots.clear();
}

// The device reported is one of those attached: with two on the machine, the one reported may leave while
// the other stays. After a removal the monitor tells again of a device of the other family it holds, or
// looks for one as at start, so that the windows show what is still attached. The drives of the device
// that left are not looked at: their own notices may still be on their way.
void DevMonitorThread::lookAgainAfterRemoval()
{
    writeLog(1, "[DevMonitorThread][lookAgainAfterRemoval][Entry]");
    if (!tellOtherFamily())
        scanAtStart(m_lstGoneRoots);
    writeLog(1, "[DevMonitorThread][lookAgainAfterRemoval][End]");
}

// Serial is checked first. The stored info is emitted again as an arrival, and no new
// identification is made.
bool DevMonitorThread::tellOtherFamily()
{
    QMutexLocker lock(&m_mutex);
    if (m_presence.serialPresent())
        emitNotice(true, Worker::FAMILY_SERIAL);
    else if (m_presence.drivePresent())
        emitNotice(true, Worker::FAMILY_DRIVE);
    else
        return false;
    return true;
}

// Each caller here holds m_mutex. A removal record also carries the stored identity of the device
// that left. procNotice reads m_nNoticesSent and m_bLastArrival to decide whether to look again.
void DevMonitorThread::emitNotice(bool bArrival, Worker::DeviceFamily family)
{
    Worker::DEVINFOEX devinfo;
    devinfo.bArrival = bArrival;
    devinfo.type = family;
    if (family == Worker::FAMILY_SERIAL) {
        devinfo.devInfo = m_comDevInfo;
        devinfo.sComPort = m_comDevInfo.sComPort;
    } else {
        devinfo.devInfo = m_driveDevInfo;
        devinfo.lstDrive = m_driveDevInfo.lstDrive;
        devinfo.bNeedsRecovery = m_driveDevInfo.bNeedsRecovery;
    }
    ++m_nNoticesSent;
    m_bLastArrival = bArrival;
    emit notityWendoDev(devinfo);
}

bool DevMonitorThread::getDiskFreeSpace(const QString& sRoot, quint64* pnBytes) const
{
    return m_pVolumes->freeSpace(sRoot, pnBytes);
}

// ---- serial family ----

QStringList DevMonitorThread::getComPortList()
{
    QStringList lstPorts;
    const QList<SerialPortEntry> entries = m_pPorts->ports();
    for (const SerialPortEntry& entry : entries)
        lstPorts.append(entry.sName);
    return lstPorts;
}

// Lists the ports again on each call. A port only matches when it reports ids and both the vendor
// id and the product id are the serial family's.
bool DevMonitorThread::detectWendo100Dev(const QString& sPort)
{
    const QList<SerialPortEntry> entries = m_pPorts->ports();
    for (const SerialPortEntry& entry : entries) {
        if (entry.sName == sPort && entry.bHasIds && entry.nVendorId == DeviceNoticeRules::SERIAL_VENDOR_ID &&
            entry.nProductId == DeviceNoticeRules::SERIAL_PRODUCT_ID) {
            writeLog(1, "[DevMonitorThread][detectWendo100Dev] comPort:%s", qUtf8Printable(sPort));
            return true;
        }
    }
    return false;
}

QStringList DevMonitorThread::devicePorts()
{
    QStringList lstDevicePorts;
    const QStringList lstPorts = getComPortList();
    for (const QString& sPort : lstPorts) {
        writeLog(1, "[DevMonitorThread][checkWendo100Dev] detect com:%s", qUtf8Printable(sPort));
        if (!sPort.isEmpty() && detectWendo100Dev(sPort))
            lstDevicePorts.append(sPort);
    }
    return lstDevicePorts;
}

// m_mutex is held through the whole check, serial reads and pauses included. With
// REMOVE_AND_IDENTIFY the removal is emitted before any arrival. The first port that identifies
// ends the loop. The result is true when any notice was emitted.
bool DevMonitorThread::checkWendo100Dev()
{
    QMutexLocker lock(&m_mutex);
    writeLog(1, "[DevMonitorThread][checkWendo100Dev][Entry]");
    const QStringList lstDevicePorts = devicePorts();
    const DevicePresence::Action action = m_presence.serialAction(lstDevicePorts);
    bool bReported = false;
    if (action == DevicePresence::ACTION_REMOVE || action == DevicePresence::ACTION_REMOVE_AND_IDENTIFY) {
        reportSerialRemoval();
        bReported = true;
    }
    if (action == DevicePresence::ACTION_IDENTIFY || action == DevicePresence::ACTION_REMOVE_AND_IDENTIFY) {
        for (const QString& sPort : lstDevicePorts) {
            if (m_bStopping)
                break;
            if (identifySerial(sPort)) {
                bReported = true;
                break;
            }
        }
    }
    writeLog(1, "[DevMonitorThread][checkWendo100Dev][End]");
    return bReported;
}

// Tries the getter once. On failure it optionally pauses (and gives up if the pause ends because
// of stopping) and tries once more. *pValue is written only on success, so a failed field keeps
// what it held.
bool DevMonitorThread::readSerialField(ComDevice& device, bool (ComDevice::*pGetter)(QString&),
                                       bool bPauseBeforeRetry, QString* pValue)
{
    QString sValue;
    if ((device.*pGetter)(sValue) ||
        ((!bPauseBeforeRetry || pause(SERIAL_READ_PAUSE_MS)) && (device.*pGetter)(sValue))) {
        *pValue = sValue;
        return true;
    }
    return false;
}

// A port that opens is closed again at once, since the reads open it themselves. A refused port
// emits serialPortRefused only the first time it is refused. Any other failure, or a port still
// busy after SERIAL_BUSY, returns true, so the reads still try.
bool DevMonitorThread::waitForPort(const QString& sPort)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const std::unique_ptr<SerialLink> pLink = m_linkFactory(sPort);
        if (!pLink)
            return false;
        if (pLink->open()) {
            pLink->close();
            return true;
        }
        const SerialLink::OpenFailure failure = pLink->openFailure();
        if (failure == SerialLink::OPEN_DENIED) {
            writeLog(1, "[DevMonitorThread][waitForPort] no permission to open %s", qUtf8Printable(sPort));
            if (!m_lstRefusedPorts.contains(sPort)) {
                m_lstRefusedPorts.append(sPort);
                emit serialPortRefused(sPort);
            }
            return false;
        }
        if (failure != SerialLink::OPEN_BUSY || timer.elapsed() >= AgentTiming::ms(AgentTiming::SERIAL_BUSY))
            return true; // the reads below try again and log what they find
        writeLog(1, "[DevMonitorThread][waitForPort] %s is busy, trying again", qUtf8Printable(sPort));
        if (!pause(SERIAL_BUSY_PAUSE_MS))
            return false;
    }
}

// The fields are read in a fixed order with pauses between them. Only the hardware name is retried
// without a pause.
bool DevMonitorThread::identifySerial(const QString& sPort)
{
    if (!waitForPort(sPort))
        return false;
    ComDevice device(sPort, m_linkFactory);
    COMDEVINFO info;
    const bool bFirmware = readSerialField(device, &ComDevice::getFirmware, true, &info.sFirmware);
    pause(SERIAL_READ_PAUSE_MS);
    readSerialField(device, &ComDevice::getUuid, true, &info.sUUID);
    pause(SERIAL_READ_PAUSE_MS);
    const bool bSku = readSerialField(device, &ComDevice::getSkuId, true, &info.sSkuID);
    pause(SERIAL_READ_PAUSE_MS);
    const bool bHwName = readSerialField(device, &ComDevice::getHwName, false, &info.sHWName);
    if (info.sUUID.isEmpty()) {
        // No settings group may be named "": a device that does not tell its UUID is not reported.
        writeLog(1, "[DevMonitorThread][checkWendo100Dev] no UUID on %s", qUtf8Printable(sPort));
        return false;
    }
    // A field that could not be read keeps what the same device told last time.
    if (info.sUUID == m_comDevInfo.sUUID) {
        info.sFirmware = bFirmware ? info.sFirmware : m_comDevInfo.sFirmware;
        info.sSkuID = bSku ? info.sSkuID : m_comDevInfo.sSkuID;
        info.sHWName = bHwName ? info.sHWName : m_comDevInfo.sHWName;
    }
    info.sComPort = sPort;
    // Stored before emitNotice, which copies m_comDevInfo into the record.
    m_comDevInfo = info;
    m_presence.setSerialPresent(sPort);
    writeLog(
        1,
        "[DevMonitorThread][checkWendo100Dev] UUID:%s  Firmware:%s  SkuID:%s  HWName:%s, Port:%s Arrival:%d",
        qUtf8Printable(info.sUUID), qUtf8Printable(info.sFirmware), qUtf8Printable(info.sSkuID),
        qUtf8Printable(info.sHWName), qUtf8Printable(sPort), 1);
    emitNotice(true, Worker::FAMILY_SERIAL);
    return true;
}

void DevMonitorThread::reportSerialRemoval()
{
    m_presence.setSerialAbsent();
    emitNotice(false, Worker::FAMILY_SERIAL);
    writeLog(1, "[DevMonitorThread][checkWendo100Dev][plug-off] %s", qUtf8Printable(m_comDevInfo.sComPort));
}

// ---- drive family ----

QString DevMonitorThread::getVolumeLabel(const QString& sRoot) const
{
    return DriveProbe::labelOf(m_pVolumes, sRoot);
}

// Every probe shares the board m_held and pause(), so stopMonitor also cuts short a probe's waits.
DriveProbe DevMonitorThread::makeProbe(const QStringList& lstKnownIds)
{
    return DriveProbe(
        m_pVolumes, &m_held, [this](int nMs) { return pause(nMs); }, lstKnownIds);
}

// A copy taken under m_mutex: a probe works with this snapshot, and ids added later by reportDrive
// do not reach it.
QStringList DevMonitorThread::knownIds()
{
    QMutexLocker lock(&m_mutex);
    return m_lstKnownIds;
}

// Returns true only when an identification is to start. Any removal reports the device as gone and
// sets *pbReported, and REMOVE_AND_IDENTIFY starts no identification here.
bool DevMonitorThread::takeDriveNotice(const QString& sRoot, bool bArrival, bool* pbReported)
{
    // Plugged again or gone: what its last identification told no longer holds.
    m_held.forget(sRoot);
    QMutexLocker lock(&m_mutex);
    writeLog(1, "[DevMonitorThread][checkWendo500Dev][Entry]");
    writeLog(1, "[DevMonitorThread][checkWendo500Dev] drive:%s arrival:%d", qUtf8Printable(sRoot),
             int(bArrival));
    switch (m_presence.driveAction(sRoot, bArrival)) {
    case DevicePresence::ACTION_REMOVE:
    case DevicePresence::ACTION_REMOVE_AND_IDENTIFY:
        reportDriveRemoval();
        *pbReported = true;
        return false;
    case DevicePresence::ACTION_IDENTIFY:
        return true;
    case DevicePresence::ACTION_NOTHING:
        break;
    }
    writeLog(1, "[DevMonitorThread][checkWendo500Dev][End]");
    return false;
}

// Runs the identification on the caller's own thread, between beginProbe and endProbe on the
// board, and returns whether a device was reported.
bool DevMonitorThread::checkWendo500Dev(UsbNotification::USBNOTIFYINFO usbnotifyinfo)
{
    const QString sRoot = DevicePath::normalizeRoot(usbnotifyinfo.sPath);
    bool bReported = false;
    if (!takeDriveNotice(sRoot, usbnotifyinfo.bArrival, &bReported))
        return bReported;
    m_held.beginProbe(sRoot);
    const DriveProbe::Outcome outcome = makeProbe(knownIds()).identify(sRoot);
    const bool bReportedDevice = takeOutcome(outcome);
    m_held.endProbe(sRoot);
    return bReportedDevice;
}

void DevMonitorThread::procDriveNotice(const UsbNotification::USBNOTIFYINFO& notice)
{
    const QString sRoot = DevicePath::normalizeRoot(notice.sPath);
    // The held notice is replayed by probeEnded, so takeDriveNotice never runs for a root while
    // its identification is still going.
    if (m_lstProbing.contains(sRoot)) {
        writeLog(1, "[DevMonitorThread][notifyDev] %s is being identified: its notice waits",
                 qUtf8Printable(sRoot));
        m_mapHeldNotices[sRoot].append(notice);
        return;
    }
    {
        QMutexLocker lock(&m_mutex);
        // A removal ends the drive's plug; an arrival looks at it again now, silent or not.
        if (notice.bArrival)
            m_silences.stopWaiting(sRoot);
        else
            m_silences.forget(sRoot);
        m_silences.forgetUnmounted(m_pVolumes->volumeRoots());
        publishSilences();
    }
    bool bReported = false;
    if (takeDriveNotice(sRoot, notice.bArrival, &bReported))
        startProbe(sRoot);
}

// The count rises before the thread starts, so waitForProbes cannot see zero while a probe is
// starting. When no thread can start, the count is undone and a SILENT outcome goes straight to
// probeEnded. That puts the root under the timer's retry and ends its beginProbe.
void DevMonitorThread::startProbe(const QString& sRoot)
{
    if (m_bStopping || m_lstProbing.contains(sRoot))
        return;
    m_lstProbing.append(sRoot);
    m_held.beginProbe(sRoot);
    {
        std::lock_guard<std::mutex> lock(m_probeMutex);
        ++m_nProbes;
    }
    const QStringList lstKnownIds = knownIds();
    if (DetachedThread::start([this, sRoot, lstKnownIds] { runProbe(sRoot, lstKnownIds); }))
        return;
    {
        std::lock_guard<std::mutex> lock(m_probeMutex);
        --m_nProbes;
    }
    // No thread for it now: the drive is looked at again later, as a silent one is.
    writeLog(1, "[DevMonitorThread][startProbe] no thread to identify %s", qUtf8Printable(sRoot));
    DriveProbe::Outcome outcome;
    outcome.eKind = DriveProbe::Outcome::SILENT;
    outcome.sStartRoot = sRoot;
    outcome.sSilentRoot = sRoot;
    probeEnded(outcome);
}

// On the identification's own thread. The monitor waits for it before it goes (waitForProbes).
void DevMonitorThread::runProbe(const QString& sRoot, const QStringList& lstKnownIds)
{
    // The outcome is posted under m_queueMutex, so m_pContext cannot be cleared between the check
    // and the post. After run() has ended the outcome is dropped, and the count still falls.
    const DriveProbe::Outcome outcome = makeProbe(lstKnownIds).identify(sRoot);
    {
        QMutexLocker lock(&m_queueMutex);
        if (m_pContext)
            QMetaObject::invokeMethod(
                m_pContext, [this, outcome]() { probeEnded(outcome); }, Qt::QueuedConnection);
    }
    std::lock_guard<std::mutex> lock(m_probeMutex);
    --m_nProbes;
    m_probesEnded.notify_all();
}

// Runs on the monitor's thread. Held notices are replayed in the order they came, and each may
// start a new identification.
void DevMonitorThread::probeEnded(const DriveProbe::Outcome& outcome)
{
    const QString sRoot = outcome.sStartRoot;
    m_lstProbing.removeAll(sRoot);
    // The drive counts as silent (takeOutcome) before it stops counting as being identified, so that no
    // other identification looks into it meanwhile.
    takeOutcome(outcome);
    m_held.endProbe(sRoot);
    const QList<UsbNotification::USBNOTIFYINFO> lstNotices = m_mapHeldNotices.take(sRoot);
    for (const UsbNotification::USBNOTIFYINFO& notice : lstNotices)
        procNotice(notice);
}

// Only DEVICE can give true. NO_DEVICE, GONE and STOPPED change nothing.
bool DevMonitorThread::takeOutcome(const DriveProbe::Outcome& outcome)
{
    QMutexLocker lock(&m_mutex);
    switch (outcome.eKind) {
    case DriveProbe::Outcome::DEVICE:
        return reportDrive(outcome);
    case DriveProbe::Outcome::SILENT:
        noteSilence(outcome);
        return false;
    case DriveProbe::Outcome::NO_DEVICE:
    case DriveProbe::Outcome::GONE:
    case DriveProbe::Outcome::STOPPED:
        break;
    }
    return false;
}

// The drives of the device stop waiting even when it is not shown. An empty lstDrive gives "" as
// the system root, which is never among the mounted roots, so nothing is reported.
bool DevMonitorThread::reportDrive(const DriveProbe::Outcome& outcome)
{
    for (const QString& sRoot : outcome.lstDrive)
        m_silences.stopWaiting(sRoot);
    m_silences.stopWaiting(outcome.sStartRoot);
    publishSilences();
    const QString sSystemRoot = outcome.lstDrive.value(0);
    if (m_presence.drivePresent()) {
        // One device at a time: another one was identified first.
        writeLog(1, "[DevMonitorThread][checkWendo500Dev] %s is not shown: another device is",
                 qUtf8Printable(sSystemRoot));
        return false;
    }
    if (!DriveProbe::mountedRoots(m_pVolumes).contains(sSystemRoot)) {
        writeLog(1, "[DevMonitorThread][checkWendo500Dev] %s went away", qUtf8Printable(sSystemRoot));
        return false;
    }
    DRIVEDEVINFO info;
    // Copies only the shared DEVINFO part; the drive fields are set below.
    static_cast<Worker::DEVINFO&>(info) = outcome.info;
    info.bNeedsRecovery = outcome.bNeedsRecovery;
    info.lstDrive = outcome.lstDrive;
    m_driveDevInfo = info;
    m_presence.setDrivePresent(info.lstDrive);
    // A drive of a device with these USB ids is known as one of ours from then on, label or not.
    if (!outcome.sUsbIds.isEmpty() && !m_lstKnownIds.contains(outcome.sUsbIds))
        m_lstKnownIds.append(outcome.sUsbIds);
    writeLog(1,
             "[DevMonitorThread][checkWendo500Dev] UUID:%s  Firmware:%s  SkuID:%s  HWName:%s, Zeq_sys:%s "
             "Zeq_data:%s",
             qUtf8Printable(info.sUUID), qUtf8Printable(info.sFirmware), qUtf8Printable(info.sSkuID),
             qUtf8Printable(info.sHWName), qUtf8Printable(sSystemRoot),
             qUtf8Printable(info.lstDrive.value(1)));
    emitNotice(true, Worker::FAMILY_DRIVE);
    writeLog(1, "[DevMonitorThread][checkWendo500Dev][Plug-in]");
    return true;
}

// The rider is told once per plug of a device whose drive does not answer (a drive not known as a
// device's may be any drive, and is only logged), whichever of its drives tells first; either way the
// identification waits for that drive.
void DevMonitorThread::noteSilence(const DriveProbe::Outcome& outcome)
{
    if (!outcome.sDeviceRoot.isEmpty() && m_silences.firstTelling(outcome.lstDeviceDrives)) {
        writeLog(1, "[DevMonitorThread][checkWendo500Dev] the device on %s does not answer: told",
                 qUtf8Printable(outcome.sDeviceRoot));
        emit driveSilent(outcome.info.sHWName);
    }
    m_silences.wait(outcome.sStartRoot, outcome.sSilentRoot, outcome.eSilentKind, outcome.sDeviceRoot);
    publishSilences();
    // A QTimer is started only from its own thread. From any other thread the timer is left as it
    // is.
    if (m_pRetryTimer && QThread::currentThread() == this && !m_pRetryTimer->isActive())
        m_pRetryTimer->start();
}

// Called on each timer tick. Roots whose awaited drive answers and is not stuck are taken out, and
// the timer stops once nothing waits. Presence is read under the lock, and the probes start after
// it is released.
void DevMonitorThread::retrySilentDrives()
{
    const QStringList lstMounted = m_pVolumes->volumeRoots();
    QStringList lstAgain;
    bool bPresent = false;
    {
        QMutexLocker lock(&m_mutex);
        lstAgain = m_silences.takeAnswered(lstMounted, &DeviceCall::isStuck);
        publishSilences();
        if (!m_silences.isWaiting())
            m_pRetryTimer->stop();
        bPresent = m_presence.drivePresent();
    }
    for (const QString& sRoot : lstAgain) {
        writeLog(1, "[DevMonitorThread][retrySilentDrives] %s: the drive it waited for answers",
                 qUtf8Printable(sRoot));
        // One device at a time: with another one shown, the removal of that one looks again.
        if (!bPresent)
            startProbe(sRoot);
    }
}

// Each caller here holds m_mutex. It copies the silent and claimed roots to the board that probes
// consult.
void DevMonitorThread::publishSilences()
{
    m_held.setSilent(m_silences.silentRoots(), m_silences.claimedRoots());
}

// Without a limit it waits until the count is zero. Otherwise it waits for what is left of the
// shared deadline, at least 0 ms, so an expired deadline checks only once.
bool DevMonitorThread::waitForProbes(QDeadlineTimer deadline)
{
    std::unique_lock<std::mutex> lock(m_probeMutex);
    if (deadline.isForever()) {
        m_probesEnded.wait(lock, [this] { return m_nProbes == 0; });
        return true;
    }
    return m_probesEnded.wait_for(lock, std::chrono::milliseconds(qMax<qint64>(deadline.remainingTime(), 0)),
                                  [this] { return m_nProbes == 0; });
}

void DevMonitorThread::reportDriveRemoval()
{
    // The device's drives are remembered before presence is cleared, so the rescan after this
    // removal skips them. procNotice clears the list afterwards.
    m_lstGoneRoots = m_presence.drives();
    m_presence.setDriveAbsent();
    emitNotice(false, Worker::FAMILY_DRIVE);
    writeLog(1, "[DevMonitorThread][checkWendo500Dev][Device Plug-off]");
}
