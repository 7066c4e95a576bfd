#include "EarlierDeviceWrite.h"

#include "EarlierWriteWatch.h"
#include "core/DebugLog.h"

static_assert(int(EarlierWriteWatch::STUCK) == 3 && int(EarlierWriteWatch::CUT_OFF) == 2 &&
                  int(EarlierWriteWatch::RUNNING) == 1,
              "EarlierDeviceWrite keeps the watch's states by number");

EarlierDeviceWrite::EarlierDeviceWrite(QObject* pParent) : QObject(pParent)
{
    m_thread.setObjectName(QStringLiteral("EarlierDeviceWrite"));
    qRegisterMetaType<QList<DeviceWriteRecord::Unfinished>>();
}

// The watch reads only the kernel's account of one process and the agent's own files, which always
// answer: waiting for its thread never waits on a device.
EarlierDeviceWrite::~EarlierDeviceWrite()
{
    m_thread.quit();
    m_thread.wait();
}

void EarlierDeviceWrite::ensureWatch()
{
    if (m_pWatch)
        return;
    m_pWatch = new EarlierWriteWatch;
    m_pWatch->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_pWatch, &QObject::deleteLater);
    connect(m_pWatch, &EarlierWriteWatch::told, this, &EarlierDeviceWrite::slotTold, Qt::QueuedConnection);
    connect(m_pWatch, &EarlierWriteWatch::unfinishedTold, this, &EarlierDeviceWrite::slotUnfinished,
            Qt::QueuedConnection);
    m_thread.start();
}

void EarlierDeviceWrite::start()
{
    writeLog(1, "[EarlierDeviceWrite][start]");
    ensureWatch();
    QMetaObject::invokeMethod(m_pWatch, &EarlierWriteWatch::begin, Qt::QueuedConnection);
}

bool EarlierDeviceWrite::isOn(const QString& sUuid, const QStringList& lstDrive) const
{
    return m_nState != NONE && DeviceWriteRecord::isOnDevice(m_sDevice, m_sDrive, sUuid, lstDrive);
}

bool EarlierDeviceWrite::isUnfinishedOn(const QString& sUuid, const QStringList& lstDrive) const
{
    for (const DeviceWriteRecord::Unfinished& mark : m_lstUnfinished) {
        if (DeviceWriteRecord::isOnDevice(mark.sDevice, mark.sDrive, sUuid, lstDrive))
            return true;
    }
    return false;
}

bool EarlierDeviceWrite::takeUntoldOn(const QString& sUuid, const QStringList& lstDrive)
{
    for (DeviceWriteRecord::Unfinished& mark : m_lstUnfinished) {
        if (mark.bTold || !DeviceWriteRecord::isOnDevice(mark.sDevice, mark.sDrive, sUuid, lstDrive))
            continue;
        mark.bTold = true;
        // Kept as told by the watch, whose thread may wait for the disk.
        const QString sDevice = mark.sDevice;
        const QString sDrive = mark.sDrive;
        QMetaObject::invokeMethod(
            m_pWatch, [pWatch = m_pWatch, sDevice, sDrive] { pWatch->mark(sDevice, sDrive, true); },
            Qt::QueuedConnection);
        return true;
    }
    return false;
}

void EarlierDeviceWrite::markUnfinished()
{
    if (m_nState == NONE)
        return;
    ensureWatch();
    const QString sDevice = m_sDevice;
    const QString sDrive = m_sDrive;
    QMetaObject::invokeMethod(
        m_pWatch, [pWatch = m_pWatch, sDevice, sDrive] { pWatch->mark(sDevice, sDrive, false); },
        Qt::QueuedConnection);
}

void EarlierDeviceWrite::installedOn(const QString& sUuid, const QStringList& lstDrive)
{
    if (!isUnfinishedOn(sUuid, lstDrive))
        return;
    ensureWatch();
    QMetaObject::invokeMethod(
        m_pWatch, [pWatch = m_pWatch, sUuid, lstDrive] { pWatch->forget(sUuid, lstDrive); },
        Qt::QueuedConnection);
}

void EarlierDeviceWrite::slotTold(int nState, const QString& sDrive, const QString& sDevice,
                                  const QString& sWhy)
{
    // A write that did not finish stays told until the record is read again (a plug): a watch that has
    // ended it and then reads nothing more says NONE only from a new begin().
    const int nBefore = m_nState;
    if (nState == nBefore)
        return;
    m_nState = nState;
    if (nState != NONE) {
        m_sDrive = sDrive;
        m_sDevice = sDevice;
        m_sWhy = sWhy;
    }
    writeLog(1, "[EarlierDeviceWrite][slotTold] state %d", nState);
    const bool bNewlyCut = (nState == CUT_OFF || nState == STUCK) && nBefore != CUT_OFF && nBefore != STUCK;
    emit changed(isRunning());
    if (bNewlyCut)
        emit cutOff();
}

void EarlierDeviceWrite::slotUnfinished(const QList<DeviceWriteRecord::Unfinished>& lstUnfinished)
{
    // What this run told already stays told, also before the watch has written it down.
    QList<DeviceWriteRecord::Unfinished> lstNew = lstUnfinished;
    for (DeviceWriteRecord::Unfinished& mark : lstNew) {
        for (const DeviceWriteRecord::Unfinished& old : m_lstUnfinished) {
            if (old.bTold && old.sDevice == mark.sDevice && old.sDrive == mark.sDrive)
                mark.bTold = true;
        }
    }
    bool bChanged = lstNew.size() != m_lstUnfinished.size();
    for (int n = 0; !bChanged && n < lstNew.size(); ++n) {
        bChanged = lstNew.at(n).sDevice != m_lstUnfinished.at(n).sDevice ||
                   lstNew.at(n).sDrive != m_lstUnfinished.at(n).sDrive;
    }
    m_lstUnfinished = lstNew;
    emit unfinishedChanged(bChanged);
}
