#pragma once

#include <QString>

// The one wording of "a folder the agent keeps its own files in cannot be used": something that is not a
// folder (a file, a FIFO) stands where the data folder's "temp", "backup" or a staging folder belongs, so
// no work file, answer or archive can be made there. A worker that meets it ends its action with the usual
// failure status and the result text result(sFolder); the windows then tell that folder with its place,
// never the Internet or the device.
//
// AgentFolders::makeOwnDir notes each folder it refuses for the thread that asked; a piece of work puts a
// Watch around its steps to learn which one stood in its way.
class FolderFailure
{
public:
    // The result text of such an end: {"folder":"<path>"}.
    static QString result(const QString& sFolder);
    // The folder's path when sResult is such a result, else "".
    static QString folderIn(const QString& sResult);
    static bool isCause(const QString& sResult) { return !folderIn(sResult).isEmpty(); }
    static QString title();
    static QString text(const QString& sFolder);

    // Shows the box titled sTitle (an empty title: title()); blocks while it is open. The place stands on
    // a line of its own, so it can be selected and copied whole.
    static void tell(const QString& sTitle, const QString& sFolder);

    // A folder of the agent's own was refused in this thread: sFolder is the item that is no folder.
    static void noteRefused(const QString& sFolder);

    // The folders refused in this thread while the watch stood. Watches of one thread may nest.
    class Watch
    {
    public:
        Watch();
        bool seen() const;
        // The last folder refused while the watch stood, or "".
        QString folder() const;

    private:
        unsigned m_nStart;
    };
};
