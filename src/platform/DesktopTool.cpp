#include "DesktopTool.h"

#include "DesktopEnvironment.h"

#include <QProcess>
#include <QStandardPaths>

namespace
{
// An answer is a path or a file name: more than this is no answer of the tool's.
constexpr qint64 MAX_ANSWER_BYTES = 8192;

QProcessEnvironment desktopEnvironment()
{
    QProcessEnvironment env;
    for (const QByteArray& entry : DesktopEnvironment::forHandedProgram()) {
        const int nEquals = entry.indexOf('=');
        if (nEquals > 0)
            env.insert(QString::fromLocal8Bit(entry.left(nEquals)),
                       QString::fromLocal8Bit(entry.mid(nEquals + 1)));
    }
    return env;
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
    QProcess tool;
    tool.setProcessEnvironment(desktopEnvironment());
    tool.setStandardInputFile(QProcess::nullDevice());
    tool.setStandardErrorFile(QProcess::nullDevice());
    tool.start(sPath, lstArgs, QIODevice::ReadOnly);
    if (!tool.waitForStarted(TIME_BOUND_MS)) {
        *pWhy = QString("\"%1\" did not start: %2").arg(sProgram, tool.errorString());
        return NO_ANSWER;
    }
    if (!tool.waitForFinished(TIME_BOUND_MS)) {
        tool.kill();
        tool.waitForFinished(1000);
        *pWhy = QString("\"%1\" did not answer within %2 ms").arg(sProgram).arg(TIME_BOUND_MS);
        return NO_ANSWER;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        *pWhy = QString("\"%1\" failed (exit status %2)").arg(sProgram).arg(tool.exitCode());
        return NO_ANSWER;
    }
    const QByteArray output = tool.read(MAX_ANSWER_BYTES);
    const int nEnd = output.indexOf('\n');
    *pAnswer = QString::fromLocal8Bit(nEnd < 0 ? output : output.left(nEnd)).trimmed();
    *pWhy = QString("\"%1 %2\" answered \"%3\"").arg(sProgram, lstArgs.join(' '), *pAnswer);
    return ANSWERED;
}
