/*
 * Drives the updates screen as a user would, with clicks, keys, menus and scrolling, and reads
 * back row ids, visible texts and what the fake workspace and clipboard received. A test first
 * calls open(), which scans plug-ins and shows a new view, and then check(), which fetches updates
 * from the published catalogue; helpers such as list() need the view that open() sets. The later
 * tests use sixty products to pin down the scroll position, so they flush events before they
 * measure rows.
 */
#include "Helpers/Model/ModelHarness.h"
#include "Helpers/Screens/ScreenTest.h"
#include "Platform/Locations.h"
#include "Platform/UserDefaults.h"
#include "PluginScanCore/Updates/UpdatePreferences.h"
#include "PluginScanCore/Updates/VendorLinks.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Updates/UpdatesView.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QUrlQuery>

namespace wexla::test {
namespace {

using enum PluginFormat;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Row ids are product keys: vendor and name in lower case, joined by a bar.
constexpr auto comp = "acme|comp";
constexpr auto verb = "acme|verb";
constexpr auto synth = "waves|synth";

// Holds the model harness and the screen under test. Opening again in the same test replaces view
// but keeps app, so check results and settings carry over to the new screen.
class UpdatesViewTest : public ScreenTest {
protected:
    void SetUp() override
    {
        // No timed check may run, so that a test can see the screen before check() is called.
        UpdatePreferences::setCheckInterval(UpdateCheckInterval::off);
        // Entries without a vendor belong to Acme products. Gate is offered at its installed 1.0.0
        // and so is up to date.
        app.publishCatalog(
            {{"Comp", "1.2.0"}, {"Verb", "1.5.0"}, {"Gate", "1.0.0"}, {"Synth", "2.0.0", "Waves"}});
    }

    // The scan comes before the view is built, so the screen starts with the plug-ins already in
    // the model.
    void open(std::vector<Plugin> plugins)
    {
        app.setScanned(std::move(plugins));
        app.scan();
        view = &show(new UpdatesView(app.model(), screenServices));
    }

    void check()
    {
        // The check has to settle before a test reads the screen.
        app.model().checkUpdates();
        app.settle();
    }

    // Gives three products with updates: Comp as CLAP, Verb as AU and VST3, and Synth as VST3.
    // Gate is up to date, and Obscure has no catalogue entry, so it needs a manual check.
    void openWithUpdates()
    {
        open({makePlugin("Comp", "Acme", clap), makePlugin("Verb", "Acme", au), makePlugin("Verb"),
              makePlugin("Gate"), makePlugin("Synth", "Waves"), makePlugin("Obscure", "Nobody")});
        check();
    }

    /// Sixty products, fifteen for each of four vendors: the first eight CLAP, P08, P31 and P45 AU, and the
    /// rest VST3.
    void openManyUpdates()
    {
        std::vector<Release> releases;
        std::vector<Plugin> plugins;
        for (int number = 0; number < 60; ++number) {
            // Two digits make text order equal number order: P04 sorts before P10.
            const QString name = QString("P%1").arg(number, 2, 10, QChar('0'));
            // Whole division picks the vendor: 28 / 15 is 1, so P28 belongs to Vendor B and its
            // key is "vendorb|p28".
            const QString vendor = QString("Vendor %1").arg(QChar('A' + number / 15));
            releases.push_back({name, "2.0.0", vendor});
            const bool isAU = number == 8 || number == 31 || number == 45;
            plugins.push_back(makePlugin(name, vendor, number < 8 ? clap : isAU ? au : vst3));
        }
        app.publishCatalog(releases);
        open(plugins);
        check();
        flushEvents();
    }

    /// The user drags the scroll bar there and lets go.
    void dragTo(int position)
    {
        QScrollBar& bar = *list().verticalScrollBar();
        // While the slider is down Qt treats the change as a drag and reports press and release,
        // which setValue() alone would not. setValue() also clamps the position to the bar's
        // range.
        bar.setSliderDown(true);
        bar.setValue(position);
        bar.setSliderDown(false);
        flushEvents();
    }

    /// Below the vendor's header in the cards, and above the bottom of the list.
    bool showsWhole(const QString& id)
    {
        const QRect frame = list().rowRect(id);
        // A header whose own place has scrolled above the viewport is the pinned one and covers
        // the top by its height. With no such header, as in the plain list, the edge stays 0.
        int edge = 0;
        for (const ListRow& each : list().rows()) {
            if (each.kind == ListRow::Kind::header && list().rowRect(each.id).top() < 0)
                edge = list().rowRect(each.id).height();
        }
        // An empty frame means that the row is not there, which counts as not shown. QRect's
        // bottom() is the last pixel inside, so a row that ends flush with the viewport still
        // counts as whole.
        return !frame.isEmpty() && frame.top() >= edge && frame.bottom() < list().viewport()->height();
    }

    // In list order, so value(0) is the topmost whole item, or an empty string if there is none.
    // Headers are left out.
    QStringList itemsShownWhole()
    {
        QStringList ids;
        for (const ListRow& each : list().rows()) {
            if (each.kind != ListRow::Kind::header && showsWhole(each.id))
                ids << each.id;
        }
        return ids;
    }

    QString currentID()
    {
        // With no current item the row is -1, which must not reach the index below.
        const int row = list().currentIndex().row();
        return row < 0 ? QString() : list().rows()[std::size_t(row)].id;
    }

    // Looked up on each call, so it follows view when a test opens a second screen.
    RowList& list() { return find<RowList>(*view, "updatesList"); }
    // An empty string means that the placeholder is not shown, which is how tests state that there
    // are rows.
    QString emptyTitle()
    {
        return isShown(*view, "emptyTitle") ? find<Label>(*view, "emptyTitle").text() : QString();
    }
    void snooze(const QString& id) { choose(openRowMenu(list(), id), "Snooze this version"); }

    ModelHarness app;
    UpdatesView* view = nullptr;
};

TEST_F(UpdatesViewTest, ListsEachProductWithItsVersionsAndSource)
{
    openWithUpdates();

    // Sorted by vendor, then name. Gate and Obscure have nothing to offer and are absent.
    EXPECT_THAT(rowIDs(list()), ElementsAre(comp, verb, synth));
    EXPECT_EQ(rowText(list(), synth),
              "Synth, Waves, 1.0.0, 2.0.0, paid, WEXLA catalog, VST3, Report Wrong Update, Update");
    // The counts are of products: Comp, Verb, Gate and Synth are verified, and Verb's two formats
    // count once.
    EXPECT_THAT(visibleTexts(*view),
                IsSupersetOf({"3 products with updates", "4 verified · 1 manual check", "Current"}));

    // Synth is the one marked paid above, so it alone must go.
    app.model().setHidePaidUpgrades(true);
    EXPECT_THAT(rowIDs(list()), ElementsAre(comp, verb));
}

TEST_F(UpdatesViewTest, WithoutUpdatesItSaysWhy)
{
    open({makePlugin("Gate"), makePlugin("Comp"), makePlugin("Obscure", "Nobody")});
    EXPECT_EQ(emptyTitle(), "Not checked yet");
    EXPECT_FALSE(isShown(*view, "updateAll"));

    check();
    EXPECT_EQ(emptyTitle(), "");
    // Comp held the only update. Hiding it must not read as "up to date", so the title still
    // counts it.
    app.model().hideProducts({app.plugin("Comp")});
    EXPECT_EQ(emptyTitle(), "1 updates are hidden by filters or visibility settings");

    // No check() follows, yet the title is no longer "Not checked yet": the earlier check still
    // holds after a new scan and a new screen.
    open({makePlugin("Gate"), makePlugin("Obscure", "Nobody")});
    EXPECT_EQ(emptyTitle(), "No updates found · 1 products need manual checking");
    // With products left to check by hand, the placeholder's button opens the sheet that lists
    // them.
    click(*view, "placeholderAction");
    EXPECT_THAT(visibleTexts(sheet()), Contains(HasText("Obscure")));
    click(sheet(), "done");

    open({makePlugin("Gate")});
    EXPECT_EQ(emptyTitle(), "Everything is up to date");
    EXPECT_FALSE(isShown(*view, "placeholderAction"));
}

TEST_F(UpdatesViewTest, AChipFiltersUntilItIsClickedAgainAndOutlivesItsLastRow)
{
    openWithUpdates();
    EXPECT_FALSE(isShown(*view, "chip-AAX"));

    click(*view, "chip-VST3");
    EXPECT_THAT(rowIDs(list()), ElementsAre(verb, synth));
    // The headline counts what the filter lets through, while the chips keep counting all updates;
    // otherwise CLAP would fall to 0 here.
    EXPECT_THAT(visibleTexts(*view), IsSupersetOf({"2 products with updates", "All 3", "CLAP 1"}));
    click(*view, "chip-VST3");
    EXPECT_THAT(rowIDs(list()), ElementsAre(comp, verb, synth));

    click(*view, "chip-CLAP");
    // Snoozing the last CLAP row removes its chip but not the filter. The empty title must
    // therefore name the format, and the placeholder's button must clear the filter, as no chip is
    // left to click.
    snooze(comp);
    EXPECT_FALSE(isShown(*view, "chip-CLAP"));
    EXPECT_EQ(emptyTitle(), "No CLAP updates");
    click(*view, "placeholderAction");
    EXPECT_THAT(rowIDs(list()), ElementsAre(verb, synth));
}

TEST_F(UpdatesViewTest, OneUndoTakesBackASnoozeOrAMark)
{
    openWithUpdates();
    // The first pair names its type so that the braced second one can be deduced. Each round ends
    // with an undo, so the next starts from the same three rows.
    for (const auto& [item, undoTitle] : {std::pair{"Snooze this version", "Undo Snooze Update"},
                                          {"Mark as up to date", "Undo Mark as Up to Date"}}) {
        choose(openRowMenu(list(), verb), item);
        EXPECT_THAT(rowIDs(list()), ElementsAre(comp, synth));
        EXPECT_EQ(app.model().undoMenuTitle(), undoTitle);
        app.undo();
        EXPECT_THAT(rowIDs(list()), ElementsAre(comp, verb, synth));
    }
}

TEST_F(UpdatesViewTest, AnUpdateThatIsBothSnoozedAndMarkedComesBackWithOneClick)
{
    open({makePlugin("Comp")});
    check();
    snooze(comp);
    // Set through the model because the snoozed row has left the list and has no menu to open. The
    // mark holds the installed version, 1.0.0.
    app.model().setManualUpToDate(comp, "1.0.0", "Mark");
    EXPECT_EQ(emptyTitle(), "All remaining updates are snoozed or marked up to date.");
    // With everything set aside there is nothing to open, so no question may appear.
    click(*view, "updateAll");
    EXPECT_FALSE(currentSheet());

    click(*view, "placeholderAction");
    // The one update counts under both reasons in the heading but has a single row that names
    // both.
    EXPECT_THAT(visibleTexts(*view), IsSupersetOf({"1 snoozed · 1 marked up to date", "Hide",
                                                   "Comp — Snoozed · Marked up to date by you"}));

    // Set-aside rows carry a prefix that keeps their ids apart from those of normal rows. This one
    // click must clear the snooze and the mark; if either stayed, Comp would not return.
    clickInRow(list(), QString("suppressed:") + comp, "undo");
    EXPECT_THAT(rowIDs(list()), ElementsAre(comp));
    EXPECT_FALSE(isShown(*view, "toggleSuppressed"));
}

TEST_F(UpdatesViewTest, CardsStandUnderTheirVendorsAndActAsRowsDo)
{
    openWithUpdates();
    const QSignalSpy selections(view, &UpdatesView::pluginSelected);

    click(*view, "gridMode");
    EXPECT_THAT(rowIDs(list()), ElementsAre("vendor:acme", comp, verb, "vendor:waves", synth));
    // Equal tops mean that the cards of a vendor stand side by side.
    EXPECT_EQ(list().rowRect(comp).top(), list().rowRect(verb).top());

    clickRow(list(), verb);
    clickInRow(list(), comp, "update");
    // The Update button on Comp's card must not select it, so the one signal is Verb's. It carries
    // a plug-in id, not the product key that the row uses.
    ASSERT_EQ(selections.size(), 1);
    EXPECT_EQ(selections[0][0].toString(), app.plugin("Verb").id());
    EXPECT_THAT(workspace.openedURLs, ElementsAre(VendorLinks::updateURL("Acme", "Comp")));
}

TEST_F(UpdatesViewTest, UpdateAllAsksFirstAndIgnoresTheFormatFilter)
{
    // Made before the screen opens, so that the updater counts as installed.
    const QString updater = makeFolder(Locations::inSystem("/Applications/Waves Central.app"));
    openWithUpdates();
    // The filter leaves only Comp in the list, yet the plan must still cover Waves through its
    // updater and Acme's two products through one page.
    click(*view, "chip-CLAP");

    click(*view, "updateAll");
    EXPECT_THAT(visibleTexts(sheet()), Contains("Open Waves Central + 1 download page?"));
    click(sheet(), "cancel");
    // Cancelling opens nothing, so what the second round finds comes from its confirmation alone.
    EXPECT_THAT(workspace.openedURLs, IsEmpty());

    click(*view, "updateAll");
    click(sheet(), "confirm");
    EXPECT_THAT(workspace.openedApplications, ElementsAre(updater));
    // Update All uses the vendor's page with no product name, unlike the button of a single row.
    EXPECT_THAT(workspace.openedURLs, ElementsAre(VendorLinks::updateURL("Acme", "")));
}

TEST_F(UpdatesViewTest, AReportIsCopiedAndMailedAsItIsPreviewed)
{
    openWithUpdates();
    clickInRow(list(), verb, "report");
    // Read anew on each call, since text and title change with the chosen reason.
    const auto preview = [] { return find<SelectableLabel>(sheet(), "reportPreview").text(); };
    const auto copyTitle = [] { return find<Button>(sheet(), "copyReport").text(); };
    EXPECT_THAT(preview(), testing::AllOf(HasText("Reason: Wrong version"), HasText("Formats: AU, VST3")));

    click(sheet(), "copyReport");
    EXPECT_EQ(clipboard.text, preview());
    EXPECT_EQ(copyTitle(), "Copied");

    click(sheet(), "wrongProductMatch");
    EXPECT_THAT(preview(), HasText("Reason: Wrong product match"));
    // A new reason changes the report, so the clipboard no longer holds what is shown and "Copied"
    // has to go.
    EXPECT_EQ(copyTitle(), "Copy Report");
    // A failed copy must not claim success.
    clipboard.works = false;
    click(sheet(), "copyReport");
    EXPECT_EQ(copyTitle(), "Copy Report");

    pressKey(sheet(), Qt::Key_Return);
    ASSERT_EQ(workspace.openedURLs.size(), 1);
    // The body is percent-encoded in the link. Decoding it fully allows an exact comparison with
    // the preview, line breaks included.
    EXPECT_EQ(QUrlQuery(workspace.openedURLs[0]).queryItemValue("body", QUrl::FullyDecoded), preview());
}

TEST_F(UpdatesViewTest, VerificationOpensOnWhatNeedsAManualCheckAndFollowsTheOnlineSetting)
{
    openWithUpdates();
    // Changed after the check has run: the sheet must give the current setting as the reason for
    // Obscure, not one remembered from the check.
    UpdatePreferences::setCheckOnlineEnabled(false);

    click(*view, "verification");
    EXPECT_THAT(visibleTexts(sheet()),
                IsSupersetOf({"Verified 4", "Manual Check 1", "Oldest vendor fact",
                              "Obscure, Nobody, Online checking is off, VST3, Installed 1.0.0"}));

    // Verb's two formats share one row here too, and Gate shows that this tab also holds products
    // with nothing to update.
    click(sheet(), "verified");
    const RowList& products = find<RowList>(sheet(), "verificationList");
    EXPECT_THAT(rowText(products, verb), HasText("Update available, AU, VST3"));
    EXPECT_THAT(rowText(products, "acme|gate"), HasText("Verified up to date"));
}

TEST_F(UpdatesViewTest, VerificationIsFreshWhenTheScreenAppears)
{
    openWithUpdates();
    // Blocks the change signal until the test ends, so the new screen cannot rely on being told
    // and has to read the setting itself.
    const QSignalBlocker unannounced(UserDefaults::standard());
    UpdatePreferences::setCheckOnlineEnabled(false);

    view = &show(new UpdatesView(app.model(), screenServices));
    click(*view, "verification");

    EXPECT_THAT(visibleTexts(sheet()), Contains(HasText("Online checking is off")));
}

TEST_F(UpdatesViewTest, AHostileNameShowsAsItStandsAndPushesNoButtonAway)
{
    // The tag and the entity would vanish if read as rich text, and %1 would be replaced if the
    // name served as a template. The 150 letters make it far wider than the window.
    const QString name = "Verb <b>&amp; %1 " + QString(150, 'w');
    app.publishCatalog({{name, "1.5.0"}});
    open({makePlugin(name)});
    check();
    view->resize(520, 460);

    const QString id = app.plugin(name).productKey();
    EXPECT_THAT(rowText(list(), id), HasText(name));
    // A layout that needed more room would have forced the window wider than the 520 asked for.
    EXPECT_EQ(view->width(), 520);
    EXPECT_TRUE(list().viewport()->rect().contains(list().controlRect(id, "update")));
}

TEST_F(UpdatesViewTest, AChipAndBackLeaveTheUserWhereTheyWere)
{
    openManyUpdates();
    const std::vector<std::pair<const char*, QStringList>> cases{
        {"CLAP, whose rows all stand above, and CLAP again", {"chip-CLAP", "chip-CLAP"}},
        {"CLAP, and then All", {"chip-CLAP", "chip-All"}},
        {"VST3, and then All", {"chip-VST3", "chip-All"}},
        {"AU, with a row above and two below, and AU again", {"chip-AU", "chip-AU"}},
    };
    for (const auto& [what, chips] : cases) {
        SCOPED_TRACE(what);
        // A row's rectangle is measured from the top of the viewport, so adding the scroll value
        // gives its place in the whole list. Dragging there puts P28 at the very top.
        dragTo(list().rowRect("vendorb|p28").top() + list().verticalScrollBar()->value());
        const QString first = itemsShownWhole().value(0);
        const int top = list().rowRect(first).top();
        ASSERT_EQ(first, "vendorb|p28");
        for (const QString& chip : chips) {
            click(*view, chip);
            // Lets the filtered list take its place before the next chip, so the way back starts
            // from a position that was really shown.
            flushEvents();
        }
        EXPECT_EQ(itemsShownWhole().value(0), first);
        // The same first row is not enough: it must also stand at the same pixel.
        EXPECT_EQ(list().rowRect(first).top(), top);
    }
}

TEST_F(UpdatesViewTest, AChipWhoseRowsFitAndBackLeaveTheUserWhereTheyWere)
{
    // The eight CLAP products fit without scrolling, and the row seen first is one of them.
    openManyUpdates();
    struct Case {
        const char* what;
        const char* mode;
        QStringList chips;
    };
    const std::vector<Case> cases{
        {"the list, CLAP and CLAP again", "listMode", {"chip-CLAP", "chip-CLAP"}},
        {"the list, CLAP and then All", "listMode", {"chip-CLAP", "chip-All"}},
        {"the grid, CLAP and CLAP again", "gridMode", {"chip-CLAP", "chip-CLAP"}},
        {"the grid, CLAP and then All", "gridMode", {"chip-CLAP", "chip-All"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        click(*view, test.mode);
        flushEvents();
        // With the bar at 0, a row's rectangle is also its place in the whole list, so the drag
        // below needs no scroll value added.
        dragTo(0);
        // Below the pinned vendor in the grid.
        const QRect vendor = list().rowRect("vendor:vendora");
        // The mode is compared as text; two char pointers would be compared by address.
        const int below = test.mode == QString("gridMode") ? vendor.height() : 0;
        dragTo(list().rowRect("vendora|p04").top() - below);
        const QString first = itemsShownWhole().value(0);
        const int top = list().rowRect(first).top();
        // At 0 the test would prove nothing, since a list that simply jumped to its top would
        // pass.
        ASSERT_GT(list().verticalScrollBar()->value(), 0);
        // Ids before P08 are the CLAP products. The grid can have an earlier card beside P04, so a
        // range is checked and not one id.
        ASSERT_TRUE(first < "vendora|p08") << first.toStdString();
        for (const QString& chip : test.chips) {
            click(*view, chip);
            flushEvents();
        }
        EXPECT_EQ(itemsShownWhole().value(0), first);
        EXPECT_EQ(list().rowRect(first).top(), top);
    }
}

TEST_F(UpdatesViewTest, AnUndoOfASnoozeShowsTheRowThatItBringsBackWhole)
{
    openManyUpdates();
    constexpr auto snoozed = "vendorb|p27";
    // Of its 78 px, this much stands above the top of the list.
    for (const int hidden : {18, 60}) {
        SCOPED_TRACE(hidden);
        // Scrolls this far past the row's top: at 18 the lower 60 px still show, at 60 only the
        // lower 18.
        dragTo(list().verticalScrollBar()->value() + list().rowRect(snoozed).top() + hidden);
        ASSERT_FALSE(showsWhole(snoozed));
        // Its menu opened on what shows of it, where it stands.
        const QPoint point(list().rowRect(snoozed).center().x(), list().rowRect(snoozed).bottom() - 7);
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, list().viewport()->mapToGlobal(point));
        QApplication::sendEvent(list().viewport(), &event);
        choose(currentMenu(), "Snooze this version");
        flushEvents();
        ASSERT_FALSE(rowIDs(list()).contains(snoozed));

        // The row comes back partly above the top, where it was snoozed, so the list has to scroll
        // to show it whole.
        app.undo();
        flushEvents();
        EXPECT_TRUE(showsWhole(snoozed)) << list().rowRect(snoozed).top();
        // A change that the user did not make keeps the place.
        const QStringList seen = itemsShownWhole();
        // A second check finds the same updates. Rebuilding the rows for it must not move the
        // list.
        app.model().checkUpdates();
        app.settle();
        flushEvents();
        EXPECT_EQ(itemsShownWhole(), seen);
    }
}

TEST_F(UpdatesViewTest, AfterTheSelectedRowIsSnoozedTheKeysStartFromWhereTheUserIs)
{
    openManyUpdates();
    QScrollBar& bar = *list().verticalScrollBar();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        // Halfway down there is room to move by a page in either direction.
        dragTo(bar.maximum() / 2);
        // The second whole row, so that one whole row stands above it for the Up key to reach.
        const QString selected = itemsShownWhole().value(1);
        clickRow(list(), selected);
        // Focus is set before the snooze takes the current row away, so the key goes to a list
        // that has just lost its place.
        list().setFocus();
        snooze(selected);
        flushEvents();
        const int from = bar.value();
        const QStringList seen = itemsShownWhole();

        pressKey(list(), key);
        EXPECT_TRUE(showsWhole(currentID())) << currentID();
        // Starting again from the first or last row would jump much further than one viewport.
        EXPECT_LE(std::abs(bar.value() - from), list().viewport()->height()) << currentID();
        // An arrow moves by one row, so it must land on one that was already in view; the page
        // keys may go beyond.
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            EXPECT_TRUE(seen.contains(currentID())) << currentID();
        }
        // Brings the row back, so the next key meets the same sixty products.
        app.undo();
        flushEvents();
    }
}

} // namespace
} // namespace wexla::test
