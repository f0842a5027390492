#pragma once

#include <QtGlobal>

#include <atomic>
#include <span>
#include <vector>

namespace wexla {

struct StereoFrame {
    float left = 0;
    float right = 0;

    bool operator==(const StereoFrame&) const = default;
};

/// Hands stereo frames from exactly one producer to exactly one real-time reader. Neither side ever
/// waits, locks or allocates.
class AuditionAudioRing {
public:
    /// Throws an `Error` for a capacity of 0.
    explicit AuditionAudioRing(std::size_t capacity, quint64 startingCounter = 0);

    /// For the producer. False, storing nothing, when the ring is full.
    bool push(float left, float right) noexcept;

    /// For the reader. Writes `frames` left samples, then `frames` right ones, and returns how many
    /// frames were real; the rest is silence and counts as one underrun. An output that is too
    /// small is silenced and takes nothing from the ring.
    std::size_t render(std::span<float> output, std::size_t frames) noexcept;

    /// For any thread.
    qint64 underruns() const noexcept { return m_underruns; }

private:
    static_assert(std::atomic<quint64>::is_always_lock_free);

    StereoFrame& slot(quint64 counter) noexcept { return m_storage[counter % m_storage.size()]; }

    std::vector<StereoFrame> m_storage;
    // The counters only grow. Each has one writer, who moves it only when done with the slots it passes.
    std::atomic<quint64> m_writeIndex;
    std::atomic<quint64> m_readIndex;
    std::atomic<qint64> m_underruns = 0;
};

} // namespace wexla
