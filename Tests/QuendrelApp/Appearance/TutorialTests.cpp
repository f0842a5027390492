/*
 * Runs the guided tour over a window that has one anchored button for each step. The tests start
 * it by hand or through the launch delay, then move through it with keys and clicks. They read the
 * card, the step index and the stored flag that keeps the tour from starting by itself again.
 * Going past the last step, skipping and pressing Escape each end it for good.
 */
#include "Helpers/Screens/ScreenTest.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Appearance/Tour/TutorialOverlay.h"

#include <QTest>

namespace wexla::test {

namespace {

using namespace std::chrono_literals;

class TutorialTest : public ScreenTest {
protected:
    TutorialTest()
    {
        for (const TutorialStep& step : TutorialTour::steps) {
            // A click that gets past the overlay to one of these buttons raises the count.
            auto* target = new Button({.name = step.id, .title = step.id}, [this] { ++clicksBelow; });
            window.layout()->addWidget(target);
            setTutorialAnchor(target, step.id);
        }
        new TutorialOverlay(&window, tutorial);
        flushEvents();
    }

    bool isDone() const { return UserDefaults::standard().boolean(TutorialState::doneKey).value_or(false); }

    // Members are initialised before the constructor's body runs, so the window is ready when the
    // buttons are added.
    QWidget& window = show(Layout::widget(Layout::column({})));
    int clicksBelow = 0;
};

} // namespace

TEST_F(TutorialTest, WalksThroughItsStepsAndEndsForGood)
{
    tutorial.start();
    EXPECT_FALSE(find(window, "tourBack").isEnabled());
    // Five presses lead from step 1 to step 6. The index counts from 0, so going back one gives 4.
    for (int step = 0; step < 5; ++step)
        pressKey(window, Qt::Key_Return);
    EXPECT_THAT(visibleTexts(find(window, "tourCard")),
                testing::IsSupersetOf({"Rescan", "Done", "Step 6 of 6"}));

    click(window, "tourBack");
    EXPECT_EQ(tutorial.currentIndex(), 4);

    // With its button hidden the last step is passed over, so Next at index 4 ends the tour.
    find(window, "toolbar-rescan").hide();
    click(window, "tourNext");
    EXPECT_TRUE(isDone());
    EXPECT_TRUE(waitUntil([&] { return !isShown(window, "tour"); }));
}

TEST_F(TutorialTest, TakesEveryClickAndKeyUntilEscape)
{
    QWidget& target = find(window, "sidebar-all");
    target.setFocus();
    tutorial.start();

    // The click goes to the window and not to the button, so Qt delivers it to whatever lies on
    // top at that point.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, target.geometry().center());
    for (int tab = 0; tab < 4; ++tab) {
        pressKey(window, Qt::Key_Tab);
        EXPECT_TRUE(find(window, "tourCard").isAncestorOf(window.focusWidget()));
    }
    pressKey(window, Qt::Key_Escape);

    EXPECT_EQ(clicksBelow, 0);
    EXPECT_TRUE(isDone());
    EXPECT_EQ(window.focusWidget(), &target);
}

TEST_F(TutorialTest, StartsByItselfOnlyUntilTheUserHasEndedIt)
{
    tutorial.tryAutoShowAfterLaunchDelay(0ms);
    // Even a delay of 0 ms needs the event loop, so nothing has started yet.
    EXPECT_FALSE(tutorial.isActive());
    ASSERT_TRUE(waitUntil([&] { return tutorial.isActive(); }));
    click(window, "tourSkip");

    TutorialState nextLaunch;
    nextLaunch.tryAutoShowAfterLaunchDelay(0ms);
    flushEvents();
    EXPECT_FALSE(nextLaunch.isActive());
}

TEST_F(TutorialTest, AStartThatWaitedForAnAlertIsDroppedOnceTheUserHasTakenTheTourMeanwhile)
{
    // The start falls due while it is held. Releasing the hold later must not bring the tour back
    // once it has been skipped.
    tutorial.holdAutomaticStart(true);
    tutorial.tryAutoShowAfterLaunchDelay(0ms);
    flushEvents();
    EXPECT_FALSE(tutorial.isActive());

    tutorial.start();
    click(window, "tourSkip");
    tutorial.holdAutomaticStart(false);
    EXPECT_FALSE(tutorial.isActive());
}

TEST(TutorialOverlay, PlacesTheCardBelowAboveOrAtTheBottom)
{
    // The card keeps 40 from its target: below it, 120 + 40 + 66 = 226; above it, 500 - 40 - 66 =
    // 394. In the window 260 high neither place has room for 132, so it sits 12 above the bottom
    // edge. Its centre stays at least 172 from either side.
    EXPECT_EQ(TutorialOverlay::cardCentre({800, 600}, {0, 100, 100, 20}, 132), QPoint(172, 226));
    EXPECT_EQ(TutorialOverlay::cardCentre({800, 600}, {700, 500, 100, 20}, 132), QPoint(628, 394));
    EXPECT_EQ(TutorialOverlay::cardCentre({800, 260}, {350, 140, 100, 20}, 132), QPoint(400, 182));
}

} // namespace wexla::test
