/*
 * Drives the library window through clicks, keys, menus and scroll bars, and compares the table
 * and the cards with the selection and the model behind them. Most tests open a small or generated
 * library, act as a user would, let the window settle and then check names, focus and scroll
 * position. Much of it concerns what must stay put, such as the place in the list after a scan,
 * and what must move, such as the selection after hiding or Undo. Rectangles of rows are relative
 * to the viewport, so they have to be read again after each scroll.
 */
#include "Platform/UserDefaults.h"
#include "QuendrelApp/Library/PluginTableView.h"
#include "WindowTest.h"

#include <QScrollBar>

namespace wexla::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Painting rounds a blend on its own.
MATCHER_P(LooksLike, expected, "looks like " + QColor(expected).name().toStdString())
{
    const QColor actual = arg;
    *result_listener << "which is " << actual.name().toStdString();
    // Up to 2 steps per channel are allowed: an expected red of 100 accepts 98 to 102. Alpha is
    // not compared.
    return std::abs(actual.red() - expected.red()) <= 2 && std::abs(actual.green() - expected.green()) <= 2
           && std::abs(actual.blue() - expected.blue()) <= 2;
}

// The helpers for cards work on whatever is laid out at that moment, so openCards() has to come
// first.
class LibraryViewTest : public WindowTest {
protected:
    void openCards()
    {
        open();
        click(content(), "viewCards");
        settleWindow();
    }

    // Measures the first row, which must be a vendor's header; with no rows at all front() would
    // be undefined.
    int vendorHeight() { return cards().rowRect(cards().rows().front().id).height(); }

    /// Whole below the pinned vendor and above the bottom of the cards.
    bool isCardInView(const QString& id)
    {
        // An empty rectangle means the row has no place in the layout, and that counts as out of
        // view.
        const QRect card = cards().rowRect(id);
        return !card.isEmpty() && card.top() >= vendorHeight()
               && card.bottom() < cards().viewport()->height();
    }

    /// The user drags the slider until the row stands below the pinned vendor, or as near as the list goes,
    /// and lets go, which settles the cards.
    void dragCardsTo(const QString& id)
    {
        QScrollBar& bar = *cards().verticalScrollBar();
        // While the slider is down Qt reports its moves as the user's, which a plain setValue()
        // would not do.
        bar.setSliderDown(true);
        // The row's top is relative to the viewport, so the current value is added to it. At value
        // 500, with the row at 300 and a header of 40, the slider goes to 760 and the row ends up
        // at 40. QScrollBar clamps what lies past its ends.
        bar.setSliderPosition(bar.value() + cards().rowRect(id).top() - vendorHeight());
        bar.setSliderDown(false);
        settleWindow();
    }

    void clickHeader(int column)
    {
        QHeaderView& header = *table().horizontalHeader();
        // The middle of the section keeps clear of its edges, where a press would start a resize
        // instead of a sort.
        const int middle = header.sectionViewportPosition(column) + header.sectionSize(column) / 2;
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, {middle, header.height() / 2});
    }

    QStringList shownColumns()
    {
        QStringList ids;
        // The model's column number also indexes PluginColumns::all(), so the two must keep the
        // same order.
        for (int column = 0; column < table().model()->columnCount(); ++column) {
            if (!table().isColumnHidden(column))
                ids.append(PluginColumns::all()[column].id);
        }
        return ids;
    }
};

TEST_F(LibraryViewTest, HeadersSortAndTheSelectionFollowsItsPlugins)
{
    // These are model columns, which count the hidden ones too: lock is 2 although it is the
    // second column shown.
    constexpr int lockColumn = 2;
    constexpr int vendorColumn = 3;
    openSmallLibrary();
    // Row 4 is Delta in the opening order Alpha, Alpha, Bravo, Charlie, Delta. The sorts below
    // bring it to row 0, and the selection has to go with it.
    clickTableRow(4);

    clickHeader(PluginColumns::nameColumn);
    clickHeader(lockColumn);
    EXPECT_THAT(tableNames(), ElementsAre("Delta", "Charlie", "Bravo", "Alpha", "Alpha"));
    EXPECT_THAT(selectedNames(), ElementsAre("Delta"));
    EXPECT_TRUE(table().selectionModel()->isRowSelected(0));

    // Alpha, Alpha and Charlie share one vendor, Bravo and Delta the other; within a vendor the
    // names run upwards again, although they ran downwards just before.
    clickHeader(vendorColumn);
    EXPECT_THAT(tableNames(), ElementsAre("Alpha", "Alpha", "Charlie", "Bravo", "Delta"));
}

TEST_F(LibraryViewTest, HiddenColumnsAreRememberedButTheNameStays)
{
    open();
    EXPECT_THAT(shownColumns(), ElementsAre("name", "lock", "vendor", "version", "format"));
    // Size starts out hidden and the lock column shown, so the same menu shows the one and hides
    // the other.
    choose(openMenu(*table().horizontalHeader()->viewport()), "Size");
    choose(openMenu(*table().horizontalHeader()->viewport()), "iLok / PACE protected");
    // The setting lists what is hidden, not what is shown, so Size has left it and lock has joined
    // it.
    EXPECT_EQ(UserDefaults::standard().texts("wexlaHiddenColumns"), QStringList({"arch", "demo", "lock"}));
    open();
    EXPECT_THAT(shownColumns(), ElementsAre("name", "vendor", "version", "format", "size"));

    // Neither entry may have an effect: the name column cannot be hidden and the other id belongs
    // to no column, so all 8 columns appear.
    UserDefaults::standard().set("wexlaHiddenColumns", QStringList{"name", "nonsense"});
    open();
    EXPECT_EQ(shownColumns().size(), 8);
}

TEST_F(LibraryViewTest, RowBackgroundsEndAtTheLastRowAndTheTableFillsTheRest)
{
    auto& holder = show(new QWidget);
    holder.setAutoFillBackground(true);
    // A loud colour behind the table, so that an area left unpainted could not pass for the
    // canvas.
    holder.setPalette(QPalette(QColor(0xFF00FF)));
    auto* plugins = new PluginTableView;
    holder.setLayout(Layout::stack({plugins}));
    PluginRows rows;
    for (const char* name : {"Alpha", "Bravo", "Charlie"})
        rows.push_back(std::make_shared<const PluginRow>(keyedRow(makePlugin(name))));
    plugins->setRows(rows, {});
    plugins->showSelection(Selection::only(rows.back()->id));

    const QImage image = plugins->viewport()->grab().toImage();
    // Samples the middle of the viewport, a given distance under a row's lower edge. The grabbed
    // image may have more pixels than the viewport has units: at 300 units and 600 pixels, y 50 is
    // read at pixel 100.
    const auto below = [&](int row, int by) {
        const int bottom = plugins->rowViewportPosition(row) + plugins->rowHeight(row);
        return image.pixelColor(image.width() / 2,
                                (bottom + by) * image.height() / plugins->viewport()->height());
    };
    const QColor canvas = color(Tint::canvas);
    // Two below row 0 lies in row 1, which is striped; two below row 1 lies in row 2, the selected
    // one.
    EXPECT_THAT(below(0, 2), LooksLike(blended(color(Tint::stripe), canvas)));
    EXPECT_THAT(below(1, 2), LooksLike(blended(color(Tint::selection), canvas)));
    // One below the last row must already be plain canvas, without a blend, hence the exact
    // comparison here.
    EXPECT_EQ(below(2, 1), canvas);
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 1), canvas);
}

TEST_F(LibraryViewTest, AtTheSmallestWindowTheColumnsGiveWaySoThatNoneIsCutOff)
{
    // Enough rows to bring up the vertical scroll bar, which takes width from the columns. The
    // assertion below guards this, as the test would prove little without it.
    for (int number = 0; number < 40; ++number)
        install({.name = QString("Plugin %1").arg(number)});
    open({1040, 520});
    choose(openMenu(*table().horizontalHeader()->viewport()), "Size");
    flushEvents();

    const QHeaderView& header = *table().horizontalHeader();
    ASSERT_TRUE(table().verticalScrollBar()->isVisible());
    // A maximum of 0 means that there is nothing to scroll to sideways.
    EXPECT_EQ(table().horizontalScrollBar()->maximum(), 0);
    // The distance from the beginning is the column's number in the model, so the test does not
    // depend on where Size stands.
    const int size =
        int(std::ranges::find_if(PluginColumns::all(),
                                 [](const ColumnSpec& spec) { return spec.id == QString("size"); })
            - PluginColumns::all().begin());
    EXPECT_LE(header.sectionViewportPosition(size) + header.sectionSize(size), table().viewport()->width());
    EXPECT_GE(header.sectionSize(PluginColumns::nameColumn), PluginColumns::all()[0].minWidth);
}

TEST_F(LibraryViewTest, TheLastSelectedRowHasTheFocus)
{
    openSmallLibrary();
    clickTableRow(2);
    // Shift+Down extends from Bravo in row 2 to Charlie in row 3, and the focus goes to the far
    // end.
    pressKey(content(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_THAT(selectedNames(), ElementsAre("Bravo", "Charlie"));
    EXPECT_EQ(library().selection().focusedID, idOf("Charlie"));

    // Taking the focused row out of the selection hands the focus to the row that remains; taking
    // out the last one leaves no focus either.
    clickTableRow(3, Qt::ControlModifier);
    EXPECT_EQ(library().selection(), Selection::only(idOf("Bravo")));
    clickTableRow(2, Qt::ControlModifier);
    EXPECT_EQ(library().selection(), Selection());
}

TEST_F(LibraryViewTest, TheRowMenuActsOnTheSelectionOrOnTheRowAlone)
{
    openSmallLibrary();
    clickTableRow(2);
    clickTableRow(3, Qt::ShiftModifier);
    // Row 3 is part of the selection, so its menu speaks for both rows. Unstar from row 2 likewise
    // clears both stars.
    choose(openTableMenu(3), "Star 2 plugin(s)");
    settleWindow();
    EXPECT_EQ(sidebarRow("starred").trailingText(), "2");
    choose(openTableMenu(2), "Unstar");
    EXPECT_THAT(model().starred(), IsEmpty());

    // In a menu "&" would mark a shortcut letter, so the entry has to be found under its full name
    // all the same.
    const QString list = model().createNamedList("R&B", {}).value();
    // Row 4 is outside the selection, so the menu first makes Delta the whole selection and Bravo
    // and Charlie stay out of the list.
    choose(openTableMenu(4), "R&B");
    EXPECT_THAT(selectedNames(), ElementsAre("Delta"));
    EXPECT_THAT(model().namedList(list)->productKeys, ElementsAre(plugin("Delta").productKey()));
}

TEST_F(LibraryViewTest, HidingMovesTheSelectionToTheNextVisiblePlugin)
{
    openSmallLibrary();
    // The two Alphas are formats of one product: the menu counts 1, yet two rows go.
    choose(openTableMenu(0), "Hide 1 plugin(s)");
    EXPECT_THAT(tableNames(), ElementsAre("Bravo", "Charlie", "Delta"));
    EXPECT_EQ(library().selection(), Selection::only(idOf("Bravo")));

    // The vendor is matched whatever its case. Bravo and Delta go together, so Charlie is the next
    // row still visible.
    library().hideVendor("ZETA");
    EXPECT_EQ(library().selection(), Selection::only(idOf("Charlie")));

    library().hideProducts({plugin("Charlie")});
    EXPECT_EQ(library().selection(), Selection());
    EXPECT_THAT(visibleTexts(content()), Contains("Nothing in this view"));
}

TEST_F(LibraryViewTest, ARefreshLeavesTheTableWhereTheUserScrolledIt)
{
    std::vector<Plugin> many;
    // Three digits throughout, so that sorting as text gives the order of the numbers; 0 to 199
    // would put "10" before "2".
    for (int number = 100; number < 300; ++number)
        many.push_back(makePlugin(QString::number(number)));
    setScanned(many);
    open();
    clickTableRow(0);
    // Far from the selected row 0, so a refresh that scrolled back to the selection would be
    // noticed. The 200 rows must give the bar a range beyond 2000, or it would clamp the value.
    table().verticalScrollBar()->setValue(2000);
    scan();
    settleWindow();
    EXPECT_EQ(table().verticalScrollBar()->value(), 2000);
    EXPECT_THAT(selectedNames(), ElementsAre("100"));
}

TEST_F(LibraryViewTest, TheTablesKeysMakeARowCurrentAndShowItWhole)
{
    std::vector<Plugin> many;
    for (int number = 100; number < 300; ++number)
        many.push_back(makePlugin(QString::number(number)));
    setScanned(many);
    open();
    // Rows run from 0 to 199 and row n is named 100 + n, so the last is "299".
    constexpr int last = 199;
    QScrollBar& bar = *table().verticalScrollBar();
    const auto index = [&](int row) { return table().model()->index(row, PluginColumns::nameColumn); };
    // A row cut off at either edge does not count, which is stricter than a test for being
    // visible.
    const auto isShownWhole = [&](int row) {
        const QRect frame = table().visualRect(index(row));
        return frame.top() >= 0 && frame.bottom() < table().viewport()->height();
    };
    const auto nameAt = [&](int row) { return QString::number(100 + row); };

    struct Case {
        const char* what;
        /// Clicked, and then the table is scrolled to its top or its end.
        int clicked;
        bool scrollsToEnd;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int current;
        /// The first and the last row of the selection.
        std::pair<int, int> selected;
        /// The one that the inspector shows.
        int focused;
    };
    // Ctrl moves the current row alone, as with the arrow keys, and Shift takes the rows on the way.
    const int page = table().viewport()->height() / table().rowHeight(0);
    // In the two "scrolled away" cases the current row does not change, so the table gets no such
    // change to react to and must still scroll. The Page cases start from the far end, which shows
    // that a page is counted from the current row and not from what is in view.
    const std::vector<Case> cases = {
        {"Home", 120, true, Qt::Key_Home, {}, 0, {0, 0}, 0},
        {"End", 5, false, Qt::Key_End, {}, last, {last, last}, last},
        {"Home on the first row, scrolled away", 0, true, Qt::Key_Home, {}, 0, {0, 0}, 0},
        {"End on the last row, scrolled away", last, false, Qt::Key_End, {}, last, {last, last}, last},
        {"Ctrl+Home", 120, true, Qt::Key_Home, Qt::ControlModifier, 0, {120, 120}, 120},
        {"Ctrl+End", 5, false, Qt::Key_End, Qt::ControlModifier, last, {5, 5}, 5},
        {"Shift+Home", 120, true, Qt::Key_Home, Qt::ShiftModifier, 0, {0, 120}, 0},
        {"Shift+End", 120, false, Qt::Key_End, Qt::ShiftModifier, last, {120, last}, last},
        {"Page Down", 120, false, Qt::Key_PageDown, {}, 120 + page, {120 + page, 120 + page}, 120 + page},
        {"Page Up", 120, true, Qt::Key_PageUp, {}, 120 - page, {120 - page, 120 - page}, 120 - page},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The row has to be in view to be clicked; the scroll after the click then takes the table
        // away from it.
        table().scrollTo(index(test.clicked));
        clickTableRow(test.clicked);
        bar.setValue(test.scrollsToEnd ? bar.maximum() : bar.minimum());
        pressKey(content(), test.key, test.modifiers);
        settleWindow();

        EXPECT_EQ(table().currentIndex().row(), test.current);
        EXPECT_TRUE(isShownWhole(test.current));
        QStringList selected;
        for (int row = test.selected.first; row <= test.selected.second; ++row)
            selected.append(nameAt(row));
        EXPECT_EQ(selectedNames(), selected);
        EXPECT_EQ(library().selection().focusedID, idOf(nameAt(test.focused)));
        // Names are looked for in the inspector just where one row is selected.
        if (test.selected.first == test.selected.second) {
            EXPECT_THAT(visibleTexts(find(content(), "inspector")), Contains(nameAt(test.focused)));
        }
    }
}

TEST_F(LibraryViewTest, RowsThatAChipHidesAreNotSelectedPlugins)
{
    openSmallLibrary();
    // The list takes both formats of Alpha along with Bravo, which makes three rows.
    showNewList("Mix", {plugin("Alpha"), plugin("Bravo")});
    table().selectAll();
    ASSERT_EQ(selectedNames().size(), 3);

    click(content(), "chip-AU");
    // Rows filtered out by the chip drop out of the selected plugins although selectAll() had
    // taken them.
    EXPECT_THAT(library().selectedPlugins(), ElementsAre(plugin("Alpha", PluginFormat::au)));
    EXPECT_FALSE(isShown(content(), "chip-VST3"));

    click(content(), "viewCards");
    // Three cards and two vendor headers: the chip does not narrow the cards.
    EXPECT_EQ(rowIDs(cards()).size(), 3 + 2);
    click(content(), "viewList");
    // The chip was still on after the trip to the cards, so this click turns it off; had it been
    // reset, the click would leave the AU row alone.
    click(content(), "chip-AU");
    EXPECT_THAT(tableNames(), ElementsAre("Alpha", "Alpha", "Bravo"));
}

TEST_F(LibraryViewTest, ShiftClickTakesCardsInTheOrderInWhichTheyAreDrawn)
{
    openSmallLibrary();
    click(content(), "viewCards");
    clickRow(cards(), idOf("Charlie"));
    // The cards are drawn by vendor: Alpha, Alpha, Charlie, then Bravo, Delta. From Charlie to
    // Delta the range passes Bravo, which a range by name would miss.
    clickRow(cards(), idOf("Delta"), Qt::ShiftModifier);
    EXPECT_THAT(selectedNames(), ElementsAre("Bravo", "Charlie", "Delta"));
    // The range still starts at Charlie and now runs back to Alpha. By name it would pass Bravo;
    // as drawn it does not. The focus is on Charlie, not on the card just clicked.
    clickRow(cards(), idOf("Alpha"), Qt::ShiftModifier);
    EXPECT_THAT(selectedNames(), testing::Not(Contains("Bravo")));
    EXPECT_EQ(library().selection().focusedID, idOf("Charlie"));

    clickRow(cards(), idOf("Delta"));
    clickRow(cards(), idOf("Bravo"), Qt::ControlModifier);
    clickRow(cards(), idOf("Bravo"), Qt::ControlModifier);
    EXPECT_EQ(library().selection(), Selection::only(idOf("Delta")));
}

TEST_F(LibraryViewTest, ACardNameThatIsShortButWideTakesASecondLine)
{
    // A vendor each, so that no card shares a line with another. The first name has fewer
    // characters than the second but wide ones, so a height judged by the length of the text would
    // come out wrong.
    install({.name = "WWWWW WWWWW WWWWW", .vendor = "One"});
    install({.name = "A much longer name that goes on and on", .vendor = "Two"});
    install({.name = "Short", .vendor = "Three"});
    open({1150, 700});
    click(content(), "viewCards");
    const auto height = [this](const QString& name) { return cards().rowRect(idOf(name)).height(); };
    // The widths matter: in a broader card the wide name could fit on one line and the comparison
    // would mean nothing.
    ASSERT_LT(cards().rowRect(idOf("Short")).width(), 240);

    EXPECT_EQ(height("WWWWW WWWWW WWWWW"), height("A much longer name that goes on and on"));
    EXPECT_LT(height("Short"), height("WWWWW WWWWW WWWWW"));
}

TEST_F(LibraryViewTest, CardsKeepTheFocusOfTheTableAndTheirMenusAdoptTheCard)
{
    openSmallLibrary();
    clickTableRow(2);
    click(content(), "viewCards");
    // The cards take over which plugin the inspector shows, but not the selected rows: the set is
    // empty and just the focus is left.
    EXPECT_EQ(library().selection(), Selection{.focusedID = idOf("Bravo")});

    choose(openRowMenu(cards(), idOf("Delta")), "Star 1 plugin(s)");
    EXPECT_EQ(library().selection(), Selection::only(idOf("Delta")));
    EXPECT_THAT(model().starred(), ElementsAre(plugin("Delta").productKey()));

    choose(openRowMenu(cards(), "acme"), "hideVendor");
    EXPECT_THAT(rowIDs(cards()), ElementsAre("zeta", idOf("Bravo"), idOf("Delta")));

    click(content(), "viewList");
    // Going back to the table drops the selection made in the cards, focus included.
    EXPECT_EQ(library().selection(), Selection());
}

TEST_F(LibraryViewTest, HidingInTheCardsSelectsTheNextCardAsDrawnAndKeepsThePlace)
{
    // Five vendors with a card of each name, so that the names take the vendors in turn: "Amp B", "Amp C",
    // …, "Bass A", "Bass B", …. Acme has no Amp, so the first name is not the first card.
    const QStringList vendors = {"Acme", "Bolt", "Crest", "Dune", "Ember"};
    const QStringList words = {"Amp",   "Bass", "Comp", "Drum",   "Echo",  "Fuzz", "Gate",
                               "Harp",  "Iris", "Jet",  "Keys",   "Lyre",  "Mix",  "Noise",
                               "Organ", "Pad",  "Quad", "Reverb", "Synth", "Tape"};
    std::vector<Plugin> plugins;
    for (const QString& vendor : vendors) {
        for (const QString& word : words) {
            // Leaves 99 plugins: 20 for four vendors and 19 for Acme, whose first card is
            // therefore "Bass A".
            if (vendor != "Acme" || word != "Amp")
                plugins.push_back(makePlugin(word + " " + vendor.front(), vendor));
        }
    }
    setScanned(plugins);
    openCards();
    // Gives the id of the topmost card that is wholly in view, or an empty string. It serves as
    // the landmark that must not leave the view when something is hidden.
    const auto firstCardInView = [&] {
        const auto found = std::ranges::find_if(cards().rows(), [&](const ListRow& row) {
            return row.kind == ListRow::Kind::card && isCardInView(row.id);
        });
        return found == cards().rows().end() ? QString() : found->id;
    };

    struct Case {
        const char* what;
        /// Its line is scrolled to the top, or as near as the list goes.
        QString scrolledTo;
        /// A card hidden from its own menu, or a vendor from its header.
        QString hidden;
        QString next;
        bool isHeaderPinned = false;
    };
    // In each case the order by name would give another answer. After "Gate C" comes "Gate D" by
    // name but "Harp C" in Crest's block; after "Tape B", the end of Bolt's block, comes Crest's
    // first card. Hiding Ember leaves nothing below, so the search wraps to the top.
    const std::vector<Case> cases = {
        {"a card amid its vendor's", "Echo C", idOf("Gate C"), "Harp C"},
        {"the last card of a vendor", "Quad B", idOf("Tape B"), "Amp C"},
        {"a vendor from its pinned header", "Iris C", "crest", "Amp D", true},
        {"the last vendor, after which the first card is next", "Quad E", "ember", "Bass A"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        dragCardsTo(idOf(test.scrolledTo));
        const QString seen = firstCardInView();
        ASSERT_FALSE(seen.isEmpty());

        // A pinned header keeps the rectangle of its place in the list, above the viewport,
        // although it is drawn at the top. That is why its top is below 0 and why the click
        // further down uses y 7 instead of the rectangle.
        const QRect hidden = cards().rowRect(test.hidden);
        const bool isVendor =
            std::ranges::find(cards().rows(), test.hidden, &ListRow::id)->kind == ListRow::Kind::header;
        // A pinned header is drawn at the top, and whatever else is clicked is in view.
        ASSERT_EQ(hidden.top() < 0, test.isHeaderPinned);
        ASSERT_LT(hidden.bottom(), cards().viewport()->height());
        QMenu& menu =
            openMenu(*cards().viewport(), {hidden.center().x(), test.isHeaderPinned ? 7 : hidden.top() + 7});
        choose(menu, isVendor ? "hideVendor" : "hide");
        settleWindow();

        EXPECT_THAT(selectedNames(), ElementsAre(test.next));
        EXPECT_EQ(library().selection().focusedID, idOf(test.next));
        EXPECT_TRUE(isCardInView(idOf(test.next)));
        // The landmark may be among what was hidden, and then there is nothing to compare.
        if (rowIDs(cards()).contains(seen)) {
            EXPECT_TRUE(isCardInView(seen)) << seen << " is out of view";
        }
        // Brings the hidden plugins back, so that the next case starts from the full library.
        undo();
        settleWindow();
    }
}

TEST_F(LibraryViewTest, AnUndoInTheCardsShowsWhatItBringsBack)
{
    // Nineteen cards of one vendor moved to Unused from below them, and brought back by Undo.
    const std::vector<std::pair<QString, int>> vendors = {
        {"Acme", 12}, {"Boxtone", 19}, {"Crest", 24}, {"Dune", 24}};
    for (const auto& [vendor, count] : vendors) {
        for (int number = 1; number <= count; ++number)
            install({.name = vendor + QString(" %1").arg(number, 2, 10, QChar('0')), .vendor = vendor});
    }
    openCards();

    const QString first = idOf("Boxtone 01");
    dragCardsTo("boxtone");
    clickRow(cards(), first);
    clickRow(cards(), idOf("Boxtone 19"), Qt::ShiftModifier);
    ASSERT_EQ(selectedNames().size(), 19);
    // The view moves below the selected cards before they go, so they come back above it and Undo
    // has to scroll up to show them.
    dragCardsTo(idOf("Crest 07"));
    click(content(), "batchUnused");
    click(sheet(), "confirm");
    settleWindow();
    ASSERT_FALSE(rowIDs(cards()).contains(first));
    const QString seen = idOf("Crest 07");
    // Moving the cards away must not shift the place either; this also makes sure that the view
    // really starts elsewhere.
    ASSERT_TRUE(isCardInView(seen));

    undo();
    settleWindow();
    ASSERT_TRUE(rowIDs(cards()).contains(first));
    EXPECT_EQ(library().selection().focusedID, first);
    EXPECT_TRUE(isCardInView(first)) << cards().rowRect(first).top();

    // A scan that the user did not ask for keeps the place.
    const int position = cards().verticalScrollBar()->value();
    scan();
    settleWindow();
    EXPECT_EQ(cards().verticalScrollBar()->value(), position);
}

TEST_F(LibraryViewTest, AnUndoOfAHiddenVendorInSightLeavesTheCardsWhereTheyWere)
{
    // The vendor's header stands low in the window, so that the card after its cards, which becomes
    // current as it is hidden, goes out of sight below when Undo brings them back.
    const std::vector<std::pair<QString, int>> vendors = {{"Acme", 24}, {"Boxtone", 12}, {"Crest", 24}};
    for (const auto& [vendor, count] : vendors) {
        for (int number = 1; number <= count; ++number)
            install({.name = vendor + QString(" %1").arg(number, 2, 10, QChar('0')), .vendor = vendor});
    }
    openCards();
    QScrollBar& bar = *cards().verticalScrollBar();
    bar.setSliderDown(true);
    // Puts the header two thirds of the way down: in a viewport of 600 it stands at 400, with the
    // vendor's first cards in view under it.
    bar.setSliderPosition(bar.value() + cards().rowRect("boxtone").top()
                          - cards().viewport()->height() * 2 / 3);
    bar.setSliderDown(false);
    settleWindow();
    const QString back = idOf("Boxtone 01");
    ASSERT_TRUE(isCardInView(back));

    const QRect header = cards().rowRect("boxtone");
    choose(openMenu(*cards().viewport(), {header.center().x(), header.top() + 7}), "hideVendor");
    settleWindow();
    const QString next = idOf("Crest 01");
    ASSERT_EQ(library().selection().focusedID, next);
    ASSERT_TRUE(isCardInView(next));
    const int position = bar.value();

    undo();
    settleWindow();
    EXPECT_TRUE(isCardInView(back));
    // "Boxtone 01" returns to a spot already in view, so no scrolling is due, even though "Crest
    // 01" is pushed down.
    EXPECT_EQ(bar.value(), position);
}

TEST_F(LibraryViewTest, AnUndoInEitherLayoutSelectsTheRowsThatCameBackAndShowsTheInspectorsOneWhole)
{
    // Thirteen rows at the end moved to Unused, the wheel up to the top, and Undo.
    for (int number = 1; number <= 60; ++number)
        install({.name = QString("Plug %1").arg(number, 2, 10, QChar('0')), .vendor = "Acme"});
    const auto nameOf = [](int number) { return QString("Plug %1").arg(number, 2, 10, QChar('0')); };
    QStringList moved;
    // Numbers 48 to 60 are 13 plugins, so 47 are left once they have moved.
    for (int number = 48; number <= 60; ++number)
        moved << nameOf(number);

    struct Layout {
        const char* what;
        bool isCards;
    };
    // Both passes share one library: the Undo of the first restores the 60 plugins that the second
    // counts on.
    for (const Layout& layout : {Layout{"the table", false}, Layout{"the cards", true}}) {
        SCOPED_TRACE(layout.what);
        if (layout.isCards)
            openCards();
        else
            open();
        QAbstractScrollArea& list = layout.isCards ? static_cast<QAbstractScrollArea&>(cards())
                                                   : static_cast<QAbstractScrollArea&>(table());
        QScrollBar& bar = *list.verticalScrollBar();
        const auto rowRect = [&](const QString& name) {
            if (layout.isCards)
                return cards().rowRect(idOf(name));
            return table().visualRect(table().model()->index(int(tableNames().indexOf(name)), 0));
        };
        const auto isWhole = [&](const QString& name) {
            const QRect frame = rowRect(name);
            // Cards can be covered by the pinned vendor at the top of their viewport. The table's
            // header lies outside its viewport, so there 0 is the limit.
            const int top = layout.isCards ? vendorHeight() : 0;
            return !frame.isEmpty() && frame.top() >= top && frame.bottom() < list.viewport()->height();
        };
        const auto clickOn = [&](const QString& name, Qt::KeyboardModifiers modifiers = {}) {
            QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, rowRect(name).center());
            settleWindow();
        };

        // The user drags the slider there and lets go, which settles the cards.
        const auto dragTo = [&](int position) {
            bar.setSliderDown(true);
            bar.setValue(position);
            bar.setSliderDown(false);
            settleWindow();
        };
        // A click lands on a position in the viewport, so the rows at the end must be scrolled
        // into view first.
        dragTo(bar.maximum());
        clickOn(moved.front());
        clickOn(moved.back(), Qt::ShiftModifier);
        ASSERT_EQ(selectedNames(), moved);
        click(content(), "batchUnused");
        click(sheet(), "confirm");
        settleWindow();
        ASSERT_EQ(model().plugins().size(), 60 - moved.size());
        dragTo(bar.minimum());

        undo();
        settleWindow();
        EXPECT_EQ(selectedNames(), moved);
        const std::optional<QString> focused = library().selection().focusedID;
        ASSERT_TRUE(focused.has_value());
        const QString shown = model().plugin(focused)->name;
        // Which of the 13 gets the focus is left open; it has to be one of them and to be shown
        // whole.
        EXPECT_TRUE(moved.contains(shown)) << shown;
        EXPECT_TRUE(isWhole(shown)) << shown << " at " << rowRect(shown).top();

        // A scan that the user did not ask for leaves the list where it is.
        dragTo(bar.minimum());
        scan();
        settleWindow();
        EXPECT_EQ(bar.value(), bar.minimum());
    }
}

} // namespace
} // namespace wexla::test
