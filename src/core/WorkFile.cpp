/*
 * Reads and writes the work lists as whole files. Each field is escaped, fields are joined with
 * ";", rows end with "\n", and the UTF-8 text goes to SafeFile, which replaces the file or queues
 * the write. Reading first asks DiskWriteQueue::pending, so a queued list is read as it will be,
 * and only then reads the disk with READ_LIMIT. appendRow and takeFirstRow read the whole list,
 * change it and write all of it back.
 */
#include "WorkFile.h"

#include "DiskWriteQueue.h"
#include "SafeFile.h"
#include "platform/DeviceFileReader.h"

// Each character is handled alone, so the order of the cases does not matter. For example "a;b%"
// becomes "a%3Bb%25". A literal "%3B" in the text is written "%253B", so it reads back as "%3B"
// and not as ";".
QString WorkFile::encodeField(const QString& sField)
{
    QString sOut;
    sOut.reserve(sField.size());
    for (const QChar c : sField) {
        switch (c.unicode()) {
        case '%':
            sOut += QLatin1String("%25");
            break;
        case ';':
            sOut += QLatin1String("%3B");
            break;
        case '\n':
            sOut += QLatin1String("%0A");
            break;
        case '\r':
            sOut += QLatin1String("%0D");
            break;
        default:
            sOut += c;
        }
    }
    return sOut;
}

// Scans left to right and compares the three characters at each position, which gives fewer than
// three near the end, so no match there. A recognised code adds one character and skips the other
// two. For example "%253B" gives "%" at 0, then "3B" is copied, so the result is "%3B". An unknown
// code such as "%41" is copied unchanged.
QString WorkFile::decodeField(const QString& sField)
{
    if (!sField.contains('%'))
        return sField;
    QString sOut;
    sOut.reserve(sField.size());
    for (int i = 0; i < sField.size(); ++i) {
        const QStringRef code = sField.midRef(i, 3);
        if (code == QLatin1String("%25")) {
            sOut += '%';
        } else if (code.compare(QLatin1String("%3B"), Qt::CaseInsensitive) == 0) {
            sOut += ';';
        } else if (code.compare(QLatin1String("%0A"), Qt::CaseInsensitive) == 0) {
            sOut += '\n';
        } else if (code.compare(QLatin1String("%0D"), Qt::CaseInsensitive) == 0) {
            sOut += '\r';
        } else {
            sOut += sField.at(i);
            continue;
        }
        i += 2;
    }
    return sOut;
}

// An empty row and a row of one empty field both give "", a line readRows skips.
QString WorkFile::joinRow(const Row& fields)
{
    QStringList encoded;
    encoded.reserve(fields.size());
    for (const QString& sField : fields)
        encoded.append(encodeField(sField));
    return encoded.join(';');
}

// The line is split on raw ";" before decoding, so an encoded %3B stays inside its field. "a;;b"
// gives three fields, and a trailing ";" gives a trailing empty field.
WorkFile::Row WorkFile::splitRow(const QString& sLine)
{
    Row fields = sLine.split(';', Qt::KeepEmptyParts);
    for (QString& sField : fields)
        sField = decodeField(sField);
    return fields;
}

// Only a regular file (also behind a link) of a work list's size is read: a FIFO left under a work list's
// name is refused at once instead of keeping the reader waiting. A list the window queued for writing is
// read as it will be: a later step never sees the list it replaces.
bool WorkFile::readBytes(const QString& sPath, QByteArray* pBytes)
{
    switch (DiskWriteQueue::pending(sPath, pBytes)) {
    case DiskWriteQueue::CONTENT:
        return true;
    case DiskWriteQueue::REMOVED:
        return false;
    case DiskWriteQueue::UNKNOWN:
        // Only a worker waits for the disk; the window reads what stands.
        if (!DiskWriteQueue::takesThisThread())
            DiskWriteQueue::waitFor(sPath);
        break;
    case DiskWriteQueue::NONE:
        break;
    }
    // Any result but READ_OK, including a file over READ_LIMIT, gives false.
    return DeviceFileReader::readFile(sPath, READ_LIMIT, pBytes) == DeviceFileReader::READ_OK;
}

bool WorkFile::readText(const QString& sPath, QString* pText)
{
    QByteArray bytes;
    if (!readBytes(sPath, &bytes))
        return false;
    *pText = QString::fromUtf8(bytes);
    return true;
}

bool WorkFile::isQueued(const QString& sPath)
{
    // Any pending state but NONE counts, a queued removal included.
    return DiskWriteQueue::pending(sPath) != DiskWriteQueue::NONE;
}

bool WorkFile::writeBytes(const QString& sPath, const QByteArray& bytes)
{
    return SafeFile::write(sPath, bytes);
}

bool WorkFile::exists(const QString& sPath)
{
    return SafeFile::exists(sPath);
}

bool WorkFile::remove(const QString& sPath)
{
    return SafeFile::remove(sPath);
}

bool WorkFile::writeText(const QString& sPath, const QString& sText)
{
    return writeBytes(sPath, sText.toUtf8());
}

bool WorkFile::readRows(const QString& sPath, QList<Row>* pRows)
{
    QString sText;
    if (!readText(sPath, &sText))
        return false;
    pRows->clear();
    // Encoded fields hold no raw line breaks, so each line is one row. A "\r" left by a CRLF
    // ending is chopped, and the empty piece after the final "\n" is skipped.
    const QStringList lines = sText.split('\n');
    for (QString sLine : lines) {
        if (sLine.endsWith('\r'))
            sLine.chop(1);
        if (!sLine.isEmpty())
            pRows->append(splitRow(sLine));
    }
    return true;
}

// Every row, the last included, ends in "\n". An empty list writes an empty file, which still
// exists.
bool WorkFile::writeRows(const QString& sPath, const QList<Row>& rows)
{
    QString sText;
    for (const Row& row : rows)
        sText += joinRow(row) + '\n';
    return writeText(sPath, sText);
}

void WorkFile::writeRowsThen(const QString& sPath, const QList<Row>& rows, QObject* pReceiver,
                             const std::function<void(bool bWritten, bool bDiskFull)>& done)
{
    QString sText;
    for (const Row& row : rows)
        sText += joinRow(row) + '\n';
    SafeFile::writeThen(sPath, sText.toUtf8(), pReceiver, done);
}

// A missing list (as exists() answers, queue included) starts empty. A list that stands but cannot
// be read gives false without any write.
bool WorkFile::appendRow(const QString& sPath, const Row& fields)
{
    QList<Row> rows;
    if (exists(sPath) && !readRows(sPath, &rows))
        return false;
    rows.append(fields);
    return writeRows(sPath, rows);
}

// *pFirst is set before the rewrite, so when writeRows fails it already holds a row the file still
// has.
bool WorkFile::takeFirstRow(const QString& sPath, Row* pFirst)
{
    QList<Row> rows;
    if (!readRows(sPath, &rows) || rows.isEmpty())
        return false;
    *pFirst = rows.takeFirst();
    return writeRows(sPath, rows);
}
