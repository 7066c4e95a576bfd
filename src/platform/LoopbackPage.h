#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTimer>

class QTcpSocket;

// Serves one page that carries the account to the user's browser once, over loopback, without a file
// and without a command line holding it: it listens on 127.0.0.1 on a port of the system's choosing, and
// the desktop is handed only handedAddress(), "http://127.0.0.1:<port>/<token>" with a new random token of
// 256 bits, which holds nothing of the account. The first request for that token from an established
// connection of this same user is answered with a redirect (303, not to be kept, no referrer) to the page's
// address; the token is spent then and the listener closes. The connection's owner is asked of the kernel
// by the connection's ends (SocketOwner) on a thread of its own (OwnerLookup), one request at a time, while
// the request waits: this thread never reads a kernel table. A connection of another user, one whose owner
// cannot be found (closed meanwhile), another path or method, or a request after the one answered gets a
// plain refusal (403, 404, 400) and nothing of the account; a refused owner's request leaves the token for
// the user's own.
//
// Bounded: at most OPEN_LIMIT connections at once (a new one beyond that drops the oldest), a request head
// of at most HEAD_LIMIT bytes that must arrive within the request time, and the listener closes after
// the wait in any case. ended() says once why it ended; the object deletes itself soon after.
class LoopbackPage : public QObject
{
    Q_OBJECT

public:
    enum End {
        FETCHED,   // the user's browser asked for it and was sent on
        TIMED_OUT, // no request for the page came within the wait
        REFUSED,   // no request of the user's came within the wait, but the page was asked for from
                   // connections not of the user's (another user's, or closed before their owner was known)
        CLOSED,    // ended from outside (close())
    };
    static constexpr int OPEN_LIMIT = 8;
    static constexpr int HEAD_LIMIT = 8192;

    // Listens for sAddress (fully encoded); null with *pWhy saying why when it cannot. nWaitMs: the
    // listener's life; nRequestMs: the time a connection has for its request head.
    static LoopbackPage* serve(const QString& sAddress, int nWaitMs, int nRequestMs, QString* pWhy);
    ~LoopbackPage() override;

    QString handedAddress() const;
    // Ends it now, unfetched (CLOSED), with sWhy for ended(); nothing once it has ended.
    void close(const QString& sWhy);

signals:
    void ended(LoopbackPage::End eEnd, const QString& sWhat);

private:
    LoopbackPage(const QByteArray& address, int nWaitMs, int nRequestMs);

    void accept();
    void readFrom(QTcpSocket* pSocket);
    void answer(QTcpSocket* pSocket, const QByteArray& head);
    void lookUpNextOwner();
    void ownerAnswered(bool bFound, uint nUid);
    bool awaitsOwner(QTcpSocket* pSocket) const;
    void forget(QTcpSocket* pSocket);
    void drop(QTcpSocket* pSocket);
    void endWaiting();
    void refuse(QTcpSocket* pSocket, const QByteArray& status);
    void send(QTcpSocket* pSocket, const QByteArray& status, const QByteArray& extraHeaders);
    void dropOldest();
    void finish(End eEnd, const QString& sWhat);

    QTcpServer m_server;
    QByteArray m_baAddress;
    QByteArray m_baPath; // "/" and the token
    int m_nRequestMs;
    QTimer m_wait;
    QHash<QTcpSocket*, QByteArray> m_heads;  // open connections and what each sent so far
    QHash<QTcpSocket*, qint64> m_acceptedAt; // for dropping the oldest
    QElapsedTimer m_clock;
    // Requests for the page whose connection's owner is still to be asked, oldest first, and the one
    // being asked about (null once it is gone; the lookup's answer then has no one to go to).
    QList<QTcpSocket*> m_lstAwaitingOwner;
    QTcpSocket* m_pOwnerAsked = nullptr;
    bool m_bAskingOwner = false;
    int m_nRefused = 0;
    int m_nPageRefused = 0; // of those, requests for the page itself
    bool m_bEnded = false;
};
