#pragma once

#include "Support/RawValue.h"

#include <vector>

namespace wexla {

enum class AuditionTransport { stopped, playing, paused };

constexpr auto enumCases(AuditionTransport)
{
    return std::to_array<EnumCase<AuditionTransport>>({
        {AuditionTransport::stopped, "stopped"},
        {AuditionTransport::playing, "playing"},
        {AuditionTransport::paused, "paused"},
    });
}

struct AuditionTrackState {
    bool solo = false;
    bool mute = false;

    bool operator==(const AuditionTrackState&) const = default;
};

struct AuditionState {
    AuditionTransport transport = AuditionTransport::stopped;
    /// Moved by a seek, a tick and the end of playback. While audio is rendered, the engine's
    /// `realtimeFramePosition` is the one that advances.
    quint64 framePosition = 0;
    std::vector<AuditionTrackState> trackStates;
    quint32 sampleRate = 0;
    quint64 totalFrames = 0;
    bool lastTickReachedEnd = false;

    bool operator==(const AuditionState&) const = default;
};

} // namespace wexla
