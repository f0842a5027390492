#pragma once

#include "PluginCore/Report/MatchReport.h"
#include "WexlaSessionKit/Formats/SessionParsedSession.h"

/// A parsed session's metadata and tracks as a match report holds them. What the format does not give
/// stays absent, and so distinct from what is empty.
namespace wexla::SessionReportMapping {

struct ViewModels {
    std::optional<MatchReport::SessionMetadata> metadata;
    std::optional<std::vector<MatchReport::SessionTrack>> tracks;

    bool operator==(const ViewModels&) const = default;
};

std::optional<MatchReport::SessionMetadata> sessionMetadata(const SessionParsedSession& session);
std::optional<std::vector<MatchReport::SessionTrack>> sessionTracks(const SessionParsedSession& session);
ViewModels reportViewModels(const SessionParsedSession& session);

} // namespace wexla::SessionReportMapping
