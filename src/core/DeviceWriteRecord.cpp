#include "DeviceWriteRecord.h"

#include "AgentFolders.h"
#include "DebugLog.h"
#include "DiskWriteQueue.h"
#include "SafeFile.h"
#include "WorkFile.h"
#include "platform/ArchiveTool.h"
#include "platform/HeldInhibitor.h"
#include "platform/NoFollowFile.h"
#include "platform/Platform.h"
#include "platform/RunningProcess.h"

#include <QFile>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QUrl>

namespace
{
const qint64 g_nRecordLimit = 8192;
// The first line: a record without it (an older agent's) names too little to be trusted.
const QByteArray g_header = "wendo-devicewrite 2";
const QByteArray g_unfinishedHeader = "wendo-unfinishedupdates 1";
// Devices whose update did not finish that are kept: a rider has a few; older marks give way.
const int g_nUnfinishedLimit = 16;

QMutex g_ownMutex;
QSet<qint64> g_ownWrites;

QByteArray field(const char* szKey, const QString& sValue)
{
    // Encoded: a drive or a text with a line break in it cannot end its line early.
    return QByteArray(szKey) + '=' + QUrl::toPercentEncoding(sValue) + '\n';
}

QMap<QByteArray, QString> fields(const QList<QByteArray>& lines)
{
    QMap<QByteArray, QString> map;
    for (const QByteArray& line : lines) {
        const int nEquals = line.indexOf('=');
        if (nEquals > 0)
            map.insert(line.left(nEquals), QUrl::fromPercentEncoding(line.mid(nEquals + 1)));
    }
    return map;
}

// The unpack's command line: the program (a script's interpreter may come first) and ArchiveTool's
// extraction arguments to the drive, whatever the archive.
bool isUnpackTo(const QStringList& lstArgs, const QString& sProgram, const QString& sDrive)
{
    const QStringList lstExpected = ArchiveTool::extractArgs(QString(), sDrive);
    const int nProgram = lstArgs.size() - lstExpected.size() - 1;
    if (nProgram < 0 || lstArgs.at(nProgram) != sProgram)
        return false;
    for (int n = 0; n < lstExpected.size(); ++n) {
        // The archive (left empty above) may be any.
        const QString& sExpected = lstExpected.at(n);
        if (!sExpected.isEmpty() && lstArgs.at(nProgram + 1 + n) != sExpected)
            return false;
    }
    return true;
}
} // namespace

QString DeviceWriteRecord::path()
{
    return AgentFolders::tempPath(QStringLiteral("devicewrite"));
}

QString DeviceWriteRecord::outputPath()
{
    return AgentFolders::tempPath(QStringLiteral("devicewrite.out"));
}

bool DeviceWriteRecord::write(qint64 nPid, const QString& sDrive, const QString& sDevice)
{
    const quint64 nStart = RunningProcess::startTime(nPid);
    if (nStart == 0) {
        writeLog(1, "[DeviceWriteRecord][write] the program %lld has ended already", nPid);
        return false;
    }
    const QByteArray text =
        g_header + '\n' + "pid=" + QByteArray::number(nPid) + '\n' + "start=" + QByteArray::number(nStart) +
        '\n' + field("boot", RunningProcess::bootId()) + field("drive", sDrive) + field("device", sDevice) +
        field("program", Platform::archiveProgram(AgentFolders::programDir())) +
        field("why", HeldInhibitor::why());
    if (!WorkFile::writeBytes(path(), text)) {
        writeLog(1, "[DeviceWriteRecord][write] %s could not be written", qUtf8Printable(path()));
        return false;
    }
    return true;
}

// A record the window queued is read as it will stand.
bool DeviceWriteRecord::read(Entry* pEntry)
{
    QByteArray bytes;
    switch (DiskWriteQueue::pending(path(), &bytes)) {
    case DiskWriteQueue::CONTENT:
        bytes.truncate(int(g_nRecordLimit));
        break;
    case DiskWriteQueue::REMOVED:
        return false;
    case DiskWriteQueue::UNKNOWN:
    case DiskWriteQueue::NONE: {
        QFile file;
        QString sError;
        if (NoFollowFile::openExisting(path(), QIODevice::ReadOnly, &file, &sError) != NoFollowFile::DONE)
            return false;
        bytes = file.read(g_nRecordLimit);
        break;
    }
    }
    const QList<QByteArray> lines = bytes.split('\n');
    const QMap<QByteArray, QString> map = fields(lines.mid(1));
    bool bPid = false;
    bool bStart = false;
    Entry entry;
    entry.nPid = map.value("pid").toLongLong(&bPid, 10);
    entry.nStartTime = map.value("start").toULongLong(&bStart, 10);
    entry.bootId = map.value("boot").toLatin1();
    entry.sDrive = map.value("drive");
    entry.sDevice = map.value("device");
    entry.sProgram = map.value("program");
    entry.sWhy = map.value("why");
    if (lines.value(0) != g_header || !bPid || !bStart || entry.nPid <= 1 || entry.nStartTime == 0 ||
        entry.bootId.isEmpty() || entry.sDrive.isEmpty() || entry.sProgram.isEmpty()) {
        writeLog(1, "[DeviceWriteRecord][read] %s is no record of this agent's", qUtf8Printable(path()));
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
    // unlink(): a link someone put there goes itself, never what it names. The record goes in order with its
    // write; the output is the unpacker's own file, which the next unpacker makes anew, so it goes at once.
    SafeFile::remove(path());
    QFile::remove(outputPath());
}

void DeviceWriteRecord::noteOwn(qint64 nPid, bool bOwn)
{
    const QMutexLocker lock(&g_ownMutex);
    if (bOwn)
        g_ownWrites.insert(nPid);
    else
        g_ownWrites.remove(nPid);
}

bool DeviceWriteRecord::isOwn(qint64 nPid)
{
    const QMutexLocker lock(&g_ownMutex);
    return g_ownWrites.contains(nPid);
}

bool DeviceWriteRecord::namesRunningWrite(const Entry& entry)
{
    if (entry.bootId != RunningProcess::bootId())
        return false;
    if (!RunningProcess::isRunning(entry.nPid, entry.nStartTime))
        return false;
    const QStringList lstArgs = RunningProcess::commandLine(entry.nPid);
    // Read after the start time: a process that ended in between and whose id went to another one has a
    // start time of its own, so a second look tells.
    return isUnpackTo(lstArgs, entry.sProgram, entry.sDrive) &&
           RunningProcess::isRunning(entry.nPid, entry.nStartTime);
}

bool DeviceWriteRecord::namesEndedWrite(const Entry& entry)
{
    // Only the program this agent would run: a record naming another one is none of ours.
    if (entry.sProgram != Platform::archiveProgram(AgentFolders::programDir()))
        return false;
    if (entry.bootId != RunningProcess::bootId())
        return true; // a power cut or a reboot ended it; nothing of that boot can be checked
    if (!RunningProcess::isRunning(entry.nPid, entry.nStartTime))
        return true;
    // It runs as recorded, yet is no unpack of ours (or it is, and is no ended write).
    return false;
}

bool DeviceWriteRecord::isOnDevice(const QString& sDevice, const QString& sDrive, const QString& sUuid,
                                   const QStringList& lstDrive)
{
    if (!sDevice.isEmpty())
        return sDevice == sUuid;
    for (const QString& sRoot : lstDrive) {
        if (!sRoot.isEmpty() && !sDrive.isEmpty() && sDrive.startsWith(sRoot))
            return true;
    }
    return false;
}

QString DeviceWriteRecord::unfinishedPath()
{
    return AgentFolders::dataPath(QStringLiteral("/unfinishedupdates"));
}

QList<DeviceWriteRecord::Unfinished> DeviceWriteRecord::unfinished()
{
    QFile file;
    QString sError;
    if (NoFollowFile::openExisting(unfinishedPath(), QIODevice::ReadOnly, &file, &sError) !=
        NoFollowFile::DONE)
        return {};
    const QList<QByteArray> lines = file.read(g_nRecordLimit).split('\n');
    if (lines.value(0) != g_unfinishedHeader)
        return {};
    QList<Unfinished> lstUnfinished;
    for (const QByteArray& line : lines.mid(1)) {
        // "told device drive", each percent-encoded: no field holds a space.
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 3 || (parts.at(0) != "0" && parts.at(0) != "1"))
            continue;
        Unfinished mark;
        mark.bTold = parts.at(0) == "1";
        mark.sDevice = parts.at(1) == "-" ? QString() : QUrl::fromPercentEncoding(parts.at(1));
        mark.sDrive = parts.at(2) == "-" ? QString() : QUrl::fromPercentEncoding(parts.at(2));
        if (!mark.sDevice.isEmpty() || !mark.sDrive.isEmpty())
            lstUnfinished.append(mark);
    }
    return lstUnfinished.mid(qMax(0, lstUnfinished.size() - g_nUnfinishedLimit));
}

bool DeviceWriteRecord::setUnfinished(const QList<Unfinished>& lstUnfinished)
{
    if (lstUnfinished.isEmpty())
        return !QFile::exists(unfinishedPath()) || QFile::remove(unfinishedPath());
    QByteArray text = g_unfinishedHeader + '\n';
    for (const Unfinished& mark : lstUnfinished.mid(qMax(0, lstUnfinished.size() - g_nUnfinishedLimit))) {
        // "-" stands for an empty field, which would leave the line a field short.
        const QByteArray device =
            mark.sDevice.isEmpty() ? "-" : QUrl::toPercentEncoding(mark.sDevice, "", "-");
        const QByteArray drive = mark.sDrive.isEmpty() ? "-" : QUrl::toPercentEncoding(mark.sDrive, "", "-");
        text += (mark.bTold ? "1 " : "0 ") + device + ' ' + drive + '\n';
    }
    if (!WorkFile::writeBytes(unfinishedPath(), text)) {
        writeLog(1, "[DeviceWriteRecord][setUnfinished] %s could not be written",
                 qUtf8Printable(unfinishedPath()));
        return false;
    }
    return true;
}
