/*
 * Keeps a drive's files in one temporary folder and can turn them into an ext4 image loop-mounted
 * on a second folder. root() follows m_bMounted, so writes and hostile entries go to the folder
 * before mounting and to the mounted volume after. The expected order is to write files, then
 * makeImage(), which copies the folder into the image, then mountImage(). The destructor unmounts,
 * deletes the image and removes the file tree byte by byte.
 */
#include "DriveTree.h"

#include "SystemTools.h"

#include "TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStorageInfo>

#include <ftw.h>
#include <sys/stat.h>

namespace
{

// Errors are ignored and 0 keeps the walk going, so one stubborn entry does not stop removal of
// the rest.
int removeEntry(const char* pPath, const struct stat*, int, struct FTW*)
{
    ::remove(pPath);
    return 0;
}

// Removes a tree by its bytes: a file name that is not valid in the locale (a hostile ride's) is one Qt
// cannot name again, and would keep the temporary folder alive after the test.
void removeTreeByBytes(const QString& sRoot)
{
    ::nftw(QFile::encodeName(sRoot).constData(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

} // namespace

DriveTree::DriveTree()
{
    // The image lies beside the mount folder, e.g. "/tmp/drive-abc.img" for "/tmp/drive-abc", not
    // inside the folder it is mounted on.
    m_sImage = m_mountDir.path() + ".img";
}

DriveTree::DriveTree(const QString& sParent)
    : m_files(sParent + "/files-XXXXXX"), m_mountDir(sParent + "/drive-XXXXXX")
{
    m_sImage = m_mountDir.path() + ".img";
}

DriveTree::~DriveTree()
{
    // Unmounting comes first: the mount folder cannot be removed while a volume sits on it.
    unmountImage();
    QFile::remove(m_sImage);
    if (m_files.isValid())
        removeTreeByBytes(m_files.path());
}

QString DriveTree::root() const
{
    return (m_bMounted ? m_mountDir.path() : m_files.path()) + "/";
}

bool DriveTree::writeFile(const QString& sRelative, const QByteArray& content)
{
    return TestFolders::writeFile(root() + sRelative, content);
}

bool DriveTree::plantHostile(const QString& sRelative, Hostile kind)
{
    const QString sPath = root() + sRelative;
    if (!QDir().mkpath(QFileInfo(sPath).absolutePath()))
        return false;
    // An entry already there would make mkfifo or the link fail, so it is removed first.
    QFile::remove(sPath);
    switch (kind) {
    case HOSTILE_FIFO:
        return ::mkfifo(QFile::encodeName(sPath).constData(), 0644) == 0;
    case HOSTILE_ZERO_LINK:
        return QFile::link("/dev/zero", sPath);
    case HOSTILE_FOLDER:
        return QDir().mkpath(sPath);
    // resize() extends the empty file to 200 MiB without writing data, giving a sparse file of
    // zeros.
    case HOSTILE_HUGE: {
        QFile file(sPath);
        return file.open(QIODevice::WriteOnly) && file.resize(HUGE_SIZE);
    }
    }
    return false;
}

QByteArray DriveTree::deviceXml(const QString& sUuid, const QString& sSkuId, const QString& sHwName,
                                const QString& sFirmware, const QString& sModel)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<device>\n";
    // A null firmware or SKU leaves its element out entirely, while an empty string writes the
    // element with no text.
    if (!sFirmware.isNull())
        xml += "  <kernel><version>" + sFirmware.toUtf8() + "</version></kernel>\n";
    xml += "  <hardware><type>" + sModel.toUtf8() + "</type><displayname>" + sHwName.toUtf8() +
           "</displayname><id>" + sUuid.toUtf8() + "</id></hardware>\n";
    if (!sSkuId.isNull())
        xml += "  <sku><skuid>" + sSkuId.toUtf8() + "</skuid></sku>\n";
    return xml + "</device>\n";
}

bool DriveTree::writeDeviceXml(const QString& sUuid, const QString& sSkuId, const QString& sHwName,
                               const QString& sFirmware, const QString& sModel)
{
    return writeFile("device.xml", deviceXml(sUuid, sSkuId, sHwName, sFirmware, sModel));
}

bool DriveTree::writeVersion(const QString& sExt, const QByteArray& content)
{
    return writeFile("KORVO/version." + sExt, content);
}

bool DriveTree::makeImage(QString* pWhy)
{
    QFile::remove(m_sImage);
    // -d fills the image from the folder as it is now, so later writes to the folder are not in
    // it; -F lets mkfs work on a plain file.
    return SystemTools::run("mkfs.ext4", {"-q", "-F", "-L", m_sLabel, "-d", m_files.path(), m_sImage, "8M"},
                            pWhy);
}

bool DriveTree::mountImage(QString* pWhy)
{
    if (m_bMounted)
        return true;
    if (!SystemTools::run("mount", {"-o", "loop", m_sImage, m_mountDir.path()}, pWhy))
        return false;
    m_bMounted = true;
    return true;
}

bool DriveTree::unmountImage()
{
    if (!m_bMounted)
        return true;
    QString sWhy;
    // A test may have unmounted the volume behind the tree's back (a drive pulled mid-install).
    if (!SystemTools::run("umount", {m_mountDir.path()}, &sWhy) &&
        !SystemTools::run("umount", {"-l", m_mountDir.path()}, &sWhy) &&
        QStorageInfo(m_mountDir.path()).rootPath() == m_mountDir.path())
        return false;
    // This is reached when umount or the lazy "umount -l" worked, or when the mount point is no
    // longer a filesystem's root. Only a mount still in place returns false and keeps m_bMounted
    // set.
    m_bMounted = false;
    return true;
}
