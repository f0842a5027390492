// How a `RowList` answers the mouse and the keyboard.

#include "QuendrelApp/Appearance/Cells/CellView.h"
#include "QuendrelApp/Appearance/Cells/PlacedRow.h"
#include "QuendrelApp/Appearance/Cells/RowList.h"
#include "QuendrelApp/Appearance/Cells/SelectionOverlay.h"
#include "Support/Collections.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>

#include <ranges>

namespace wexla {
namespace {

// Only keys for which keyPressEvent brings an item that stays current back into sight.
bool isCursorKey(int key)
{
    static constexpr std::array keys{Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left, Qt::Key_Right,
                                     Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    return std::ranges::find(keys, key) != keys.end();
}

} // namespace

// Leaving the viewport clears the hover, since no move event follows to do it. A tooltip is
// answered here from the cells of the row under the pointer, and where there is no row the event
// counts as unhandled.
bool RowList::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        setHovered({});
    if (event->type() != QEvent::ToolTip)
        return QListView::viewportEvent(event);

    const auto& help = *static_cast<QHelpEvent*>(event);
    const int row = targetAt(help.pos()).row;
    return row != Target::none
           && showCellHelp(PlacedRow(rows()[row], frameOf(row)).cells(), help, viewport());
}

// A press only records its target and leaves choosing to mouseReleaseEvent; QListView never sees
// it, so it selects nothing by itself. Any other button empties m_pressed, which also calls off a
// left press still held.
void RowList::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton ? targetAt(event->pos()) : Target();
    m_pressPosition = event->pos();
    m_focusedControl = Target::none;
    window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
    viewport()->update();
    // Only a press from the window system begins a text selection, not one sent by code. The row
    // goes by value, because beginTextSelection may empty m_pressed.
    if (m_pressed.row != Target::none && event->spontaneous())
        beginTextSelection(m_pressed.row, *event);
}

// Qt delivers the second press of a quick pair as a double click, so it is passed on as a press,
// but only if it meets the same row id and control name as the last click.
void RowList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click may have brought another row, or another button, under the pointer.
    if (const Target target = targetAt(event->pos());
        target.row != Target::none && nameOf(target) == m_clicked)
        mousePressEvent(event);
}

void RowList::mouseMoveEvent(QMouseEvent* event)
{
    setHovered(targetAt(event->pos()));
    // Only a row pressed outside its controls can be dragged, and never a header.
    const bool holdsRow = m_pressed.row != Target::none && m_pressed.control == Target::none
                          && rows()[m_pressed.row].kind != ListRow::Kind::header;
    // The distance adds both axes: with a drag distance of 10, a move of 6 across and 4 down is
    // enough.
    const bool hasMoved =
        (event->pos() - m_pressPosition).manhattanLength() >= QApplication::startDragDistance();
    // Emptying m_pressed makes one press give at most one drag and keeps its release from choosing
    // the row. With nothing connected to the signal, the press stays and still ends as a click.
    // The id is copied, so that a slot may replace the rows.
    if (holdsRow && hasMoved && isSignalConnected(QMetaMethod::fromSignal(&RowList::dragged)))
        Q_EMIT dragged(QString(rows()[std::exchange(m_pressed, {}).row].id));
}

void RowList::mouseReleaseEvent(QMouseEvent* event)
{
    // Taken out first, so that the press is over whichever way the method returns. The release
    // counts only on the same row and the same control as the press.
    const Target target = std::exchange(m_pressed, {});
    viewport()->update();
    if (target.row == Target::none || target != targetAt(event->pos()))
        return;

    // The id and m_clicked are both read before any action or signal runs, because those may
    // replace the rows and target.row would then mean another one.
    const QString id = rows()[target.row].id;
    m_clicked = nameOf(target);
    if (target.control != Target::none)
        return trigger(target);
    if (rows()[target.row].kind == ListRow::Kind::header)
        return;
    // The row becomes current before the signals go out, and chosen comes before opened.
    setCurrentID(id);
    Q_EMIT chosen(id, event->modifiers());
    Q_EMIT opened(id);
}

void RowList::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu key asks for the current row and puts the menu at the middle of its frame; the
    // mouse asks for the row under the pointer. Without a row nothing is emitted.
    const bool byKey = event->reason() == QContextMenuEvent::Keyboard;
    const int row = byKey ? currentIndex().row() : targetAt(event->pos()).row;
    if (row != Target::none)
        Q_EMIT menuRequested(QString(rows()[row].id),
                             byKey ? viewport()->mapToGlobal(frameOf(row).center()) : event->globalPos());
}

void RowList::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex before = currentIndex();
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Space goes to a focused control before it can open the row. Return passes the control by and
    // opens the row.
    if (before.isValid() && event->key() == Qt::Key_Space && m_focusedControl != Target::none)
        return trigger({before.row(), m_focusedControl});
    // With nobody listening for opened, these keys fall through to QListView.
    if (before.isValid() && (isReturn || event->key() == Qt::Key_Space)
        && isSignalConnected(QMetaMethod::fromSignal(&RowList::opened)))
        return Q_EMIT opened(QString(rows()[before.row()].id));

    // The list chooses nothing by the letter.
    if (event->matches(QKeySequence::SelectAll))
        return choosesMany() ? selectAll() : event->ignore();
    // For cursor keys this calls moveCursor, so the comparison with before tells afterwards
    // whether the current item has changed.
    QListView::keyPressEvent(event);
    // A key that leaves the item current still shows it, wherever the user has scrolled since.
    if (before.isValid() && currentIndex() == before && isCursorKey(event->key()))
        scrollTo(before);
    // The focused control belonged to the row just left, so its number must not carry over to the
    // new one. Of the modifiers only Shift is passed on, whereas a mouse click passes them all.
    if (currentIndex().isValid() && currentIndex() != before) {
        m_focusedControl = Target::none;
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        Q_EMIT chosen(QString(rows()[currentIndex().row()].id), event->modifiers() & Qt::ShiftModifier);
    }
}

QModelIndex RowList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Home and End go to the outermost item, past any header. In a list without items the index is
    // invalid.
    if (action == MoveHome || action == MoveEnd)
        return model()->index(outermostItem(action == MoveEnd), 0);
    // Without a current item, as when it has just gone, the keys start from where the user is: the first
    // item there becomes current, or the one a page from it.
    const int current = currentIndex().row();
    const int from = current == Target::none ? itemWhereTheUserIs() : current;
    if (from == Target::none)
        return QListView::moveCursor(action, modifiers);
    if (action == MovePageUp || action == MovePageDown)
        return model()->index(rowAPageFrom(from, action == MovePageDown), 0);
    // Without a current item the first arrow key makes the item found current instead of stepping
    // on from it.
    return current == Target::none ? model()->index(from, 0) : QListView::moveCursor(action, modifiers);
}

// Finds the first item, headers aside, that is seen whole. There may be none, as when one tall row
// fills the viewport; moveCursor then leaves the key to QListView.
int RowList::itemWhereTheUserIs() const
{
    const auto top = [this](int row) { return visualRect(model()->index(row, 0)).top(); };
    // The rows stand in the order of their tops.
    const auto all = std::views::iota(0, int(rows().size()));
    // A binary search for the first row that starts in the viewport: with tops at -30, 10 and 50
    // it gives row 1.
    const int first =
        int(std::ranges::partition_point(all, [&](int each) { return top(each) < 0; }) - all.begin());
    for (int row = first; row < int(rows().size()) && top(row) < viewport()->height(); ++row) {
        if (rows()[row].kind != ListRow::Kind::header && isShownWhole(row))
            return row;
    }
    return Target::none;
}

int RowList::outermostItem(bool isLast) const
{
    const int count = int(rows().size());
    for (int step = 0; step < count; ++step) {
        if (const int row = isLast ? count - 1 - step : step; rows()[row].kind != ListRow::Kind::header)
            return row;
    }
    return Target::none;
}

// Works in content coordinates, so the result depends on scrolling only through the pinned
// header's share of the viewport. Several cards may share a line, so the search goes line by line
// and itemAcross picks the item in each.
int RowList::rowAPageFrom(int row, bool isGoingDown) const
{
    const auto all = std::views::iota(0, int(rows().size()));
    const auto top = [this](int each) { return rectForIndex(model()->index(each, 0)).top(); };
    // The lines in which the rows stand, by their tops.
    const auto lineStart = [&](int each) {
        // With tops 0, 40, 40 and 80, lineStart(2) is 1 and lineEnd(1) is 3, one past the line.
        return int(std::ranges::partition_point(all, [&](int other) { return top(other) < top(each); })
                   - all.begin());
    };
    const auto lineEnd = [&](int each) {
        return int(std::ranges::partition_point(all, [&](int other) { return top(other) <= top(each); })
                   - all.begin());
    };

    const QRect from = rectForIndex(model()->index(row, 0));
    const int header = pinnedHeader();
    // The part under the pinned header does not count: a viewport of 600 with a header whose
    // bottom() is 39 gives a page of 560. At least 1 keeps the search moving.
    const int page =
        std::max(1, viewport()->height() - (header == Target::none ? 0 : frameOf(header).bottom() + 1));
    const int x = from.center().x();
    // The line a page away, else on towards the row to the nearest line of items, else further.
    if (isGoingDown) {
        // The last row that starts within a page. The row itself always does, so this is never
        // before it.
        const int farthest =
            int(std::ranges::partition_point(all, [&](int each) { return top(each) <= from.top() + page; })
                - all.begin())
            - 1;
        // Back from the farthest line, past lines of headers only, and stopping before the row's
        // own line, which also keeps the number from falling below 0.
        for (int line = farthest; top(line) > from.top(); line = lineStart(line) - 1) {
            if (const int item = itemAcross(line, x); item != Target::none)
                return item;
        }
        // Reached when no item starts within the page, as below a row taller than it; the nearest
        // item further down is taken.
        for (int line = lineEnd(farthest); line < int(rows().size()); line = lineEnd(line)) {
            if (const int item = itemAcross(line, x); item != Target::none)
                return item;
        }
        // None below this line: the last item, which may stand beside the row.
        return outermostItem(true);
    }
    // The mirror image: the first row that starts no more than a page above, which is never after
    // the row itself.
    const int farthest =
        int(std::ranges::partition_point(all, [&](int each) { return top(each) < from.top() - page; })
            - all.begin());
    for (int line = farthest; top(line) < from.top(); line = lineEnd(line)) {
        if (const int item = itemAcross(line, x); item != Target::none)
            return item;
    }
    for (int line = lineStart(farthest) - 1; line >= 0; line = lineStart(line) - 1) {
        if (const int item = itemAcross(line, x); item != Target::none)
            return item;
    }
    return outermostItem(false);
}

// Row may be any row of the line, so the search first goes back to where the line starts. A line
// of headers gives Target::none.
int RowList::itemAcross(int row, int x) const
{
    const auto frame = [this](int each) { return rectForIndex(model()->index(each, 0)); };
    const int lineTop = frame(row).top();
    int start = row;
    while (start > 0 && frame(start - 1).top() == lineTop)
        --start;
    int found = Target::none;
    // With items starting at 0, 200 and 400 and x at 300, the first is taken, the second replaces
    // it and the third does not.
    for (int each = start; each < int(rows().size()) && frame(each).top() == lineTop; ++each) {
        // The one across, or else the last that begins before it, or else the first.
        if (rows()[each].kind != ListRow::Kind::header && (found == Target::none || frame(each).left() <= x))
            found = each;
    }
    return found;
}

// Tab walks through the controls of the current row before it leaves the list. Target::none stands
// for the row itself, one step before control 0: with two controls, Tab goes from the row to 0, to
// 1 and then out, and Shift+Tab goes back the same way.
bool RowList::focusNextPrevChild(bool next)
{
    if (const int row = currentIndex().row(); hasFocus() && row != Target::none) {
        const int wanted = m_focusedControl + (next ? 1 : -1);
        if (wanted >= Target::none && wanted < int(PlacedRow(rows()[row], frameOf(row)).controls().size())) {
            m_focusedControl = wanted;
            window()->setAttribute(Qt::WA_KeyboardFocusChange);
            scrollTo(currentIndex());
            viewport()->update();
            return true;
        }
    }
    // Cleared on the way out, so that coming back starts at the row itself.
    m_focusedControl = Target::none;
    return QListView::focusNextPrevChild(next);
}

RowList::Target RowList::targetAt(QPoint position) const
{
    // The pinned header lies over the rows scrolled beneath it, so it is asked before indexAt.
    const int header = pinnedHeader();
    Target target{header != Target::none && frameOf(header).contains(position) ? header
                                                                               : indexAt(position).row()};
    if (target.row == Target::none)
        return target;

    const PlacedRow placed(rows()[target.row], frameOf(target.row));
    int control = 0;
    // The number counts along controls(), the same order that nameOf, trigger and
    // focusNextPrevChild rely on.
    for (const PlacedCell& each : placed.controls()) {
        if (each.rect.contains(position))
            target.control = control;
        ++control;
    }
    return target;
}

// Names a target by row id and cell name, which still tell it apart after the rows have changed
// and its numbers mean something else. The target must have a row.
std::pair<QString, QString> RowList::nameOf(Target target) const
{
    const ListRow& row = rows()[target.row];
    if (target.control == Target::none)
        return {row.id, {}};
    return {row.id, PlacedRow(row, frameOf(target.row)).controls().at(target.control).cell->name};
}

void RowList::setHovered(Target target)
{
    if (std::exchange(m_hovered, target) != target)
        viewport()->update();
}

void RowList::trigger(Target target)
{
    // The action may well replace the rows; it lives in this copy of the row's cell.
    const PlacedRow placed(rows()[target.row], frameOf(target.row));
    // A number past the controls that the row has now does nothing.
    if (const auto controls = placed.controls(); target.control < int(controls.size()))
        controls[target.control].cell->action();
}

void RowList::beginTextSelection(int row, const QMouseEvent& press)
{
    endTextSelection();
    const PlacedRow placed(rows()[row], frameOf(row));
    const PlacedCell* const text = findFirst(placed.cells(), [&](const PlacedCell& each) {
        return each.cell->selectableStyle && each.rect.contains(press.pos());
    });
    // The overlay takes over from here: with m_pressed empty, the release chooses nothing and no
    // drag starts.
    if (text) {
        m_pressed = {};
        m_textSelection = new SelectionOverlay(*text, viewport(), press);
    }
}

void RowList::endTextSelection()
{
    if (m_textSelection)
        m_textSelection->dismiss();
}

} // namespace wexla
