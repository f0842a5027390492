/*
 * Feeds PtxReader files assembled from short lists of tokens, and checks how identifiers are
 * grouped into plugins and paired with tracks. The order of the tokens is part of each case.
 */
#include "Helpers/Sessions.h"
#include "Helpers/Testing.h"
#include "SessionParseCore/PtxReader.h"

namespace wexla::test {
namespace {

TEST(PtxReader, IdentifiersOfOneNameAreOnePluginWhichKeepsOnlyAnIdentifierTrueOfAll)
{
    const QByteArray file =
        proToolsFile(proToolsTokens({"com.acme.Verb.AAX", "com.acme.EQ.2", "com.acme.Verb.AudioSuite",
                                     "com.acme.EQ.3", "com.acme.Verb.AAX"}));
    const SessionParsedSession session = PtxReader(file).read();

    // The three Verb identifiers make one plugin with an identifier, whereas EQ.2 and EQ.3
    // disagree and leave none; 3 and 2 give the total of 5.
    EXPECT_EQ(session.plugins, (std::vector<SessionParsedPlugin>{{"acme", "Verb", 3, "com.acme.Verb.AAX"},
                                                                 {"acme", "EQ", 2, std::nullopt}}));
    EXPECT_EQ(session.totalInstances, 5);
}

TEST(PtxReader, TheTextBeforeAnIdentifierIsItsTrackUnlessItNamesAPlugin)
{
    // "Pro-Q" names the plugin ProQ3, so it is not taken as a track. The repeated pair of Vox and
    // Verb is listed once.
    const QByteArray file = proToolsFile(
        proToolsTokens({"com.a.First", "com.a.Verb", "Vox", "com.a.Verb", "Pro-Q", "com.a.ProQ3", "Vox",
                        "com.a.ProQ3", "Pro-Q", "com.a.Verb", "Vox", "com.a.Verb", "bass", "com.a.Verb"}));

    EXPECT_EQ(PtxReader(file).trackAssociations(), (std::vector<PtxReader::TrackAssociation>{
                                                       {"Vox", "ProQ3"}, {"Vox", "Verb"}, {"bass", "Verb"}}));
}

} // namespace
} // namespace wexla::test
