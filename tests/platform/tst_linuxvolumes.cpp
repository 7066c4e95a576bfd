#include "platform/DeviceIoCounters.h"
#include "platform/LinuxDeviceNotices.h"
#include "platform/LinuxVolumeInfo.h"
#include "platform/MountTable.h"
#include "support/DriveTree.h"
#include "support/FuseDrive.h"
#include "support/SmallVolume.h"
#include "support/TestFolders.h"

#include <QtTest>

#include <unistd.h>

// A real volume: a labelled ext4 image, loop-mounted by the test. Needs root (CI and the development
// machines run as root); elsewhere the tests skip with the system's refusal. The label is not a device's,
// so that device tests running at the same time do not take this volume for a device.
class TestLinuxVolumes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void labelRootAndFreeSpace();
    void mountAndUnmountGiveNotices();
    void failedFreeSpaceQuery();
    void volumeSpace_data();
    void volumeSpace();
    void silentVolumeHasNoSpace();
    void deviceCountsItsWrites();
    void recordIsWhatUdevKept();

private:
    bool mountOrSkipReason(QString* pWhy);

    std::unique_ptr<TestFolders> m_pFolders;
    std::unique_ptr<DriveTree> m_pTree;
};

void TestLinuxVolumes::init()
{
    m_pFolders = std::make_unique<TestFolders>();
    m_pTree = std::make_unique<DriveTree>();
    m_pTree->setLabel("WENDO TEST");
    QVERIFY(m_pTree->writeFile("Korvo/readme.txt", "x"));
}

void TestLinuxVolumes::cleanup()
{
    m_pTree.reset(); // unmounts, also after a failed check
    m_pFolders.reset();
}

bool TestLinuxVolumes::mountOrSkipReason(QString* pWhy)
{
    return m_pTree->makeImage(pWhy) && m_pTree->mountImage(pWhy);
}

void TestLinuxVolumes::labelRootAndFreeSpace()
{
    QString sWhy;
    if (!mountOrSkipReason(&sWhy))
        QSKIP(qPrintable("loop mount refused here: " + sWhy));
    LinuxVolumeInfo volumes;
    const QString sRoot = m_pTree->root();
    QVERIFY2(volumes.volumeRoots().contains(sRoot), qPrintable(volumes.volumeRoots().join(", ")));
    QCOMPARE(volumes.volumeLabel(sRoot), QString("WENDO TEST"));
    QCOMPARE(volumes.volumeLabel(m_pTree->mountPoint()), QString("WENDO TEST"));
    quint64 nFree = 0;
    QVERIFY(volumes.freeSpace(sRoot, &nFree));
    QVERIFY(nFree > 0 && nFree < 8ull * 1024 * 1024);
    QVERIFY(QFile::exists(sRoot + "Korvo/readme.txt"));
    // Unmounted, the folder is left on the volume above it; its room is not the device's.
    QVERIFY(m_pTree->unmountImage());
    QVERIFY(!volumes.freeSpace(sRoot, &nFree));
}

void TestLinuxVolumes::mountAndUnmountGiveNotices()
{
    QString sWhy;
    if (!m_pTree->makeImage(&sWhy))
        QSKIP(qPrintable("no image: " + sWhy));
    LinuxDeviceNotices notices;
    QList<DeviceNotice> lstSeen;
    connect(&notices, &DeviceNotices::noticeArrived, this,
            [&lstSeen](DeviceNotice notice) { lstSeen.append(notice); });
    QVERIFY(notices.startWatching());
    if (!m_pTree->mountImage(&sWhy))
        QSKIP(qPrintable("loop mount refused here: " + sWhy));
    const QString sRoot = m_pTree->root();
    auto seen = [&lstSeen, &sRoot](bool bArrival) {
        for (const DeviceNotice& notice : lstSeen) {
            if (notice.sPath == sRoot && notice.bArrival == bArrival)
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(seen(true), 10000);
    QVERIFY(m_pTree->unmountImage());
    QTRY_VERIFY_WITH_TIMEOUT(seen(false), 10000);
    notices.stopWatching();
}

void TestLinuxVolumes::failedFreeSpaceQuery()
{
    LinuxVolumeInfo volumes;
    quint64 nFree = 12345;
    QVERIFY(!volumes.freeSpace(m_pFolders->dataPath("gone/away/"), &nFree));
    QVERIFY(!volumes.freeSpace(QString(), &nFree));
    // A folder that exists but is no mount point: no volume there.
    QVERIFY(!volumes.freeSpace(m_pFolders->dataDir() + "/", &nFree));
    QCOMPARE(nFree, quint64(12345));
    QVERIFY(volumes.freeSpace("/", &nFree));
    QCOMPARE(volumes.volumeLabel(m_pFolders->dataDir() + "/"), QString());
}

void TestLinuxVolumes::volumeSpace_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("format");
    QTest::addColumn<qint64>("unit");
    QTest::addColumn<bool>("fileLimit");
    QTest::newRow("ext4 of 16 inodes") << int(SmallVolume::EXT4) << QStringList{"-N", "16"} << 4096LL << true;
    // tmpfs without an inode limit counts no file slots at all, as the device's FAT does.
    QTest::newRow("tmpfs without an inode limit")
        << int(SmallVolume::TMPFS) << QStringList{"nr_inodes=0"} << 4096LL << false;
    QTest::newRow("FAT of 32 KB clusters")
        << int(SmallVolume::FAT) << QStringList{"-s", "64"} << 32768LL << false;
}

void TestLinuxVolumes::volumeSpace()
{
    QFETCH(int, kind);
    QFETCH(QStringList, format);
    QFETCH(qint64, unit);
    QFETCH(bool, fileLimit);
    SmallVolume volume{SmallVolume::Kind(kind)};
    volume.setFormat("8M", format);
    QString sWhy;
    if (!volume.mount(&sWhy))
        QSKIP(qPrintable("this machine cannot mount the volume: " + sWhy));
    LinuxVolumeInfo volumes;
    const QString sRoot = volume.path() + "/";
    VolumeSpace before;
    QVERIFY(volumes.volumeSpace(sRoot, &before));
    QCOMPARE(qint64(before.nUnit), unit);
    QCOMPARE(before.bFileLimit, fileLimit);
    quint64 nFree = 0;
    QVERIFY(volumes.freeSpace(sRoot, &nFree));
    QCOMPARE(before.nFreeBytes, nFree);
    // One file of one byte takes a whole unit and, where the volume counts them, one file slot.
    QVERIFY(TestFolders::writeFile(sRoot + "one.bin", "1"));
    VolumeSpace after;
    QVERIFY(volumes.volumeSpace(sRoot, &after));
    QCOMPARE(before.nFreeBytes - after.nFreeBytes, quint64(unit));
    QCOMPARE(before.nFreeFiles - after.nFreeFiles, quint64(fileLimit ? 1 : 0));
    QVERIFY(volume.unmount());
    QVERIFY(!volumes.volumeSpace(sRoot, &after));
}

// A drive that no longer answers holds every question about it for good: the caller (the install dialog's
// poll, in the GUI thread) gets no answer instead of waiting with it, and a second caller does not wait
// either. Once the drive goes, the question left behind ends too.
void TestLinuxVolumes::silentVolumeHasNoSpace()
{
    FuseDrive drive;
    drive.setBlockAfter(0);
    QString sWhy;
    if (!drive.mount(&sWhy))
        QSKIP(qPrintable(sWhy));
    LinuxVolumeInfo volumes({drive.root()});
    quint64 nFree = 0;
    QVERIFY(volumes.freeSpace(drive.root(), &nFree));
    // A writer meets the silence first and waits inside it.
    QProcess writer;
    writer.start("/bin/sh", {"-c", QString("echo x > '%1f'").arg(drive.root())});
    QTRY_VERIFY_WITH_TIMEOUT(drive.blocked(), 60000);
    QVERIFY(!volumes.freeSpace(drive.root(), &nFree));
    QVERIFY(!volumes.freeSpace(drive.root(), &nFree));
    VolumeSpace space;
    QVERIFY(!volumes.volumeSpace(drive.root(), &space));
    drive.unmount();
    QVERIFY(writer.waitForFinished());
}

// The counts of what a volume's block device completed move when a file written to it reaches the device;
// a volume without a block device of its own counts nothing.
void TestLinuxVolumes::deviceCountsItsWrites()
{
    SmallVolume volume(SmallVolume::EXT4);
    QString sWhy;
    if (!volume.mount(&sWhy))
        QSKIP(qPrintable("this machine cannot mount the volume: " + sWhy));
    const DeviceIoCounters counters({volume.path() + "/Korvo/not-made-yet"});
    QCOMPARE(counters.statFiles().size(), 1);
    const QByteArray before = counters.read();
    QVERIFY(!before.isEmpty());
    QFile file(volume.path() + "/map.img");
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(256 * 1024, 'm')), qint64(256 * 1024));
    QVERIFY(file.flush());
    QCOMPARE(::fsync(file.handle()), 0);
    QVERIFY(counters.read() != before);
    QVERIFY(DeviceIoCounters({"/proc/self"}).statFiles().isEmpty());
}

// The record comes from udev's database, never from the volume: where udev keeps one for the loop device,
// it carries the label, and no USB device (a loop device has none); without udev (a container) there is
// none. A volume no longer mounted has none either.
void TestLinuxVolumes::recordIsWhatUdevKept()
{
    QString sWhy;
    if (!mountOrSkipReason(&sWhy))
        QSKIP(qPrintable("loop mount refused here: " + sWhy));
    QFile table("/proc/self/mountinfo");
    QVERIFY(table.open(QIODevice::ReadOnly));
    MountEntry entry;
    QVERIFY(MountTable::findByRoot(MountTable::parse(table.readAll()), m_pTree->root(), &entry));
    const bool bUdevKeepsIt = QFile::exists("/run/udev/data/b" + entry.sDeviceNumber);
    LinuxVolumeInfo volumes;
    VolumeRecord record;
    QCOMPARE(volumes.volumeRecord(m_pTree->root(), &record), bUdevKeepsIt);
    if (bUdevKeepsIt) {
        QCOMPARE(record.sLabel, QString("WENDO TEST"));
        QCOMPARE(record.sUsbDevice, QString());
    }
    QVERIFY(m_pTree->unmountImage());
    QVERIFY(!volumes.volumeRecord(m_pTree->root(), &record));
}

QTEST_GUILESS_MAIN(TestLinuxVolumes)
#include "tst_linuxvolumes.moc"
