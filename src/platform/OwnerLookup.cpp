#include "OwnerLookup.h"

#include "SocketOwner.h"

#include <thread>

// The object has no parent, so nothing but deliver() deletes it: the thread may post to it safely.
OwnerLookup* OwnerLookup::start(const QHostAddress& local, quint16 nLocalPort, const QHostAddress& remote,
                                quint16 nRemotePort)
{
    auto* pLookup = new OwnerLookup;
    std::thread([pLookup, local, nLocalPort, remote, nRemotePort] {
        uint nUid = 0;
        const bool bFound = SocketOwner::find(local, nLocalPort, remote, nRemotePort, &nUid);
        QMetaObject::invokeMethod(
            pLookup, [pLookup, bFound, nUid] { pLookup->deliver(bFound, nUid); }, Qt::QueuedConnection);
    }).detach();
    return pLookup;
}

void OwnerLookup::deliver(bool bFound, uint nUid)
{
    emit answered(bFound, nUid);
    deleteLater();
}
