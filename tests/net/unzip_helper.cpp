// A stand-in for the agent in tests: runs one unpack the way the agent does and waits for it. The test
// ends this process while the archive program is still at work: by a signal, or as the agent ends when its
// display goes away (exit(1) from the main thread), which it does once a file "exit-now" appears in the
// data folder. At the unpack's end it prints the exit code it reported and, after a space, the cause of a
// write that never began (UnzipJob::failureResult).
// Usage: wendo-unzip-helper <archive> <output folder> <data folder> [device [hold]]
// With "hold" it asks the desktop for its hold as the install does (on the system bus it is given), and
// runs the unpack on a worker thread of its own at once, as the agent runs it beside the window's thread
// that the desktop's answer comes to.
#include "core/AgentFolders.h"
#include "net/UnzipJob.h"
#include "platform/DesktopHold.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{
void reportEnd(int nExitCode, const QString& sFailure)
{
    std::printf("%d %s\n", nExitCode, qUtf8Printable(sFailure));
    std::fflush(stdout);
    QCoreApplication::exit(nExitCode == 0 ? 0 : 1);
}

// The device a DEVICE unpack writes to, as the install names it (the UUID of its "device.xml").
const QString DEVICE_UUID = QStringLiteral("0123456789ABCDEF");

// The job is made, started and deleted in pContext's thread: its timers and its program belong to it.
UnzipJob* startIn(QObject* pContext, const QStringList& args)
{
    UnzipJob* pJob = nullptr;
    QMetaObject::invokeMethod(
        pContext,
        [&pJob, &args] {
            pJob = new UnzipJob(args.at(1), args.at(2), UnzipJob::DEVICE, DEVICE_UUID);
            QObject::connect(
                pJob, &UnzipJob::emitProcFinish, qApp,
                [pJob](int nExitCode, QProcess::ExitStatus) { reportEnd(nExitCode, pJob->failureResult()); },
                Qt::BlockingQueuedConnection);
        },
        Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(pContext, [pJob] { pJob->start(); });
    return pJob;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4 || args.size() > 6)
        return 2;
    AgentFolders::setProgramDir(args.at(3));
    AgentFolders::setDataDir(args.at(3));
    AgentFolders::makeOwnDir(AgentFolders::tempDir());
    const bool bDevice = args.value(4) == "device";
    QTimer displayWatch;
    QObject::connect(&displayWatch, &QTimer::timeout, [&args] {
        if (QFile::exists(args.at(3) + "/exit-now"))
            std::exit(1);
    });
    displayWatch.start(20);
    if (bDevice && args.value(5) == "hold") {
        std::unique_ptr<DesktopHold> pHold = Platform::makeDesktopHold();
        pHold->hold("Writing the Wendo 500's software");
        QThread worker;
        worker.start();
        QObject context;
        context.moveToThread(&worker);
        UnzipJob* pJob = startIn(&context, args);
        const int nResult = app.exec();
        QMetaObject::invokeMethod(
            &context, [pJob] { delete pJob; }, Qt::BlockingQueuedConnection);
        worker.quit();
        worker.wait();
        return nResult;
    }
    UnzipJob job(args.at(1), args.at(2), bDevice ? UnzipJob::DEVICE : UnzipJob::OWN_FOLDER, DEVICE_UUID);
    QObject::connect(&job, &UnzipJob::emitProcFinish, &app, [&job](int nExitCode, QProcess::ExitStatus) {
        reportEnd(nExitCode, job.failureResult());
    });
    // From the event loop: an end reported at once still ends it.
    QTimer::singleShot(0, &job, [&job] { job.start(); });
    return app.exec();
}
