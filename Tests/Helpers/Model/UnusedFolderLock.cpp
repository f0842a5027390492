/*
 * Takes a file lock on a background thread and keeps it until released or timed out. A promise
 * tells the constructor when the lock is taken, and a mutex with a condition variable carries the
 * release back.
 */
#include "Helpers/Model/UnusedFolderLock.h"

#include "PluginScanCore/FileOperations/Quarantine.h"
#include "Support/File.h"
#include "Support/Files.h"
#include "Support/Paths.h"

#include <future>

namespace wexla::test {

UnusedFolderLock::UnusedFolderLock()
{
    const QString folder = Quarantine().dir();
    Files::createDirectories(folder);
    std::promise<void> held;
    std::future<void> isHeld = held.get_future();
    m_holder = std::jthread(
        [this, path = Paths::join(folder, "manifest.json.lock"), held = std::move(held)]() mutable {
            const FileLock lock(path);
            m_isHeld = true;
            held.set_value();
            std::unique_lock guard(m_mutex);
            m_released.wait_for(guard, std::chrono::seconds(5), [this] { return m_isReleased; });
            m_isHeld = false;
        });
    isHeld.wait();
}

void UnusedFolderLock::release()
{
    {
        // Set under the mutex, so the waiting thread can't check the flag and then miss the
        // notification.
        const std::scoped_lock guard(m_mutex);
        m_isReleased = true;
    }
    m_released.notify_all();
    if (m_holder.joinable())
        m_holder.join();
}

} // namespace wexla::test
