#include "PluginScanCore/Updates/UpdatePreferences.h"
#include "QuendrelApp/Library/LibraryView.h"
#include "QuendrelApp/Shell/CountedIcons.h"
#include "QuendrelApp/Shell/MenuBarPreferences.h"
#include "QuendrelApp/Shell/ShellTest.h"
#include "Support/Files.h"

#include <QLineEdit>
#include <QTest>

using testing::IsEmpty;
using testing::SizeIs;

namespace wexla::test {
namespace {

TEST_F(ShellTest, ItOutlastsItsLastWindowOnlyIfWantedAndWithinReach)
{
    struct Case {
        std::optional<PropertyList> keepRunning;
        bool hasTray;
        int quits;
    };
    for (const Case& each : {Case{std::nullopt, true, 0}, Case{QString("no"), true, 0}, Case{false, true, 1},
                             Case{true, false, 1}}) {
        quitCount = 0;
        launch();
        UserDefaults::standard().set(MenuBarPreferences::keepRunningKey, each.keepRunning);
        tray.available = each.hasTray;
        choose(menu("helpMenu"), "manual");

        close("main");
        EXPECT_EQ(quitCount, 0);
        close("manual");
        EXPECT_EQ(quitCount, each.quits);
    }
}

TEST_F(ShellTest, TheKeyboardReachesTheMenusAndTheSearchButNothingBeneathTheTour)
{
    launch();
    QWidget& main = *window("main");
    EXPECT_EQ(main.focusWidget()->objectName(), "pluginTable");

    choose(menu("helpMenu"), "tour");
    pressKey(main, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(main.focusWidget()->objectName(), "tour");
    pressKey(main, Qt::Key_Escape);
    pressKey(main, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(main.focusWidget()->objectName(), "librarySearch");

    pressKey(main, Qt::Key_Alt);
    EXPECT_TRUE(main.findChild<QMenuBar*>()->hasFocus());
}

TEST_F(ShellTest, AClosedWindowIsDestroyedAndComesBackAsItWas)
{
    launch();
    content().setFilter(Filter::unused);
    const QPointer<QWidget> first = window("main");
    const int height = 610;
    first->resize(first->width(), height);

    close("main");
    EXPECT_TRUE(first.isNull());

    choose(*tray.menu, "open");
    EXPECT_EQ(content().filter(), Filter::unused);
    EXPECT_EQ(window("main")->windowTitle(), "Unused");
    EXPECT_EQ(window("main")->height(), height);
}

TEST_F(ShellTest, TheTrayCountsUpdatesAndLeadsToThemWithTheWindowClosed)
{
    install({.name = "Comp"});
    install({.name = "Verb"});
    library.publishCatalog({{"Comp", "1.5.0"}, {"Verb", "2.0.0"}});
    UpdatePreferences::setCheckInterval(UpdateCheckInterval::off);
    launch();
    close("main");
    const auto icons = [this] {
        return QList{tray.icon.pixmap(24).toImage(), QApplication::windowIcon().pixmap(24).toImage()};
    };
    const auto plain = icons();
    EXPECT_EQ(menuTitles(*tray.menu).first(), "Not checked yet");

    choose(*tray.menu, "checkUpdates");
    settle();
    EXPECT_EQ(menuTitles(*tray.menu).first(), "2 update(s) available");
    EXPECT_NE(icons()[0], plain[0]);
    EXPECT_NE(icons()[1], plain[1]);

    choose(*tray.menu, "status");
    EXPECT_EQ(content().filter(), Filter::updateAvailable);
}

TEST_F(ShellTest, TheTraySaysUpToDateOnlyOfWhatWasVerified)
{
    install({.name = "Unlisted"});
    library.publishCatalog({{"Comp", "1.0.0"}});
    launch();
    ASSERT_TRUE(model().hasEverCheckedUpdates());
    EXPECT_EQ(menuTitles(*tray.menu).first(), "Not checked yet");

    install({.name = "Comp"});
    model().scan();
    settle();
    EXPECT_EQ(menuTitles(*tray.menu).first(), "Up to date");
}

TEST_F(ShellTest, UndoInATextFieldNeverMovesFiles)
{
    const QString bundle = install({.name = "Verb"});
    launch();
    model().performMoveToUnused(model().plugins(), "Move R&B");
    settle();
    QWidget& main = *window("main");
    auto& search = find<QLineEdit>(main, "librarySearch");

    search.setFocus();
    typeText(main, "librarySearch", "abc");
    for (int press = 0; press < 5; ++press)
        pressKey(main, Qt::Key_Z, Qt::ControlModifier);
    choose(menu("editMenu"), "undo");
    EXPECT_EQ(search.text(), "");
    EXPECT_FALSE(Files::exists(bundle));

    search.clearFocus();
    EXPECT_EQ(menuTitles(menu("editMenu")).first(), "Undo Move R&B");
    pressKey(main, Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(Files::exists(bundle));

    pressKey(main, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    EXPECT_FALSE(Files::exists(bundle));
}

TEST_F(ShellTest, SelectAllChoosesEveryRowOrCardShownAndTheBatchFollows)
{
    for (const char* name : {"Alpha", "Bravo", "Charlie", "Delta"})
        install({.name = name});
    install({.name = "Echo", .vendor = "Zeta"});
    launch();
    QWidget& main = *window("main");
    struct Case {
        const char* what;
        const char* layout;
        const char* list;
        bool byMenu;
    };
    const std::vector<Case> cases{
        {"Ctrl+A in the cards", "viewCards", "pluginCards", false},
        {"Edit, Select All in the cards", "viewCards", "pluginCards", true},
        {"Ctrl+A in the table", "viewList", "pluginTable", false},
        {"Edit, Select All in the table", "viewList", "pluginTable", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        click(content(), test.layout);
        settle();
        auto& list = find<QAbstractItemView>(content(), test.list);
        const QRect second = list.visualRect(list.model()->index(1, 0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
        settle();
        if (test.byMenu) {
            QMenu& edit = menu("editMenu");
            Q_EMIT edit.aboutToShow();
            const QList<QAction*> items = edit.actions();
            const auto item = std::ranges::find(items, QString("selectAll"), &QAction::objectName);
            ASSERT_TRUE(item != items.end() && (*item)->isEnabled());
            choose(edit, "selectAll");
        } else {
            pressKey(main, Qt::Key_A, Qt::ControlModifier);
        }
        settle();
        const LibraryView& library = find<LibraryView>(content(), "library");
        EXPECT_EQ(library.selectedPlugins().size(), 5);
        EXPECT_TRUE(isShown(content(), "batchUnused"));
    }
}

/// Part of the window, as every sheet is: no frame, and hanging from below its menu bar.
void expectHangsFrom(const QWidget& alert, const QWidget& window)
{
    EXPECT_EQ(alert.parentWidget()->window(), &window);
    EXPECT_EQ(alert.windowModality(), Qt::WindowModal);
    EXPECT_TRUE(alert.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(alert.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    const auto* menuBar = window.findChild<QMenuBar*>({}, Qt::FindDirectChildrenOnly);
    const int top = menuBar && menuBar->isVisible() ? menuBar->geometry().bottom() + 1 : 0;
    EXPECT_EQ(alert.geometry().top(), window.mapToGlobal(QPoint(0, top)).y());
    EXPECT_NEAR(alert.geometry().center().x(), window.geometry().center().x(), 1);
}

TEST_F(ShellTest, AReportThatNoMailProgramTakesIsCopiedOrShownOnTheWindowItCameFrom)
{
    launch();
    choose(menu("helpMenu"), "reportProblem");
    EXPECT_EQ(workspace.openedURLs.value(0).scheme(), "mailto");
    EXPECT_EQ(currentSheet(), nullptr);

    workspace.opens = false;
    choose(menu("helpMenu"), "reportProblem");
    EXPECT_THAT(clipboard.text.value_or(""), HasText("Subject: [Beta Bug] WEXLA Manager"));
    expectHangsFrom(sheet(), *window("main"));
    EXPECT_THAT(visibleTexts(sheet()), testing::IsSupersetOf({"Couldn’t open your email app", "OK"}));
    EXPECT_THAT(visibleTexts(sheet()), testing::Contains(HasText("copied to the clipboard")));
    click(sheet(), "cancel");

    clipboard.works = false;
    choose(menu("helpMenu"), "manual");
    click(activate("manual"), "reportProblem");
    expectHangsFrom(sheet(), *window("manual"));
    EXPECT_THAT(visibleTexts(sheet()), testing::Contains(HasText("Steps to reproduce")));
    EXPECT_THAT(alerts.shown, IsEmpty());
}

TEST(CountedIcons, TheTrayIconStaysRecognisableUnderAnyCountUpToThreeDigits)
{
    for (const int side : {16, 22, 24}) {
        const QImage plain = CountedIcons::menuBar(std::nullopt).pixmap(side).toImage();
        for (const char* count : {"3", "42", "999"}) {
            const QImage counted = CountedIcons::menuBar(QString(count)).pixmap(side).toImage();
            int covered = 0;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x)
                    covered += counted.pixel(x, y) != plain.pixel(x, y);
            }
            EXPECT_LT(covered, side * side * 2 / 5) << side << " " << count;
        }
    }
}

TEST_F(ShellTest, TheNoticesOpenAsAFileOrElseInASheet)
{
    launch();
    choose(menu("helpMenu"), "licences");
    ASSERT_THAT(workspace.openedURLs, SizeIs(1));
    EXPECT_THAT(Files::read(workspace.openedURLs[0].toLocalFile()), HasText("Bootstrap Icons"));
    EXPECT_EQ(currentSheet(), nullptr);

    workspace.opens = false;
    choose(menu("helpMenu"), "licences");
    EXPECT_EQ(sheet().accessibleName(), "Open Source Licences");
    auto& notices = find<SelectableLabel>(sheet(), "notices");
    EXPECT_THAT(notices.text(), HasText("Bootstrap Icons"));
    // Each line as it stands, none wrapped again.
    flushEvents();
    EXPECT_EQ(notices.document()->lineCount(), notices.document()->blockCount());
}

TEST_F(ShellTest, TheManualStartsTheTourInAMainWindowThatWasClosed)
{
    launch();
    choose(menu("helpMenu"), "manual");
    close("main");

    click(activate("manual"), "tour");

    EXPECT_THAT(visibleTexts(activate("main")), testing::Contains("Step 1 of 6"));
}

} // namespace
} // namespace wexla::test
