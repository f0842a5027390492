#include "Helpers/Model/ModelHarness.h"
#include "Helpers/Screens/ScreenTest.h"
#include "QuendrelApp/Library/HiddenVendorsView.h"
#include "QuendrelApp/Library/UnusedView.h"

#include <QScrollBar>

namespace wexla::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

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
    const Plugin verb = plugin("Verb");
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
    ASSERT_EQ(after.size(), before.size());
    // The bundle goes back under a record of its own.
    const auto back = std::ranges::find_if(after, [&](const QString& id) { return !before.contains(id); });
    const QRect row = list.rowRect(back == after.end() ? *shown : *back);
    EXPECT_TRUE(row.top() >= 0 && row.bottom() < list.viewport()->height()) << row.top();
}

TEST_F(SetAside, HiddenVendorsAndProductsAreShownAgainOneByOne)
{
    // An installed product is named as its plug-in spells it, one that is gone as its key has it.
    install({.name = "deEsser", .vendor = "Beta"});
    scan();
    const Plugin installed = plugin("deEsser");
    const Plugin gone = makePlugin("Old echo 3");
    model().hideVendorKey("zeta", "Hide");
    model().hideVendorKey("acme", "Hide");
    model().hideProducts({gone, installed});
    settle();
    auto& view = show(new HiddenVendorsView(model(), screenServices));
    auto& list = find<RowList>(view, "hiddenList");
    EXPECT_THAT(visibleTexts(view), ElementsAre("Vendors", "Acme, Show", "zeta, Show", "Plugins",
                                                "Old Echo 3, Show", "deEsser, Show"));

    for (const QString& id : QStringList{"vendor:acme", "product:" + gone.productKey(),
                                         "product:" + installed.productKey(), "vendor:zeta"}) {
        clickInRow(list, id, "show");
        settle();
    }
    EXPECT_THAT(visibleTexts(view), Contains("Nothing hidden"));

    undo();
    EXPECT_THAT(visibleTexts(view), ElementsAre("Vendors", "zeta, Show"));
}

} // namespace
} // namespace wexla::test
