/*
 * Each method locks the one mutex, so a test may set failures and read launched() while another
 * thread launches. The set reasons decide every outcome.
 */
#include "FakeInstallerLauncher.h"

void FakeInstallerLauncher::launch(const QString& sInstallerPath, const HandoffWatch& watch)
{
    QMutexLocker lock(&m_mutex);
    // A failing launch is reported as NOT_OPENED and not recorded, so launched() lists only the
    // installers handed over.
    if (!m_sFailure.isEmpty()) {
        watch.reportOutcome(HandoffWatch::NOT_OPENED, m_sFailure);
        return;
    }
    m_lstLaunched.append(sInstallerPath);
    watch.reportOutcome(HandoffWatch::HANDED_OVER, "taken by the fake launcher");
}

bool FakeInstallerLauncher::saveForDesktop(const QString& sInstallerPath, QString* pSaved, QString* pWhy)
{
    QMutexLocker lock(&m_mutex);
    if (!m_sSaveFailure.isEmpty()) {
        *pWhy = m_sSaveFailure;
        return false;
    }
    *pSaved = sInstallerPath;
    return true;
}

void FakeInstallerLauncher::setSaveFailure(const QString& sWhy)
{
    QMutexLocker lock(&m_mutex);
    m_sSaveFailure = sWhy;
}

void FakeInstallerLauncher::setFailure(const QString& sWhy)
{
    QMutexLocker lock(&m_mutex);
    m_sFailure = sWhy;
}

QStringList FakeInstallerLauncher::launched() const
{
    QMutexLocker lock(&m_mutex);
    return m_lstLaunched;
}
