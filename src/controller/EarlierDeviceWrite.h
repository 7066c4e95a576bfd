#pragma once

#include <QObject>
#include <QString>
#include <QThread>

class EarlierWriteWatch;

// Whether a device write that an earlier run of the agent left running (an install's unpack, which
// outlives the agent so that no file on the device is cut) still runs. While it does, the agent starts no
// other write to the device: a second unpack of the same files beside it would spoil both. The record is
// read and the write watched on a thread of its own (EarlierWriteWatch); what it finds comes back queued.
// A write that had to be ended, or that cannot be ended, did not finish: that stays known (didNotFinish)
// until the record is read again at the next plug, and cutOff() tells it once.
class EarlierDeviceWrite : public QObject
{
    Q_OBJECT

public:
    explicit EarlierDeviceWrite(QObject* pParent = nullptr);
    ~EarlierDeviceWrite() override;

    // Reads the record (again); changed() tells when an earlier write is found, and when it has ended.
    void start();
    // Its program still runs (also one that could not be ended).
    bool isRunning() const { return m_nState == RUNNING || m_nState == STUCK; }
    // It made no progress for its bound and could not be ended: its device holds it.
    bool isStuck() const { return m_nState == STUCK; }
    // It was ended, or could not be ended: the update it wrote did not finish.
    bool didNotFinish() const { return m_nState == CUT_OFF || m_nState == STUCK; }
    // The drive the earlier write goes to, and the desktop hold's text it began with, while it is known.
    QString drive() const { return m_sDrive; }
    QString why() const { return m_sWhy; }

signals:
    // Its state changed; bRunning: isRunning().
    void changed(bool bRunning);
    // The earlier write was ended by its bound or cannot be ended: told once for each such write.
    void cutOff();

private slots:
    void slotTold(int nState, const QString& sDrive, const QString& sWhy);

private:
    // EarlierWriteWatch::State, kept as int: the watch lives on its own thread.
    enum { NONE, RUNNING, CUT_OFF, STUCK };

    QThread m_thread;
    EarlierWriteWatch* m_pWatch = nullptr;
    int m_nState = NONE;
    QString m_sDrive;
    QString m_sWhy;
};
