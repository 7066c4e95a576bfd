/*
 * Writes a shell script called xdg-open into a temporary bin folder that goes first on PATH, so
 * programs started from this process run it when they open an address. Each run writes files named
 * kind.pid under runs, and the query methods read back every file of one kind. The ended file is
 * written last and marks a finished run.
 */
#include "SandboxedBrowser.h"

#include "TestFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

#include <unistd.h>

SandboxedBrowser::SandboxedBrowser(Mode eMode)
    : m_dir(QDir::tempPath() + "/" + RECORD_PREFIX + "XXXXXX"), m_oldPath(qgetenv("PATH"))
{
    const QString sCurl = QStandardPaths::findExecutable("curl");
    // Without curl or a record folder, the object stays invalid and PATH is left untouched.
    if (!m_dir.isValid() || sCurl.isEmpty() || !QDir().mkpath(m_dir.filePath("runs")))
        return;
    const QByteArray runs = m_dir.filePath("runs").toUtf8();
    const QByteArray curl = "'" + sCurl.toUtf8() + "' -sS -L --max-redirs 5 --max-time 60 ";
    // NEVER_FETCHES keeps this no-op command, so a web address is taken and nothing is asked for.
    QByteArray fetch = ": asks for nothing\n";
    // With -L, the headers file gets every answer along the redirects, while -w writes only the
    // last status code.
    if (eMode == FETCHES)
        fetch = curl + "-D \"$r/headers.$$\" -o /dev/null -w '%{http_code} ' -- \"$1\" > \"$r/statuses.$$\" "
                       "2>/dev/null\n";
    else if (eMode == FETCHES_AS_NOBODY)
        fetch = "'" + QStandardPaths::findExecutable("setpriv").toUtf8() +
                "' --reuid=nobody --regid=nogroup --clear-groups -- " + curl +
                "-o /dev/null -w '%{http_code} ' -- \"$1\" > \"$r/statuses.$$\" 2>/dev/null\n";
    // Each record is written under a name of this run's own: runs at once never mix.
    const QByteArray script =
        "#!/bin/sh\nr='" + runs +
        "'\n"
        "printf '%s\\n' \"$@\" > \"$r/arguments.$$\"\n"
        "/bin/ls -l /proc/$$/fd > \"$r/descriptors.$$\"\n"
        "/bin/cat /proc/$$/environ | /usr/bin/tr '\\0' '\\n' > \"$r/environments.$$\"\n"
        "case \"$1\" in\n"
        "http://*|https://*)\n" +
        fetch +
        ";;\n"
        "file://*)\n"
        "  p=\"${1#file://}\"\n"
        "  case \"$p\" in \"$HOME\"/*)\n"
        "    case \"/${p#\"$HOME\"/}\" in */.*) ;; *) /bin/cat -- \"$p\" > \"$r/pages.$$\";; esac;;\n"
        "  esac;;\n"
        "esac\n"
        ": > \"$r/ended.$$\"\n"
        "exit 0\n";
    const QString sPath = m_dir.filePath("bin/xdg-open");
    if (!TestFolders::writeFile(sPath, script) ||
        !QFile::setPermissions(sPath,
                               QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return;
    // The object is valid only once PATH names the script's folder before the old PATH, which the
    // destructor restores.
    m_bValid = qputenv("PATH", m_dir.filePath("bin").toUtf8() + ":" + m_oldPath);
}

bool SandboxedBrowser::canFetchAsNobody()
{
    return ::geteuid() == 0 && !QStandardPaths::findExecutable("setpriv").isEmpty();
}

SandboxedBrowser::~SandboxedBrowser()
{
    qputenv("PATH", m_oldPath);
}

bool SandboxedBrowser::waitForRuns(int nRuns, int nTimeoutMs) const
{
    // qWaitFor keeps the event loop running between checks, so the code under test goes on
    // working.
    return QTest::qWaitFor([this, nRuns] { return runs() >= nRuns; }, nTimeoutMs);
}

int SandboxedBrowser::runs() const
{
    return QDir(m_dir.filePath("runs")).entryList({"ended.*"}, QDir::Files).size();
}

QStringList SandboxedBrowser::recorded(const QString& sKind) const
{
    QStringList lstRecords;
    const QDir runs(m_dir.filePath("runs"));
    // The list follows file names, which means process ids sorted as text, not the order the runs
    // happened in.
    for (const QString& sName : runs.entryList({sKind + ".*"}, QDir::Files))
        lstRecords << QString::fromUtf8(TestFolders::readFile(runs.filePath(sName)));
    return lstRecords;
}

QStringList SandboxedBrowser::arguments() const
{
    return recorded("arguments");
}

QStringList SandboxedBrowser::environments() const
{
    return recorded("environments");
}

QStringList SandboxedBrowser::descriptors() const
{
    return recorded("descriptors");
}

QStringList SandboxedBrowser::pagesRead() const
{
    return recorded("pages");
}

QByteArray SandboxedBrowser::answerHeaders() const
{
    return recorded("headers").join('\n').toUtf8();
}

QStringList SandboxedBrowser::lastStatuses() const
{
    QStringList lstStatuses;
    // curl's -w format leaves a trailing space, e.g. "200 " becomes "200".
    for (const QString& sStatus : recorded("statuses"))
        lstStatuses << sStatus.trimmed();
    return lstStatuses;
}
