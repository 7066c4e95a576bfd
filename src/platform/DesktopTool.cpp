#include "DesktopTool.h"

#include "DesktopEnvironment.h"
#include "DetachedProcess.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// An answer is a path or a file name: more than this is no answer of the tool's.
constexpr int MAX_ANSWER_BYTES = 8192;
constexpr int POLL_MS = 20;

// Reads what is there without waiting beyond nWaitMs; false at the end of the output.
bool readSome(int nFd, int nWaitMs, QByteArray* pOutput)
{
    pollfd ready{nFd, POLLIN, 0};
    if (::poll(&ready, 1, nWaitMs) <= 0)
        return true;
    char buffer[1024];
    const ssize_t nRead = ::read(nFd, buffer, sizeof(buffer));
    if (nRead < 0)
        return errno == EINTR || errno == EAGAIN;
    if (nRead == 0)
        return false;
    if (pOutput->size() < MAX_ANSWER_BYTES)
        pOutput->append(buffer, int(qMin<qint64>(nRead, MAX_ANSWER_BYTES - pOutput->size())));
    return true;
}

// The tool and what it started (its session of its own) end now; the tool is reaped.
void endTool(qint64 nPid)
{
    ::kill(-pid_t(nPid), SIGKILL);
    int nStatus = 0;
    while (::waitpid(pid_t(nPid), &nStatus, 0) < 0 && errno == EINTR) {
    }
}
} // namespace

DesktopTool::Outcome DesktopTool::ask(const QString& sProgram, const QStringList& lstArgs, QString* pAnswer,
                                      QString* pWhy)
{
    pAnswer->clear();
    const QString sPath = QStandardPaths::findExecutable(sProgram);
    if (sPath.isEmpty()) {
        *pWhy = QString("\"%1\" is not installed").arg(sProgram);
        return NO_ANSWER;
    }
    int nPipe[2] = {-1, -1};
    if (::pipe2(nPipe, O_CLOEXEC) != 0 || ::fcntl(nPipe[0], F_SETFL, O_NONBLOCK) != 0) {
        for (int nFd : nPipe)
            if (nFd >= 0)
                ::close(nFd);
        *pWhy = QString("no pipe for \"%1\"").arg(sProgram);
        return NO_ANSWER;
    }
    // Like every program the agent hands something to: no descriptor of the agent's but its output, and
    // the rider's own desktop settings.
    DetachedProcess::Streams streams;
    streams.nOutput = nPipe[1];
    const QList<QByteArray> environment = DesktopEnvironment::forHandedProgram();
    QString sStartFailure;
    const qint64 nPid =
        DetachedProcess::start(sPath, lstArgs, QString(), streams, &sStartFailure, &environment);
    ::close(nPipe[1]);
    if (nPid < 0) {
        ::close(nPipe[0]);
        *pWhy = QString("\"%1\" did not start: %2").arg(sProgram, sStartFailure);
        return NO_ANSWER;
    }
    // The tool's own end decides, not the end of its output: something it started may hold that open.
    const QDeadlineTimer deadline(TIME_BOUND_MS);
    QByteArray output;
    DetachedProcess::State eState = DetachedProcess::RUNNING;
    int nCode = 0;
    bool bOpen = true;
    while (eState == DetachedProcess::RUNNING && !deadline.hasExpired()) {
        if (bOpen)
            bOpen = readSome(nPipe[0], POLL_MS, &output);
        else
            ::usleep(POLL_MS * 1000);
        eState = DetachedProcess::poll(nPid, &nCode);
    }
    // What it wrote before its end is there to read now.
    for (int nChunk = 0; bOpen && nChunk < MAX_ANSWER_BYTES / 1024; ++nChunk) {
        pollfd ready{nPipe[0], POLLIN, 0};
        if (::poll(&ready, 1, 0) <= 0)
            break;
        bOpen = readSome(nPipe[0], 0, &output);
    }
    ::close(nPipe[0]);
    if (eState == DetachedProcess::RUNNING) {
        endTool(nPid);
        *pWhy = QString("\"%1\" did not answer within %2 ms").arg(sProgram).arg(TIME_BOUND_MS);
        return NO_ANSWER;
    }
    if (eState != DetachedProcess::EXITED || nCode != 0) {
        *pWhy = QString("\"%1\" failed (%2 %3)")
                    .arg(sProgram, eState == DetachedProcess::EXITED ? "exit status" : "signal")
                    .arg(nCode);
        return NO_ANSWER;
    }
    const int nEnd = output.indexOf('\n');
    *pAnswer = QString::fromLocal8Bit(nEnd < 0 ? output : output.left(nEnd)).trimmed();
    *pWhy = QString("\"%1 %2\" answered \"%3\"").arg(sProgram, lstArgs.join(' '), *pAnswer);
    return ANSWERED;
}
