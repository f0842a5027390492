/*
 * Runs the main window on a small library and does what a user would do in it: scan, change
 * screens, select, move plugins to Unused and undo that. The tests act through named widgets and
 * read back texts, selection and model, so window and model are checked together. Work in the
 * background is waited for with settleWindow(). Where the state in between matters, a scan gate or
 * a lock on the Unused folder holds the work back, and flushEvents() only lets the window catch
 * up.
 */
#include "Helpers/Model/UnusedFolderLock.h"
#include "Support/FileTree.h"
#include "Support/Files.h"
#include "WindowTest.h"

namespace wexla::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using ContentViewTest = WindowTest;

TEST_F(ContentViewTest, TheFirstScanShowsProgressAndThenTheLibrary)
{
    install({.name = "Alpha", .architectures = {"x86_64"}});
    // The window starts the first scan by itself, so the gate has to be closed before it is built.
    // waitForArrival() then makes sure that the scan is under way before the texts are read.
    scanGate.close();
    ContentView& view = show(new ContentView(model(), screenServices), {1040, 520});
    scanGate.waitForArrival();
    flushEvents();
    EXPECT_THAT(visibleTexts(view), Contains("Scanning plugins…"));
    // This sign belongs to a scan with a library already on show, as in the last part of the test;
    // the first scan has its text instead.
    EXPECT_FALSE(isShown(view, "rescanProgress"));
    for (const char* name : {"rescan", "export", "checkUpdates"})
        EXPECT_FALSE(find(view, name).isEnabled()) << name;

    scanGate.open();
    settleWindow();
    EXPECT_THAT(visibleTexts(view), testing::Not(Contains("Scanning plugins…")));
    EXPECT_THAT(visibleTexts(view), Contains("1 plugins · 1 Intel-only · 0 iLok"));
    for (const char* name : {"rescan", "export", "checkUpdates"})
        EXPECT_TRUE(find(view, name).isEnabled()) << name;

    scanGate.close();
    click(view, "rescan");
    flushEvents();
    EXPECT_TRUE(isShown(view, "rescanProgress"));
    // Lets the scan go on, so that it is not still held when the test ends.
    scanGate.open();
}

TEST_F(ContentViewTest, AReopenedWindowDoesNotScanAgainAndHasItsOwnUndoHistory)
{
    install({.name = "Alpha"});
    scan();
    const UndoManager* const earlier = model().undoManager();
    // Installed after the scan, Bravo would turn up in the table if opening the window scanned
    // again.
    install({.name = "Bravo"});
    open();
    EXPECT_THAT(tableNames(), ElementsAre("Alpha"));
    // Another undo manager means that steps recorded before the window opened are not offered in
    // it.
    EXPECT_NE(model().undoManager(), earlier);
}

TEST_F(ContentViewTest, EveryScreenOpensInPlaceOfTheListAndIsDestroyedOnLeaving)
{
    // Ties a sidebar row to the title and subtitle its screen must show; an empty subtitle means
    // that none is expected.
    struct Route {
        const char* row;
        const char* title;
        const char* subtitle;
    };
    constexpr auto routes = std::to_array<Route>({
        {"updates", "Updates", "Not checked yet"},
        {"licenses", "License vault", "No licenses imported yet"},
        {"unused", "Unused", "Nothing quarantined"},
        {"downloads", "Downloads", "No installers found"},
        {"hidden", "Hidden", "Nothing hidden"},
        {"compare", "Compare Machines", ""},
        {"vault", "Vault", "0 item(s)"},
        {"session", "Session Check", ""},
        {"insights", "Insights", "Charts of types, formats, and usage"},
    });
    openSmallLibrary();
    // The search stays in place during the whole round through the screens, so the last lines can
    // show that it still applies: 2 of 5 rows are left.
    typeText(content(), "librarySearch", "zeta");

    for (const Route& route : routes) {
        SCOPED_TRACE(route.title);
        sidebarRow(route.row).click();
        settleWindow();
        EXPECT_EQ(content().title(), route.title);
        EXPECT_EQ(subtitle(), route.subtitle);
        EXPECT_FALSE(isShown(content(), "librarySearch") || isShown(content(), "pluginTable"));
        // A screen that asked for more than this would force a window of 1040 by 520 to grow when
        // it is opened.
        EXPECT_LE(content().minimumSizeHint().width(), 1040);
        EXPECT_LE(content().minimumSizeHint().height(), 520);
        // A QPointer becomes null when its object is destroyed, so after leaving it tells a
        // deleted screen from one that is merely hidden.
        const QPointer screen = find(content(), "screen").findChild<QWidget*>({}, Qt::FindDirectChildrenOnly);
        EXPECT_TRUE(screen && screen->isVisible());

        sidebarRow("all").click();
        settleWindow();
        EXPECT_FALSE(screen);
    }
    EXPECT_THAT(tableNames(), ElementsAre("Bravo", "Delta"));
    EXPECT_EQ(subtitle(), "2 of 5 · 1 Intel-only · 0 iLok");
}

TEST_F(ContentViewTest, UpToDateIsSaidOnlyOnceAProductWasVerified)
{
    // The catalog knows Alpha only. The check on "Unheard Of" therefore runs, as the assertion
    // makes sure, but verifies nothing, and the subtitle must not claim that things are up to
    // date.
    publishCatalog({{"Alpha", "1.0.0"}});
    install({.name = "Unheard Of", .vendor = "Nobody"});
    open();
    sidebarRow("updates").click();
    settleWindow();
    click(content(), "checkUpdates");
    settleWindow();
    ASSERT_TRUE(model().hasEverCheckedUpdates());
    EXPECT_EQ(subtitle(), "Not checked yet");

    // Now one installed product has an entry in the catalog to be compared with, which is what the
    // subtitle was waiting for.
    install({.name = "Alpha"});
    scan();
    model().checkUpdates();
    settleWindow();
    EXPECT_EQ(subtitle(), "Up to date");
}

TEST_F(ContentViewTest, TheInspectorShowsTheRowThatIsSeenSelected)
{
    openSmallLibrary();
    // Bravo and Charlie are selected and Charlie has the focus, until the search hides it. The
    // focused ID stays with Charlie, but the inspector has to show Bravo, the selected row that
    // can still be seen.
    clickTableRow(2);
    clickTableRow(3, Qt::ShiftModifier);
    typeText(content(), "librarySearch", "zeta");
    settleWindow();
    ASSERT_EQ(library().selection().focusedID, idOf("Charlie"));
    EXPECT_THAT(visibleTexts(find(content(), "inspector")), Contains("Bravo"));

    click(content(), "inspectorToggle");
    EXPECT_TRUE(waitUntil([&] { return !isShown(content(), "inspector"); }));
    click(content(), "inspectorToggle");
    // The inspector may count as shown before it has its full width, so the part that can really
    // be seen is measured, and polled until it is wide enough.
    EXPECT_TRUE(
        waitUntil([&] { return find(content(), "inspector").visibleRegion().boundingRect().width() > 290; }));
}

TEST_F(ContentViewTest, TabGoesThroughTheWindowAsItIsLaidOut)
{
    openSmallLibrary();
    clickTableRow(2);
    const QStringList expected{"sidebar-all",     "newList",     "rescan",    "librarySearch",
                               "inspectorToggle", "pluginTable", "pin",       "vendorUpdater",
                               "editLicense",     "reveal",      "hideVendor"};

    sidebarRow("all").setFocus();
    QStringList reached;
    // The limit of 100 steps ends the loop if a widget is never reached, for example because the
    // focus goes round in a circle. The comparison then shows which names are missing.
    for (int step = 0; step < 100 && reached.size() < expected.size(); ++step) {
        // Other widgets may take the focus in between; only the expected names are noted, so what
        // is checked is their order.
        if (expected.contains(content().focusWidget()->objectName()))
            reached += content().focusWidget()->objectName();
        QTest::keyClick(content().focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(reached, expected);

    // Tab was pressed once more after the last name was noted, so the focus has already left
    // "hideVendor" and one step back must return to it.
    QTest::keyClick(content().focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(content().focusWidget()->objectName(), "hideVendor");
}

TEST_F(ContentViewTest, TheWindowAnswersWhileABatchMovesToUnusedAndTheSelectionKeepsWhatStayed)
{
    openSmallLibrary();
    const auto timesShown = [this](const QString& text) {
        return std::ranges::count(visibleTexts(content()), text);
    };
    // Its bundle is gone, so it cannot move.
    FileTree::remove(plugin("Bravo").path);
    clickTableRow(2);
    clickTableRow(4, Qt::ShiftModifier);
    ASSERT_EQ(selectedNames(), (QStringList{"Bravo", "Charlie", "Delta"}));
    // Holds the lock as another running instance would, which stops the batch at 0 of 3. It must
    // be taken before the move is confirmed, or the state in between would be gone before it is
    // checked.
    auto otherInstance = std::make_unique<UnusedFolderLock>();

    click(content(), "batchUnused");
    click(sheet(), "confirm");
    flushEvents();
    // In the window's header and in the inspector.
    EXPECT_EQ(timesShown("Moving to Unused… 0 of 3"), 2);
    for (const char* name : {"batchUnused", "batchUninstall"})
        EXPECT_FALSE(find(content(), name).isEnabled()) << name;
    // As long as nothing has been moved, there is no step to undo.
    EXPECT_FALSE(model().undoManager()->canUndo());
    // The search has to work while the move waits for the lock, so the window itself must not be
    // blocked by it.
    typeText(content(), "librarySearch", "char");
    flushEvents();
    EXPECT_THAT(tableNames(), ElementsAre("Charlie"));

    otherInstance->release();
    settleWindow();
    EXPECT_FALSE(isShown(content(), "moveProgress"));
    // Charlie and Delta have left. Bravo could not be moved and stays selected, although the
    // search hides its row.
    EXPECT_EQ(library().selection().ids, QSet<QString>{idOf("Bravo")});
    EXPECT_THAT(model().lastError(), testing::Optional(HasText("Bravo: File no longer exists")));
    pressKey(sheet(), Qt::Key_Escape);

    // Undo waits for the same lock and can be held in the same way. Only two of the three bundles
    // were moved, so it counts to 2.
    otherInstance = std::make_unique<UnusedFolderLock>();
    model().undoManager()->undo();
    flushEvents();
    EXPECT_EQ(timesShown("Restoring from Unused… 0 of 2"), 1);
    // Another list meanwhile is no list that the Undo has changed.
    find<QLineEdit>(content(), "librarySearch").clear();
    flushEvents();
    EXPECT_EQ(library().selection().ids, QSet<QString>{idOf("Bravo")});
    otherInstance->release();
    settleWindow();
    // Bravo is absent, as its bundle was deleted at the start and the undo has nothing to bring
    // back for it. The two that were restored become the selection in its place.
    EXPECT_THAT(installedNames(), ElementsAre("Alpha", "Alpha", "Charlie", "Delta"));
    EXPECT_EQ(selectedNames(), (QStringList{"Charlie", "Delta"}));
}

TEST_F(ContentViewTest, UninstallingACardTakesEveryFormatAndCanBeUndone)
{
    openSmallLibrary();
    click(content(), "viewCards");
    // Alpha is installed in two formats, but one card stands for the product. Choosing the command
    // on it must therefore remove both, and no Alpha may be left.
    choose(openRowMenu(cards(), idOf("Alpha")), "uninstall");
    click(sheet(), "confirm");
    settleWindow();
    EXPECT_THAT(installedNames(), testing::UnorderedElementsAre("Bravo", "Charlie", "Delta"));
    EXPECT_THAT(library().selection().ids, IsEmpty());

    undo();
    settleWindow();
    EXPECT_THAT(rowIDs(cards()), Contains(idOf("Alpha")));
}

TEST_F(ContentViewTest, AListBatchOpensItsReviewOnlyIfSomethingWouldMove)
{
    openSmallLibrary();
    // The list holds all the installed plugins. Keeping only those moves nothing, so no sheet may
    // open, while uninstalling them would move each one. The case without a sheet comes first, so
    // that the sheet found at the end can only belong to the second command.
    showNewList("Everything", model().plugins());
    QMenu& menu = find<Button>(content(), "batchApply").ensureMenu();
    choose(menu, "keepOnlyList");
    EXPECT_FALSE(currentSheet());
    choose(menu, "uninstallList");
    EXPECT_TRUE(currentSheet());
}

TEST_F(ContentViewTest, AnErrorThatComesWhileAnotherIsShownIsNotLost)
{
    open();
    // The tags must be visible as typed, which shows that a message is not read as rich text.
    model().setLastError("<b>First</b>");
    settleWindow();
    EXPECT_THAT(visibleTexts(sheet()), Contains("<b>First</b>"));

    // This arrives while the sheet of the first error is open. Closing that sheet must not clear
    // it too, but bring it up next; only when it has been closed as well is the model left without
    // an error.
    model().setLastError("Second");
    settleWindow();
    click(sheet(), "cancel");
    settleWindow();
    EXPECT_THAT(visibleTexts(sheet()), Contains("Second"));

    pressKey(sheet(), Qt::Key_Escape);
    settleWindow();
    EXPECT_FALSE(model().lastError());
    EXPECT_FALSE(currentSheet());
}

TEST_F(ContentViewTest, ADamagedDataFileIsReportedAndCanBeRevealed)
{
    // Written before the window opens, because the alert is expected as soon as it is up.
    writeFile(store().path(), "not JSON");
    open();
    EXPECT_THAT(visibleTexts(sheet()), Contains("Data file damaged"));

    click(sheet(), "reveal");
    settleWindow();
    // The button shows the recovery path that the model noted on loading, and it answers the alert
    // as well: both the warning and the sheet are gone.
    EXPECT_THAT(workspace.revealed, ElementsAre(model().storeLoadStatus().recoveryPath.value()));
    EXPECT_FALSE(model().isStoreLoadWarningPresented());
    EXPECT_FALSE(currentSheet());
}

TEST_F(ContentViewTest, UnusedRecordsThatCannotBeReadAreSaidSoByTheScreenAndItsCount)
{
    install({.name = "Alpha"});
    install({.name = "Bravo"});
    scan();
    model().performMoveToUnused({plugin("Alpha")}, "Move to Unused");
    // Ends this run of the model, so that open() below has to read the manifest from disk again.
    quit();
    const QString manifest = Quarantine().dir() + "/manifest.json";
    const QByteArray whole = Files::read(manifest);
    // Without its last three bytes the JSON is incomplete. The whole text is kept to mend the file
    // later and to prove that the damaged one was not touched.
    writeFile(manifest, whole.chopped(3));

    open();
    const QString title = "Couldn't read manifest.json.";
    const QString message =
        "The bundles in the Unused folder stay where they are. Until " + manifest
        + " can be read, they can't be listed or restored, and nothing more can be moved there.";
    // The reference is used up to the end of the test, so the row has to be updated in place when
    // the count comes back.
    SidebarRow& count = sidebarRow("unused");
    EXPECT_EQ(count.trailingText(), title + '\n' + message);
    EXPECT_EQ(count.accessibleDescription(), title + '\n' + message);
    click(content(), "sidebar-unused");
    settleWindow();
    EXPECT_EQ(subtitle(), title);
    EXPECT_THAT(visibleTexts(content()), testing::IsSupersetOf({title, message}));
    EXPECT_THAT(visibleTexts(content()), testing::Not(Contains("No unused plugins")));

    // The bundle stays in the folder, and nothing writes over the file.
    EXPECT_THAT(moveToUnused({plugin("Bravo")}), IsEmpty());
    settleWindow();
    EXPECT_THAT(model().lastError(), testing::Optional(HasText("Couldn't move 1 plugin(s) to Unused.")));
    pressKey(sheet(), Qt::Key_Escape);
    EXPECT_EQ(Files::read(manifest), whole.chopped(3));
    EXPECT_TRUE(Files::exists(plugin("Bravo").path));

    // Mended, it is read again with the next scan.
    writeFile(manifest, whole);
    scan();
    settleWindow();
    EXPECT_EQ(count.trailingText(), "1");
    // The move that was refused above now goes through. Alpha's record from before the damage is
    // still there, which makes two.
    model().performMoveToUnused({plugin("Bravo")}, "Move to Unused");
    settleWindow();
    EXPECT_EQ(count.trailingText(), "2");
    EXPECT_EQ(subtitle(), "2 soft-uninstalled");
    EXPECT_THAT(visibleTexts(content()),
                testing::IsSupersetOf({HasText("Alpha, VST3"), HasText("Bravo, VST3")}));
}

TEST_F(ContentViewTest, TheTourWaitsUntilTheAlertAboutADamagedDataFileIsAnswered)
{
    // The tour must count as not yet done, or it would not start in any case and the wait below
    // would prove nothing.
    UserDefaults::standard().set(TutorialState::doneKey, false);
    writeFile(store().path(), "not JSON");
    open();
    ASSERT_THAT(visibleTexts(sheet()), Contains("Data file damaged"));

    // Well past the moment at which it would start by itself.
    EXPECT_FALSE(waitUntil([&] { return tutorial.isActive(); }, std::chrono::seconds(2)));
    click(sheet(), "cancel");
    EXPECT_TRUE(waitUntil([&] { return tutorial.isActive(); }));
}

TEST_F(ContentViewTest, TheTourBringsBackTheSidebarAndEachOfItsTargetsIntoView)
{
    open({1040, 520});
    // With the sidebar hidden, the steps that point into it have no visible target unless the tour
    // brings it back.
    click(content(), "sidebarToggle");
    ASSERT_FALSE(isShown(content(), "sidebar"));

    tutorial.start();
    for (const TutorialStep& step : TutorialTour::steps) {
        flushEvents();
        ASSERT_STREQ(tutorial.currentStep().id, step.id);
        // Steps outside the sidebar are checked against the rescan button instead. The visible
        // part has the bounds of the whole widget only if no edge of it is scrolled out of view.
        const QWidget& target = find(content(), step.isInSidebar() ? step.id : "rescan");
        EXPECT_EQ(target.visibleRegion().boundingRect(), target.rect()) << step.id;
        // On the last step this click has to end the tour, which the line after the loop checks.
        click(content(), "tourNext");
    }
    EXPECT_FALSE(tutorial.isActive());
}

} // namespace
} // namespace wexla::test
