/*
 * Compares this Mac's plugins with a profile exported from another machine. The tests write
 * profile files, drop them on the view or open them through a fake file panel, and read the lists
 * of differences, the notices and the errors. A comparison needs both a finished scan and a loaded
 * profile, which may come in either order. The last view test works on installed plugins, since it
 * moves them away, undoes that and checks where the list is scrolled to.
 */
#include "Helpers/Model/ModelHarness.h"
#include "Helpers/Screens/ScreenTest.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Insights/ProfileCompareView.h"

#include <QScopeGuard>
#include <QScrollBar>

namespace wexla::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class CompareMachines : public ScreenTest, public ModelHarness {
protected:
    // The view is shown before any scan, so each test decides when the inventory arrives.
    void SetUp() override
    {
        setScanned({makePlugin("Verb")});
        view = &show(new ProfileCompareView(model(), screenServices));
    }

    // Differs from this Mac in two ways: Verb is at 2.0 and not 1.0.0, and Echo exists only there.
    // The upper-case ending also shows that a profile is recognised whatever the case of its
    // suffix.
    static QString studioB()
    {
        SystemProfile profile = SystemProfile::capture({makePlugin("Verb", "Acme", PluginFormat::vst3, "2.0"),
                                                        makePlugin("Echo", "Acme", PluginFormat::au)});
        profile.hostName = "Studio B";
        profile.write(scratchPath("B.JSON"));
        return scratchPath("B.JSON");
    }

    QString loadError() { return find<Label>(*view, "loadError").text(); }

    ProfileCompareView* view = nullptr;
};

TEST_F(CompareMachines, WaitsForTheScanAndThenListsTheDifferences)
{
    // The profile arrives before the scan is done, so it has to be kept and compared as soon as
    // the plugins are known.
    dropFile(*view, studioB());
    EXPECT_THAT(visibleTexts(*view), Contains("Waiting for the plugin scan to finish…"));
    EXPECT_FALSE(find(*view, "exportProfile").isEnabled());

    scan();

    EXPECT_THAT(find(*view, "machines").accessibleName(), HasText("1 plugins), vs, Studio B, (2 plugins, "));
    // Verb is on both machines, so it is listed under the differing versions and under neither of
    // the missing lists.
    EXPECT_THAT(visibleTexts(*find(*view, "differences").parentWidget()).mid(1),
                ElementsAre("MISSING ON THIS MAC (1)", "Echo, AU, Acme, v1.0.0", "MISSING ON Studio B (0)",
                            "None - in sync", "VERSION DIFFERS (1)",
                            "Verb, VST3, this Mac 1.0.0  /  theirs 2.0"));
}

TEST_F(CompareMachines, IsInSyncWithItsOwnExport)
{
    scan();
    // The folder does not exist yet, so the export has to create it.
    panels.answer = scratchPath("new folder/mine.json");
    click(*view, "exportProfile");
    EXPECT_TRUE(isShown(*view, "saved"));

    panels.answer = scratchPath("new folder/mine.json");
    click(*view, "openProfile");

    EXPECT_THAT(visibleTexts(*view), Contains("Machines are in sync"));
    EXPECT_TRUE(waitUntil([&] { return !isShown(*view, "saved"); }));
}

TEST_F(CompareMachines, AnExportOutlivesAScreenThatGoesWhileItsPanelIsOpen)
{
    struct : FakeFilePanels {
        std::unique_ptr<ProfileCompareView> screen;

        std::optional<QString> save(const SavePanel& panel) override
        {
            // Destroys the view from inside the click on its own button. Whatever the export does
            // after the panel returns must not depend on the view.
            screen.reset();
            return FakeFilePanels::save(panel);
        }
    } leaving;
    const ScreenServices services{leaving,      clipboard, workspace, authentication,
                                  themeManager, logos,     tutorial};
    const auto exportTo = [&](const QString& path) {
        leaving.answer = path;
        leaving.screen = std::make_unique<ProfileCompareView>(model(), services);
        find<Button>(*leaving.screen, "exportProfile").click();
    };
    scan();

    exportTo(scratchPath("mine.json"));
    EXPECT_EQ(SystemProfile::load(scratchPath("mine.json")).entries.size(), 1U);

    // "mine.json" is a plain file by now, so nothing can be written below it. The view is gone, so
    // the failure has to reach the model to be seen.
    exportTo(scratchPath("mine.json/below a file.json"));
    EXPECT_THAT(model().lastError(), testing::Optional(HasText("Export failed: ")));
}

TEST_F(CompareMachines, KeepsTheComparisonThroughEveryFailureButAFailedLoad)
{
    scan();
    dropFile(*view, studioB());

    // Three failures follow that must leave the comparison standing: a file with the wrong ending,
    // an address that is no local file, and an export to a path below a plain file.
    dropFile(*view, writeFile(scratchPath("notes.txt")));
    EXPECT_EQ(loadError(), "Not a profile: notes.txt - drop a .json exported by WEXLA Manager");
    dropURL(*view, QUrl("https://example.com/B.json"));
    EXPECT_EQ(loadError(), "Not a profile: drop a .json exported by WEXLA Manager");
    panels.answer = scratchPath("notes.txt/mine.json");
    click(*view, "exportProfile");
    EXPECT_THAT(loadError(), HasText("Export failed: "));
    EXPECT_FALSE(isShown(*view, "saved"));
    EXPECT_TRUE(isShown(*view, "differences"));

    // The ending is right but the content is no complete profile. This is a load that fails, and
    // it takes the comparison away.
    dropFile(*view, writeFile(scratchPath("other.json"), R"({"entries":[]})"));
    EXPECT_THAT(loadError(), HasText("Couldn't load profile: "));
    EXPECT_THAT(visibleTexts(*view), Contains("Compare this Mac with another machine"));

    // A profile that loads also clears the error of the one before.
    dropFile(*view, studioB());
    EXPECT_FALSE(isShown(*view, "loadError"));
}

TEST_F(CompareMachines, OpensTheFixtureProfileUnderAMadeUpName)
{
    qputenv("WEXLA_MANAGER_FIXTURE_PROFILE", studioB().toUtf8());
    // Takes the variable away however the test ends, so that views made by later tests in this
    // process do not find it.
    const auto reset = qScopeGuard([] { qunsetenv("WEXLA_MANAGER_FIXTURE_PROFILE"); });
    scan();

    // The view is made after the variable is set. The count of 1 is this Mac's own scan, as Studio
    // B's file holds 2, so the made-up name replaces the name of this Mac.
    EXPECT_THAT(visibleTexts(show(new ProfileCompareView(model(), screenServices))),
                Contains(HasText("(Mix Suite Mac, 1 plugins)")));
}

class CompareMachinesOnDisk : public ScreenTest, public ModelHarness {};

TEST_F(CompareMachinesOnDisk, AnUndoThatTakesAwayTheRowsSeenLeavesTheNextWhereTheyStood)
{
    // Pads numbers to two digits, so that sorting by name is sorting by number: "Plugin 09" comes
    // before "Plugin 10".
    const auto name = [](const QString& prefix, int number) {
        return QString("%1 %2").arg(prefix).arg(number, 2, 10, QChar('0'));
    };
    for (int number = 0; number < 60; ++number)
        install({.name = name("Plugin", number)});
    scan();
    // Studio B has all of them, and others that sort after them.
    std::vector<Plugin> theirPlugins = model().plugins();
    for (int number = 0; number < 40; ++number)
        theirPlugins.push_back(makePlugin(name("Zeta", number)));
    // Taken before the move, so Studio B has the 60 installed plugins and 40 more.
    SystemProfile theirs = SystemProfile::capture(theirPlugins);
    theirs.hostName = "Studio B";
    theirs.write(scratchPath("B.json"));
    auto& view = show(new ProfileCompareView(model(), screenServices), {900, 700});
    dropFile(view, scratchPath("B.json"));

    std::vector<Plugin> moving;
    // Moves 28 plugins, 10 to 37. They are then missing on this Mac along with the 40 Zetas, which
    // come after them in the same section.
    for (int number = 10; number < 38; ++number)
        moving.push_back(plugin(name("Plugin", number)));
    model().performMoveToUnused(moving, "Move");
    settle();
    flushEvents();

    auto& list = find<RowList>(view, "differences");
    const auto rowNamed = [&](const QString& text) {
        return std::ranges::find_if(
                   list.rows(),
                   [&](const ListRow& row) { return rowText(list, row.id).startsWith(text + ","); })
            ->id;
    };
    // Brings the last of the moved plugins into view, so that the rows on screen are ones the undo
    // will take away.
    list.scrollTo(list.model()->index(
        int(std::ranges::find(list.rows(), rowNamed(name("Plugin", 36)), &ListRow::id) - list.rows().begin()),
        0));
    flushEvents();
    // The first row seen whole below the pinned header of its section.
    const int headerHeight = list.rowRect(list.rows().front().id).height();
    const QString seen = std::ranges::find_if(list.rows(), [&](const ListRow& row) {
                             return list.rowRect(row.id).top() >= headerHeight;
                         })->id;
    // Makes sure that the row at the top is one of those about to go; otherwise the rest would
    // prove nothing.
    ASSERT_THAT(rowText(list, seen), HasText("Plugin 2"));
    const int top = list.rowRect(seen).top();

    undo();
    flushEvents();

    // The undo removes all 28 rows, so the next one left after the row seen is the first Zeta.
    const QRect next = list.rowRect(rowNamed(name("Zeta", 0)));
    EXPECT_TRUE(list.viewport()->rect().contains(next)) << next.top() << " in " << list.viewport()->height();
    // It may be off by one row's height at most from where the vanished row stood.
    EXPECT_LE(std::abs(next.top() - top), next.height()) << next.top() << " for " << top;
}

TEST(ProfileFileName, HoldsTheHostAndTheLocalDate)
{
    // Half past midnight local time: in a zone ahead of UTC the date in UTC is still 4 January, so
    // using UTC would give the wrong name there.
    const Date created = Date::fromDateTime(QDateTime({2026, 1, 5}, {0, 30}));

    // Spaces in the host name become hyphens, and a profile without a host name is called
    // "unknown".
    EXPECT_EQ(proposedFileName({.hostName = "Studio Mac Pro", .createdAt = created}),
              "PluginProfile-Studio-Mac-Pro-20260105.json");
    EXPECT_EQ(proposedFileName({.createdAt = created}), "PluginProfile-unknown-20260105.json");
}

} // namespace
} // namespace wexla::test
