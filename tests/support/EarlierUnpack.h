#pragma once

#include "core/DeviceWriteRecord.h"
#include "platform/ArchiveTool.h"
#include "platform/Platform.h"
#include "support/FakeArchivePrograms.h"
#include "support/TestFolders.h"

#include <QProcess>
#include <QtTest>

#include <csignal>

// The archive program's unpack onto the device as an install starts it, left running by an earlier run of
// the agent: a script standing in for 7z, started detached in a session of its own, so it is no child of
// the test's process (a write that outlived its agent is no child of the next start), and recorded as the
// agent records its own unpack. While the object lives the platform's archive program is that script (the
// record names the program it was written with); its end kills the unpack with all it started and brings
// back the archive program it replaced.
class EarlierUnpack
{
public:
    EarlierUnpack() = default;
    ~EarlierUnpack() { end(); }
    EarlierUnpack(const EarlierUnpack&) = delete;
    EarlierUnpack& operator=(const EarlierUnpack&) = delete;

    // Starts the unpack to sDrive, which runs sBody (a shell script; "sleep 600" by default: it runs until
    // killed) once it has written its id, and writes the record of it when bRecord. False when it did not
    // start, did not tell its id, or could not be recorded.
    bool start(const QString& sDrive, const QString& sBody = "sleep 600", bool bRecord = true)
    {
        end();
        const QString sPidFile = m_programs.pidFile();
        const QString sProgram = m_programs.script(
            "7z", QString("echo $$ > '%1.tmp' && mv '%1.tmp' '%1'\n%2\n").arg(sPidFile, sBody));
        m_platform.setArchiveProgram(sProgram);
        QFile::remove(sPidFile);
        // setsid: the program leads a session and a process group of its own, as the agent starts it.
        const QStringList lstArgs = ArchiveTool::extractArgs(m_programs.dir() + "/App_1.zip", sDrive);
        if (!QProcess::startDetached("setsid", QStringList{sProgram} + lstArgs))
            return false;
        if (!QTest::qWaitFor([this, sPidFile] { return readPid(sPidFile); }, 20000))
            return false;
        return !bRecord || DeviceWriteRecord::write(m_nPid, sDrive);
    }

    qint64 pid() const { return m_nPid; }

    // Kills the unpack and all it started; true when it was still there to be killed.
    bool end()
    {
        if (m_nPid <= 0)
            return false;
        const bool bKilled = ::kill(-pid_t(m_nPid), SIGKILL) == 0;
        m_nPid = 0;
        return bKilled;
    }

private:
    bool readPid(const QString& sPidFile)
    {
        m_nPid = TestFolders::readFile(sPidFile).trimmed().toLongLong();
        return m_nPid > 0;
    }

    FakeArchivePrograms m_programs;
    PlatformOverride m_platform;
    qint64 m_nPid = 0;
};
