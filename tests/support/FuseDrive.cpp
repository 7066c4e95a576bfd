/*
 * Runs the test drive program as a child process, with options built from the setters, and waits
 * until the mount table shows a fuse file system at the mount point. The child's merged output is
 * gathered in m_output and searched for markers that tell when the drive blocked, held a write or
 * went silent. Silence lasts while a file in its own temporary folder exists, and removing it
 * answers. unmount kills the child, then detaches the mount when mount had succeeded. Recorded
 * calls are read back from a file the program writes.
 */
#include "FuseDrive.h"

#include "platform/MountTable.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace
{
// How long mount waits, in milliseconds, for the drive to appear in the mount table.
const int g_nMountWaitMs = 60000;
} // namespace

FuseDrive::FuseDrive(const QString& sBacking) : m_sBacking(sBacking)
{
    m_program.setProcessChannelMode(QProcess::MergedChannels);
}

FuseDrive::~FuseDrive()
{
    unmount();
}

bool FuseDrive::isMounted() const
{
    QFile table("/proc/self/mountinfo");
    if (!table.open(QIODevice::ReadOnly))
        return false;
    MountEntry entry;
    // The table is read afresh on each call; the entry must sit at root() and have a type starting
    // with "fuse".
    return MountTable::findByRoot(MountTable::parse(table.readAll()), root(), &entry) &&
           entry.sFsType.startsWith("fuse");
}

bool FuseDrive::mount(QString* pWhy)
{
    if (::geteuid() != 0) {
        *pWhy = "mounting a FUSE drive needs root";
        return false;
    }
    // Opened only to check access, then closed at once.
    const int nFd = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (nFd < 0) {
        *pWhy = "/dev/fuse cannot be opened";
        return false;
    }
    ::close(nFd);
    const QString sProgram = QString::fromLocal8Bit(qgetenv("WENDO_TEST_BIN")) + "/wendo-fuse-drive";
    if (!QFileInfo(sProgram).isExecutable()) {
        *pWhy = "wendo-fuse-drive was not built (no libfuse3 headers)";
        return false;
    }
    QStringList args = {backing(), m_mountDir.path()};
    if (m_nSlowCloseMs > 0)
        args << "--slow-close" << QString::number(m_nSlowCloseMs);
    // A count of slow closes is passed only together with a slow close time.
    if (m_nSlowCloseMs > 0 && m_nSlowCloses >= 0)
        args << "--slow-closes" << QString::number(m_nSlowCloses);
    if (m_nBlockAfterBytes >= 0)
        args << "--block-after" << QString::number(m_nBlockAfterBytes);
    if (m_nSilentAt > 0)
        args << "--silent-at" << QString::number(m_nSilentAt);
    if (m_nWriteDelayUs > 0)
        args << "--write-delay-us" << QString::number(m_nWriteDelayUs);
    if (m_nRenameDelayUs > 0)
        args << "--rename-delay-us" << QString::number(m_nRenameDelayUs);
    // The hold threshold is passed only with a file to hold on.
    if (!m_sHoldWhile.isEmpty())
        args << "--hold-past" << QString::number(m_nHoldPast) << "--hold-while" << m_sHoldWhile;
    if (m_bRecording)
        args << "--record" << m_recordDir.filePath("calls");
    if (!m_sSilentOn.isEmpty()) {
        QFile silence(m_silenceDir.filePath("silent"));
        if (!silence.open(QIODevice::WriteOnly)) {
            *pWhy = "the silence's file cannot be made: " + silence.errorString();
            return false;
        }
        // The file is made before the program starts, so the drive is silent on that path from its
        // first call.
        args << "--silent-on" << m_sSilentOn << "--silent-while" << silence.fileName();
    }
    m_program.start(sProgram, args);
    if (!m_program.waitForStarted()) {
        *pWhy = "wendo-fuse-drive does not start: " + m_program.errorString();
        return false;
    }
    const QDeadlineTimer deadline(g_nMountWaitMs);
    while (!isMounted()) {
        if (m_program.state() == QProcess::NotRunning || deadline.hasExpired()) {
            *pWhy = "the FUSE drive was not mounted: " + QString::fromLocal8Bit(m_program.readAll());
            // The program is killed; m_bMounted is still false, so no unmount is attempted.
            unmount();
            return false;
        }
        // Serves as a pause of up to 20 ms that ends early when the program writes output.
        m_program.waitForReadyRead(20);
    }
    m_bMounted = true;
    return true;
}

bool FuseDrive::mountSilent(QProcess* pWriter, QString* pWhy)
{
    // A limit of 0 bytes makes the drive hang from its first call.
    setBlockAfter(0);
    if (!mount(pWhy))
        return false;
    // Not waited on: the shell's write of "f" at the root is the call that hangs.
    pWriter->start("/bin/sh", {"-c", QString("echo x > '%1f'").arg(root())});
    return true;
}

bool FuseDrive::blocked()
{
    // readAll drains the output, so it is kept; once seen, a marker stays seen.
    m_output += m_program.readAll();
    return m_output.contains("blocked\n");
}

bool FuseDrive::holding()
{
    m_output += m_program.readAll();
    return m_output.contains("holding\n");
}

bool FuseDrive::silent()
{
    m_output += m_program.readAll();
    return m_output.contains("silent\n");
}

void FuseDrive::answer()
{
    QFile::remove(m_silenceDir.filePath("silent"));
}

void FuseDrive::unmount()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished();
    }
    if (m_bMounted) {
        // Detached: a process may still hold a file on the drive (its calls now fail).
        ::umount2(QFile::encodeName(m_mountDir.path()).constData(), MNT_DETACH);
        m_bMounted = false;
    }
}

QList<FuseDrive::Call> FuseDrive::calls() const
{
    QList<Call> lstCalls;
    QFile record(m_recordDir.filePath("calls"));
    if (!record.open(QIODevice::ReadOnly))
        return lstCalls;
    while (!record.atEnd()) {
        const QByteArray line = record.readLine().trimmed();
        // Each line is "kind thread path"; the path is everything after the second space, spaces
        // included.
        const int nFirst = line.indexOf(' ');
        const int nSecond = line.indexOf(' ', nFirst + 1);
        // A line with fewer than two spaces is skipped. A thread id that is not a number reads as
        // 0.
        if (nFirst < 0 || nSecond < 0)
            continue;
        Call call;
        call.sKind = QString::fromLatin1(line.left(nFirst));
        call.nThread = line.mid(nFirst + 1, nSecond - nFirst - 1).toLongLong();
        call.sPath = QString::fromUtf8(line.mid(nSecond + 1));
        lstCalls.append(call);
    }
    return lstCalls;
}
