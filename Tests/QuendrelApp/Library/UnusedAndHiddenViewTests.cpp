#include "Helpers/Model/ModelHarness.h"
#include "Helpers/Screens/ScreenTest.h"
#include "QuendrelApp/Library/HiddenVendorsView.h"
#include "QuendrelApp/Library/UnusedView.h"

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
