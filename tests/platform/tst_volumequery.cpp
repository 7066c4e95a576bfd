#include "platform/VolumeQuery.h"
#include "support/FuseDrive.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
// The threads of this process now.
int threadCount()
{
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// What nThreads threads asking about sRoot nQuestions times each, all at once, were told: how many were
// answered, and the longest any one waited.
struct Asked {
    int nAnswered = 0;
    int nRefused = 0;
    int nOtherVolume = 0; // answered with another volume's size
    qint64 nLongestMs = 0;
    int nSlow = 0; // told after a quarter of the bound or later
};

Asked askAtOnce(const QString& sRoot, int nThreads, int nQuestions, int nBoundMs,
                const struct statvfs& expected)
{
    std::atomic<int> nAnswered{0};
    std::atomic<int> nRefused{0};
    std::atomic<int> nOther{0};
    std::atomic<qint64> nLongest{0};
    std::atomic<int> nSlow{0};
    std::atomic<int> nReady{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < nThreads; ++t)
        threads.emplace_back([&] {
            // All start together, so their questions meet.
            ++nReady;
            while (nReady.load() < nThreads)
                std::this_thread::yield();
            for (int i = 0; i < nQuestions; ++i) {
                QElapsedTimer clock;
                clock.start();
                struct statvfs info = {};
                const bool bOk = VolumeQuery::statvfs(sRoot, &info, nBoundMs);
                const qint64 nMs = clock.elapsed();
                qint64 nSeen = nLongest.load();
                while (nMs > nSeen && !nLongest.compare_exchange_weak(nSeen, nMs)) {
                }
                if (nMs >= nBoundMs / 4)
                    ++nSlow;
                if (!bOk) {
                    ++nRefused;
                    continue;
                }
                ++nAnswered;
                if (info.f_blocks != expected.f_blocks || info.f_frsize != expected.f_frsize)
                    ++nOther;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    Asked asked;
    asked.nAnswered = nAnswered;
    asked.nRefused = nRefused;
    asked.nOtherVolume = nOther;
    asked.nLongestMs = nLongest;
    asked.nSlow = nSlow;
    return asked;
}
} // namespace

// Questions about a volume asked at the same moment: a healthy volume answers every one of them; one that
// has gone silent is refused within the bound, and leaves one thread behind, however often it is asked.
class TestVolumeQuery : public QObject
{
    Q_OBJECT

private slots:
    void healthyVolumeAtOnce_data();
    void healthyVolumeAtOnce();
    void silentVolume();
    void sharedQuestionEndsAtTheFirstBound_data();
    void sharedQuestionEndsAtTheFirstBound();
};

void TestVolumeQuery::healthyVolumeAtOnce_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("questions"); // each
    QTest::newRow("temporary folder, two threads") << QDir::tempPath() << 2 << 1000;
    QTest::newRow("root, two threads") << QString("/") << 2 << 1000;
    QTest::newRow("root, eight threads") << QString("/") << 8 << 250;
}

void TestVolumeQuery::healthyVolumeAtOnce()
{
    QFETCH(QString, root);
    QFETCH(int, threads);
    QFETCH(int, questions);
    struct statvfs expected = {};
    QCOMPARE(::statvfs(QFile::encodeName(root).constData(), &expected), 0);
    const Asked asked = askAtOnce(root, threads, questions, VolumeQuery::BOUND_MS, expected);
    QCOMPARE(asked.nRefused, 0);
    QCOMPARE(asked.nAnswered, threads * questions);
    QCOMPARE(asked.nOtherVolume, 0);
}

// A drive that stopped answering: a writer waits inside it, then two threads ask about it over and over
// while a healthy volume is asked beside it. Every question about the drive is refused, the first after
// its bound and the rest at once; the healthy volume answers; one thread is left in the drive's silence
// (the first question), not one for each question.
void TestVolumeQuery::silentVolume()
{
    constexpr int BOUND_MS = 2000;
    FuseDrive drive;
    QProcess writer;
    QString sWhy;
    if (!drive.mountSilent(&writer, &sWhy))
        QSKIP(qPrintable(sWhy));
    QTRY_VERIFY_WITH_TIMEOUT(drive.blocked(), 60000);
    const int nThreadsBefore = threadCount();
    Asked healthy;
    struct statvfs root = {};
    QCOMPARE(::statvfs("/", &root), 0);
    std::thread beside([&healthy, &root] { healthy = askAtOnce("/", 2, 200, VolumeQuery::BOUND_MS, root); });
    const struct statvfs none = {};
    const Asked silent = askAtOnce(drive.root(), 2, 50, BOUND_MS, none);
    beside.join();
    QCOMPARE(silent.nAnswered, 0);
    QCOMPARE(silent.nRefused, 100);
    // At once: only the first question of each thread waits (for the bound); every later one is told no
    // within a quarter of it.
    QVERIFY2(silent.nSlow <= 2, qPrintable(QString("%1 slow answers").arg(silent.nSlow)));
    // Generous: the bound, and what a loaded machine may add to a thread's waking.
    QVERIFY2(silent.nLongestMs < BOUND_MS + 20000, qPrintable(QString::number(silent.nLongestMs)));
    QCOMPARE(healthy.nAnswered, 400);
    QVERIFY2(threadCount() <= nThreadsBefore + 1,
             qPrintable(QString("%1 threads before, %2 after").arg(nThreadsBefore).arg(threadCount())));
    drive.unmount();
    QVERIFY(writer.waitForFinished(60000));
}

// Two callers share the question about a silent drive, one with a short bound and one with a long one,
// whichever asked first: once the short bound passed, the question is overdue and both are told no then
// (the long bound's caller does not wait its own bound out), and every later question is refused at once.
void TestVolumeQuery::sharedQuestionEndsAtTheFirstBound_data()
{
    QTest::addColumn<int>("firstBoundMs");
    QTest::addColumn<int>("secondBoundMs");
    QTest::newRow("the long bound asks first") << 60000 << 2000;
    QTest::newRow("the short bound asks first") << 2000 << 60000;
}

void TestVolumeQuery::sharedQuestionEndsAtTheFirstBound()
{
    QFETCH(int, firstBoundMs);
    QFETCH(int, secondBoundMs);
    const int nShortMs = qMin(firstBoundMs, secondBoundMs);
    const int nLongMs = qMax(firstBoundMs, secondBoundMs);
    FuseDrive drive;
    QProcess writer;
    QString sWhy;
    if (!drive.mountSilent(&writer, &sWhy))
        QSKIP(qPrintable(sWhy));
    QTRY_VERIFY_WITH_TIMEOUT(drive.blocked(), 60000);
    const int nThreadsBefore = threadCount();
    const QString sRoot = drive.root();
    // How long each caller waited, and whether it was told yes.
    struct Told {
        std::atomic<qint64> nMs{-1};
        std::atomic<bool> bOk{false};
    };
    const auto ask = [&sRoot](int nBoundMs, Told* pTold) {
        QElapsedTimer clock;
        clock.start();
        struct statvfs info = {};
        pTold->bOk = VolumeQuery::statvfs(sRoot, &info, nBoundMs);
        pTold->nMs = clock.elapsed();
    };
    Told first;
    Told second;
    std::thread firstCaller(ask, firstBoundMs, &first);
    // The first caller's question is under way once its thread is in the drive.
    QTRY_VERIFY(threadCount() >= nThreadsBefore + 2);
    std::thread secondCaller(ask, secondBoundMs, &second);
    firstCaller.join();
    secondCaller.join();
    QVERIFY(!first.bOk);
    QVERIFY(!second.bOk);
    // Told at the short bound: a small part of the long one (the rest is what a loaded machine may add).
    for (const Told* pTold : {&first, &second})
        QVERIFY2(pTold->nMs < nLongMs / 10, qPrintable(QString("told after %1 ms").arg(pTold->nMs.load())));
    for (int i = 0; i < 20; ++i) {
        Told later;
        ask(i % 2 ? nLongMs : nShortMs, &later);
        QVERIFY(!later.bOk);
        QVERIFY2(later.nMs < nShortMs / 4,
                 qPrintable(QString("later question told after %1 ms").arg(later.nMs.load())));
    }
    QVERIFY2(threadCount() <= nThreadsBefore + 1,
             qPrintable(QString("%1 threads before, %2 after").arg(nThreadsBefore).arg(threadCount())));
    drive.unmount();
    QVERIFY(writer.waitForFinished(60000));
}

QTEST_GUILESS_MAIN(TestVolumeQuery)
#include "tst_volumequery.moc"
