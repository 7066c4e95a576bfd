#include "AgentSettings.h"

#include "AgentFolders.h"
#include "DebugLog.h"
#include "DiskWriteQueue.h"
#include "IniText.h"
#include "Notifier.h"
#include "SafeFile.h"
#include "platform/LeftoverSweep.h"
#include "platform/NoFollowFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>

namespace
{
// The settings library opens its file by name and waits there for ever on a FIFO: it only gets to read a
// regular file (also behind a link), or nothing (a file made later is then read). Anything else reads as
// no settings at all (nullptr).
QSettings* openIni(const QString& sPath)
{
    if (NoFollowFile::kindOf(sPath) == NoFollowFile::OTHER)
        return nullptr;
    QSettings* pSettings = new QSettings(sPath, QSettings::IniFormat);
    pSettings->setIniCodec("UTF-8");
    return pSettings;
}

// Changes not yet saved, per settings file, as "group/key" -> text; shared by every object and thread.
struct WaitingChanges {
    QMutex mutex;
    QHash<QString, QMap<QString, QString>> byFile;
};

WaitingChanges& waiting()
{
    static WaitingChanges changes;
    return changes;
}

QString fullKey(const QString& sGroup, const QString& sKey)
{
    return sGroup.isEmpty() ? sKey : sGroup + '/' + sKey;
}

// True from a failed save until the next good one: the user is told once per such stretch.
std::atomic<bool> g_bSaveFailing{false};
// Good saves so far: an object that read the file before the last one reads it again.
std::atomic<unsigned> g_nSaves{0};
} // namespace

AgentSettings::AgentSettings()
    : m_sSettingsPath(QString("%1/%2").arg(AgentFolders::dataDir(), "settings.ini")),
      m_sDefSettingsPath(QString("%1/%2").arg(AgentFolders::programDir(), "defsettings.ini")),
      m_pUser(openIni(m_sSettingsPath)), m_pDefaults(openIni(m_sDefSettingsPath)), m_nSavesSeen(g_nSaves)
{
}

AgentSettings::~AgentSettings()
{
    if (m_bWritten)
        sync();
    delete m_pUser;
    m_pUser = nullptr;
    delete m_pDefaults;
    m_pDefaults = nullptr;
}

QString AgentSettings::read(QSettings* pSettings, const QString& sGroup, const QString& sKey)
{
    if (!pSettings)
        return QString();
    pSettings->beginGroup(sGroup);
    const QString sValue = pSettings->value(sKey).toString();
    pSettings->endGroup();
    return sValue;
}

bool AgentSettings::textToBool(const QString& sValue)
{
    if (sValue.isEmpty())
        return false;
    return sValue.compare("0") != 0 && sValue.compare("false", Qt::CaseInsensitive) != 0;
}

int AgentSettings::textToInt(const QString& sValue)
{
    bool bOk = false;
    const int nValue = sValue.trimmed().toInt(&bOk, 10);
    return bOk ? nValue : 0;
}

QString AgentSettings::getString(const QString& sGroup, const QString& sKey) const
{
    {
        QMutexLocker lock(&waiting().mutex);
        const auto file = waiting().byFile.constFind(m_sSettingsPath);
        if (file != waiting().byFile.constEnd()) {
            const auto value = file->constFind(fullKey(sGroup, sKey));
            if (value != file->constEnd())
                return *value;
        }
    }
    return read(user(), sGroup, sKey);
}

int AgentSettings::getInt(const QString& sGroup, const QString& sKey) const
{
    return textToInt(getString(sGroup, sKey));
}

bool AgentSettings::getBool(const QString& sGroup, const QString& sKey) const
{
    return textToBool(getString(sGroup, sKey));
}

void AgentSettings::setValue(const QString& sGroup, const QString& sKey, const QString& sValue)
{
    QMutexLocker lock(&waiting().mutex);
    waiting().byFile[m_sSettingsPath].insert(fullKey(sGroup, sKey), sValue);
    m_bWritten = true;
}

QString AgentSettings::defString(const QString& sGroup, const QString& sKey) const
{
    return read(m_pDefaults, sGroup, sKey);
}

int AgentSettings::defInt(const QString& sGroup, const QString& sKey) const
{
    return textToInt(defString(sGroup, sKey));
}

bool AgentSettings::defBool(const QString& sGroup, const QString& sKey) const
{
    return textToBool(defString(sGroup, sKey));
}

bool AgentSettings::isValidDeviceGroup(const QString& sUUID)
{
    // The agent's own groups are never a device's, whatever the device reports.
    static const QStringList RESERVED = {"SETTING", "LOGIN", "SYNC",  "AGENT",
                                         "URL",     "Proxy", "DEBUG", "General"};
    return !sUUID.trimmed().isEmpty() && !sUUID.contains('/') && !sUUID.contains('\\') &&
           !sUUID.contains("..") && !RESERVED.contains(sUUID, Qt::CaseInsensitive);
}

bool AgentSettings::setDeviceValue(const QString& sUUID, const QString& sKey, const QString& sValue)
{
    if (!isValidDeviceGroup(sUUID))
        return false;
    setValue(sUUID, sKey, sValue);
    return true;
}

QString AgentSettings::getDeviceString(const QString& sUUID, const QString& sKey) const
{
    return isValidDeviceGroup(sUUID) ? getString(sUUID, sKey) : QString();
}

bool AgentSettings::sync()
{
    if (DiskWriteQueue::takesThisThread()) {
        // The changes stay in the shared list, so every reader sees them, until the queued save has them on
        // the disk.
        const QString sPath = m_sSettingsPath;
        DiskWriteQueue::write(
            sPath,
            [sPath](QString*) {
                QString sError;
                reportSave(save(sPath, &sError), sError);
                return true;
            },
            nullptr);
        m_bWritten = false;
        return true;
    }
    DiskWriteQueue::waitFor(m_sSettingsPath);
    QString sError;
    const bool bSaved = save(m_sSettingsPath, &sError);
    reportSave(bSaved, sError);
    return bSaved;
}

void AgentSettings::syncThen(const std::function<void(bool bSaved)>& done)
{
    if (!DiskWriteQueue::takesThisThread()) {
        done(sync());
        return;
    }
    const QString sPath = m_sSettingsPath;
    m_bWritten = false;
    DiskWriteQueue::write(
        sPath,
        [sPath, done](QString*) {
            QString sError;
            const bool bSaved = save(sPath, &sError);
            reportSave(bSaved, sError);
            QCoreApplication* pApp = QCoreApplication::instance();
            if (pApp)
                QMetaObject::invokeMethod(
                    pApp, [done, bSaved] { done(bSaved); }, Qt::QueuedConnection);
            return true;
        },
        nullptr);
}

// The whole file is written anew from what the settings library reads now plus the waiting changes,
// so keys written by others since are kept. One save at a time; the shared list is locked only while it is
// read and cleared, never while the disk writes, so a reader never waits for the disk.
bool AgentSettings::save(const QString& sPath, QString* pError)
{
    static QMutex s_saving;
    QMutexLocker saving(&s_saving);
    QMap<QString, QString> changes;
    {
        QMutexLocker lock(&waiting().mutex);
        changes = waiting().byFile.value(sPath);
    }
    if (changes.isEmpty())
        return true;
    IniText::Values values;
    if (!readSaved(sPath, &values, pError))
        return false;
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        values.insert(it.key(), it.value());
    const QString sFolder = QFileInfo(sPath).absolutePath();
    if (!QFileInfo(sFolder).isDir() && !AgentFolders::makePrivateDir(sFolder)) {
        *pError = "the data folder cannot be created";
        return false;
    }
    if (!SafeFile::writePrivate(sPath, IniText::write(values), pError))
        return false;
    ++g_nSaves;
    QMutexLocker lock(&waiting().mutex);
    // A key set again while the file was written keeps waiting with its newer value.
    QMap<QString, QString>& stillWaiting = waiting().byFile[sPath];
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) {
        if (stillWaiting.value(it.key()) == it.value())
            stillWaiting.remove(it.key());
    }
    if (stillWaiting.isEmpty())
        waiting().byFile.remove(sPath);
    return true;
}

// The saved settings read anew before a save, so keys written by others since are kept. What holds no
// settings (a FIFO, a folder, a link to neither) is set aside first: the save then takes the name.
bool AgentSettings::readSaved(const QString& sPath, IniText::Values* pValues, QString* pError)
{
    const NoFollowFile::Kind kind = NoFollowFile::kindOf(sPath);
    if (kind == NoFollowFile::OTHER && !setAside(sPath, pError))
        return false;
    // A file that exists but cannot be read would read as empty: writing it anew would drop every key.
    const std::unique_ptr<QSettings> pSaved(openIni(sPath));
    if (!pSaved || (kind == NoFollowFile::REGULAR && pSaved->status() == QSettings::AccessError)) {
        *pError = "the settings file cannot be read";
        return false;
    }
    for (const QString& sKey : pSaved->allKeys())
        pValues->insert(sKey, pSaved->value(sKey));
    return true;
}

// This object's view of the file is read again once a save (of any object, on any thread) replaced it.
QSettings* AgentSettings::user() const
{
    const unsigned nSaves = g_nSaves;
    if (nSaves != m_nSavesSeen) {
        m_nSavesSeen = nSaves;
        delete m_pUser;
        m_pUser = openIni(m_sSettingsPath);
    }
    return m_pUser;
}

bool AgentSettings::setAside(const QString& sPath, QString* pError)
{
    QString sAside;
    if (NoFollowFile::setAside(sPath, &sAside, pError) != NoFollowFile::DONE) {
        writeLog(1, "[AgentSettings][setAside] %s holds no settings and cannot be set aside: %s",
                 qUtf8Printable(sPath), qUtf8Printable(*pError));
        return false;
    }
    writeLog(1, "[AgentSettings][setAside] %s holds no settings (no regular file), set aside as %s",
             qUtf8Printable(sPath), qUtf8Printable(sAside));
    // Whatever keeps standing there (a FIFO someone makes again at every start) leaves only a few.
    QStringList lstRemoved;
    LeftoverSweep::keepNewestAsides(sPath, LeftoverSweep::ASIDE_KEEP, &lstRemoved);
    if (!lstRemoved.isEmpty())
        writeLog(1, "[AgentSettings][setAside] older set-aside entries removed: %d (the first %s)",
                 lstRemoved.size(), qUtf8Printable(lstRemoved.first()));
    return true;
}

bool AgentSettings::setAsideUnreadable()
{
    const QString sPath = QString("%1/%2").arg(AgentFolders::dataDir(), "settings.ini");
    QString sError;
    return NoFollowFile::kindOf(sPath) != NoFollowFile::OTHER || setAside(sPath, &sError);
}

void AgentSettings::reportSave(bool bSaved, const QString& sError)
{
    if (bSaved) {
        if (g_bSaveFailing.exchange(false))
            writeLog(1, "[AgentSettings][sync] settings.ini saved again");
        return;
    }
    writeLog(1, "[AgentSettings][sync] settings.ini not saved, the old file is kept: %s",
             qUtf8Printable(sError));
    if (!g_bSaveFailing.exchange(true))
        tellSaveFailed();
}

// Settings are saved from worker threads too; the notice is shown by the application's own thread.
void AgentSettings::tellSaveFailed()
{
    const QString sTitle = QCoreApplication::translate("AgentSettings", "Settings");
    const QString sText = QCoreApplication::translate(
        "AgentSettings", "Your settings could not be saved, the disk may be full. The settings saved before "
                         "are kept.");
    const auto tell = [sTitle, sText] { Notifier::instance()->showBalloon(sTitle, sText); };
    QCoreApplication* pApp = QCoreApplication::instance();
    if (!pApp || QThread::currentThread() == pApp->thread())
        tell();
    else
        QMetaObject::invokeMethod(pApp, tell, Qt::QueuedConnection);
}

void AgentSettings::protectFile(const QString& sPath)
{
    // A link under the name is not ours: its target keeps its mode (the next save replaces the link).
    const QFileInfo info(sPath);
    if (info.exists() && !info.isSymLink())
        QFile::setPermissions(sPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
