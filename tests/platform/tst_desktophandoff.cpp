#include "platform/DesktopHandoff.h"
#include "platform/HandlerOutput.h"
#include "platform/LinuxUrlLauncher.h"
#include "support/DesktopHandlerStub.h"
#include "support/HandoffRecord.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// What a descriptor's entry in /proc names, as the system says it ("pipe:[123]", a path).
QString linkText(const QString& sEntry)
{
    char text[4096] = {};
    const ssize_t nLength = ::readlink(QFile::encodeName(sEntry).constData(), text, sizeof(text) - 1);
    return nLength > 0 ? QFile::decodeName(QByteArray(text, int(nLength))) : QString();
}

QStringList descriptorLinks(const QString& sFdDir)
{
    QStringList lstLinks;
    for (const QFileInfo& fd :
         QDir(sFdDir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
        lstLinks << linkText(fd.filePath());
    return lstLinks;
}

int openDescriptors()
{
    return descriptorLinks("/proc/self/fd").size();
}

// The bytes the files in sDir take, those with a name there and those removed that a process still holds
// open (a removed file is gone from ls and du, but not from the disk, while it is open); each file once.
qint64 bytesHeld(const QString& sDir)
{
    QMap<QPair<quint64, quint64>, qint64> files;
    const auto count = [&files](const QString& sPath) {
        struct stat info = {};
        // stat() on a descriptor's entry reaches the open file itself.
        if (::stat(QFile::encodeName(sPath).constData(), &info) == 0)
            files[qMakePair(quint64(info.st_dev), quint64(info.st_ino))] = info.st_size;
    };
    for (const QFileInfo& file : QDir(sDir).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        count(file.filePath());
    const QString sRemoved = QDir(sDir).canonicalPath() + "/";
    for (const QString& sProcess : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString sFdDir = "/proc/" + sProcess + "/fd";
        for (const QFileInfo& fd :
             QDir(sFdDir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
            const QString sLink = linkText(fd.filePath());
            if (sLink.startsWith(sRemoved) && sLink.endsWith(" (deleted)"))
                count(fd.filePath());
        }
    }
    qint64 nBytes = 0;
    for (const qint64 nSize : qAsConst(files))
        nBytes += nSize;
    return nBytes;
}
} // namespace

// A page or package handed to the desktop's handler: its exit status decides, without anyone waiting,
// whether the desktop took it; a handler that goes on running has taken over, and its later end is still
// heard (a failure then counts as one). The handler and what it starts hold nothing of the agent's. The
// handler is a stub first on PATH that ends as each case needs.
class TestDesktopHandoff : public QObject
{
    Q_OBJECT

private slots:
    void endings_data();
    void endings();
    void noHandler();
    void handlerHoldsNoDescriptorOfTheAgent();
    void programLeftBehindWritesOn();
    void floodFillsNoDisk();
    void hangingHandlersKeepNoDescriptors();
};

void TestDesktopHandoff::endings_data()
{
    QTest::addColumn<int>("ending");
    QTest::addColumn<int>("handOverMs");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("what");
    QTest::addColumn<QString>("lateEnd"); // empty: the handler ended before its outcome
    QTest::addColumn<bool>("lateFailure");
    // The long hand-over time leaves no doubt that the end decides, on any machine.
    QTest::newRow("ends well") << int(DesktopHandlerStub::ENDS_WELL) << 600000
                               << int(HandoffWatch::HANDED_OVER) << QStringList{"\"xdg-open\" ended well for"}
                               << QString() << false;
    QTest::newRow("fails") << int(DesktopHandlerStub::FAILS) << 600000 << int(HandoffWatch::NOT_OPENED)
                           << QStringList{"\"xdg-open\" ended with exit status 3 for",
                                          "xdg-open: no method available for opening"}
                           << QString() << false;
    QTest::newRow("keeps running") << int(DesktopHandlerStub::KEEPS_RUNNING) << 50
                                   << int(HandoffWatch::HANDED_OVER)
                                   << QStringList{"\"xdg-open\" still runs 50 ms after it started for",
                                                  "taken over"}
                                   << "\"xdg-open\" ended well for" << false;
    // A slow handler that finds no program after all has failed, though it had counted as taking over.
    QTest::newRow("fails after the hand-over time")
        << int(DesktopHandlerStub::FAILS_WHEN_STOPPED) << 50 << int(HandoffWatch::HANDED_OVER)
        << QStringList{"\"xdg-open\" still runs 50 ms after it started for", "taken over"}
        << "\"xdg-open\" ended with exit status 3 for" << true;
    // A browser run in the foreground and ended at the end of the session: it had opened the page.
    QTest::newRow("ended by a signal after the hand-over time")
        << int(DesktopHandlerStub::SIGNALLED_WHEN_STOPPED) << 50 << int(HandoffWatch::HANDED_OVER)
        << QStringList{"\"xdg-open\" still runs 50 ms after it started for", "taken over"}
        << "\"xdg-open\" was ended by a signal for" << false;
}

void TestDesktopHandoff::endings()
{
    QFETCH(int, ending);
    QFETCH(int, handOverMs);
    QFETCH(int, result);
    QFETCH(QStringList, what);
    QFETCH(QString, lateEnd);
    QFETCH(bool, lateFailure);
    QTemporaryDir dir;
    const QString sTarget = dir.filePath("WendoAgent_9.0.0.deb");
    DesktopHandlerStub stub({"xdg-open", "gio"}, DesktopHandlerStub::ONLY_STUBS,
                            DesktopHandlerStub::Ending(ending));
    QVERIFY(stub.isValid());
    HandoffRecord record;
    DesktopHandoff::start(sTarget, dir.path(), record.watch(handOverMs, dir.path()));
    QVERIFY(record.m_lstOutcomes.isEmpty()); // never from within the call
    QTRY_COMPARE_WITH_TIMEOUT(record.m_lstOutcomes.size(), 1, 60000);
    QCOMPARE(int(record.m_lstOutcomes.at(0).eResult), result);
    const QString sWhat = record.m_lstOutcomes.at(0).sWhat;
    for (const QString& sPart : what)
        QVERIFY2(sWhat.contains(sPart), qUtf8Printable(sWhat));
    QVERIFY2(sWhat.contains(sTarget), qUtf8Printable(sWhat));
    QVERIFY(stub.waitForCall("xdg-open", 60000)); // one that took over may not have got there yet
    QCOMPARE(stub.calls("xdg-open"), QStringList{sTarget});
    QCOMPARE(stub.calls("gio"), QStringList());
    if (!lateEnd.isEmpty()) {
        // The handler that took over is heard when it ends, and its end is no second outcome.
        QVERIFY(record.m_pLateEnds->isEmpty());
        stub.stopRunning();
        QTRY_COMPARE_WITH_TIMEOUT(record.m_pLateEnds->size(), 1, 60000);
        const HandoffRecord::LateEnd late = record.m_pLateEnds->at(0);
        QVERIFY2(late.sWhat.contains(lateEnd), qUtf8Printable(late.sWhat));
        QCOMPARE(late.bFailed, lateFailure);
        QCOMPARE(record.m_lstOutcomes.size(), 1);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(record.m_pLateEnds->size(), lateEnd.isEmpty() ? 0 : 1);
    // What the handler said is read and its file removed: nothing of it stays in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestDesktopHandoff::noHandler()
{
    DesktopHandlerStub stub({}, DesktopHandlerStub::ONLY_STUBS);
    QVERIFY(stub.isValid());
    HandoffRecord record;
    DesktopHandoff::start("https://www.zeqshare.example/", QString(), record.watch(600000));
    QVERIFY(record.m_lstOutcomes.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(record.m_lstOutcomes.size(), 1, 60000);
    QCOMPARE(int(record.m_lstOutcomes.at(0).eResult), int(HandoffWatch::NO_HANDLER));
    QCOMPARE(record.m_lstOutcomes.at(0).sWhat,
             QString("no desktop handler (xdg-open or gio) opens \"https://www.zeqshare.example/\""));
}

// The handler's standard input is the null device, its standard error a pipe to its drain of
// which the agent holds no end, and it holds no socket or other channel back to the agent.
void TestDesktopHandoff::handlerHoldsNoDescriptorOfTheAgent()
{
    QTemporaryDir dir;
    DesktopHandlerStub stub({"xdg-open"}, DesktopHandlerStub::ONLY_STUBS, DesktopHandlerStub::KEEPS_RUNNING);
    QVERIFY(stub.isValid());
    HandoffRecord record;
    DesktopHandoff::start("https://www.zeqshare.example/", QString(), record.watch(600000, dir.path()));
    QVERIFY(stub.waitForCall("xdg-open", 60000));
    const QStringList lstFds = stub.descriptors("xdg-open");
    QVERIFY(!lstFds.isEmpty());
    const QStringList lstAgents = descriptorLinks("/proc/self/fd");
    for (const QString& sLine : lstFds) {
        QVERIFY2(!sLine.contains("socket:") && !sLine.contains("anon_inode:"),
                 qUtf8Printable(lstFds.join('\n')));
        const QRegularExpressionMatch pipe = QRegularExpression("(pipe:\\[\\d+\\])$").match(sLine);
        QVERIFY2(!pipe.hasMatch() || !lstAgents.contains(pipe.captured(1)),
                 qUtf8Printable(lstAgents.join('\n') + "\n--\n" + lstFds.join('\n')));
    }
    QVERIFY2(lstFds.filter(QRegularExpression(" 0 -> /dev/null$")).size() == 1,
             qUtf8Printable(lstFds.join('\n')));
    QVERIFY2(lstFds.filter(QRegularExpression(" 2 -> pipe:")).size() == 1, qUtf8Printable(lstFds.join('\n')));
    stub.stopRunning();
    QTRY_COMPARE_WITH_TIMEOUT(record.m_lstOutcomes.size(), 1, 60000);
    QCOMPARE(int(record.m_lstOutcomes.at(0).eResult), int(HandoffWatch::HANDED_OVER));
}

// A handler that starts a program (a browser) and ends: the program's writes on the standard error it
// inherited still succeed after the handler is gone and the agent has heard its end.
void TestDesktopHandoff::programLeftBehindWritesOn()
{
    QTemporaryDir dir;
    DesktopHandlerStub stub({"xdg-open"}, DesktopHandlerStub::ONLY_STUBS,
                            DesktopHandlerStub::LEAVES_A_WRITER);
    QVERIFY(stub.isValid());
    HandoffRecord record;
    DesktopHandoff::start("https://www.zeqshare.example/", QString(), record.watch(600000, dir.path()));
    QTRY_COMPARE_WITH_TIMEOUT(record.m_lstOutcomes.size(), 1, 60000);
    QCOMPARE(int(record.m_lstOutcomes.at(0).eResult), int(HandoffWatch::HANDED_OVER));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The handler has ended and is forgotten: now the program it left writes.
    stub.stopRunning();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(stub.writerMarker()), 60000);
}

// A program the handler left (a browser) that writes on and on after the hand-over: its writes succeed, and
// what lands on the disk for it, under a name or removed and held open, stays within the bound kept for
// the log. The flood is a fixed size (many times the bound), so the test's own run is bounded.
void TestDesktopHandoff::floodFillsNoDisk()
{
    QTemporaryDir dir;
    {
        DesktopHandlerStub stub({"xdg-open"}, DesktopHandlerStub::ONLY_STUBS,
                                DesktopHandlerStub::LEAVES_A_FLOOD);
        QVERIFY(stub.isValid());
        HandoffRecord record;
        DesktopHandoff::start("https://www.zeqshare.example/", QString(), record.watch(600000, dir.path()));
        QTRY_COMPARE_WITH_TIMEOUT(record.m_lstOutcomes.size(), 1, 60000);
        QCOMPARE(int(record.m_lstOutcomes.at(0).eResult), int(HandoffWatch::HANDED_OVER));
        stub.stopRunning();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(stub.writerMarker()), 120000);
        // The writer still runs and holds what it wrote into.
        const qint64 nHeld = bytesHeld(dir.path());
        QVERIFY2(
            nHeld <= HandlerOutput::MAX_KEPT,
            qPrintable(
                QString("%1 bytes held after %2 written").arg(nHeld).arg(DesktopHandlerStub::FLOOD_BYTES)));
    }
    // The writer has ended with the stub: its drain ends too, and nothing stays.
    QTRY_COMPARE_WITH_TIMEOUT(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(), 60000);
    QTRY_COMPARE_WITH_TIMEOUT(bytesHeld(dir.path()), qint64(0), 60000);
}

// Handlers that never end cost the agent no descriptor each: 50 of them leave its count where it was.
void TestDesktopHandoff::hangingHandlersKeepNoDescriptors()
{
    constexpr int HANDLERS = 50;
    QTemporaryDir dir;
    DesktopHandlerStub stub({"xdg-open"}, DesktopHandlerStub::ONLY_STUBS, DesktopHandlerStub::KEEPS_RUNNING);
    QVERIFY(stub.isValid());
    HandoffRecord record;
    const int nBefore = openDescriptors();
    for (int i = 0; i < HANDLERS; ++i)
        DesktopHandoff::start(QString("https://www.zeqshare.example/%1").arg(i), QString(),
                              record.watch(50, dir.path()));
    QTRY_COMPARE_WITH_TIMEOUT(record.m_lstOutcomes.size(), HANDLERS, 120000);
    const int nRunning = openDescriptors();
    QVERIFY2(nRunning <= nBefore + 3,
             qPrintable(QString("%1 open before, %2 now").arg(nBefore).arg(nRunning)));
    for (const HandoffRecord::Outcome& outcome : record.m_lstOutcomes)
        QVERIFY2(outcome.eResult == HandoffWatch::HANDED_OVER, qUtf8Printable(outcome.sWhat));
    stub.stopRunning();
    QTRY_COMPARE_WITH_TIMEOUT(record.m_pLateEnds->size(), HANDLERS, 120000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(openDescriptors() <= nBefore + 3);
}

QTEST_GUILESS_MAIN(TestDesktopHandoff)
#include "tst_desktophandoff.moc"
