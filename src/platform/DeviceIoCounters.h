#pragma once

#include <QByteArray>
#include <QStringList>

// The input and output a block device completed, as the kernel counts them (/sys/dev/block/M:m/stat), for
// the volumes that hold some places. A device still writing back what a program gave it moves these
// counts while the program itself waits in a close() or an fsync(). Only the mount table and the kernel's
// counts are read, never the places themselves: the device may no longer answer. Volumes without a block
// device of their own (a user-space file system, tmpfs) count nothing.
class DeviceIoCounters
{
public:
    DeviceIoCounters() = default;
    explicit DeviceIoCounters(const QStringList& lstPlaces);

    // Sectors and requests read and written so far, one line per device; "" when no device is counted.
    QByteArray read() const;
    QStringList statFiles() const { return m_lstStatFiles; }
    // Whether places were given and each of them is on a block device counted here.
    bool countsEveryPlace() const { return m_bEveryPlace; }

private:
    QStringList m_lstStatFiles;
    bool m_bEveryPlace = false;
};
