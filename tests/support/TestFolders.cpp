#include "TestFolders.h"

#include "core/AgentFolders.h"
#include "core/DebugLog.h"
#include "core/DiskWriteQueue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString TestFolders::s_sDataParent;

namespace
{
// As QTemporaryDir names its folders, below the chosen parent.
QString dataTemplate(const QString& sParent)
{
    const QString sName = QCoreApplication::applicationName().isEmpty() ? QStringLiteral("qt_temp")
                                                                        : QCoreApplication::applicationName();
    return (sParent.isEmpty() ? QDir::tempPath() : sParent) + "/" + sName + "-XXXXXX";
}
} // namespace

void TestFolders::setDataParent(const QString& sParent)
{
    s_sDataParent = sParent;
}

TestFolders::TestFolders(bool bLogOn) : m_dataDir(dataTemplate(s_sDataParent))
{
    AgentFolders::setProgramDir(m_programDir.path());
    AgentFolders::setDataDir(m_dataDir.path());
    QDir().mkpath(tempDir());
    if (bLogOn)
        writeFile(dataPath("msg.ini"), "[DEBUG]\nLOG_LEVEL=2\n");
    DebugLog::init(m_dataDir.path());
}

TestFolders::~TestFolders()
{
    // What the window queued lands before its folder goes.
    DiskWriteQueue::waitIdle(60000);
    DebugLog::shutdown();
}

bool TestFolders::writeFile(const QString& sPath, const QByteArray& content)
{
    // A file the test puts in place: what the window queued earlier lands first, so a queued write or
    // removal of the same file neither undoes it later nor answers for it meanwhile.
    DiskWriteQueue::waitIdle(60000);
    QDir().mkpath(QFileInfo(sPath).absolutePath());
    QFile file(sPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(content) == content.size();
}

QByteArray TestFolders::readFile(const QString& sPath)
{
    // A file as the agent left it: what its window queued for the disk is on it first.
    DiskWriteQueue::waitIdle(60000);
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
