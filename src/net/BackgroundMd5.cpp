/*
 * Block indices move from m_freeBlocks to the current block (m_nCurrent, m_nFill), then to
 * m_pending, and back to the free list after run() digests them outside the mutex with m_bBusy
 * set. One mutex and one condition variable serve three waits: a filler waiting for a free block,
 * drain waiting for an empty queue, and the digest thread waiting for work or stop. Per stream,
 * freeSpace and commit repeat and hexResult ends it; reset starts a new one.
 */
#include "BackgroundMd5.h"

#include <system_error>

BackgroundMd5::BackgroundMd5()
{
    for (int i = 0; i < BLOCK_COUNT; ++i) {
        m_freeBlocks.push_back(i);
        m_blocks.emplace_back();
    }
}

BackgroundMd5::~BackgroundMd5()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The flag is set under the mutex, so run() cannot miss it between checking its predicate
        // and sleeping.
        m_bStop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void BackgroundMd5::reset()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The queue is drained first so the digest thread is not adding a block into m_hash while it
    // is reset; a current block stays current and is refilled from its start.
    drain(lock);
    m_hash.reset();
    m_nFill = 0;
}

char* BackgroundMd5::freeSpace(qint64* pSize)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // A new block is taken only when none is current; the thread is started at most once and is
    // not retried after m_bInline is set.
    if (m_nCurrent < 0) {
        if (!m_thread.joinable() && !m_bInline)
            startDigest();
        m_wake.wait(lock, [this] { return !m_freeBlocks.empty(); });
        m_nCurrent = m_freeBlocks.back();
        m_freeBlocks.pop_back();
        m_nFill = 0;
        // Allocated on first use: a client that never downloads never holds them.
        if (!m_blocks[size_t(m_nCurrent)])
            m_blocks[size_t(m_nCurrent)].reset(new char[BLOCK_SIZE]);
    }
    *pSize = BLOCK_SIZE - m_nFill;
    // Example: after 300000 bytes are committed into a 1048576-byte block, 748576 bytes are left.
    return m_blocks[size_t(m_nCurrent)].get() + m_nFill;
}

void BackgroundMd5::commit(qint64 nBytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nFill += nBytes;
    // A full block leaves at once, so the next freeSpace takes a fresh one and never offers zero
    // bytes.
    if (m_nFill >= BLOCK_SIZE)
        handOver();
}

QByteArray BackgroundMd5::hexResult()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // A partly filled last block is handed over before draining.
    if (m_nCurrent >= 0 && m_nFill > 0)
        handOver();
    drain(lock);
    return m_hash.result().toHex();
}

// Under the mutex.
void BackgroundMd5::startDigest()
{
    try {
        m_thread = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        // The system gives no thread: the caller digests each block itself, slower but whole.
        m_bInline = true;
    }
}

// Under the mutex.
void BackgroundMd5::handOver()
{
    if (m_bInline) {
        m_hash.addData(m_blocks[size_t(m_nCurrent)].get(), int(m_nFill));
        m_freeBlocks.push_back(m_nCurrent);
        m_nCurrent = -1;
        m_nFill = 0;
        return;
    }
    m_pending.emplace_back(m_nCurrent, m_nFill);
    m_nCurrent = -1;
    m_nFill = 0;
    m_wake.notify_all();
}

void BackgroundMd5::drain(std::unique_lock<std::mutex>& lock)
{
    // m_bBusy counts too, because a block already popped from m_pending may still be digesting
    // outside the mutex.
    m_wake.wait(lock, [this] { return m_pending.empty() && !m_bBusy; });
}

void BackgroundMd5::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_bStop || !m_pending.empty(); });
        // Stop is checked before work, so blocks still pending at destruction are not digested.
        if (m_bStop)
            return;
        const std::pair<int, qint64> block = m_pending.front();
        m_pending.pop_front();
        m_bBusy = true;
        // The lock is released while hashing so the caller can keep filling other blocks; reset
        // and hexResult wait in drain until m_bBusy clears.
        lock.unlock();
        m_hash.addData(m_blocks[size_t(block.first)].get(), int(block.second));
        lock.lock();
        m_bBusy = false;
        m_freeBlocks.push_back(block.first);
        m_wake.notify_all();
    }
}
