/*
 * Passes frames through a fixed array by two growing counters, whose difference is the number of
 * frames waiting. The producer advances one, the reader the other.
 */
#include "WexlaSessionKit/Audio/AuditionAudioRing.h"

#include "Support/Error.h"

#include <algorithm>

namespace wexla {

AuditionAudioRing::AuditionAudioRing(std::size_t capacity, quint64 startingCounter)
    : m_storage(capacity), m_writeIndex(startingCounter), m_readIndex(startingCounter)
{
    if (capacity == 0)
        throw Error("An audio ring needs room for at least one frame.");
}

bool AuditionAudioRing::push(float left, float right) noexcept
{
    const quint64 next = m_writeIndex;
    if (next - m_readIndex >= m_storage.size())
        return false;

    // The slot is filled before the counter moves, because the reader may take the frame as soon
    // as it sees the new count.
    slot(next) = {left, right};
    m_writeIndex = next + 1;
    return true;
}

std::size_t AuditionAudioRing::render(std::span<float> output, std::size_t frames) noexcept
{
    if (output.size() / 2 < frames) {
        std::ranges::fill(output, 0.0F);
        return 0;
    }

    const quint64 first = m_readIndex;
    // With 3 frames waiting and 4 wanted, 3 are delivered and the fourth is silence.
    const std::size_t delivered = std::min<quint64>(m_writeIndex - first, frames);
    for (std::size_t index = 0; index < frames; ++index) {
        const StereoFrame frame = index < delivered ? slot(first + index) : StereoFrame{};
        output[index] = frame.left;
        output[frames + index] = frame.right;
    }
    m_readIndex = first + delivered;

    if (delivered < frames)
        ++m_underruns;
    return delivered;
}

} // namespace wexla
