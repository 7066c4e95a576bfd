#pragma once

#include <QByteArray>
#include <QHostAddress>

// Which user owns a TCP socket on this computer, from the kernel's socket table (/proc/net/tcp and
// /proc/net/tcp6, as every user may read them). A connection accepted on 127.0.0.1 is looked up by its
// peer's end: the connecting socket is the one whose local end is the peer's address and port and whose
// remote end is ours. An IPv6 socket that reached an IPv4 listener shows both ends IPv4-mapped.
class SocketOwner
{
public:
    // The bound on a table's bytes read; a table longer than that is not read further.
    static constexpr qint64 TABLE_LIMIT = 16 * 1024 * 1024;

    // The owner of the socket with that local and remote end; false when no such socket is in the tables
    // (it has closed meanwhile) or they cannot be read.
    static bool find(const QHostAddress& local, quint16 nLocalPort, const QHostAddress& remote,
                     quint16 nRemotePort, uint* pUid);
    // The same in one table's text as the kernel writes it.
    static bool findInTable(const QByteArray& table, const QHostAddress& local, quint16 nLocalPort,
                            const QHostAddress& remote, quint16 nRemotePort, uint* pUid);

private:
    static bool findInFile(const char* szPath, const QHostAddress& local, quint16 nLocalPort,
                           const QHostAddress& remote, quint16 nRemotePort, uint* pUid);
    static bool parseEnd(const QByteArray& field, QHostAddress* pAddress, quint16* pPort);
    static bool matchesLine(const QByteArray& line, const QHostAddress& local, quint16 nLocalPort,
                            const QHostAddress& remote, quint16 nRemotePort, uint* pUid);
};
