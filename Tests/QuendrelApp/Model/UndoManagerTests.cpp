#include "Helpers/Testing.h"
#include "QuendrelApp/Model/UndoCoordinator.h"

namespace wexla::test {
namespace {

class UndoManagerTest : public testing::Test {
protected:
    void append(const QString& letter)
    {
        text += letter;
        coordinator->registerStep("Type " + letter, &manager, [this] { removeLast(); });
    }

    void removeLast()
    {
        const QString letter = text.last(1);
        text.chop(1);
        coordinator->registerStep("Delete " + letter, &manager, [this, letter] { append(letter); });
    }

    QString text;
    UndoManager manager;
    std::unique_ptr<UndoCoordinator> coordinator = std::make_unique<UndoCoordinator>();
};

} // namespace

TEST_F(UndoManagerTest, AStepRegisteredWhileUndoingIsTheRedoStepAndKeepsTheActionsName)
{
    EXPECT_EQ(manager.undoMenuItemTitle(), "Undo");
    append("a");
    drainEvents();
    append("b");
    EXPECT_EQ(manager.undoMenuItemTitle(), "Undo Type b");

    manager.undo();
    EXPECT_EQ(text, "a");
    EXPECT_EQ(manager.undoMenuItemTitle(), "Undo Type a");
    EXPECT_EQ(manager.redoMenuItemTitle(), "Redo Type b");

    manager.undo();
    EXPECT_FALSE(manager.canUndo());
    manager.redo();
    EXPECT_EQ(manager.undoMenuItemTitle(), "Undo Type a");
    manager.redo();
    EXPECT_EQ(text, "ab");
    EXPECT_FALSE(manager.canRedo());
}

TEST_F(UndoManagerTest, TheStepsOfOneEventAreUndoneAndRedoneTogether)
{
    append("a");
    drainEvents();
    append("b");
    append("c");

    manager.undo();
    EXPECT_EQ(text, "a");
    manager.redo();
    EXPECT_EQ(text, "abc");
}

TEST_F(UndoManagerTest, ANewEditEndsRedo)
{
    append("a");
    manager.undo();
    append("b");
    EXPECT_FALSE(manager.canRedo());
}

TEST_F(UndoManagerTest, AWithdrawnStepTakesItsGroupAlongOnlyWhenNothingElseIsInIt)
{
    const RegisteredStep besideA = coordinator->registerStep("Nothing", &manager, [] {});
    append("a");
    drainEvents();
    const RegisteredStep alone = coordinator->registerStep("Nothing", &manager, [] {});
    drainEvents();
    append("b");

    besideA.withdraw();
    alone.withdraw();
    alone.withdraw();
    manager.undo();
    EXPECT_EQ(manager.undoMenuItemTitle(), "Undo Type a");
    manager.undo();
    EXPECT_EQ(text, "");
    EXPECT_FALSE(manager.canUndo());
}

TEST_F(UndoManagerTest, AStepDoesNothingOnceItsCoordinatorIsGone)
{
    append("a");
    coordinator.reset();
    manager.undo();
    EXPECT_EQ(text, "a");
}

} // namespace wexla::test
