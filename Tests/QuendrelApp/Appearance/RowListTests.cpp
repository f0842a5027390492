/*
 * Checks where a `RowList` comes to rest after scrolling, key presses and changes of its rows or
 * size. The fixture works out from the row rectangles what the pinned header covers and which rows
 * are whole. Many tests walk through the resting places: they put rows and position back, note the
 * row seen first, make one change, let events run and compare. Faults are gathered as text during
 * the walk and checked at its end, so a single run shows how widely a rule is broken.
 */
#include "Helpers/Screens/ScreenTest.h"
#include "QuendrelApp/Appearance/Kit.h"

#include <QScrollBar>
#include <QTest>

#include <map>

namespace wexla::test {

namespace {

using Kind = ListRow::Kind;

// Holds one list for a test, with a log of what its rows and buttons did. Some helpers fill the
// list, some scroll it as a user would, and some judge what is in view. The judging ones read the
// list as it stands at that moment, so a test lets pending events run first where a change takes
// effect later.
class RowListTest : public ScreenTest {
protected:
    RowListTest()
    {
        // The handlers add to `events`, which is declared after `list`; that works because the
        // body of the constructor runs once all members exist. A menu entry logs only when it is
        // picked, so opening the menu alone leaves no line.
        QObject::connect(&list, &RowList::chosen, &list,
                         [this](const QString& id) { events << "chosen " + id; });
        QObject::connect(&list, &RowList::menuRequested, &list, [this](const QString& id, QPoint position) {
            addMenuItem(contextMenu(&list, position), {.title = "Hide " + id},
                        [this, id] { events << "hide " + id; });
        });
    }

    // The id is also the text in the row, so a test makes a row tall by giving it a long id.
    // `heightClass` and `revision` keep their defaults, and callers that need a height class set
    // it on the row they get back.
    ListRow row(const QString& id, Kind kind = Kind::row)
    {
        // The list gets a function and not finished cells, and each call counts in `cellsMade`,
        // which shows how many times cells were really built. The disabled `off` button logs too,
        // so a click or key that wrongly reached it would show up when `events` is compared.
        const auto content = [this, id] {
            ++cellsMade;
            return Cells::row(
                {Cells::text(id, {.lines = 2}), Cells::stretch(),
                 Cells::button({.name = "off", .symbol = "eye", .enabled = false},
                               [this] { events << "off"; }),
                 Cells::button({.name = "remove", .symbol = "trash"}, [this, id] { remove(id); })});
        };
        return {id, content, kind};
    }

    // Ids are the row indexes, so row 5050 has the id 5050. Indexes that divide by 100 are
    // headers: 300 rows give the headers 0, 100 and 200, with 99 rows below each.
    void showNumberedRows(int count)
    {
        std::vector<ListRow> rows;
        for (int index = 0; index < count; ++index) {
            rows.push_back(row(QString::number(index), index % 100 == 0 ? Kind::header : Kind::row));
            rows.back().heightClass = 0;
        }
        list.setRows(rows);
    }

    /// A header of its own over each section, which holds as many rows or cards as `sizes` says. With
    /// `wraps` their names are of many lengths, so that a change of width wraps some of them anew; with
    /// `sharesHeights` those of a length are measured once, as the library's cards are.
    void showSections(Kind kind, const std::vector<int>& sizes, bool wraps = false,
                      bool sharesHeights = false)
    {
        std::vector<ListRow> rows;
        int section = 0;
        for (const int size : sizes) {
            rows.push_back(row("section " + QString::number(++section), Kind::header));
            for (int item = 1; item <= size; ++item) {
                const QString name = QString::number(section) + "." + QString::number(item);
                // Spreads the names over 0 to 8 extra words by a fixed rule, so that runs are
                // alike. Item 2.1 gets (2 + 3 * 1) % 9 = 5 of them, 2.2 gets 8, and 2.3 gets 11 %
                // 9 = 2.
                const int length = wraps ? (section + 3 * item) % 9 : 0;
                rows.push_back(row(name + QString(" wrapping").repeated(length), kind));
                if (sharesHeights)
                    rows.back().heightClass = length;
            }
        }
        list.setRows(rows);
        flushEvents();
    }

    /// The lists that the place must serve alike.
    struct Shape {
        const char* name;
        Kind kind;
        std::vector<int> sections;
        // When false, the headers are taken out after the list was filled, so `sections` still
        // gives the number of items.
        bool hasHeaders = true;
    };

    static std::vector<Shape> shapes()
    {
        return {
            {"rows in short sections", Kind::row, {2, 1, 3, 2, 1, 2, 4, 1, 2, 3, 1, 2}},
            {"cards in several columns", Kind::card, {7, 3, 9, 2, 6, 5, 8, 4}},
            {"rows without headers", Kind::row, {36}, false},
        };
    }

    /// Like `showSections`, the names wrapping; without headers, the items alone.
    void showShape(const Shape& shape)
    {
        showSections(shape.kind, shape.sections, true, shape.kind == Kind::card);
        if (!shape.hasHeaders) {
            std::vector<ListRow> items = list.rows();
            std::erase_if(items, [](const ListRow& each) { return each.kind == Kind::header; });
            list.setRows(items);
            flushEvents();
        }
    }

    /// The user drags the scroll bar there and lets go.
    int restAt(int position, int from)
    {
        // With the slider down the two values arrive as one drag, and letting go makes the list
        // settle at once, so the value returned is already the place of rest. `from` gives the
        // direction: 99 to 100 goes down, 101 to 100 goes up. A scroll bar keeps values within its
        // range, so with a minimum of 0 a `from` of -1 counts as 0, and a position past the end as
        // the end.
        QScrollBar& bar = *list.verticalScrollBar();
        bar.setSliderDown(true);
        bar.setValue(from);
        bar.setValue(position);
        bar.setSliderDown(false);
        return bar.value();
    }

    /// What is wrong with where the list rests: at the end, the last item is whole too.
    std::optional<QString> restingFault() const
    {
        // Where everything fits, the value equals the maximum as well, so the last item must be
        // whole there too. Elsewhere only the pinned header can make a fault.
        if (list.verticalScrollBar()->value() == list.verticalScrollBar()->maximum()
            && !showsTheLastItemWhole())
            return "the last item is cut off";
        return pinningFault();
    }

    /// The pinned header, the end of its section, and how far down it reaches as drawn.
    struct Pinned {
        // Both indexes refer to `list.rows()`, and `end` is one past the last row of the section.
        // `edge` counts in pixels from the top of the viewport; it is 0 when the next header
        // stands exactly at the top and has pushed the pinned one out.
        std::size_t header;
        std::size_t end;
        int edge;
    };

    std::optional<Pinned> pinned() const
    {
        // Rows come in the order of their tops, so the walk can stop at the first one that does
        // not start above the viewport. The last header passed is the pinned one. A header exactly
        // at 0 is still in its own place and does not count.
        const std::vector<ListRow>& rows = list.rows();
        const auto top = [&](std::size_t row) { return list.rowRect(rows[row].id).top(); };
        std::optional<std::size_t> header;
        for (std::size_t row = 0; row < rows.size() && top(row) < 0; ++row) {
            if (rows[row].kind == Kind::header)
                header = row;
        }
        if (!header)
            return std::nullopt;
        std::size_t end = *header + 1;
        while (end < rows.size() && rows[end].kind != Kind::header)
            ++end;
        // The next header pushes the pinned one out.
        const int edge = std::min(list.rowRect(rows[*header].id).height(),
                                  end < rows.size() ? top(end) : list.viewport()->height());
        // A header 30 px high with the next header at 12 reaches down to 12. In the last section
        // the height of the viewport stands in for the neighbour, so normally the header's own
        // height decides.
        return Pinned{*header, end, edge};
    }

    /// A row or card that lies partly under the pinned header, or a pinned header with nothing of its own
    /// section in view below it.
    std::optional<QString> pinningFault() const
    {
        const std::vector<ListRow>& rows = list.rows();
        const std::optional<Pinned> pinned = this->pinned();
        if (!pinned || pinned->edge <= 0)
            return std::nullopt;
        bool showsItsOwn = false;
        for (std::size_t row = pinned->header + 1; row < pinned->end; ++row) {
            // `QRect::bottom` is the last pixel inside, so a row is at fault with one pixel above
            // the edge and one at or below it. With the edge at 30, a row from 10 to 49 is a
            // fault, while one from -10 to 29 is covered fully and passes.
            const QRect frame = list.rowRect(rows[row].id);
            if (frame.top() < pinned->edge && frame.bottom() >= pinned->edge)
                return rows[row].id + " lies partly under " + rows[pinned->header].id;
            showsItsOwn =
                showsItsOwn || (frame.top() >= pinned->edge && frame.top() < list.viewport()->height());
        }
        return showsItsOwn ? std::nullopt
                           : std::optional(rows[pinned->header].id + " is pinned over nothing");
    }

    /// Below the pinned header, and above the bottom of the list.
    bool showsWhole(const QString& id) const { return isWhole(list.rowRect(id), pinned()); }

    // Takes the pinned header from the caller, because `pinned` walks the rows and a loop over the
    // whole list should do that once. A header found by `pinned` starts above 0, so it does not
    // count as whole itself, even where it is drawn in full.
    bool isWhole(const QRect& frame, const std::optional<Pinned>& pinned) const
    {
        return frame.top() >= (pinned ? std::max(0, pinned->edge) : 0)
               && frame.bottom() < list.viewport()->height();
    }

    // The answer can be a header that stands in its own place. It is empty when nothing is whole,
    // as can happen in a very low window; a test that calls `value()` on it would then throw.
    std::optional<QString> firstRowShownWhole() const
    {
        const std::optional<Pinned> pinned = this->pinned();
        const auto found = std::ranges::find_if(
            list.rows(), [&](const ListRow& each) { return isWhole(list.rowRect(each.id), pinned); });
        return found == list.rows().end() ? std::nullopt : std::optional(found->id);
    }

    /// Shown whole at that top, or less than a row up where the list went on to rest, or on up to the top
    /// of what is shown.
    bool standsAt(const QString& id, int top) const
    {
        // For a top of 100 and a row 40 px high, tops from 100 down to 61 pass, 101 does not, and
        // 60 or less passes only if the row is the first one shown whole. This lets the list
        // settle further down without letting the row slip lower or far away.
        const QRect frame = list.rowRect(id);
        return showsWhole(id) && frame.top() <= top
               && (top - frame.top() < frame.height() || firstRowShownWhole() == id);
    }

    /// Where each row or card shown whole stands, by its top.
    std::map<QString, int> wholeRows() const
    {
        const std::optional<Pinned> pinned = this->pinned();
        std::map<QString, int> tops;
        for (const ListRow& each : list.rows()) {
            if (const QRect frame = list.rowRect(each.id); isWhole(frame, pinned))
                tops[each.id] = frame.top();
        }
        return tops;
    }

    /// The places where the list rests, from the top to the end; with a count, only as many, spread over
    /// them.
    std::vector<int> restingPlaces(std::optional<int> count = std::nullopt)
    {
        const int end = list.verticalScrollBar()->maximum();
        std::vector<int> places;
        if (count) {
            // The shares run from 0 through `count`, so the top and the end are both asked for.
            // With an end of 800 and a count of 8 the positions are 0, 100 and so on to 800. Two
            // of them may settle on the same place, which is then in the result twice.
            for (int share = 0; share <= *count; ++share)
                places.push_back(restAt(end * share / *count, end * share / *count - 1));
            return places;
        }
        // From a place of rest, one pixel further down makes the list settle on the next one, so
        // the walk finds each place in turn and stops once the end was added. It depends on a drag
        // down not settling back up. The end is read once, so rows and size must stay as they are
        // during the walk. The list is left scrolled, which is why callers put their position
        // back.
        for (int rest = restAt(0, 1); places.empty() || places.back() != end; rest = restAt(rest + 1, rest))
            places.push_back(rest);
        return places;
    }

    /// The window's edge dragged in 9 px steps from one width to another, with the list at rest at the start.
    struct Drag {
        Kind kind;
        std::vector<int> sections;
        int from;
        int to;
        /// Where the drag starts from: every place where the list rests, or this many spread over them.
        std::optional<int> places;
    };

    /// Where the list does not rest, or the row seen first at the start is lost or moved back, at each step
    /// of the drag; at most a few of them.
    QStringList dragFaults(const Drag& drag)
    {
        QScrollBar& bar = *list.verticalScrollBar();
        list.resize(drag.from, 400);
        showSections(drag.kind, drag.sections, true, drag.kind == Kind::card);
        const std::vector<ListRow> shown = list.rows();
        const int step = drag.from < drag.to ? 9 : -9;
        QStringList faults;
        int count = 0;
        for (const int rest : restingPlaces(drag.places)) {
            list.resize(drag.from, 400);
            list.setRows(shown);
            flushEvents();
            restAt(rest, rest - 1);
            const QString seen = firstRowShownWhole().value();
            // Each later width is compared with this top from before the drag, and not with the
            // step before, so a small drift per step adds up and is found.
            const int top = list.rowRect(seen).top();
            // The sign of the step decides which way the bound is checked. From 700 to 520 there
            // are 20 steps and the last is at 520; from 1000 to 450 there are 61 and the last is
            // at 451.
            for (int width = drag.from + step; step > 0 ? width <= drag.to : width >= drag.to;
                 width += step) {
                list.resize(width, 400);
                drainEvents();
                const QString place = QString("%1 to %2 wide, at %3 from %4: ")
                                          .arg(drag.from)
                                          .arg(drag.to)
                                          .arg(width)
                                          .arg(rest);
                std::optional<QString> fault = restingFault();
                // At the end the end stays in view instead.
                if (!fault && !standsAt(seen, top) && bar.value() != bar.maximum())
                    fault = QString("moves %1 by %2").arg(seen).arg(list.rowRect(seen).top() - top);
                // Counts all faults but keeps the text of the first three, as one broken rule can
                // fail at a great many widths. With 10 faults the result ends in "and 7 more".
                if (fault && ++count <= 3)
                    faults << place + *fault;
            }
        }
        if (count > 3)
            faults << QString("and %1 more").arg(count - 3);
        return faults;
    }

    // Asks only about the viewport and not about the pinned header, which `pinningFault` looks at.
    // It takes the last of the rows, so the list must not be empty.
    bool showsTheLastItemWhole() const
    {
        const QRect last = list.rowRect(list.rows().back().id);
        return last.top() >= 0 && last.bottom() < list.viewport()->height();
    }

    /// How many faults, and the first and the last of them.
    static QString summary(const QStringList& faults)
    {
        // `value` gives an empty string for an index out of range, so a list without faults does
        // no harm. Both texts go into one `arg` call, since with two calls a `%3` inside the first
        // text would be taken for the place of the second.
        return QString("%1 faults, at first %2 and last %3")
            .arg(faults.size())
            .arg(faults.value(0), faults.value(faults.size() - 1));
    }

    /// The rows that can be chosen, in their order.
    QStringList itemIDs() const
    {
        QStringList ids;
        for (const ListRow& each : list.rows()) {
            if (each.kind != Kind::header)
                ids << each.id;
        }
        return ids;
    }

    QString currentID() const
    {
        // Empty when no row is current, which Qt reports as row -1; without the check the cast
        // would turn that into a huge index.
        const int row = list.currentIndex().row();
        return row < 0 ? QString() : list.rows()[std::size_t(row)].id;
    }

    /// Where the row's top lies in the whole list, however far it is scrolled.
    int contentTop(const QString& id) const
    {
        // Adding the scroll value undoes the scrolling: a row 40 px above the viewport at a scroll
        // value of 100 starts at 60.
        return list.rowRect(id).top() + list.verticalScrollBar()->value();
    }

    void remove(const QString& id)
    {
        // Runs from the click on the row's own button, so the list has to bear new rows while it
        // still handles that click. The line in `events` comes last, after the rows were replaced.
        std::vector<ListRow> rows = list.rows();
        std::erase_if(rows, [&](const ListRow& each) { return each.id == id; });
        list.setRows(rows);
        events << "removed " + id;
    }

    RowList& list = show(new RowList("list"), {700, 400});
    // What the rows, buttons and menus did, in order. Tests compare it in full, so an action too
    // many fails just as a missing one does.
    QStringList events;
    int cellsMade = 0;
};

} // namespace

TEST_F(RowListTest, AClickGoesToTheButtonOrElseToTheRow)
{
    list.setRows({row("a"), row("b"), row("c")});
    // The click on the button removes b and must not choose it as well. Row c stands in another
    // place by then, and the next click finds it by its id.
    clickInRow(list, "b", "remove");
    clickRow(list, "c");
    choose(openRowMenu(list, "a"), "Hide a");
    EXPECT_EQ(events, (QStringList{"removed b", "chosen c", "hide a"}));
}

TEST_F(RowListTest, ADoubleClickDoesNotReachTheRowThatMovedUp)
{
    list.setRows({row("a"), row("b")});
    // Measured before the click, because the first of the two presses removes a and moves b under
    // the pointer. The second then lands where the button of b is now, and must not remove it.
    const QPoint button = list.controlRect("a", "remove").center();
    QTest::mouseDClick(list.windowHandle(), Qt::LeftButton, {}, list.viewport()->mapTo(&list, button));
    EXPECT_EQ(events, QStringList{"removed a"});
}

TEST_F(RowListTest, TheKeyboardPassesOverHeadersAndDisabledButtons)
{
    list.setRows({row("a"), row("section", Kind::header), row("b")});
    list.setFocus();
    list.setCurrentID("a");
    // Down steps from a over the section to b and chooses it, Tab passes the disabled `off` and
    // stops at `remove`, and Space presses that. `setCurrentID` itself must log nothing, or
    // "chosen a" would come first.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Space})
        pressKey(list, key);
    EXPECT_EQ(events, (QStringList{"chosen b", "removed b"}));
}

TEST_F(RowListTest, ALongNameGivesWayToTheButtons)
{
    const QString name(1000, 'W');
    list.setRows({row(name)});
    EXPECT_TRUE(list.viewport()->rect().contains(list.controlRect(name, "remove")));
}

TEST_F(RowListTest, CardsFormALevelGridThatFollowsTheWidth)
{
    const QString tall(100, 'W');
    // At 700 px three cards stand side by side and d starts the next line; the one with the long
    // name sets the height for its whole line. At 450 px c no longer fits beside a.
    list.setRows({row("a", Kind::card), row(tall, Kind::card), row("c", Kind::card), row("d", Kind::card)});
    EXPECT_EQ(list.rowRect("c").top(), list.rowRect("a").top());
    EXPECT_EQ(list.rowRect("a").height(), list.rowRect(tall).height());
    EXPECT_GT(list.rowRect("d").top(), list.rowRect("a").bottom());

    list.resize(450, 400);
    flushEvents();
    EXPECT_GT(list.rowRect("c").top(), list.rowRect("a").bottom());
}

TEST_F(RowListTest, ARowIsMeasuredAgainOnlyForANewRevisionOrWidth)
{
    // Shows the single row a with the given text and revision and returns its height. The id stays
    // the same from call to call, so only the revision can tell the list that the content has to
    // be measured again.
    const auto present = [this](const QString& text, std::size_t revision) {
        const auto content = [text] { return Cells::text(text, Styles::paragraph); };
        list.setRows({{.id = "a", .content = content, .revision = revision}});
        return list.rowRect("a").height();
    };
    const QString longText(300, 'W');
    const int oneLine = present("short", 1);
    // Even a spell without rows does not make the list forget: the long text under the old
    // revision 1 still gets the height of one line. Whoever changes what a row shows must
    // therefore change its revision too.
    list.setRows({});
    EXPECT_EQ(present(longText, 1), oneLine);
    const int wrapped = present(longText, 2);
    EXPECT_GT(wrapped, oneLine);

    list.resize(300, 400);
    flushEvents();
    EXPECT_GT(list.rowRect("a").height(), wrapped);
}

TEST_F(RowListTest, APinnedHeaderCoversNoRowOnceTheScrollingRests)
{
    showNumberedRows(300);
    // Setting the value without holding the slider is like turning a wheel: the list settles only
    // a while later, so the test has to wait for it.
    const auto rests = [&] { return waitUntil([&] { return !pinningFault(); }); };

    QScrollBar& bar = *list.verticalScrollBar();
    for (const int position : {5, 40, 3230, 3000, 10}) {
        bar.setValue(position);
        EXPECT_TRUE(rests()) << position;
    }
    // Small steps in quick succession, as a trackpad sends them, move on by a row only once they end.
    const int start = bar.value();
    for (int step = 1; step <= 4; ++step) {
        bar.setValue(start + step);
        drainEvents();
        EXPECT_EQ(bar.value(), start + step);
    }
    // The way the user was going: a little down shows the next row, a little up the one before.
    ASSERT_TRUE(rests());
    const int rest = bar.value();
    EXPECT_GT(rest, start + 4);
    bar.setValue(rest - 5);
    EXPECT_TRUE(waitUntil([&] { return bar.value() < rest - 5; }));
    EXPECT_TRUE(rests());

    // Coming from below, the shortest scroll that brings 101 into the viewport would put it at the
    // very top, under the pinned header 100. The list has to leave room for that header.
    list.setCurrentID("150");
    flushEvents();
    list.setCurrentID("101");
    flushEvents();
    EXPECT_EQ(pinningFault(), std::nullopt);
    EXPECT_GE(list.rowRect("101").top(), list.rowRect("100").bottom());
}

TEST_F(RowListTest, AtTheEndTheListRestsWithItsLastItemWhole)
{
    QScrollBar& bar = *list.verticalScrollBar();
    for (const Kind kind : {Kind::row, Kind::card}) {
        showSections(kind, {2, 1, 4, 1, 3});
        bar.setValue(bar.maximum());
        ASSERT_EQ(pinningFault(), std::nullopt);
        ASSERT_TRUE(showsTheLastItemWhole());

        // Coming down to the end, as a trackpad does.
        bar.setValue(bar.maximum() - 30);
        drainEvents();
        // One pixel short of the end, the list has to go on down to the end rather than back up to
        // an earlier place of rest.
        bar.setValue(bar.maximum() - 1);
        EXPECT_TRUE(waitUntil([&] { return bar.value() == bar.maximum(); }));
        EXPECT_TRUE(showsTheLastItemWhole());
    }
}

TEST_F(RowListTest, AtRestEachPinnedHeaderStandsOverWholeRowsOfItsOwn)
{
    QScrollBar& bar = *list.verticalScrollBar();
    // The second is the size of the list in the smallest window.
    for (const QSize size : {QSize(700, 400), QSize(520, 340)}) {
        list.resize(size);
        for (const Kind kind : {Kind::row, Kind::card}) {
            showSections(kind, {1, 3, 1, 1, 2, 5, 1});
            QStringList faults;
            for (int position = 0; position <= bar.maximum(); ++position) {
                // Each position is reached once from above and once from below. Going down, the
                // rest may lie at the position or beyond it, and going up at it or before it: 100
                // reached from 99 may settle at 118 but not at 90.
                for (const int from : {position - 1, position + 1}) {
                    const int rest = restAt(position, from);
                    const QString place =
                        QString("from %1 to %2, rests at %3: ").arg(from).arg(position).arg(rest);
                    if (from < position ? rest < position : rest > position)
                        faults << place + "against the way it was going";
                    if (rest == bar.maximum() && !showsTheLastItemWhole())
                        faults << place + "the last item is cut off";
                    // At the end the end stays in view, whatever the pinned header then covers.
                    if (const auto fault = pinningFault(); fault && rest != bar.maximum())
                        faults << place + *fault;
                }
            }
            EXPECT_TRUE(faults.isEmpty()) << summary(faults);
            EXPECT_EQ(restAt(bar.maximum(), 0), bar.maximum());
        }
    }
}

TEST_F(RowListTest, AfterItsRowsChangeOrWrapAnewTheListRestsAsAfterAScroll)
{
    QScrollBar& bar = *list.verticalScrollBar();
    for (const Kind kind : {Kind::row, Kind::card}) {
        list.resize(700, 400);
        showSections(kind, {3, 3, 1, 1, 2, 5, 1, 4, 2, 6, 1, 3, 1, 2}, true);
        const std::vector<ListRow> shown = list.rows();
        // Put back at the top of the first section, as a restored installer is, and taller than its
        // neighbours.
        std::vector<ListRow> restored = shown;
        // Index 0 is the header of the first section, so 1 is the first place inside it. From
        // there the new row pushes down what the user sees by its own height, unless the list
        // scrolls along.
        restored.insert(restored.begin() + 1, row("restored" + QString(" wrapping").repeated(10), kind));
        // Each place where the list can rest, from the top down.
        const auto restBelow = [&](int rest) {
            // Puts size and rows back before moving, since each round leaves them changed. A call
            // with -1 starts at the top, and one with `rest - 1` comes back to `rest` itself.
            list.resize(700, 400);
            list.setRows(shown);
            return restAt(rest + 1, rest);
        };

        QStringList faults;
        const auto check = [&](const QString& change, int rest) {
            if (const auto fault = restingFault())
                faults << QString("%1 at %2, rests at %3: %4")
                              .arg(change)
                              .arg(rest)
                              .arg(bar.value())
                              .arg(*fault);
        };
        int places = 0;
        for (int rest = restBelow(-1);; rest = restBelow(rest)) {
            ++places;
            const std::optional<QString> seen = firstRowShownWhole();
            list.setRows(restored);
            flushEvents();
            check("a row put back above", rest);
            // The row the user was looking at is still in view.
            if (seen && !showsWhole(*seen))
                faults << QString("a row put back above at %1 hides %2").arg(rest).arg(*seen);

            restBelow(rest - 1);
            list.resize(520, 400);
            flushEvents();
            check("narrower", rest);
            list.resize(700, 400);
            flushEvents();
            check("wider again", rest);
            // By now the list shows the rows of `shown` at 700 px again, so its maximum is the one
            // that `rest` was measured against.
            if (rest == bar.maximum())
                break;
        }
        EXPECT_GT(places, 10);
        EXPECT_TRUE(faults.isEmpty()) << summary(faults);
    }
}

TEST_F(RowListTest, ARowAddedBelowMovesNoRowThatWasShownWhole)
{
    QScrollBar& bar = *list.verticalScrollBar();
    QStringList faults;
    int places = 0;
    for (const Kind kind : {Kind::row, Kind::card}) {
        // Windows of many heights, so that at the end the pinned header covers more or less of a row.
        for (int height = 300; height <= 420; height += 8) {
            list.resize(700, height);
            showSections(kind, {3, 3, 1, 1, 2, 5, 1, 4, 2}, true);
            const std::vector<ListRow> shown = list.rows();
            std::vector<ListRow> more = shown;
            // The new row comes after all others, so the rows in view have no reason to move. The
            // end is the hard case: the maximum grows, and the old place is no longer the end.
            more.push_back(row("added", kind));
            for (const int rest : restingPlaces()) {
                ++places;
                restAt(rest, rest - 1);
                const std::map<QString, int> whole = wholeRows();
                list.setRows(more);
                flushEvents();
                const QString place =
                    QString("%1 high at %2, rests at %3: ").arg(height).arg(rest).arg(bar.value());
                if (const auto fault = restingFault())
                    faults << place + *fault;
                for (const auto& [id, top] : whole) {
                    // Moving up is allowed as long as the row stays whole; moving down or out of
                    // sight is not.
                    if (!showsWhole(id) || list.rowRect(id).top() > top)
                        faults << place
                                      + QString("%1 moves from %2 to %3")
                                            .arg(id)
                                            .arg(top)
                                            .arg(list.rowRect(id).top());
                }
                list.setRows(shown);
            }
        }
    }
    EXPECT_GT(places, 300);
    EXPECT_TRUE(faults.isEmpty()) << summary(faults);
}

TEST_F(RowListTest, TheRowsAfterTheRowSeenFirstMoveUpIntoItsPlaceWhenItGoes)
{
    QScrollBar& bar = *list.verticalScrollBar();
    QStringList faults;
    for (const Kind kind : {Kind::row, Kind::card}) {
        showSections(kind, {3, 3, 1, 1, 2, 5, 1, 4, 2}, true);
        const std::vector<ListRow> shown = list.rows();
        for (const int rest : restingPlaces()) {
            list.setRows(shown);
            restAt(rest, rest - 1);
            const QString seen = firstRowShownWhole().value();
            // Rows go, as installers do to the quarantine, and headers only with their sections. At the top
            // the new section shows instead.
            const auto next = std::ranges::find(shown, seen, &ListRow::id) + 1;
            // `next` points one past the row seen, so `next[-1]` is that row. When it is the last
            // one, no row is left to take its place. `next` itself may be a header.
            if (rest == 0 || next == shown.end() || next[-1].kind == Kind::header)
                continue;
            const int top = list.rowRect(seen).top();
            // While another section comes in far above.
            std::vector<ListRow> changed = shown;
            std::erase_if(changed, [&](const ListRow& each) { return each.id == seen; });
            // Two rows in front shift the indexes and the heights above the view, so a list that
            // kept its row number or its scroll value would end up elsewhere. It has to follow the
            // rows by id.
            changed.insert(changed.begin(), {row("new section", Kind::header), row("new", kind)});
            list.setRows(changed);
            flushEvents();
            const QString place =
                QString("without %1 at %2, rests at %3: ").arg(seen).arg(rest).arg(bar.value());
            if (const auto fault = restingFault())
                faults << place + *fault;
            // At the end the end stays in view instead.
            if (!standsAt(next->id, top) && bar.value() != bar.maximum())
                faults << place
                              + QString("%1 moves to %2 from %3")
                                    .arg(next->id)
                                    .arg(list.rowRect(next->id).top())
                                    .arg(top);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << summary(faults);
}

TEST_F(RowListTest, AListAtItsTopShowsWhatCameInAbove)
{
    for (const Shape& shape : shapes()) {
        SCOPED_TRACE(shape.name);
        showShape(shape);
        // Come back to the top, as the user would.
        ASSERT_EQ(restAt(0, 1), 0);
        std::vector<ListRow> more = list.rows();
        // The row goes in first and the header then before it, so the list begins with the new
        // section and its one item. Being at the top counts for more here than keeping the row
        // seen first, which moves down.
        more.insert(more.begin(), row("new", shape.kind));
        if (shape.hasHeaders)
            more.insert(more.begin(), row("new section", Kind::header));
        list.setRows(more);
        flushEvents();
        EXPECT_EQ(list.verticalScrollBar()->value(), 0);
        EXPECT_EQ(firstRowShownWhole(), more.front().id);
    }
}

TEST_F(RowListTest, AShorterWindowKeepsTheRowSeenFirstAndRests)
{
    QScrollBar& bar = *list.verticalScrollBar();
    QStringList faults;
    for (const Kind kind : {Kind::row, Kind::card}) {
        list.resize(700, 400);
        showSections(kind, {3, 3, 1, 1, 2, 5, 1, 4, 2}, true);
        for (const int rest : restingPlaces()) {
            for (int shorter = 10; shorter <= 120; shorter += 10) {
                list.resize(700, 400);
                flushEvents();
                restAt(rest, rest - 1);
                const QString seen = firstRowShownWhole().value();
                const int top = list.rowRect(seen).top();
                list.resize(700, 400 - shorter);
                flushEvents();
                const QString place =
                    QString("%1 px shorter at %2, rests at %3: ").arg(shorter).arg(rest).arg(bar.value());
                if (const auto fault = restingFault())
                    faults << place + *fault;
                // The row may move either way here, by less than its own height, because a lower
                // window can need another place of rest.
                const QRect frame = list.rowRect(seen);
                if (!showsWhole(seen) || std::abs(frame.top() - top) >= frame.height())
                    faults << place + QString("%1 moves from %2 to %3").arg(seen).arg(top).arg(frame.top());
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << summary(faults);
}

TEST_F(RowListTest, AsTheWindowIsDraggedNarrowerOrWiderTheRowSeenFirstStaysWhereItWas)
{
    for (const Kind kind : {Kind::row, Kind::card}) {
        // `places` is left out, so a drag starts from each place of rest in turn; 22 items in nine
        // sections are few enough for that.
        for (const auto& [from, to] : {std::pair(700, 520), std::pair(520, 700)})
            EXPECT_EQ(dragFaults({kind, {3, 3, 1, 1, 2, 5, 1, 4, 2}, from, to}), QStringList());
    }
}

TEST_F(RowListTest, InALongListTheRowSeenFirstStaysWhereItWasAsTheWindowIsDragged)
{
    // The rows far above wrap anew too.
    for (const Kind kind : {Kind::row, Kind::card}) {
        // Parentheses make this 40 sections of 8 items, where braces would make two sections. With
        // 320 items, drags from each place of rest would be many, so a count of 5 spreads the
        // starts from the top to the end.
        for (const auto& [from, to] : {std::pair(700, 520), std::pair(520, 700)})
            EXPECT_EQ(dragFaults({kind, std::vector(40, 8), from, to, 5}), QStringList());
    }
}

// Twelve sections of 14 cards each. Between 1000 and 450 px the number of columns changes, so
// cards pass from one line of the grid to another while the drag is on, and the lines above the
// view grow or shrink in number.
TEST_F(RowListTest, TheCardSeenFirstStaysWhereItWasAsTheCardsChangeColumns)
{
    // As the library's vendors do in a window dragged from wide to narrow.
    for (const auto& [from, to] : {std::pair(1000, 450), std::pair(450, 1000)})
        EXPECT_EQ(dragFaults({Kind::card, std::vector(12, 14), from, to, 5}), QStringList());
}

TEST_F(RowListTest, NoSettleMovesTheListAgainstTheUser)
{
    QScrollBar& bar = *list.verticalScrollBar();
    showSections(Kind::row, {3, 3, 1, 1, 2, 5, 1}, true);
    const std::vector<ListRow> shown = list.rows();
    std::vector<ListRow> fewer = shown;
    fewer.erase(fewer.begin() + 1);
    // A wheel step down from where the list rests, which leaves it to settle later.
    const auto stepDown = [&](int rest) {
        list.setRows(shown);
        // Seven pixels past a place of rest and without the slider, so the list stays there until
        // it settles by itself. The value returned is where the step left it, not where the list
        // will rest.
        bar.setValue(restAt(rest, rest - 1) + 7);
        return bar.value();
    };

    QStringList faults;
    // Counts the steps that really left the list at fault. Without one, nothing would be waiting
    // to settle and the checks in the loop would pass for no reason.
    int unsettled = 0;
    // Stops 80 px before the end, which leaves room for the step of 7 and the settle after it. The
    // next place is looked for with `shown` in the list, which is why the body puts those rows
    // back at its end.
    for (int rest = 0; rest < bar.maximum() - 80; rest = restAt(rest + 1, rest)) {
        // A row taken away above before the list settles: the settle that follows still goes down.
        const int step = stepDown(rest);
        list.setRows(fewer);
        if (!waitUntil([&] { return !restingFault(); }) || bar.value() < step)
            faults << QString("down to %1 and a row away, rests at %2").arg(step).arg(bar.value());

        // The user takes the slider while the step waits to settle, and the rows change under it.
        stepDown(rest);
        unsettled += restingFault() ? 1 : 0;
        bar.setSliderDown(true);
        list.setRows(fewer);
        // Gives a settle that still waits the time to run. While the slider is held, neither that
        // settle nor the new rows may move the list.
        QTest::qWait(300);
        if (bar.value() != step)
            faults << QString("under the slider at %1, moved to %2").arg(step).arg(bar.value());
        bar.setSliderDown(false);
        if (const auto fault = restingFault())
            faults << QString("let go at %1, rests at %2: %3").arg(step).arg(bar.value()).arg(*fault);
        list.setRows(shown);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    EXPECT_GT(unsettled, 0) << "no wheel step was left to settle";
}

TEST_F(RowListTest, ALongListMakesOnlyTheCellsInViewAndKeepsItsPlace)
{
    showNumberedRows(10'000);
    list.setCurrentID("5050");
    // Painting needs the cells in view. A count far below 10'000 shows that the heights of the
    // other rows come from the class they share and not from cells built for each.
    list.grab();
    EXPECT_LT(cellsMade, 100);
    flushEvents();

    const QRect before = list.rowRect("5050");
    showNumberedRows(10'000);
    flushEvents();
    EXPECT_EQ(list.rowRect("5050"), before);
    EXPECT_EQ(list.currentIndex().row(), 5050);
    // Row 5000 lies 50 rows above the current one, so its button is in the viewport because the
    // header is pinned. `controlRect` thus goes by what is drawn, unlike `rowRect`, which gives a
    // header's own place among the rows.
    EXPECT_TRUE(list.viewport()->rect().contains(list.controlRect("5000", "remove")))
        << "the header is pinned";
}

TEST_F(RowListTest, TheKeysReachBothEndsAndShowTheCurrentItemWhole)
{
    QScrollBar& bar = *list.verticalScrollBar();
    // Many short sections, as in Downloads, a long one among short ones, and the cards of a library.
    const std::vector<std::pair<Kind, std::vector<int>>> layouts{
        {Kind::row, std::vector(30, 2)},
        {Kind::row, {12, 1, 3, 20, 2}},
        {Kind::card, {14, 3, 9, 1, 12, 6, 2}},
    };
    for (const auto& [kind, sections] : layouts) {
        showSections(kind, sections, true, kind == Kind::card);
        const QStringList items = itemIDs();
        list.setFocus();
        list.setCurrentID(items[items.size() / 2]);
        flushEvents();

        QStringList faults;
        // Presses one key and judges the list at once, without a wait: the press itself has to
        // leave the list at rest. The text of a fault names where the step started and ended.
        const auto press = [&](Qt::Key key) {
            const QString from = currentID();
            pressKey(list, key);
            const QString to = currentID();
            const QString step = QString("%1 from %2 to %3: ").arg(QKeySequence(key).toString(), from, to);
            if (!showsWhole(to))
                faults << step + "not shown whole";
            if (const auto fault = restingFault())
                faults << step + *fault;
            return to;
        };
        EXPECT_EQ(press(Qt::Key_End), items.back());
        EXPECT_EQ(press(Qt::Key_Home), items.front());
        // A page at a time to the last item and back to the first.
        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp}) {
            const bool isDown = key == Qt::Key_PageDown;
            const QString goal = isDown ? items.back() : items.front();
            for (int presses = 0; currentID() != goal && presses < items.size(); ++presses) {
                const int from = contentTop(currentID());
                const QString reached = press(key);
                // Turned so that headway is positive for both keys. In a viewport 400 px high a
                // step must cover 133 to 400 px. Only the step that reaches the goal may be
                // shorter, or zero when the goal is on the same line of cards.
                const int moved = (contentTop(reached) - from) * (isDown ? 1 : -1);
                // The last step may go to the item beside.
                if (moved < 0 || (moved == 0 && reached != goal) || moved > list.viewport()->height()
                    || (reached != goal && moved < list.viewport()->height() / 3))
                    faults << QString("%1 to %2 moves by %3")
                                  .arg(QKeySequence(key).toString(), reached)
                                  .arg(moved);
            }
            EXPECT_EQ(currentID(), goal);
        }
        EXPECT_TRUE(waitUntil([&] { return !restingFault(); }))
            << bar.value() << ": " << restingFault().value();
        EXPECT_TRUE(showsWhole(currentID()));
        EXPECT_TRUE(faults.isEmpty()) << summary(faults);
    }
}

TEST_F(RowListTest, AtTheEndThePinnedHeaderStandsOverWholeItemsOfItsOwn)
{
    QScrollBar& bar = *list.verticalScrollBar();
    QStringList faults;
    for (const Kind kind : {Kind::row, Kind::card}) {
        // Windows of many heights, so that the end of the list meets the pinned header anywhere in a row.
        for (int height = 300; height <= 420; height += 4) {
            list.resize(700, height);
            showSections(kind, {3, 3, 1, 1, 2, 5, 1, 4, 2, 1}, true, kind == Kind::card);
            const QString place = QString("%1 high: ").arg(height);
            // The walk in `AtRestEachPinnedHeaderStandsOverWholeRowsOfItsOwn` excuses the pinned
            // header at the end; here both rules must hold there together.
            restAt(bar.maximum(), 0);
            if (const auto fault = pinningFault())
                faults << place + *fault;
            if (!showsTheLastItemWhole())
                faults << place + "the last item is cut off";
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << summary(faults);
}

TEST_F(RowListTest, AListAtItsEndStaysAtItsEndAsTheWindowChangesSize)
{
    QScrollBar& bar = *list.verticalScrollBar();
    QStringList faults;
    for (const Kind kind : {Kind::row, Kind::card}) {
        for (const QSize other : {QSize(1000, 400), QSize(700, 560), QSize(1000, 560)}) {
            list.resize(700, 400);
            showSections(kind, std::vector(12, 7), true, kind == Kind::card);
            restAt(bar.maximum(), 0);
            // Goes to the other size and then back, so the end has to be kept both when the
            // content or the window grows and when it shrinks.
            for (const QSize size : {other, QSize(700, 400)}) {
                list.resize(size);
                drainEvents();
                const QString place =
                    QString("%1 at %2 x %3: ").arg(int(kind)).arg(size.width()).arg(size.height());
                if (bar.value() != bar.maximum())
                    faults << place + QString("%1 short of the end").arg(bar.maximum() - bar.value());
                else if (const auto fault = restingFault())
                    faults << place + *fault;
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

TEST_F(RowListTest, WhenRowsGoTogetherTheFirstThatStaysAfterThemTakesThePlace)
{
    QScrollBar& bar = *list.verticalScrollBar();
    QStringList faults;
    for (const Kind kind : {Kind::row, Kind::card}) {
        showSections(kind, {3, 3, 1, 1, 2, 5, 1, 4, 2, 6, 8, 3}, true);
        const std::vector<ListRow> shown = list.rows();
        const auto position = [&](const QString& id) {
            return std::ranges::find(shown, id, &ListRow::id) - shown.begin();
        };
        // What goes, by the positions of the row seen first, of its section's header and of the next header.
        using Going = std::function<bool(std::ptrdiff_t row, std::ptrdiff_t seen, std::ptrdiff_t header,
                                         std::ptrdiff_t next)>;
        // Both rules take positions in `shown`. The first keeps the section's header through `row
        // > header`, even when that header is the row just before. The second is the range from
        // the header up to, but without, the next one.
        const std::vector<std::pair<QString, Going>> changes{
            {"it, the row before and three after",
             [](auto row, auto seen, auto header, auto) {
                 return row > header && row >= seen - 1 && row <= seen + 3;
             }},
            {"its section",
             [](auto row, auto, auto header, auto next) { return row >= header && row < next; }},
        };
        for (const int rest : restingPlaces()) {
            for (const auto& [change, isGoing] : changes) {
                list.setRows(shown);
                restAt(rest, rest - 1);
                const QString seen = firstRowShownWhole().value();
                const std::ptrdiff_t at = position(seen);
                if (rest == 0 || shown[at].kind == Kind::header)
                    continue;
                std::ptrdiff_t header = at;
                // Walks back to the header of the section, which ends because the list starts with
                // a header. `next` stops at the following header, or one past the last row in the
                // last section.
                while (shown[header].kind != Kind::header)
                    --header;
                std::ptrdiff_t next = at;
                while (next < std::ssize(shown) && shown[next].kind != Kind::header)
                    ++next;
                std::vector<ListRow> changed;
                std::optional<QString> stays;
                // Copies the rows that stay and notes the first one behind the gap. In a longer
                // list, with the seen row at 10 and its header at 8, the first change takes rows 9
                // to 13 and notes 14. If the gap reaches the end there is nothing to note, and the
                // case is skipped.
                for (std::ptrdiff_t row = 0; row < std::ssize(shown); ++row) {
                    if (!isGoing(row, at, header, next))
                        changed.push_back(shown[row]);
                    else if (row >= at && !stays && row + 1 < std::ssize(shown)
                             && !isGoing(row + 1, at, header, next))
                        stays = shown[row + 1].id;
                }
                if (!stays)
                    continue;
                const int top = list.rowRect(seen).top();
                list.setRows(changed);
                flushEvents();
                const QString place =
                    QString("without %1 at %2, rests at %3: ").arg(change).arg(rest).arg(bar.value());
                if (const auto fault = restingFault())
                    faults << place + *fault;
                if (!standsAt(*stays, top) && bar.value() != bar.maximum())
                    faults << place
                                  + QString("%1 moves to %2 from %3")
                                        .arg(*stays)
                                        .arg(list.rowRect(*stays).top())
                                        .arg(top);
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << summary(faults);
}

TEST_F(RowListTest, TheItemSeenFirstStaysInSightWhenTheItemsTakeAnotherLayout)
{
    // As updates do, between a list by name without headers and a grid of cards under their vendors.
    std::vector<ListRow> byName;
    std::map<int, std::vector<ListRow>> byVendor;
    // Both lists hold the same ids, which is how an item can be found again in the other layout.
    // Item 9 goes to vendor 9 % 7 = 2; six vendors get 13 cards and the last one gets 12.
    for (int item = 0; item < 90; ++item) {
        const QString name =
            QString("item %1").arg(item, 2, 10, QChar('0')) + QString(" wrapping").repeated(item % 4);
        byName.push_back(row(name));
        byVendor[item % 7].push_back(row(name, Kind::card));
    }
    std::vector<ListRow> grid;
    for (const auto& [vendor, cards] : byVendor) {
        grid.push_back(row("vendor " + QString::number(vendor), Kind::header));
        grid.insert(grid.end(), cards.begin(), cards.end());
    }

    QScrollBar& bar = *list.verticalScrollBar();
    QStringList faults;
    for (const auto& [from, to] : {std::pair(&byName, &grid), std::pair(&grid, &byName)}) {
        list.setRows(*from);
        flushEvents();
        for (const int rest : restingPlaces(8)) {
            list.setRows(*from);
            restAt(rest, rest - 1);
            // A header seen first is not in the list, and its first card stands for it.
            QString seen = firstRowShownWhole().value();
            if (const auto at = std::ranges::find(*from, seen, &ListRow::id); at->kind == Kind::header)
                seen = at[1].id;
            list.setRows(*to);
            flushEvents();
            const QString place =
                QString("%1 first at %2, rests at %3: ").arg(seen).arg(rest).arg(bar.value());
            if (const auto fault = restingFault())
                faults << place + *fault;
            // Being whole is all that is asked: the item has other neighbours and another shape in
            // the new layout, so its old top is no measure.
            if (!showsWhole(seen))
                faults << place + "out of sight";
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << summary(faults);
}

TEST_F(RowListTest, WhenTheRowsComeBackTheListIsBackWhereItWas)
{
    QScrollBar& bar = *list.verticalScrollBar();
    // What the list shows in between, from the rows as shown and the position of the row seen first.
    using Between =
        std::function<std::vector<std::vector<ListRow>>(const std::vector<ListRow>&, std::size_t)>;
    const auto above = [](const std::vector<ListRow>& shown, std::size_t seen) {
        return std::vector(shown.begin(), shown.begin() + std::ptrdiff_t(seen));
    };
    const auto without = [](std::vector<ListRow> rows, std::size_t seen) {
        rows.erase(rows.begin() + std::ptrdiff_t(seen));
        return rows;
    };
    // One detour away from the rows. With `standIn` at 0 the test adds the full rows as the last
    // step and expects the row seen first back in its place. With 1 the detour's own last step is
    // the end, and the row after it must stand there.
    struct Change {
        const char* what;
        Between between;
        /// How far after the row seen first the row that takes its place stands.
        std::size_t standIn = 0;
    };
    using Steps = std::vector<std::vector<ListRow>>;
    const std::vector<Change> changes{
        {"only the rows above it", [&](const auto& shown, auto seen) { return Steps{above(shown, seen)}; }},
        {"no rows", [](const auto&, auto) { return Steps{{}}; }},
        {"two rows on each side of it alone",
         [](const auto& shown, auto seen) {
             std::vector<ListRow> around;
             // The index is unsigned, so for the first two rows the start is 0, where `seen - 2`
             // would wrap around. A row seen at 1 gives rows 0, 2 and 3.
             for (std::size_t row = seen < 2 ? 0 : seen - 2; row < std::min(seen + 3, shown.size()); ++row) {
                 if (row != seen)
                     around.push_back(shown[row]);
             }
             return Steps{around};
         }},
        {"the rows above it, then all but it",
         [&](const auto& shown, auto seen) {
             return Steps{above(shown, seen), without(shown, seen)};
         },
         1},
    };
    QStringList faults;
    for (const Shape& shape : shapes()) {
        showShape(shape);
        const std::vector<ListRow> shown = list.rows();
        for (const int rest : restingPlaces(8)) {
            for (const Change& change : changes) {
                list.setRows(shown);
                restAt(rest, rest - 1);
                const QString seen = firstRowShownWhole().value();
                const auto at = std::size_t(std::ranges::find(shown, seen, &ListRow::id) - shown.begin());
                // Headers go only with their sections.
                if (at + change.standIn >= shown.size()
                    || (change.standIn > 0 && shown[at].kind == Kind::header))
                    continue;
                const int top = list.rowRect(seen).top();
                Steps steps = change.between(shown, at);
                if (change.standIn == 0)
                    steps.push_back(shown);
                // Each list is shown and laid out by itself, so that the list really goes through
                // the detour. The steps can be moved out of, because they are made anew for each
                // case.
                for (std::vector<ListRow>& step : steps) {
                    list.setRows(std::move(step));
                    flushEvents();
                }
                const QString back = shown[at + change.standIn].id;
                const QString place = QString("%1, %2 at %3, rests at %4: ")
                                          .arg(shape.name, change.what)
                                          .arg(rest)
                                          .arg(bar.value());
                if (const auto fault = restingFault())
                    faults << place + *fault;
                // With a row fewer, the end stays in view instead.
                const bool isAtTheEnd =
                    change.standIn > 0 && bar.value() == bar.maximum() && showsWhole(back);
                if (!standsAt(back, top) && !isAtTheEnd)
                    faults << place
                                  + QString("%1 stands at %2, not %3")
                                        .arg(back)
                                        .arg(list.rowRect(back).top())
                                        .arg(top);
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << summary(faults);
}

TEST_F(RowListTest, AfterTheListMovesItselfRowsAddedBelowMoveNoRowShownWhole)
{
    QScrollBar& bar = *list.verticalScrollBar();
    std::vector<ListRow> added;
    for (int item = 0; item < 30; ++item)
        added.push_back(row("added " + QString::number(item)));
    QStringList faults;
    for (const Shape& shape : shapes()) {
        showShape(shape);
        const std::vector<ListRow> shown = list.rows();
        // The list's own moves: cut short, to a length that fits the window, about fits or not quite, or
        // kept at its end by a taller window.
        struct Move {
            QString what;
            std::function<void()> make;
        };
        std::vector<Move> moves;
        // Two heights that leave room in the viewport and two that can need a little scrolling.
        // `slack` is captured by value, since the function runs after this loop is over.
        for (const int slack : {-120, -20, 30, 90}) {
            moves.push_back({QString("cut to %1 px").arg(list.viewport()->height() + slack), [&, slack] {
                                 const int height = list.viewport()->height() + slack;
                                 std::vector<ListRow> kept;
                                 // Measures the rows as the list holds them, so it must run while
                                 // all of `shown` is in place. A row is kept if its lower edge,
                                 // counted from the top of the whole list, lies within the height.
                                 for (const ListRow& each : shown) {
                                     if (contentTop(each.id) + list.rowRect(each.id).height() <= height)
                                         kept.push_back(each);
                                 }
                                 list.setRows(kept);
                                 flushEvents();
                             }});
        }
        moves.push_back({"a taller window", [&] {
                             list.resize(700, 560);
                             drainEvents();
                         }});
        for (const int rest : restingPlaces(6)) {
            for (const Move& move : moves) {
                list.resize(700, 400);
                list.setRows(shown);
                flushEvents();
                restAt(rest, rest - 1);
                const bool isTallerAtTheEnd = move.what == "a taller window";
                if (isTallerAtTheEnd && rest != bar.maximum())
                    continue;
                move.make();
                const bool wasAtTop = bar.value() == bar.minimum();
                const std::map<QString, int> whole = wholeRows();
                std::vector<ListRow> more = list.rows();
                more.insert(more.end(), added.begin(), added.end());
                list.setRows(more);
                flushEvents();
                const QString place = QString("%1, %2 from %3: ").arg(shape.name).arg(move.what).arg(rest);
                if (wasAtTop && bar.value() != bar.minimum())
                    faults << place
                                  + QString("at the top, moves down by %1").arg(bar.value() - bar.minimum());
                for (const auto& [id, top] : whole) {
                    if (!showsWhole(id) || list.rowRect(id).top() > top)
                        faults << place
                                      + QString("%1 moves from %2 to %3")
                                            .arg(id)
                                            .arg(top)
                                            .arg(list.rowRect(id).top());
                }
            }
        }
    }
    list.resize(700, 400);
    EXPECT_TRUE(faults.isEmpty()) << summary(faults);
}

TEST_F(RowListTest, AShorterWindowKeepsTheCurrentItemWholeAndTheLastAtTheEnd)
{
    QScrollBar& bar = *list.verticalScrollBar();
    QStringList faults;
    for (const Shape& shape : shapes()) {
        list.resize(700, 400);
        showShape(shape);
        const QStringList items = itemIDs();
        list.setFocus();
        for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown}) {
            for (int shorter = 10; shorter <= 120; shorter += 10) {
                list.resize(700, 400);
                list.setCurrentID(items[items.size() / 3]);
                pressKey(list, key);
                flushEvents();
                const QString current = currentID();
                list.resize(700, 400 - shorter);
                flushEvents();
                const QString place = QString("%1, %2 px shorter after %3 to %4: ")
                                          .arg(shape.name)
                                          .arg(shorter)
                                          .arg(QKeySequence(key).toString(), current);
                if (!showsWhole(current))
                    faults << place + "not whole";
                if (current == items.back() && bar.value() != bar.maximum())
                    faults << place + QString("%1 short of the end").arg(bar.maximum() - bar.value());
                if (const auto fault = restingFault())
                    faults << place + *fault;
            }
        }
    }
    list.resize(700, 400);
    EXPECT_TRUE(faults.isEmpty()) << summary(faults);
}

TEST_F(RowListTest, AfterTheCurrentRowGoesTheKeysStartFromWhereTheUserIs)
{
    QScrollBar& bar = *list.verticalScrollBar();
    QStringList faults;
    for (const Shape& shape : shapes()) {
        showShape(shape);
        const std::vector<ListRow> shown = list.rows();
        list.setFocus();
        for (const int rest : restingPlaces(6)) {
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Up}) {
                list.setRows(shown);
                restAt(rest, rest - 1);
                // The item in the middle of the view goes, as a snoozed update or a hidden card does.
                const auto inView = std::ranges::find_if(shown, [&](const ListRow& each) {
                    return each.kind != Kind::header && showsWhole(each.id)
                           && list.rowRect(each.id).center().y() >= list.viewport()->height() / 3;
                });
                if (inView == shown.end())
                    continue;
                list.setCurrentID(inView->id);
                std::vector<ListRow> changed = shown;
                std::erase_if(changed, [&](const ListRow& each) { return each.id == inView->id; });
                list.setRows(changed);
                flushEvents();
                const int from = bar.value();
                const std::map<QString, int> whole = wholeRows();
                pressKey(list, key);
                const QString to = currentID();
                const QString place = QString("%1, %2 at %3 after %4 went, to %5: ")
                                          .arg(shape.name, QKeySequence(key).toString())
                                          .arg(rest)
                                          .arg(inView->id, to);
                // An empty id means that the key left no row current. The round ends here because
                // the checks that follow need a row.
                if (to.isEmpty() || !showsWhole(to)) {
                    faults << place + "not shown whole";
                    continue;
                }
                const bool isPage = key == Qt::Key_PageDown || key == Qt::Key_PageUp;
                // Up and Down go to a neighbour of where the row was, and that one was whole in
                // view already. The page keys may go further, but none of the keys may move the
                // list by more than one viewport.
                if (!isPage && !whole.contains(to))
                    faults << place + "was not in view";
                if (std::abs(bar.value() - from) > list.viewport()->height())
                    faults << place + QString("moves the list by %1").arg(bar.value() - from);
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << summary(faults);
}

TEST_F(RowListTest, HomeAndEndShowTheirItemWholeWhenItIsAlreadyCurrent)
{
    QScrollBar& bar = *list.verticalScrollBar();
    QStringList faults;
    for (const Shape& shape : shapes()) {
        showShape(shape);
        list.setFocus();
        for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End}) {
            pressKey(list, key);
            const QString current = currentID();
            // The wheel takes the list away from it, and the list comes to rest.
            for (const int away : {bar.maximum() / 2, key == Qt::Key_Home ? 30 : bar.maximum() - 30}) {
                // Scrolling leaves the current item as it is, so the key that follows finds its
                // item already current and must scroll all the same. The two places try it from
                // far away and from close by.
                bar.setValue(away);
                if (!waitUntil([&] { return !restingFault(); }))
                    faults << QString("%1: no rest at %2").arg(shape.name).arg(away);
                pressKey(list, key);
                const QString place =
                    QString("%1, %2 from %3: ").arg(shape.name, QKeySequence(key).toString()).arg(away);
                if (currentID() != current || !showsWhole(current))
                    faults << place + current + " is not shown whole";
                if (const auto fault = restingFault())
                    faults << place + *fault;
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << summary(faults);
}

TEST_F(RowListTest, ANewRowLeavesTheListWhereTheUserScrolledAwayFromTheCurrentItem)
{
    QStringList faults;
    for (const Shape& shape : shapes()) {
        showShape(shape);
        const std::vector<ListRow> shown = list.rows();
        std::vector<ListRow> more = shown;
        more.insert(more.begin() + std::ssize(more) / 2, row("new", shape.kind));
        for (const QString& current : {itemIDs().front(), itemIDs().back()}) {
            for (const int rest : restingPlaces(6)) {
                list.setRows(shown);
                list.setCurrentID(current);
                restAt(rest, rest - 1);
                if (showsWhole(current))
                    continue;
                const std::map<QString, int> whole = wholeRows();
                list.setRows(more);
                flushEvents();
                const QString place = QString("%1, %2 current, at %3: ").arg(shape.name, current).arg(rest);
                if (showsWhole(current))
                    faults << place + "back to the current item";
                // Rows after the new one may be pushed down by it, so only those before it must
                // not move down. Both positions are looked up in `more`, the rows that the list
                // shows now.
                const auto isAfterTheNewRow = [&](const QString& id) {
                    return std::ranges::find(more, id, &ListRow::id)
                           > std::ranges::find(more, "new", &ListRow::id);
                };
                for (const auto& [id, top] : whole) {
                    if (!isAfterTheNewRow(id) && (!showsWhole(id) || list.rowRect(id).top() > top))
                        faults << place
                                      + QString("%1 moves from %2 to %3")
                                            .arg(id)
                                            .arg(top)
                                            .arg(list.rowRect(id).top());
                }
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << summary(faults);
}

TEST_F(RowListTest, EachKeyShowsItsItemWholeInWindowsOfEveryHeight)
{
    QStringList faults;
    for (const Shape& shape : shapes()) {
        // Down to a window of a header and little more than an item.
        for (int height = 400; height >= 100; height -= 15) {
            list.resize(700, height);
            showShape(shape);
            const QStringList items = itemIDs();
            list.setFocus();
            list.setCurrentID(items.front());
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp}) {
                const QString goal =
                    key == Qt::Key_Down || key == Qt::Key_PageDown ? items.back() : items.front();
                for (int presses = 0; currentID() != goal && presses < items.size(); ++presses) {
                    const QString from = currentID();
                    pressKey(list, key);
                    // Below its own header, if it can stand whole there at all.
                    const auto at = std::ranges::find(list.rows(), currentID(), &ListRow::id);
                    // A reverse iterator made from `at` begins at the row before it, so this walks
                    // up to the nearest header. In a list without headers it ends at `rend`, and
                    // nothing is taken from the room.
                    const auto header =
                        std::find_if(std::make_reverse_iterator(at), list.rows().rend(),
                                     [](const ListRow& each) { return each.kind == Kind::header; });
                    const int room = list.viewport()->height()
                                     - (header == list.rows().rend() ? 0 : list.rowRect(header->id).height());
                    // An item higher than the room below its header cannot be whole and is
                    // excused: a viewport of 100 px with a header of 30 leaves 70.
                    if (!showsWhole(currentID()) && list.rowRect(currentID()).height() <= room)
                        faults << QString("%1, %2 high, %3 from %4 to %5: not whole")
                                      .arg(shape.name)
                                      .arg(height)
                                      .arg(QKeySequence(key).toString(), from, currentID());
                }
            }
        }
    }
    list.resize(700, 400);
    EXPECT_TRUE(faults.isEmpty()) << summary(faults);
}

TEST_F(RowListTest, WhileTheRowSeenFirstAndAllAfterItAreGoneRowsThatComeInMoveNoRowSeenWhole)
{
    QScrollBar& bar = *list.verticalScrollBar();
    QStringList faults;
    for (const Shape& shape : shapes()) {
        showShape(shape);
        const std::vector<ListRow> shown = list.rows();
        const int end = bar.maximum();
        for (const int rest : {end / 2, end}) {
            list.setRows(shown);
            flushEvents();
            restAt(rest, rest - 1);
            const QString seen = firstRowShownWhole().value();
            const auto at = std::ranges::find(shown, seen, &ListRow::id) - shown.begin();
            const int top = list.rowRect(seen).top();
            // It and every row after it go, as rows restored from the end up do.
            std::vector<ListRow> rows(shown.begin(), shown.begin() + at);
            list.setRows(rows);
            flushEvents();

            // Where a new section, or a new row without headers, comes in: at the top, just above what is
            // seen, or at the end.
            const auto aboveWhatIsSeen = [&] {
                // The search starts at `first` itself, so a header seen first is found as its own.
                // `rend - header - 1` turns the reverse iterator into an index: for a header at 6
                // it is 7 - 1. The new section thus goes in front of the one in view and not into
                // it.
                const auto first = std::ranges::find(rows, firstRowShownWhole().value(), &ListRow::id);
                const auto header =
                    std::find_if(std::make_reverse_iterator(first + 1), rows.rend(),
                                 [](const ListRow& each) { return each.kind == Kind::header; });
                return header == rows.rend() ? first - rows.begin() : rows.rend() - header - 1;
            };
            const std::vector<std::pair<QString, std::function<std::ptrdiff_t()>>> arrivals{
                {"at the top", [] { return std::ptrdiff_t(0); }},
                {"just above what is seen", aboveWhatIsSeen},
                {"at the end", [&] { return std::ssize(rows); }},
            };
            int arrived = 0;
            for (const auto& [where, position] : arrivals) {
                // The three arrivals pile up in `rows`, and the tops are noted anew before each,
                // so a fault belongs to the arrival that caused it.
                const std::map<QString, int> whole = wholeRows();
                std::vector<ListRow> coming;
                if (shape.hasHeaders)
                    coming.push_back(row(QString("new section %1").arg(++arrived), Kind::header));
                coming.push_back(row(QString("new %1").arg(++arrived), shape.kind));
                rows.insert(rows.begin() + position(), coming.begin(), coming.end());
                list.setRows(rows);
                flushEvents();
                const QString place =
                    QString("%1, without %2 from %3, in %4: ").arg(shape.name, seen).arg(rest).arg(where);
                if (const auto fault = restingFault())
                    faults << place + *fault;
                // Stricter than the tests that let a row move up: here a top must stay the same to
                // the pixel.
                for (const auto& [id, wholeTop] : whole) {
                    if (!showsWhole(id) || list.rowRect(id).top() != wholeTop)
                        faults << place
                                      + QString("%1 moves from %2 to %3")
                                            .arg(id)
                                            .arg(wholeTop)
                                            .arg(list.rowRect(id).top());
                }
            }
            // Back where they stood, before what came in at the end.
            rows.insert(rows.end() - (shape.hasHeaders ? 2 : 1), shown.begin() + at, shown.end());
            // The rows that went stand again in front of the last arrival, which is a header with
            // its item, or one item where there are no headers. The list has to know the old place
            // still, after three other changes.
            list.setRows(rows);
            flushEvents();
            if (!standsAt(seen, top))
                faults << QString("%1, %2 back from %3: stands at %4, not %5")
                              .arg(shape.name, seen)
                              .arg(rest)
                              .arg(list.rowRect(seen).top())
                              .arg(top);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

TEST_F(RowListTest, WhenRowsThatFitWithoutScrollingMakeWayForAllTheListIsBackWhereItWas)
{
    // As a chip does that keeps the row seen first, with the rows before and after it in its section.
    QScrollBar& bar = *list.verticalScrollBar();
    QStringList faults;
    for (const Shape& shape : shapes()) {
        showShape(shape);
        const std::vector<ListRow> shown = list.rows();
        for (const int rest : restingPlaces(6)) {
            list.setRows(shown);
            flushEvents();
            restAt(rest, rest - 1);
            const QString seen = firstRowShownWhole().value();
            const auto at = std::ranges::find(shown, seen, &ListRow::id) - shown.begin();
            if (rest == 0 || shown[at].kind == Kind::header)
                continue;
            const int top = list.rowRect(seen).top();
            std::vector<ListRow> few;
            // Takes up to two rows on each side of the one seen, cut off at the ends of the list:
            // a row at 1 gives rows 0 to 3.
            for (auto row = std::max<std::ptrdiff_t>(0, at - 2); row < std::min(at + 3, std::ssize(shown));
                 ++row)
                few.push_back(shown[row]);
            if (few.front().kind != Kind::header && shape.hasHeaders) {
                const auto header =
                    std::find_if(std::make_reverse_iterator(shown.begin() + at), shown.rend(),
                                 [](const ListRow& each) { return each.kind == Kind::header; });
                few.insert(few.begin(), *header);
            }
            list.setRows(few);
            flushEvents();
            // With nothing to scroll, the scroll value says nothing about the old place, so the
            // list must have kept it in another way. If the few rows did scroll, the test would
            // check something else.
            ASSERT_EQ(bar.maximum(), bar.minimum()) << "the few rows do not fit";
            list.setRows(shown);
            flushEvents();
            if (!standsAt(seen, top))
                faults << QString("%1, %2 from %3: stands at %4, not %5")
                              .arg(shape.name, seen)
                              .arg(rest)
                              .arg(list.rowRect(seen).top())
                              .arg(top);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << summary(faults);
}

TEST_F(RowListTest, AListThatTheOwnerSendsToItsTopShowsTheTopAlsoWhenItsRowsFit)
{
    QScrollBar& bar = *list.verticalScrollBar();
    for (const Shape& shape : shapes()) {
        SCOPED_TRACE(shape.name);
        showShape(shape);
        const std::vector<ListRow> shown = list.rows();
        restAt(bar.maximum() / 2, bar.maximum() / 2 - 1);
        const auto at = std::ranges::find(shown, firstRowShownWhole().value(), &ListRow::id);
        // A chip that keeps the row seen first, and then a search that finds all.
        list.setRows({at, at + 1});
        flushEvents();
        // Without this call the list would have to go back to the row seen first, as the test
        // before this one asks. The call has to wipe out the place kept from before the single row
        // was shown.
        list.showTop();
        list.setRows(shown);
        flushEvents();
        EXPECT_EQ(bar.value(), bar.minimum());
    }
}

TEST_F(RowListTest, RowsThatComeBackAfterTheUndoIsDoneKeepThePlace)
{
    // An Undo that changed nothing in this list, and then a rescan that brings back a row out of sight.
    for (const Shape& shape : shapes()) {
        SCOPED_TRACE(shape.name);
        showShape(shape);
        std::vector<ListRow> shown = list.rows();
        const ListRow last = shown.back();
        shown.pop_back();
        list.setRows(shown);
        restAt(0, 1);
        list.showWhatComesBack();
        // Running the events here ends what the line before asked for while no row has come back.
        // The last row that returns later is then an ordinary addition and must not pull the list
        // down from its top.
        flushEvents();
        shown.push_back(last);
        list.setRows(shown);
        flushEvents();
        EXPECT_EQ(list.verticalScrollBar()->value(), 0);
    }
}

} // namespace wexla::test
