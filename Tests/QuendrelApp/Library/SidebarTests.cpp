/*
 * Drives the library window's sidebar as a user would and reads the results back from the rows,
 * the table and the model. Drags are imitated by events sent straight to a row: a drag enter shows
 * what a drop would do, and a leave or drop ends that state. Names and list choices go through a
 * sheet or a context menu. The window tests open the small library first and rely on its fixed
 * table order. Changes settle before the table or the counts are read.
 */
#include "QuendrelApp/Library/PluginDragPayload.h"
#include "WindowTest.h"

namespace wexla::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SidebarTest : public WindowTest {
protected:
    // The event is sent synchronously, so its accepted flag already holds the row's answer when
    // sendEvent returns. The event keeps just a pointer to the data, which must therefore outlive
    // the call.
    static bool holdOver(SidebarRow& row, const QMimeData& data)
    {
        QDragEnterEvent event(row.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&row, &event);
        return event.isAccepted();
    }

    // A drop follows an accepted enter, as in a real drag. ASSERT_TRUE needs a void function, and
    // when it fails it leaves this helper alone: the calling test goes on without the drop.
    void dropOn(SidebarRow& row, const QMimeData& data)
    {
        ASSERT_TRUE(holdOver(row, data));
        QDropEvent event(row.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&row, &event);
        settleWindow();
    }

    // Expects a sheet with a text field to be open already, and waits after confirming so that
    // callers can read the outcome at once.
    void answer(const QString& text)
    {
        typeText(sheet(), "text", text);
        click(sheet(), "confirm");
        settleWindow();
    }

    QString announcement() { return find(content(), "sidebar").accessibleDescription(); }
};

TEST(PluginDragPayloadTest, IsTakenWholeOrNotAtAll)
{
    // One bad line spoils the whole payload. The first case counts 3 because the blank line is
    // skipped and the repeated AU entry is kept; the others fail on an ordinary line, an unknown
    // format, a lacking fourth field, a byte that is not valid UTF-8, and no content.
    const std::vector<std::pair<QByteArray, qsizetype>> cases{
        {"AU|?|A|/a\n\nVST3|id|B|C|/b\nAU|?|A|/a\n", 3},
        {"AU|?|A|/a\nordinary words", 0},
        {"VST|?|A|/a", 0},
        {"AU|?|A", 0},
        {"AU|?|\xff|/a", 0},
        {"", 0},
    };
    for (const auto& [data, count] : cases)
        EXPECT_EQ(PluginDragPayload::decodeValidated(data).size(), count) << data.toStdString();
}

TEST_F(SidebarTest, ARowSaysWhatADropWouldDoAndThenDoesIt)
{
    openSmallLibrary();
    // The first three rows are Alpha as AU, Alpha as VST3, and Bravo.
    const auto data = PluginDragPayload::mimeData({table().rows().begin(), table().rows().begin() + 3});
    SidebarRow& starred = sidebarRow("starred");
    ASSERT_TRUE(holdOver(starred, *data));
    EXPECT_EQ(starred.trailingText(), "Star 3 plugin(s)");
    // Leaving without a drop must put the count back in place of the sentence, and must not have
    // starred anything.
    QDragLeaveEvent leave;
    QApplication::sendEvent(&starred, &leave);
    EXPECT_EQ(starred.trailingText(), "0");

    dropOn(starred, *data);
    // Three plugins were dropped but the count is 2, as two of them are formats of the same Alpha.
    EXPECT_EQ(starred.trailingText(), "2");
    dropOn(sidebarRow("hidden"), *data);
    EXPECT_THAT(tableNames(), ElementsAre("Charlie", "Delta"));
    EXPECT_EQ(announcement(), "Hide 3 plugin(s)");
    // These three are starred already, so the drop changes nothing and the previous announcement
    // stays. None of the drops has switched the filter either.
    dropOn(starred, *data);
    EXPECT_EQ(announcement(), "Hide 3 plugin(s)");
    EXPECT_EQ(content().filter(), Filter::all);
}

TEST_F(SidebarTest, AListTakesTheInstalledPluginsOfATextAndRefusesOtherText)
{
    openSmallLibrary();
    // The new list is also opened by this, so the table shows its content from here on. Its one
    // member, Gone, is not installed.
    const QString name = "list-" + showNewList("Mix", {makePlugin("Gone")});
    QMimeData data;
    data.setText("ordinary words");
    EXPECT_FALSE(holdOver(sidebarRow(name), data));

    // Delta is named twice and the unknown plugin is not installed, so one plugin is added. The
    // list then has two members, Gone and Delta, of which one is installed: "1 of 2".
    data.setText(QStringList{idOf("Delta"), "AU|?|Unknown|/x", idOf("Delta")}.join('\n'));
    dropOn(sidebarRow(name), data);
    EXPECT_THAT(tableNames(), ElementsAre("Delta"));
    EXPECT_EQ(sidebarRow(name).trailingText(), "1 of 2");
    EXPECT_EQ(announcement(), "Added 1 plugin(s) to list");
}

TEST_F(SidebarTest, WhatADropWouldDoKeepsItsWholeSentenceAndShortensTheListsName)
{
    openSmallLibrary();
    const auto data = PluginDragPayload::mimeData({table().rows().begin(), table().rows().begin() + 3});
    const QString name = "Mixing favourites for the winter album";
    SidebarRow& row = sidebarRow("list-" + showNewList(name, {}));
    ASSERT_TRUE(holdOver(row, *data));

    const QString label = row.trailingText();
    // The shortening has to fall inside the list's name: the words before it and the closing
    // quotation mark after it both survive.
    EXPECT_TRUE(label.startsWith("Add 3 plugin(s) to “Mix")) << label;
    EXPECT_TRUE(label.endsWith("…”")) << label;
    // Beside the row's symbol.
    EXPECT_LE(textWidth(label, {TextRole::captionStrong}), row.width() - 2 * Metrics::section);
}

TEST_F(SidebarTest, AListIsMadeFromTheSelectionRenamedDeletedAndBroughtBack)
{
    openSmallLibrary();
    // Nothing is selected yet, and a name of blanks alone must not make a list.
    click(content(), "newList");
    answer("   ");
    EXPECT_THAT(model().namedLists(), IsEmpty());

    // Row 2 is Bravo, which becomes the new list's member. The blanks around the name are trimmed.
    clickTableRow(2);
    click(content(), "newList");
    answer(" Mix ");
    EXPECT_EQ(content().title(), "Mix");
    EXPECT_THAT(tableNames(), ElementsAre("Bravo"));
    EXPECT_TRUE(isShown(content(), "batchApply"));
    const QString name = "list-" + content().filter().listID();
    EXPECT_TRUE(sidebarRow(name).isChecked());

    // Markup, an ampersand, a placeholder and 1000 wide letters: the title must show them
    // literally, and the row must not grow wider than its neighbours or the sidebar.
    const QString hostile = "<i>R&B %1 " + QString(1000, u'W');
    choose(openMenu(sidebarRow(name)), "Rename…");
    answer(hostile);
    EXPECT_EQ(content().title(), hostile);
    EXPECT_EQ(sidebarRow(name).width(), sidebarRow("all").width());
    EXPECT_LE(sidebarRow(name).width(), find(content(), "sidebar").width());

    // The list is on screen when it is deleted, so the window has to fall back to another filter,
    // and the batch button goes with the list.
    choose(openMenu(sidebarRow(name)), "Delete…");
    click(sheet(), "confirm");
    settleWindow();
    EXPECT_EQ(content().title(), "All Plugins");
    EXPECT_FALSE(isShown(content(), "sidebar-" + name) || isShown(content(), "batchApply"));

    // The row is looked up by the old name, so the list must return under the same ID, with its
    // member, and be shown again.
    undo();
    settleWindow();
    EXPECT_TRUE(sidebarRow(name).isChecked());
    EXPECT_THAT(tableNames(), ElementsAre("Bravo"));
}

TEST_F(SidebarTest, TheArrowKeysWalkTheRowsAndANewFilterClearsTheSelection)
{
    openSmallLibrary();
    clickTableRow(0);
    // Starts the walk at AAX. Down gives AU; the first Up returns to AAX and the second reaches
    // the hidden vendors just above it.
    click(content(), "sidebar-format-AAX");
    EXPECT_EQ(library().selection(), Selection());
    pressKey(content(), Qt::Key_Down);
    EXPECT_EQ(content().filter(), Filter::ofFormat(PluginFormat::au));
    pressKey(content(), Qt::Key_Up);
    pressKey(content(), Qt::Key_Up);
    EXPECT_EQ(content().filter(), Filter::hiddenVendors);
}

TEST_F(SidebarTest, HidePaidUpgradesIsOfferedWhileItMattersOrIsOn)
{
    openSmallLibrary();
    EXPECT_FALSE(isShown(content(), "hidePaidUpgrades"));
    // Nothing in the small library calls for the checkbox, but once the setting is on it must be
    // shown, or the user could not turn it off.
    model().setHidePaidUpgrades(true);
    settleWindow();
    ASSERT_TRUE(isShown(content(), "hidePaidUpgrades"));
    find<QCheckBox>(content(), "hidePaidUpgrades").click();
    EXPECT_FALSE(model().hidePaidUpgrades());
}

} // namespace
} // namespace wexla::test
