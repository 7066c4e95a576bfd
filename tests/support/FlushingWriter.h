#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Another program on the same disk that keeps it busy the way a build or a backup does: a few writers that
// each write a large file and flush it to the disk (dd with conv=fsync), over and over. A flush of the
// agent's own on that disk then waits its turn behind theirs, for tens to hundreds of milliseconds. The
// writers run in a process group of their own, in a temporary folder beside sBeside (the same file system),
// and end with the object, also when the test failed half-way.
class FlushingWriter
{
public:
    explicit FlushingWriter(const QString& sBeside, int nWriters = 4, int nMegabytesEach = 128);
    ~FlushingWriter();
    FlushingWriter(const FlushingWriter&) = delete;
    FlushingWriter& operator=(const FlushingWriter&) = delete;

    // False (and why) when the writers could not be started; true once their first flush is under way.
    bool start(QString* pWhy);
    void stop();
    // Writes they finished so far (one file written and flushed each).
    int flushes() const;

    // Whether the device-silence window tests run beside the writers too (WENDO_TEST_BUSY_DISK set in the
    // environment). Their heartbeat holds there; a device call that also waits for the computer's disk may
    // still be taken for the device's silence, so they do not by default.
    static bool wanted();
    // The computer's disk, as the agent's data folder has it (not a memory file system).
    static QString diskFolder();
    // For a window test beside the writers: the agent's data folders are made on the computer's disk, where
    // the writers flush, and the test's other temporary files (its devices' drives, their mount points) in
    // memory, as a device is a drive of its own and the test's own files are no work of the window's. Call
    // before the fixtures are made.
    static void keepOnlyAgentDataOnDisk();

private:
    QTemporaryDir m_folder;
    QProcess m_group;
    int m_nWriters;
    int m_nMegabytes;
};
