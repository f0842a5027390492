/*
 * Checks the two screens from which things put aside are brought back: unused bundles and hidden
 * vendors or products. The tests change the model, let it settle, then act on rows found by ID and
 * compare texts or pixel positions. Two of them cover scrolling, where rows come and go while the
 * user is looking at the end of a long list. Undo is tried from both screens.
 */
#include "Helpers/Model/ModelHarness.h"
#include "Helpers/Screens/ScreenTest.h"
#include "QuendrelApp/Library/HiddenVendorsView.h"
#include "QuendrelApp/Library/UnusedView.h"

#include <QScrollBar>

#include <map>
#include <ranges>

namespace wexla::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// A test begins with one scanned plugin, Verb. The harness defaults give it the VST3 format and
// the vendor Acme, which the expected row texts rely on.
class SetAside : public ScreenTest, public ModelHarness {
protected:
    void SetUp() override
    {
        install({.name = "Verb"});
        scan();
    }
};

TEST_F(SetAside, RestoringTheLastUnusedBundleLeavesTheEmptyState)
{
    // Copied before the move, because the row is expected to show the path that the bundle had
    // while installed.
    const Plugin verb = plugin("Verb");
    // The screen is built while nothing is unused, so the row has to arrive through a change in
    // the model.
    auto& view = show(new UnusedView(model(), screenServices));
    model().performMoveToUnused({verb}, "Move");
    settle();
    const QuarantineRecord record = model().unused().front();
    auto& list = find<RowList>(view, "unusedList");
    EXPECT_EQ(rowText(list, record.id),
              "Verb, VST3, Acme, " + verb.path + ", moved " + record.movedAt + ", Restore");

    clickInRow(list, record.id, "restore");
    settle();

    EXPECT_THAT(installedNames(), ElementsAre("Verb"));
    EXPECT_THAT(visibleTexts(view), Contains("No unused plugins"));
}

TEST_F(SetAside, AnUndoOfARestoreShowsTheBundleThatGoesBackWhole)
{
    std::vector<Plugin> plugins = {plugin("Verb")};
    for (int number = 1; number <= 20; ++number) {
        // The number is padded to two digits, as in "Echo 01", so that the names sort in numeric
        // order.
        install({.name = QString("Echo %1").arg(number, 2, 10, QChar('0'))});
        scan();
        plugins.push_back(plugin(QString("Echo %1").arg(number, 2, 10, QChar('0'))));
    }
    model().performMoveToUnused(plugins, "Move");
    settle();
    auto& view = show(new UnusedView(model(), screenServices));
    auto& list = find<RowList>(view, "unusedList");
    // The bundle restored is in sight at the end of the list, and goes back to Unused at its top.
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    settle();
    const QStringList before = rowIDs(list);
    // Picks the first row that lies wholly in the viewport. QRect::bottom() is the last pixel
    // inside the rectangle, so it has to be less than the height, not equal to it.
    const auto shown = std::ranges::find_if(before, [&](const QString& id) {
        const QRect row = list.rowRect(id);
        return row.top() >= 0 && row.bottom() < list.viewport()->height();
    });
    ASSERT_NE(shown, before.end());
    clickInRow(list, *shown, "restore");
    settle();
    ASSERT_EQ(rowIDs(list).size(), before.size() - 1);

    undo();
    const QStringList after = rowIDs(list);
    // With the count back to what it was, exactly one bundle has returned, and its row can be told
    // by an ID that was not there before.
    ASSERT_EQ(after.size(), before.size());
    // The bundle goes back under a record of its own.
    const auto back = std::ranges::find_if(after, [&](const QString& id) { return !before.contains(id); });
    // Falls back to the old ID if no new one is found, so that the end iterator is never
    // dereferenced. The row now sits at the top while the list was scrolled to its end, so the
    // list must have scrolled to it.
    const QRect row = list.rowRect(back == after.end() ? *shown : *back);
    EXPECT_TRUE(row.top() >= 0 && row.bottom() < list.viewport()->height()) << row.top();
}

TEST_F(SetAside, RestoredFromTheEndUpTheListIsNotMovedByABundleMovedThereNext)
{
    std::vector<Plugin> plugins;
    for (int number = 1; number <= 30; ++number) {
        install({.name = QString("Echo %1").arg(number, 2, 10, QChar('0'))});
        scan();
        plugins.push_back(plugin(QString("Echo %1").arg(number, 2, 10, QChar('0'))));
    }
    model().performMoveToUnused(plugins, "Move");
    settle();
    auto& view = show(new UnusedView(model(), screenServices), {900, 500});
    auto& list = find<RowList>(view, "unusedList");
    // An empty rectangle does not count as a row in sight, though its coordinates alone could pass
    // the test.
    const auto isWhole = [&](const QString& id) {
        const QRect row = list.rowRect(id);
        return !row.isEmpty() && row.top() >= 0 && row.bottom() < list.viewport()->height();
    };
    // Maps the rows in sight to their top edges, for comparing positions before and after a
    // change.
    const auto wholeRows = [&] {
        std::map<QString, int> tops;
        for (const QString& id : rowIDs(list)) {
            if (isWhole(id))
                tops[id] = list.rowRect(id).top();
        }
        return tops;
    };
    // Dragged to the end, and then Restore on each bundle in sight, from the last up.
    QScrollBar& bar = *list.verticalScrollBar();
    // Holding the slider down around the change of value makes the scroll bar report a press and a
    // release, as a drag with the mouse does; setValue alone would not.
    bar.setSliderDown(true);
    bar.setValue(bar.maximum());
    bar.setSliderDown(false);
    settle();
    const std::map<QString, int> inSight = wholeRows();
    // The map is sorted by ID, so the order on screen has to come from the list itself; rows out
    // of sight are then dropped.
    QStringList restored = rowIDs(list);
    restored.removeIf([&](const QString& id) { return !inSight.contains(id); });
    for (const QString& id : restored | std::views::reverse) {
        clickInRow(list, id, "restore");
        settle();
    }
    ASSERT_EQ(rowIDs(list).size(), 30 - restored.size());

    // The positions are taken anew once the restores are done, as these are what the next move
    // must not disturb. An empty map would let the comparison below pass without comparing
    // anything.
    const std::map<QString, int> whole = wholeRows();
    ASSERT_FALSE(whole.empty());
    model().performMoveToUnused({plugin("Verb")}, "Move");
    settle();
    // If 7 rows were restored, 23 of the 30 were left, and Verb makes 24.
    ASSERT_EQ(rowIDs(list).size(), 31 - restored.size());
    // Rows that shifted are collected as text, so a failure names them with their old and new
    // positions instead of stopping at the first.
    QStringList moved;
    for (const auto& [id, top] : whole) {
        if (!isWhole(id) || list.rowRect(id).top() != top)
            moved << QString("%1 from %2 to %3").arg(id).arg(top).arg(list.rowRect(id).top());
    }
    EXPECT_EQ(moved, QStringList()) << whole.size() << " rows in sight";
}

TEST_F(SetAside, HiddenVendorsAndProductsAreShownAgainOneByOne)
{
    // An installed product is named as its plug-in spells it, one that is gone as its key has it.
    install({.name = "deEsser", .vendor = "Beta"});
    scan();
    const Plugin installed = plugin("deEsser");
    // Made but never installed, so the screen has just its key to derive a name from.
    const Plugin gone = makePlugin("Old echo 3");
    model().hideVendorKey("zeta", "Hide");
    model().hideVendorKey("acme", "Hide");
    model().hideProducts({gone, installed});
    settle();
    auto& view = show(new HiddenVendorsView(model(), screenServices));
    auto& list = find<RowList>(view, "hiddenList");
    // Acme is spelled as the installed Verb has it, while no installed plugin has the vendor zeta,
    // which keeps its key's spelling.
    EXPECT_THAT(visibleTexts(view), ElementsAre("Vendors", "Acme, Show", "zeta, Show", "Plugins",
                                                "Old Echo 3, Show", "deEsser, Show"));

    // The order differs from that on screen and ends with zeta, which is thus the step that undo
    // takes back.
    for (const QString& id : QStringList{"vendor:acme", "product:" + gone.productKey(),
                                         "product:" + installed.productKey(), "vendor:zeta"}) {
        clickInRow(list, id, "show");
        settle();
    }
    EXPECT_THAT(visibleTexts(view), Contains("Nothing hidden"));

    undo();
    // One undo brings back one entry, and the Plugins heading stays away while it has nothing
    // under it.
    EXPECT_THAT(visibleTexts(view), ElementsAre("Vendors", "zeta, Show"));
}

} // namespace
} // namespace wexla::test
