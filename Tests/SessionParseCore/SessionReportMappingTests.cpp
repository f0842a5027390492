/*
 * Compares whole results of reportViewModels, so a value lost or changed on the way from a parsed
 * session to the report's types fails the test.
 */
#include "Helpers/Testing.h"
#include "SessionParseCore/SessionReportMapping.h"

namespace wexla::test {
namespace {

using SessionReportMapping::reportViewModels;
using SessionReportMapping::ViewModels;
using ReportTracks = std::vector<MatchReport::SessionTrack>;

TEST(SessionReportMapping, CarriesEveryValueOver)
{
    const SessionTrack bass{"Bass", SessionTrack::Kind::midi, SessionTrack::ChannelFormat::unknown, "#abc"};
    // The second track is left at its defaults and must map to a default report track; in the
    // first, the enum values become the texts "midi" and "unknown".
    const SessionParsedSession session{.metadata = SessionMetadata{48'000, 24, 1.5, "01:00:00:00", "25", 2},
                                       .tracks = std::vector{bass, SessionTrack{}}};

    EXPECT_EQ(reportViewModels(session),
              (ViewModels{MatchReport::SessionMetadata{48'000, 24, 1.5, "01:00:00:00", "25", 2},
                          ReportTracks{{"Bass", "midi", "unknown", "#abc"}, {}}}));
}

TEST(SessionReportMapping, KeepsAbsentApartFromEmpty)
{
    // Metadata and tracks that are missing stay missing, while default metadata and an empty track
    // list remain present.
    EXPECT_EQ(reportViewModels({}), ViewModels{});
    EXPECT_EQ(reportViewModels({.metadata = SessionMetadata{}, .tracks = std::vector<SessionTrack>{}}),
              (ViewModels{MatchReport::SessionMetadata{}, ReportTracks{}}));
}

} // namespace
} // namespace wexla::test
