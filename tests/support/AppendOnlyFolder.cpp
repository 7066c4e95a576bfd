/*
 * Sets the append-only attribute with chattr +a on construction and, only if that worked, clears
 * it on destruction, warning when it cannot.
 */
#include "AppendOnlyFolder.h"

#include "SystemTools.h"

AppendOnlyFolder::AppendOnlyFolder(const QString& sPath) : m_sPath(sPath)
{
    m_bLocked = SystemTools::run("chattr", {"+a", m_sPath}, &m_sWhy);
}

AppendOnlyFolder::~AppendOnlyFolder()
{
    QString sWhy;
    if (m_bLocked && !SystemTools::run("chattr", {"-a", m_sPath}, &sWhy))
        qWarning("cannot take the append-only attribute off %s: %s", qUtf8Printable(m_sPath),
                 qUtf8Printable(sWhy));
}
