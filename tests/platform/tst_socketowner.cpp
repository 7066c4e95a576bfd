#include "platform/SocketOwner.h"
#include "support/CrowdedSocketTable.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <cstring>
#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// A connection on this computer's loopback, made by hand so the connecting socket's family can be chosen
// (an IPv6 socket may reach an IPv4 listener through the mapped address).
struct Connection {
    int nClient = -1;
    QTcpSocket* pAccepted = nullptr;
    ~Connection()
    {
        if (nClient >= 0)
            ::close(nClient);
    }
};

bool connectByHand(QTcpServer& server, const QString& sTarget, Connection* pConnection)
{
    const QHostAddress target(sTarget);
    const bool bIPv4 = target.protocol() == QAbstractSocket::IPv4Protocol;
    pConnection->nClient = ::socket(bIPv4 ? AF_INET : AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (pConnection->nClient < 0)
        return false;
    int nResult = -1;
    if (bIPv4) {
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_port = htons(server.serverPort());
        address.sin_addr.s_addr = htonl(target.toIPv4Address());
        nResult = ::connect(pConnection->nClient, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    } else {
        sockaddr_in6 address = {};
        address.sin6_family = AF_INET6;
        address.sin6_port = htons(server.serverPort());
        const Q_IPV6ADDR bytes = target.toIPv6Address();
        std::memcpy(&address.sin6_addr, bytes.c, sizeof(bytes.c));
        nResult = ::connect(pConnection->nClient, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    }
    if (nResult != 0 || !QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 60000))
        return false;
    pConnection->pAccepted = server.nextPendingConnection();
    return pConnection->pAccepted != nullptr;
}

// The owner of the connecting end as the page asks for it: by the accepted socket's peer and own end.
bool ownerOfPeer(const QTcpSocket& accepted, uint* pUid)
{
    return SocketOwner::find(accepted.peerAddress(), accepted.peerPort(), accepted.localAddress(),
                             accepted.localPort(), pUid);
}

// How often the peer of the accepted socket is among the connections to the listener that one look at
// the table finds (in either family), each with this process's user as its owner.
int timesFoundConnecting(const QTcpServer& server, const QTcpSocket& accepted)
{
    int nFound = 0;
    for (const auto eFamily : {QAbstractSocket::IPv4Protocol, QAbstractSocket::IPv6Protocol}) {
        QVector<SocketOwner::ConnectingEnd> ends;
        if (!SocketOwner::connectingTo(eFamily, server.serverAddress(), server.serverPort(), &ends))
            return -1;
        for (const SocketOwner::ConnectingEnd& end : qAsConst(ends))
            if (end.nPort == accepted.peerPort() &&
                end.address.isEqual(accepted.peerAddress(), QHostAddress::ConvertV4MappedToIPv4) &&
                end.nUid == uint(geteuid()))
                ++nFound;
    }
    return nFound;
}
} // namespace

// Who owns a TCP connection, asked of the kernel by its ends or for all connections to a listener at once:
// an established connection of this process is this process's user's, in either address family and however
// full the socket table is; a connection closed at its end (its entry then says uid 0, root's) and ends
// that match nothing have no owner.
class TestSocketOwner : public QObject
{
    Q_OBJECT

private slots:
    void ownConnection_data();
    void ownConnection();
    void closedConnection_data();
    void closedConnection();
    void crowdedTable();
};

void TestSocketOwner::ownConnection_data()
{
    QTest::addColumn<QString>("listener");
    QTest::addColumn<QString>("target"); // what the connecting socket connects to
    QTest::newRow("IPv4") << "127.0.0.1"
                          << "127.0.0.1";
    QTest::newRow("IPv6") << "::1"
                          << "::1";
    QTest::newRow("IPv6 socket to an IPv4 listener") << "127.0.0.1"
                                                     << "::ffff:127.0.0.1";
}

void TestSocketOwner::ownConnection()
{
    QFETCH(QString, listener);
    QFETCH(QString, target);
    QTcpServer server;
    if (!server.listen(QHostAddress(listener), 0))
        QSKIP(qPrintable("no listener on " + listener + ": " + server.errorString()));
    Connection connection;
    QVERIFY(connectByHand(server, target, &connection));
    const QTcpSocket& accepted = *connection.pAccepted;
    uint nUid = 4711;
    QVERIFY(ownerOfPeer(accepted, &nUid));
    QCOMPARE(nUid, uint(geteuid()));
    // The accepted end is this process's too.
    nUid = 4711;
    QVERIFY(SocketOwner::find(accepted.localAddress(), accepted.localPort(), accepted.peerAddress(),
                              accepted.peerPort(), &nUid));
    QCOMPARE(nUid, uint(geteuid()));
    // Ends that match no connection: another port, another address; the listener, which has no remote end.
    QVERIFY(!SocketOwner::find(accepted.peerAddress(), quint16(accepted.peerPort() ^ 1),
                               accepted.localAddress(), accepted.localPort(), &nUid));
    const bool bIPv4Listener = server.serverAddress().protocol() == QAbstractSocket::IPv4Protocol;
    QVERIFY(!SocketOwner::find(server.serverAddress(), server.serverPort(),
                               QHostAddress(bIPv4Listener ? QHostAddress::AnyIPv4 : QHostAddress::AnyIPv6), 0,
                               &nUid));
    QVERIFY(!SocketOwner::find(QHostAddress("127.0.0.2"), accepted.peerPort(), accepted.localAddress(),
                               accepted.localPort(), &nUid));
    // One look for all connections to an IPv4 listener (the page's) finds it, once, and nothing of another
    // listener's: not on another port, nor on the same port of another address.
    if (!bIPv4Listener)
        return;
    QCOMPARE(timesFoundConnecting(server, accepted), 1);
    QTcpServer other;
    QVERIFY(other.listen(QHostAddress(listener), 0));
    QCOMPARE(timesFoundConnecting(other, accepted), 0);
    QTcpServer samePort;
    QVERIFY(samePort.listen(QHostAddress("127.0.0.2"), server.serverPort()));
    Connection toSamePort;
    QVERIFY(connectByHand(samePort, "127.0.0.2", &toSamePort));
    QCOMPARE(timesFoundConnecting(server, accepted), 1);
    QCOMPARE(timesFoundConnecting(samePort, *toSamePort.pAccepted), 1);
}

// The connecting program closes its end: its entry lingers (FIN_WAIT2 while the other end is open,
// TIME_WAIT once both are closed), and is nobody's.
void TestSocketOwner::closedConnection_data()
{
    QTest::addColumn<bool>("bothClose");
    QTest::newRow("closed by the connecting end (FIN_WAIT2)") << false;
    QTest::newRow("closed by both ends (TIME_WAIT)") << true;
}

void TestSocketOwner::closedConnection()
{
    QFETCH(bool, bothClose);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    Connection connection;
    QVERIFY(connectByHand(server, "127.0.0.1", &connection));
    QTcpSocket& accepted = *connection.pAccepted;
    const QHostAddress peer = accepted.peerAddress();
    const quint16 nPeerPort = accepted.peerPort();
    const QHostAddress local = accepted.localAddress();
    const quint16 nLocalPort = accepted.localPort();
    uint nUid = 4711;
    QVERIFY(SocketOwner::find(peer, nPeerPort, local, nLocalPort, &nUid));
    QCOMPARE(timesFoundConnecting(server, accepted), 1);
    ::close(connection.nClient);
    connection.nClient = -1;
    // The accepted end has seen the close once it reads the end of the stream.
    QVERIFY(QTest::qWaitFor([&] { return accepted.state() == QAbstractSocket::UnconnectedState; }, 60000));
    if (bothClose)
        accepted.close();
    QVERIFY(!SocketOwner::find(peer, nPeerPort, local, nLocalPort, &nUid));
    QCOMPARE(timesFoundConnecting(server, accepted), 0);
}

// Another user holds 150,000 listening sockets: the kernel's table is far longer than any bound a reading
// of the whole table could keep, yet the connection's own entry is found, at once, every time, by its ends
// and among the listener's connections.
void TestSocketOwner::crowdedTable()
{
    constexpr int SOCKETS = 150000;
    constexpr int LOOKUPS = 50;
    CrowdedSocketTable table;
    QString sWhy;
    if (!table.fill(SOCKETS, &sWhy))
        QSKIP(qPrintable("no crowded socket table here: " + sWhy));
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    Connection connection;
    QVERIFY(connectByHand(server, "127.0.0.1", &connection));
    qint64 nLongestMs = 0;
    for (int i = 0; i < LOOKUPS; ++i) {
        QElapsedTimer clock;
        clock.start();
        uint nUid = 4711;
        QVERIFY(ownerOfPeer(*connection.pAccepted, &nUid));
        QCOMPARE(timesFoundConnecting(server, *connection.pAccepted), 1);
        nLongestMs = qMax(nLongestMs, clock.elapsed());
        QCOMPARE(nUid, uint(geteuid()));
    }
    // Generous: a lookup by the ends takes well under a millisecond; a read of the table, most of a second.
    QVERIFY2(nLongestMs < 250, qPrintable(QString("%1 ms").arg(nLongestMs)));
}

QTEST_GUILESS_MAIN(TestSocketOwner)
#include "tst_socketowner.moc"
