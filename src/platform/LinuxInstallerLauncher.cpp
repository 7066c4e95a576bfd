#include "LinuxInstallerLauncher.h"

#include "DesktopHandoff.h"
#include "DesktopTool.h"
#include "DownloadFolder.h"

#include <QFileInfo>

InstallerLauncher::~InstallerLauncher() = default;

const char* const LinuxInstallerLauncher::PACKAGE_TYPE = "application/vnd.debian.binary-package";

QString LinuxInstallerLauncher::installerSuffix() const
{
    return ".deb";
}

bool LinuxInstallerLauncher::saveForDesktop(const QString& sInstallerPath, QString* pSaved, QString* pWhy)
{
    QString sHow;
    const QString sFolder = DownloadFolder::path(&sHow);
    if (DownloadFolder::saveCopy(sInstallerPath, sFolder, QFileInfo(sInstallerPath).fileName(), pSaved, pWhy))
        return true;
    *pWhy = QString("%1 (the download folder %2: %3)").arg(*pWhy, sFolder, sHow);
    return false;
}

void LinuxInstallerLauncher::launch(const QString& sInstallerPath, const HandoffWatch& watch)
{
    const QFileInfo installer(sInstallerPath);
    // A link could hand the desktop any file of the user's; the unpacked installer is never one.
    if (installer.isSymLink()) {
        watch.reportOutcome(HandoffWatch::NOT_OPENED,
                            QString("the installer \"%1\" is a link").arg(sInstallerPath));
        return;
    }
    if (!installer.exists()) {
        watch.reportOutcome(HandoffWatch::NOT_OPENED,
                            QString("the installer \"%1\" does not exist").arg(sInstallerPath));
        return;
    }
    if (!installer.isFile()) {
        watch.reportOutcome(HandoffWatch::NOT_OPENED,
                            QString("the installer \"%1\" is not a regular file").arg(sInstallerPath));
        return;
    }
    QString sProgram;
    QStringList lstArgs;
    QString sAnswer;
    QString sWhy;
    // Only where a handler is there to be given it: without one, that is what the rider is told.
    if (DesktopHandoff::findHandler(&sProgram, &lstArgs) &&
        DesktopTool::ask("xdg-mime", {"query", "default", PACKAGE_TYPE}, &sAnswer, &sWhy) ==
            DesktopTool::ANSWERED &&
        sAnswer.isEmpty()) {
        watch.reportOutcome(
            HandoffWatch::NO_PROGRAM,
            QString("no program on this desktop opens \"%1\" (%2)").arg(sInstallerPath, sWhy));
        return;
    }
    DesktopHandoff::start(installer.absoluteFilePath(), installer.absolutePath(), watch);
}
