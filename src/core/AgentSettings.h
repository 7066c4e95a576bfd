#pragma once

#include "IniText.h"

#include <QString>

#include <functional>

class QSettings;

// The user's "settings.ini" in the data folder paired with the read-only "defsettings.ini" in the
// program folder. Built on the stack where a value is needed; every value is text; an absent value reads
// as "", 0 or false. Changes reach the disk at the latest when the object is destroyed.
//
// The settings library only reads "settings.ini" and "defsettings.ini", and only when a regular file
// (perhaps behind a link) stands there; anything else (a FIFO, a folder) reads as no settings, so reading
// never waits. Changes wait in a list shared by the whole process
// (so every object sees them at once) and are saved by our own writer in the library's INI form: the
// file is replaced whole or not at all, private to its owner. A save that fails (a full disk) keeps the
// old file and the waiting changes, is logged, and is told to the user once until a save succeeds.
class AgentSettings
{
public:
    AgentSettings();
    ~AgentSettings();
    AgentSettings(const AgentSettings&) = delete;
    AgentSettings& operator=(const AgentSettings&) = delete;

    QString getString(const QString& sGroup, const QString& sKey) const;
    int getInt(const QString& sGroup, const QString& sKey) const;
    bool getBool(const QString& sGroup, const QString& sKey) const;
    void setValue(const QString& sGroup, const QString& sKey, const QString& sValue);

    QString defString(const QString& sGroup, const QString& sKey) const;
    int defInt(const QString& sGroup, const QString& sKey) const;
    bool defBool(const QString& sGroup, const QString& sKey) const;

    // A device's group is named by the UUID the device reports. A UUID that is empty or could name a
    // nested group or a path ("/", "\", "..") is refused, so a bad device never writes top-level keys.
    static bool isValidDeviceGroup(const QString& sUUID);
    bool setDeviceValue(const QString& sUUID, const QString& sKey, const QString& sValue);
    QString getDeviceString(const QString& sUUID, const QString& sKey) const;

    // Saves the waiting changes now; false when the file could not be replaced (the old one is kept).
    // The file is private to its owner: it holds the scrambled password. On the window's thread the save is
    // queued (DiskWriteQueue) and true comes back at once; the changes are read from the waiting list until
    // the file has them, and a failed save is told as any failed save is.
    bool sync();
    // Saves as sync() does and hands whether the file took the changes to done, on this thread: at once,
    // or on the window's thread once its queued save is made. For an action whose own box tells the save.
    void syncThen(const std::function<void(bool bSaved)>& done);

    // The saved settings as the settings library reads them (changes not yet saved are not in it); for
    // reading only, writing through it would bypass the whole-or-nothing save. nullptr when no regular
    // file stands at the settings' path.
    QSettings* user() const;
    QString settingsPath() const { return m_sSettingsPath; }
    QString defSettingsPath() const { return m_sDefSettingsPath; }

    static bool textToBool(const QString& sValue);
    static int textToInt(const QString& sValue);
    // Restricts the user file to owner read/write; used after each write and after the start-up copy.
    static void protectFile(const QString& sPath);
    // At start: what stands at "settings.ini" but holds no settings (a FIFO, a folder, a device, a link to
    // none of them or to nothing) is renamed aside, logged, so the agent starts with its defaults and
    // nothing the user put there is lost. A link to a regular file is kept: it is read, and the first save
    // puts a file of the agent's own in its place, leaving the link's target as it was. False when
    // something stands there that could not be set aside. Only the newest few set-aside entries are kept
    // (LeftoverSweep::ASIDE_KEEP), so something that keeps standing there cannot pile them up.
    static bool setAsideUnreadable();

private:
    static QString read(QSettings* pSettings, const QString& sGroup, const QString& sKey);
    static bool save(const QString& sPath, QString* pError);
    static bool readSaved(const QString& sPath, IniText::Values* pValues, QString* pError);
    static bool setAside(const QString& sPath, QString* pError);
    static void reportSave(bool bSaved, const QString& sError);
    static void tellSaveFailed();

    QString m_sSettingsPath;
    QString m_sDefSettingsPath;
    mutable QSettings* m_pUser;
    QSettings* m_pDefaults;
    // The good saves counted when m_pUser was read (user()).
    mutable unsigned m_nSavesSeen;
    bool m_bWritten = false;
};
