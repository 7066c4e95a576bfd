/*
 * Replaces the home and desktop folder variables with a temporary folder while the object lives:
 * the constructor saves and unsets each name, then sets HOME, and the destructor restores each
 * saved value or unsets it again.
 */
#include "RiderHome.h"

#include "TestFolders.h"

#include <QFile>

namespace
{
const QList<QByteArray> NAMES = {"HOME",
                                 "XDG_CONFIG_HOME",
                                 "XDG_DATA_HOME",
                                 "XDG_CACHE_HOME",
                                 "WENDO_DESKTOP_XDG_CONFIG_HOME",
                                 "WENDO_DESKTOP_XDG_DATA_HOME",
                                 "WENDO_DESKTOP_XDG_CACHE_HOME"};
} // namespace

RiderHome::RiderHome()
{
    for (const QByteArray& name : NAMES) {
        // Whether a name was set is kept apart from its value, because qgetenv gives an empty
        // value for an unset name too.
        if (qEnvironmentVariableIsSet(name.constData()))
            m_lstWasSet.append(name);
        m_lstSaved.append({name, qgetenv(name.constData())});
        qunsetenv(name.constData());
    }
    qputenv("HOME", QFile::encodeName(m_dir.path()));
}

RiderHome::~RiderHome()
{
    for (const auto& saved : m_lstSaved) {
        if (m_lstWasSet.contains(saved.first))
            qputenv(saved.first.constData(), saved.second);
        else
            qunsetenv(saved.first.constData());
    }
}

bool RiderHome::setDownloadFolder(const QString& sRelative) const
{
    return TestFolders::writeFile(filePath(".config/user-dirs.dirs"),
                                  "XDG_DOWNLOAD_DIR=\"$HOME/" + sRelative.toUtf8() + "\"\n");
}
