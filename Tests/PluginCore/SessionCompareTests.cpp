/*
 * Classifies session entries against one index and compares the whole verdict, including the
 * wording of its reason. The session's extension takes part as well as the names, because it
 * decides which plug-ins are built in and whether a name may have been cut short.
 */
#include "Helpers/Testing.h"
#include "PluginCore/SessionCompare.h"

namespace wexla::test {
namespace {

using enum SessionCompare::Status;

TEST(SessionCompare, EachVerdictHasItsReasonAndWhatWasFound)
{
    // Acme's Verb 2 is there in two formats, and Zed's "VERB-2" differs from it only in
    // punctuation, case and vendor. The final true says that a Waves shell is installed.
    const SessionCompare::Index index({{"Acme", "Verb 2", "VST3"},
                                       {"Acme", "Verb 2", "AU"},
                                       {"Zed", "VERB-2", "AU"},
                                       {"Acme", "Mountain Reverb", "AU"}},
                                      true);
    const struct {
        QString ext, vendor, name;
        // The third part, what was found, is left out where there is nothing to list, as for
        // built-in plug-ins.
        SessionCompare::Verdict verdict;
    } cases[] = {
        {"rpp", "Acme", "Verb 2", {installed, "Matched in your library", "AU, VST3"}},
        {"cpr", "", "Verb 2", {needsReview, "Name match — verify it's the same product", "Verb 2"}},
        {"rpp",
         "Acme",
         "Verb 3",
         {needsReview, "Same product family installed — version may differ", "Verb 2"}},
        {"rpp", "Waves", "C4", {installed, "Available via WaveShell"}},
        {"ptx", "avid", "dverb", {installed, "Pro Tools built-in"}},
        {"cpr", "", "StudioEQ", {installed, "Cubase built-in"}},
        {"npr", "", "StudioEQ", {installed, "Nuendo built-in"}},
        {"rpp", "Cockos", "ReaEQ", {installed, "REAPER built-in"}},
        {"logicx", "Apple", "Space D", {installed, "Logic Pro built-in"}},
        {"rpp", "Acme", "???", {needsReview, "Unrecognized session entry"}},
        {"cpr", "?", "Verb 2", {needsReview, "Name-only match — the session carries no vendor", "Verb 2"}},
        {"cpr",
         "",
         "Verb 3",
         {needsReview, "Similar name installed — the session carries no vendor", "Verb 2"}},
        {"cpr", "", "Other", {missing, "No installed plugin with this name"}},
        {"rpp",
         "Else",
         "Verb 2",
         {needsReview, "Name matches an installed plugin from a different vendor", "Verb 2"}},
        {"rpp",
         "Else",
         "Verb",
         {needsReview, "Similar name installed under a different vendor — version may also differ",
          "Verb 2"}},
        {"ptx", "avid", "Unheard Of", {missing, "No installed match by bundle ID or vendor + name"}},
        // Logic keeps 12 bytes of a third-party name.
        {"logicx",
         "",
         "Mountain Rev",
         {needsReview, "Name match — verify it's the same product", "Mountain Reverb"}},
        {"rpp", "", "Mountain Rev", {missing, "No installed plugin with this name"}},
        {"cpr",
         "",
         "Zed Lead Synth Mono",
         {needsReview, "Name match — verify it's the same product", "Zed Lead Synth Mono (Waves shell)"}},
    };
    // One index serves all cases, so StudioEQ differs between cpr and npr, and "Mountain Rev"
    // between logicx and rpp, through the extension alone.
    for (const auto& [ext, vendor, name, expected] : cases) {
        const auto verdict = SessionCompare::classify(vendor, name, std::nullopt, ext, index);
        EXPECT_EQ(verdict, expected) << vendor << '|' << name << ": " << verdict.reason;
    }
}

} // namespace
} // namespace wexla::test
