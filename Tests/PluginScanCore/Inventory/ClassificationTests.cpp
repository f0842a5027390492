/*
 * Checks how plug-ins are sorted into categories by name and vendor, and how a user's own choices
 * override that. Overrides are keyed by product, are saved to a JSON file, and are passed to the
 * scan result as a map when it counts or lists plug-ins. The last test covers a separate set of
 * spatial audio roles, of which one plug-in can have several.
 */
#include "Helpers/Plugins.h"
#include "Helpers/Testing.h"
#include "PluginScanCore/Inventory/Classification.h"
#include "PluginScanCore/Inventory/ClassificationOverrides.h"
#include "PluginScanCore/Inventory/ScanResult.h"
#include "Support/Collections.h"
#include "Support/Files.h"

namespace wexla::test {
namespace {

using enum PluginCategory;
using testing::ElementsAre;

TEST(Classification, TheFirstRuleThatMatchesDecides)
{
    // Rule order matters where a name fits two rules: Amp Room is distortion although Bedroomy
    // shows that room alone gives reverb. Short words need a boundary, so neither Sequencer nor
    // Stir is caught by the letters eq or ir inside it.
    const std::pair<const char*, PluginCategory> cases[] = {
        {"ProEQ", eq},         {"EQEight", eq},   {"Sequencer", unknown},   {"ProEqualizerX", eq},
        {"IR-1", reverb},      {"Stir", unknown}, {"Bedroomy", reverb},     {"Supermassive", reverb},
        {"SSLGBus", dynamics}, {"Ovox", pitch},   {"Amp Room", distortion}, {"RX Reverb Remover", utility},
        {"TealEQ3", unknown},  {"…", unknown},
    };
    for (const auto& [name, category] : cases)
        EXPECT_EQ(classify(makePlugin(name)), category) << name;
}

TEST(Classification, AcusticaModulesAreKnownByTheirEnding)
{
    // The same name is unknown in the test above, where no such vendor is given; the vendor is
    // what allows its ending to be read, in whatever case it is written.
    EXPECT_EQ(classify(makePlugin("TealEQ3", "ACUSTICA Audio")), eq);
    // Trailing numbers, version marks and a channel word are passed over to reach the ending, so
    // PURPLEEQ4V2 is read as ending in EQ.
    EXPECT_EQ(acusticaSuffix("PURPLEEQ4V2"), eq);
    EXPECT_EQ(acusticaSuffix("GoldCompMk2 Stereo"), dynamics);
    EXPECT_EQ(acusticaSuffix("RubyPre"), distortion);
    // An ending needs something in front of it, so Comp alone does not count.
    EXPECT_EQ(acusticaSuffix("Comp"), std::nullopt);
}

TEST(ClassificationOverrides, AnOverrideIsSavedAndCoversEveryFormatOfTheProduct)
{
    const ScanResult scan(
        {makePlugin("Verb"), makePlugin("Verb", "Acme", PluginFormat::au), makePlugin("Thing")});
    ClassificationOverrides overrides;
    overrides.set(delay, "acme|verb");
    // Choosing unknown stores no override, as the loaded map below shows.
    overrides.set(unknown, "acme|thing");
    ASSERT_TRUE(overrides.save());

    const CategoryOverrides loaded = ClassificationOverrides::load().map;
    EXPECT_EQ(loaded, (CategoryOverrides{{"acme|verb", delay}}));
    // The breakdown counts plug-ins, not products: one override for acme|verb moves both its VST3
    // and its AU entry to delay.
    EXPECT_EQ(scan.categoryBreakdown(loaded), (QMap<PluginCategory, qsizetype>{{delay, 2}, {unknown, 1}}));
    EXPECT_THAT(scan.unclassifiedPlugins(loaded), ElementsAre(makePlugin("Thing")));
}

TEST(ClassificationOverrides, AFileThatDoesNotDecodeIsKeptWhenItIsReplaced)
{
    // The JSON breaks off after a comma, so loading gives an empty map instead of an error.
    const QString path = writeFile(scratchPath("support/overrides.json"), R"({"acme|verb": "delay", )");
    EXPECT_TRUE(ClassificationOverrides::load(path).map.isEmpty());

    // Saving must not destroy choices that could not be read, so the damaged file is moved aside
    // under a new name before the replacement is written.
    ASSERT_TRUE(ClassificationOverrides().save(path));
    EXPECT_THAT(mapped<QStringList>(Files::list(scratchPath("support")), &DirectoryEntry::name),
                testing::UnorderedElementsAre("overrides.json", HasText("overrides.json.corrupt-")));
    // The parent of this path is a regular file, so no folder can be made there and save reports
    // failure.
    EXPECT_FALSE(ClassificationOverrides().save(path + "/below-a-file.json"));
}

TEST(Atmos, RolesComeFromNameAndVendor)
{
    // Mono Upmix and Ambisonics Toolkit get no role, and R2 gets one from its vendor alone. The
    // tags are grouped by role, not listed by name: Zed Ambisonic comes first.
    const ScanResult scan({makePlugin("Mono Upmix"), makePlugin("Ambisonics Toolkit"),
                           makePlugin("Binaural Spatializer"), makePlugin("3DPanner"),
                           makePlugin("Atmos Renderer", std::nullopt), makePlugin("R2", "Exponential Audio"),
                           makePlugin("Zed Ambisonic")});
    const auto describe = [](const AtmosTag& tag) { return tag.name + ": " + tag.categories.join(u' '); };
    EXPECT_THAT(mapped<QStringList>(scan.atmosTags(), describe),
                ElementsAre("Zed Ambisonic: ambisonic", "3DPanner: objectPanner",
                            "Binaural Spatializer: objectPanner binauralMonitor", "Atmos Renderer: renderer",
                            "R2: spatialReverb"));
}

} // namespace
} // namespace wexla::test
