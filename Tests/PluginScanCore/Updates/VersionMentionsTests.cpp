/*
 * Feeds web page snippets and file names to the version search and compares what it finds with the
 * expected versions. Either kind of input first gives mentions, which are then matched against an
 * index of known plugins to give candidates. A doubtful match must give nothing, so the lists of
 * refused inputs matter as much as the accepted ones.
 */
#include "Helpers/Plugins.h"
#include "Helpers/Testing.h"
#include "PluginScanCore/Updates/VersionMentions.h"
#include "Support/Collections.h"

namespace wexla::test {
namespace {

// With the defaults, a case that has just an input demands that no version is found for Big Verb.
struct Case {
    const char* input;
    /// Empty for none.
    const char* version = "";
    const char* product = "Big Verb";
};

// Joins the versions of the candidates, so one candidate too many shows up as a mismatch instead
// of being overlooked.
QString versionOf(const QString& product, const VersionMentions::Versions& versions)
{
    const auto found =
        VersionMentions::candidates(versions, ProductIndex({makePlugin(product)}), "Acme", "test");
    return mapped<QStringList>(found, &UpdateCandidate::version).join(", ");
}

void expectInPages(std::initializer_list<Case> cases)
{
    for (const auto& [html, version, product] : cases)
        EXPECT_EQ(versionOf(product, VersionMentions::inPage(html)), version) << html;
}

TEST(VersionMentions, APageGivesTheVersionThatDirectlyFollowsAWholeName)
{
    // Of several versions the highest by number counts, so 2.10 beats 2.9, while the beta 3.0 is
    // passed over. A link's file name may give the version, but its query may not. A number that
    // ends a product name belongs to the name, so Tilt-Q 3 3.21 gives 3.21.
    expectInPages({
        {"<h2>Big Verb 2.1.0</h2>", "2.1.0"},
        {"<p>News. Download Acme BIG&nbsp;Verb&#8482; (v2.1) for macOS and Windows.</p>", "2.1"},
        {"<tr><td><b>Big\n Verb</b></td><td>Version 2.1</td><td>12 MB</td></tr>", "2.1"},
        {"<li>Big Verb 2.9<li>Big Verb 2.10<li>Big Verb 2.2<li>Big Verb 3.0 beta", "2.10"},
        {"<a title='a > b' href=\"/get/Big%20Verb_2.1.dmg?from=3.0\">Mac</a>", "2.1"},
        {"Tilt-Q 3 3.21", "3.21", "Tilt-Q 3"},
        {"Panner 5.1 2.0.4", "2.0.4", "Panner 5.1"},
        {"Tape &amp; Tube: 1.4", "1.4", "Tape & Tube VST3"},
    });
}

TEST(VersionMentions, AnythingDoubtfulOnAPageGivesNone)
{
    // A longer name, a second number, a price, a date, a size or a channel format such as 5.1
    // surround makes the mention doubtful. Tilt-Q 3.21 says nothing about the product Tilt-Q 3,
    // because its number goes on after the 3. Text in comments, scripts and deleted passages is
    // not read.
    expectInPages({
        {"Really Big Verb 2.1"},
        {"Big Verb Pro 2.1"},
        {"Big Verb+ 2.1"},
        {"Big Verb 2 2.1"},
        {"Big Verb2.1"},
        {"Big Verb 2"},
        {"Tilt-Q 3.21", "", "Tilt-Q 3"},
        {"Panner 5.1 2.0.4", "", "Panner"},
        {"<h2>Big Verb</h2><p>2.1</p>"},
        {"Big Verb 2.1.0b3 | Big Verb 2.1-rc1 | Big Verb 2.1.x | Big Verb 3.0 is coming soon"},
        {"Big Verb (12.5 MB) | Big Verb $29.99 | Big Verb 29.99 &euro; | Big Verb 149.00"},
        {"Big Verb 12.03.2025 | Big Verb 2025.03.12 | Big Verb 10.0.0.1.5"},
        {"Big Verb 5.1 surround | Big Verb 2.0 or later | Requires Big Verb 2.0"},
        {"Big Verb 2.1 (Windows only)"},
        {"<!-- <p>Big Verb 2.1</p> --><script>\n'<p>Big Verb 2.2</p>'</SCRIPT><del><p>Big Verb 2.3</del>"},
        {"<a href='Big_Verb_2.1.exe'></a><a href='Big_Verb_2.1.pdf'></a><a href='/Big Verb 2.1/x.dmg'></a>"},
    });
}

TEST(VersionMentions, AFileNameCountsOnlyAsAnInstallerOfTheProductItself)
{
    // Spacing, letter case, the vendor, the platform and a copy number don't get in the way. An
    // unfinished download, a preset archive, a Windows build or a strange word before the name
    // does.
    const Case cases[]{
        {"Big Verb 2.1.dmg", "2.1"},     {"Install_Acme_BigVerb_v2.1.0_macOS_Universal (1).PKG", "2.1.0"},
        {"big-verb-2.1.dmg.zip", "2.1"}, {"Big Verb 2.1"},
        {"Big Verb 2.1.dmg.part"},       {"Big Verb 2.1 Presets.zip"},
        {"Big Verb 2.1 Win.zip"},        {"Big Verb 2.1 beta.dmg"},
        {"Other Big Verb 2.1.dmg"},
    };
    for (const auto& [fileName, version, product] : cases)
        EXPECT_EQ(versionOf(product, VersionMentions::inFileName(fileName)), version) << fileName;
}

TEST(VersionMentions, ANameThatTwoVendorsUseNeedsItsVendor)
{
    const ProductIndex products({makePlugin("Comp", "Acme"), makePlugin("Comp", "Waves"),
                                 makePlugin("Comp", "Waves Audio", PluginFormat::au)});
    const auto keys = [&](const QString& fileName) {
        const auto found =
            VersionMentions::candidates(VersionMentions::inFileName(fileName), products, {}, "test");
        return mapped<QStringList>(found, &UpdateCandidate::productKey);
    };

    // Comp alone could be from Acme or Waves, so it gives nothing. With Waves in front, both
    // spellings of that vendor match, and two keys come back.
    EXPECT_THAT(keys("Comp 2.0.dmg"), testing::IsEmpty());
    EXPECT_THAT(keys("Waves Comp 2.0.dmg"), testing::UnorderedElementsAre("waves|comp", "wavesaudio|comp"));
}

TEST(VersionMentions, AMalformedPageIsReadToItsEnd)
{
    // These are openings that never close, character references outside valid Unicode, and a byte
    // that is not UTF-8. Repeated 100,000 times they also make a reader that starts over at each
    // piece very slow. The good mention stands before them and must survive.
    for (const char* piece :
         {"<", "<a href='", "<!--", "<script>", "&#99999999;", "&#xd800;", "a 1.1 ", "-", "\xff"}) {
        const QByteArray html = "<p>Big Verb 2.1</p>" + QByteArray(piece).repeated(100'000);
        EXPECT_EQ(versionOf("Big Verb", VersionMentions::inPage(html)), "2.1") << piece;
    }
}

} // namespace
} // namespace wexla::test
