/*
 * Derives what is shown and heard from an audition's state without changing that state: solo and
 * mute edits go into a display passed by value and returned. Track lookups share one bounds check,
 * which yields null outside the list.
 */
#include "WexlaSessionKit/Audio/AuditionStateProjection.h"

#include <algorithm>

namespace wexla::AuditionStateProjection {
namespace {

template <class States>
auto* stateAt(States& states, qint64 index)
{
    return index >= 0 && index < std::ssize(states) ? &states[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace

AuditionDisplay sample(const AuditionState& state, quint64 realtimeFramePosition,
                       std::optional<quint64> scrubFrame)
{
    return {.framePosition = scrubFrame.value_or(realtimeFramePosition),
            .isPlaying = state.transport == AuditionTransport::playing && !state.lastTickReachedEnd,
            .trackStates = state.trackStates};
}

AuditionDisplay applyingSolo(AuditionDisplay display, qint64 index, bool on)
{
    if (auto* track = stateAt(display.trackStates, index))
        track->solo = on;
    return display;
}

AuditionDisplay applyingMute(AuditionDisplay display, qint64 index, bool on)
{
    if (auto* track = stateAt(display.trackStates, index))
        track->mute = on;
    return display;
}

bool isTrackAudible(const std::vector<AuditionTrackState>& trackStates, qint64 index)
{
    const auto* track = stateAt(trackStates, index);
    if (!track)
        return true;
    // If only track 0 is soloed, track 1 is silent. If track 0 is muted as well, both are silent,
    // because its solo still counts against the others.
    return !track->mute && (track->solo || std::ranges::none_of(trackStates, &AuditionTrackState::solo));
}

} // namespace wexla::AuditionStateProjection
