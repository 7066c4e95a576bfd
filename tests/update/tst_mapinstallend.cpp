#include "core/AgentFolders.h"
#include "core/EndAsked.h"
#include "core/WorkFile.h"
#include "platform/ArchiveTool.h"
#include "platform/Platform.h"
#include "support/DriveTree.h"
#include "support/FakeArchivePrograms.h"
#include "support/SystemTools.h"
#include "support/TestFolders.h"
#include "support/TestHttpServer.h"
#include "update/MapFreeUpdateWorker.h"
#include "update/ProcMapXml.h"

#include <QCryptographicHash>
#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Rows = QList<WorkFile::Row>;
using Statuses = QList<QPair<int, QString>>;

// The install of a device package and a map, asked to end (an end signal's EndAsked) at one point of it.
// The real 7-Zip unpacks onto a device drive; a wrapper in front of it holds each unpack until the test
// lets it go, so the end comes while that unpack runs. The package being written finishes with its version
// file; nothing after it is written onto the device, the rest stays listed and its archive stays in the work
// folder, and the install ends as cut short by the end (EndAsked::RESULT).
class TestMapInstallEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void endAsked_data();
    void endAsked();

private:
    bool makeZip(const QString& sName, const QString& sMember);
    int unpacksStarted() const;

    QTemporaryDir m_root;
    TestHttpServer m_server;
    QScopedPointer<TestFolders> m_pFolders;
    QScopedPointer<DriveTree> m_pDrive;
    QScopedPointer<FakeArchivePrograms> m_pFakes;
};

namespace
{
const QByteArray OLD_MAP_VERSION = "0.1;old;1;";
} // namespace

bool TestMapInstallEnd::makeZip(const QString& sName, const QString& sMember)
{
    QString sWhy;
    const bool bOk = SystemTools::run(ArchiveTool::findProgram(QString()),
                                      {"a", "-tzip", m_root.filePath(sName), sMember}, &sWhy);
    if (!bOk)
        qWarning("%s", qPrintable(sWhy));
    return bOk;
}

void TestMapInstallEnd::initTestCase()
{
    qRegisterMetaType<ACTION_STATUS>("ACTION_STATUS");
    if (ArchiveTool::findProgram(QString()).isEmpty())
        QSKIP("no 7-Zip installed");
    QVERIFY(m_root.isValid());
    QVERIFY(TestFolders::writeFile(m_root.filePath("src/program.bin"), QByteArray(50000, 'p')));
    QVERIFY(TestFolders::writeFile(m_root.filePath("src/ta.img"), QByteArray(100000, 't')));
    QVERIFY(makeZip("App_2.zip", m_root.filePath("src/program.bin")));
    QVERIFY(makeZip("TA-EU.zip", m_root.filePath("src/ta.img")));
    m_server.setHandler([this](const TestHttpServer::Request& request) {
        return TestHttpServer::fileAnswer(
            request, TestFolders::readFile(m_root.filePath(QString::fromUtf8(request.path()).mid(1))));
    });
    QVERIFY(m_server.start());
}

void TestMapInstallEnd::init()
{
    EndAsked::forget();
    m_pFolders.reset(new TestFolders);
    QVERIFY(QDir().mkpath(m_pFolders->tempDir()));
    m_pDrive.reset(new DriveTree);
    QVERIFY(m_pDrive->writeVersion("map", OLD_MAP_VERSION));
    m_pFakes.reset(new FakeArchivePrograms);
}

void TestMapInstallEnd::cleanup()
{
    EndAsked::forget();
    m_pFakes.reset();
    m_pDrive.reset();
    m_pFolders.reset();
}

// Each unpack ("x") notes its start, then waits until the test lets that one go ("go<n>").
int TestMapInstallEnd::unpacksStarted() const
{
    return TestFolders::readFile(m_pFakes->pidFile() + ".unpacks").count('\n');
}

void TestMapInstallEnd::endAsked_data()
{
    QTest::addColumn<int>("nEndAt");      // the unpack during which the end comes; 0: before the install
    QTest::addColumn<int>("nFinal");      // the install's final status, for the item it did not write
    QTest::addColumn<QString>("sResult"); // and its text
    QTest::addColumn<int>("nUnpacks");    // unpacks that started
    QTest::addColumn<bool>("appWritten"); // the device package and its version file are on the device
    QTest::addColumn<bool>("mapWritten"); // the map and its version file are on the device

    QTest::newRow("before the first unpack: nothing is written")
        << 0 << int(DEVICE_UNZIPERROR) << QString(EndAsked::RESULT) << 0 << false << false;
    QTest::newRow("during the device package: it finishes, the map does not start")
        << 1 << int(MAP_UNZIPERROR) << QString(EndAsked::RESULT) << 1 << true << false;
    QTest::newRow("during the last package: the install is whole")
        << 2 << int(MAP_INSTALLSUCCESS) << QString() << 2 << true << true;
}

void TestMapInstallEnd::endAsked()
{
    QFETCH(int, nEndAt);
    QFETCH(int, nFinal);
    QFETCH(QString, sResult);
    QFETCH(int, nUnpacks);
    QFETCH(bool, appWritten);
    QFETCH(bool, mapWritten);

    const QString sGate = m_pFakes->pidFile();
    PlatformOverride platform;
    platform.setArchiveProgram(
        m_pFakes->script("gated7z", QString("if [ \"$1\" = x ]; then\n"
                                            "  echo x >> '%1.unpacks'\n"
                                            "  n=$(wc -l < '%1.unpacks')\n"
                                            "  while [ ! -e \"%1.go$n\" ]; do sleep 0.02; done\n"
                                            "fi\n"
                                            "exec \"%2\" \"$@\"\n")
                                        .arg(sGate, ArchiveTool::findProgram(QString()))));
    for (int n = 1; n <= 2; ++n) {
        if (n != nEndAt)
            QVERIFY(TestFolders::writeFile(sGate + ".go" + QString::number(n), "go\n"));
    }

    // The device update left its package in the work folder; the map is downloaded.
    QVERIFY(QFile::copy(m_root.filePath("App_2.zip"), AgentFolders::tempPath("App_2.zip")));
    const QString sAppSize = QString::number(QFileInfo(m_root.filePath("App_2.zip")).size());
    const WorkFile::Row app = {"APPLICATION", "2026-01-02", "2.0", sAppSize, m_server.url("/App_2.zip"), ""};
    const QByteArray map = TestFolders::readFile(m_root.filePath("TA-EU.zip"));
    const WorkFile::Row mapRow = {
        "BugFixMapUpdate",
        "3.5",
        QString::number(map.size()),
        "2026-02-03 04:05:06",
        "TA-EU",
        "7",
        m_server.url("/TA-EU.zip"),
        QString::fromLatin1(QCryptographicHash::hash(map, QCryptographicHash::Md5).toHex()),
        "http://notes/",
        "0",
        ""};
    QVERIFY(WorkFile::writeRows(AgentFolders::tempPath("DevDownload.script"), {app}));
    QVERIFY(WorkFile::writeRows(ProcMapXml::mapListPath(), {mapRow}));

    auto* pWorker = new MapFreeUpdateWorker(false);
    QPointer<MapFreeUpdateWorker> pGuard(pWorker);
    MapFreeUpdateWorker::Host host;
    host.freeSpace = [](const QString&) { return quint64(1) << 40; };
    host.driveRoot = [this] { return m_pDrive->root(); };
    pWorker->setHost(host);
    QSignalSpy spy(pWorker, &MapFreeUpdateWorker::emitStatus);
    if (nEndAt == 0)
        EndAsked::ask();
    pWorker->installMapFreeUpdate("{}");
    if (nEndAt > 0) {
        QVERIFY(QTest::qWaitFor([&] { return unpacksStarted() == nEndAt; }, 60000));
        EndAsked::ask();
        QVERIFY(TestFolders::writeFile(sGate + ".go" + QString::number(nEndAt), "go\n"));
    }
    auto isFinal = [&spy] {
        if (spy.isEmpty())
            return false;
        const int nLast = int(spy.last().at(0).value<ACTION_STATUS>());
        return nLast != MAP_DOWNLOADPROCESS && nLast != MAP_INSTALLPROCESS &&
               nLast != DEVICE_INSTALLPROCESS && nLast != DEVICE_ITEMINSTALLED;
    };
    QVERIFY(QTest::qWaitFor(isFinal, 60000));
    pWorker->deleteLater();
    QVERIFY(QTest::qWaitFor([&pGuard] { return pGuard.isNull(); }, 10000));

    QCOMPARE(int(spy.last().at(0).value<ACTION_STATUS>()), nFinal);
    QCOMPARE(spy.last().at(1).toString(), sResult);
    QCOMPARE(unpacksStarted(), nUnpacks);
    Statuses seen;
    for (const QList<QVariant>& args : spy) {
        const int nStatus = int(args.at(0).value<ACTION_STATUS>());
        if (nStatus != MAP_DOWNLOADPROCESS)
            seen.append({nStatus, args.at(1).toString()});
    }
    // No unpack is announced that does not run.
    QCOMPARE(seen.contains({int(MAP_INSTALLPROCESS), R"({"file":"TA-EU.zip","unzip":"0"})"}), nUnpacks == 2);
    QCOMPARE(seen.contains({int(DEVICE_INSTALLPROCESS), R"({"file":"App_2.zip","unzip":"0"})"}),
             nUnpacks > 0);

    // The device holds each package whole with its version file, or nothing of it.
    const QString sRoot = m_pDrive->root();
    QCOMPARE(QFileInfo::exists(sRoot + "program.bin"), appWritten);
    QCOMPARE(TestFolders::readFile(sRoot + "KORVO/version.app"),
             appWritten ? ("2.0;20260102;" + sAppSize).toUtf8() : QByteArray());
    QCOMPARE(QFileInfo::exists(sRoot + "KORVO/Map/ta.img"), mapWritten);
    const QByteArray mapVersion = TestFolders::readFile(sRoot + "KORVO/version.map");
    QVERIFY2(mapWritten ? mapVersion.startsWith("3.5;") : mapVersion == OLD_MAP_VERSION,
             mapVersion.constData());
    // What was not written stays listed, its archive kept for the next install.
    Rows devices;
    Rows maps;
    WorkFile::readRows(AgentFolders::tempPath("DevDownload.script"), &devices);
    WorkFile::readRows(ProcMapXml::mapListPath(), &maps);
    QCOMPARE(devices, appWritten ? Rows() : Rows{app});
    QCOMPARE(maps, mapWritten ? Rows() : Rows{mapRow});
    QCOMPARE(QFileInfo::exists(AgentFolders::tempPath("App_2.zip")), !appWritten);
    QCOMPARE(QFileInfo::exists(AgentFolders::tempPath("TA-EU.zip")), !mapWritten);
}

QTEST_GUILESS_MAIN(TestMapInstallEnd)
#include "tst_mapinstallend.moc"
