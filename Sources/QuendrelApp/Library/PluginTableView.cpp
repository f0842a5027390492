/*
 * Draws the plug-in table and keeps two records of the selection in step: m_selection, which goes
 * by plug-in id, and Qt's selection model, which goes by row. User input changes Qt's record
 * first, and reportSelection() turns it into ids and emits them. setRows() and showSelection() go
 * the other way through syncSelection(), under a flag that keeps the change from being reported
 * back. Painting takes the selected rows from m_selection, and its ids outlast a change of rows
 * that would void any index.
 */
#include "QuendrelApp/Library/PluginTableView.h"

#include "PluginScanCore/Inventory/PluginListPresentation.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Library/PluginDragPayload.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolTip>

namespace wexla {

PluginTableView::PluginTableView()
    : m_model(new PluginTableModel(this)), m_header(new PluginTableHeader(this))
{
    setObjectName("pluginTable");
    setAccessibleName(localized("Library"));
    setHorizontalHeader(m_header);
    setModel(m_model);
    m_header->setUpColumns();
    connect(m_header, &PluginTableHeader::sortRequested, this, &PluginTableView::sortRequested);
    // The table would select a column whose header is pressed.
    disconnect(m_header, &QHeaderView::sectionPressed, this, nullptr);
    disconnect(m_header, &QHeaderView::sectionEntered, this, nullptr);

    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(Metrics::tableRowHeight);
    setFrameShape(NoFrame);
    setShowGrid(false);
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setDragDropMode(DragOnly);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    verticalScrollBar()->setSingleStep(Metrics::tableRowHeight);
    // paintEvent() fills the background itself.
    viewport()->setAutoFillBackground(false);
}

void PluginTableView::setRows(const PluginRows& newRows, const QSet<QString>& pinnedKeys)
{
    m_model->setPinnedKeys(pinnedKeys);
    // Equal rows skip the model's reset, which would cost the selection in Qt's model. After a
    // reset, syncSelection() rebuilds it from the ids, which m_selection keeps even for plug-ins
    // that have no row at the moment.
    if (newRows != rows()) {
        m_model->setRows(newRows);
        syncSelection();
    }
    // Needed even when the rows are equal, as the pins may differ and the model does not announce
    // them.
    viewport()->update();
}

void PluginTableView::showSelection(const Selection& selection, Scroll scroll)
{
    // Compared before m_selection is overwritten below; afterwards the two would always be equal.
    const bool movesFocus = selection.focusedID != m_selection.focusedID;
    if (selection != m_selection) {
        m_selection = selection;
        syncSelection();
    }
    if (movesFocus || scroll == Scroll::always) {
        // Within the rows as they now stand, which the table lays out only later.
        executeDelayedItemsLayout();
        scrollTo(currentIndex());
    }
}

void PluginTableView::selectionChanged(const QItemSelection& added, const QItemSelection& removed)
{
    QTableView::selectionChanged(added, removed);
    // Without this test, a selection set by the program would be emitted as if the user had made
    // it.
    if (!m_isSyncingSelection)
        reportSelection();
    // Neighbouring selected rows are drawn as one shape.
    viewport()->update();
}

void PluginTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The base class scrolls to the new current row. During a sync the table must stay where it
    // is, as showSelection() decides about scrolling.
    if (!m_isSyncingSelection)
        QTableView::currentChanged(current, previous);
    viewport()->update();
}

void PluginTableView::keyPressEvent(QKeyEvent* event)
{
    QTableView::keyPressEvent(event);
    // Also when the row was current already, and the wheel had taken the table away from it.
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)
        scrollTo(currentIndex());
}

QModelIndex PluginTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Rows are chosen whole, so Home and End go to the first and the last row rather than along one.
    if ((action == MoveHome || action == MoveEnd) && m_model->rowCount() > 0)
        return m_model->index(action == MoveHome ? 0 : m_model->rowCount() - 1, PluginColumns::nameColumn);
    return QTableView::moveCursor(action, modifiers);
}

void PluginTableView::startDrag(Qt::DropActions)
{
    // Takes the rows from the recorded selection; if there are none, drag() returns without
    // starting.
    PluginDragPayload::drag(this, m_selection.among(rows()));
}

bool PluginTableView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);

    const auto& help = *static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help.pos());
    const Cell cell = index.isValid() ? m_model->cell(index) : Cell();
    // Only a cell that is cut short gets a tooltip. In a column 120 wide that is not the first,
    // the padding leaves 108, so a cell of 130 shows one and a cell of 100 does not.
    if (cell.isNothing() || cell.width <= contentRect(index).width())
        return false;
    QToolTip::showText(help.globalPos(), plainToolTip(cell.accessibleText()), viewport(), visualRect(index));
    return true;
}

void PluginTableView::contextMenuEvent(QContextMenuEvent* event)
{
    const bool byKey = event->reason() == QContextMenuEvent::Keyboard;
    // The menu key has no row under the pointer to go by, so it uses the current one. Either way
    // the row is -1 when there is none, and no menu opens.
    const int row = byKey ? currentIndex().row() : rowAt(event->y());
    if (row < 0)
        return;
    // A click outside the selection first selects that row alone, and this emits selected() before
    // menuRequested(), so the menu is asked for with the new selection in place. A click inside
    // keeps all the selected rows.
    if (!isSelected(row))
        selectionModel()->setCurrentIndex(m_model->index(row, PluginColumns::nameColumn),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Q_EMIT menuRequested(byKey ? viewport()->mapToGlobal(visualRect(currentIndex()).center())
                               : event->globalPos());
}

void PluginTableView::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect();
    QPainter painter(viewport());
    painter.fillRect(area, color(Tint::canvas));

    std::vector<int> shown;
    for (int row = rowAt(area.top());
         row >= 0 && row < m_model->rowCount() && rowViewportPosition(row) <= area.bottom(); ++row)
        shown.push_back(row);

    const int rowCount = m_model->rowCount();
    // The lower edge of the last row in viewport coordinates, so it moves with scrolling.
    const int rowsHeight = rowCount == 0 ? 0 : rowViewportPosition(rowCount - 1) + rowHeight(rowCount - 1);
    if (const QRectF backgrounds = PluginListPresentation::backgroundClip(area, rowsHeight);
        !backgrounds.isEmpty()) {
        const PainterScope scope(painter);
        painter.setClipRect(backgrounds);
        for (const int row : shown)
            paintRowBackground(painter, row);
    }
    // A second pass, so that no row's background can cover content already drawn.
    for (const int row : shown)
        paintRowContent(painter, row);
}

bool PluginTableView::isSelected(int row) const
{
    // Rows just outside the table count as not selected. syncSelection() and paintRowBackground()
    // rely on this when they ask about the neighbours of the first and last row.
    return row >= 0 && row < m_model->rowCount() && m_selection.ids.contains(rows()[row]->id);
}

std::optional<int> PluginTableView::focusedRow() const
{
    if (!m_selection.focusedID)
        return std::nullopt;
    // An id without a row gives no value, as happens when the focused plug-in is not among the
    // rows shown.
    const auto found = std::ranges::find(rows(), *m_selection.focusedID, &PluginRow::id);
    return found == rows().end() ? std::nullopt : std::optional<int>(found - rows().begin());
}

void PluginTableView::syncSelection()
{
    QItemSelection runs;
    // Joins neighbouring rows into one range each: rows 2, 3, 4 and 7 become 2 to 4 and 7 to 7.
    // The inner loop ends at the run's last row, and isSelected() stops it at the end of the
    // table.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!isSelected(row))
            continue;
        const int first = row;
        while (isSelected(row + 1))
            ++row;
        runs.select(m_model->index(first, 0), m_model->index(row, m_model->columnCount() - 1));
    }

    // Holds until the function returns, so it covers both calls below, which each lead back into
    // this class's handlers.
    const QScopedValueRollback syncing(m_isSyncingSelection, true);
    selectionModel()->select(runs, QItemSelectionModel::ClearAndSelect);
    // With no focused row, -1 makes an invalid index, which clears the current one. NoUpdate moves
    // it without touching the ranges just selected.
    selectionModel()->setCurrentIndex(m_model->index(focusedRow().value_or(-1), PluginColumns::nameColumn),
                                      QItemSelectionModel::NoUpdate);
}

void PluginTableView::reportSelection()
{
    Selection chosen;
    std::optional<QString> last;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            chosen.ids.insert(rows()[row]->id);
        last = rows()[range.bottom()]->id;
    }

    const auto current = currentIndex().isValid() ? std::optional(rows()[currentIndex().row()]->id) : last;
    const auto isChosen = [&](const std::optional<QString>& id) { return id && chosen.ids.contains(*id); };
    // Qt changes the selection before the current index, so the current row may not be among the
    // chosen ones yet. If row 2 is current and row 5 is then selected alone, neither the current
    // row nor the old focus is chosen, and the focus falls to the last range's bottom row, 5. With
    // nothing chosen, it ends up empty.
    chosen.focusedID = isChosen(current)                 ? current
                       : isChosen(m_selection.focusedID) ? m_selection.focusedID
                                                         : last;

    m_selection = chosen;
    Q_EMIT selected(chosen);
}

QRect PluginTableView::contentRect(const QModelIndex& index) const
{
    return m_header->contentRect(index.column(), visualRect(index));
}

QRect PluginTableView::rowFace(int row) const
{
    const QRect band(0, rowViewportPosition(row), viewport()->width(), rowHeight(row));
    return band - QMargins(Metrics::spacing, 0, Metrics::tight, 0);
}

void PluginTableView::paintRowBackground(QPainter& painter, int row) const
{
    constexpr int radius = Metrics::controlRadius;
    const QRect face = rowFace(row);

    if (isSelected(row)) {
        const PainterScope scope(painter);
        // Intersects with the clip set in paintEvent() instead of replacing it.
        painter.setClipRect(QRect(0, face.top(), viewport()->width(), face.height()), Qt::IntersectClip);
        // Towards a selected neighbour, the shape is stretched by the corner radius, and the clip
        // above cuts off the stretched part. With rows 3 and 4 selected, row 3 loses its lower
        // round corners and row 4 its upper ones, so the two meet in a straight line.
        const QMargins joins(0, isSelected(row - 1) ? radius : 0, 0, isSelected(row + 1) ? radius : 0);
        fillRounded(painter, face + joins, radius, color(Tint::selection));
    } else if (row % 2 == 1) {
        // Stripes go by position, so a plug-in may change shade when the order changes.
        fillRounded(painter, face, radius, color(Tint::stripe));
    }
}

void PluginTableView::paintRowContent(QPainter& painter, int row) const
{
    // The ring follows Qt's current index and shows only while the table has the focus.
    if (ControlState::of(*this).focused && row == currentIndex().row())
        paintFocusRing(painter, rowFace(row));

    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (isColumnHidden(column))
            continue;
        const QModelIndex index = m_model->index(row, column);
        paintCell(painter, contentRect(index), m_model->cell(index),
                  PluginColumns::all()[column].alignment());
    }
}

} // namespace wexla
