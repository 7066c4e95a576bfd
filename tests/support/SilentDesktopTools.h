#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Desktop tools that never answer (xdg-user-dir, xdg-mime on a desktop whose settings hang), first on
// PATH while it lives: scripts of those names that note their process id and then sleep for good. The
// PATH it found comes back at its end, so it is made after a DesktopHandlerStub and goes before it.
class SilentDesktopTools
{
public:
    explicit SilentDesktopTools(const QStringList& lstPrograms);
    ~SilentDesktopTools();
    SilentDesktopTools(const SilentDesktopTools&) = delete;
    SilentDesktopTools& operator=(const SilentDesktopTools&) = delete;

    bool isValid() const { return m_bValid; }
    // The process id of the tool of that name once it started, else 0.
    qint64 pid(const QString& sProgram) const;
    // Whether the tool of that name started and is still running (not ended, not a zombie).
    bool isRunning(const QString& sProgram) const;

private:
    QString pidPath(const QString& sProgram) const;

    QTemporaryDir m_dir;
    QByteArray m_oldPath;
    bool m_bValid = false;
};
