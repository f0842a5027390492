/*
 * Checks the inventory model and the rules for showing it: plug-in keys and JSON, the order and
 * duplicates of a scan result, vendor names, and the state of the list view. A plug-in's product
 * key joins formats of one product, while its id includes the path. Several expected texts are
 * also stored data, so changing them cuts existing files off from the code that reads them.
 */
#include "Helpers/Plugins.h"
#include "Helpers/Testing.h"
#include "PluginScanCore/Inventory/PluginListPresentation.h"
#include "PluginScanCore/Inventory/ScanResult.h"
#include "PluginScanCore/Inventory/VendorCatalog.h"
#include "PluginScanCore/Inventory/VendorDisplayNames.h"
#include "Support/Collections.h"
#include "Support/Json.h"

#include <cmath>

namespace wexla::test {
namespace {

using enum PluginFormat;
using testing::ElementsAre;

TEST(Plugin, TheProductKeyIsAStoredFormat)
{
    // The vendor loses case, spaces and punctuation; the name loses case, extra spaces and one
    // format suffix. Verb AU AAX therefore keeps its au, and a space after the suffix keeps it
    // from being removed. A vendor without letters, such as "--", counts as none: the key then
    // uses the format with the bundle identifier or, failing that, the lower-case name with its
    // spacing unchanged. User data is filed under these keys, so a new rule would orphan saved
    // entries.
    const std::pair<Plugin, const char*> cases[] = {
        {{.name = "Pro-Q 3 VST3", .manufacturer = "FabFilter"}, "fabfilter|pro-q 3"},
        {{.name = " Big \t Verb VST", .manufacturer = "Acme Audio, Inc."}, "acmeaudioinc|big verb"},
        {{.name = "Verb AU AAX", .manufacturer = "Acme"}, "acme|verb au"},
        {{.name = "Verb AU ", .manufacturer = "Acme"}, "acme|verb au"},
        {{.name = "VST", .manufacturer = "Acme"}, "acme|vst"},
        {{.name = "Cafe\u0301", .manufacturer = "Ünï 残響"}, "ünï残響|café"},
        {{.name = "Delay", .format = au, .manufacturer = "--", .bundleIdentifier = "com.X.Delay"},
         "AU|com.X.Delay"},
        {{.name = "Big  Verb VST3"}, "VST3|big  verb vst3"},
    };
    for (const auto& [plugin, key] : cases)
        EXPECT_EQ(plugin.productKey(), key);
    // The question mark fills the place of a missing value, so the number of parts stays the same.
    EXPECT_EQ((Plugin{.name = "Foo", .path = "/Foo.vst3"}.id()), "VST3|?|Foo|/Foo.vst3");
}

TEST(Plugin, TheArchitecturesGiveOneClass)
{
    // A 32-bit part matters only when there is no 64-bit one: arm64 with i386 is arm64, and i386
    // alone is dead-32bit. Unrecognised names and an empty list are unknown.
    const std::pair<QStringList, const char*> cases[] = {
        {{"x86_64", "arm64"}, "universal"}, {{"arm64", "i386"}, "arm64"}, {{"i386", "x86_64"}, "intel-only"},
        {{"i386"}, "dead-32bit"},           {{"arm"}, "unknown"},         {{}, "unknown"},
        {{"cpu_0x1000007"}, "unknown"},
    };
    for (const auto& [architectures, archClass] : cases)
        EXPECT_EQ(rawValue(Plugin{.architectures = architectures}.archClass()), archClass)
            << architectures.join(' ');
}

TEST(Plugin, JsonLeavesOutWhatIsAbsentAndRequiresNameFormatAndPath)
{
    // The values are picked to get lost easily: an empty manufacturer is not an absent one, the
    // size exceeds 32 bits, and the date has a fraction of a second.
    const Plugin full{.name = "Verb",
                      .format = clap,
                      .manufacturer = "",
                      .version = "2.0",
                      .bundleIdentifier = "com.acme.verb",
                      .path = "/Verb.clap",
                      .isProtected = true,
                      .architectures = {"arm64"},
                      .sizeBytes = 5'000'000'000,
                      .isDemo = true,
                      .installedAt = Date{761234567.123456}};
    EXPECT_EQ(Json::decode<Plugin>(Json::encode(full, JsonLayout::compact)), full);
    // Absent optional values are left out, but an empty path is written because reading requires
    // that member.
    EXPECT_EQ(
        Json::encode(Plugin{.name = "A", .path = ""}, JsonLayout::compact),
        R"({"architectures":[],"format":"VST3","isDemo":false,"isProtected":false,"name":"A","path":""})");
    // For a member that is not required, null means the same as leaving it out.
    EXPECT_EQ(Json::decode<Plugin>(R"({"name": "A", "format": "AU", "path": "", "isDemo": null,
                                       "architectures": null, "manufacturer": null})"),
              (Plugin{.name = "A", .format = au}));

    // Required members may be neither missing nor null, and values are not converted: a lower-case
    // format, the number 1 for a flag and a fractional size are all refused.
    for (const char* plugin :
         {R"({"format": "AU", "path": ""})", R"({"name": "A", "format": "AU", "path": null})",
          R"({"name": "A", "format": "au", "path": ""})",
          R"({"name": "A", "format": "AU", "path": "", "isDemo": 1})",
          R"({"name": "A", "format": "AU", "path": "", "sizeBytes": 1.5})"})
        EXPECT_THROW(Json::decode<Plugin>(plugin), JsonError) << plugin;
    // These two members alone do not make a scan result, even with nothing in them.
    EXPECT_THROW(Json::decode<ScanResult>(R"({"countsByFormat": {}, "plugins": []})"), JsonError);
    EXPECT_EQ(Plugin().formattedSize(), "—");
}

TEST(ScanResult, SortsByFormatTextThenByNameAndKeepsTiesInOrder)
{
    // CLAP sorts before VST3, so Zed comes first. ALPHA and alpha are equal without case and keep
    // the order in which they were given.
    const ScanResult result(
        {makePlugin("beta"), makePlugin("ALPHA"), makePlugin("alpha"), makePlugin("Zed", "Acme", clap)});
    EXPECT_THAT(mapped<QStringList>(result.plugins, &Plugin::name),
                ElementsAre("Zed", "ALPHA", "alpha", "beta"));
    EXPECT_EQ(result.countsByFormat, (QMap<QString, qsizetype>{{"CLAP", 1}, {"VST3", 3}}));
}

TEST(ScanResult, ADuplicateIsOneBundleNameInOneFormatAtTwoPaths)
{
    // Foo.vst3 and foo.vst3 are one bundle name because case is ignored. The two shells are
    // components of one bundle at one path, and a plug-in without a path belongs to no group.
    const ScanResult result({
        {.name = "A", .format = vst3, .path = "/system/Foo.vst3"},
        {.name = "B", .format = vst3, .path = "/home/foo.vst3"},
        {.name = "Other format", .format = clap, .path = "/system/Foo.vst3"},
        {.name = "Shell 1", .format = au, .path = "/system/Shell.component"},
        {.name = "Shell 2", .format = au, .path = "/system/Shell.component"},
        {.name = "No file", .format = au},
    });
    // The paths are sorted, but the group keeps the spelling from plug-in A, whose path comes
    // second.
    EXPECT_THAT(result.duplicates(),
                ElementsAre(DuplicateGroup{"VST3", "Foo.vst3", {"/home/foo.vst3", "/system/Foo.vst3"}}));
}

TEST(VendorCatalog, EveryRowIsFoundByItsOwnNameAndOnlyByAWholeKey)
{
    // Comparing addresses proves that the lookup returns this very row; a row hidden behind
    // another with the same key would fail here.
    for (const VendorEntry& row : VendorCatalog::entries())
        EXPECT_EQ(VendorCatalog::entry(row.canonical), &row) << row.canonical;
    EXPECT_EQ(VendorCatalog::canonicalName("Universal Audio (UADx)"), "Universal Audio");
    // The added Inc makes this a different key, so the name is only trimmed, not replaced by the
    // catalogue's.
    EXPECT_EQ(VendorCatalog::canonicalName(" Universal Audio Inc\n"), "Universal Audio Inc");
    EXPECT_EQ(VendorCatalog::canonicalName(" "), "Unknown");
}

TEST(VendorDisplayNames, TheBestSpellingWinsInAnyOrder)
{
    // Each pair is two spellings of one vendor. Spaces, hyphens and inner capitals usually make
    // the better one, but FabFilter wins over its spaced form, so spacing alone does not decide.
    const std::pair<const char*, const char*> betterAndWorse[] = {
        {"Tone Works", "ToneWorks."}, {"North Audio", "NORTH  AUDIO"}, {"X-Fx", "XFx"},
        {"SoundSpan", "Soundspan"},   {"FabFilter", "Fab Filter"},
    };
    for (const auto& [better, worse] : betterAndWorse) {
        using Vendors = std::vector<std::optional<QString>>;
        // Both orders are tried so that a map that merely keeps the first or last spelling fails.
        // The "--" here and the absent vendor below must add no entry of their own.
        EXPECT_THAT(VendorDisplayNames::map(Vendors{better, worse, "--"}).values(), ElementsAre(better));
        EXPECT_THAT(VendorDisplayNames::map(Vendors{worse, better, {}}).values(), ElementsAre(better));
    }
}

TEST(PluginListPresentation, OnlyTheFirstScanShowsAsLoading)
{
    using namespace PluginListPresentation;
    // With no rows and a scan running, the third argument decides: after an earlier scan the list
    // shows its normal empty state instead of loading.
    EXPECT_EQ(state(0, true, false, "x"), State::loading);
    EXPECT_EQ(state(0, true, true, "x"), State::noSearchResults);
    // A search text of blanks counts as no search.
    EXPECT_EQ(state(0, false, true, " \n"), State::emptyCategory);
    // The clip runs from 100 to 300 and the rows end at 250, so its height is cut from 200 to 150.
    EXPECT_EQ(backgroundClip({5, 100, 50, 200}, 250), QRectF(5, 100, 50, 150));
    // Rows that end at 80 stop above the clip. That, no rows, a height that is not a number and a
    // clip without width all give an empty rectangle.
    for (const auto& [clip, rowsHeight] : {std::pair<QRectF, double>{{5, 100, 50, 200}, 80},
                                           {{5, 100, 50, 200}, 0},
                                           {{5, 100, 50, 200}, std::nan("")},
                                           {{5, 100, 0, 200}, 250}})
        EXPECT_EQ(backgroundClip(clip, rowsHeight), QRectF()) << rowsHeight;
}

} // namespace
} // namespace wexla::test
