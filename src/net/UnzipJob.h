#pragma once

#include "platform/StallWatch.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

// One extraction by the archive program, made and run inside a WorkerThread's own thread so that the
// process is started, read, killed and deleted in that one thread. Reports exactly one emitProcFinish:
// the program's exit code and status, or -1 with QProcess::CrashExit when no program was found, the
// output folder could not be made or the program could not be started, or NO_PROGRESS with CrashExit when
// the program made no progress for AgentTiming::ARCHIVE_WATCHDOG (StallWatch: it read, wrote, computed
// and printed nothing, as over a device that no longer answers) and was killed.
class UnzipJob : public QObject
{
    Q_OBJECT

public:
    static constexpr int NO_PROGRESS = -2;

    UnzipJob(const QString& sArchive, const QString& sOutputDir);
    ~UnzipJob() override;

    void start();
    // Kills a program still running without reporting anything; one that does not end at once is left
    // to end by itself (ChildProcess::killAndRelease), never waited for.
    void stop();

signals:
    void emitProcFinish(int nExitCode, QProcess::ExitStatus eExitStatus);

private slots:
    void slotDisplay();
    void slotFinished(int nExitCode, QProcess::ExitStatus eExitStatus);
    void slotError(QProcess::ProcessError eError);
    void slotStarted();
    void slotWatch();

private:
    void report(int nExitCode, QProcess::ExitStatus eExitStatus);

    QString m_sArchive;
    QString m_sOutputDir;
    QProcess* m_pProcess = nullptr;
    StallWatch m_stall;
    QTimer m_watchTimer;
    bool m_bReported = false;
};
