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
// 256 bits, which holds nothing of the account. The first request for that token from a connection of
// this same user (SocketOwner: the kernel's socket table) is answered with a redirect (303, not to be
// kept, no referrer) to the page's address; the token is spent then and the listener closes. A connection
// of another user, another path or method, or a request after the one answered gets a plain refusal (403,
// 404, 400) and nothing of the account; a refused owner's request leaves the token for the user's own.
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
        TIMED_OUT, // no request of the user's came within the wait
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
    bool isOwnUsers(QTcpSocket* pSocket) const;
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
    int m_nRefused = 0;
    bool m_bEnded = false;
};
