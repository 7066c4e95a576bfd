/*
 * Reads the device's keep list and copies the system-drive entries it names into the staging
 * folder that the backup archives. open() fills m_fileList and m_folderList. setSystemRoot() must
 * be called before backupKeepFile(), which empties the staging folder and then stages files before
 * folders. Each entry passes through systemRelative(), and each source is checked with DevicePlace
 * before it is read. Each destination is checked to lie inside the staging folder before anything
 * is written or removed. Copied items call DeviceStep::tick(), so a long copy counts as progress.
 */
#include "ProcKeepFileXml.h"

#include "BackupFiles.h"
#include "BackupRestoreParam.h"
#include "DeviceStep.h"
#include "core/AgentFolders.h"
#include "core/DebugLog.h"
#include "core/FolderTools.h"
#include "platform/DeviceFileReader.h"
#include "platform/DevicePath.h"
#include "platform/DevicePlace.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace
{
// Only entries with this prefix are used: any other entry, such as one under "Zeq_data", yields ""
// and is skipped.
const QString g_sSystemPseudoRoot = QStringLiteral("Zeq_system/");
} // namespace

bool ProcKeepFileXml::open(const QString& sPath)
{
    writeLog(1, "[ProcKeepFileXml][open][Entry]");
    QByteArray bytes;
    const DeviceFileReader::Result result =
        DeviceFileReader::readFile(sPath, DeviceFileReader::XML_LIMIT, &bytes);
    QDomDocument doc("ZeqAgent");
    // A read failure and text that is not XML both return before the lists are cleared, so a
    // failed open keeps the lists of an earlier successful one.
    if (result != DeviceFileReader::READ_OK || !loadBytes(bytes, &doc)) {
        writeLog(1, "[ProcKeepFileXml][open] cannot read %s: %s", qUtf8Printable(sPath),
                 result == DeviceFileReader::READ_OK ? "not XML" : DeviceFileReader::resultName(result));
        return false;
    }
    m_fileList.clear();
    m_folderList.clear();
    const QDomElement kept = doc.firstChildElement("kept");
    // Only direct children of "kept" count, and other element names are ignored. A file without
    // "kept" gives a null element with no children, so the lists end up empty and open still
    // returns true.
    for (QDomNode node = kept.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.nodeName() == "folder")
            m_folderList.append(node.toElement().text());
        else if (node.nodeName() == "file")
            m_fileList.append(node.toElement().text());
    }
    writeLog(1, "[ProcKeepFileXml][open][End]");
    return true;
}

void ProcKeepFileXml::setSystemRoot(const QString& sRoot)
{
    // An empty root stays empty, which backupKeepFile treats as no root set.
    m_sSystemRoot = sRoot.isEmpty() ? QString() : DevicePath::normalizeRoot(sRoot);
}

QString ProcKeepFileXml::systemRelative(const QString& sEntry)
{
    QString sPath = sEntry;
    // Separators are unified and runs of slashes collapsed: "Zeq_system\A//b" becomes
    // "Zeq_system/A/b" and gives "A/b".
    sPath.replace('\\', '/');
    sPath.replace(QRegularExpression("/{2,}"), "/");
    // The prefix includes the slash, so "Zeq_systemX/a" does not match.
    if (!sPath.startsWith(g_sSystemPseudoRoot))
        return QString();
    const QString sRel = sPath.mid(g_sSystemPseudoRoot.size());
    if (!DevicePath::isSafeRelative(sRel)) {
        writeLog(1, "[ProcKeepFileXml][systemRelative] refused %s", qUtf8Printable(sEntry));
        return QString();
    }
    // An entry naming the drive root itself, like "Zeq_system/.", ends as "" or "." and is
    // returned as "", so the whole drive is never staged.
    const QString sClean = QDir::cleanPath(sRel);
    return (sClean == "." || sClean == "/") ? QString() : sClean;
}

bool ProcKeepFileXml::backupKeepFile()
{
    writeLog(1, "[ProcKeepFileXml][backupKeepFile][Entry]");
    if (m_sSystemRoot.isEmpty() || !BackupRestoreParam::hasKeepList(m_sSystemRoot)) {
        writeLog(1, "[ProcKeepFileXml][backupKeepFile][Keepfile.xml not exit]");
        return false;
    }
    // Emptied first, so entries staged by an earlier backup do not reach this one's archive.
    removeDir(BackupFiles::stagingDir());
    AgentFolders::makeOwnDir(BackupFiles::stagingDir());
    // Files come before folders: a folder entry then replaces whatever a file entry put under the
    // same path, because copyFolder removes its target first.
    stageFiles();
    stageFolders();
    writeLog(1, "[ProcKeepFileXml][backupKeepFile][End]");
    return true;
}

void ProcKeepFileXml::stageFiles()
{
    for (const QString& sEntry : qAsConst(m_fileList)) {
        const QString sRel = systemRelative(sEntry);
        if (sRel.isEmpty())
            continue;
        const QString sSrc = DevicePath::resolve(m_sSystemRoot, sRel);
        const QString sDst = BackupFiles::stagingDir() + "/" + sRel;
        // Only a file of the device itself: a link, or a link on its way, may name any file of the computer.
        QString sWhy;
        if (!DevicePlace::isFile(m_sSystemRoot, sSrc, &sWhy)) {
            writeLog(1, "[ProcKeepFileXml][backupKeepFile] file left out: %s", qUtf8Printable(sWhy));
            continue;
        }
        // No folder for a file the device does not have: a restore would create it there.
        AgentFolders::makeOwnDir(QFileInfo(sDst).path());
        if (!copyFile(sDst, sSrc))
            writeLog(1, "[ProcKeepFileXml][backupKeepFile] file not staged %s", qUtf8Printable(sRel));
        // Reached only for an entry that passed the checks, whether or not its copy succeeded.
        DeviceStep::tick();
    }
}

void ProcKeepFileXml::stageFolders()
{
    for (const QString& sEntry : qAsConst(m_folderList)) {
        const QString sRel = systemRelative(sEntry);
        if (sRel.isEmpty())
            continue;
        const QString sSrc = DevicePath::resolve(m_sSystemRoot, sRel);
        QString sWhy;
        if (!DevicePlace::isFolder(m_sSystemRoot, sSrc, &sWhy)) {
            writeLog(1, "[ProcKeepFileXml][backupKeepFile] folder left out: %s", qUtf8Printable(sWhy));
            continue;
        }
        if (!copyFolder(BackupFiles::stagingDir(), sSrc, sRel))
            writeLog(1, "[ProcKeepFileXml][backupKeepFile] folder not staged %s", qUtf8Printable(sRel));
    }
}

bool ProcKeepFileXml::isInsideStaging(const QString& sPath)
{
    return FolderTools::isInside(sPath, BackupFiles::stagingDir());
}

bool ProcKeepFileXml::copyFile(const QString& sDst, const QString& sSrc)
{
    // A source that is not a regular file, or is gone, is not copied.
    if (!QFileInfo(sSrc).isFile())
        return false;
    if (!isInsideStaging(sDst)) {
        writeLog(1, "[ProcKeepFileXml][copyFile] outside the staging folder: %s", qUtf8Printable(sDst));
        return false;
    }
    // QFile::copy fails when the destination exists, so the old copy is removed first.
    if (QFileInfo(sDst).isFile())
        QFile::remove(sDst);
    return QFile::copy(sSrc, sDst);
}

bool ProcKeepFileXml::copyFolder(const QString& sRoot, const QString& sSrc, const QString& sRel)
{
    const QFileInfo source(sSrc);
    // A link to a folder is refused even when it points at one.
    if (!source.isDir() || source.isSymLink())
        return false;
    const QString sTarget = sRoot + "/" + sRel;
    if (!isInsideStaging(sTarget)) {
        writeLog(1, "[ProcKeepFileXml][copyFolder] outside the staging folder: %s", qUtf8Printable(sTarget));
        return false;
    }
    // The target is removed first, so the result mirrors the source rather than merging with an
    // older copy.
    if (QFileInfo(sTarget).isDir())
        removeDir(sTarget);
    return cpDir(sSrc, sRoot, sRel);
}

bool ProcKeepFileXml::cpDir(const QString& sSrc, const QString& sRoot, const QString& sRel)
{
    const QString sTarget = sRoot + "/" + sRel;
    if (!AgentFolders::makeOwnDir(sTarget))
        return false;
    // Hidden entries are kept: a backup that drops them would not restore the device as it was.
    const QFileInfoList entries =
        QDir(sSrc).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString sSource = sSrc + "/" + entry.fileName();
        bool bOk = true;
        // Links inside are left out without failing the copy; other kinds of entry are only
        // logged.
        if (entry.isSymLink())
            writeLog(1, "[ProcKeepFileXml][cpDir] left out, a link: %s", qUtf8Printable(sSource));
        else if (entry.isDir())
            bOk = cpDir(sSource, sTarget, entry.fileName());
        else if (entry.isFile())
            bOk = QFile::copy(sSource, sTarget + "/" + entry.fileName());
        else
            qDebug("Unhandled item \"%s\" in cpDir", qUtf8Printable(sSource));
        DeviceStep::tick(); // one more of the device's files read: its copy makes progress
        // The first failed copy ends the walk: the rest of this folder and of the folders above it
        // is not copied, and stageFolders only logs the false.
        if (!bOk)
            return false;
    }
    return true;
}

bool ProcKeepFileXml::removeDir(const QString& sPath)
{
    return FolderTools::removeInside(sPath, BackupFiles::stagingDir());
}
