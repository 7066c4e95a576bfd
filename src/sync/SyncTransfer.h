#pragma once

#include <QObject>
#include <QPointer>

class SyncWorker;
class WorkerThread;

// The owner of one transfer of a sync (a request, an upload, a route download): the transfer's thread
// reports to it and it hands the reports on to its sync worker while that lives. A sync worker that ends
// while the transfer's thread may still be inside a call to its device lets it go (leave()): owner and
// thread then end together once the thread has, and nobody waits for them.
class SyncTransfer : public QObject
{
    Q_OBJECT

public:
    explicit SyncTransfer(SyncWorker* pWorker);
    ~SyncTransfer() override;

    // The transfer's thread, made with this as its owner and parent.
    WorkerThread* thread() const { return m_pThread; }
    // Stops the transfer, tells the worker nothing more, and deletes itself once the thread has ended.
    void leave();

public slots:
    void netFinish(bool bSuccess);
    void slotDownloadProcess(qint64 nRead, qint64 nTotal);

private:
    QPointer<SyncWorker> m_pWorker;
    WorkerThread* m_pThread;
};
