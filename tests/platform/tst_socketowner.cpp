#include "platform/SocketOwner.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <unistd.h>

namespace
{
// As the kernel writes /proc/net/tcp and tcp6 on this (little-endian) computer: 127.0.0.1:40000 talking
// to 127.0.0.1:8080 (uid 1000), the other end of it (uid 0), and an IPv6 socket ::ffff:127.0.0.1:40001
// talking to 127.0.0.1:8080 (uid 1001).
const QByteArray g_table =
    "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
    "   0: 0100007F:1F90 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 1 1 0\n"
    "   1: 0100007F:9C40 0100007F:1F90 01 00000000:00000000 00:00000000 00000000  1000        0 2 1 0\n"
    "   2: 0100007F:1F90 0100007F:9C40 01 00000000:00000000 00:00000000 00000000     0        0 3 1 0\n"
    "   3: 0000000000000000FFFF00000100007F:9C41 0000000000000000FFFF00000100007F:1F90 01 "
    "00000000:00000000 00:00000000 00000000  1001        0 4 1 0\n";
} // namespace

// Who owns a TCP socket, from the kernel's socket table: the connecting end is found by both its ends,
// also where it is an IPv6 socket that reached an IPv4 listener.
class TestSocketOwner : public QObject
{
    Q_OBJECT

private slots:
    void table_data();
    void table();
    void ownConnection();
};

void TestSocketOwner::table_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<int>("localPort");
    QTest::addColumn<QString>("remote");
    QTest::addColumn<int>("remotePort");
    QTest::addColumn<int>("uid"); // -1: not found
    QTest::newRow("connecting end") << "127.0.0.1" << 40000 << "127.0.0.1" << 8080 << 1000;
    QTest::newRow("accepted end") << "127.0.0.1" << 8080 << "127.0.0.1" << 40000 << 0;
    QTest::newRow("IPv6 socket to IPv4") << "127.0.0.1" << 40001 << "127.0.0.1" << 8080 << 1001;
    QTest::newRow("IPv6 socket, mapped form") << "::ffff:127.0.0.1" << 40001 << "127.0.0.1" << 8080 << 1001;
    QTest::newRow("other port") << "127.0.0.1" << 40002 << "127.0.0.1" << 8080 << -1;
    QTest::newRow("other address") << "127.0.0.2" << 40000 << "127.0.0.1" << 8080 << -1;
    QTest::newRow("listener alone") << "127.0.0.1" << 8080 << "0.0.0.0" << 0 << 0;
}

void TestSocketOwner::table()
{
    QFETCH(QString, local);
    QFETCH(int, localPort);
    QFETCH(QString, remote);
    QFETCH(int, remotePort);
    QFETCH(int, uid);
    uint nUid = 4711;
    const bool bFound = SocketOwner::findInTable(g_table, QHostAddress(local), quint16(localPort),
                                                 QHostAddress(remote), quint16(remotePort), &nUid);
    QCOMPARE(bFound, uid >= 0);
    if (bFound)
        QCOMPARE(int(nUid), uid);
}

// A real connection on loopback: its connecting end belongs to this process's user.
void TestSocketOwner::ownConnection()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 60000));
    QTcpSocket* pAccepted = server.nextPendingConnection();
    uint nUid = 4711;
    QVERIFY(SocketOwner::find(pAccepted->peerAddress(), pAccepted->peerPort(), pAccepted->localAddress(),
                              pAccepted->localPort(), &nUid));
    QCOMPARE(nUid, uint(geteuid()));
    QVERIFY(!SocketOwner::find(pAccepted->peerAddress(), quint16(pAccepted->peerPort() ^ 1),
                               pAccepted->localAddress(), pAccepted->localPort(), &nUid));
}

QTEST_GUILESS_MAIN(TestSocketOwner)
#include "tst_socketowner.moc"
