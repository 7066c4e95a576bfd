#pragma once

#include <QString>

// The rider's download folder, where the agent keeps what it downloaded for the rider (its own package):
// the desktop's programs read it there, also those that run sandboxed (snap, flatpak) and read only the
// non-hidden files of the home folder, and the rider finds it where downloads go.
class DownloadFolder
{
public:
    // "xdg-user-dir DOWNLOAD" (with the rider's desktop settings) where it names a folder of its own, else
    // ~/Downloads: a relative answer, none, or the home folder itself (its answer for a folder the desktop
    // never set up) gives the latter. *pHow: how it was found, for the log.
    static QString path(QString* pHow);

    // Saves a copy of the regular file sSource in sFolder (made when missing) under sName, or under
    // "<stem> (1).<suffix>", "(2)" and so on when that name is taken: nothing that stands in the folder
    // (a file of the rider's, a link, a folder) is ever replaced or written through. The copy lands whole:
    // the bytes go to a new hidden file beside it (created exclusively, never through a link), synced, and
    // only then is it given its name; such a hidden file that a killed save left goes first. *pSaved: its
    // path; false with *pWhy when it could not be saved, and then nothing of it stays.
    static bool saveCopy(const QString& sSource, const QString& sFolder, const QString& sName,
                         QString* pSaved, QString* pWhy);

    // The name of the nth try: 0 sName, 1 "<stem> (1).<suffix>", ...
    static QString candidateName(const QString& sName, int nTry);
};
