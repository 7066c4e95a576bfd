#pragma once

#include <QByteArray>
#include <QString>

// The name the agent gives an entry it renames out of its way (NoFollowFile::setAside): "<name>.aside-",
// the UTC time of the rename to the microsecond ("20261213T044645.123456"), "-" and six random letters or
// digits. The time tells a person when it happened, and tells a later start which entries are the newest
// whatever was done to them since (a file added inside a folder changes the folder's times, never its
// name). Only names of exactly this shape are the agent's.
class AsideName
{
public:
    // A new name for the entry at path (its full path), stamped with the time now.
    static QByteArray make(const QByteArray& path);
    // Whether sName (a file name) is such a name of sOf (a file name); *pStamp (may be null) receives its
    // time, as text that sorts as the times do.
    static bool parse(const QString& sName, const QString& sOf, QString* pStamp);
};
