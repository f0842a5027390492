#pragma once

#include "QuendrelApp/Library/PluginTableHeader.h"
#include "QuendrelApp/Library/PluginTableModel.h"
#include "QuendrelApp/Library/Selection.h"

#include <QTableView>

namespace wexla {

/// The library as a table. It neither sorts nor edits: it reports what the user asks for.
class PluginTableView : public QTableView {
    Q_OBJECT

public:
    PluginTableView();

    const PluginRows& rows() const { return m_model->rows(); }
    void setRows(const PluginRows& rows, const QSet<QString>& pinnedKeys);
    enum class Scroll { ifTheFocusMoves, always };
    /// Emits nothing, and shows the focused row whole as `scroll` says.
    void showSelection(const Selection& selection, Scroll scroll = Scroll::ifTheFocusMoves);

Q_SIGNALS:
    void selected(const wexla::Selection& selection);
    void sortRequested(wexla::SortKey key, bool ascending);
    /// For the selected rows.
    void menuRequested(const QPoint& globalPosition);

protected:
    void selectionChanged(const QItemSelection& added, const QItemSelection& removed) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void startDrag(Qt::DropActions actions) override;
    bool viewportEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool isSelected(int row) const;
    std::optional<int> focusedRow() const;
    void syncSelection();
    void reportSelection();
    QRect contentRect(const QModelIndex& index) const;
    QRect rowFace(int row) const;
    /// The stripe or the selection; the table paints them only as far as its rows reach.
    void paintRowBackground(QPainter& painter, int row) const;
    /// The focus ring and the cells.
    void paintRowContent(QPainter& painter, int row) const;

    PluginTableModel* m_model;
    PluginTableHeader* m_header;
    Selection m_selection;
    bool m_isSyncingSelection = false;
};

} // namespace wexla
