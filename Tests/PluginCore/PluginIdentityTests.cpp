/*
 * Checks how vendor and product names are reduced to keys that can be compared, and which plug-ins
 * belong to a DAW. The keys have the form "vendor|name".
 */
#include "Helpers/Testing.h"
#include "PluginCore/DawStock.h"
#include "PluginCore/PluginIdentity.h"

namespace wexla::test {
namespace {

TEST(PluginIdentity, KeysDropPunctuationAliasesAndALeadingVendor)
{
    // The alias comes first: Digidesign becomes avid, and only then can the leading "Avid" be
    // dropped from the name. A name equal to its vendor is kept, as nothing would remain, and
    // "AcmeVerb" is kept because the vendor is not a word of its own there.
    const struct {
        QString vendor, name, key;
    } cases[] = {
        {"FabFilter", "FabFilter Pro-Q 3", "fabfilter|proq3"},
        {"Digidesign", "Avid D-Verb", "avid|dverb"},
        {"Native Instruments GmbH", "Native Instruments Massive", "nativeinstruments|massive"},
        {"Acme", "Acme", "acme|acme"},
        {"Acme", "AcmeVerb", "acme|acmeverb"},
        {"A B C D", "A B C D Verb", "abcd|abcdverb"},
        {"--", "Écho 音", "|écho音"},
        {"Acme", "***", "acme|"},
    };
    for (const auto& [vendor, name, key] : cases)
        EXPECT_EQ(ProductRef::of(vendor, name).key(), key);
}

TEST(PluginIdentity, AFamilyIsTheKeyWithoutItsTrailingNumber)
{
    // Only the digits at the end go; the 3 inside stays.
    EXPECT_EQ(PluginIdentity::family("b3organ12"), "b3organ");
    // A name made of digits alone keeps them, or all such names would share one empty family.
    EXPECT_EQ(PluginIdentity::family("1176"), "1176");
    EXPECT_EQ(PluginIdentity::family(""), "");
}

TEST(DawStock, APluginIsBuiltInOnlyToItsOwnDaw)
{
    // The same name can differ by session type: Studio EQ is built in for cpr but not for rpp. An
    // extension such as dpdoc, with no match here, gives no DAW even for ReaComp.
    const struct {
        QString ext, vendor, name;
        std::optional<QString> daw;
    } cases[] = {
        {"PTX", "Digidesign", "Anything", "Pro Tools"},
        {"ptx", "Avid", "Pro Limiter", std::nullopt},
        {"cpr", "", "Studio EQ", "Cubase"},
        {"npr", "", "UV22HR", "Nuendo"},
        {"cpr", "", "StudioEQ Deluxe", std::nullopt},
        {"rpp", "Cockos", "ReaComp", "REAPER"},
        {"rpp", "", "StudioEQ", std::nullopt},
        {"logicx", "Apple", "ES2", "Logic Pro"},
        {"logicx", "Emagic", "DeEsser 2", "Logic Pro"},
        {"logicx", "", "Compressor", std::nullopt},
        {"dpdoc", "Cockos", "ReaComp", std::nullopt},
    };
    for (const auto& [ext, vendor, name, daw] : cases)
        EXPECT_EQ(DawStock::builtIn(ext, vendor, name), daw) << ext << ' ' << name;
}

} // namespace
} // namespace wexla::test
