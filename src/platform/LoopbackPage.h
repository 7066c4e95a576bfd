#pragma once

#include <QObject>
#include <QString>

class LoopbackListener;
class QThread;

// Serves one page that carries the account to the user's browser once, over loopback, without a file
// and without a command line holding it: it listens on 127.0.0.1 on a port of the system's choosing, and
// the desktop is handed only handedAddress(), "http://127.0.0.1:<port>/<token>" with a new random token of
// 256 bits, which holds nothing of the account. The first request for that token from an established
// connection of this same user is answered with a redirect (303, not to be kept, no referrer) to the page's
// address; the token is spent then and the listener closes. A connection of another user, one whose owner
// cannot be found (closed meanwhile), another path or method, or a request after the one answered gets a
// plain refusal (403, 404, 400) and nothing of the account; a refused owner's request leaves the token for
// the user's own.
//
// The listener (LoopbackListener) accepts, reads, answers and asks the kernel for the connections' owners on
// a thread of the page's own, so another user's flood of connections never holds the thread that serves the
// page (the window's); this object only hears the outcome, queued. The thread ends with the page.
//
// Bounded: at most OPEN_LIMIT connections of one user at once (a new one beyond that drops that user's
// oldest), a request head of at most HEAD_LIMIT bytes that must arrive within the request time, and the
// listener closes after the wait in any case. ended() says once why it ended; the object deletes itself
// soon after, once its thread has ended.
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
    // Ends the listener's thread (an agent that ends while a page waits) and waits for it: the thread
    // only ever waits for the kernel within SocketOwner's bound.
    ~LoopbackPage() override;

    QString handedAddress() const;
    // Ends it soon, unfetched (CLOSED), with sWhy for ended(), unless the browser's request has been
    // answered meanwhile (FETCHED then); nothing once it has ended.
    void close(const QString& sWhy);

signals:
    void ended(LoopbackPage::End eEnd, const QString& sWhat);

private:
    LoopbackPage(LoopbackListener* pListener, QThread* pThread, const QString& sHandedAddress);

    void listenerEnded(LoopbackPage::End eEnd, const QString& sWhat);
    void threadEnded();

    LoopbackListener* m_pListener; // lives on m_pThread; deleted there when the thread ends
    QThread* m_pThread;
    QString m_sHandedAddress;
    bool m_bClosing = false;
    bool m_bEnded = false;
};
