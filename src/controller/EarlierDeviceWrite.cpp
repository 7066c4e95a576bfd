#include "EarlierDeviceWrite.h"

#include "EarlierWriteWatch.h"
#include "core/DebugLog.h"

EarlierDeviceWrite::EarlierDeviceWrite(QObject* pParent) : QObject(pParent)
{
    m_thread.setObjectName(QStringLiteral("EarlierDeviceWrite"));
}

// The watch reads only the kernel's account of one process group, which always answers: waiting for its
// thread never waits on a device.
EarlierDeviceWrite::~EarlierDeviceWrite()
{
    m_thread.quit();
    m_thread.wait();
}

void EarlierDeviceWrite::start()
{
    writeLog(1, "[EarlierDeviceWrite][start]");
    if (!m_pWatch) {
        m_pWatch = new EarlierWriteWatch;
        m_pWatch->moveToThread(&m_thread);
        connect(&m_thread, &QThread::finished, m_pWatch, &QObject::deleteLater);
        connect(m_pWatch, &EarlierWriteWatch::told, this, &EarlierDeviceWrite::slotTold,
                Qt::QueuedConnection);
        m_thread.start();
    }
    QMetaObject::invokeMethod(m_pWatch, &EarlierWriteWatch::begin, Qt::QueuedConnection);
}

void EarlierDeviceWrite::slotTold(bool bRunning, const QString& sDrive)
{
    const bool bChanged = bRunning != m_bRunning;
    m_bRunning = bRunning;
    m_sDrive = sDrive;
    if (bChanged)
        emit changed(bRunning);
}
