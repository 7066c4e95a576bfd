#include "EndSignalExit.h"
#include "WidgetNotifier.h"
#include "ZeqAgentMainDialog.h"
#include "core/AgentFolders.h"
#include "core/DebugLog.h"
#include "core/DiskWriteQueue.h"
#include "platform/LeftoverSweep.h"
#include "platform/Platform.h"
#include "platform/SingleInstance.h"
#include "ui/update/UpdateDialogOpener.h"

#include <QApplication>
#include <QPointer>
#include <QTextCodec>

#include <cstdio>

namespace
{
// Platforms that draw for nobody: a modal box there would wait for ever for a click that never comes.
bool isInvisiblePlatform(const QString& sPlatform)
{
    return sPlatform.startsWith("offscreen") || sPlatform.startsWith("minimal");
}

// Without a display the toolkit cannot start at all (a start over ssh, a service): there is only the
// terminal then.
bool displayPresent()
{
    if (isInvisiblePlatform(QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"))))
        return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// A start that cannot make its data folder or lock says why, where a person looks: the terminal it was
// started from, the log when it can be written, and a box on the desktop.
int refuseStart(int& argc, char** argv, const QString& sReason)
{
    const QString sLine = "WendoAgent cannot start: " + sReason + ".";
    std::fprintf(stderr, "%s\n", sLine.toLocal8Bit().constData());
    std::fflush(stderr);
    writeLog(1, "[main][refuseStart] %s", qUtf8Printable(sLine));
    if (displayPresent()) {
        QApplication app(argc, argv);
        if (!isInvisiblePlatform(QGuiApplication::platformName())) {
            WidgetNotifier notifier;
            notifier.showMessage("WendoAgent", sLine);
        }
    }
    return 1;
}

// A start while the agent runs: the running one shows its window, as its "Open WendoAgent" would, and this
// one ends as a successful start. When the running one gave no answer because it was ending, this start
// takes its place (HELD); when it still runs without answering, this start says why it shows nothing.
SingleInstance::Result showRunningInstance(SingleInstance& instanceLock)
{
    const SingleInstance::Result nResult = instanceLock.showRunningOrTakeOver();
    if (nResult == SingleInstance::OTHER_RUNNING)
        writeLog(1, "[main][showRunningInstance] the running agent shows its window");
    else if (nResult == SingleInstance::HELD)
        writeLog(1, "[main][showRunningInstance] the running agent ended without answering; this start "
                    "takes its place");
    else
        writeLog(1, "[main][showRunningInstance] %s", qUtf8Printable(instanceLock.failureReason()));
    return nResult;
}

// Fixed before any file is opened or any window made.
void prepareProcess()
{
    // Local 8-bit text, file names included, is UTF-8 for the whole run.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    // The windows are painted by the raster engine alone; loading the X display's OpenGL stack as well would
    // more than double the resident memory of an agent that lives all day in the tray.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

// One agent per user: a second start ends at once, also while the first still shows its welcome.
SingleInstance::Result takeLock(SingleInstance& instanceLock)
{
    const SingleInstance::Result nLock = instanceLock.tryAcquire();
    if (nLock != SingleInstance::OTHER_RUNNING)
        return nLock;
    writeLog(1, "[main][main] another instance is running");
    return showRunningInstance(instanceLock);
}

// Only the lock's holder clears what a killed run left: no running agent still uses it.
void sweepLeftovers(const QString& sDataDir)
{
    QStringList lstRemoved;
    LeftoverSweep::atStart(sDataDir, &lstRemoved);
    // One line however many there were: a run killed over and over must not fill the log.
    if (!lstRemoved.isEmpty())
        writeLog(1, "[main][sweepLeftovers] left by an earlier run, removed: %d (the first %s)",
                 lstRemoved.size(), qUtf8Printable(lstRemoved.first()));
}

// Listening before the window exists: a start during the welcome is answered, and the window that follows
// shows anyway.
void listenForStarts(SingleInstance& instanceLock, const QPointer<ZeqAgentMainDialog>& pWindow)
{
    const auto showAsked = [&pWindow] {
        writeLog(1, "[main][main] a second start asks for the window");
        if (pWindow)
            pWindow->showWindow();
    };
    const auto listenerTrouble = [](const QString& sWhat) {
        writeLog(1, "[main][listenForStarts] %s", qUtf8Printable(sWhat));
    };
    if (!instanceLock.listenForStarts(showAsked, listenerTrouble))
        writeLog(1, "[main][main] later starts cannot reach this one: %s",
                 qUtf8Printable(instanceLock.failureReason()));
}

// The agent's life, from the application object to the end of its event loop.
int runAgent(int& argc, char** argv, SingleInstance& instanceLock)
{
    QApplication app(argc, argv);
    // Closing a message box or dialog while the window is hidden in the tray must not end the agent.
    QApplication::setQuitOnLastWindowClosed(false);
    WidgetNotifier notifier;
    Notifier::setInstance(&notifier);
    UpdateDialogOpener dialogOpener;
    DialogOpener::setInstance(&dialogOpener);
    QPointer<ZeqAgentMainDialog> pWindow;
    listenForStarts(instanceLock, pWindow);
    // A logout or Ctrl+C from here on ends the agent as its Exit does, never in the middle of a job.
    EndSignalExit endSignals;
    int nResult = 0;
    {
        ZeqAgentMainDialog dialog;
        pWindow = &dialog;
        endSignals.setWindow(&dialog);
        notifier.setBalloons(dialog.balloons());
        dialog.show();
        writeLog(1, "[main][main] window shown");
        nResult = app.exec();
    }
    // What the window queued for the disk (the settings its end saved, say) is on it before the agent ends.
    DiskWriteQueue::finish(DiskWriteQueue::FINISH_BOUND_MS);
    // The listener goes with the event loop's application object.
    instanceLock.release();
    DialogOpener::setInstance(nullptr);
    Notifier::setInstance(nullptr);
    return nResult;
}
} // namespace

int main(int argc, char* argv[])
{
    prepareProcess();
    // The log is prepared before anything else exists, so the very first steps can already be logged.
    const QString sDataDir = AgentFolders::defaultDataDir();
    DebugLog::init(sDataDir);
    writeLog(1, "[main][main][Entry]");
    const std::unique_ptr<SingleInstance> pInstanceLock = Platform::makeSingleInstance(sDataDir);
    switch (takeLock(*pInstanceLock)) {
    case SingleInstance::HELD:
        break;
    case SingleInstance::OTHER_RUNNING:
        return 0;
    case SingleInstance::CANNOT_LOCK:
        return refuseStart(argc, argv, pInstanceLock->failureReason());
    }
    sweepLeftovers(sDataDir);
    const int nResult = runAgent(argc, argv, *pInstanceLock);
    writeLog(1, "[main][main][End] %d", nResult);
    return nResult;
}
