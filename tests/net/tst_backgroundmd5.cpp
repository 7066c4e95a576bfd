#include "net/BackgroundMd5.h"
#include "support/NoThreadsChild.h"

#include <QCryptographicHash>
#include <QtTest>

#include <cstring>

namespace
{
// A stream of nBytes handed over in pieces of nPiece bytes, as a download receives it; its MD5 in hex.
QByteArray digest(const QByteArray& stream, int nPiece)
{
    BackgroundMd5 md5;
    int nAt = 0;
    while (nAt < stream.size()) {
        qint64 nRoom = 0;
        char* pSpace = md5.freeSpace(&nRoom);
        const int nTake = int(qMin<qint64>(qMin(nPiece, stream.size() - nAt), nRoom));
        std::memcpy(pSpace, stream.constData() + nAt, size_t(nTake));
        md5.commit(nTake);
        nAt += nTake;
    }
    return md5.hexResult();
}

QByteArray stream(int nBytes)
{
    QByteArray bytes(nBytes, Qt::Uninitialized);
    for (int i = 0; i < nBytes; ++i)
        bytes[i] = char((i * 131) ^ (i >> 9));
    return bytes;
}
} // namespace

// The MD5 of a download worked out beside it: the same as in one go, in whatever pieces the stream comes,
// also where the system gives no thread for it.
class TestBackgroundMd5 : public QObject
{
    Q_OBJECT

private slots:
    void sameAsInOneGo_data();
    void sameAsInOneGo();
    void noThreadToBeHad();
};

void TestBackgroundMd5::sameAsInOneGo_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("piece");
    QTest::newRow("empty") << 0 << 1000;
    QTest::newRow("less than a block") << 1000 << 100;
    QTest::newRow("blocks and a rest, odd pieces") << 5 * BackgroundMd5::BLOCK_SIZE + 77 << 65521;
    QTest::newRow("more blocks than there are") << 9 * BackgroundMd5::BLOCK_SIZE << BackgroundMd5::BLOCK_SIZE;
}

void TestBackgroundMd5::sameAsInOneGo()
{
    QFETCH(int, bytes);
    QFETCH(int, piece);
    const QByteArray data = stream(bytes);
    QCOMPARE(digest(data, piece), QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

void TestBackgroundMd5::noThreadToBeHad()
{
    if (::geteuid() != 0)
        QSKIP("Setting another user's process limit needs root.");
    QString sWhy;
    const int nSame = runWithoutThreads(
        [] {
            const QByteArray data = stream(6 * BackgroundMd5::BLOCK_SIZE + 5);
            return digest(data, 40000) == QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex() ? 0
                                                                                                          : 1;
        },
        &sWhy);
    QVERIFY2(sWhy.isEmpty(), qPrintable(sWhy));
    QCOMPARE(nSame, 0);
}

QTEST_GUILESS_MAIN(TestBackgroundMd5)
#include "tst_backgroundmd5.moc"
