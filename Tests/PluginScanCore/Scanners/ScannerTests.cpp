/*
 * Builds plug-in bundles in scratch folders and checks what a scan makes of them. PluginScanner
 * finds the bundles of each format and combines facts from their property lists, module
 * descriptions, executables and folders. The later tests take the readers behind it one at a time:
 * bundle search, demo detection, version clean-up and executable headers. A recurring rule is that
 * an unreadable source costs only the facts it holds, while the plug-in stays in the list.
 */
#include "Helpers/Plugins.h"
#include "Helpers/Testing.h"
#include "PluginScanCore/Scanners/ArchReader.h"
#include "PluginScanCore/Scanners/BundleReader.h"
#include "PluginScanCore/Scanners/BundleSize.h"
#include "PluginScanCore/Scanners/DemoDetector.h"
#include "PluginScanCore/Scanners/PluginScanner.h"
#include "PluginScanCore/Scanners/VersionSanitizer.h"
#include "Support/Collections.h"
#include "Support/Files.h"

namespace wexla::test {
namespace {

using enum PluginFormat;
using testing::ElementsAre;
using Dictionary = PropertyList::Dictionary;

/// "format vendor / name / version / architecture" for each plug-in that a scan finds.
QStringList scanned()
{
    return mapped<QStringList>(PluginScanner::scanAll().plugins, [](const Plugin& plugin) {
        return rawValue(plugin.format) + ' '
               + QStringList{plugin.manufacturer.value_or("?"), plugin.name, plugin.version.value_or("?"),
                             rawValue(plugin.archClass())}
                     .join(" / ");
    });
}

TEST(PluginScanner, EachFormatTakesItsFactsFromItsOwnSources)
{
    // The name of an AAX plug-in comes from its file, so the bundle name in its property list has
    // no effect.
    install({.name = "File", .format = aax, .info = {{"CFBundleName", "Ignored"}}});
    // One Audio Unit bundle yields one plug-in for each component, all with the bundle's vendor
    // and architectures.
    install({.name = "Shell",
             .vendor = "Acme Audio",
             .format = au,
             .version = "14.2.3",
             .components = {"One", "Two"}});
    // The short version is a number instead of a string and is passed over, so the scan falls back
    // to the bundle version 7.
    install({.name = "Clap",
             .format = clap,
             .architectures = {"arm64"},
             .info = {{"CFBundleShortVersionString", 2}, {"CFBundleVersion", "7"}}});
    install({.name = "Old", .format = vst2, .version = "v1 2.0", .architectures = {"i386", "x86_64"}});
    // The module description overrides name, vendor and version. Its version is packed in
    // hexadecimal, so 0x030102 becomes 3.1.2.
    writeFile(
        install({.name = "Strict"}) + "/Contents/moduleinfo.json",
        R"({"Version": "0x030102", "Factory Info": {"Vendor": "Maker"}, "Classes": [{"Name": "Module"}]})");
    // The comma before the closing brace makes this invalid JSON, so 9.9 is ignored and the
    // version comes from the bundle's own text, reduced from "Version 2.1 (5)" to 2.1.
    writeFile(install({.name = "Trailing", .version = "Version 2.1 (5)"})
                  + "/Contents/Resources/moduleinfo.json",
              R"({"Version": "9.9",})");

    EXPECT_THAT(scanned(),
                ElementsAre("AAX Acme / File / 1.0.0 / universal", "AU Acme Audio / One / 14.2.3 / universal",
                            "AU Acme Audio / Two / 14.2.3 / universal", "CLAP Acme / Clap / 7 / arm64",
                            "VST2 Acme / Old / v1 2.0 / intel-only",
                            "VST3 Maker / Module / 3.1.2 / universal",
                            "VST3 Acme / Trailing / 2.1 / universal"));
}

TEST(PluginScanner, AnAudioUnitMayLackAVendorAndAMidiProcessorIsNoPlugin)
{
    // A component name normally has the form "Vendor: Name". Bare has no such prefix and gets an
    // empty vendor, not an absent one, which would print as a question mark. The MIDI processor
    // and the entry that is no dictionary are skipped without losing the rest.
    const PropertyList::Array components{
        Dictionary{{"name", "Bare"}, {"type", "aumu"}, {"version", 0x10203}},
        Dictionary{{"name", "Acme: Arpeggiator"}, {"type", "aumi"}},
        "not a dictionary",
    };
    install({.name = "Shell", .format = au, .info = {{"AudioComponents", components}}});
    EXPECT_THAT(scanned(), ElementsAre("AU  / Bare / 1.2.3 / universal"));
}

TEST(PluginScanner, MarksProtectionDemosSizeAndDate)
{
    writeFile(install({.name = "A Reverb (Tryout)"}) + "/Contents/Resources/__Pace_Eden.bundle");
    const QString plain = install({.name = "DemoVerb"});
    // The size is taken before the hidden file, the nested marker and the link are added, none of
    // which may change it.
    const auto sizeBefore = BundleSize::allocatedBytes(plain);
    writeFile(plain + "/Contents/Resources/deeper/.hidden", QByteArray(100'000, 'x'));
    // A marker this deep does not count; the one in the first bundle lies directly in Resources.
    writeFile(plain + "/Contents/Resources/deeper/__pace");
    // Following this link would lead out of the bundle and back into it, through every file of the
    // test.
    makeLink(plain + "/Contents/link", scratchPath());

    const auto plugins = PluginScanner::scanAll().plugins;
    ASSERT_EQ(plugins.size(), 2U);
    EXPECT_TRUE(plugins[0].isProtected && plugins[0].isDemo);
    // Demo must stand as a word of its own, so DemoVerb is not a demo, while Tryout in brackets
    // is.
    EXPECT_FALSE(plugins[1].isProtected || plugins[1].isDemo);
    EXPECT_GT(sizeBefore, 0);
    EXPECT_EQ(plugins[1].sizeBytes, sizeBefore);
    // The install date is the modification time of the bundle folder itself.
    EXPECT_EQ(plugins[1].installedAt, Files::status(plain)->modified);
}

TEST(PluginScanner, ABadFileCostsOnlyItsOwnFacts)
{
    // Reading any of these pipes would block the whole scan, as nothing ever writes to them.
    const QString pipes = pluginFolder(vst3) + "/Pipes.vst3/Contents";
    for (const char* file : {"/Info.plist", "/moduleinfo.json", "/MacOS/Pipes"})
        makePipe(pipes + file);
    writeFile(install({.name = "Damaged"}) + "/Contents/Info.plist", "<plist><dict><key>");
    // Seven bytes are too few for one architecture, so it is unknown, while the property list
    // still supplies vendor and version.
    writeFile(install({.name = "Short"}) + "/Contents/MacOS/Short", machOHeader({"arm64"}).first(7));
    writeFile(pluginFolder(vst3) + "/outside", machOHeader({"i386"}));
    // From Contents/MacOS this path climbs out of the bundle to the i386 file written above. The
    // expected universal shows that the outside file was not read.
    install({.name = "Escape", .info = {{"CFBundleExecutable", "../../../outside"}}});

    EXPECT_THAT(scanned(),
                ElementsAre("VST3 ? / Damaged / ? / universal", "VST3 Acme / Escape / 1.0.0 / universal",
                            "VST3 ? / Pipes / ? / unknown", "VST3 Acme / Short / 1.0.0 / unknown"));
}

TEST(PluginScanner, AFixtureReplacesTheRealLibraryEvenWhenItIsUnusable)
{
    install({.name = "Real"});
    const QString fixture = scratchPath("fixture.json");
    // While this variable is set, the scan takes its plug-ins from the file, so Real must not
    // appear in either result below.
    qputenv("QUENDREL_FIXTURE_PLUGINS", fixture.toUtf8());

    // Date counts seconds from the start of 2001 in UTC, so five seconds past midnight is Date{5}.
    writeFile(fixture,
              R"([{"name": "A Demo", "format": "AU", "path": "", "installedAt": "2001-01-01T00:00:05Z"}])");
    EXPECT_THAT(PluginScanner::scanAll().plugins,
                ElementsAre(Plugin{.name = "A Demo", .format = au, .installedAt = Date{5}}));

    const LogCapture log;
    // One entry with an unsupported format makes the whole fixture unusable. The result is then
    // empty and logged, not filled from the installed plug-ins, which would hide the mistake.
    writeFile(fixture, R"([{"name": "A", "format": "LV2", "path": ""}])");
    EXPECT_EQ(PluginScanner::scanAll().total, 0);
    EXPECT_THAT(log.lines(), ElementsAre(HasText("EMPTY inventory")));
}

TEST(BundleReader, FindsBundlesAtAnyDepthButNotThroughLinksOrOtherBundles)
{
    const QString folder = scratchPath("real");
    // Hidden folders are searched, and the extension matches in any case.
    const QStringList wanted{makeFolder(folder + "/.hidden/A.VST3"),
                             makeFolder(folder + "/Vendor/Deep/B.vst3")};
    // The search does not enter other bundles, so a plug-in inside an application is not found.
    makeFolder(folder + "/Host.app/Contents/Inner.vst3");
    writeFile(folder + "/File.vst3");
    makeLink(folder + "/Link.vst3", wanted.first());
    // A search that followed this link would never end.
    makeLink(folder + "/loop", folder);

    // A root may itself be a link, unlike the entries below it. The same folder is given twice,
    // yet each bundle is listed once under its real path; an empty or missing root adds nothing.
    EXPECT_EQ(
        BundleReader::bundlePaths({makeLink(scratchPath("alias"), folder), folder, "", "/missing"}, "vst3"),
        wanted);
}

TEST(BundleReader, ReadsVendorAndDemoFromTheIdentifier)
{
    // The prefix UK.co is skipped as a pair, but in net.com.vst only net is, which leaves com as
    // the vendor. An identifier with a single part names none.
    EXPECT_EQ(BundleReader::manufacturer("UK.co.Acme.reverb"), "Acme");
    EXPECT_EQ(BundleReader::manufacturer("net.com.vst"), "com");
    EXPECT_EQ(BundleReader::manufacturer("single."), std::nullopt);
    EXPECT_TRUE(DemoDetector::isDemo("Verb", "com.acme.Trial"));
    // Tryout marks a demo in a plug-in's name but not in its identifier, and demo-fx is a vendor's
    // name, not a mark.
    EXPECT_FALSE(DemoDetector::isDemo("Verb", "com.demo-fx.tryout"));
}

TEST(VersionSanitizer, LeavesAloneWhatItCannotRead)
{
    // A packed version holds three parts of one byte each, so 0xFF fills only the last and gives
    // 0.0.255.
    EXPECT_EQ(VersionSanitizer::sanitize(" 0xFF\n"), "0.0.255");
    // These come back unchanged, even with their outer spaces. 0x01000000 is the first value too
    // large for three bytes, and a hexadecimal number after other text is not read.
    for (const char* text : {" 1.0b3 ", "v1.2", "3", "", "0x01000000", "0x100000000", "build 0x10203"})
        EXPECT_EQ(VersionSanitizer::sanitize(text), text);
}

TEST(ArchReader, ReadsEveryKindOfHeaderAsFarAsItGoes)
{
    // These bytes fill up one entry of the wider kind, so that the next entry begins where the
    // reader expects it.
    const QByteArray wideSlice(28, 0);
    // A repeated architecture is named once, and an unknown one by its number. Where a header is
    // cut short, the names read so far still count: 31 bytes hold the first entry and only part of
    // the second, so arm64 is returned alone.
    const std::pair<QByteArray, QStringList> cases[] = {
        {machOHeader({"arm64", "x86_64", "arm64"}), {"arm64", "x86_64"}},
        // As the linker and lipo write them, with subtypes, offsets and alignments filled in.
        {QByteArray::fromHex("cafebabe 00000002 01000007 00000003 00001000 00002038 0000000c"
                             "0100000c 00000000 00004000 00004160 0000000e"),
         {"x86_64", "arm64"}},
        {QByteArray::fromHex("cffaedfe 0c000001"), {"arm64"}},
        {machOHeader({"arm64", "x86_64"}).first(31), {"arm64"}},
        {QByteArray::fromHex("cafebabf ffffffff 0000000c") + wideSlice + QByteArray::fromHex("00000007"),
         {"arm", "i386"}},
        {QByteArray::fromHex("feedface 00000012"), {"cpu_0x12"}},
        {QByteArray::fromHex("bebafeca 01000000 0c000001"), {}},
    };
    for (const auto& [header, names] : cases)
        EXPECT_EQ(ArchReader::architecturesInHeader(header), names);
}

} // namespace
} // namespace wexla::test
