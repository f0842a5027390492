/*
 * Checks the plain-text problem report made from one update row: its subject, its body with one
 * field on each line, and its mail link. A helper fixes the reason and the app version and leaves
 * the macOS version empty, so a test sets just the row fields it is about. The mail link is tested
 * on a draft filled in by hand.
 */
#include "Helpers/Testing.h"
#include "PluginScanCore/Updates/UpdateReport.h"

namespace wexla::test {
namespace {

UpdateReportDraft draftFor(const UpdateReportRow& row)
{
    return UpdateReportBuilder::makeDraft(row, UpdateReportReason::wrongProductMatch, "1.2", "");
}

TEST(UpdateReport, HasOneLinePerValueAndNamesNoFile)
{
    // The line breaks in the product must collapse to single spaces, or the name could start a
    // forged line in the body. A blank version reads as Unknown.
    const UpdateReportDraft draft = draftFor({.product = " Big\n Verb ",
                                              .installedVersion = " ",
                                              .latestVersion = "2.0",
                                              .formats = {PluginFormat::au, PluginFormat::vst3},
                                              .source = "Downloads/Licensed to Ada 2.0.dmg"});

    EXPECT_EQ(draft.subject, "[WEXLA Manager 1.2] Wrong update: Big Verb");
    EXPECT_THAT(draft.body,
                HasText("Reason: Wrong product match\nProduct: Big Verb\nVendor: Unknown\n"
                        "Installed version: Unknown\nReported latest version: 2.0\nFormats: AU, VST3\n"
                        "Source: Local installer\nWEXLA Manager version: 1.2\nmacOS version: Unknown\n"));
    // The source path holds a customer's name, which the summary Local installer leaves out.
    EXPECT_THAT(draft.body, testing::Not(HasText("Ada")));
}

TEST(UpdateReport, SummarizesEveryKindOfSourceLabel)
{
    // 13:00 at +01:00 becomes 12:00 UTC. A time that doesn't parse is dropped together with the
    // stale mark. The fourth label holds the word catalog but begins with a host, so it counts as
    // a website.
    const std::pair<const char*, QString> cases[]{
        {"catalog|stale|2025-03-01T13:00:00+01:00", "WEXLA catalog (stale, checked 2025-03-01T12:00:00Z)"},
        {"catalog|stale|yesterday", "WEXLA catalog"},
        {"catalog|", "WEXLA catalog"},
        {"acme.example/Downloads/catalog|", "Vendor website"},
        {"", "Unknown"},
    };
    for (const auto& [label, summary] : cases)
        EXPECT_THAT(draftFor({.source = label}).body, HasText("\nSource: " + summary + '\n'));
}

TEST(UpdateReport, NoTextCanAddAFieldToTheMailLink)
{
    const UpdateReportDraft draft{"help@maker.example", "A&cc=b+c #é%41", "x\ny/?"};
    // The percent sign is encoded too, so %41 arrives as typed and not as the letter A.
    EXPECT_EQ(draft.mailtoURL()->toEncoded(),
              "mailto:help@maker.example?subject=A%26cc%3Db%2Bc%20%23%C3%A9%2541&body=x%0Ay%2F%3F");
}

} // namespace
} // namespace wexla::test
