/*
 * Takes the two review sheets, the uninstall to the Trash and the batch over a list, from opening
 * to the end of the move. The fixture installs four plugins in three bundles, so counts of plugins
 * and counts of bundles differ and a mix-up shows. Gates, a folder lock and scripted
 * authentication stop a move midway, so that the locked sheet can be examined before it is let go.
 */
#include "Helpers/Model/ModelHarness.h"
#include "Helpers/Model/UnusedFolderLock.h"
#include "Helpers/Screens/ScreenTest.h"
#include "QuendrelApp/Library/ListBatchApplySheet.h"
#include "QuendrelApp/Library/UninstallToTrashSheet.h"

namespace wexla::test {
namespace {

using Answer = FakeOwnerAuthentication::Answer;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ReviewSheets : public ScreenTest, public ModelHarness {
protected:
    void SetUp() override
    {
        install({.name = "Comp"});
        // One bundle with two plugins, Left and Right, which can only move together.
        install({.name = "Pack", .format = PluginFormat::au, .components = {"Left", "Right"}});
        install({.name = "Verb"});
        scan();
        window = &show(new QWidget);
    }

    void open(ReviewSheet* review)
    {
        // Connected before the sheet opens, so that the ids it reports at the end are not missed;
        // until then the set stays empty.
        QObject::connect(review, &ReviewSheet::moved, [this](const QSet<QString>& ids) { moved = ids; });
        review->open();
    }

    void reviewUninstall()
    {
        open(new UninstallToTrashSheet({.plugins = model().plugins()}, model(), window));
    }

    void reviewBatch(ListBatchAction action)
    {
        open(new ListBatchApplySheet({.action = action, .candidates = model().plugins()}, model(),
                                     screenServices, window));
    }

    // Flips the row's box. Candidates start out checked, so the first call for a name takes it
    // out.
    void toggle(const QString& name)
    {
        clickInRow(find<RowList>(sheet(), "candidates"), plugin(name).id(), "checked");
    }
    Button& confirmButton() { return find<Button>(sheet(), "confirm"); }

    void confirmAndSettle()
    {
        click(sheet(), "confirm");
        settle();
    }

    // Escape comes first: if it closed the sheet, the checks after it would find nothing to look
    // at.
    void expectLocked(const QString& note)
    {
        pressKey(sheet(), Qt::Key_Escape);
        EXPECT_THAT(visibleTexts(sheet()), Contains(note));
        for (const char* name : {"candidates", "cancel", "confirm"})
            EXPECT_FALSE(find(sheet(), name).isEnabled()) << name;
    }

    QWidget* window = nullptr;
    QSet<QString> moved;
};

TEST_F(ReviewSheets, OnlyCheckedBundlesGoAndOneUndoBringsThemBack)
{
    const QString comp = plugin("Comp").id();
    reviewUninstall();
    // Unchecking Left takes Right along, as they share a bundle: 4 plugins become 2. Without Verb
    // and Comp none is left and the button goes dead, until Comp is checked again.
    toggle("Left");
    EXPECT_EQ(confirmButton().text(), "Move 2 to Trash");
    toggle("Verb");
    toggle("Comp");
    EXPECT_FALSE(confirmButton().isEnabled());
    toggle("Comp");

    confirmAndSettle();

    EXPECT_EQ(currentSheet(), nullptr);
    EXPECT_THAT(moved, ElementsAre(comp));
    EXPECT_THAT(installedNames(), ElementsAre("Left", "Right", "Verb"));
    // An uninstall chosen by hand does not ask the owner to authenticate, unlike the batches
    // below.
    EXPECT_THAT(authentication.reasons, IsEmpty());
    undo();
    EXPECT_EQ(installedNames().size(), 4);
}

TEST_F(ReviewSheets, PluginsThatShareABundleWithACandidateAreShownAndCounted)
{
    // Right alone is passed in; the sheet adds Left after it, since moving the bundle takes both.
    open(new UninstallToTrashSheet({.plugins = {plugin("Right")}}, model(), window));

    EXPECT_THAT(rowIDs(find<RowList>(sheet(), "candidates")),
                ElementsAre(plugin("Right").id(), plugin("Left").id()));
    EXPECT_THAT(find<Label>(sheet(), "bundleMates").text(), HasText("move with it: Left"));
    EXPECT_EQ(confirmButton().text(), "Move 2 to Trash");
    // What is read out counts the files that move.
    EXPECT_THAT(confirmButton().accessibleName(), HasText("Move 1 plugin bundle(s) to the Trash"));
}

TEST_F(ReviewSheets, SpaceTogglesARowAndReturnMovesNothing)
{
    reviewUninstall();
    find<RowList>(sheet(), "candidates").setCurrentID(plugin("Verb").id());
    find(sheet(), "candidates").setFocus();
    pressKey(sheet(), Qt::Key_Space);
    EXPECT_EQ(confirmButton().text(), "Move 3 to Trash");

    // Return on the focused button must not confirm, so that a stray key cannot start a move.
    confirmButton().setFocus();
    pressKey(sheet(), Qt::Key_Return);
    EXPECT_EQ(installedNames().size(), 4);
}

TEST_F(ReviewSheets, AnAuthorisedMoveHoldsTheSheetOpenUntilItEnds)
{
    trash->protectedPaths = {plugin("Verb").path};
    // Closed before the click, or the move could be over before the locked sheet is looked at.
    authorisationGate.close();
    reviewUninstall();

    click(sheet(), "confirm");
    authorisationGate.waitForArrival();
    expectLocked("Moving to Trash…");

    authorisationGate.open();
    settle();
    EXPECT_EQ(currentSheet(), nullptr);
    EXPECT_THAT(installedNames(), IsEmpty());
}

TEST_F(ReviewSheets, AnotherUninstallLocksTheSheetButDoesNotCloseIt)
{
    trash->protectedPaths = {plugin("Verb").path};
    authorisationGate.close();
    // This move starts outside the sheet. The sheet opened afterwards is locked by it too, but
    // stays open and usable once it ends, as nothing of its own has moved.
    model().performUninstallToTrash({plugin("Verb")}, "Uninstall");
    reviewUninstall();
    expectLocked("Moving to Trash…");

    authorisationGate.open();
    settle();
    EXPECT_TRUE(confirmButton().isEnabled());
}

TEST_F(ReviewSheets, ABatchMovesNothingUntilTheOwnerAuthenticates)
{
    reviewBatch(ListBatchAction::keepOnlyList);
    // Comp is unchecked and so stays; Left, Right and Verb are the 3 plugins named in the prompt.
    toggle("Comp");
    // After either failure the sheet must still be there with its choices, as the same sheet is
    // confirmed again each time.
    for (const Answer answer : {Answer::refuse, Answer::unavailable}) {
        authentication.answer = answer;
        confirmAndSettle();
        EXPECT_TRUE(isShown(sheet(), "authFailure"));
    }

    authentication.answer = Answer::waitForReply;
    confirmAndSettle();
    expectLocked("Waiting for Touch ID…");
    EXPECT_FALSE(isShown(sheet(), "authFailure"));
    EXPECT_EQ(authentication.reasons.back(), "Authenticate to move 3 plugin(s) to Unused.");
    EXPECT_EQ(installedNames().size(), 4);

    authentication.reply(true);
    settle();
    EXPECT_EQ(currentSheet(), nullptr);
    EXPECT_THAT(installedNames(), ElementsAre("Comp"));
    // Three plugins moved, but Left and Right are one bundle, which makes two entries.
    EXPECT_EQ(model().unused().size(), 2U);
}

TEST_F(ReviewSheets, AMoveToUnusedShowsHowFarItHasGotAndClosesOnceItHasEnded)
{
    const QSet<QString> others{plugin("Left").id(), plugin("Right").id(), plugin("Verb").id()};
    reviewBatch(ListBatchAction::keepOnlyList);
    toggle("Comp");
    // Holds the Unused folder, so the move starts but stays at 0 of its 2 bundles until the
    // release.
    UnusedFolderLock otherInstance;

    click(sheet(), "confirm");
    // The move begins some time after the click, and the progress text can be expected just from
    // then on.
    ASSERT_TRUE(waitUntil([&] { return model().isMovingPlugins(); }));
    expectLocked("Moving to Unused… 0 of 2");
    EXPECT_THAT(moved, IsEmpty());

    otherInstance.release();
    settle();
    EXPECT_EQ(currentSheet(), nullptr);
    EXPECT_EQ(moved, others);
    EXPECT_THAT(installedNames(), ElementsAre("Comp"));
}

TEST_F(ReviewSheets, AnUninstallingBatchUsesTheTrash)
{
    reviewBatch(ListBatchAction::uninstallNonList);
    confirmAndSettle();

    // The prompt counts 4 plugins, while the Trash gets 3 bundles.
    EXPECT_THAT(authentication.reasons, ElementsAre("Authenticate to uninstall 4 plugin(s)."));
    EXPECT_EQ(model().trashedUninstalls().size(), 3U);
    EXPECT_THAT(model().unused(), IsEmpty());
}

} // namespace
} // namespace wexla::test
