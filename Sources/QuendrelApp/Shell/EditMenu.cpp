/*
 * Keeps the Edit menu in step with the widget that has the focus and with the model's undo
 * history. Changes of focus, undo changes and the opening of the menu all lead to refresh, which
 * recomputes every title and enabled state. A chosen item then acts on the remembered widget, or
 * on the undo manager when Undo or Redo is used outside editable text.
 */
#include "QuendrelApp/Shell/EditMenu.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "WexlaLocalizationKit/Localized.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace wexla {
namespace {

struct TextState {
    bool isText = false;
    bool isEditable = false;
    bool hasSelection = false;
    bool canUndo = false;
    bool canRedo = false;
};

// A template because the two editor classes share no base class with these members, though they
// name them alike.
template <class Editor>
TextState stateOf(const Editor& editor)
{
    return {true, !editor.isReadOnly(), editor.textCursor().hasSelection(),
            editor.document()->isUndoAvailable(), editor.document()->isRedoAvailable()};
}

// Null or any other kind of widget yields the default state, in which everything is false. A
// read-only field with selected text is text but not editable, so Copy and Select All are enabled
// while Cut and Paste are not.
TextState textState(const QWidget* widget)
{
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        return {true, !field->isReadOnly(), field->hasSelectedText(), field->isUndoAvailable(),
                field->isRedoAvailable()};
    if (const auto* editor = qobject_cast<const QTextEdit*>(widget))
        return stateOf(*editor);
    if (const auto* editor = qobject_cast<const QPlainTextEdit*>(widget))
        return stateOf(*editor);
    return {};
}

bool selectsManyRows(const QWidget* widget)
{
    if (const auto* list = qobject_cast<const RowList*>(widget))
        return list->choosesMany();
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    return view && view->selectionMode() == QAbstractItemView::ExtendedSelection;
}

} // namespace

EditMenu::EditMenu(ScanModel& model) : QMenu(localized("Edit")), m_model(model)
{
    // Undo and Redo start without a title, as refresh sets it from the current state.
    m_undo = addItem("undo", {}, QKeySequence::Undo, &UndoManager::undo);
    m_redo = addItem("redo", {}, QKeySequence::Redo, &UndoManager::redo);
    addSeparator();
    m_cut = addItem("cut", localized("Cut"), QKeySequence::Cut);
    m_copy = addItem("copy", localized("Copy"), QKeySequence::Copy);
    m_paste = addItem("paste", localized("Paste"), QKeySequence::Paste);
    m_selectAll = addItem("selectAll", localized("Select All"), QKeySequence::SelectAll);

    refresh();
    model.observe(Change::undo, this, [this] { refresh(); });
    connect(this, &QMenu::aboutToShow, this, &EditMenu::refresh);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });
}

QAction* EditMenu::addItem(const char* slot, const QString& title, QKeySequence::StandardKey key,
                           void (UndoManager::*outsideText)())
{
    QAction* const item = addMenuItem(*this, {.name = slot, .title = title}, [this, slot, outsideText] {
        // Only Undo and Redo pass outsideText. Cut, Copy, Paste and Select All always go to the
        // focused widget.
        if (outsideText && !textState(m_focus).isEditable) {
            if (UndoManager* const manager = m_model.undoManager())
                (manager->*outsideText)();
        } else if (m_focus) {
            // The slot is looked up by name at run time, so the names passed to addItem must match
            // the widgets' slots exactly.
            QMetaObject::invokeMethod(m_focus, slot);
        }
    });
    item->setShortcuts(key);
    // A key that is held down must not run through the whole history.
    item->setAutoRepeat(false);
    return item;
}

void EditMenu::followFocus(QWidget* focus)
{
    // Opening a menu can move the focus to it. Following that would make the menu act on itself
    // instead of on the text the user was in.
    if (qobject_cast<QMenu*>(focus) || qobject_cast<QMenuBar*>(focus))
        return;
    m_focus = focus;
    refresh();
}

void EditMenu::refresh()
{
    const TextState text = textState(m_focus);
    const UndoManager* const manager = m_model.undoManager();

    m_undo->setText(withoutMnemonic(text.isEditable ? localized("Undo") : m_model.undoMenuTitle()));
    m_redo->setText(withoutMnemonic(text.isEditable ? localized("Redo") : m_model.redoMenuTitle()));
    // The manager may be null, and the item is then disabled.
    m_undo->setEnabled(text.isEditable ? text.canUndo : manager && manager->canUndo());
    m_redo->setEnabled(text.isEditable ? text.canRedo : manager && manager->canRedo());

    m_cut->setEnabled(text.isEditable && text.hasSelection);
    m_copy->setEnabled(text.hasSelection);
    m_paste->setEnabled(text.isEditable);
    m_selectAll->setEnabled(text.isText || selectsManyRows(m_focus));
}

} // namespace wexla
