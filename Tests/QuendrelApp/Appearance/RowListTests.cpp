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
    const auto rowUnderHeader = [&]() -> std::optional<QString> {
        const int edge = list.rowRect("0").height();
        for (const ListRow& row : list.rows()) {
            const QRect frame = list.rowRect(row.id);
            if (row.kind != Kind::header && frame.top() < edge && frame.bottom() >= edge)
                return row.id;
        }
        return std::nullopt;
    };
    const auto rests = [&] { return waitUntil([&] { return !rowUnderHeader(); }); };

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
    EXPECT_EQ(rowUnderHeader(), std::nullopt);
    EXPECT_GE(list.rowRect("101").top(), list.rowRect("100").bottom());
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
