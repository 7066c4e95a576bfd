#include "StallWatch.h"

#include <QFile>
#include <QtGlobal>

StallWatch::StallWatch(int nBoundMs) : m_nBoundMs(nBoundMs) {}

void StallWatch::watch(qint64 nPid)
{
    m_nPid = nPid;
    m_lastSample = sample();
    m_sinceProgress.start();
}

void StallWatch::noteOutput()
{
    m_sinceProgress.start();
}

bool StallWatch::stalled()
{
    if (m_nPid <= 0)
        return false;
    const QByteArray now = sample();
    if (now != m_lastSample) {
        m_lastSample = now;
        m_sinceProgress.start();
        return false;
    }
    return m_sinceProgress.elapsed() >= m_nBoundMs;
}

int StallWatch::pollMs() const
{
    return qBound(10, m_nBoundMs / 10, 1000);
}

// The whole I/O account and the user and system times. Where the I/O account cannot be read (a system
// that hides it), the times and the output still tell.
QByteArray StallWatch::sample() const
{
    QByteArray mark = readProcFile("io");
    const QByteArray stat = readProcFile("stat");
    // The command name in parentheses may hold blanks: fields are counted after its closing one, where
    // the state is the third field and utime and stime are the 14th and 15th.
    const int nClose = stat.lastIndexOf(')');
    if (nClose >= 0) {
        const QList<QByteArray> fields = stat.mid(nClose + 2).split(' ');
        mark += ';' + fields.value(11) + ';' + fields.value(12);
    }
    return mark;
}

// Both files are a few hundred bytes; the bound keeps a read of /proc as short as any other.
QByteArray StallWatch::readProcFile(const char* szName) const
{
    const int nLimit = 4096;
    QFile file(QString("/proc/%1/%2").arg(m_nPid).arg(QString::fromLatin1(szName)));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(nLimit);
}
