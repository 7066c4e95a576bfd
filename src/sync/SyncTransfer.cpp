#include "SyncTransfer.h"

#include "SyncWorker.h"
#include "core/DebugLog.h"
#include "net/WorkerThread.h"

SyncTransfer::SyncTransfer(SyncWorker* pWorker) : m_pWorker(pWorker), m_pThread(new WorkerThread(this, 60000))
{
}

// The thread is a child: deleting an owner whose thread still runs waits for it, which only its own end
// (netFinish) or leave() does, once the thread has ended.
SyncTransfer::~SyncTransfer()
{
    writeLog(1, "[SyncTransfer][~SyncTransfer]");
}

void SyncTransfer::leave()
{
    writeLog(1, "[SyncTransfer][leave]");
    m_pWorker = nullptr;
    m_pThread->requestInterruption();
    m_pThread->quit();
    connect(m_pThread, &QThread::finished, this, &QObject::deleteLater);
    if (m_pThread->isFinished())
        deleteLater();
}

void SyncTransfer::netFinish(bool bSuccess)
{
    if (m_pWorker)
        m_pWorker->netFinish(bSuccess);
}

void SyncTransfer::slotDownloadProcess(qint64 nRead, qint64 nTotal)
{
    if (m_pWorker)
        m_pWorker->slotDownloadProcess(nRead, nTotal);
}
