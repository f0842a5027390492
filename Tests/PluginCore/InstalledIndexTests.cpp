/*
 * Looks up plug-ins by vendor, name and bundle among a small set of installed ones. classify()
 * gives a kind together with the formats or product names behind it, and substitutes() builds on
 * an equivalence table to offer replacements. Each test starts from library(), whose entries
 * differ just enough to set one rule against another.
 */
#include "Helpers/Testing.h"
#include "PluginCore/Equivalence.h"
#include "PluginCore/InstalledIndex.h"

namespace wexla::test {
namespace {

using enum MatchResult::Kind;

// Pro-Q 3 is there under two names and in two formats, so results have to be merged. Orphan has
// neither vendor nor bundle, which shows whether empty values match each other.
InstalledIndex library(bool hasWaveShell = false)
{
    return {{{"FabFilter", "FabFilter Pro-Q 3", "VST3", "com.fabfilter.Pro-Q.Vst3.3"},
             {"FabFilter", "Pro-Q 3", "AU"},
             {"FabFilter", "Pro-Q 3", "VST3"},
             {"Acme Audio", "Mountain Reverb", "VST3"},
             {"Acme Audio", "EQ 1", "VST3"},
             {"Acme Audio", "Übersteuerung", "VST3"},
             {"Waves", "H-Delay", "AU"},
             {"", "Orphan", "VST2", ""}},
            hasWaveShell};
}

TEST(InstalledIndex, TheFirstRuleThatHoldsDecides)
{
    // Punctuation, spacing and case do not count, so "Pro Q3" gathers AU and VST3 from three
    // entries. The bundle ending in AAX.3 finds the one ending in Vst3.3 and reports that entry's
    // format alone. "Pro-Q 2" is a different version of Pro-Q 3, yet "EQ 2" stays missing although
    // EQ 1 is installed. The empty bundle of Orphan must not pass for a bundle match, so it is
    // only a nameMatch.
    const struct {
        QString vendor, name;
        std::optional<QString> bundleID;
        MatchResult result;
    } cases[] = {
        {"fabfilter", "Pro Q3", {}, {installed, {"AU", "VST3"}}},
        {"other", "Pro-Q", "com.FabFilter.Pro-Q.AAX.3", {installed, {"VST3"}}},
        {"Waves Audio", "H-Delay", {}, {installed, {"AU"}}},
        {"Digidesign", "EQ3", {}, {proToolsStock}},
        {"Avid", "EQualizer", {}, {missing}},
        {"Acme", "Acme Mountain Reverb", {}, {nameMatch, {"Mountain Reverb"}}},
        {"Acme Audio", "Mountain Reverb (x64)", {}, {nameMatch, {"Mountain Reverb"}}},
        {"FabFilter Audio", "Pro-Q 3", {}, {nameMatch, {"FabFilter Pro-Q 3"}}},
        {"Acm", "Mountain Reverb", {}, {missing}},
        {"Acme Audio", "Mountain", {}, {missing}},
        {"FabFilter",
         "Pro-Q 2",
         "com.fabfilter.Pro-Q.AAX.2",
         {differentVersion, {"FabFilter Pro-Q 3", "Pro-Q 3"}}},
        {"Acme Audio", "EQ 2", {}, {missing}},
        {"", "Acme Audio Mountain Reverb", {}, {nameMatch, {"Mountain Reverb"}}},
        {"", "Orphan", "", {nameMatch, {"Orphan"}}},
        {"Other", "Mountain Reverb", {}, {missing}},
        {"", "", {}, {missing}},
        // Names longer than any product's match by their bundle alone.
        {"fabfilter", "Pro Q3" + QString(1000, u' '), {}, {missing}},
        {"other", QString(5'000'000, u'A'), "com.FabFilter.Pro-Q.AAX.3", {installed, {"VST3"}}},
    };
    const InstalledIndex index = library();
    // One name is five million characters long; left(40) keeps a failure readable.
    for (const auto& [vendor, name, bundleID, result] : cases)
        EXPECT_EQ(index.classify(vendor, name, bundleID), result) << vendor << '|' << name.left(40);
}

TEST(InstalledIndex, AShellProvidesWavesPluginsAndMayProvideTheirCubaseNames)
{
    for (const bool hasShell : {true, false}) {
        const InstalledIndex index = library(hasShell);
        EXPECT_EQ(index.classify("Waves", "CLA-76").kind, hasShell ? wavesShell : missing);
        // Without a vendor the layout word is all there is to go on, and any plug-in may end in it.
        const MatchResult inShell{nameMatch, {"CLA-76 Mono/Stereo (Waves shell)"}};
        EXPECT_EQ(index.classify("", "CLA-76 Mono/Stereo"), hasShell ? inShell : MatchResult{missing});
        EXPECT_EQ(index.classify("", "CLA-76").kind, missing);
        // A vendor other than Waves rules the shell out, even with a layout word at the end.
        EXPECT_EQ(index.classify("Other", "Widener Stereo").kind, missing);
    }
}

// The last argument is the length of the name field in bytes. "Mountain Rev" fills all 12, so the
// rest may have been cut off; "Mountain Re" takes 11 and must be the whole name.
TEST(InstalledIndex, OnlyANameThatFillsItsFieldIsTakenForAPrefix)
{
    const InstalledIndex index = library();
    EXPECT_EQ(index.classify("", "Mountain Rev", {}, 12), (MatchResult{nameMatch, {"Mountain Reverb"}}));
    EXPECT_EQ(index.classify("", "Mountain Re", {}, 12).kind, missing);
    // Eleven characters but 12 bytes, since Ü takes two in UTF-8.
    EXPECT_EQ(index.classify("", "Übersteueru", {}, 12), (MatchResult{nameMatch, {"Übersteuerung"}}));
    // A replacement character at the end, as left by a character cut in half, also marks a full
    // field.
    EXPECT_EQ(index.classify("", "Übersteuer\uFFFD", {}, 12), (MatchResult{nameMatch, {"Übersteuerung"}}));
    // A vendor that does not agree prevents the match, and below, without a field length no name
    // is taken for a prefix.
    EXPECT_EQ(index.classify("Other", "Mountain Rev", {}, 12).kind, missing);
    EXPECT_EQ(index.classify("", "Mountain Rev").kind, missing);
}

TEST(InstalledIndex, SubstitutesAreThePeersThatCertainlyLoad)
{
    // The first member is the plug-in being replaced. Q10 comes from the shell and Pro-Q 3 is
    // installed, while Pro-Q 2 is there only in another version and is left out.
    const EquivalenceTable::Class equalizers{
        {"Gone", "EQ"}, {"Waves", "Q10"}, {"FabFilter", "Pro-Q 2"}, {"FabFilter", "Pro-Q 3"}};
    const EquivalenceTable table({equalizers});
    EXPECT_EQ(library(true).substitutes("gone", "eq", table), (QStringList{"Q10 (Waves shell)", "Pro-Q 3"}));
}

} // namespace
} // namespace wexla::test
