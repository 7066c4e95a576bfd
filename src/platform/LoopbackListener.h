#pragma once

#include "LoopbackPage.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QTcpServer;
class QTcpSocket;
class QTimer;

// The listener behind a LoopbackPage, on a thread of the page's own: it accepts, reads, answers and
// refuses there, and learns the owners of the connections it accepts from one look at the kernel's table
// per batch of them (SocketOwner::connectingTo), so however many connections another user opens, the user's
// own request is answered as soon as it has arrived, and the window's thread does none of this work.
//
// Each user (each owner, and the connections whose owner was not found counted as one) holds at most
// LoopbackPage::OPEN_LIMIT connections at once, a new one beyond that dropping that user's oldest, and all
// together at most PLACES: one user's flood drops its own connections, never another's. ended() says once
// why it ended; the thread it runs on is told to quit then, and release() (on that thread, as it ends)
// lets go of the listener and every connection, so the object can be deleted from any thread after.
class LoopbackListener : public QObject
{
    Q_OBJECT

public:
    static constexpr int PLACES = 4 * LoopbackPage::OPEN_LIMIT;
    // Connections accepted before their owners are looked up together.
    static constexpr int ACCEPT_BATCH = 4 * PLACES;

    LoopbackListener(const QByteArray& address, const QByteArray& path, int nWaitMs, int nRequestMs);
    ~LoopbackListener() override;

    // On the thread that makes it, before it moves to its own.
    bool listen(QString* pWhy);
    quint16 port() const;
    // On its own thread: starts the wait.
    void begin();
    // On its own thread: ends it now, unfetched (CLOSED), unless it has ended.
    void close(const QString& sWhy);
    // On its own thread, as that thread ends: closes the listener and every connection, told nothing.
    void release();

signals:
    void ended(LoopbackPage::End eEnd, const QString& sWhat);

private:
    struct Connection {
        QByteArray head;
        qint64 nAcceptedAt = 0;
        quint64 nOrder = 0; // of acceptance: several are accepted within one millisecond
        qint64 nOwner = -1; // a user id, or NOBODY
    };
    static constexpr qint64 NOBODY = -1;

    void takeNew();
    void accept();
    QHash<QTcpSocket*, qint64> ownersOf(const QList<QTcpSocket*>& lstSockets) const;
    void hold(QTcpSocket* pSocket, qint64 nOwner);
    void keepPlaces(qint64 nOwner);
    QTcpSocket* oldestOf(qint64 nOwner) const;
    qint64 mostHoldingOwner() const;
    void readFrom(QTcpSocket* pSocket);
    void answer(QTcpSocket* pSocket, const QByteArray& head);
    void drop(QTcpSocket* pSocket);
    void dropOverdue();
    void armRequestTimer();
    void endWaiting();
    void refuse(QTcpSocket* pSocket, const QByteArray& status);
    void send(QTcpSocket* pSocket, const QByteArray& status, const QByteArray& extraHeaders);
    void finish(LoopbackPage::End eEnd, const QString& sWhat);

    QTcpServer* m_pServer;
    QTimer* m_pWait;
    QTimer* m_pRequestTimer; // fires when the oldest held connection's time for its request is up
    QByteArray m_baAddress;
    QByteArray m_baPath; // "/" and the token
    int m_nWaitMs;
    int m_nRequestMs;
    QList<QPointer<QTcpSocket>> m_lstAccepted; // accepted, their owners still to be learnt (null: gone)
    bool m_bAcceptQueued = false;
    QHash<QTcpSocket*, Connection> m_connections; // held: accepted and not yet answered
    QElapsedTimer m_clock;
    quint64 m_nAccepted = 0;
    int m_nRefused = 0;
    int m_nPageRefused = 0; // of those, requests for the page itself
    bool m_bEnded = false;
};
