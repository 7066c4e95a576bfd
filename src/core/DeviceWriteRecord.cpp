#include "DeviceWriteRecord.h"

#include "AgentFolders.h"
#include "DebugLog.h"
#include "WorkFile.h"
#include "platform/NoFollowFile.h"
#include "platform/RunningProcess.h"

#include <QFile>

namespace
{
const qint64 g_nRecordLimit = 8192;
} // namespace

QString DeviceWriteRecord::path()
{
    return AgentFolders::tempPath(QStringLiteral("devicewrite"));
}

QString DeviceWriteRecord::outputPath()
{
    return AgentFolders::tempPath(QStringLiteral("devicewrite.out"));
}

bool DeviceWriteRecord::write(qint64 nPid, const QString& sDrive)
{
    const quint64 nStart = RunningProcess::startTime(nPid);
    if (nStart == 0) {
        writeLog(1, "[DeviceWriteRecord][write] the program %lld has ended already", nPid);
        return false;
    }
    const QByteArray text =
        QByteArray::number(nPid) + '\n' + QByteArray::number(nStart) + '\n' + sDrive.toUtf8() + '\n';
    if (!WorkFile::writeBytes(path(), text)) {
        writeLog(1, "[DeviceWriteRecord][write] %s could not be written", qUtf8Printable(path()));
        return false;
    }
    return true;
}

bool DeviceWriteRecord::read(Entry* pEntry)
{
    QFile file;
    QString sError;
    if (NoFollowFile::openExisting(path(), QIODevice::ReadOnly, &file, &sError) != NoFollowFile::DONE)
        return false;
    const QList<QByteArray> lines = file.read(g_nRecordLimit).split('\n');
    bool bPid = false;
    bool bStart = false;
    Entry entry;
    entry.nPid = lines.value(0).toLongLong(&bPid, 10);
    entry.nStartTime = lines.value(1).toULongLong(&bStart, 10);
    entry.sDrive = QString::fromUtf8(lines.value(2));
    if (!bPid || !bStart || entry.nPid <= 1 || entry.nStartTime == 0 || entry.sDrive.isEmpty()) {
        writeLog(1, "[DeviceWriteRecord][read] %s is no record", qUtf8Printable(path()));
        return false;
    }
    *pEntry = entry;
    return true;
}

void DeviceWriteRecord::remove(qint64 nPid)
{
    Entry entry;
    if (nPid != 0 && read(&entry) && entry.nPid != nPid)
        return;
    // unlink(): a link someone put there goes itself, never what it names.
    QFile::remove(path());
    QFile::remove(outputPath());
}
