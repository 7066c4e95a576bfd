// A stand-in for the agent in tests: runs one unpack the way the agent does and waits for it. The test
// ends this process while the archive program is still at work: by a signal, or as the agent ends when its
// display goes away (exit(1) from the main thread), which it does once a file "exit-now" appears in the
// data folder.
// Usage: wendo-unzip-helper <archive> <output folder> <data folder> [device]
#include "core/AgentFolders.h"
#include "net/UnzipJob.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4 && args.size() != 5)
        return 2;
    AgentFolders::setProgramDir(args.at(3));
    AgentFolders::setDataDir(args.at(3));
    AgentFolders::makeOwnDir(AgentFolders::tempDir());
    const bool bDevice = args.value(4) == "device";
    UnzipJob job(args.at(1), args.at(2), bDevice ? UnzipJob::DEVICE : UnzipJob::OWN_FOLDER);
    QObject::connect(&job, &UnzipJob::emitProcFinish, &app, [](int nExitCode, QProcess::ExitStatus) {
        QCoreApplication::exit(nExitCode == 0 ? 0 : 1);
    });
    QTimer displayWatch;
    QObject::connect(&displayWatch, &QTimer::timeout, [&args] {
        if (QFile::exists(args.at(3) + "/exit-now"))
            std::exit(1);
    });
    displayWatch.start(20);
    job.start();
    return app.exec();
}
