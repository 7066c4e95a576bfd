/*
 * Runs the map install with a one-row map list and a device whose unpack record cannot be written,
 * then checks the worker's final status and the device's files. initTestCase zips a generated
 * image with the system 7-Zip and has nginx serve the folder holding that zip. The test gives the
 * device an old "bm" version file, lists the map with the served zip's real size and MD5, and
 * waits for the first status that is not progress.
 */
#include "core/AgentFolders.h"
#include "core/DeviceWriteRecord.h"
#include "core/DiskFailure.h"
#include "core/WorkFile.h"
#include "platform/ArchiveTool.h"
#include "support/DriveTree.h"
#include "support/NginxFixture.h"
#include "support/SystemTools.h"
#include "support/TestFolders.h"
#include "update/MapFreeUpdateWorker.h"
#include "update/ProcMapXml.h"

#include <QCryptographicHash>
#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// An unpack onto the device that could not be recorded never begins (its program outliving the agent would
// be a write the next start knows nothing of): the install ends naming the computer's disk, the way a
// download that found no room ends, and nothing of the map reaches the device.
class TestMapInstallRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unrecordedUnpackTellsTheDisk();

private:
    QTemporaryDir m_root;
    NginxFixture m_nginx;
};

void TestMapInstallRecord::initTestCase()
{
    qRegisterMetaType<ACTION_STATUS>("ACTION_STATUS");
    // The archive is built with the real 7-Zip, so without it there is nothing to serve.
    if (ArchiveTool::findProgram(QString()).isEmpty())
        QSKIP("no 7-Zip installed");
    if (!NginxFixture::isAvailable())
        QSKIP(qPrintable(NginxFixture::skipReason()));
    QVERIFY(m_root.isValid());
    QVERIFY(TestFolders::writeFile(m_root.filePath("src/base.img"), QByteArray(100000, 'b')));
    QString sWhy;
    QVERIFY2(SystemTools::run(ArchiveTool::findProgram(QString()),
                              {"a", "-tzip", m_root.filePath("BM-EU.zip"), m_root.filePath("src/base.img")},
                              &sWhy),
             qPrintable(sWhy));
    QVERIFY2(m_nginx.start(m_root.path()), qPrintable(m_nginx.errorString()));
}

void TestMapInstallRecord::unrecordedUnpackTellsTheDisk()
{
    TestFolders folders;
    DriveTree drive;
    // This version file is compared byte for byte at the end, which shows the install never
    // rewrote it.
    QVERIFY(drive.writeVersion("bm", "0.1;old;1;"));
    // A folder where the record goes: it cannot be written.
    QVERIFY(QDir().mkpath(DeviceWriteRecord::path()));
    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(TestFolders::readFile(m_root.filePath("BM-EU.zip")));
    const QString sSize = QString::number(QFileInfo(m_root.filePath("BM-EU.zip")).size());
    // Size and MD5 are taken from the very zip nginx serves, so they match the download.
    const WorkFile::Row row = {"BugFixMapUpdate",
                               "3.5",
                               sSize,
                               "2026-02-03 04:05:06",
                               "BM-EU",
                               "7",
                               m_nginx.url("/BM-EU.zip"),
                               QString::fromLatin1(md5.result().toHex()),
                               "http://notes/",
                               "0",
                               ""};
    QVERIFY(WorkFile::writeRows(ProcMapXml::mapListPath(), {row}));

    QPointer<MapFreeUpdateWorker> pWorker(new MapFreeUpdateWorker(false));
    MapFreeUpdateWorker::Host host;
    // Errors passed to the host are dropped; the test judges only by the emitted statuses.
    host.error = [](const QString&, const QString&) {};
    // 1 << 40 bytes of free space, so no room check can end the install before the unpack.
    host.freeSpace = [](const QString&) { return quint64(1) << 40; };
    host.driveRoot = [&drive] { return drive.root(); };
    pWorker->setHost(host);
    QSignalSpy spy(pWorker.data(), &MapFreeUpdateWorker::emitStatus);
    // The checks below look under the drive tree from host.driveRoot, not at the request's
    // "/elsewhere/".
    pWorker->installMapFreeUpdate(R"({"drive":"/elsewhere/","model":"M","sku":"S","uuid":"U"})");
    const auto isFinal = [&spy] {
        if (spy.isEmpty())
            return false;
        const ACTION_STATUS last = spy.last().at(0).value<ACTION_STATUS>();
        // Progress and item statuses keep the wait going; the first other status counts as the
        // install's end.
        return last != MAP_DOWNLOADPROCESS && last != MAP_INSTALLPROCESS && last != DEVICE_ITEMINSTALLED;
    };
    // Polls for up to 60 seconds while processing events, so queued signals reach the spy.
    QTRY_VERIFY_WITH_TIMEOUT(isFinal(), 60000);
    QCOMPARE(int(spy.last().at(0).value<ACTION_STATUS>()), int(MAP_REQUESTERROR));
    QCOMPARE(spy.last().at(1).toString(), QString(DiskFailure::RESULT));
    delete pWorker;
    // Had the unpack run, the image would be at KORVO/Map under the drive root.
    QVERIFY(!QFileInfo::exists(drive.root() + "KORVO/Map/base.img"));
    QCOMPARE(TestFolders::readFile(drive.root() + "KORVO/version.bm"), QByteArray("0.1;old;1;"));
}

QTEST_GUILESS_MAIN(TestMapInstallRecord)
#include "tst_mapinstallrecord.moc"
