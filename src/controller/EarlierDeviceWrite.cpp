#include "EarlierDeviceWrite.h"

#include "EarlierWriteWatch.h"
#include "core/DebugLog.h"

static_assert(int(EarlierWriteWatch::STUCK) == 3 && int(EarlierWriteWatch::CUT_OFF) == 2 &&
                  int(EarlierWriteWatch::RUNNING) == 1,
              "EarlierDeviceWrite keeps the watch's states by number");

EarlierDeviceWrite::EarlierDeviceWrite(QObject* pParent) : QObject(pParent)
{
    m_thread.setObjectName(QStringLiteral("EarlierDeviceWrite"));
}

// The watch reads only the kernel's account of one process, which always answers: waiting for its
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

void EarlierDeviceWrite::slotTold(int nState, const QString& sDrive, const QString& sWhy)
{
    // A write that did not finish stays told until the record is read again (a plug): a watch that has
    // ended it and then reads nothing more says NONE only from a new begin().
    const int nBefore = m_nState;
    if (nState == nBefore)
        return;
    m_nState = nState;
    if (nState != NONE) {
        m_sDrive = sDrive;
        m_sWhy = sWhy;
    }
    writeLog(1, "[EarlierDeviceWrite][slotTold] state %d", nState);
    const bool bNewlyCut = (nState == CUT_OFF || nState == STUCK) && nBefore != CUT_OFF && nBefore != STUCK;
    emit changed(isRunning());
    if (bNewlyCut)
        emit cutOff();
}
