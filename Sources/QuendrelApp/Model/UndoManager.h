#pragma once

#include <QObject>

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

    using QObject::QObject;

    void registerStep(Step step);
    /// Names the group of the step just registered.
    void setActionName(const QString& name);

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

private:
    struct Group {
        QString name;
        std::vector<Step> steps;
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
};

} // namespace wexla
