/*
 * Follows one report into its two outputs, JSON that must read back unchanged and an HTML page in
 * several languages. Most tests start from fullReport(), render it and pick pieces of the page out
 * with captures(), so they depend on the exact markup, down to the single quotes around
 * attributes. The last tests check the value formatting and the vendor links by themselves.
 */
#include "Helpers/Hashing.h"
#include "Helpers/Testing.h"
#include "PluginCore/Report/MatchReport.h"
#include "PluginCore/Report/MatchReportValues.h"
#include "PluginCore/Report/VendorLinks.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace wexla::test {
namespace {

using enum MatchReport::ReportLanguage;
using testing::AllOf;
using testing::ElementsAre;
using testing::Not;
using Tracks = std::vector<MatchReport::SessionTrack>;

// The totals fit the entries: six of them, with 1 + 2 + 1 + 1 + 3 + 1 = 9 instances. The word
// "hidden" stands wherever the page should show nothing, and the last entry has the status
// "Missing", whose capital letter makes it an unknown one. The second track is empty in every
// field.
MatchReport fullReport()
{
    return {.session = "AC/DC",
            .sessionFormat = "REAPER (.rpp)",
            .uniquePlugins = 6,
            .totalInstances = 9,
            .installedScanned = 120,
            .note = "A caveat",
            .entries = {{"Gone", "O'Neil", 1, "missing", "hidden", "hidden"},
                        {"beta", "", 2, "installed", ""},
                        {"Alpha", "Acme", 1, "installed", "VST3"},
                        {"alpha", "Acme", 1, "installed", "hidden", "Gamma"},
                        {"Stock", "Cockos", 3, "builtin"},
                        {"hidden", "Acme", 1, "Missing"}},
            .metadata = MatchReport::SessionMetadata{44'100, 24, 125.5, "01:00:00:00", "25", 2},
            .tracks = Tracks{{"Bass", "audio", "mono", "#ABC"}, {}}};
}

// Gives the first capture group of every match, in page order, so the pattern needs one group.
QStringList captures(const QString& html, const QString& pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(html))
        found.append(match.captured(1));
    return found;
}

TEST(MatchReport, JsonReadsBackAndKeepsAbsentApartFromEmpty)
{
    // Metadata and tracks are present here but hold nothing, while in a plain MatchReport{} they
    // are absent. The two must not become equal on the way through JSON.
    const MatchReport empty{.metadata = MatchReport::SessionMetadata{}, .tracks = Tracks{}};
    for (const MatchReport& report : {fullReport(), empty, MatchReport{}})
        EXPECT_EQ(Json::decode<MatchReport>(report.json().toUtf8()), report);

    // Only keys on lines of their own are captured. They come out sorted, and the absent note,
    // metadata and tracks are not written at all.
    EXPECT_THAT(captures(MatchReport{}.json(), R"(\n +"(\w+)\")"),
                ElementsAre("entries", "installedScanned", "session", "sessionFormat", "totalInstances",
                            "uniquePlugins"));
    // The slash must not be written with a backslash before it.
    EXPECT_THAT(fullReport().json(), HasText("\"AC/DC\""));
    // JSON has no number for NAN, so the whole report falls back to an empty object.
    EXPECT_EQ(MatchReport{.metadata = MatchReport::SessionMetadata{.lengthSeconds = NAN}}.json(), "{}");
    // Renaming the key leaves the entries without a status, which decoding must refuse.
    EXPECT_THROW(Json::decode<MatchReport>(fullReport().json().toUtf8().replace("status", "state")),
                 JsonError);
}

TEST(MatchReport, MetadataAndTracksHashOverEveryField)
{
    using Metadata = MatchReport::SessionMetadata;
    // Zero and the empty string are set values here, so each must differ from a field that is
    // absent.
    expectHashedOverEveryField(Metadata{}, {
                                               {.sampleRate = 0},
                                               {.bitDepth = 0},
                                               {.lengthSeconds = 0},
                                               {.startTimecode = ""},
                                               {.frameRate = ""},
                                               {.trackCount = 0},
                                               {.sampleRate = 48'000, .bitDepth = 24},
                                           });

    using Track = MatchReport::SessionTrack;
    // "mono" appears once as the second field and once as the third: the same text in another
    // field has to make another track.
    expectHashedOverEveryField(Track{"Bass"}, {
                                                  {},
                                                  {"Bass", "audio"},
                                                  {"Bass", {}, "mono"},
                                                  {"Bass", {}, {}, "#ABC"},
                                                  {"Bass", "mono"},
                                              });
}

TEST(MatchReportHtml, LeadsWithTheCoverage)
{
    MatchReport report = fullReport();
    // Gone is the only entry with the status "missing", hence 6 - 1 = 5 covered.
    EXPECT_THAT(report.html(en), AllOf(HasText("'covnum'>5<span>/6</span>"), HasText(">1 to install<"),
                                       HasText("6 plugins / 9 instances"), HasText("color:var(--missing)")));
    // The widths are shares of uniquePlugins: 3 of 6 is 50.000% and 1 of 6 is 16.667%. The entry
    // with the unknown status has no segment, so the bar is not filled.
    EXPECT_THAT(captures(report.html(en), "class='seg' (.*?)>"),
                ElementsAre("data-k='installed' style='width:50.000%'",
                            "data-k='builtin' style='width:16.667%'",
                            "data-k='missing' style='width:16.667%'"));

    // The first entry is Gone; without it nothing is left to install.
    report.entries.erase(report.entries.begin());
    EXPECT_THAT(report.html(en), AllOf(HasText(">ready to open<"), HasText("color:var(--installed)")));
    // With no plug-ins there is nothing to divide by, so the width is a plain 0% and the page says
    // that the list is unavailable.
    report.uniquePlugins = 0;
    EXPECT_THAT(report.html(en), AllOf(HasText(">plugin list unavailable<"), HasText("'width:0%'")));
}

TEST(MatchReportHtml, ListsEntriesByTierAndName)
{
    const QString html = fullReport().html(en);

    // Installed comes before built-in and missing, and names sort without regard to case within
    // each tier. Bass is a track, which uses the same class.
    EXPECT_THAT(captures(html, "class='name'>(\\w+)"),
                ElementsAre("Alpha", "alpha", "beta", "Stock", "Gone", "Bass"));
    // A count is shown from two instances on, so only beta and Stock have one.
    EXPECT_THAT(captures(html, "class='x'>(.*?)<"), ElementsAre("×2", "×3"));
    // For alpha the product found takes the place of its format. The details of Gone are not
    // shown.
    EXPECT_THAT(captures(html, "class='detail'>(.*?)<"), ElementsAre("VST3", "have Gamma"));
    // The apostrophe is escaped because the link stands in a single-quoted attribute, while the
    // spaces are percent-encoded for the address.
    EXPECT_THAT(html, HasText("?q=O&#39;Neil%20Gone%20plugin'>Find&nbsp;it</a>"));
    // Only what follows the opening body tag is searched, so the head may use the word.
    EXPECT_THAT(html.section("<body>", 1), Not(HasText("hidden")));
}

TEST(MatchReportHtml, ShowsWhatTheFormatGivesOfMetadataAndTracks)
{
    // The group ends before any entity or tag and drops trailing spaces, which leaves the bare
    // values: 125.5 seconds reads 02:05.5 and the frame rate gains its unit.
    EXPECT_THAT(captures(fullReport().html(en), "</b> ([^&<]*[^ &<])"),
                ElementsAre("44.1 kHz", "24-bit", "02:05.5", "01:00:00:00", "25 fps", "2"));
    EXPECT_THAT(fullReport().html(en), AllOf(HasText("style='background:#abc'"), HasText(">(unnamed)<")));
    // Absent tracks are reported as unavailable, while an empty list below is a known count of 0.
    // Metadata without any value gets no section.
    EXPECT_THAT(MatchReport{}.html(en), HasText("Tracks</summary>\n<p class='tnone'>Track list unavailable"));
    EXPECT_THAT(
        (MatchReport{.metadata = MatchReport::SessionMetadata{}, .tracks = Tracks{}}.html(en)),
        AllOf(HasText(">0</span></summary>\n<p class='tnone'>No tracks."), Not(HasText("'sessmeta'"))));
}

TEST(MatchReportHtml, NoSessionTextBecomesMarkup)
{
    // Holds both kinds of quotes, a tag and an entity, so it would show in attributes as well as
    // in text. It goes into every text field, including the status and the track colour.
    const QString text = "'\"><evil>&evil;";
    const MatchReport report{.session = text,
                             .sessionFormat = text,
                             .note = text,
                             .entries = {{text, text, 1, "missing"},
                                         {text, text, 1, "installed", text},
                                         {text, text, 1, "nameMatch", text, text},
                                         {text, text, 1, text}},
                             .metadata =
                                 MatchReport::SessionMetadata{.startTimecode = text, .frameRate = text},
                             .tracks = Tracks{{text, text, text, text}}};

    // As a colour the text is refused, so no swatch is drawn. Between tags the quotes may stay as
    // they are.
    EXPECT_THAT(report.html(en), AllOf(Not(HasText("<evil")), Not(HasText("&evil")), Not(HasText("'swatch'")),
                                       HasText("<h1>'\"&gt;&lt;evil&gt;&amp;evil;</h1>")));
}

TEST(MatchReportHtml, SpeaksFiveLanguages)
{
    QStringList headings;
    for (const auto language : allCases<MatchReport::ReportLanguage>()) {
        const QString html = fullReport().html(language);
        // Each language adds its code and then its title, so the expected list is five pairs in
        // the order of the enumeration.
        headings += captures(html, "<html lang='(.*?)'") + captures(html, "<title>AC/DC — (.*?)<");
    }
    EXPECT_THAT(headings, ElementsAre("en", "Plugin Cross-Reference", "zh-Hant", "Plugin 對照", "zh-Hans",
                                      "Plugin 对照", "ja", "プラグイン相互参照", "ko", "플러그인 대조"));
}

TEST(MatchReportHtml, FormatsValues)
{
    using namespace MatchReportHtml;
    // Minutes do not turn into hours: 3725 = 62 × 60 + 5. Tenths appear only when they are not
    // zero, and rounding comes before the split into minutes, so 119.96 becomes 120.0 and reads
    // 02:00, not 01:60.
    for (const auto& [seconds, text] :
         {std::pair{125.0, "02:05"}, {3725.0, "62:05"}, {5.26, "00:05.3"}, {119.96, "02:00"}, {0.0, "00:00"}})
        EXPECT_EQ(formatLength(seconds), text);
    // Not a number, infinite, too long or negative: none of these gives a text.
    for (const double seconds : {double{NAN}, double{INFINITY}, 1e300, -5.0})
        EXPECT_FALSE(formatLength(seconds)) << seconds;

    EXPECT_EQ(formatHz(48'000), "48 kHz");
    // The leading # is optional and letters become lower case.
    EXPECT_EQ(sanitizedSwatchColor("A1B2C3D4"), "#a1b2c3d4");
    // The colour goes into a style attribute, so it has to match as a whole. "abc\n" is the subtle
    // case: in a regular expression, $ also matches before a final newline.
    for (const QString color : {"", "#", "##abc", "abcde", "GGG", "abc\n", "red;x:y"})
        EXPECT_FALSE(sanitizedSwatchColor(color)) << color;
}

TEST(ProductPageLinks, AKnownVendorHasItsOwnPageAndAnyOtherASearch)
{
    using namespace PluginCore::VendorLinks;
    // Cuts away all of the address up to the search text, and gives an empty string for a direct
    // link.
    const auto query = [](const QString& vendor, const QString& name) {
        return url(vendor, name).section("/search?q=", 1);
    };

    EXPECT_EQ(url("FAB-Filter", "Pro-Q 3"), "https://www.fabfilter.com/products");
    EXPECT_FALSE(isDirect(""));
    // The word "plugin" ends every search, and an empty vendor or name leaves no stray space.
    EXPECT_EQ(query("", ""), "plugin");
    EXPECT_EQ(query("Nobody", ""), "Nobody%20plugin");
    EXPECT_EQ(query("A-B_C.d~", "!$'()*,/:;=?@"), "A-B_C.d~%20!$'()*,/:;=?@%20plugin");
    // Left as they are, & would start another parameter, + would read as a space and # would end
    // the query.
    EXPECT_EQ(query("D&B", "EQ+ (é) #1"), "D%26B%20EQ%2B%20(%C3%A9)%20%231%20plugin");

    // Several vendor keys share an address, so 61 keys lead to 51 pages; a change to the table has
    // to update both numbers.
    EXPECT_EQ(directLinks().size(), 61);
    EXPECT_EQ(QSet<QString>(directLinks().cbegin(), directLinks().cend()).size(), 51);
    for (const auto& [key, address] : directLinks().asKeyValueRange()) {
        // A key that normalize() would change could not be found by a normalised vendor name.
        EXPECT_EQ(normalize(key), key);
        EXPECT_TRUE(address.startsWith("https://")) << address;
    }
}

} // namespace
} // namespace wexla::test
