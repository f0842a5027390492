/*
 * Checks how a Library becomes update rows, set-aside rows, vendor groups and the plan behind
 * Update All, with no screen involved. A test builds plug-ins, lets libraryOf offer an update for
 * each, and then changes statuses, marks or hidden sets before it computes anything. MarkedRows is
 * built afresh from the library in each call, so a change has to be made before the call that
 * should see it. Expected pages come from the same VendorLinks function as the plan's, so the
 * tests fix the choice and order of pages, not their addresses.
 */
#include "Helpers/FakeDesktop.h"
#include "Helpers/Plugins.h"
#include "Helpers/Testing.h"
#include "Platform/Locations.h"
#include "PluginScanCore/Updates/VendorLinks.h"
#include "QuendrelApp/Updates/UpdateAllPlan.h"
#include "QuendrelApp/Updates/UpdateRows.h"
#include "Support/Collections.h"

namespace wexla::test {
namespace {

using enum PluginFormat;
using testing::ElementsAre;
using testing::IsEmpty;

/// Version 1.5.0 is on offer for every plug-in.
Library libraryOf(const std::vector<Plugin>& plugins)
{
    // Updates are keyed by plug-in id, so two formats of one product get separate entries, while
    // marks, snoozes and hidden products use the product key.
    Library library{.inventory = Inventory(plugins)};
    // The status is set without comparing versions: a plug-in already at 1.5.0 is also given an
    // update, and a test that wants it up to date must say so itself.
    for (const Plugin& plugin : plugins)
        library.updates[plugin.id()] = {UpdateStatus::updateAvailable, plugin.version, "1.5.0"};
    return library;
}

QStringList namesOf(const std::vector<UpdateRow>& rows)
{
    return mapped<QStringList>(rows, &UpdateRow::name);
}

// The products share the name Verb, so their vendors alone tell them apart.
std::vector<Plugin> oneProductEach(const QStringList& vendors)
{
    return mapped<std::vector<Plugin>>(vendors,
                                       [](const QString& vendor) { return makePlugin("Verb", vendor); });
}

// The product name is left empty because Update All opens one page for a vendor, not one for a
// product.
QList<QUrl> pagesOf(const QStringList& vendors)
{
    return mapped<QList<QUrl>>(vendors,
                               [](const QString& vendor) { return VendorLinks::updateURL(vendor, ""); });
}

TEST(UpdateRows, AProductIsOneRowMadeFromItsFirstPluginWithAnUpdate)
{
    // The AU is made up to date below, so the CLAP is the first with an update and supplies
    // version, source and plug-in id. The AAX adds its format only: its 1.2.0 does not replace
    // 1.1.0.
    const std::vector plugins{makePlugin("Verb", "Acme", au, "1.5.0"),
                              makePlugin("Verb", "Acme", clap, "1.1.0"),
                              makePlugin("Verb", "Acme", aax, "1.2.0"), makePlugin("Comp")};
    Library library = libraryOf(plugins);
    library.updates[plugins[0].id()].status = UpdateStatus::upToDate;
    library.updates[plugins[1].id()].source = "acme.example";
    // Without an entry in updates, Comp must give no row at all.
    library.updates.remove(plugins[3].id());

    // AAX comes before CLAP although the CLAP stands first in the library, so the formats do not
    // follow plug-in order.
    EXPECT_THAT(computeRows(library, MarkedRows(library)), ElementsAre(UpdateRow{plugins[1].productKey(),
                                                                                 "Verb",
                                                                                 "Acme",
                                                                                 "1.1.0",
                                                                                 "1.5.0",
                                                                                 false,
                                                                                 "acme.example",
                                                                                 {aax, clap},
                                                                                 plugins[1].id()}));
    // An up-to-date format counts as done, not as set aside by the user.
    EXPECT_THAT(computeSuppressedRows(library, MarkedRows(library)), IsEmpty());
}

TEST(UpdateRows, AreSortedByVendorAndNameWhateverTheCase)
{
    // "acme" and "Acme" must sort as one vendor, with chorus before Delay inside it. A comparison
    // by case would put Zed ahead of acme and tear the two apart. The product without a vendor
    // comes first.
    const Library library =
        libraryOf({makePlugin("Last", "Zed"), makePlugin("Delay", "acme"), makePlugin("chorus", "Acme"),
                   makePlugin("Stray", std::nullopt), makePlugin("Amp", "beta")});

    EXPECT_THAT(namesOf(computeRows(library, MarkedRows(library))),
                ElementsAre("Stray", "chorus", "Delay", "Amp", "Last"));
}

TEST(UpdateRows, WhatIsHiddenIsNeitherListedNorSuppressedNorPlanned)
{
    const std::vector plugins{makePlugin("Alias", "Valhalla DSP, LLC"), makePlugin("Hidden"),
                              makePlugin("Paid")};
    Library library = libraryOf(plugins);
    // The hidden vendor is given in canonical form and must still catch the plug-in whose vendor
    // reads "Valhalla DSP, LLC".
    library.hiddenVendors = {"valhalladsp"};
    library.hiddenProducts = {plugins[1].productKey()};
    // A paid upgrade is listed like other updates until hidePaidUpgrades is set, which is why Paid
    // survives the first check and not the second.
    library.updates[plugins[2].id()].isPaidUpgrade = true;
    EXPECT_THAT(namesOf(computeRows(library, MarkedRows(library))), ElementsAre("Paid"));

    library.hidePaidUpgrades = true;
    EXPECT_THAT(computeRows(library, MarkedRows(library)), IsEmpty());
    EXPECT_TRUE(computeUpdateAllPlan(library, MarkedRows(library), FakeWorkspace()).isEmpty());

    // Each product is now both hidden and snoozed at the offered version. Hiding has to win, or
    // the set-aside list would reveal what the user asked not to see.
    for (const Plugin& plugin : plugins)
        library.snoozedUpdates[plugin.productKey()] = "1.5.0";
    EXPECT_THAT(computeSuppressedRows(library, MarkedRows(library)), IsEmpty());
}

TEST(UpdateRows, AMarkSetsAsideOnlyTheFormatsOfTheMarkedVersion)
{
    const std::vector plugins{makePlugin("Verb", "Acme", au, "1.0.0"),
                              makePlugin("Verb", "Acme", vst3, "1.1.0")};
    Library library = libraryOf(plugins);
    // The mark holds the installed version, not the offered one. The AU at 1.0.0 matches it and is
    // set aside; the VST3 at 1.1.0 does not and keeps its update, though both share one product
    // key.
    library.manualUpToDate[plugins[0].productKey()] = "1.0.0";

    EXPECT_EQ(formatCounts(computeRows(library, MarkedRows(library))),
              (QMap<PluginFormat, qsizetype>{{vst3, 1}}));
    const std::vector<SuppressedRow> suppressed = computeSuppressedRows(library, MarkedRows(library));
    // An assertion, since the lines below index the first element.
    ASSERT_EQ(suppressed.size(), 1u);
    EXPECT_THAT(suppressed[0].row.formats, ElementsAre(au));
    EXPECT_EQ(suppressed[0].reasonText(), "Marked up to date by you");
}

TEST(UpdateRows, CardsAreGroupedUnderTheCanonicalVendor)
{
    // The two Valhalla spellings must fall into one group under the canonical name, and a missing
    // vendor is grouped as "Unknown", sorted by that word between the others.
    const auto groups = groupedByVendor({{.name = "Stray"},
                                         {.name = "Room", .vendor = "Valhalla DSP, LLC"},
                                         {.name = "Amp", .vendor = "beta"},
                                         {.name = "Plate", .vendor = "valhalladsp"}});

    EXPECT_THAT(mapped<QStringList>(groups, &UpdateVendorGroup::vendor),
                ElementsAre("beta", "Unknown", "Valhalla DSP"));
    // Rows keep the order they were given in: sorting by name would put Plate first.
    EXPECT_THAT(namesOf(groups.back().rows), ElementsAre("Room", "Plate"));
}

TEST(UpdateAll, OpensEachUpdaterOnceAndThePagesOfTheFirstEightOtherVendors)
{
    // The folder has to exist before the plan is computed, as it stands for the installed updater
    // that the plan should find.
    const QString updater = makeFolder(Locations::inSystem("/Applications/PA-InstallationManager.app"));
    // Of thirteen vendors, Brainworx and Plugin Alliance share the updater, which leaves eleven.
    // "a" and "A." count as one, which leaves ten. Eight get a page, in sorted order and not in
    // the order given here, and i and J are the 2 skipped.
    const Library library = libraryOf(oneProductEach(
        {"J", "i", "Brainworx", "H", "g", "F", "e", "D", "c", "B", "a", "A.", "Plugin Alliance"}));

    const UpdateAllPlan plan = computeUpdateAllPlan(library, MarkedRows(library), FakeWorkspace());

    EXPECT_EQ(plan, (UpdateAllPlan{{updater}, pagesOf({"a", "B", "c", "D", "e", "F", "g", "H"}), 2}));
    EXPECT_EQ(
        plan.message(),
        "Open PA-InstallationManager + 8 download pages - 2 more vendor(s) skipped - open them individually?");
}

TEST(UpdateAll, SearchesForAProductWithoutAVendorByNameAndPlansNoPageTwice)
{
    // Both Stray formats need a single search, and a vendor of one blank counts as no vendor. No
    // updater folder is made here, so Brainworx and Plugin Alliance come to a page, and to the
    // same one.
    const Library library = libraryOf(
        {makePlugin("Stray", std::nullopt, au), makePlugin("Stray", std::nullopt, vst3),
         makePlugin("Waif", " "), makePlugin("Amp", "Brainworx"), makePlugin("Comp", "Plugin Alliance")});

    EXPECT_THAT(computeUpdateAllPlan(library, MarkedRows(library), FakeWorkspace()).pages,
                ElementsAre(VendorLinks::updateURL(std::nullopt, "Stray"),
                            VendorLinks::updateURL(std::nullopt, "Waif"),
                            VendorLinks::updateURL("Brainworx", "")));
}

TEST(UpdateAll, TheQuestionNamesOnlyWhatThePlanHolds)
{
    EXPECT_EQ(UpdateAllPlan{.pages = pagesOf({"a"})}.message(), "Open 1 download page?");
    // The extra parentheses keep the comma between the two paths from splitting the macro's
    // arguments, since braces do not protect it.
    EXPECT_EQ((UpdateAllPlan{.apps = {"/Applications/One.app", "/Applications/Two.app"}}.message()),
              "Open One, Two?");
}

} // namespace
} // namespace wexla::test
