/*
 * Runs plug-ins through their moves to Unused or to the Trash and back, with undo, redo, restarts
 * and failures along the way. Cases that hold for both destinations are written once and run with
 * each; the others cover what only one destination has, such as a bundle that needs an
 * authorisation. A test acts through the model, lets the work settle, then compares what the model
 * shows with a fresh scan of the disk and with the stored records. Timing and failures are steered
 * from outside by closing gates, holding the folder lock, protecting paths or deleting files
 * behind the model's back.
 */
#include "Helpers/Disks.h"
#include "Helpers/Model/ModelHarness.h"
#include "Helpers/Model/UnusedFolderLock.h"
#include "Support/Collections.h"
#include "Support/FileTree.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;

namespace wexla::test {
namespace {

using Failure = AuthorisedMove::Failure;

class MoveTest : public ModelTest {
protected:
    // The path members below are initialised before this body runs, so all three bundles are
    // already on disk when it scans.
    MoveTest() { scan(); }

    /// The model shows these plug-ins, and all that it shows is what the disk holds.
    void expectInstalled(const QStringList& names)
    {
        // A move or its scan can still be running when the call that began it returns, so nothing
        // is compared before this.
        settle();
        EXPECT_EQ(installedNames(), names);
        // Comparing with a new scan catches a model that changed its own list without the files
        // having moved, or the other way round.
        EXPECT_EQ(model().plugins(), PluginScanner::scanAll().plugins);
        EXPECT_EQ(model().unused(), Quarantine().load());
        EXPECT_EQ(model().trashedUninstalls(), store().load().trashedUninstalls);
    }

    // Returns only the IDs that have moved by the time the call returns. A bundle that has to wait
    // for an authorisation is missing from the set, even if it follows later.
    QSet<QString> uninstall(const QStringList& names)
    {
        const auto named = [this](const QString& name) { return plugin(name); };
        return model().performUninstallToTrash(mapped<std::vector<Plugin>>(names, named), "Uninstall");
    }

    /// Two uninstalls, of which only the first needs an authorisation, both undone.
    void uninstallTwiceThenUndoBoth()
    {
        // Undo runs newest first: Comp comes back, then Verb. The next redo is therefore Verb's,
        // the one that needs the authorisation, with Comp's still waiting behind it.
        trash->protectedPaths = {verb};
        uninstall({"Verb"});
        settle();
        uninstall({"Comp"});
        settle();
        undo();
        undo();
    }

    const QString comp = install({.name = "Comp"});
    const QString echo = install({.name = "Echo"});
    const QString verb = install({.name = "Verb"});
};

// What differs between the two destinations. The move is a plain function pointer, so the lambdas
// given for it can't capture anything. Both failure texts end in a line break because the reason
// for each plug-in follows on its own line.
struct Destination {
    const char* name;
    QSet<QString> (*move)(ModelHarness&, const std::vector<Plugin>&);
    const char* moveFailure;
    const char* restoreFailure;
};

class EitherMoveTest : public MoveTest, public testing::WithParamInterface<Destination> {
protected:
    QSet<QString> remove(const std::vector<Plugin>& plugins) { return GetParam().move(*this, plugins); }
    // Each destination keeps its own list of records. Adding the two lets a test expect one number
    // whichever destination it runs with.
    std::size_t recordCount() { return model().unused().size() + model().trashedUninstalls().size(); }
};

INSTANTIATE_TEST_SUITE_P(
    , EitherMoveTest,
    testing::Values(Destination{"Unused",
                                [](ModelHarness& harness, const std::vector<Plugin>& plugins) {
                                    // The harness hands back the moved IDs directly, whereas the
                                    // model's own performMoveToUnused reports them to a callback.
                                    // This gives both destinations the same signature.
                                    return harness.moveToUnused(plugins, "Remove");
                                },
                                "Couldn't move 1 plugin(s) to Unused.\n", "Couldn't restore 1 plugin(s).\n"},
                    Destination{"Trash",
                                [](ModelHarness& harness, const std::vector<Plugin>& plugins) {
                                    return harness.model().performUninstallToTrash(plugins, "Remove");
                                },
                                "Couldn't move 1 plugin(s) to the Trash.\n",
                                "Couldn't restore 1 plugin(s) from the Trash.\n"}),
    [](const auto& each) { return each.param.name; });

} // namespace

TEST_P(EitherMoveTest, UndoAndRedoAlternateAndARestartKeepsTheResult)
{
    const auto bundle = snapshot(comp);
    const QSet<QString> ids{plugin("Comp").id(), plugin("Verb").id()};
    EXPECT_EQ(remove({plugin("Comp"), plugin("Verb")}), ids);
    expectInstalled({"Echo"});

    // The second turn shows that a redo leaves a step that can be undone again. Each turn begins
    // and ends with Comp and Verb gone.
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_EQ(model().undoMenuTitle(), "Undo Remove");
        undo();
        expectInstalled({"Comp", "Echo", "Verb"});
        EXPECT_EQ(snapshot(comp), bundle);
        // Bringing a bundle back must also drop its record, or the model would list something that
        // is no longer there.
        EXPECT_EQ(recordCount(), 0);
        redo();
        expectInstalled({"Echo"});
    }
    EXPECT_EQ(model().lastError(), std::nullopt);

    restart();
    expectInstalled({"Echo"});
    EXPECT_EQ(recordCount(), 2);
}

TEST_P(EitherMoveTest, AFailureDoesNotStopTheBatch)
{
    // The model isn't told, so it still lists Echo and the batch runs into a file that has gone.
    FileTree::remove(echo);

    EXPECT_THAT(remove(model().plugins()), SizeIs(2));

    // The brackets matter: they make a QString of the right-hand side first. Without them two
    // character pointers would be added, which doesn't compile.
    EXPECT_EQ(model().lastError(), GetParam().moveFailure + ("Echo: File no longer exists: " + echo));
    undo();
    expectInstalled({"Comp", "Verb"});
}

TEST_P(EitherMoveTest, ABatchThatMovesNothingLeavesNothingToUndo)
{
    Plugin fileless = plugin("Comp");
    fileless.path.clear();

    // The empty batch comes first, while there is no error yet, to show that it is silent. A
    // plug-in without a path, by contrast, counts as a failed move.
    EXPECT_THAT(remove({}), IsEmpty());
    EXPECT_EQ(model().lastError(), std::nullopt);
    EXPECT_THAT(remove({fileless}), IsEmpty());

    EXPECT_THAT(model().lastError(), Optional(HasText(GetParam().moveFailure)));
    EXPECT_FALSE(model().undoManager()->canUndo());
}

TEST_P(EitherMoveTest, ABundleMovesOnceWithAllItsPlugins)
{
    install({.name = "Suite", .format = PluginFormat::au, .components = {"One", "Two", "Three"}});
    scan();

    // Two of the bundle's three components are named, but the bundle can only move as a whole. So
    // three IDs come back, for one record.
    EXPECT_THAT(remove({plugin("One"), plugin("Two")}), SizeIs(3));

    expectInstalled({"Comp", "Echo", "Verb"});
    EXPECT_EQ(recordCount(), 1);
    EXPECT_EQ(model().lastError(), std::nullopt);
}

TEST_P(EitherMoveTest, ARedoThatMovesNothingLeavesNothingToUndo)
{
    remove({plugin("Comp")});
    undo();
    // The undo has just put Comp back. Deleting it leaves the redo with nothing to move, so
    // neither an undo nor a redo may remain.
    FileTree::remove(comp);

    redo();

    EXPECT_THAT(model().lastError(), Optional(HasText("Comp: File no longer exists")));
    EXPECT_FALSE(model().undoManager()->canUndo());
    EXPECT_FALSE(model().undoManager()->canRedo());
}

TEST_P(EitherMoveTest, RedoSparesWhatTheUserHasInstalledSince)
{
    remove({plugin("Comp"), plugin("Verb")});
    install({.name = "Verb", .version = "2.0.0"});

    // Comp returns, but the new Verb 2.0.0 occupies the old one's place, so one of the two
    // restores fails.
    undo();
    EXPECT_EQ(model().lastError(),
              GetParam().restoreFailure + ("Verb: Something is already at the original location: " + verb));
    // Only Comp came back with the undo, so only Comp may leave again. Redoing the first batch in
    // full would take away the Verb 2.0.0 that the user installed.
    redo();

    expectInstalled({"Echo", "Verb"});
    EXPECT_EQ(plugin("Verb").version, "2.0.0");
}

TEST_F(MoveTest, ARestoreByHandAndTheMoveBeforeItCanBothBeUndone)
{
    moveToUnused({plugin("Comp")}, "Move to Unused");
    EXPECT_TRUE(model().restore(model().unused().front()));
    expectInstalled({"Comp", "Echo", "Verb"});

    // Two steps are on the stack, the move and then the restore. The first undo takes Comp away
    // again, and the second undoes the move and brings it back.
    undo();
    expectInstalled({"Echo", "Verb"});
    EXPECT_EQ(model().redoMenuTitle(), "Redo Restore");
    undo();
    expectInstalled({"Comp", "Echo", "Verb"});
    redo();
    redo();
    expectInstalled({"Comp", "Echo", "Verb"});
    EXPECT_EQ(model().lastError(), std::nullopt);
}

TEST_F(MoveTest, ABatchToUnusedRunsOffTheMainThreadWhileNothingElseMovesOrScans)
{
    // A record to restore, and a step to undo.
    moveToUnused({plugin("Echo")});
    const QSet<QString> ids{plugin("Comp").id(), plugin("Verb").id()};
    // This value tells a callback that hasn't run from one that ran with an empty set.
    QSet<QString> moved{"not yet"};
    QSet<QString> refused{"not yet"};
    const QObject caller;
    UnusedFolderLock otherInstance;

    model().performMoveToUnused({plugin("Comp"), plugin("Verb")}, "Move", &caller,
                                [&](const QSet<QString>& done) { moved = done; });
    // The batch waits for the lock elsewhere, and the window's thread does not.
    ASSERT_TRUE(otherInstance.isHeld());
    // Nothing of the two has moved yet. Undo is off although the move of Echo left a step, since a
    // batch is under way.
    EXPECT_EQ(model().unusedMove(), (ScanModel::UnusedMove{ScanModel::UnusedMove::Direction::in, 0, 2}));
    EXPECT_FALSE(model().undoManager()->canUndo());
    // A second batch isn't queued: its callback gets an empty set. An uninstall and a restore are
    // turned down in the same way.
    model().performMoveToUnused({plugin("Comp")}, "Again", &caller,
                                [&](const QSet<QString>& done) { refused = done; });
    EXPECT_THAT(model().performUninstallToTrash({plugin("Comp")}, "Uninstall"), IsEmpty());
    EXPECT_FALSE(model().restore(model().unused().front()));
    // Closed before the scan is asked for, so that the scan stops here as soon as it gets to the
    // disk and the state at that moment can be looked at.
    scanGate.close();
    model().scan();
    drainEvents();
    EXPECT_THAT(refused, IsEmpty());
    EXPECT_EQ(moved, QSet<QString>{"not yet"});
    EXPECT_TRUE(model().isScanning());

    otherInstance.release();
    scanGate.waitForArrival();
    // The scan reads the disk once the batch has ended.
    EXPECT_EQ(model().unusedMove(), std::nullopt);
    EXPECT_EQ(moved, ids);
    scanGate.open();
    expectInstalled({});
    // Echo from the start, and the two of the batch. The undo below brings back only those two.
    EXPECT_THAT(model().unused(), SizeIs(3));
    EXPECT_EQ(model().lastError(), std::nullopt);

    undo();
    expectInstalled({"Comp", "Verb"});
}

TEST_F(MoveTest, QuittingDuringABatchToUnusedFinishesIt)
{
    UnusedFolderLock otherInstance;
    model().performMoveToUnused({plugin("Comp"), plugin("Verb")}, "Move");
    ASSERT_TRUE(otherInstance.isHeld());
    ASSERT_TRUE(model().isMovingPlugins());
    // The batch needs this lock to go on, so it is let go before the restart, which has to see the
    // batch through.
    otherInstance.release();

    restart();

    expectInstalled({"Echo"});
    EXPECT_THAT(model().unused(), SizeIs(2));
}

TEST_F(MoveTest, AFailedRestoreByHandLeavesTheRecord)
{
    moveToUnused({plugin("Comp")}, "Move to Unused");
    install({.name = "Comp"});

    EXPECT_FALSE(model().restore(model().unused().front()));

    EXPECT_THAT(model().lastError(), Optional(HasText("Couldn't restore “Comp”.\nSomething is already")));
    EXPECT_THAT(model().unused(), SizeIs(1));
    // The failed restore added no step of its own, so the move is still what an undo would take
    // back.
    EXPECT_EQ(model().undoMenuTitle(), "Undo Move to Unused");
}

TEST_F(MoveTest, AProtectedBundleFollowsOnceAuthorisedAndNothingElseRunsMeanwhile)
{
    model().setStarred({plugin("Echo")}, true);
    trash->protectedPaths = {verb};
    authorisationGate.close();

    const QString directID = plugin("Comp").id();
    // Comp needs no authorisation and has moved when the call returns. Verb is held at the closed
    // gate, and until it has passed there is neither an undo nor another uninstall.
    EXPECT_THAT(uninstall({"Comp", "Verb"}), ElementsAre(directID));
    authorisationGate.waitForArrival();
    EXPECT_TRUE(model().isUninstalling());
    EXPECT_FALSE(model().undoManager()->canUndo());
    EXPECT_THAT(uninstall({"Echo"}), IsEmpty());

    authorisationGate.open();
    expectInstalled({"Echo"});
    EXPECT_FALSE(model().isUninstalling());

    model().undoManager()->undo();
    // Redo isn't on offer straight after the undo. It is once expectInstalled has let the work
    // settle, as the redo below shows.
    EXPECT_FALSE(model().undoManager()->canRedo());
    expectInstalled({"Comp", "Echo", "Verb"});
    redo();
    expectInstalled({"Echo"});
    undo();
    expectInstalled({"Comp", "Echo", "Verb"});
}

TEST_F(MoveTest, RedoingAnAuthorisedUninstallKeepsTheRestOfRedo)
{
    uninstallTwiceThenUndoBoth();
    expectInstalled({"Comp", "Echo", "Verb"});

    // This redo has to wait for Verb's authorisation. Finishing it must add an undo step without
    // clearing Comp's redo, which comes next.
    redo();
    expectInstalled({"Comp", "Echo"});
    EXPECT_TRUE(model().undoManager()->canRedo());
    redo();
    expectInstalled({"Echo"});
    undo();
    undo();
    expectInstalled({"Comp", "Echo", "Verb"});
}

TEST_F(MoveTest, ARedoThatMovesNothingLeavesNothingToUndoAndKeepsTheRestOfRedo)
{
    uninstallTwiceThenUndoBoth();

    // Verb's redo is refused and used up without leaving an undo step. What remains is Comp's
    // redo, which then fails for another reason, as its file is gone.
    authorisedMove->failure = Failure{Failure::Kind::notAuthorised};
    redo();
    expectInstalled({"Comp", "Echo", "Verb"});
    EXPECT_FALSE(model().undoManager()->canUndo());
    EXPECT_EQ(model().redoMenuTitle(), "Redo Uninstall");

    FileTree::remove(comp);
    redo();
    EXPECT_THAT(model().lastError(), Optional(HasText("Comp: File no longer exists")));
    EXPECT_FALSE(model().undoManager()->canUndo());
    EXPECT_FALSE(model().undoManager()->canRedo());
}

TEST_F(MoveTest, ARefusedAuthorisationIsExplained)
{
    trash->protectedPaths = {verb};
    authorisedMove->failure = Failure{Failure::Kind::notAuthorised};
    uninstall({"Comp", "Verb"});
    expectInstalled({"Echo", "Verb"});
    EXPECT_TRUE(model().lastError().value().startsWith("WEXLA Manager isn't allowed to control Finder"));

    // Comp is the one that was moved. Protecting its original path makes the undo need an
    // authorisation too, and that is refused as well.
    trash->protectedPaths = {comp};
    undo();
    expectInstalled({"Echo", "Verb"});
    EXPECT_THAT(model().lastError(), Optional(HasText("Comp: No permission to move this item: " + comp
                                                      + "\n\nWEXLA Manager isn't")));
}

TEST_F(MoveTest, AnAuthorisedPassThatFailsHalfwayCountsOnlyWhatMoved)
{
    trash->protectedPaths = {comp, verb};
    authorisedMove->failure = Failure{Failure::Kind::failed, "Disk error"};
    // Both bundles wait for the same pass. Comp moves, then the error strikes, so the message
    // counts one failure and names only Verb.
    authorisedMove->movesBeforeFailure = 1;

    uninstall({"Comp", "Verb"});

    expectInstalled({"Echo", "Verb"});
    EXPECT_EQ(model().lastError(), "Couldn't move 1 plugin(s) to the Trash.\nVerb: Disk error");
}

TEST_F(MoveTest, AFailedSaveOfTheRecordsIsReportedWithTheOutcomeAndUndoStillWorks)
{
    FileTree::remove(echo);
    // With the keychain locked the records can't be saved. The missing Echo adds a second failure,
    // and neither message may replace the other.
    keychain->lock();

    uninstall({"Comp", "Echo"});

    EXPECT_THAT(model().lastError(), Optional(AllOf(HasText("Echo: File no longer exists"),
                                                    HasText("Couldn't record the Trash move."))));
    // The model keeps Comp's record although the save failed, and the undo works from it.
    EXPECT_THAT(model().trashedUninstalls(), SizeIs(1));
    undo();
    expectInstalled({"Comp", "Verb"});
}

TEST_F(MoveTest, QuittingDuringAnAuthorisedPassStillRecordsIt)
{
    trash->protectedPaths = {verb};
    authorisationGate.close();
    uninstall({"Comp", "Verb"});
    authorisationGate.waitForArrival();

    restart();

    expectInstalled({"Echo"});
    // One record for Comp, which moved directly, and one for Verb, whose pass was still waiting at
    // the gate when the app quit.
    EXPECT_THAT(model().trashedUninstalls(), SizeIs(2));
}

} // namespace wexla::test
