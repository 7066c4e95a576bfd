#include "SocketOwner.h"

#include <QFile>
#include <QList>
#include <QtEndian>

#include <cstring>

namespace
{
constexpr qint64 CHUNK = 64 * 1024;

bool sameAddress(const QHostAddress& a, const QHostAddress& b)
{
    return a.isEqual(b, QHostAddress::ConvertV4MappedToIPv4);
}

// One 32-bit word as the kernel prints it: the word's bytes in memory order (network order) read as a
// number of this computer's byte order.
bool wordBytes(const QByteArray& hex, uchar* pBytes)
{
    bool bOk = false;
    const quint32 nWord = hex.toUInt(&bOk, 16);
    if (!bOk)
        return false;
    std::memcpy(pBytes, &nWord, sizeof(nWord));
    return true;
}
} // namespace

bool SocketOwner::find(const QHostAddress& local, quint16 nLocalPort, const QHostAddress& remote,
                       quint16 nRemotePort, uint* pUid)
{
    return findInFile("/proc/net/tcp", local, nLocalPort, remote, nRemotePort, pUid) ||
           findInFile("/proc/net/tcp6", local, nLocalPort, remote, nRemotePort, pUid);
}

// Read in pieces and looked through line by line, so a long table is never held whole; bounded all the
// same. The kernel makes these files as they are read: they never block and are never links of a user's.
bool SocketOwner::findInFile(const char* szPath, const QHostAddress& local, quint16 nLocalPort,
                             const QHostAddress& remote, quint16 nRemotePort, uint* pUid)
{
    QFile file(QString::fromLatin1(szPath));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    QByteArray pending;
    qint64 nRead = 0;
    while (nRead < TABLE_LIMIT) {
        const QByteArray piece = file.read(qMin(CHUNK, TABLE_LIMIT - nRead));
        if (piece.isEmpty())
            break;
        nRead += piece.size();
        pending += piece;
        const int nLastEnd = pending.lastIndexOf('\n');
        if (nLastEnd < 0)
            continue;
        if (findInTable(pending.left(nLastEnd + 1), local, nLocalPort, remote, nRemotePort, pUid))
            return true;
        pending.remove(0, nLastEnd + 1);
    }
    return findInTable(pending, local, nLocalPort, remote, nRemotePort, pUid);
}

bool SocketOwner::findInTable(const QByteArray& table, const QHostAddress& local, quint16 nLocalPort,
                              const QHostAddress& remote, quint16 nRemotePort, uint* pUid)
{
    for (const QByteArray& line : table.split('\n'))
        if (matchesLine(line, local, nLocalPort, remote, nRemotePort, pUid))
            return true;
    return false;
}

// "  sl  local_address rem_address   st tx_queue:rx_queue tr:tm->when retrnsmt   uid  timeout inode ..."
bool SocketOwner::matchesLine(const QByteArray& line, const QHostAddress& local, quint16 nLocalPort,
                              const QHostAddress& remote, quint16 nRemotePort, uint* pUid)
{
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 8 || !fields.at(0).endsWith(':'))
        return false;
    QHostAddress lineLocal;
    QHostAddress lineRemote;
    quint16 nLineLocalPort = 0;
    quint16 nLineRemotePort = 0;
    if (!parseEnd(fields.at(1), &lineLocal, &nLineLocalPort) ||
        !parseEnd(fields.at(2), &lineRemote, &nLineRemotePort))
        return false;
    if (nLineLocalPort != nLocalPort || nLineRemotePort != nRemotePort || !sameAddress(lineLocal, local) ||
        !sameAddress(lineRemote, remote))
        return false;
    bool bOk = false;
    const uint nUid = fields.at(7).toUInt(&bOk, 10);
    if (!bOk)
        return false;
    *pUid = nUid;
    return true;
}

// "0100007F:1F90" (IPv4) or 32 hex digits and the port (IPv6): four words as wordBytes reads them.
bool SocketOwner::parseEnd(const QByteArray& field, QHostAddress* pAddress, quint16* pPort)
{
    const int nColon = field.indexOf(':');
    if (nColon < 0)
        return false;
    const QByteArray address = field.left(nColon);
    bool bOk = false;
    const uint nPort = field.mid(nColon + 1).toUInt(&bOk, 16);
    if (!bOk || nPort > 0xFFFF)
        return false;
    *pPort = quint16(nPort);
    if (address.size() == 8) {
        uchar bytes[4];
        if (!wordBytes(address, bytes))
            return false;
        pAddress->setAddress(qFromBigEndian<quint32>(bytes));
        return true;
    }
    if (address.size() != 32)
        return false;
    Q_IPV6ADDR bytes;
    for (int i = 0; i < 4; ++i)
        if (!wordBytes(address.mid(i * 8, 8), bytes.c + i * 4))
            return false;
    pAddress->setAddress(bytes);
    return true;
}
