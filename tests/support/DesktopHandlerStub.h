#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Stands in for the desktop's file handlers ("xdg-open", "gio") while it lives: scripts of those names in
// a folder put first on PATH, each recording the arguments it was called with, one a line, and its open
// descriptors, and then ending as told: well, with a failure (exit status 3 and xdg-open's message on
// standard error, as where no program opens that kind of file), or not at all (as a handler that runs the
// program it started in the foreground) until stopRunning() or the stub's end, and then well, or then
// with that failure (a handler that is slow to fail). LEAVES_A_WRITER ends well at once and leaves a
// program of its own behind (as a browser the handler started): once stopRunning() is called, it writes a
// line on the standard error it inherited and, when that write succeeded, creates writerMarker();
// LEAVES_A_FLOOD likewise writes FLOOD_BYTES (as a browser that writes without end would).
// SIGNALLED_WHEN_STOPPED runs until stopRunning() and is then ended by a signal (as a browser at the end of
// the session). A stub given a file address ("file://...") keeps a copy of that file, page(), as a browser
// reads it. SANDBOXED stands for a handler that runs sandboxed (a snap or flatpak browser or installer):
// it reads the file it is given (a path or a file address) only where it is a non-hidden file below
// HOME, and keeps that copy as page(); anything else it cannot read and fails (exit status 4).
// ONLY_STUBS leaves the system's own programs off PATH (so a missing stub is a missing handler); the old
// PATH comes back at the end. Unless "xdg-mime" is one of the stubs (which answers nothing: a desktop with
// no program for the file's kind), an "xdg-mime" stands in that names a program for every kind of file.
class DesktopHandlerStub
{
public:
    enum PathMode { STUBS_FIRST, ONLY_STUBS };
    enum Ending {
        ENDS_WELL,
        FAILS,
        KEEPS_RUNNING,
        FAILS_WHEN_STOPPED,
        LEAVES_A_WRITER,
        LEAVES_A_FLOOD,
        SIGNALLED_WHEN_STOPPED,
        SANDBOXED
    };
    static constexpr qint64 FLOOD_BYTES = 64 * 1024 * 1024;

    DesktopHandlerStub(const QStringList& lstPrograms, PathMode eMode = STUBS_FIRST,
                       Ending eEnding = ENDS_WELL);
    ~DesktopHandlerStub();
    DesktopHandlerStub(const DesktopHandlerStub&) = delete;
    DesktopHandlerStub& operator=(const DesktopHandlerStub&) = delete;

    bool isValid() const { return m_bValid; }
    // The arguments the stub of that name got, once it ran ([] until then).
    QStringList calls(const QString& sProgram) const;
    // Waits (within the limit) for the stub of that name to have run.
    bool waitForCall(const QString& sProgram, int nTimeoutMs) const;
    // The open descriptors of the stub of that name as "ls -l /proc/<pid>/fd" lists them ([] until it ran).
    QStringList descriptors(const QString& sProgram) const;
    // The environment of the stub of that name, one "NAME=value" each ([] until it ran).
    QStringList environment(const QString& sProgram) const;
    // The file the stub of that name was given as a file address, as it read it (empty until it ran, or
    // when it was given none).
    QByteArray page(const QString& sProgram) const;
    // Ends the stubs that keep running, those running now and those still to start.
    void stopRunning() const;
    // Keeps the program at sPath reachable under its name while only the stubs are on PATH (ONLY_STUBS).
    bool alsoReach(const QString& sPath) const;
    // Created by the program a LEAVES_A_WRITER or LEAVES_A_FLOOD stub left behind once its late write
    // succeeded.
    QString writerMarker() const;

    // A small real Debian package of the agent at sPath, built with dpkg-deb from a tree made in sWorkDir:
    // what a desktop handler is handed.
    static bool makeAgentDeb(const QString& sPath, const QString& sVersion, const QString& sWorkDir);

private:
    QString recordPath(const QString& sProgram) const;
    QString descriptorPath(const QString& sProgram) const;
    QString environmentPath(const QString& sProgram) const;
    QString pagePath(const QString& sProgram) const;
    QByteArray untilStopped() const;
    QString stopPath() const;
    QByteArray ending(Ending eEnding, const QString& sProgram) const;

    QTemporaryDir m_dir;
    QByteArray m_oldPath;
    bool m_bValid = false;
};
