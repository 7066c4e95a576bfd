/*
 * Keeps volumes in maps keyed by their root, normalised to a trailing slash, all under one mutex,
 * so the test thread can change them while another thread asks. A root counts as present while it
 * has a label entry. Records, space and labels are answered only for present roots. Label reads
 * can be slowed per root, or held on a wait condition that clear and releasing a hold wake;
 * waiting gives up the mutex. Free space is either the number set or, when enabled, asked of the
 * real file system outside the lock.
 */
#include "FakeVolumeInfo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <sys/statvfs.h>

QString FakeVolumeInfo::rootOf(const QString& sRoot)
{
    // "/media/a" becomes "/media/a/", and "/media/a/" stays as it is.
    return sRoot.endsWith('/') ? sRoot : sRoot + "/";
}

void FakeVolumeInfo::addVolume(const QString& sRoot, const QString& sLabel)
{
    QMutexLocker lock(&m_mutex);
    m_mapLabels.insert(rootOf(sRoot), sLabel);
}

void FakeVolumeInfo::removeVolume(const QString& sRoot)
{
    QMutexLocker lock(&m_mutex);
    m_mapLabels.remove(rootOf(sRoot));
    // The record goes too, so adding the root again brings back no old record.
    m_mapRecords.remove(rootOf(sRoot));
}

void FakeVolumeInfo::setRecord(const QString& sRoot, const VolumeRecord& record)
{
    QMutexLocker lock(&m_mutex);
    m_mapRecords.insert(rootOf(sRoot), record);
}

VolumeRecord FakeVolumeInfo::usbRecord(const QString& sLabel, const QString& sUsbDevice,
                                       const QString& sVendorId, const QString& sModelId)
{
    VolumeRecord record;
    record.sLabel = sLabel;
    record.sVendorId = sVendorId;
    record.sModelId = sModelId;
    // The serial joins the model id with the last section of sUsbDevice: model "0104" and device
    // "usb/3-1" give "Wendo_0104_3-1".
    record.sSerial = "Wendo_" + sModelId + "_" + sUsbDevice.section('/', -1);
    record.sUsbDevice = sUsbDevice;
    return record;
}

bool FakeVolumeInfo::volumeRecord(const QString& sRoot, VolumeRecord* pRecord) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_mapRecords.constFind(rootOf(sRoot));
    // Only a mounted volume has one, as in the system's table.
    if (it == m_mapRecords.constEnd() || !m_mapLabels.contains(rootOf(sRoot)))
        return false;
    *pRecord = it.value();
    return true;
}

void FakeVolumeInfo::setLabel(const QString& sRoot, const QString& sLabel)
{
    addVolume(sRoot, sLabel);
}

void FakeVolumeInfo::setFreeSpace(qint64 nBytes)
{
    QMutexLocker lock(&m_mutex);
    m_nFreeSpace = nBytes;
}

void FakeVolumeInfo::setRealFreeSpace(bool bReal)
{
    QMutexLocker lock(&m_mutex);
    m_bRealFreeSpace = bReal;
}

void FakeVolumeInfo::setUnit(quint64 nUnit)
{
    QMutexLocker lock(&m_mutex);
    m_nUnit = nUnit;
}

void FakeVolumeInfo::setFreeFiles(qint64 nFiles)
{
    QMutexLocker lock(&m_mutex);
    m_nFreeFiles = nFiles;
}

void FakeVolumeInfo::clear()
{
    QMutexLocker lock(&m_mutex);
    m_mapLabels.clear();
    m_mapRecords.clear();
    m_lstHeldLabels.clear();
    m_mapLabelDelays.clear();
    m_nFirstSlowLabelAt = 0;
    m_labelsReleased.wakeAll();
    // The default free space is 1 GiB (1073741824 bytes).
    m_nFreeSpace = 1024LL * 1024 * 1024;
    m_nUnit = 1;
    m_nFreeFiles = -1;
    m_bRealFreeSpace = false;
}

QStringList FakeVolumeInfo::volumeRoots() const
{
    QMutexLocker lock(&m_mutex);
    // The counter is mutable so that this const query can count itself.
    ++m_nRootListings;
    return m_mapLabels.keys(); // QMap keeps its keys sorted
}

int FakeVolumeInfo::rootListings() const
{
    QMutexLocker lock(&m_mutex);
    return m_nRootListings;
}

void FakeVolumeInfo::setLabelsHeld(bool bHeld)
{
    QMutexLocker lock(&m_mutex);
    m_bLabelsHeld = bHeld;
    if (!bHeld)
        m_labelsReleased.wakeAll();
}

void FakeVolumeInfo::setLabelHeld(const QString& sRoot, bool bHeld)
{
    QMutexLocker lock(&m_mutex);
    m_lstHeldLabels.removeAll(rootOf(sRoot));
    if (bHeld)
        m_lstHeldLabels.append(rootOf(sRoot));
    else
        m_labelsReleased.wakeAll();
}

void FakeVolumeInfo::setLabelDelay(const QString& sRoot, int nMs)
{
    QMutexLocker lock(&m_mutex);
    m_mapLabelDelays.insert(rootOf(sRoot), nMs);
}

qint64 FakeVolumeInfo::firstSlowLabelAt() const
{
    QMutexLocker lock(&m_mutex);
    return m_nFirstSlowLabelAt;
}

QString FakeVolumeInfo::volumeLabel(const QString& sRoot) const
{
    QMutexLocker lock(&m_mutex);
    const int nDelayMs = m_mapLabelDelays.value(rootOf(sRoot), 0);
    if (nDelayMs > 0) {
        // The lock is given up for the sleep, then taken back before shared state is touched.
        lock.unlock(); // other volumes answer meanwhile
        QThread::msleep(ulong(nDelayMs));
        lock.relock();
        QElapsedTimer now;
        now.start();
        // Only the first slow answer is stamped; 0 means none has been stamped since clear().
        if (m_nFirstSlowLabelAt == 0)
            m_nFirstSlowLabelAt = now.msecsSinceReference();
    }
    // A loop, because wakeAll wakes every reader, and one whose root is still held must wait
    // again. wait gives up the mutex meanwhile.
    while (m_bLabelsHeld || m_lstHeldLabels.contains(rootOf(sRoot)))
        m_labelsReleased.wait(&m_mutex);
    // A root without a label gives an empty string.
    return m_mapLabels.value(rootOf(sRoot)).trimmed();
}

bool FakeVolumeInfo::freeSpace(const QString& sRoot, quint64* pnBytes) const
{
    QMutexLocker lock(&m_mutex);
    // A negative set value or an absent root fails before the real file system is asked.
    if (m_nFreeSpace < 0 || !m_mapLabels.contains(rootOf(sRoot)))
        return false;
    if (m_bRealFreeSpace) {
        lock.unlock(); // the drive may not answer: other questions go on meanwhile
        struct statvfs info = {};
        if (::statvfs(QFile::encodeName(rootOf(sRoot)).constData(), &info) != 0)
            return false;
        *pnBytes = quint64(info.f_bfree) * (info.f_frsize ? info.f_frsize : info.f_bsize);
        return true;
    }
    *pnBytes = quint64(m_nFreeSpace);
    return true;
}

bool FakeVolumeInfo::volumeSpace(const QString& sRoot, VolumeSpace* pSpace) const
{
    quint64 nFree = 0;
    // freeSpace takes the mutex itself, so it is locked here only afterwards.
    if (!freeSpace(sRoot, &nFree))
        return false;
    QMutexLocker lock(&m_mutex);
    pSpace->nFreeBytes = nFree;
    pSpace->nUnit = m_nUnit;
    pSpace->bFileLimit = m_nFreeFiles >= 0;
    // A negative count means no limit: bFileLimit is false and nFreeFiles is 0.
    pSpace->nFreeFiles = m_nFreeFiles >= 0 ? quint64(m_nFreeFiles) : 0;
    return true;
}
