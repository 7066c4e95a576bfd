/*
 * Builds and reads the JSON result text of a refused folder, words its box, and shows the box
 * through Notifier. It also counts refusals per thread: noteRefused raises the thread's counter
 * and keeps the latest folder, and a Watch keeps the counter as it stood when made, so comparing
 * tells whether its own steps met one.
 */
#include "FolderFailure.h"

#include "DebugLog.h"
#include "JsonHelper.h"
#include "Notifier.h"

#include <QCoreApplication>

namespace
{
const char* const KEY = "folder";

// Per thread: a folder refused to one thread's work never counts for another's.
thread_local unsigned t_nRefused = 0;
thread_local QString t_sLastRefused;
} // namespace

QString FolderFailure::result(const QString& sFolder)
{
    return JsonHelper::object({{KEY, sFolder}});
}

QString FolderFailure::folderIn(const QString& sResult)
{
    // Any text not starting with '{' gives "" without parsing, so isCause is false for it.
    if (!sResult.startsWith('{'))
        return QString();
    return JsonHelper().parse(sResult).value(KEY).toString();
}

QString FolderFailure::title()
{
    return QCoreApplication::translate("FolderFailure", "WendoAgent's folder");
}

QString FolderFailure::text(const QString& sFolder)
{
    return QString("%1\n\n%2")
        .arg(QCoreApplication::translate("FolderFailure",
                                         "WendoAgent cannot use one of its own folders: something that is "
                                         "not a folder stands in its place. Move it away and try again. "
                                         "The folder:"),
             sFolder);
}

void FolderFailure::tell(const QString& sTitle, const QString& sFolder)
{
    writeLog(1, "[FolderFailure][tell] %s cannot be used", qUtf8Printable(sFolder));
    Notifier::instance()->showMessage(sTitle.isEmpty() ? title() : sTitle, text(sFolder), Notifier::OK,
                                      Notifier::PLAIN_TEXT);
}

void FolderFailure::noteRefused(const QString& sFolder)
{
    ++t_nRefused;
    t_sLastRefused = sFolder;
}

FolderFailure::Watch::Watch() : m_nStart(t_nRefused) {}

bool FolderFailure::Watch::seen() const
{
    return t_nRefused != m_nStart;
}

QString FolderFailure::Watch::folder() const
{
    // Gives the thread's latest refused folder, which may come from steps of a nested watch as
    // well.
    return seen() ? t_sLastRefused : QString();
}
