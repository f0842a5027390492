/*
 * Builds small in-memory libraries and checks what LibraryList::make derives from them: the
 * displayed rows, the export rows and the vendor groups. Several tests go through shown(), which
 * reduces the result to one string of names, so order and content are compared together. Pins,
 * stars and hidden keys are set on the Library before MarkedRows is built from it, and the clock
 * is passed in rather than read. The last test covers ListBatchApply, which picks the installed
 * plugins that a batch action on a named list concerns.
 */
#include "Helpers/Model/ModelHarness.h"
#include "QuendrelApp/Model/Requests.h"
#include "Support/Collections.h"

using testing::ElementsAre;

namespace wexla::test {
namespace {

// Fixed, so that the age filter has an exact boundary: two years earlier is 2024-06-15T12:00:00Z
// whenever the test runs.
const Date now = *Date::fromIso8601("2026-06-15T12:00:00Z");

// Value is deduced from the field alone; type_identity_t keeps the last argument out of deduction,
// so a braced list or a string literal converts to the member's own type. The plugin is taken by
// value, which leaves the caller's copy unchanged.
template <class Value>
Plugin with(Plugin plugin, Value Plugin::*field, std::type_identity_t<Value> value)
{
    plugin.*field = std::move(value);
    return plugin;
}

// The names passed through here hold no spaces, so the joined string can be split again to count
// the rows, as the filter test does.
QString shown(const Library& library, const ListQuery& query)
{
    return ModelHarness::namesOf(LibraryList::make(library, MarkedRows(library), query, now).displayedRows)
        .join(u' ');
}

// The rows hold deliberate ties and gaps: two vendors with two products, two sizes of 30, missing
// sizes, one missing version and one empty architecture list. Changing a value here shifts the
// expected orders of the tests that use it.
Library sortingLibrary()
{
    const auto row = [](const char* name, const char* vendor, PluginFormat format,
                        std::optional<QString> version, std::optional<qint64> size,
                        const QStringList& architectures) {
        Plugin plugin = makePlugin(name, vendor, format, version);
        plugin.sizeBytes = size;
        plugin.architectures = architectures;
        return plugin;
    };
    return {Inventory({
        row("delay", "zeta", PluginFormat::vst3, "2.0", 30, {"x86_64"}),
        row("Écho", "Alpha", PluginFormat::au, "1.10", {}, {"arm64", "x86_64"}),
        row("Bass", "zeta", PluginFormat::clap, "2", 30, {}),
        row("Fuzz", "beta", PluginFormat::vst3, "1.2", 5, {"arm64"}),
        row("amp", "beta", PluginFormat::aax, {}, {}, {"x86_64"}),
    })};
}

} // namespace

TEST(LibraryList, EachKeySortsBothWays)
{
    const struct {
        SortKey key;
        const char* ascending;
        const char* descending;
    } cases[] = {
        {SortKey::name, "amp Bass delay Écho Fuzz", "Fuzz Écho delay Bass amp"},
        {SortKey::vendor, "Écho amp Fuzz Bass delay", "delay Bass Fuzz amp Écho"},
        {SortKey::version, "amp Fuzz Écho delay Bass", "Bass delay Écho Fuzz amp"},
        {SortKey::format, "amp Écho Bass delay Fuzz", "Fuzz delay Bass Écho amp"},
        {SortKey::size, "Fuzz Bass delay amp Écho", "delay Bass Fuzz amp Écho"},
        {SortKey::arch, "Fuzz amp delay Écho Bass", "Bass Écho delay amp Fuzz"},
    };
    const Library library = sortingLibrary();
    // Drops the first plugin, delay, to check that a library derived by removal sorts like the
    // full one with that row left out.
    const Library smaller{library.inventory.without({library.inventory.plugins().front().path})};

    for (const auto& [key, ascending, descending] : cases) {
        SCOPED_TRACE(rawValue(key));
        EXPECT_EQ(shown(library, {.sortKey = key}), ascending);
        EXPECT_EQ(shown(library, {.sortKey = key, .ascending = false}), descending);
        // Removing a name from the middle leaves two spaces, which simplified() folds into one:
        // "amp Bass  Écho Fuzz" becomes "amp Bass Écho Fuzz".
        EXPECT_EQ(shown(smaller, {.sortKey = key}), QString(ascending).remove("delay").simplified());
    }
}

// Pins come before the sort order, and the sort direction still applies among them: Bass, then
// amp. Hiding works by vendor or by product key and takes Écho and amp out of the displayed rows
// and the groups, but not out of the export. The groups stay in ascending order although the rows
// descend.
TEST(LibraryList, PinnedProductsLeadAndHiddenOnesAreOnlyExported)
{
    Library library = sortingLibrary();
    library.pinned = {"zeta|bass", "beta|amp"};
    library.hiddenVendors = {"alpha"};
    library.hiddenProducts = {"beta|amp"};

    const auto list = LibraryList::make(library, MarkedRows(library), {.ascending = false}, now);

    EXPECT_THAT(ModelHarness::namesOf(list.displayedRows), ElementsAre("Bass", "Fuzz", "delay"));
    EXPECT_THAT(ModelHarness::namesOf(list.exportRows), ElementsAre("Bass", "amp", "Fuzz", "Écho", "delay"));
    // An assertion rather than an expectation, because the next line indexes the second group.
    ASSERT_THAT(mapped<QStringList>(list.vendorGroups, &VendorGroup::id), ElementsAre("beta", "zeta"));
    EXPECT_THAT(ModelHarness::namesOf(list.vendorGroups[1].plugins), ElementsAre("Bass", "delay"));
}

// "Waves Audio" and "waves" reduce to the same id, so B joins the group of A. A plugin without a
// vendor lands in "unknown", which is sorted among the others by that id.
TEST(LibraryList, SpellingsOfOneVendorShareAGroup)
{
    const Library library{Inventory({makePlugin("A", "Waves Audio"), makePlugin("B", "waves"),
                                     makePlugin("C", std::nullopt), makePlugin("D", "abc")})};

    const auto groups = LibraryList::make(library, MarkedRows(library), {}, now).vendorGroups;

    EXPECT_THAT(mapped<QStringList>(groups, &VendorGroup::id), ElementsAre("abc", "unknown", "waves"));
    EXPECT_EQ(groups.back().plugins.size(), 2);
}

// Écho Labs comes after zeta because É lies beyond the ASCII letters in plain character order. The
// row sort by name differs here, as it puts Écho between delay and Fuzz.
TEST(LibraryList, GroupsStandInThePlainOrderOfTheirNamesIgnoringCase)
{
    const Library library{
        Inventory({makePlugin("A", "zeta"), makePlugin("B", "Écho Labs"), makePlugin("C", "Beta"),
                   makePlugin("D", "alpha"), makePlugin("E", "delta")})};

    const auto groups = LibraryList::make(library, MarkedRows(library), {}, now).vendorGroups;

    EXPECT_THAT(mapped<QStringList>(groups, &VendorGroup::vendor),
                ElementsAre("alpha", "Beta", "delta", "zeta", "Écho Labs"));
}

// Spaces and tabs around the text are ignored, so " \t" matches all rows, but a lone newline finds
// nothing. Case is ignored and a composed é finds the decomposed spelling, yet the accent still
// counts, so "echo" fails. The hyphen in Pro-Q is not treated as a space, and a missing vendor
// cannot be found as "unknown".
TEST(LibraryList, TheSearchIsOneSubstringOfTheNameOrTheVendor)
{
    const Library library{Inventory(
        {makePlugin("Pro-Q", "Acme"), makePlugin("E\u0301cho", "Proton"), makePlugin("Bare", std::nullopt)})};
    const QMap<QString, QString> cases{
        {" \t", "Bare E\u0301cho Pro-Q"},
        {"  PRO ", "E\u0301cho Pro-Q"},
        {"pro q", ""},
        {"écho", "E\u0301cho"},
        {"echo", ""},
        {"unknown", ""},
        {"\n", ""},
        // Nor from one row into the next.
        {"acmeécho", ""},
        {"protonbare", ""},
    };
    for (const auto& [search, expected] : cases.asKeyValueRange())
        EXPECT_EQ(shown(library, {.search = search}), expected) << search;
}

// Checks that visibleCount agrees with the number of rows a filter displays. The protected filter
// takes both copies of Locked, since one protected format marks the product, but not OnlyAAX,
// whose one copy is AAX. The two Locked rows differ in format and so are no duplicates, unlike the
// two Twins. Old is one second past the two-year limit, while Recent sits exactly on it and is
// left out.
TEST(LibraryList, EachFilterShowsWhatItCounts)
{
    const Date twoYearsAgo = *Date::fromIso8601("2024-06-15T12:00:00Z");
    Library library{Inventory({
        with(makePlugin("Intel"), &Plugin::architectures, {"x86_64"}),
        with(makePlugin("Locked"), &Plugin::isProtected, true),
        makePlugin("Locked", "Acme", PluginFormat::aax),
        with(makePlugin("OnlyAAX", "Acme", PluginFormat::aax), &Plugin::isProtected, true),
        with(makePlugin("Demo"), &Plugin::isDemo, true),
        with(makePlugin("HiddenDemo", "Other"), &Plugin::isDemo, true),
        with(makePlugin("Old"), &Plugin::installedAt, twoYearsAgo.plusSeconds(-1)),
        with(makePlugin("Recent"), &Plugin::installedAt, twoYearsAgo),
        makePlugin("Twin"),
        with(makePlugin("Twin"), &Plugin::path, "/elsewhere/Twin.vst3"),
        makePlugin("Binaural"),
    })};
    library.hiddenVendors = {"other"};
    library.starred = {"acme|old", "other|hiddendemo", "not|installed"};
    // A list holds product keys, so "acme|locked" brings in both formats, and the key that is not
    // installed adds no row.
    library.namedLists = {{"list", "Mine", {"acme|locked", "not|installed"}}};

    const std::pair<Filter, QString> cases[] = {
        {Filter::starred, "Old"},
        {Filter::ofFormat(PluginFormat::aax), "Locked OnlyAAX"},
        {Filter::intelOnly, "Intel"},
        {Filter::iLok, "Locked Locked"},
        {Filter::duplicates, "Twin Twin"},
        {Filter::immersive, "Binaural"},
        {Filter::demosTrials, "Demo"},
        {Filter::installedLongAgo, "Old"},
        {Filter::ofList("list"), "Locked Locked"},
        {Filter::ofList("gone"), ""},
        {Filter::updateAvailable, ""},
        {Filter::vault, ""},
    };
    for (const auto& [filter, expected] : cases) {
        EXPECT_EQ(shown(library, {filter}), expected);
        // Splitting an empty string gives one empty part, so SkipEmptyParts is needed for an
        // expected count of 0.
        EXPECT_EQ(LibraryList::visibleCount(library, MarkedRows(library), filter, now),
                  expected.split(u' ', Qt::SkipEmptyParts).size())
            << expected;
    }
    // Three keys are starred and two are counted: the hidden one is included here although the
    // starred filter leaves it out, and the one not installed is dropped.
    EXPECT_EQ(MarkedRows(library).starredCount(), 2);
}

// Two plugins may share one bundle, so keeping a product must also keep whatever lives at the same
// path.
TEST(ListBatchApply, KeepingAListSparesTheBundlesOfItsProducts)
{
    const Plugin listed = makePlugin("Listed", "Acme", PluginFormat::au);
    // Roommate has the path of Listed but another product key. The second Listed and Fileless both
    // have an empty path, which must not count as a shared bundle.
    const std::vector installed{listed, with(listed, &Plugin::name, "Roommate"), makePlugin("Other"),
                                with(makePlugin("Listed"), &Plugin::path, ""),
                                with(makePlugin("Fileless"), &Plugin::path, "")};
    const auto candidates = [&](ListBatchAction action) {
        const NamedList list{.productKeys = {listed.productKey()}};
        return mapped<QStringList>(ListBatchApply::candidates(action, list, installed), &Plugin::name);
    };

    // Roommate is spared through its path, while Fileless is still a candidate although a listed
    // product has an empty path too.
    EXPECT_THAT(candidates(ListBatchAction::keepOnlyList), ElementsAre("Other", "Fileless"));
    EXPECT_THAT(candidates(ListBatchAction::uninstallNonList), ElementsAre("Other", "Fileless"));
    // Here the product key alone decides, so Roommate is not named although it shares a bundle
    // with Listed.
    EXPECT_THAT(candidates(ListBatchAction::uninstallList), ElementsAre("Listed", "Listed"));
}

} // namespace wexla::test
