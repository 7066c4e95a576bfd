#include "DesktopHandlerStub.h"

#include "SystemTools.h"
#include "TestFolders.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

// PATH is saved before anything else, so the destructor puts back this value whether or not setup
// got as far as changing it; every early return leaves m_bValid false.
DesktopHandlerStub::DesktopHandlerStub(const QStringList& lstPrograms, PathMode eMode, Ending eEnding)
    : m_oldPath(qgetenv("PATH"))
{
    // Without the temporary folder there is nowhere to put scripts, and the stub stays invalid.
    if (!m_dir.isValid())
        return;
    const QString sBin = m_dir.filePath("bin");
    for (const QString& sProgram : lstPrograms) {
        const QString sRecord = recordPath(sProgram);
        // Written whole under a name of this run's own, then renamed: a reader never sees half a record,
        // also where many run at once. Only built-ins and full paths, so the stub works with the system's
        // programs off PATH.
        const QByteArray fds = descriptorPath(sProgram).toUtf8();
        const QByteArray env = environmentPath(sProgram).toUtf8();
        const QByteArray page = pagePath(sProgram).toUtf8();
        const QByteArray record = sRecord.toUtf8();
        const QByteArray script =
            "#!/bin/sh\n/bin/ls -l /proc/$$/fd > '" + fds + "'.$$ && /bin/mv '" + fds + "'.$$ '" + fds +
            "' || exit 1\n/bin/cat /proc/$$/environ > '" + env + "'.$$ && /bin/mv '" + env + "'.$$ '" + env +
            "' || exit 1\n" +
            (eEnding == SANDBOXED
                 ? QByteArray()
                 : "case \"$1\" in file://*) /bin/cat \"${1#file://}\" > '" + page + "'.$$ && /bin/mv '" +
                       page + "'.$$ '" + page + "' || exit 1;; esac\n") +
            "printf '%s\\n' \"$@\" > '" + record + "'.$$ && /bin/mv '" + record + "'.$$ '" + record +
            "' || exit 1\n" + ending(eEnding, sProgram);
        const QString sPath = sBin + "/" + sProgram;
        // Owner-only read, write and execute is enough, since the stubs run as the test's own
        // user.
        if (!TestFolders::writeFile(sPath, script) ||
            !QFile::setPermissions(sPath,
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            return;
    }
    // With no programs there are no scripts; a failure to write the .keep file into bin leaves the
    // stub invalid.
    if (lstPrograms.isEmpty() && !TestFolders::writeFile(sBin + "/.keep", QByteArray()))
        return;
    // A desktop with a program for every kind of file, unless a test wants one with none.
    const QString sMime = sBin + "/xdg-mime";
    // A test that lists "xdg-mime" gets the recording stub, which prints nothing, in place of this
    // one that always names a program.
    if (!lstPrograms.contains("xdg-mime") &&
        (!TestFolders::writeFile(sMime, "#!/bin/sh\necho wendo-installer.desktop\n") ||
         !QFile::setPermissions(sMime,
                                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)))
        return;
    // ONLY_STUBS makes PATH the bin folder alone; otherwise it is, e.g.,
    // "/tmp/x/bin:/usr/bin:/bin", so stubs shadow the system's programs of the same name.
    const QByteArray path = eMode == ONLY_STUBS ? sBin.toUtf8() : sBin.toUtf8() + ":" + m_oldPath;
    // The stub is valid only once PATH actually changed.
    m_bValid = qputenv("PATH", path);
}

DesktopHandlerStub::~DesktopHandlerStub()
{
    // Lingering scripts are told to stop before the folder goes with m_dir; both end their loops.
    stopRunning();
    qputenv("PATH", m_oldPath);
}

// Until told to stop, or until the stub's folder is gone (a test that ended early).
QByteArray DesktopHandlerStub::untilStopped() const
{
    // The loop checks ten times a second and ends on either condition, so a script left behind by
    // a test that failed early does not run forever.
    return "while [ -d '" + m_dir.path().toUtf8() + "' ] && [ ! -e '" + stopPath().toUtf8() +
           "' ]; do /bin/sleep 0.1; done\n";
}

QByteArray DesktopHandlerStub::ending(Ending eEnding, const QString& sProgram) const
{
    // "$*" joins all arguments with spaces into the one message, as xdg-open names the file it
    // could not open; exit status 3.
    const QByteArray fail = "printf \"" + sProgram.toUtf8() +
                            ": no method available for opening '%s'\\n\" \"$*\" >&2\n"
                            "exit 3\n";
    switch (eEnding) {
    case FAILS:
        return fail;
    case KEEPS_RUNNING:
        return untilStopped() + "exit 0\n";
    case FAILS_WHEN_STOPPED:
        return untilStopped() + fail;
    case LEAVES_A_WRITER:
        // The marker only once the write succeeded: a write into a pipe nobody reads any more ends the
        // writer (SIGPIPE) or fails (EPIPE).
        return "(\n" + untilStopped() + "printf 'a browser warns\\n' >&2 && : > '" + writerMarker().toUtf8() +
               "'\n) &\nexit 0\n";
    // 64 MiB / 65536 gives count=1024, exactly FLOOD_BYTES. After the marker it keeps running
    // while the folder exists, so the inherited standard error stays open.
    case LEAVES_A_FLOOD:
        return "(\n" + untilStopped() +
               "/bin/dd if=/dev/zero bs=65536 count=" + QByteArray::number(FLOOD_BYTES / 65536) +
               " status=none >&2 && : > '" + writerMarker().toUtf8() + "'\nwhile [ -d '" +
               m_dir.path().toUtf8() + "' ]; do /bin/sleep 0.1; done\n) &\nexit 0\n";
    // The shell sends SIGTERM to itself, and the sleep keeps it from reaching "exit 0" before the
    // signal ends it, so the caller sees an end by signal.
    case SIGNALLED_WHEN_STOPPED:
        return untilStopped() + "kill -TERM $$\n/bin/sleep 60\nexit 0\n";
    case SANDBOXED: {
        const QByteArray page = pagePath(sProgram).toUtf8();
        const QByteArray refuse = "{ printf 'sandbox: cannot read %s\\n' \"$t\" >&2; exit 4; }";
        return "t=${1#file://}\ncase \"$t\" in \"$HOME\"/*) ;; *) " + refuse +
               ";; esac\ncase \"${t#\"$HOME\"}\" in */.*) " + refuse + ";; esac\n[ -f \"$t\" ] || " + refuse +
               "\n/bin/cat \"$t\" > '" + page + "'.$$ && /bin/mv '" + page + "'.$$ '" + page +
               "' || exit 1\nexit 0\n";
    }
    // ENDS_WELL falls through to the plain "exit 0" below.
    case ENDS_WELL:
        break;
    }
    return "exit 0\n";
}

bool DesktopHandlerStub::alsoReach(const QString& sPath) const
{
    // The link takes the file's base name inside bin, so "/usr/bin/dpkg" is reachable as "dpkg".
    return QFile::link(sPath, m_dir.filePath("bin/" + QFileInfo(sPath).fileName()));
}

QString DesktopHandlerStub::writerMarker() const
{
    return m_dir.filePath("writer-wrote");
}

QString DesktopHandlerStub::descriptorPath(const QString& sProgram) const
{
    return m_dir.filePath(sProgram + ".fds");
}

QString DesktopHandlerStub::environmentPath(const QString& sProgram) const
{
    return m_dir.filePath(sProgram + ".env");
}

QString DesktopHandlerStub::pagePath(const QString& sProgram) const
{
    return m_dir.filePath(sProgram + ".page");
}

QStringList DesktopHandlerStub::environment(const QString& sProgram) const
{
    QFile record(environmentPath(sProgram));
    if (!record.open(QIODevice::ReadOnly))
        return {};
    // Split before decoding: a decoded text ends at its first NUL, which would keep the first entry only.
    QStringList lstEntries;
    for (const QByteArray& entry : record.readAll().split('\0')) {
        if (!entry.isEmpty())
            lstEntries << QString::fromUtf8(entry);
    }
    return lstEntries;
}

QByteArray DesktopHandlerStub::page(const QString& sProgram) const
{
    QFile record(pagePath(sProgram));
    if (!record.open(QIODevice::ReadOnly))
        return {};
    return record.readAll();
}

QStringList DesktopHandlerStub::descriptors(const QString& sProgram) const
{
    QFile record(descriptorPath(sProgram));
    if (!record.open(QIODevice::ReadOnly))
        return {};
    // Empty lines are dropped, so a record with no listing gives [].
    return QString::fromUtf8(record.readAll()).split('\n', Qt::SkipEmptyParts);
}

void DesktopHandlerStub::stopRunning() const
{
    // The stop file persists, so scripts started after this call leave their loops at once.
    TestFolders::writeFile(stopPath(), QByteArray());
}

QString DesktopHandlerStub::stopPath() const
{
    return m_dir.filePath("stop");
}

QString DesktopHandlerStub::recordPath(const QString& sProgram) const
{
    return m_dir.filePath(sProgram + ".args");
}

QStringList DesktopHandlerStub::calls(const QString& sProgram) const
{
    QFile record(recordPath(sProgram));
    if (!record.open(QIODevice::ReadOnly))
        return {};
    // printf '%s\n' writes one argument a line, ending in a newline. Thus "a" and "b" give
    // "a\nb\n", which splits to ["a","b",""], and the empty tail is dropped. A call with no
    // arguments writes "\n" and yields [""].
    QStringList lstArgs = QString::fromUtf8(record.readAll()).split('\n');
    if (!lstArgs.isEmpty() && lstArgs.last().isEmpty())
        lstArgs.removeLast();
    return lstArgs;
}

bool DesktopHandlerStub::waitForCall(const QString& sProgram, int nTimeoutMs) const
{
    const QString sRecord = recordPath(sProgram);
    // The argument record appears only by rename, complete, so its mere existence is the test;
    // qWaitFor keeps the event loop running while it waits.
    return QTest::qWaitFor([&sRecord] { return QFile::exists(sRecord); }, nTimeoutMs);
}

// The tree holds a control file and one document; --root-owner-group makes the packed files owned
// by root whoever builds it. A failure is logged with dpkg-deb's reason and returns false.
bool DesktopHandlerStub::makeAgentDeb(const QString& sPath, const QString& sVersion, const QString& sWorkDir)
{
    const QString sTree = sWorkDir + "/debtree";
    const QString sControl = "Package: wendoagent\nVersion: " + sVersion +
                             "\nArchitecture: all\nMaintainer: Test <test@example.invalid>\n"
                             "Description: test package\n";
    if (!TestFolders::writeFile(sTree + "/DEBIAN/control", sControl.toUtf8()) ||
        !TestFolders::writeFile(sTree + "/usr/share/doc/wendoagent/readme", "test\n"))
        return false;
    QString sWhy;
    const bool bOk = SystemTools::run("dpkg-deb", {"--build", "--root-owner-group", sTree, sPath}, &sWhy);
    if (!bOk)
        qWarning("%s", qPrintable(sWhy));
    return bOk;
}
