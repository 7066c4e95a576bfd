#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Stands in, while it lives, for the desktop's handler ("xdg-open", first on PATH) opening a browser that
// runs sandboxed (a snap or flatpak): of a file address it reads only a non-hidden file below $HOME (as
// such a browser can), and a web address it fetches, following redirects (curl -L), as the browser does;
// NEVER_FETCHES takes the address and asks for nothing (a browser that never got there); FETCHES_AS_NOBODY
// fetches it as the user "nobody" (a browser run as another user; root only, see canFetchAsNobody()),
// recording only the statuses. It ends well
// either way, as xdg-open does once it has handed over. Each run records its arguments, its environment,
// the file it could read, the headers of every answer it got and the last answer's status.
class SandboxedBrowser
{
public:
    enum Mode { FETCHES, NEVER_FETCHES, FETCHES_AS_NOBODY };
    // Whether FETCHES_AS_NOBODY can run here: as root, with setpriv.
    static bool canFetchAsNobody();

    explicit SandboxedBrowser(Mode eMode = FETCHES);
    ~SandboxedBrowser();
    SandboxedBrowser(const SandboxedBrowser&) = delete;
    SandboxedBrowser& operator=(const SandboxedBrowser&) = delete;

    bool isValid() const { return m_bValid; }
    // Where its runs are recorded (what the browser saw, the account too): a folder in the temporary
    // folder whose name begins with RECORD_PREFIX.
    QString recordDir() const { return m_dir.path(); }
    static constexpr const char* RECORD_PREFIX = "sandboxed-browser-";
    // Waits (within the limit, the event loop running) for nRuns runs to have ended.
    bool waitForRuns(int nRuns, int nTimeoutMs) const;
    int runs() const;
    // Over every run so far, in no particular order.
    QStringList arguments() const;
    QStringList environments() const;
    // Its open descriptors as "ls -l /proc/<pid>/fd" lists them.
    QStringList descriptors() const;
    QStringList pagesRead() const;
    QByteArray answerHeaders() const;
    // The status of the last answer of each run that fetched ("200" where the redirect led on).
    QStringList lastStatuses() const;

private:
    QStringList recorded(const QString& sKind) const;

    QTemporaryDir m_dir;
    QByteArray m_oldPath;
    bool m_bValid = false;
};
