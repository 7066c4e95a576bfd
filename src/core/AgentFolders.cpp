/*
 * Keeps the program and data folder paths in two process-wide strings behind one mutex, stored
 * with forward slashes and no trailing separator. ensureFilled fills any empty one from the
 * application and makes the data folder owner-only. makeOwnDir makes folders below the data folder
 * through NoFollowFolder, logging every link it set aside; when that fails, blockingItem finds a
 * non-folder in the way and reports it to FolderFailure. Folders outside the data folder, or any
 * folder while no data folder is set, are made with a plain mkpath.
 */
#include "AgentFolders.h"

#include "DebugLog.h"
#include "FolderFailure.h"
#include "FolderTools.h"
#include "platform/NoFollowFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

namespace
{
QMutex g_folderMutex;
QString g_sProgramDir;
QString g_sDataDir;

QString withoutTrailingSlash(QString sDir)
{
    // The size check keeps a lone root: "/" stays "/", while "/a//" becomes "/a".
    while (sDir.size() > 1 && (sDir.endsWith('/') || sDir.endsWith('\\')))
        sDir.chop(1);
    return sDir;
}
} // namespace

QString AgentFolders::programDir()
{
    QMutexLocker lock(&g_folderMutex);
    return g_sProgramDir;
}

QString AgentFolders::dataDir()
{
    QMutexLocker lock(&g_folderMutex);
    return g_sDataDir;
}

void AgentFolders::setProgramDir(const QString& sDir)
{
    QMutexLocker lock(&g_folderMutex);
    g_sProgramDir = withoutTrailingSlash(QDir::fromNativeSeparators(sDir));
}

void AgentFolders::setDataDir(const QString& sDir)
{
    QMutexLocker lock(&g_folderMutex);
    g_sDataDir = withoutTrailingSlash(QDir::fromNativeSeparators(sDir));
}

QString AgentFolders::defaultDataDir()
{
    // Sets the application name and clears the organisation name for the whole process, so the
    // location ends in the "WendoAgent" folder.
    QCoreApplication::setApplicationName("WendoAgent");
    QCoreApplication::setOrganizationName(QString());
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

bool AgentFolders::ensureFilled()
{
    if (programDir().isEmpty())
        setProgramDir(QCoreApplication::applicationDirPath());
    if (dataDir().isEmpty())
        setDataDir(defaultDataDir());
    return makePrivateDir(dataDir());
}

bool AgentFolders::makePrivateDir(const QString& sDir)
{
    if (!QDir().mkpath(sDir))
        return false;
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const QFile::Permissions current = QFile::permissions(sDir);
    // The mode is left alone only when the owner has all three rights and group and others have
    // none; anything else, such as 0755, is set to exactly 0700.
    if ((current & owner) == owner && !(current & others))
        return true;
    return QFile::setPermissions(sDir, owner);
}

bool AgentFolders::makeOwnDir(const QString& sDir)
{
    if (dataDir().isEmpty() || !FolderTools::isInside(sDir, dataDir()))
        return QDir().mkpath(sDir);
    const QString sRoot = QDir::cleanPath(QFileInfo(dataDir()).absoluteFilePath());
    QStringList lstSetAside;
    QString sError;
    const bool bMade = NoFollowFolder::make(sRoot, QDir::cleanPath(QFileInfo(sDir).absoluteFilePath()), 0700,
                                            &lstSetAside, &sError);
    for (const QString& sAside : qAsConst(lstSetAside))
        writeLog(1, "[AgentFolders][makeOwnDir] no real folder on the way to %s, set aside as %s",
                 qUtf8Printable(sDir), qUtf8Printable(sAside));
    if (!bMade) {
        writeLog(1, "[AgentFolders][makeOwnDir] %s not made: %s", qUtf8Printable(sDir),
                 qUtf8Printable(sError));
        const QString sBlocking = blockingItem(sRoot, QDir::cleanPath(QFileInfo(sDir).absoluteFilePath()));
        if (!sBlocking.isEmpty())
            FolderFailure::noteRefused(sBlocking);
    }
    return bMade;
}

// The first item on the way from sRoot to sDir that stands there and is no folder (a file, a FIFO), or "".
QString AgentFolders::blockingItem(const QString& sRoot, const QString& sDir)
{
    QString sPath = sRoot;
    // Walks only the part after sRoot and its separator (root "/d", folder "/d/temp/x" gives
    // "temp", "x"), so sDir must lie inside sRoot.
    for (const QString& sPart : sDir.mid(sRoot.size() + 1).split('/', Qt::SkipEmptyParts)) {
        sPath += '/' + sPart;
        const QFileInfo info(sPath);
        // A link or a missing part ends the search with "", since neither counts as an item in the
        // way.
        if (info.isSymLink() || !info.exists())
            return QString();
        if (!info.isDir())
            return sPath;
    }
    return QString();
}
