#pragma once

#include <functional>

namespace wexla::test {

/// What could make an audio thread wait for another thread.
struct RealtimeHazards {
    int allocations = 0;
    /// Of a `std::mutex`, contended or not.
    int locks = 0;
};

/// Counts what the calling thread does during the step, in whichever library.
RealtimeHazards hazardsOf(const std::function<void()>& step);

} // namespace wexla::test
