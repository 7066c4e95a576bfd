/*
 * Unit tests for MountTable that check its results against expected values in both directions. One
 * test hands mountinfo-style text to parse. The others build MountEntry values with the local
 * entry helper and check isVolume, volumeRoots, labelDevice and keepBelow against expected values.
 * Each *_data slot fills a table whose rows the slot of the same name reads back with QFETCH, one
 * run per row.
 */
#include "platform/MountTable.h"

#include <QtTest>

class TestMountTable : public QObject
{
    Q_OBJECT

private slots:
    void parsesFieldsAndEscapes();
    void skipsMalformedLines();
    void isVolume_data();
    void isVolume();
    void rootsAreSortedOnceAndTopmost();
    void labelDevice_data();
    void labelDevice();
    void keepBelow_data();
    void keepBelow();
};

namespace
{
// Source defaults to a device and fsRoot to "/" so that rows giving only mount point and type look
// like a whole volume mounted from a device; the last field stays empty.
MountEntry entry(const QString& sMountPoint, const QString& sType, const QString& sSource = "/dev/sdb1",
                 const QString& sFsRoot = "/")
{
    return MountEntry{sFsRoot, sMountPoint, sType, sSource, QString()};
}
} // namespace

void TestMountTable::parsesFieldsAndEscapes()
{
    // The second line carries optional fields before the "-" separator, so the parser cannot find
    // the filesystem type by counting fields. Its \040 must come back as a space. The third line
    // mounts the subdirectory /sub, which must reach sFsRoot.
    const QByteArray text =
        "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
        "46 28 8:17 / /media/u/ZEQ\\040SYSTEM rw,nosuid shared:7 master:1 - vfat /dev/sdb1 rw\n"
        "47 28 8:18 /sub /mnt/bind rw - ext4 /dev/sdc1 rw\n";
    const QList<MountEntry> entries = MountTable::parse(text);
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(1).sMountPoint, QString("/media/u/ZEQ SYSTEM"));
    QCOMPARE(entries.at(1).sFsType, QString("vfat"));
    QCOMPARE(entries.at(1).sSource, QString("/dev/sdb1"));
    QCOMPARE(entries.at(1).sFsRoot, QString("/"));
    QCOMPARE(entries.at(2).sFsRoot, QString("/sub"));
}

void TestMountTable::skipsMalformedLines()
{
    // The input holds a line with too few fields, an empty line, a line that ends after the
    // filesystem type with no source, and a line whose mount point is relative; none of them may
    // produce an entry.
    const QByteArray text =
        "garbage\n\n46 28 8:17 / /media/a rw - vfat\n47 28 8:17 / relative rw - vfat /dev/x rw\n";
    QVERIFY(MountTable::parse(text).isEmpty());
}

void TestMountTable::isVolume_data()
{
    QTest::addColumn<QString>("mountPoint");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("volume");
    QTest::newRow("usb stick") << "/media/user/ZEQ_SYSTEM"
                               << "vfat" << true;
    QTest::newRow("desktop automount") << "/run/media/user/ZEQ_DATA"
                                       << "vfat" << true;
    // A directory under /tmp still counts, so loop images mounted there are reported.
    QTest::newRow("loop image in tmp") << "/tmp/xyz"
                                       << "ext4" << true;
    QTest::newRow("mnt") << "/mnt"
                         << "ext4" << true;
    QTest::newRow("system root") << "/"
                                 << "ext4" << false;
    QTest::newRow("boot") << "/boot/efi"
                          << "vfat" << false;
    QTest::newRow("run") << "/run/user/1000"
                         << "ext4" << false;
    QTest::newRow("proc") << "/proc"
                          << "proc" << false;
    QTest::newRow("sys below") << "/sys/fs/cgroup"
                               << "cgroup2" << false;
    QTest::newRow("dev shm") << "/dev/shm"
                             << "tmpfs" << false;
    QTest::newRow("tmpfs anywhere") << "/mnt/ram"
                                    << "tmpfs" << false;
    QTest::newRow("snap") << "/snap/core/1"
                          << "squashfs" << false;
    QTest::newRow("squashfs elsewhere") << "/opt/img"
                                        << "squashfs" << false;
    // A single file mounted over /etc/hosts is rejected even though its type is ext4.
    QTest::newRow("container file") << "/etc/hosts"
                                    << "ext4" << false;
    // "/devices" starts with the same characters as "/dev" yet counts, so excluded paths must
    // match whole path components.
    QTest::newRow("similar prefix") << "/devices"
                                    << "ext4" << true;
}

void TestMountTable::isVolume()
{
    QFETCH(QString, mountPoint);
    QFETCH(QString, type);
    QFETCH(bool, volume);
    QCOMPARE(MountTable::isVolume(entry(mountPoint, type)), volume);
}

void TestMountTable::rootsAreSortedOnceAndTopmost()
{
    // The expected result drops "/" and /proc as non-volumes, sorts what remains and gives each
    // root a trailing slash.
    const QList<MountEntry> entries = {entry("/", "ext4"),         entry("/media/b", "vfat"),
                                       entry("/media/a", "vfat"),  entry("/media/c", "vfat"),
                                       entry("/media/c", "tmpfs"), entry("/media/b", "vfat"),
                                       entry("/proc", "proc")};
    // /media/c is now hidden below a tmpfs mounted over it; /media/b was mounted twice.
    QCOMPARE(MountTable::volumeRoots(entries), QStringList({"/media/a/", "/media/b/"}));
}

void TestMountTable::labelDevice_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("fsRoot");
    QTest::addColumn<QString>("device");
    // A device is reported only when the entry mounts the filesystem's root from a device path. A
    // bind of a folder or a network source such as server:/share gives an empty string.
    QTest::newRow("whole volume") << "/dev/sdb1"
                                  << "/"
                                  << "/dev/sdb1";
    QTest::newRow("bind mount of a folder") << "/dev/sdb1"
                                            << "/sub"
                                            << "";
    QTest::newRow("no device") << "server:/share"
                               << "/"
                               << "";
}

void TestMountTable::labelDevice()
{
    QFETCH(QString, source);
    QFETCH(QString, fsRoot);
    QFETCH(QString, device);
    QCOMPARE(MountTable::labelDevice(entry("/media/x", "vfat", source, fsRoot)), device);
}

void TestMountTable::keepBelow_data()
{
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<QStringList>("kept");
    const QStringList all = {"/mnt/stray", "/tmp/t-1/drive", "/tmp/t-1/drive/inner", "/tmp/t-10", "/tmp/t-2"};
    // An empty place list filters nothing, and every row expects the input order to be kept.
    QTest::newRow("no places: every mount") << QStringList() << all;
    // /tmp/t-10 shares a prefix with /tmp/t-1 but is not below it, so matching has to stop at "/"
    // boundaries.
    QTest::newRow("the place and below it, not its namesakes")
        << QStringList{"/tmp/t-1"} << QStringList{"/tmp/t-1/drive", "/tmp/t-1/drive/inner"};
    // A trailing slash on a place is ignored, and a mount point equal to the place is kept.
    QTest::newRow("a mount point itself, trailing slash")
        << QStringList{"/tmp/t-10/", "/tmp/t-2"} << QStringList{"/tmp/t-10", "/tmp/t-2"};
    QTest::newRow("nothing mounted there") << QStringList{"/srv"} << QStringList();
}

// A test that mounts drives of its own sees those alone, whatever else the machine has mounted.
void TestMountTable::keepBelow()
{
    QFETCH(QStringList, places);
    QFETCH(QStringList, kept);
    QList<MountEntry> entries;
    // This list must stay identical to `all` in keepBelow_data, because the first row compares
    // against it directly.
    for (const char* szPoint :
         {"/mnt/stray", "/tmp/t-1/drive", "/tmp/t-1/drive/inner", "/tmp/t-10", "/tmp/t-2"})
        entries.append(entry(QString::fromLatin1(szPoint), "ext4"));
    QStringList points;
    for (const MountEntry& e : MountTable::keepBelow(entries, places))
        points.append(e.sMountPoint);
    QCOMPARE(points, kept);
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file rather than
// in a header.
QTEST_GUILESS_MAIN(TestMountTable)
#include "tst_mounttable.moc"
