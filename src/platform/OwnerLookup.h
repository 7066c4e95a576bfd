#pragma once

#include <QHostAddress>
#include <QObject>

// Asks SocketOwner which user owns a connection on a thread of its own, so the thread that asks (the
// window's) never waits on the kernel. The answer comes back as answered(), queued to the thread that
// started the lookup; the object then deletes itself. Whoever asked may be gone by then: its connection
// to answered() went with it, and the answer is dropped. The lookup ends within SocketOwner's bound, so
// its thread is never left behind.
class OwnerLookup : public QObject
{
    Q_OBJECT

public:
    // The ends as SocketOwner::find takes them.
    static OwnerLookup* start(const QHostAddress& local, quint16 nLocalPort, const QHostAddress& remote,
                              quint16 nRemotePort);

signals:
    // bFound: the connection is established and nUid owns it.
    void answered(bool bFound, uint nUid);

private:
    OwnerLookup() = default;
    void deliver(bool bFound, uint nUid);
};
