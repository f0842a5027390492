/*
 * Blocks workers in `pass` by two flags: one stops newcomers, the other holds those inside. After
 * `close`, a first worker waits; after `admitLaterArrivals`, a second passes while the first stays
 * until `open`.
 */
#include "Helpers/Model/Gate.h"

#include "Helpers/Testing.h"

namespace wexla::test {

void Gate::close()
{
    const std::scoped_lock lock(m_mutex);
    m_stopsArrivals = m_holdsWaiting = true;
}

void Gate::open()
{
    const std::scoped_lock lock(m_mutex);
    m_stopsArrivals = m_holdsWaiting = false;
    m_opened.notify_all();
}

void Gate::admitLaterArrivals()
{
    const std::scoped_lock lock(m_mutex);
    m_stopsArrivals = false;
}

void Gate::pass()
{
    std::unique_lock lock(m_mutex);
    if (!m_stopsArrivals)
        return;
    ++m_waitingCount;
    m_opened.wait(lock, [this] { return !m_holdsWaiting; });
    --m_waitingCount;
}

void Gate::waitForArrival()
{
    const auto hasArrival = [this] {
        // Locks for each check only, so a worker can get in between.
        const std::scoped_lock lock(m_mutex);
        return m_waitingCount > 0;
    };
    if (!waitUntil(hasArrival))
        throw Error("Nothing came to the gate.");
}

} // namespace wexla::test
