#include "LinuxInstallerLauncher.h"

#include "DesktopHandoff.h"
#include "DesktopTool.h"
#include "DeviceCall.h"
#include "DownloadFolder.h"

#include <QFileInfo>

#include <memory>

namespace
{
// The tool's own bound and a little more: the tool's thread normally ends it and tells no answer itself.
constexpr int TOOL_WAIT_MS = DesktopTool::TIME_BOUND_MS + 2000;
} // namespace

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
    // Only where a handler is there to be given it; without one, the hand-over says so.
    if (!DesktopHandoff::findHandler(&sProgram, &lstArgs)) {
        DesktopHandoff::start(installer.absoluteFilePath(), installer.absolutePath(), watch);
        return;
    }
    handOverWhereOpened(installer, watch);
}

// xdg-mime is asked on a thread of its own, its answer coming back to the watch's thread: a tool that does
// not answer must not hold the caller's (the window's) thread. One that never answered is no answer, and
// the package is handed over as when the tool fails.
void LinuxInstallerLauncher::handOverWhereOpened(const QFileInfo& installer, const HandoffWatch& watch)
{
    struct Answer {
        DesktopTool::Outcome eOutcome = DesktopTool::NO_ANSWER;
        QString sAnswer;
        QString sWhy;
    };
    const auto pAnswer = std::make_shared<Answer>();
    const QString sInstaller = installer.filePath();
    const QString sTarget = installer.absoluteFilePath();
    const QString sFolder = installer.absolutePath();
    if (!watch.pContext)
        return;
    const std::function<bool()> ask = [pAnswer] {
        pAnswer->eOutcome = DesktopTool::ask("xdg-mime", {"query", "default", PACKAGE_TYPE},
                                             &pAnswer->sAnswer, &pAnswer->sWhy);
        return true;
    };
    // Keyed by the tool: one that never returns holds one thread, and the hand-overs after it go on at once.
    DeviceCall::ask<bool>(
        watch.pContext, QString("xdg-mime"), TOOL_WAIT_MS, ask,
        [pAnswer, sInstaller, sTarget, sFolder, watch](bool bInTime, const bool&) {
            // Without a program for it the desktop's opener would give it to whatever it finds, a browser.
            if (bInTime && pAnswer->eOutcome == DesktopTool::ANSWERED && pAnswer->sAnswer.isEmpty()) {
                watch.reportOutcome(
                    HandoffWatch::NO_PROGRAM,
                    QString("no program on this desktop opens \"%1\" (%2)").arg(sInstaller, pAnswer->sWhy));
                return;
            }
            DesktopHandoff::start(sTarget, sFolder, watch);
        });
}
