#include "Helpers/Screens/ScreenTest.h"
#include "QuendrelApp/Appearance/Kit.h"

#include <QScrollBar>
#include <QTest>

namespace wexla::test {

namespace {

using Kind = ListRow::Kind;

class RowListTest : public ScreenTest {
protected:
    RowListTest()
    {
        QObject::connect(&list, &RowList::chosen, &list,
                         [this](const QString& id) { events << "chosen " + id; });
        QObject::connect(&list, &RowList::menuRequested, &list, [this](const QString& id, QPoint position) {
            addMenuItem(contextMenu(&list, position), {.title = "Hide " + id},
                        [this, id] { events << "hide " + id; });
        });
    }

    ListRow row(const QString& id, Kind kind = Kind::row)
    {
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

    void showNumberedRows(int count)
    {
        std::vector<ListRow> rows;
        for (int index = 0; index < count; ++index) {
            rows.push_back(row(QString::number(index), index % 100 == 0 ? Kind::header : Kind::row));
            rows.back().heightClass = 0;
        }
        list.setRows(rows);
    }

    /// A header of its own over each section, which holds as many rows or cards as `sizes` says.
    void showSections(Kind kind, std::initializer_list<int> sizes)
    {
        std::vector<ListRow> rows;
        int section = 0;
        for (const int size : sizes) {
            rows.push_back(row("section " + QString::number(++section), Kind::header));
            for (int item = 1; item <= size; ++item)
                rows.push_back(row(QString::number(section) + "." + QString::number(item), kind));
        }
        list.setRows(rows);
        flushEvents();
    }

    /// A row or card that lies partly under the pinned header, or a pinned header with nothing of its own
    /// section in view below it.
    std::optional<QString> pinningFault() const
    {
        const std::vector<ListRow>& rows = list.rows();
        const auto top = [&](std::size_t row) { return list.rowRect(rows[row].id).top(); };
        std::optional<std::size_t> pinned;
        for (std::size_t row = 0; row < rows.size() && top(row) < 0; ++row) {
            if (rows[row].kind == Kind::header)
                pinned = row;
        }
        if (!pinned)
            return std::nullopt;
        std::size_t end = *pinned + 1;
        while (end < rows.size() && rows[end].kind != Kind::header)
            ++end;
        // The next header pushes the pinned one out.
        const int edge = std::min(list.rowRect(rows[*pinned].id).height(),
                                  end < rows.size() ? top(end) : list.viewport()->height());
        if (edge <= 0)
            return std::nullopt;
        bool showsItsOwn = false;
        for (std::size_t row = *pinned + 1; row < end; ++row) {
            const QRect frame = list.rowRect(rows[row].id);
            if (frame.top() < edge && frame.bottom() >= edge)
                return rows[row].id + " lies partly under " + rows[*pinned].id;
            showsItsOwn = showsItsOwn || (frame.top() >= edge && frame.top() < list.viewport()->height());
        }
        return showsItsOwn ? std::nullopt : std::optional(rows[*pinned].id + " is pinned over nothing");
    }

    bool showsTheLastItemWhole() const
    {
        const QRect last = list.rowRect(list.rows().back().id);
        return last.top() >= 0 && last.bottom() < list.viewport()->height();
    }

    void remove(const QString& id)
    {
        std::vector<ListRow> rows = list.rows();
        std::erase_if(rows, [&](const ListRow& each) { return each.id == id; });
        list.setRows(rows);
        events << "removed " + id;
    }

    RowList& list = show(new RowList("list"), {700, 400});
    QStringList events;
    int cellsMade = 0;
};

} // namespace

TEST_F(RowListTest, AClickGoesToTheButtonOrElseToTheRow)
{
    list.setRows({row("a"), row("b"), row("c")});
    clickInRow(list, "b", "remove");
    clickRow(list, "c");
    choose(openRowMenu(list, "a"), "Hide a");
    EXPECT_EQ(events, (QStringList{"removed b", "chosen c", "hide a"}));
}

TEST_F(RowListTest, ADoubleClickDoesNotReachTheRowThatMovedUp)
{
    list.setRows({row("a"), row("b")});
    const QPoint button = list.controlRect("a", "remove").center();
    QTest::mouseDClick(list.windowHandle(), Qt::LeftButton, {}, list.viewport()->mapTo(&list, button));
    EXPECT_EQ(events, QStringList{"removed a"});
}

TEST_F(RowListTest, TheKeyboardPassesOverHeadersAndDisabledButtons)
{
    list.setRows({row("a"), row("section", Kind::header), row("b")});
    list.setFocus();
    list.setCurrentID("a");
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
    const auto present = [this](const QString& text, std::size_t revision) {
        const auto content = [text] { return Cells::text(text, Styles::paragraph); };
        list.setRows({{.id = "a", .content = content, .revision = revision}});
        return list.rowRect("a").height();
    };
    const QString longText(300, 'W');
    const int oneLine = present("short", 1);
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
        ASSERT_TRUE(pinningFault()) << "the end does not line up with the rows";
        ASSERT_TRUE(showsTheLastItemWhole());

        // Coming down to the end, as a trackpad does.
        bar.setValue(bar.maximum() - 30);
        drainEvents();
        bar.setValue(bar.maximum() - 1);
        EXPECT_TRUE(waitUntil([&] { return bar.value() == bar.maximum(); }));
        EXPECT_TRUE(showsTheLastItemWhole());
    }
}

TEST_F(RowListTest, AtRestEachPinnedHeaderStandsOverWholeRowsOfItsOwn)
{
    QScrollBar& bar = *list.verticalScrollBar();
    // The user drags the scroll bar there and lets go.
    const auto restAt = [&](int position, int from) {
        bar.setSliderDown(true);
        bar.setValue(from);
        bar.setValue(position);
        bar.setSliderDown(false);
        return bar.value();
    };
    // The second is the size of the list in the smallest window.
    for (const QSize size : {QSize(700, 400), QSize(520, 340)}) {
        list.resize(size);
        for (const Kind kind : {Kind::row, Kind::card}) {
            showSections(kind, {1, 3, 1, 1, 2, 5, 1});
            QStringList faults;
            for (int position = 0; position <= bar.maximum(); ++position) {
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
            EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, at first " << faults.value(0)
                                          << " and last " << faults.value(faults.size() - 1);
            EXPECT_EQ(restAt(bar.maximum(), 0), bar.maximum());
        }
    }
}

TEST_F(RowListTest, ALongListMakesOnlyTheCellsInViewAndKeepsItsPlace)
{
    showNumberedRows(10'000);
    list.setCurrentID("5050");
    list.grab();
    EXPECT_LT(cellsMade, 100);
    flushEvents();

    const QRect before = list.rowRect("5050");
    showNumberedRows(10'000);
    flushEvents();
    EXPECT_EQ(list.rowRect("5050"), before);
    EXPECT_EQ(list.currentIndex().row(), 5050);
    EXPECT_TRUE(list.viewport()->rect().contains(list.controlRect("5000", "remove")))
        << "the header is pinned";
}

} // namespace wexla::test
