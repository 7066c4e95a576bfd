#include "DriveProbe.h"

#include "DriveIdentity.h"
#include "core/AgentTiming.h"
#include "core/DebugLog.h"
#include "platform/DeviceCall.h"
#include "platform/DevicePath.h"
#include "platform/VolumeInfo.h"

#include <QElapsedTimer>

namespace
{
// A pass over the volumes pauses as long as a pass over the nineteen candidate drive letters used to.
const int PAUSES_PER_PASS = 20;
// The shortest pause of a wait for another thread (a drive's own identification, a call's return): a
// pause of 0 (tests) would have the waiting thread spin.
const int SHORTEST_WAIT_MS = 10;
// The longest time between two looks whether a silent drive answers again.
const int LONGEST_ANSWER_POLL_MS = 100;

bool isSystemLabel(const QString& sLabel)
{
    return DriveRecords::isSystemLabel(sLabel);
}

bool isDataLabel(const QString& sLabel)
{
    return DriveRecords::isDataLabel(sLabel);
}

int callBound()
{
    return AgentTiming::ms(AgentTiming::DEVICE_CALL);
}
} // namespace

QStringList DriveProbe::mountedRoots(const VolumeInfo* pVolumes)
{
    QStringList lstRoots;
    const QStringList lstListed = pVolumes->volumeRoots();
    for (const QString& sRoot : lstListed)
        lstRoots.append(DevicePath::normalizeRoot(sRoot));
    return lstRoots;
}

DriveProbe::DriveProbe(const VolumeInfo* pVolumes, HeldDrives* pHeld, std::function<bool(int)> pause,
                       const QStringList& lstKnownIds)
    : m_pVolumes(pVolumes), m_pHeld(pHeld), m_pause(std::move(pause)), m_lstKnownIds(lstKnownIds),
      m_records(pVolumes)
{
}

int DriveProbe::passPauseMs()
{
    return AgentTiming::ms(AgentTiming::DRIVE_PASS_PAUSE) * PAUSES_PER_PASS;
}

// A look is one read of the mount table and a question to the calls' board: cheap enough that a device
// that answers again is shown within a tenth of a second, not a whole pass later.
int DriveProbe::answerPollMs()
{
    return qMax(qMin(passPauseMs(), LONGEST_ANSWER_POLL_MS), SHORTEST_WAIT_MS);
}

// The label the system recorded at the plug needs no call into the device. Without such a record the label
// is read from the volume's block device. One that stopped answering holds that read until the
// kernel gives up on it: the read has the bound of every call into a device, and one left unanswered reads
// as no label (the drive's own files then tell, bounded too).
QString DriveProbe::labelOf(const VolumeInfo* pVolumes, const QString& sRoot, bool* pbAnswered)
{
    VolumeRecord record;
    if (pVolumes->volumeRecord(sRoot, &record)) {
        if (pbAnswered)
            *pbAnswered = true;
        return record.sLabel.trimmed();
    }
    const std::function<QString()> read = [pVolumes, sRoot] { return pVolumes->volumeLabel(sRoot); };
    QString sLabel;
    const bool bAnswered = DeviceCall::run(DevicePath::normalizeRoot(sRoot), callBound(), read, &sLabel);
    if (pbAnswered)
        *pbAnswered = bAnswered;
    if (!bAnswered) {
        writeLog(1, "[DevMonitorThread][getVolumeLabel] %s does not answer", qUtf8Printable(sRoot));
        return QString();
    }
    return sLabel.trimmed();
}

QString DriveProbe::labelOf(const QString& sRoot)
{
    QString sLabel;
    if (m_records.label(sRoot, &sLabel))
        return sLabel;
    return labelOf(m_pVolumes, sRoot);
}

DriveProbe::Outcome DriveProbe::identify(const QString& sRoot)
{
    m_sStartRoot = DevicePath::normalizeRoot(sRoot);
    Outcome outcome;
    outcome.sStartRoot = m_sStartRoot;
    const QString sLabel = labelOf(m_sStartRoot);
    writeLog(1, "[DevMonitorThread][checkWendo500Dev] drive:%s %s", qUtf8Printable(m_sStartRoot),
             qUtf8Printable(sLabel.toUpper()));
    const Answer system = isSystemDrive(m_sStartRoot, sLabel);
    if (system == ANSWER_SILENT) {
        setStartSilent(sLabel, &outcome);
        return outcome;
    }
    if (system == ANSWER_YES) {
        m_pHeld->setKind(m_sStartRoot, HeldDrives::KIND_SYSTEM);
        identifyAt(m_sStartRoot, &outcome);
        return outcome;
    }
    // The data drive may be mounted before the system drive: then the system drive is looked for.
    const Answer data = isDataDrive(m_sStartRoot, sLabel);
    if (data == ANSWER_SILENT) {
        setStartSilent(sLabel, &outcome);
        return outcome;
    }
    m_pHeld->setKind(m_sStartRoot, data == ANSWER_YES ? HeldDrives::KIND_DATA : HeldDrives::KIND_OTHER);
    const QString sSystemRoot = data == ANSWER_YES ? findSystemDrive(m_sStartRoot) : QString();
    if (sSystemRoot.isEmpty()) {
        writeLog(1, "[DevMonitorThread][checkWendo500Dev][End]");
        return outcome;
    }
    identifyAt(sSystemRoot, &outcome);
    return outcome;
}

void DriveProbe::setStartSilent(const QString& sLabel, Outcome* pOutcome)
{
    const QStringList lstMounted = mountedRoots(m_pVolumes);
    const bool bSystemDriveTells =
        isDataLabel(sLabel) && m_records.deviceDrives(m_sStartRoot, lstMounted).size() > 1;
    const bool bTold =
        !bSystemDriveTells && m_records.isDevicesDrive(m_sStartRoot, lstMounted, m_lstKnownIds);
    setOutcomeSilent(m_sStartRoot, HeldDrives::KIND_UNKNOWN, bTold ? m_sStartRoot : QString(), pOutcome);
}

DriveProbe::Answer DriveProbe::hasFile(const QString& sRoot, const QString& sRelative) const
{
    bool bAnswered = true;
    const bool bExists = DriveIdentity::hasFile(sRoot, sRelative, callBound(), &bAnswered);
    return !bAnswered ? ANSWER_SILENT : bExists ? ANSWER_YES : ANSWER_NO;
}

DriveProbe::Answer DriveProbe::isSystemDrive(const QString& sRoot, const QString& sLabel) const
{
    return isSystemLabel(sLabel) ? ANSWER_YES : hasFile(sRoot, "device.xml");
}

DriveProbe::Answer DriveProbe::isDataDrive(const QString& sRoot, const QString& sLabel) const
{
    if (isDataLabel(sLabel))
        return ANSWER_YES;
    // A device's system drive is never a data drive: its files need not be looked at.
    if (isSystemLabel(sLabel))
        return ANSWER_NO;
    return hasFile(sRoot, "user.xml");
}

QString DriveProbe::findSystemDrive(const QString& sDataRoot)
{
    const QStringList lstRoots = mountedRoots(m_pVolumes);
    for (const QString& sRoot : lstRoots) {
        HeldDrives::Kind eKind = HeldDrives::KIND_UNKNOWN;
        bool bSilent = false;
        // A held drive that is a system drive finds this data drive itself, through its own identification
        // or once it answers. Another device's drive is never this one's system drive.
        if (sRoot == sDataRoot || !m_records.mayPair(sDataRoot, sRoot) ||
            m_pHeld->isHeldFor(sRoot, m_sStartRoot, &eKind, &bSilent))
            continue;
        if (isSystemDrive(sRoot, labelOf(sRoot)) == ANSWER_YES)
            return sRoot;
    }
    return QString();
}

void DriveProbe::identifyAt(const QString& sSystemRoot, Outcome* pOutcome)
{
    // The recovery test belongs to the plug-time reads: the pages read it from the record, never from the
    // drive.
    DriveIdentity::Reading reading;
    if (!DriveIdentity::readBounded(sSystemRoot, callBound(), &reading)) {
        pOutcome->info = reading.bDevice ? reading.info : Worker::DEVINFO();
        setOutcomeSilent(sSystemRoot, HeldDrives::KIND_SYSTEM, sSystemRoot, pOutcome);
        return;
    }
    if (!reading.bDevice) {
        writeLog(1, "[DevMonitorThread][checkWendo500Dev] no identity in %s", qUtf8Printable(sSystemRoot));
        return;
    }
    QString sDataRoot;
    switch (findDataDrive(sSystemRoot, &sDataRoot)) {
    case SEARCH_STOPPED:
        pOutcome->eKind = Outcome::STOPPED;
        return;
    case SEARCH_GONE:
        pOutcome->eKind = Outcome::GONE;
        return;
    case SEARCH_SILENT:
        pOutcome->info = reading.info;
        setOutcomeSilent(sDataRoot, HeldDrives::KIND_UNKNOWN, sSystemRoot, pOutcome);
        return;
    case SEARCH_FOUND:
    case SEARCH_NONE:
        break;
    }
    pOutcome->eKind = Outcome::DEVICE;
    pOutcome->sUsbIds = m_records.usbIds(sSystemRoot);
    pOutcome->info = reading.info;
    pOutcome->bNeedsRecovery = !reading.bSoftwareFolder;
    pOutcome->lstDrive = QStringList{sSystemRoot};
    if (!sDataRoot.isEmpty())
        pOutcome->lstDrive.append(sDataRoot);
}

// A pass over the mounted drives, then a wait that ends early when a drive being identified tells what it
// is, or when another identification begins or ends (a new drive's notice): the device is shown as soon as
// its slower drive has answered. The search gives up after its passes, counting only waits in which no
// drive was still to tell.
DriveProbe::Search DriveProbe::findDataDrive(const QString& sSystemRoot, QString* pRoot)
{
    const int nPasses = AgentTiming::ms(AgentTiming::DRIVE_PASSES);
    int nWaitedMs = 0;
    for (int nPass = 0;;) {
        if (!m_pause(0))
            return SEARCH_STOPPED;
        const quint64 nSeen = m_pHeld->changes();
        const QStringList lstRoots = mountedRoots(m_pVolumes);
        if (!lstRoots.contains(sSystemRoot)) {
            writeLog(1, "[DevMonitorThread][checkWendo500Dev] %s went away", qUtf8Printable(sSystemRoot));
            return SEARCH_GONE;
        }
        bool bPending = false;
        const Search search = searchPass(sSystemRoot, lstRoots, pRoot, &bPending);
        if (search != SEARCH_NONE)
            return search;
        // A drive whose own identification has not told yet what it is may be the data drive. That tells
        // within its first looks (a silent one within one call's bound), so the wait does not count.
        if (!bPending && nPass + 1 >= nPasses)
            break;
        QElapsedTimer waited;
        waited.start();
        const bool bChanged = m_pHeld->waitForChange(nSeen, qMax(passPauseMs(), SHORTEST_WAIT_MS));
        if (!m_pause(0))
            return SEARCH_STOPPED;
        nWaitedMs += int(waited.elapsed());
        if (!bPending && (!bChanged || nWaitedMs >= passPauseMs())) {
            ++nPass;
            nWaitedMs = 0;
        }
    }
    pRoot->clear();
    return SEARCH_NONE;
}

DriveProbe::Search DriveProbe::searchPass(const QString& sSystemRoot, const QStringList& lstRoots,
                                          QString* pRoot, bool* pbPending)
{
    QString sSilent;
    for (const QString& sCandidate : lstRoots) {
        // Another USB device's drive is never this device's data drive, silent or not.
        if (sCandidate == sSystemRoot || !m_records.mayPair(sSystemRoot, sCandidate))
            continue;
        const Answer answer = isDataCandidate(sSystemRoot, sCandidate, pbPending);
        if (answer == ANSWER_YES) {
            *pRoot = sCandidate;
            return SEARCH_FOUND;
        }
        if (answer == ANSWER_SILENT && sSilent.isEmpty())
            sSilent = sCandidate;
    }
    if (sSilent.isEmpty())
        return SEARCH_NONE;
    // The silent drive may well be the data drive: shown without it, the device would offer a sync that
    // cannot run. The device is identified again once that drive answers.
    writeLog(1, "[DevMonitorThread][checkWendo500Dev] %s does not answer: no device reported yet",
             qUtf8Printable(sSilent));
    *pRoot = sSilent;
    return SEARCH_SILENT;
}

DriveProbe::Answer DriveProbe::isDataCandidate(const QString& sSystemRoot, const QString& sRoot,
                                               bool* pbPending)
{
    HeldDrives::Kind eKind = HeldDrives::KIND_UNKNOWN;
    bool bSilent = false;
    if (!m_pHeld->isHeldFor(sRoot, m_sStartRoot, &eKind, &bSilent)) {
        // A drive whose own identification has told already is not looked into again.
        if (m_pHeld->toldKind(sRoot, &eKind))
            return eKind == HeldDrives::KIND_DATA ? ANSWER_YES : ANSWER_NO;
        return isDataDrive(sRoot, labelOf(sRoot));
    }
    if (eKind == HeldDrives::KIND_DATA)
        return ANSWER_YES;
    if (eKind != HeldDrives::KIND_UNKNOWN)
        return ANSWER_NO;
    if (bSilent) {
        // A silent drive that another device waits for as its data drive is that device's: its silence is
        // not this device's.
        const QString sClaimedBy = m_pHeld->claimedBy(sRoot);
        return sClaimedBy.isEmpty() || sClaimedBy == sSystemRoot ? ANSWER_SILENT : ANSWER_NO;
    }
    *pbPending = true;
    return ANSWER_NO;
}

void DriveProbe::setOutcomeSilent(const QString& sSilentRoot, HeldDrives::Kind eKind,
                                  const QString& sDeviceRoot, Outcome* pOutcome)
{
    writeLog(1, "[DevMonitorThread][checkWendo500Dev] %s did not answer while %s was identified",
             qUtf8Printable(sSilentRoot), qUtf8Printable(m_sStartRoot));
    pOutcome->eKind = Outcome::SILENT;
    pOutcome->sSilentRoot = sSilentRoot;
    pOutcome->eSilentKind = eKind;
    pOutcome->sDeviceRoot = sDeviceRoot;
    if (sDeviceRoot.isEmpty())
        return;
    const QStringList lstMounted = mountedRoots(m_pVolumes);
    pOutcome->lstDeviceDrives = m_records.deviceDrives(sDeviceRoot, lstMounted);
    if (!pOutcome->lstDeviceDrives.contains(sSilentRoot))
        pOutcome->lstDeviceDrives.append(sSilentRoot);
}
