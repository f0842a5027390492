/*
 * Checks the insights screen against a model whose plugins, stored categories and usage records
 * the tests control. The fixture sets the scanned plugins, scans and opens the view; tests then
 * act through its buttons and menus and read the visible texts and chart descriptions. Reopening
 * the view shows what outlives it, as with a chosen category or an analysis still running. An
 * analysis finishes only once the event loop runs, so `settle` marks the line between its start
 * and its result.
 */
#include "Helpers/Model/ModelHarness.h"
#include "Helpers/Screens/ScreenTest.h"
#include "Helpers/Sessions.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Insights/InsightsView.h"
#include "Support/FileTree.h"
#include "Support/Paths.h"

namespace wexla::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class Insights : public ScreenTest, public ModelHarness {
protected:
    // Scans before the view is made, so the view opens on a finished inventory. Setting other
    // plugins and scanning again then tests how an open view follows.
    InsightsView& open(std::vector<Plugin> plugins)
    {
        setScanned(std::move(plugins));
        scan();
        return reopen();
    }

    InsightsView& reopen() { return show(new InsightsView(model(), screenServices)); }

    // Picks the category from the menu in the product's own row, which is found by a key of
    // lower-case vendor and name such as "acme|zork".
    static void classify(QWidget& view, const QString& productKey, const QString& category)
    {
        choose(*find<Button>(find(view, productKey), "classify").menu(), category);
    }

    /// Returns with the analysis still running: its result needs the event loop.
    void analyse(QWidget& view, const QString& folder)
    {
        panels.answer = folder;
        find<Button>(view, "analyse").click();
    }
};

TEST_F(Insights, FollowsTheInventoryFromEmptyToFull)
{
    InsightsView& view = open({});
    EXPECT_THAT(visibleTexts(view),
                IsSupersetOf({"Not analysed yet", "No Unknown plugins — everything is classified."}));
    EXPECT_FALSE(isShown(view, "classified"));

    Plugin old = makePlugin("Big Delay");
    old.architectures = {"x86_64"};
    // Two of these five have a category, Delay and Reverb, which gives 40.0% classified. The three
    // left are the two Zorks and blip. Plugins made without a format count as VST3.
    setScanned({old, makePlugin("Big Reverb"), makePlugin("Zork"),
                makePlugin("Zork", "Acme", PluginFormat::aax),
                makePlugin("blip", std::nullopt, PluginFormat::clap)});
    scan();

    EXPECT_THAT(visibleTexts(find(view, "totalPlugins")), ElementsAre("Total plugins", "5"));
    EXPECT_THAT(visibleTexts(find(view, "intelOnly")),
                ElementsAre("Intel-only (Rosetta)", "1", "Runs under Rosetta"));
    EXPECT_EQ(find(view, "categoryChart").accessibleDescription(), "Unknown: 3, Reverb: 1, Delay: 1");
    EXPECT_EQ(find(view, "formatChart").accessibleDescription(), "VST3: 3, AAX: 1, CLAP: 1");
    EXPECT_EQ(find<Label>(view, "classified").text(), "40.0% classified · overrides applied: 0");
    // The list goes by product and the charts by plugin: three unknown plugins give two rows,
    // because the two formats of Zork share one. A product with no vendor shows its name and
    // format alone.
    EXPECT_THAT(visibleTexts(find(view, "unknowns")),
                ElementsAre("blip, CLAP", "Classify…", "Zork, Acme — AAX · VST3", "Classify…"));
}

TEST_F(Insights, ListsFiftyUnknownProductsAndCountsTheRest)
{
    std::vector<Plugin> plugins;
    for (int number = 0; number < 60; ++number)
        plugins.push_back(makePlugin("Zork " + QString::number(number)));

    const QStringList texts = visibleTexts(open(plugins));

    // The heading counts all 60 products, but only the first 50 get a menu; the last line accounts
    // for the other 10.
    EXPECT_EQ(texts.count("Classify…"), 50);
    EXPECT_THAT(texts, IsSupersetOf({"60 unclassified — pick a category from the menu.", "… and 10 more"}));
}

TEST_F(Insights, KeepsAChosenCategoryUntilItIsReset)
{
    InsightsView& first = open({makePlugin("Zork")});
    classify(first, "acme|zork", "Eq");
    EXPECT_EQ(find(first, "categoryChart").accessibleDescription(), "Eq: 1");
    EXPECT_FALSE(isShown(first, "unknowns"));

    InsightsView& view = reopen();
    EXPECT_THAT(visibleTexts(find(view, "overrides")), ElementsAre("Zork, Acme", "Eq", "Reset to Unknown"));

    click(view, "reset");
    EXPECT_TRUE(isShown(view, "classify"));
    // Resetting removes the stored entry and leaves none that says Unknown.
    EXPECT_TRUE(ClassificationOverrides::load().map.isEmpty());
}

TEST_F(Insights, ReportsACategoryThatCouldNotBeSavedAndDoesNotShowIt)
{
    InsightsView& view = open({makePlugin("Zork")});
    const QString supportFolder = Paths::parent(ClassificationOverrides::defaultURL());
    // A plain file now stands where the support folder was, so nothing can be saved below that
    // path.
    FileTree::remove(supportFolder);
    writeFile(supportFolder);

    classify(view, "acme|zork", "Eq");

    EXPECT_EQ(model().lastError(), "Couldn't save the category of “Zork”.");
    // The percentage must stay at 0.0: a category that was not saved must not be shown as if it
    // were.
    EXPECT_EQ(find<Label>(view, "classified").text(), "0.0% classified · overrides applied: 0");
    EXPECT_FALSE(isShown(view, "overrides"));
}

TEST_F(Insights, KeepsOfferingAnAnalysisUntilOneFindsASession)
{
    InsightsView& view = open({makePlugin("Big Verb")});
    // The folder is empty, so this analysis finds no session and the button has to remain.
    analyse(view, makeFolder(scratchPath("sessions")));
    settle();
    EXPECT_TRUE(isShown(view, "analyse"));

    // The session writes the name as "BigVerb", yet its three uses must be credited to the
    // installed "Big Verb".
    writeFile(scratchPath("sessions/Song.rpp"), reaperProject({{"Acme", "BigVerb", 3}}));
    auto& button = find<Button>(view, "analyse");
    auto& progress = find<Label>(view, "scanProgress");
    analyse(view, scratchPath("sessions"));
    // Checked before `settle`, while the analysis is still under way.
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(progress.text(), "Starting…");
    settle();

    EXPECT_THAT(visibleTexts(find(view, "usageSection")),
                ElementsAre("Most-used plugins", "Based on 1 session(s) you've analysed.",
                            HasText("Big Verb, Acme, 3×")));
    EXPECT_THAT(visibleTexts(find(view, "sessionsAnalysed")), Contains("Across 1 session(s)"));
}

TEST_F(Insights, MergesIntoWhatIsOnDiskAfterTheUserHasLeft)
{
    writeFile(scratchPath("sessions/Song.rpp"), reaperProject({{"Acme", "Verb", 3}}));
    analyse(open({}), scratchPath("sessions"));
    // Written to disk after the analysis has started and before it ends. The result must be added
    // to this and not replace it: 10 + 3 uses make 13, and 4 + 1 sessions make 5.
    UsageStore().merge({.hits = {{"acme|verb", "Verb", "Acme", 10}}, .sessionsParsed = 4});

    InsightsView& view = reopen();
    settle();

    EXPECT_EQ(UsageStore::load().sessionCount, 5);
    EXPECT_THAT(visibleTexts(find(view, "usageSection")), Contains(HasText("Verb, Acme, 13×")));
}

} // namespace
} // namespace wexla::test
