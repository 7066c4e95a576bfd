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

    QString folder() const { return m_sFolder; }
    QString socketName() const { return m_sSocketName; }
    QString socketPath() const { return m_sFolder + "/" + m_sSocketName; }

    // Whether the folder is a private folder of this user, reached without a link; sWhy says why not.
    Check checkFolder(QString& sWhy) const;
    // Makes a missing folder (0700); the data folder's own is made private. False, sWhy saying why, when it
    // cannot be made or may not be used.
    bool prepareFolder(QString& sWhy) const;
    // The folder opened (for the *at calls and the address), after the opened folder itself proved to be a
    // private folder of this user; -1 with nCheck and sWhy saying why not.
    int openFolder(Check& nCheck, QString& sWhy) const;
    // Whether the socket is a socket of this user's, not a link; sWhy says why not.
    Check checkSocket(QString& sWhy) const;
    // The address to bind or connect to, with nFolderFd from openFolder(): the socket's path, or where that
    // is too long, the same file reached through the opened folder. Empty, sWhy saying why, when neither
    // fits a local socket.
    QByteArray address(int nFolderFd, QString& sWhy) const;

private:
    bool isDataFolder() const { return m_sFolder == m_sDataFolder; }

    QString m_sDataFolder;
    QString m_sSocketName;
    QString m_sFolder;
};
