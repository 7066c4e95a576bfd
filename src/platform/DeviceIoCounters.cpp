#include "DeviceIoCounters.h"

#include "MountTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
const qint64 g_nMountTableLimit = 4 * 1024 * 1024;
const qint64 g_nStatLimit = 512;

QByteArray readBounded(const QString& sPath, qint64 nLimit)
{
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(nLimit);
}
} // namespace

DeviceIoCounters::DeviceIoCounters(const QStringList& lstPlaces)
{
    const QList<MountEntry> entries =
        MountTable::parse(readBounded("/proc/self/mountinfo", g_nMountTableLimit));
    m_bEveryPlace = !lstPlaces.isEmpty();
    for (const QString& sPlace : lstPlaces) {
        MountEntry entry;
        const bool bFound =
            !sPlace.isEmpty() && MountTable::findHolding(entries, QDir::cleanPath(sPlace), &entry);
        const QString sStat = QString("/sys/dev/block/%1/stat").arg(entry.sDeviceNumber);
        const bool bCounted = bFound && !entry.sDeviceNumber.isEmpty() && QFileInfo(sStat).isFile();
        m_bEveryPlace = m_bEveryPlace && bCounted;
        if (bCounted && !m_lstStatFiles.contains(sStat))
            m_lstStatFiles.append(sStat);
    }
}

// Fields: reads completed, merged, sectors read, time reading, writes completed, merged, sectors written,
// time writing, in flight, ... Only what was completed counts; time and requests in flight move also for
// a device that no longer answers.
QByteArray DeviceIoCounters::read() const
{
    QByteArray counts;
    for (const QString& sStat : m_lstStatFiles) {
        const QList<QByteArray> fields = readBounded(sStat, g_nStatLimit).simplified().split(' ');
        counts +=
            fields.value(0) + ' ' + fields.value(2) + ' ' + fields.value(4) + ' ' + fields.value(6) + '\n';
    }
    return counts;
}
