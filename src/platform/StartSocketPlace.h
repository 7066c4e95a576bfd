#pragma once

#include <QByteArray>
#include <QString>

// Where the agent of one data folder listens for later starts, and whether what lies there may be trusted.
// The socket "WendoAgent-<hash of the data folder>.socket" lives in the first of these folders that only
// this user controls:
// 1. the desktop's runtime folder (XDG_RUNTIME_DIR), when it is a private folder of this user and short
//    enough for a local socket's name;
// 2. "WendoAgent-<uid>" in the temporary folder, when it is missing (the agent makes it) or a private
//    folder of this user, and short enough;
// 3. "start-socket" in the data folder, which the agent makes private. Its path may be of any length: the
//    socket is then reached through the opened folder ("/proc/self/fd/<n>/<name>").
// The agent and a later start choose alike from what lies there, so both find the same folder; one that
// someone else made first, or opened to others, is passed over.
//
// The runtime folder is the session's: a later start from another session (ssh, su, another desktop's
// terminal) has another one or none. So the listening agent also records its folder beside its lock, in
// "WendoAgent.place" in the data folder that every start of this user shares, and a later start looks
// there first. The record is written whole and private by the agent that holds the lock; it is only
// believed when it is a small regular file of this user's, open to nobody else, naming a private folder of
// this user. Anything else, or a folder where no agent answers, falls back to the choice above.
class StartSocketPlace
{
public:
    enum Check {
        TRUSTED,  // this user's own, private, no link
        NOT_YET,  // missing, or something the listening agent replaces when it listens
        UNTRUSTED // someone else's, or open to others: never to be used
    };

    // The longest path a local socket takes (its address holds 108 bytes, the last one a zero).
    static const int SOCKET_PATH_LIMIT = 107;

    explicit StartSocketPlace(const QString& sLockDir);

    // Chooses the folder again from what lies there now.
    void choose();
    // Takes the folder the running agent recorded, when the record holds up; false (the folder as it was)
    // otherwise.
    bool chooseRecorded();
    // Records the folder for later starts of other sessions; false, pWhy saying why, when it cannot.
    bool record(QString* pWhy) const;
    // Removes the record; only the holder of the lock does, while it holds it.
    void forgetRecord() const;
    QString recordPath() const { return m_sRecordPath; }

    QString folder() const { return m_sFolder; }
    QString socketName() const { return m_sSocketName; }
    QString socketPath() const { return m_sFolder + "/" + m_sSocketName; }

    // Whether the folder is a private folder of this user, reached without a link; pWhy says why not.
    Check checkFolder(QString* pWhy) const;
    // Makes a missing folder (0700); the data folder's own is made private. False, pWhy saying why, when it
    // cannot be made or may not be used.
    bool prepareFolder(QString* pWhy) const;
    // The folder opened (for the *at calls and the address), after the opened folder itself proved to be a
    // private folder of this user; -1 with pCheck and pWhy saying why not.
    int openFolder(Check* pCheck, QString* pWhy) const;
    // Whether the socket is a socket of this user's, not a link; pWhy says why not.
    Check checkSocket(QString* pWhy) const;
    // The address to bind or connect to, with nFolderFd from openFolder(): the socket's path, or where that
    // is too long, the same file reached through the opened folder. Empty, pWhy saying why, when neither
    // fits a local socket.
    QByteArray address(int nFolderFd, QString* pWhy) const;

private:
    bool isDataFolder() const { return m_sFolder == m_sDataFolder; }

    // The recorded folder, or "" when the record does not hold up.
    QString recordedFolder() const;

    QString m_sDataFolder;
    QString m_sRecordPath;
    QString m_sSocketName;
    QString m_sFolder;
};
