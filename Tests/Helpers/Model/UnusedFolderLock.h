#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace wexla::test {

/// The Unused folder's lock, held from a thread of its own as another instance would hold it, so that a
/// batch of moves there waits at its start: until `release`, or for a few seconds at most, so that a
/// batch that waits on the main thread holds a test up instead of hanging it.
class UnusedFolderLock {
public:
    /// Returns once the lock is held.
    UnusedFolderLock();
    UnusedFolderLock(const UnusedFolderLock&) = delete;
    UnusedFolderLock& operator=(const UnusedFolderLock&) = delete;
    ~UnusedFolderLock() { release(); }

    void release();
    /// Whether it holds the lock yet: a batch that kept the caller waiting for it has outlasted it.
    bool isHeld() const { return m_isHeld; }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_isReleased = false;
    std::atomic<bool> m_isHeld = false;
    std::jthread m_holder;
};

} // namespace wexla::test
