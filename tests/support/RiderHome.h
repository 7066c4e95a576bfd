#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

// A home folder of the test's own in place of the rider's for as long as it lives: HOME points at a
// fresh folder, and the desktop's own folder settings (XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME and
// the agent's kept copies of them, WENDO_DESKTOP_*) are unset, so the desktop's tools find everything
// below it. What was there comes back at the end. Nothing the agent saves for the rider (its own package in
// the download folder) reaches the real home.
class RiderHome
{
public:
    RiderHome();
    ~RiderHome();
    RiderHome(const RiderHome&) = delete;
    RiderHome& operator=(const RiderHome&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& sRelative) const { return m_dir.filePath(sRelative); }
    // The usual download folder, ~/Downloads.
    QString downloads() const { return filePath("Downloads"); }
    // Names sRelative (below the home folder) the download folder in the desktop's user folder settings
    // (~/.config/user-dirs.dirs), as the desktop's settings do.
    bool setDownloadFolder(const QString& sRelative) const;

private:
    QTemporaryDir m_dir;
    QList<QPair<QByteArray, QByteArray>> m_lstSaved; // name, value ("" with no value: unset)
    QList<QByteArray> m_lstWasSet;
};
