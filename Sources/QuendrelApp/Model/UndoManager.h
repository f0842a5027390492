#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace wexla {

/// A window's undo history. A step is whatever takes an edit back; one registered while undoing
/// becomes the redo step, under the name of the action undone, so an operation and its opposite are
/// all that an edit needs. The steps registered during one turn of the event loop are undone together.
class UndoManager : public QObject {
    Q_OBJECT

public:
    using Step = std::function<void()>;
    /// Names a registered step, among all the steps that a manager is given.
    using StepID = quint64;

    using QObject::QObject;

    StepID registerStep(Step step);
    /// Names the group of the step just registered.
    void setActionName(const QString& name);
    /// For an operation that learns only after it has registered its step that it changed nothing:
    /// the step goes from whichever stack holds it, and its group with it if that is left empty.
    /// A step that has been performed is no longer there.
    void withdrawStep(StepID id);

    bool canUndo() const { return isReady() && !m_undoStack.empty(); }
    bool canRedo() const { return isReady() && !m_redoStack.empty(); }
    void undo();
    void redo();

    /// While suspended, steps are registered as ever, but none can be performed.
    void setSuspended(bool suspended);

    /// "Undo Star", or "Undo" when there is nothing to name. Plain text: a menu must double its "&".
    QString undoMenuItemTitle() const;
    QString redoMenuItemTitle() const;

Q_SIGNALS:
    /// The titles, or what can be undone or redone, may be different.
    void changed();
    /// An undo or a redo has taken its steps.
    void performed();

private:
    struct Entry {
        StepID id;
        Step step;
    };
    struct Group {
        QString name;
        std::vector<Entry> steps;
    };
    using Stack = std::vector<Group>;
    enum class Activity { editing, undoing, redoing };

    bool isReady() const { return !m_isSuspended && m_activity == Activity::editing; }
    Stack& receivingStack() { return m_activity == Activity::undoing ? m_redoStack : m_undoStack; }
    void openGroup();
    void closeGroup();
    void performLast(Stack& stack, Activity activity);

    Stack m_undoStack;
    Stack m_redoStack;
    Activity m_activity = Activity::editing;
    bool m_isGroupOpen = false;
    bool m_isSuspended = false;
    StepID m_lastStepID = 0;
};

/// A step as its operation holds it, for as long as the history lasts.
class RegisteredStep {
public:
    RegisteredStep() = default;
    RegisteredStep(UndoManager& manager, UndoManager::StepID id) : m_manager(&manager), m_id(id) {}

    void withdraw() const
    {
        if (m_manager)
            m_manager->withdrawStep(m_id);
    }

private:
    QPointer<UndoManager> m_manager;
    UndoManager::StepID m_id = 0;
};

} // namespace wexla
