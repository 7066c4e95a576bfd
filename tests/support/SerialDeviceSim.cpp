/*
 * Plays a serial device on a pseudo-terminal: start() opens the pair and a thread that polls the
 * master side, rebuilds request frames from the bytes read and answers each with what its handler,
 * or the default reply, returns. Handlers, identity and the record of received frames are shared
 * between that thread and the test under one mutex. stop() wakes the thread through the wake pipe
 * and joins it before closing every descriptor.
 */
#include "SerialDeviceSim.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace
{
const unsigned char CMD_HWNAME = 0xBF;
const unsigned char CMD_UUID = 0xA2;
const unsigned char CMD_SKUID = 0xA4;
const unsigned char CMD_INFOBLOCK = 0x85;
const unsigned char CMD_PROFILE = 0x86;

// XOR of every byte. The same function builds reply trailers and checks requests, and empty input
// gives 0.
unsigned char xorOf(const QByteArray& bytes)
{
    unsigned char c = 0;
    for (const char b : bytes)
        c ^= static_cast<unsigned char>(b);
    return c;
}

QByteArray nulText(const QString& sText)
{
    return sText.toLatin1() + '\0';
}
} // namespace

SerialDeviceSim::SerialDeviceSim() = default;

SerialDeviceSim::~SerialDeviceSim()
{
    stop();
}

bool SerialDeviceSim::start()
{
    termios tio{};
    cfmakeraw(&tio);
    cfsetispeed(&tio, B57600);
    cfsetospeed(&tio, B57600);
    char szName[128] = {};
    if (::openpty(&m_nMaster, &m_nSlave, szName, &tio, nullptr) != 0)
        return false;
    // The wake pipe must exist before the thread starts, because loop() and sleepMs() both poll
    // its read end.
    if (::pipe(m_wakePipe) != 0) {
        stop();
        return false;
    }
    ::fcntl(m_nMaster, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_nSlave, F_SETFD, FD_CLOEXEC);
    m_sPortName = QString::fromLocal8Bit(szName);
    m_bStop = false;
    m_bRunning = false;
    // m_bRunning is cleared before the thread exists, so the wait below cannot see a value left
    // from an earlier start.
    m_thread = std::thread([this]() { loop(); });
    answerPromptly();
    // The device is on before the agent talks to it: a new thread that a loaded machine lets run only
    // later would leave the first request unread past its bound.
    QMutexLocker lock(&m_mutex);
    // The thread sets the flag under this mutex before waking, so the wake cannot be missed, and
    // the loop covers spurious wakeups.
    while (!m_bRunning)
        m_running.wait(&m_mutex);
    return true;
}

void SerialDeviceSim::stop()
{
    m_bStop = true;
    if (m_wakePipe[1] >= 0) {
        const char c = 'x';
        [[maybe_unused]] const ssize_t n = ::write(m_wakePipe[1], &c, 1);
    }
    if (m_thread.joinable())
        m_thread.join();
    // Each descriptor becomes -1 once closed, so a second stop (the destructor calls it after a
    // test's own) closes nothing twice.
    for (int* pFd : {&m_nMaster, &m_nSlave, &m_wakePipe[0], &m_wakePipe[1]}) {
        if (*pFd >= 0)
            ::close(*pFd);
        *pFd = -1;
    }
}

void SerialDeviceSim::setIdentity(const QString& sUuid, const QString& sSkuId, const QString& sHwName,
                                  const QString& sFirmware)
{
    QMutexLocker lock(&m_mutex);
    m_sUuid = sUuid;
    m_sSkuId = sSkuId;
    m_sHwName = sHwName;
    m_sFirmware = sFirmware;
}

void SerialDeviceSim::setHandler(unsigned char cCommand, Handler handler)
{
    QMutexLocker lock(&m_mutex);
    m_mapHandlers.insert(cCommand, std::move(handler));
}

void SerialDeviceSim::setRawReply(unsigned char cCommand, const QByteArray& bytes, int nDelayMs)
{
    setHandler(cCommand, [bytes, nDelayMs](const QByteArray&) { return Reply{Chunk{nDelayMs, bytes}}; });
}

void SerialDeviceSim::setDelay(unsigned char cCommand, int nDelayMs)
{
    // The default reply is taken now, so a later setIdentity or setBadTrailer does not change what
    // this command sends.
    const Reply reply = defaultReply(cCommand);
    setHandler(cCommand, [reply, nDelayMs](const QByteArray&) {
        Reply delayed = reply;
        if (!delayed.isEmpty())
            delayed.first().nDelayMs = nDelayMs;
        return delayed;
    });
}

void SerialDeviceSim::setSplit(unsigned char cCommand, int nSliceSize, int nGapMs)
{
    const Reply reply = defaultReply(cCommand);
    setHandler(cCommand, [reply, nSliceSize, nGapMs](const QByteArray&) {
        const QByteArray whole = reply.isEmpty() ? QByteArray() : reply.first().bytes;
        Reply slices;
        // E.g. 27 bytes in slices of 10 give 10, 10 and 7 bytes: the first goes at once and each
        // later one nGapMs after the one before.
        for (int i = 0; i < whole.size(); i += nSliceSize)
            slices.append(Chunk{i == 0 ? 0 : nGapMs, whole.mid(i, nSliceSize)});
        return slices;
    });
}

void SerialDeviceSim::setTrailing(unsigned char cCommand, const QByteArray& extra)
{
    const Reply reply = defaultReply(cCommand);
    setHandler(cCommand, [reply, extra](const QByteArray&) {
        Reply merged = reply;
        if (!merged.isEmpty())
            merged.first().bytes += extra;
        return merged;
    });
}

void SerialDeviceSim::setSilent(unsigned char cCommand)
{
    setHandler(cCommand, [](const QByteArray&) { return Reply(); });
}

void SerialDeviceSim::setBadTrailer(bool bBad)
{
    QMutexLocker lock(&m_mutex);
    m_bBadTrailer = bBad;
}

QByteArray SerialDeviceSim::replyFrame(unsigned char cCode, const QByteArray& payload, bool bGoodTrailer)
{
    QByteArray body;
    // The length takes two bytes, high first: a 404-byte payload gives 0x01 0x94.
    body.append(char((payload.size() >> 8) & 0xFF));
    body.append(char(payload.size() & 0xFF));
    body.append(payload);
    const unsigned char cTrailer = xorOf(body);
    // A bad trailer is the good one XORed with a nonzero constant, so it always differs from the
    // good one.
    return QByteArray(1, char(cCode)) + body + char(bGoodTrailer ? cTrailer : cTrailer ^ 0x5A);
}

QList<QByteArray> SerialDeviceSim::frames() const
{
    QMutexLocker lock(&m_mutex);
    return m_lstFrames;
}

int SerialDeviceSim::badFrames() const
{
    QMutexLocker lock(&m_mutex);
    return m_nBadFrames;
}

int SerialDeviceSim::frameCount(unsigned char cCommand) const
{
    QMutexLocker lock(&m_mutex);
    int nCount = 0;
    for (const QByteArray& frame : m_lstFrames)
        nCount += (frame.size() > 3 && static_cast<unsigned char>(frame.at(3)) == cCommand) ? 1 : 0;
    return nCount;
}

void SerialDeviceSim::clearFrames()
{
    QMutexLocker lock(&m_mutex);
    m_lstFrames.clear();
    m_nBadFrames = 0;
}

SerialDeviceSim::Reply SerialDeviceSim::defaultReply(unsigned char cCommand) const
{
    QMutexLocker lock(&m_mutex);
    QByteArray payload;
    switch (cCommand) {
    case CMD_UUID:
        payload = nulText(m_sUuid);
        break;
    case CMD_SKUID:
        payload = nulText(m_sSkuId);
        break;
    case CMD_HWNAME:
        payload = m_sHwName.toLatin1().left(20);
        payload.append(QByteArray(20 - payload.size(), '\0'));
        break;
    case CMD_INFOBLOCK:
        payload = QByteArray(90, '\0');
        // The firmware text with its NUL goes at offset 26, cut to the 64 bytes left; "1.0.7"
        // fills bytes 26 to 31.
        payload.replace(26, m_sFirmware.size() + 1, nulText(m_sFirmware).left(90 - 26));
        payload.resize(90);
        break;
    case CMD_PROFILE:
        payload = QByteArray(404, '\0');
        break;
    default:
        return Reply();
    }
    return Reply{Chunk{0, replyFrame(cCommand, payload, !m_bBadTrailer)}};
}

bool SerialDeviceSim::sleepMs(int nMs)
{
    if (nMs <= 0)
        return !m_bStop;
    // poll on the wake pipe sleeps out the delay, or ends early when stop() writes to it; either
    // way, the stop flag decides the result.
    pollfd pfd{m_wakePipe[0], POLLIN, 0};
    ::poll(&pfd, 1, nMs);
    return !m_bStop;
}

// A device answers in its own time, whatever the computer is busy with: the agent allows a reply
// FIRST_BYTE_MS to begin. The thread that stands in for it is scheduled before every ordinary thread where
// the system lets it (as root), so a loaded machine's runnable tasks cannot hold its replies back; it
// only ever waits in poll() and writes a few bytes, so it takes no time from them.
void SerialDeviceSim::answerPromptly()
{
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_FIFO);
    // Refused (not root): an ordinary thread, as before.
    ::pthread_setschedparam(m_thread.native_handle(), SCHED_FIFO, &param);
}

void SerialDeviceSim::loop()
{
    {
        QMutexLocker lock(&m_mutex);
        m_bRunning = true;
        m_running.wakeAll();
    }
    char buffer[4096];
    while (!m_bStop) {
        pollfd fds[2] = {{m_nMaster, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        // A readable wake pipe means stop() was called. It is checked before reading, so no
        // request is answered during shutdown.
        if (m_bStop || (fds[1].revents & POLLIN))
            return;
        if (!(fds[0].revents & POLLIN))
            continue;
        // A read may hold part of a frame or several frames; takeBytes reassembles them across
        // reads.
        const ssize_t nRead = ::read(m_nMaster, buffer, sizeof(buffer));
        if (nRead > 0)
            takeBytes(QByteArray(buffer, int(nRead)));
    }
}

void SerialDeviceSim::takeBytes(const QByteArray& bytes)
{
    m_pending += bytes;
    for (;;) {
        // Anything before the 0x02 start byte is dropped, and with no start byte at all the whole
        // buffer goes.
        const int nStart = m_pending.indexOf(char(0x02));
        if (nStart < 0) {
            m_pending.clear();
            return;
        }
        m_pending.remove(0, nStart);
        if (m_pending.size() < 3)
            return;
        // The length counts command and parameters, so a frame is the length plus four: e.g. 0x02
        // 0x00 0x01 0xA2 and a check byte make five bytes.
        const int nLength =
            256 * static_cast<unsigned char>(m_pending.at(1)) + static_cast<unsigned char>(m_pending.at(2));
        if (m_pending.size() < nLength + 4)
            return;
        const QByteArray frame = m_pending.left(nLength + 4);
        m_pending.remove(0, nLength + 4);
        answer(frame);
    }
}

void SerialDeviceSim::answer(const QByteArray& frame)
{
    const int nLength = frame.size() - 4;
    // The check covers offset 1 through the last parameter, nLength + 2 bytes. A length of zero
    // leaves no command, so that frame counts as bad.
    const bool bGood =
        nLength >= 1 && xorOf(frame.mid(1, nLength + 2)) == static_cast<unsigned char>(frame.back());
    Handler handler;
    {
        QMutexLocker lock(&m_mutex);
        m_lstFrames.append(frame);
        if (!bGood) {
            ++m_nBadFrames;
            return;
        }
        // The handler is copied out and run after unlocking, because defaultReply locks this mutex
        // again and a reply's delays would otherwise block the test's calls.
        handler = m_mapHandlers.value(static_cast<unsigned char>(frame.at(3)));
    }
    const unsigned char cCommand = static_cast<unsigned char>(frame.at(3));
    const Reply reply = handler ? handler(frame.mid(4, nLength - 1)) : defaultReply(cCommand);
    for (const Chunk& chunk : reply) {
        // A stop during a chunk's delay ends the reply before the remaining chunks are written.
        if (!sleepMs(chunk.nDelayMs))
            return;
        [[maybe_unused]] const ssize_t n =
            ::write(m_nMaster, chunk.bytes.constData(), size_t(chunk.bytes.size()));
    }
}
