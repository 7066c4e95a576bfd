#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// The ";"-separated work lists and answer copies in the data folder's "/temp": one row per line ending
// "\n", the first field naming the kind of row. Always UTF-8 whatever the locale, and always rewritten
// through a temporary file and a rename so a crash never leaves half a list.
//
// A field may hold any text: "%", ";" and line breaks inside a field are written as %25, %3B, %0A and
// %0D and read back, so a title with a ";" never shifts the fields after it. Plain fields are unchanged.
//
// Written from the window's thread, a list is queued (SafeFile) and read back from the queue until it is
// on the disk.
class WorkFile
{
public:
    using Row = QStringList;

    static QString encodeField(const QString& sField);
    static QString decodeField(const QString& sField);
    static QString joinRow(const Row& fields);
    static Row splitRow(const QString& sLine);

    // The most a work list may hold; a longer file is refused.
    static const qint64 READ_LIMIT = 64 * 1024 * 1024;

    // Rows of the file, empty fields kept, empty lines skipped. A missing file gives false, and so does
    // anything but a regular file (also behind a link): a FIFO or a folder, at once.
    static bool readRows(const QString& sPath, QList<Row>* pRows);
    static bool writeRows(const QString& sPath, const QList<Row>& rows);
    // As writeRows, for a step that goes on only once the list is written (SafeFile::writeThen).
    static void writeRowsThen(const QString& sPath, const QList<Row>& rows, QObject* pReceiver,
                              const std::function<void(bool bWritten, bool bDiskFull)>& done);
    static bool appendRow(const QString& sPath, const Row& fields);
    // Removes the first row and hands it back; false when the file is missing, empty or not rewritable.
    static bool takeFirstRow(const QString& sPath, Row* pFirst);

    static bool readText(const QString& sPath, QString* pText);
    static bool readBytes(const QString& sPath, QByteArray* pBytes);
    // A write of the list waits in the window's queue: the file on the disk is not yet what readers see.
    static bool isQueued(const QString& sPath);
    static bool writeText(const QString& sPath, const QString& sText);
    static bool writeBytes(const QString& sPath, const QByteArray& bytes);
    // Whether the list stands, once the writes queued for it are made (SafeFile::exists).
    static bool exists(const QString& sPath);
    // Removes the list, in order with its writes (SafeFile::remove); true also when none stood there.
    static bool remove(const QString& sPath);
};
