#pragma once

#include <condition_variable>
#include <mutex>

namespace wexla::test {

/// Keeps worker threads at a known point for as long as a test needs. It starts open.
class Gate {
public:
    void close();
    void open();
    /// Those who are waiting stay until `open`; whoever comes later passes.
    void admitLaterArrivals();

    /// For the worker.
    void pass();
    /// For the test: runs the event loop until a worker is waiting.
    void waitForArrival();

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_stopsArrivals = false;
    bool m_holdsWaiting = false;
    int m_waitingCount = 0;
};

} // namespace wexla::test
