#pragma once

#include "WexlaSessionKit/Audio/AuditionState.h"

#include <optional>
#include <vector>

namespace wexla {

/// What a host draws of an audition.
struct AuditionDisplay {
    quint64 framePosition = 0;
    bool isPlaying = false;
    std::vector<AuditionTrackState> trackStates;

    bool operator==(const AuditionDisplay&) const = default;
};

namespace AuditionStateProjection {

/// The frame that the user is dragging the playhead to, if any, wins over the engine's position.
AuditionDisplay sample(const AuditionState& state, quint64 realtimeFramePosition,
                       std::optional<quint64> scrubFrame = std::nullopt);

/// `index` is the track's place in `trackStates`; one outside the list changes nothing.
AuditionDisplay applyingSolo(AuditionDisplay display, qint64 index, bool on);
AuditionDisplay applyingMute(AuditionDisplay display, qint64 index, bool on);

/// The rule by which the engine mixes: mute wins over solo. True for an index outside the list.
bool isTrackAudible(const std::vector<AuditionTrackState>& trackStates, qint64 index);

} // namespace AuditionStateProjection
} // namespace wexla
