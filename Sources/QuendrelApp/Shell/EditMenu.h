#pragma once

#include <QMenu>
#include <QPointer>

namespace wexla {

class ScanModel;
class UndoManager;

/// Undo, Redo and the clipboard. While the user is in a text field, Undo and Redo are that field's, so
/// taking back a typing error never moves a file.
class EditMenu : public QMenu {
    Q_OBJECT

public:
    explicit EditMenu(ScanModel& model);

private:
    QAction* addItem(const char* slot, const QString& title, QKeySequence::StandardKey key,
                     void (UndoManager::*outsideText)() = nullptr);
    void followFocus(QWidget* focus);
    void refresh();

    ScanModel& m_model;
    /// The last widget with the focus, apart from the menus themselves.
    QPointer<QWidget> m_focus;
    QAction* m_undo;
    QAction* m_redo;
    QAction* m_cut;
    QAction* m_copy;
    QAction* m_paste;
    QAction* m_selectAll;
};

} // namespace wexla
