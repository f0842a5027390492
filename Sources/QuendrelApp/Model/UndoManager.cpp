/*
 * Keeps two stacks of step groups, and performs the last group of one while its steps register
 * their opposites on the other. The current activity picks the receiving stack: redo while
 * undoing, undo otherwise. The first step registered opens a group, and later ones join it until
 * it is closed.
 */
#include "QuendrelApp/Model/UndoManager.h"

#include "WexlaLocalizationKit/Localized.h"

#include <ranges>

namespace wexla {

UndoManager::StepID UndoManager::registerStep(Step step)
{
    if (!m_isGroupOpen)
        openGroup();
    // IDs count up from 1 and are not reused, so the 0 of an empty handle matches no step.
    receivingStack().back().steps.push_back({++m_lastStepID, std::move(step)});
    Q_EMIT changed();
    return m_lastStepID;
}

void UndoManager::setActionName(const QString& name)
{
    if (!m_isGroupOpen)
        return;
    receivingStack().back().name = name;
    Q_EMIT changed();
}

void UndoManager::withdrawStep(StepID id)
{
    for (Stack* stack : {&m_undoStack, &m_redoStack}) {
        for (auto group = stack->begin(); group != stack->end(); ++group) {
            if (std::erase_if(group->steps, [&](const Entry& entry) { return entry.id == id; }) == 0)
                continue;
            if (group->steps.empty()) {
                // A step registered next must not join whatever group is now the last.
                if (m_isGroupOpen && stack == &receivingStack() && std::next(group) == stack->end())
                    closeGroup();
                // Erasing invalidates the iterators of this stack, so the loops must not go on;
                // the ID is unique, so nothing is left to find.
                stack->erase(group);
            }
            Q_EMIT changed();
            return;
        }
    }
}

void UndoManager::undo()
{
    if (canUndo())
        performLast(m_undoStack, Activity::undoing);
}

void UndoManager::redo()
{
    if (canRedo())
        performLast(m_redoStack, Activity::redoing);
}

void UndoManager::setSuspended(bool suspended)
{
    if (std::exchange(m_isSuspended, suspended) != suspended)
        Q_EMIT changed();
}

QString UndoManager::undoMenuItemTitle() const
{
    const QString name = m_undoStack.empty() ? QString() : m_undoStack.back().name;
    return name.isEmpty() ? localized("Undo") : localized("Undo %@", name);
}

QString UndoManager::redoMenuItemTitle() const
{
    const QString name = m_redoStack.empty() ? QString() : m_redoStack.back().name;
    return name.isEmpty() ? localized("Redo") : localized("Redo %@", name);
}

void UndoManager::openGroup()
{
    if (m_activity == Activity::editing) {
        // A fresh edit makes the undone actions obsolete. While undoing or redoing, the stack must
        // survive, as its other groups can still be performed.
        m_redoStack.clear();
        // Queued, so the group stays open until control returns to the event loop, and edits made
        // in the same turn share it.
        QMetaObject::invokeMethod(this, &UndoManager::closeGroup, Qt::QueuedConnection);
    }
    receivingStack().emplace_back();
    m_isGroupOpen = true;
}

void UndoManager::closeGroup()
{
    m_isGroupOpen = false;
}

void UndoManager::performLast(Stack& stack, Activity activity)
{
    // Without this, opposites registered below could join a group still open from an edit in the
    // same turn.
    closeGroup();
    // Taken off the stack before any step runs, so a step that changes the stacks cannot disturb
    // the loop.
    const Group group = std::move(stack.back());
    stack.pop_back();

    m_activity = activity;
    // Last registered, first undone: steps A, B run as B, A. Their opposites are then stored as B,
    // A, and a redo runs them as A, B.
    for (const Entry& entry : group.steps | std::views::reverse)
        entry.step();
    // The opposite takes the action back or forth, so it keeps the action's name: after undoing
    // "New list" the menu offers "Redo New list", whatever the steps called themselves.
    if (m_isGroupOpen)
        receivingStack().back().name = group.name;
    // Reset before the signals, so that listeners asking canUndo() or canRedo() are not told that
    // an action is still running.
    m_activity = Activity::editing;

    closeGroup();
    Q_EMIT changed();
    Q_EMIT performed();
}

} // namespace wexla
