#include "SilentDesktopTools.h"

#include "TestFolders.h"

#include <QFile>

SilentDesktopTools::SilentDesktopTools(const QStringList& lstPrograms) : m_oldPath(qgetenv("PATH"))
{
    if (!m_dir.isValid())
        return;
    for (const QString& sProgram : lstPrograms) {
        const QByteArray pidFile = pidPath(sProgram).toUtf8();
        const QByteArray script = "#!/bin/sh\necho $$ > '" + pidFile + ".tmp' && /bin/mv '" + pidFile +
                                  ".tmp' '" + pidFile + "'\nexec /bin/sleep 100000\n";
        const QString sPath = m_dir.filePath("bin/" + sProgram);
        if (!TestFolders::writeFile(sPath, script) ||
            !QFile::setPermissions(sPath,
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            return;
    }
    m_bValid = qputenv("PATH", QFile::encodeName(m_dir.filePath("bin")) + ":" + m_oldPath);
}

SilentDesktopTools::~SilentDesktopTools()
{
    qputenv("PATH", m_oldPath);
}

QString SilentDesktopTools::pidPath(const QString& sProgram) const
{
    return m_dir.filePath(sProgram + ".pid");
}

qint64 SilentDesktopTools::pid(const QString& sProgram) const
{
    return TestFolders::readFile(pidPath(sProgram)).trimmed().toLongLong();
}

bool SilentDesktopTools::isRunning(const QString& sProgram) const
{
    const qint64 nPid = pid(sProgram);
    if (nPid <= 0)
        return false;
    const QByteArray stat = TestFolders::readFile(QString("/proc/%1/stat").arg(nPid));
    const int nClose = stat.lastIndexOf(')');
    // Its own sleep, not a later process that was given the same id.
    return nClose > 0 && stat.mid(nClose + 2, 1) != "Z" &&
           TestFolders::readFile(QString("/proc/%1/cmdline").arg(nPid)).contains("100000");
}
