#include "OwnerLookup.h"

#include "DetachedThread.h"

#include "SocketOwner.h"

// The object has no parent, so nothing but deliver() deletes it: the thread may post to it safely.
OwnerLookup* OwnerLookup::start(const QHostAddress& local, quint16 nLocalPort, const QHostAddress& remote,
                                quint16 nRemotePort)
{
    auto* pLookup = new OwnerLookup;
    const bool bStarted = DetachedThread::start([pLookup, local, nLocalPort, remote, nRemotePort] {
        uint nUid = 0;
        const bool bFound = SocketOwner::find(local, nLocalPort, remote, nRemotePort, &nUid);
        QMetaObject::invokeMethod(
            pLookup, [pLookup, bFound, nUid] { pLookup->deliver(bFound, nUid); }, Qt::QueuedConnection);
    });
    // No thread to look with: an owner not found, which refuses the request.
    if (!bStarted)
        QMetaObject::invokeMethod(
            pLookup, [pLookup] { pLookup->deliver(false, 0); }, Qt::QueuedConnection);
    return pLookup;
}

void OwnerLookup::deliver(bool bFound, uint nUid)
{
    emit answered(bFound, nUid);
    deleteLater();
}
