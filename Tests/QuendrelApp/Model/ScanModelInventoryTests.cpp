/*
 * Follows an inventory from a scan of the disk to what the model publishes: plugins, counts, rows,
 * names and the session index. Some tests install real bundles and others feed in ready-made
 * plugins with setScanned. Where a scan overlaps a move, a restore or quitting, scanGate holds it
 * midway so that the other step comes first.
 */
#include "Helpers/Model/ModelHarness.h"
#include "Support/FileTree.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace wexla::test {

using InventoryTest = ModelTest;

TEST_F(InventoryTest, AScanPublishesWhatIsOnTheDisk)
{
    install({.name = "Big Verb"});
    install({.name = "Big Verb", .format = PluginFormat::au});
    install({.name = "Old Comp", .architectures = {"x86_64"}});
    const QUuid revision = model().inventoryRevision();
    EXPECT_FALSE(model().hasCompletedScan());

    // Calls the model directly instead of the fixture's scan(), so the running state can be seen
    // before settle() lets the scan finish.
    model().scan();
    EXPECT_TRUE(model().isScanning());
    settle();

    EXPECT_TRUE(model().hasCompletedScan());
    EXPECT_FALSE(model().isScanning());
    EXPECT_NE(model().inventoryRevision(), revision);
    EXPECT_EQ(model().plugins(), PluginScanner::scanAll().plugins);
    // Bundles are counted, not products: Big Verb in two formats plus Old Comp makes 3, of which
    // two are VST3.
    EXPECT_EQ(model().visiblePluginCount(), 3);
    EXPECT_EQ(model().count(PluginFormat::vst3), 2);
    EXPECT_EQ(model().intelOnlyCount(), 1);

    const Plugin verb = plugin("Big Verb", PluginFormat::vst3);
    EXPECT_EQ(model().plugin(verb.id()), verb);
    EXPECT_EQ(model().plugin(std::nullopt), std::nullopt);
    // Big Verb exists as VST3 and AU, and the index is expected to hold the AU one for the shared
    // key.
    EXPECT_EQ(model().productKeyIndex().value(verb.productKey())->plugin.format, PluginFormat::au);
}

// Two marks set in the same turn are merged into one call, which comes after the event and not
// from inside the setter. An observer of other kinds of change hears nothing.
TEST_F(InventoryTest, ChangesAreAnnouncedOnceAfterTheEventAndOnlyToThoseWhoAsked)
{
    install({.name = "Big Verb"});
    scan();
    QObject screen;
    int redraws = 0;
    int others = 0;
    model().observe(Change::stars | Change::pins, &screen, [&] { ++redraws; });
    model().observe(Change::inventory | Change::vault | Change::hidden, &screen, [&] { ++others; });

    model().setStarred({plugin("Big Verb")}, true);
    model().setPinned(plugin("Big Verb"), true);
    EXPECT_EQ(redraws, 0);
    settle();

    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(others, 0);
}

// A scan replaces the inventory but leaves the displayed rows until refresh() is called. Rows
// taken earlier must stay readable after that, when neither the bundle nor its inventory is
// current.
TEST_F(InventoryTest, TheListChangesOnlyOnRefreshAndItsRowsOutliveTheirInventory)
{
    const QString path = install({.name = "Big Verb"});
    scan();
    model().refresh(Filter::all, {}, SortKey::name, true);
    const PluginRows held = model().displayedRows();

    FileTree::remove(path);
    scan();
    EXPECT_THAT(namesOf(model().displayedRows()), ElementsAre("Big Verb"));
    model().refresh(Filter::all, {}, SortKey::name, true);

    EXPECT_THAT(model().displayedRows(), IsEmpty());
    EXPECT_THAT(namesOf(held), ElementsAre("Big Verb"));
}

TEST_F(InventoryTest, ABundleMovedDuringAScanDoesNotComeBackWithIt)
{
    install({.name = "Comp"});
    install({.name = "Verb"});
    scan();
    scanGate.close();
    model().scan();
    scanGate.waitForArrival();

    model().performMoveToUnused({plugin("Comp")}, "Move");
    // The move finishes in the background, so the test waits for it while the scan is still held.
    ASSERT_TRUE(waitUntil([&] { return !model().isMovingPlugins(); }));
    model().performUninstallToTrash({plugin("Verb")}, "Uninstall");
    scanGate.open();
    settle();

    EXPECT_THAT(installedNames(), IsEmpty());
}

// The records of the move and of the removal stay behind, yet a bundle that is on disk again must
// not be suppressed by them, even after a restart.
TEST_F(InventoryTest, AReinstalledPluginShowsDespiteItsOldRecord)
{
    install({.name = "Comp"});
    install({.name = "Verb"});
    scan();
    moveToUnused({plugin("Comp")});
    model().performUninstallToTrash({plugin("Verb")}, "Uninstall");

    install({.name = "Comp"});
    install({.name = "Verb"});
    restart();

    EXPECT_THAT(installedNames(), ElementsAre("Comp", "Verb"));
}

// The scan was started while Verb was away. The single published list must contain Verb, so the
// held scan may not add an empty one before or after it.
TEST_F(InventoryTest, ARestoreSupersedesTheScanThatMissedIt)
{
    install({.name = "Verb"});
    scan();
    moveToUnused({plugin("Verb")});
    scanGate.close();
    model().scan();
    scanGate.waitForArrival();
    QObject screen;
    std::vector<QStringList> published;
    model().observe(Change::inventory, &screen, [&] { published.push_back(installedNames()); });

    EXPECT_TRUE(model().restore(model().unused().front()));
    scanGate.open();
    settle();

    EXPECT_THAT(published, ElementsAre(ElementsAre("Verb")));
}

// Both copies count as duplicates, giving 2. With one moved away the count drops to 0 rather than
// 1, since one copy alone has nothing to duplicate.
TEST_F(InventoryTest, TheLastCopyIsNoDuplicate)
{
    install({.name = "Verb"});
    install({.name = "Verb", .scope = InstallScope::system});
    scan();
    EXPECT_EQ(model().duplicateCount(), 2);

    moveToUnused({plugin("Verb")});

    EXPECT_EQ(model().duplicateCount(), 0);
    EXPECT_THAT(model().duplicateKeys(), IsEmpty());
}

TEST_F(InventoryTest, QuittingDuringAScanPublishesNothing)
{
    install({.name = "Verb", .vendor = "LOUDco"});
    scanGate.close();
    model().scan();
    scanGate.waitForArrival();

    quit();
    drainEvents();

    // A published scan would have stored the spelling "LOUDco"; getting the key back shows that it
    // did not happen.
    EXPECT_EQ(VendorDisplayStore::name("loudco"), "loudco");
}

// Installed products lend their own spelling. A key that is not installed is turned into a name:
// runs of spaces are folded and the first letters raised, so "éq  mkII" becomes "Éq MkII". Without
// a product part the vendor is used.
TEST_F(InventoryTest, KeysHaveNamesWhetherOrNotTheyAreInstalled)
{
    setScanned({makePlugin("Big VERB", "Acme Labs")});
    scan();

    EXPECT_EQ(model().canonicalVendorName("acmelabs"), "Acme Labs");
    EXPECT_EQ(model().canonicalVendorName("gone"), "gone");
    EXPECT_EQ(VendorDisplayStore::name("ACME-labs"), "Acme Labs");
    EXPECT_EQ(model().productName("acmelabs|big verb"), "Big VERB");
    EXPECT_EQ(model().productName("gone|éq  mkII"), "Éq MkII");
    EXPECT_EQ(model().productName("gone|"), "Gone");
    EXPECT_EQ(model().productName(""), "");
}

TEST_F(InventoryTest, TheSessionIndexKnowsTheProductsAndTheWavesShell)
{
    const auto verdict = [&](const QString& vendor, const QString& name) {
        return SessionCompare::classify(vendor, name, std::nullopt, "rpp", model().sessionInventoryIndex())
            .status;
    };
    Plugin shell = makePlugin("Shell", "Other");
    // The telling word is in the folder here and not in the bundle's own file name, so it must not
    // count.
    shell.path = "/WaveShell/Shell.vst3";
    setScanned({makePlugin("Big Verb"), shell});
    scan();
    EXPECT_EQ(verdict("Acme", "Big Verb"), SessionCompare::Status::installed);
    EXPECT_EQ(verdict("Waves", "Limiter"), SessionCompare::Status::missing);

    // Now the file name starts with it, in other letter case, and the vendor is still "Other".
    // That is enough for a Waves product not to be reported missing.
    shell.path = "/VST3/WAVESHELL1.vst3";
    setScanned({shell});
    scan();
    EXPECT_NE(verdict("Waves", "Limiter"), SessionCompare::Status::missing);
}

} // namespace wexla::test
