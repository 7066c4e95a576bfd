#pragma once

#include <QString>

// A folder that takes new entries but gives none up while the fixture holds it (the file system's
// append-only attribute, set with chattr): an entry renamed into it cannot be renamed out again, root
// included. How a test makes the undo of a rename fail. The attribute is always taken off again by the
// destructor, so the temporary folders can go.
class AppendOnlyFolder
{
public:
    explicit AppendOnlyFolder(const QString& sPath);
    ~AppendOnlyFolder();
    AppendOnlyFolder(const AppendOnlyFolder&) = delete;
    AppendOnlyFolder& operator=(const AppendOnlyFolder&) = delete;

    // False when the file system or the user cannot set the attribute; why() says why.
    bool isLocked() const { return m_bLocked; }
    QString why() const { return m_sWhy; }

private:
    QString m_sPath;
    bool m_bLocked = false;
    QString m_sWhy;
};
