/*
 * Checks what leaves the program as text: CSV lines, the shareable HTML page, and the system
 * profile with the comparison of two profiles. The sanitizing helpers shorten paths below the home
 * folder, defuse spreadsheet formulas and cut long names. The page tests look for exact markup, so
 * a change to a class name or to the order of the columns shows up here. The profile tests write a
 * profile, read it back and compare two captures entry by entry.
 */
#include "Helpers/Plugins.h"
#include "Helpers/Testing.h"
#include "PluginScanCore/Exports/ProfileDiff.h"
#include "PluginScanCore/Exports/ShareHTML.h"
#include "Support/Json.h"

namespace wexla::test {
namespace {

using testing::ElementsAre;
using testing::Not;

TEST(ExportSanitize, ShortensOnlyWhatLiesInARealHome)
{
    // The result is the same with or without a slash at the end of the home folder, and the home
    // folder itself becomes a bare "~".
    EXPECT_EQ(ExportSanitize::path("/Users/ann/x", "/Users/ann/"), "~/x");
    EXPECT_EQ(ExportSanitize::path("/Users/ann", "/Users/ann"), "~");
    // "/Users/anna" begins with the letters of "/Users/ann" but is another folder, so the match
    // must end at a separator. A home of "/" or "" shortens nothing, or else any absolute path
    // would count as lying in it.
    for (const char* home : {"/Users/ann", "/", ""})
        EXPECT_EQ(ExportSanitize::path("/Users/anna/x", home), "/Users/anna/x");
    EXPECT_EQ(ExportSanitize::path("", ""), "");
}

TEST(ExportSanitize, CsvFieldsCannotRunAsFormulasOrBreakTheirLine)
{
    // A first character of =, +, tab or carriage return gets an apostrophe in front. Quotes are a
    // separate step for a field with a comma, a carriage return or a quote: "+a,b" needs both,
    // "=1" only the apostrophe. The empty last field still gets its comma.
    EXPECT_EQ(ExportSanitize::csvLine({"=1", "+a,b", "\t@", "\r-", "say \"hi\"", "it's", ""}),
              "'=1,\"'+a,b\",'\t@,\"'\r-\",\"say \"\"hi\"\"\",it's,\n");

    // The plugin has no vendor of its own, so that column stays empty, while the "Acme" given with
    // the row comes last. The text ends in a newline, hence the empty third part after the split.
    const Plugin plugin{.name = "-Verb", .path = "/home/V.vst3", .isProtected = true, .sizeBytes = 1234};
    EXPECT_THAT(ExportSanitize::csv({{plugin, "Acme"}}, "/home").split(u'\n'),
                ElementsAre(HasText("name,vendor,"), "'-Verb,,,VST3,1234,unknown,yes,,~/V.vst3,Acme", ""));
}

TEST(ShareHTML, EscapesTheDataAndShowsOnlyTheChosenColumns)
{
    const std::vector<ExportRow> rows{{{.name = "<script>%@", .path = "/home/ann/a&b"}, "O'Neil \"&\""}};

    const QString full = ShareHTML::render(rows, {true, true, true}, {}, "/home/ann");
    EXPECT_THAT(full, HasText("<h2>O&#39;Neil &quot;&amp;&quot;</h2>"));
    EXPECT_THAT(full, HasText(R"(<tr><td class="c-name">&lt;script&gt;%@</td><td class="c-ver">-</td>)"
                              R"(<td class="c-fmt"><span class="fmt fmt-vst3">VST3</span></td>)"
                              R"(<td class="c-arch">unknown</td><td class="c-prot dim">no</td>)"
                              R"(<td class="c-path">~/a&amp;b</td></tr>)"));
    EXPECT_THAT(full, HasText(" &middot; 1 plugin</p>"));
    // With the first flag off, the path must be gone from the whole page, not just hidden by a
    // style.
    EXPECT_THAT(ShareHTML::render(rows, {false, true, true}, {}, "/home/ann"), Not(HasText("a&amp;b")));
    EXPECT_THAT(ShareHTML::render({}, {}, {}, ""), HasText("No plugins in this export scope."));
}

TEST(ShareHTML, VendorsAreGroupedExactlyAndSortedIgnoringCase)
{
    const Plugin plugin = makePlugin("Verb");
    // The two "beta" rows are not neighbours but must share one heading with a count of 2. "Alpha"
    // and "alpha" differ in case, so they stay two groups that sort side by side before "beta".
    const QString page = ShareHTML::render(
        {{plugin, "beta"}, {plugin, "Alpha"}, {plugin, "alpha"}, {plugin, "beta"}}, {}, {}, "");
    EXPECT_THAT(page.split(u'\n').filter("<h2>"),
                ElementsAre(HasText(R"(Alpha</h2><span class="count">1)"), HasText("alpha</h2>"),
                            HasText(R"(beta</h2><span class="count">2)")));
}

TEST(ShareHTML, CutsANameOrAVendorOfMillionsOfCharactersWithAnEllipsis)
{
    std::vector<ExportRow> project;
    for (int number = 1; number <= 40; ++number)
        project.push_back(
            {makePlugin("Effect " + QString::number(number)), "Vendor " + QString::number(number % 8)});
    // The page of an ordinary project of 40 plugins is the yardstick: one plugin with a huge name
    // and vendor must give a smaller page than that.
    const qsizetype projectSize = ShareHTML::render(project, {true, true, true}, {}, "").size();
    // Four letters 64 times make 256 characters, the longest text that is printed whole.
    const QString longest = QString("Wide").repeated(64);

    for (const qsizetype length : {1'000'000, 5'000'000}) {
        const QString huge = QString("Wide").repeated(length / 4);
        // No folder can hold a name that long, so the path is one that a real bundle has.
        Plugin plugin = makePlugin(huge);
        plugin.path = "/Library/Audio/Plug-Ins/VST3/Wide.vst3";
        const QString page = ShareHTML::render({{plugin, huge}}, {true, true, true}, {}, "");

        EXPECT_LT(page.size(), projectSize) << length;
        EXPECT_THAT(page, HasText("<h2>" + longest + "…</h2>")) << length;
        EXPECT_THAT(page, HasText(R"(<td class="c-name">)" + longest + "…</td>")) << length;
    }
    // At exactly 256 characters nothing is cut, so no ellipsis may follow.
    EXPECT_THAT(ShareHTML::render({{makePlugin(longest), longest}}, {}, {}, ""),
                testing::AllOf(HasText("<h2>" + longest + "</h2>"), HasText(longest + "</td>")));
    // A character is never cut in two.
    EXPECT_EQ(ExportSanitize::printedName(QString("e\u0301").repeated(300)),
              QString("e\u0301").repeated(256) + u'…');
}

TEST(SystemProfile, ComesBackFromItsFileInWholeSeconds)
{
    SystemProfile profile = SystemProfile::capture({makePlugin("Verb"), {.name = "Bare"}});
    // The fraction is dropped on writing: 100.75 comes back as 100, which is why the expected
    // profile is changed before the comparison.
    profile.createdAt = Date{100.75};
    const QString path = scratchPath("new/profile.json");
    profile.write(path);

    profile.createdAt = Date{100};
    EXPECT_EQ(SystemProfile::load(path), profile);
    // A profile without its other fields is refused rather than filled with defaults.
    EXPECT_THROW(SystemProfile::load(writeFile(path, R"({"entries": []})")), JsonError);
}

TEST(ProfileDiff, ComparesEachProductInEachFormat)
{
    const auto version = [](const char* name, const std::optional<QString>& text) {
        return makePlugin(name, "Acme", PluginFormat::vst3, text);
    };
    // Entries keep the order in which they were captured, and the indexes below rely on that.
    const auto mine =
        SystemProfile::capture({version("Verb", "1.2"), version("Verb", "1.2.0"), version("Comp", {}),
                                makePlugin("Verb", "Acme", PluginFormat::au)});
    const auto theirs = SystemProfile::capture(
        {version("Verb", "1.2.0"), version("Comp", "2"), version("Beta", "1"), version("alpha", "1")});

    const ProfileDiff diff = ProfileDiff::diff(mine, theirs);
    // Sorting ignores case, so "alpha" comes before "Beta" although a plain comparison puts
    // capitals first.
    EXPECT_THAT(diff.missingHere, ElementsAre(theirs.entries[3], theirs.entries[2]));
    // The AU build of Verb is missing there even though the VST3 build exists: the format is part
    // of what identifies a product.
    EXPECT_THAT(diff.missingThere, ElementsAre(mine.entries[3]));
    // Of two entries for one product the first counts, so 1.2 meets 1.2.0 and differs from it as
    // text. Comp has no version on this side and is therefore no mismatch.
    EXPECT_THAT(diff.versionMismatch,
                ElementsAre(ProfileDiff::MismatchRow{mine.entries[0], theirs.entries[0]}));
    EXPECT_EQ(Json::decode<ProfileDiff>(Json::encode(diff, JsonLayout::compact)), diff);
}

} // namespace
} // namespace wexla::test
