/*
 * Tries out the shared controls in shown windows: labels, buttons, menus, sheets, segments and a
 * drop zone. The tests send keys, clicks and drops, then read back sizes, texts and whichever
 * sheet is open. Sheets attach to the window of the widget they are given, and changes of layout
 * or position are measured after the pending events have run.
 */
#include "Helpers/Screens/ScreenTest.h"
#include "QuendrelApp/Appearance/Kit.h"

#include <QTextDocumentFragment>
#include <QWindow>

namespace wexla::test {

namespace {

using ControlTest = ScreenTest;

// Holds markup, an ampersand that menus take for a shortcut mark, a placeholder that QString::arg
// would fill, and a long run without a place to break.
const QString hostileName = "<b>R&B</b> %1 " + QString(1000, 'W');

} // namespace

TEST_F(ControlTest, AStrangersNameWidensNothing)
{
    auto* content = Layout::column({
        new Label(hostileName),
        new Label(hostileName, Styles::paragraph),
        new SelectableLabel(hostileName),
        new Button({.title = hostileName}),
        new CellView(Cells::row({Cells::text(hostileName), Cells::badge(hostileName, Tint::blue)})),
        new EmptyState({"tray", hostileName, hostileName}),
    });
    // A single control that asked for the width of its whole text would push the window to
    // thousands of pixels.
    EXPECT_LT(show(Layout::widget(content)).minimumSizeHint().width(), 300);
}

TEST_F(ControlTest, TooltipsAndMenusShowMarkupAsItStands)
{
    // The tooltip is HTML, so the name must be escaped for its tags to come back as text.
    EXPECT_EQ(QTextDocumentFragment::fromHtml(plainToolTip(hostileName)).toPlainText(), hostileName);

    QMenu menu;
    // Qt reads a single & as the mark of a shortcut letter and a tab as the start of the shortcut
    // column. The one is doubled, the other becomes a space.
    EXPECT_EQ(addMenuItem(menu, {.title = "R&B\tmix"})->text(), "R&&B mix");
}

TEST_F(ControlTest, WrappedTextEndsInAnEllipsisOnItsLastLine)
{
    const QStringList lines = textLines(hostileName, {.lines = 2}, 200);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.last().endsWith("…"));
    // An empty line in the text keeps its place.
    EXPECT_EQ(textLines("one\n\ntwo", Styles::paragraph, 200), (QStringList{"one", "", "two"}));
}

TEST_F(ControlTest, ANameOfMillionsOfCharactersIsCutToItsRoomLikeAnyLongName)
{
    for (const qsizetype length : {1'000'000, 5'000'000}) {
        SCOPED_TRACE(length);
        const QString name = QString("Wide ").repeated(length / 5);
        // The cut falls on a multiple of the 5 characters in the repeated word, so both names end
        // alike. Cutting on the left or in the middle shows that end, and the results can be
        // equal.
        const QString longName = name.first(1000);

        EXPECT_EQ(elided(name, {}, 200), elided(longName, {}, 200));
        for (const auto elide : {Qt::ElideLeft, Qt::ElideMiddle})
            EXPECT_EQ(elided(name, {.elide = elide}, 200), elided(longName, {.elide = elide}, 200));
        EXPECT_EQ(textLines(name, {.lines = 2}, 200), textLines(longName, {.lines = 2}, 200));
        // Far wider than any screen, but neither laid out to its end nor wrapped round to a small number.
        EXPECT_GT(textWidth(name, {}), 8000);
        EXPECT_GT(textWidth(name, Styles::paragraph), 8000);

        const QStringList paragraph = textLines(name, Styles::paragraph, 200);
        // Even a paragraph without a line limit must stop: over 100 lines are kept, but fewer than
        // 20,000 of the million characters.
        EXPECT_GT(paragraph.size(), 100);
        EXPECT_LT(paragraph.join(QString()).size(), 20'000);
        EXPECT_TRUE(paragraph.last().endsWith("…"));
        EXPECT_LT(plainToolTip(name).size(), 5000);
    }
}

TEST_F(ControlTest, ReturnNeverConfirmsADestructiveSheetAndEscapeCancels)
{
    int confirmed = 0;
    confirm(&show(new QWidget), {"Delete?"}, "Delete", ButtonKind::destructive, [&] { ++confirmed; });
    // With the focus on the destructive button Return is most likely to press it, and even then it
    // must not.
    find(sheet(), "confirm").setFocus();
    pressKey(sheet(), Qt::Key_Return);
    pressKey(sheet(), Qt::Key_Escape);

    EXPECT_EQ(currentSheet(), nullptr);
    EXPECT_EQ(confirmed, 0);
}

TEST_F(ControlTest, ReturnConfirmsATextPrompt)
{
    QStringList answers;
    askForText(&show(new QWidget), {"New list", "Name", "old", "Create"},
               [&](const QString& text) { answers << text; });
    // The typed text replaces the old name offered in the field, so the answer is not a mix of
    // both.
    typeText(sheet(), "text", "Mixing");
    pressKey(sheet(), Qt::Key_Return);

    EXPECT_EQ(answers, QStringList{"Mixing"});
    EXPECT_EQ(currentSheet(), nullptr);
}

TEST_F(ControlTest, ABusySheetStaysOpenAndFollowsItsContent)
{
    auto* busy = new Sheet(&show(new QWidget), {"Moving"});
    auto* note = new Label("Short", Styles::note);
    busy->addContent({note});
    busy->addCancelButton();
    busy->open();
    busy->setDismissible(false);

    // Escape, the cancel button and a call to close() are the three ways out tried here, and the
    // sheet must withstand each of them.
    pressKey(*busy, Qt::Key_Escape);
    click(*busy, "cancel");
    busy->close();
    ASSERT_EQ(currentSheet(), busy);

    // The text grows while the sheet is open. The sheet keeps its width and must grow in height,
    // or the wrapped lines would be cut off.
    note->setText(hostileName);
    flushEvents();
    EXPECT_EQ(busy->width(), 460);
    EXPECT_GE(note->height(), note->heightForWidth(note->width()));
}

TEST_F(ControlTest, ASheetHangsFromTheTopOfItsWindowAndMovesWithIt)
{
    QWidget& window = show(Layout::widget(Layout::column({new QWidget})), {900, 600});
    window.move(100, 80);
    // The alert is asked for by an inner widget, yet it must hang from the whole window.
    showAlert(window.findChild<QWidget*>(), {"Moved"});
    flushEvents();
    Sheet& alert = sheet();
    EXPECT_EQ(alert.windowHandle()->transientParent(), window.windowHandle());
    EXPECT_TRUE(alert.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Centred and flush with the top: in a window 900 wide, a sheet 460 wide would start 220 from
    // the left.
    const QPoint hanging = window.geometry().topLeft() + QPoint((900 - alert.width()) / 2, 0);
    EXPECT_EQ(alert.pos(), hanging);

    window.move(160, 120);
    flushEvents();
    // The window went from 100, 80 to 160, 120, so the alert must have moved by the same 60 and
    // 40.
    EXPECT_EQ(alert.pos(), hanging + QPoint(60, 40));
}

TEST_F(ControlTest, AnAlertWithManyLinesScrollsInsteadOfOutgrowingTheScreen)
{
    showAlert(&show(new QWidget), {"Failed", QString("Could not move it.\n").repeated(500)});
    EXPECT_LT(sheet().height(), 450);
}

TEST_F(ControlTest, SegmentsReportTheUsersChoicesOnly)
{
    auto* control = new SegmentedControl("View", {{"list", "List"}, {"cards", "Cards"}});
    QWidget& window = show(Layout::widget(Layout::row({control})));
    QList<int> chosen;
    QObject::connect(control, &SegmentedControl::chosen, control, [&](int index) { chosen << index; });

    // A change made by code must not be reported, or the list below would begin with 1. The click
    // then gives 0, and the arrow key moves on to 1.
    control->setCurrentIndex(1);
    click(window, "list");
    find(window, "list").setFocus();
    pressKey(window, Qt::Key_Right);

    EXPECT_EQ(chosen, (QList{0, 1}));
}

TEST_F(ControlTest, ADroppedFileReachesTheAction)
{
    QWidget& window = show(new QWidget);
    QStringList paths;
    const auto* zone = new DropZone(&window, [&](const QString& path) { paths << path; });

    // The file is dropped on the window and not on the zone itself. The space and the # must
    // survive, though a # would begin the fragment of a URL.
    dropFile(window, "/songs/a #1.rpp");

    EXPECT_EQ(paths, QStringList{"/songs/a #1.rpp"});
    // Once the drop is done the zone must be out of sight, so that it doesn't cover the window.
    EXPECT_FALSE(zone->isVisible());
}

} // namespace wexla::test
