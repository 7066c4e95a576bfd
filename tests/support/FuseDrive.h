#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real mounted drive whose file system is a user-space program of the tests' own (wendo-fuse-drive): what
// is written to it lands in a backing folder, and the drive can be slow to close a written file or stop
// answering after some bytes, as a device can. Root only, with /dev/fuse usable; a refused mount says why,
// so the test can skip. The destructor ends the program, which makes every call still waiting on the drive
// fail, and detaches the mount, also when the test failed half-way.
class FuseDrive
{
public:
    // The drive passes its calls on to sBacking (a folder of the test's), or to a temporary folder of its
    // own.
    explicit FuseDrive(const QString& sBacking = QString());
    ~FuseDrive();
    FuseDrive(const FuseDrive&) = delete;
    FuseDrive& operator=(const FuseDrive&) = delete;

    // Before mount(): the flush of a written file (what close() waits for) takes nMs.
    void setSlowClose(int nMs) { m_nSlowCloseMs = nMs; }
    // Before mount(): only the first nCount such closes are slow.
    void setSlowCloses(int nCount) { m_nSlowCloses = nCount; }
    // Before mount(): once nBytes bytes in all were read or written, that call and every call after it hang.
    void setBlockAfter(qint64 nBytes) { m_nBlockAfterBytes = nBytes; }
    // Before mount(): every call the drive receives is recorded (calls()), with the thread that made it.
    void setRecording(bool bRecording) { m_bRecording = bRecording; }
    // Before mount(): the nCall-th call (counting from 1, as calls() lists them) and every call after it
    // hang, as setBlockAfter does.
    void setSilentAt(qint64 nCall) { m_nSilentAt = nCall; }
    // Before mount(): the first call on sPath (a path on the drive as calls() gives it, e.g. "/device.xml";
    // "*" for the first call of all, a device silent from its plug) and every call after it wait until
    // answer(), as a device that stops answering for a while.
    void setSilentOn(const QString& sPath) { m_sSilentOn = sPath; }
    // Before mount(): every write takes nMicroseconds longer, as on a slow drive.
    void setWriteDelay(int nMicroseconds) { m_nWriteDelayUs = nMicroseconds; }
    // Before mount(): every rename takes nMicroseconds longer (it is recorded before it is made).
    void setRenameDelay(int nMicroseconds) { m_nRenameDelayUs = nMicroseconds; }

    // Before mount(): a write that reaches past nPast bytes into its file waits while the file sWhile exists,
    // as a device busy with a large file does; every other call is answered meanwhile.
    void setHoldWrites(qint64 nPast, const QString& sWhile)
    {
        m_nHoldPast = nPast;
        m_sHoldWhile = sWhile;
    }

    // One call the drive received: its kind ("getattr", "open", "write", "rename"...), the id of the
    // calling thread (as gettid() gives it: the main thread's is the process id) and the path on the drive.
    struct Call {
        QString sKind;
        qint64 nThread = 0;
        QString sPath;
    };
    // The calls recorded so far, in order (setRecording).
    QList<Call> calls() const;

    bool mount(QString* pWhy);
    // Mounts a drive that stops answering at its first call, and makes that call with pWriter's shell, which
    // then waits inside it (blocked() tells when). False (with the reason) when no drive could be mounted.
    bool mountSilent(QProcess* pWriter, QString* pWhy);
    // True once the drive stopped answering (setBlockAfter).
    bool blocked();
    // True once a write waited for the hold (setHoldWrites).
    bool holding();
    // True once the call on the silent path arrived (setSilentOn): the drive holds it and every later one.
    bool silent();
    // Ends the silence: the held call and those behind it are answered, and so is every later call.
    void answer();
    // Ends the program (calls waiting on the drive fail) and detaches the mount.
    void unmount();

    // The mount point with a trailing "/", as a device's drive root is given.
    QString root() const { return m_mountDir.path() + "/"; }
    // Where the drive's files really are: read this once the drive may no longer answer.
    QString backing() const { return m_sBacking.isEmpty() ? m_backingDir.path() : m_sBacking; }

private:
    bool isMounted() const;

    QString m_sBacking;
    QTemporaryDir m_backingDir;
    QTemporaryDir m_mountDir;
    QProcess m_program;
    QTemporaryDir m_recordDir;
    QTemporaryDir m_silenceDir; // holds the file whose presence keeps the drive silent
    QByteArray m_output;
    int m_nSlowCloseMs = 0;
    int m_nSlowCloses = -1;
    qint64 m_nBlockAfterBytes = -1;
    qint64 m_nSilentAt = -1;
    int m_nWriteDelayUs = 0;
    int m_nRenameDelayUs = 0;
    qint64 m_nHoldPast = -1;
    QString m_sHoldWhile;
    QString m_sSilentOn;
    bool m_bRecording = false;
    bool m_bMounted = false;
};
