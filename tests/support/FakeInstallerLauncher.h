#pragma once

#include "platform/InstallerLauncher.h"

#include <QMutex>
#include <QStringList>

// Records the installers it is asked to open instead of opening them; refuses with the given reason
// when told to. Answers from the event loop, as the desktop does. Its installers are Debian packages,
// as on the desktop. It saves an installer for the desktop by leaving it where it is, or fails to when
// told to.
class FakeInstallerLauncher : public InstallerLauncher
{
public:
    QString installerSuffix() const override { return ".deb"; }
    bool saveForDesktop(const QString& sInstallerPath, QString* pSaved, QString* pWhy) override;
    void launch(const QString& sInstallerPath, const HandoffWatch& watch) override;

    // A non-empty reason makes every later launch fail with it.
    void setFailure(const QString& sWhy);
    // A non-empty reason makes every later save fail with it.
    void setSaveFailure(const QString& sWhy);
    QStringList launched() const;

private:
    mutable QMutex m_mutex;
    QStringList m_lstLaunched;
    QString m_sFailure;
    QString m_sSaveFailure;
};
