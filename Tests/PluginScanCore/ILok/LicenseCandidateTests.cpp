/*
 * Checks which scanned products are offered for licence notes and how missing notes are filled
 * with placeholders. Both functions take the same scan and user data; the first only reads them,
 * while the second adds entries to the data.
 */
#include "Helpers/Plugins.h"
#include "Helpers/Testing.h"
#include "PluginScanCore/ILok/LicenseCandidate.h"
#include "PluginScanCore/Inventory/ScanResult.h"
#include "PluginScanCore/Store/UserData.h"
#include "Support/Json.h"

namespace wexla::test {
namespace {

// Protection is set by hand here because makePlugin is not told about it.
Plugin protectedPlugin(const QString& name, PluginFormat format)
{
    Plugin plugin = makePlugin(name, "Acme", format);
    plugin.isProtected = true;
    return plugin;
}

class LicenseCandidates : public testing::Test {
protected:
    // Verb AU shares the key acme|verb but is unprotected, so AU is missing from that candidate's
    // formats. Gate is protected only as AAX and drops out. The CLAP and VST3 entries merge into
    // one candidate, spelled Verb.
    const ScanResult scan{{
        makePlugin("Verb AU", "Acme", PluginFormat::au),
        protectedPlugin("Verb", PluginFormat::clap),
        protectedPlugin("VERB", PluginFormat::vst3),
        protectedPlugin("delay", PluginFormat::vst3),
        protectedPlugin("Gate", PluginFormat::aax),
    }};
    const LicenseEntry note{.pluginKey = "acme|delay", .licenseType = "serial"};
    UserData data{.licenses = {{note.pluginKey, note}}};
};

TEST_F(LicenseCandidates, AreTheProductsProtectedOutsideAAX)
{
    const std::vector<LicenseCandidate> expected{
        {"acme|delay", "delay", "Acme", {"VST3"}, note},
        {"acme|verb", "Verb", "Acme", {"CLAP", "VST3"}, std::nullopt},
    };
    EXPECT_EQ(iLokCandidates(scan, data), expected);
    EXPECT_EQ(Json::decode<std::vector<LicenseCandidate>>(Json::encode(expected, JsonLayout::compact)),
              expected);
}

TEST_F(LicenseCandidates, GetAPlaceholderOnlyWhereThereIsNoNote)
{
    // Delay already has a note, so only Verb gets a placeholder. That placeholder counts as a note
    // in the second call, which therefore adds nothing.
    EXPECT_EQ(seedLicenseStubs(scan, data), 1);
    EXPECT_EQ(seedLicenseStubs(scan, data), 0);

    const LicenseEntry stub{
        .pluginKey = "acme|verb", .licenseType = "iLok", .notes = "auto-detected from PACE (CLAP/VST3)"};
    EXPECT_THAT(data.licenses.values(), testing::ElementsAre(note, stub));
}

} // namespace
} // namespace wexla::test
