#include "SessionParseCore/SessionReportMapping.h"

#include "Support/Collections.h"

namespace wexla::SessionReportMapping {
namespace {

template <RawRepresentable Enum>
std::optional<QString> caseName(std::optional<Enum> value)
{
    return value ? std::optional(rawValue(*value)) : std::nullopt;
}

MatchReport::SessionTrack reportTrack(const SessionTrack& track)
{
    return {.name = track.name,
            .kind = caseName(track.kind),
            .channelFormat = caseName(track.channelFormat),
            .color = track.color};
}

} // namespace

std::optional<MatchReport::SessionMetadata> sessionMetadata(const SessionParsedSession& session)
{
    if (!session.metadata)
        return std::nullopt;
    const SessionMetadata& metadata = *session.metadata;
    return MatchReport::SessionMetadata{.sampleRate = metadata.sampleRate,
                                        .bitDepth = metadata.bitDepth,
                                        .lengthSeconds = metadata.lengthSeconds,
                                        .startTimecode = metadata.startTimecode,
                                        .frameRate = metadata.frameRate,
                                        .trackCount = metadata.trackCount};
}

std::optional<std::vector<MatchReport::SessionTrack>> sessionTracks(const SessionParsedSession& session)
{
    if (!session.tracks)
        return std::nullopt;
    return mapped<std::vector<MatchReport::SessionTrack>>(*session.tracks, reportTrack);
}

ViewModels reportViewModels(const SessionParsedSession& session)
{
    return {sessionMetadata(session), sessionTracks(session)};
}

} // namespace wexla::SessionReportMapping
