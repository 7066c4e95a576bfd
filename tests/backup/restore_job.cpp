// A restore job in a process of its own, for tests that end that process half way (as a kill, a crash or
// the display going away ends the agent). It ends as the agent does when its display goes away (exit(1)
// from the main thread) once a file "exit-now" appears in the data folder:
//   wendo-restore-job <data folder> <system drive root> <data drive root> <uuid>
// Restores the device from the archives in the data folder's backup folder with the real worker and
// exits 0 on RESTORE_SUCCESS, 1 on any other end.
#include "backup/BackupRestoreParam.h"
#include "backup/BackupRestoreWorker.h"
#include "core/AgentFolders.h"
#include "core/Worker.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: wendo-restore-job <data folder> <system root> <data root> <uuid>\n");
        return 2;
    }
    Worker::registerMetaTypes();
    AgentFolders::setDataDir(args.at(1));
    AgentFolders::setProgramDir(args.at(1));
    const QStringList lstDrive = {args.at(2), args.at(3)};
    QString sParam;
    if (!BackupRestoreParam::buildRestore(args.at(4), lstDrive, &sParam))
        return 1;
    BackupRestoreWorker worker;
    worker.setMode(BackupRestoreWorker::MODE_RESTORE);
    worker.setParam(sParam);
    worker.setDriveRoots(lstDrive);
    worker.setPartPause(0);
    QObject::connect(&worker, &BackupRestoreWorker::emitStatus, &app, [&app](ACTION_STATUS status, QString) {
        std::printf("status %d\n", int(status));
        std::fflush(stdout);
        if (status == RESTORE_SUCCESS || status == RESTORE_FAIL)
            app.exit(status == RESTORE_SUCCESS ? 0 : 1);
    });
    QTimer displayWatch;
    QObject::connect(&displayWatch, &QTimer::timeout, [&args] {
        if (QFile::exists(args.at(1) + "/exit-now"))
            std::exit(1);
    });
    displayWatch.start(20);
    worker.start();
    return app.exec();
}
