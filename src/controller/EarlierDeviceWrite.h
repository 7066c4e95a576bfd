#pragma once

#include <QObject>
#include <QString>
#include <QThread>

class EarlierWriteWatch;

// Whether a device write that an earlier run of the agent left running (an install's unpack, which
// outlives the agent so that no file on the device is cut) still runs. While it does, the agent starts no
// other write to the device: a second unpack of the same files beside it would spoil both. The record is
// read and the write watched on a thread of its own (EarlierWriteWatch); what it finds comes back queued.
class EarlierDeviceWrite : public QObject
{
    Q_OBJECT

public:
    explicit EarlierDeviceWrite(QObject* pParent = nullptr);
    ~EarlierDeviceWrite() override;

    // Reads the record (again); changed() tells when an earlier write is found and when it has ended.
    void start();
    bool isRunning() const { return m_bRunning; }
    // The drive the earlier write goes to, while it runs.
    QString drive() const { return m_sDrive; }

signals:
    void changed(bool bRunning);

private slots:
    void slotTold(bool bRunning, const QString& sDrive);

private:
    QThread m_thread;
    EarlierWriteWatch* m_pWatch = nullptr;
    bool m_bRunning = false;
    QString m_sDrive;
};
