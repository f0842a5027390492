/*
 * Shows rows through Qt's list view, with sizes measured beforehand and each row's cells built
 * afresh when it is drawn. `setRows` notes where the user is, swaps the rows, lays them out at
 * once and then brings the list back to that place. Scrolling by the user gives up the place until
 * the list comes to rest, while moves inside an `OwnMove` leave it alone. The header of the
 * section at the top is painted once more over the rows, and `frameOf` tells where.
 */
#include "QuendrelApp/Appearance/Cells/RowList.h"

#include "QuendrelApp/Appearance/Cells/PlacedRow.h"
#include "QuendrelApp/Appearance/Cells/SelectionOverlay.h"
#include "Support/Collections.h"

#include <QAbstractItemDelegate>
#include <QResizeEvent>
#include <QScrollBar>

#include <ranges>

namespace wexla {

namespace {

using Kind = ListRow::Kind;

/// With the scroll bar's width on the other side, this lines the content up with a bar above the list.
constexpr int leadingMargin = 11;
/// How long the scrolling must pause before it counts as at rest.
constexpr std::chrono::milliseconds settlingPause(150);

} // namespace

class RowList::Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const Rows& rows() const { return m_rows; }

    /// Gives back the rows that were there, and what the change replaced of them.
    std::pair<Rows, RowsChange> reset(std::vector<ListRow> rows)
    {
        beginResetModel();
        // The comparison and the ids need the old and the new rows side by side, so both come
        // before the exchange, which moves the new ones in.
        const RowsChange change = RowsChange::between(m_rows.list, rows);
        RowsByID rowsByID = m_rows.rowsByID.carriedOver(change, rows);
        Rows before = std::exchange(m_rows, {.list = std::move(rows), .rowsByID = std::move(rowsByID)});
        endResetModel();
        return {std::move(before), change};
    }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(m_rows.list.size());
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // Without flags a header is not enabled, so the view does not make it the current item.
        return index.isValid() && m_rows.list[index.row()].kind != Kind::header ? Qt::ItemIsEnabled
                                                                                : Qt::NoItemFlags;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const bool wantsText = role == Qt::DisplayRole || role == Qt::AccessibleTextRole;
        return wantsText && index.isValid() ? m_rows.list[index.row()].content().accessibleText()
                                            : QVariant();
    }

private:
    Rows m_rows;
};

class RowList::Delegate : public QAbstractItemDelegate {
public:
    explicit Delegate(RowList* list) : QAbstractItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // Reads what `doItemsLayout` measured, so the sizes must match the model's rows whenever
        // the view asks.
        return m_list->m_sizes.at(index.row());
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_list->paintRow(*painter, index.row(), option.rect);
    }

private:
    RowList* m_list;
};

RowList::RowList(const QString& name, const QString& accessibleName) : m_model(new Model(this))
{
    setObjectName(name);
    setAccessibleName(accessibleName);
    setModel(m_model);
    setItemDelegate(new Delegate(this));
    setSelectionMode(NoSelection);
    setFrameShape(NoFrame);
    setFlow(LeftToRight);
    setWrapping(true);
    setVerticalScrollMode(ScrollPerPixel);
    // An idle bar draws nothing, and a width that never changes keeps the grid from jumping.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(Metrics::tableRowHeight);
    setViewportMargins(leadingMargin, 0, 0, 0);
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    m_settling.setSingleShot(true);
    m_settling.setInterval(settlingPause);
    connect(&m_settling, &QTimer::timeout, this, &RowList::settleAtRest);
    // A wheel step just before must not move the list under the pointer.
    connect(verticalScrollBar(), &QScrollBar::sliderPressed, &m_settling, &QTimer::stop);
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, &RowList::settleAtRest);
}

const std::vector<ListRow>& RowList::rows() const
{
    return m_model->rows().list;
}

void RowList::setRows(std::vector<ListRow> newRows)
{
    const OwnMove move(*this);
    // Kept as an id because the reset clears the current index, and the row may stand elsewhere
    // afterwards.
    const std::optional<QString> current =
        currentIndex().isValid() ? std::optional(rows()[currentIndex().row()].id) : std::nullopt;
    // A press counts only if the same row is still there when it ends.
    const auto pressed = std::size_t(m_pressed.row);
    // Compares ids at the same position: if a row comes in above the pressed one, the press is
    // dropped although that row is still in the list.
    if (m_pressed.row != Target::none
        && (pressed >= newRows.size() || newRows[pressed].id != rows()[pressed].id))
        m_pressed = {};

    // This and the room below read the old layout, so they must run before the reset. Scrolled to
    // 900 in a viewport of 400, contents 1260 tall leave 40 of room below the end.
    takePlaceAsShown();
    const int roomShownBelowEnd =
        std::max(0, verticalScrollBar()->value() + viewport()->height() - contentsSize().height());
    auto [before, change] = m_model->reset(std::move(newRows));
    // Filled in ascending order, on which the binary searches in `pinnedHeader` and `frameOf`
    // depend.
    m_headers.clear();
    for (int row = 0; row < int(rows().size()); ++row) {
        if (rows()[row].kind == Kind::header)
            m_headers.push_back(row);
    }
    // The reset only schedules a layout. It has to be done now, as restoring the place needs the
    // new positions.
    executeDelayedItemsLayout();

    // The row stays current where it now stands, which is no move to it.
    const QModelIndex kept = current ? indexOf(*current) : QModelIndex();
    // With auto scroll on, the view would scroll to its new current item, so it is off for this
    // one call.
    const bool wasScrollingToCurrent = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(kept, QItemSelectionModel::NoUpdate);
    setAutoScroll(wasScrollingToCurrent);
    if (!kept.isValid())
        m_focusedControl = Target::none;

    // The request is spent by this change, whether or not a row came back, and `before` is read
    // here because the next step moves it away.
    const int returned =
        std::exchange(m_showsWhatComesBack, false) ? firstReturned(before, change) : Target::none;
    keepRowsOfPlace(std::move(before), change);
    restorePlace(returned, roomShownBelowEnd);
}

void RowList::setSelectedIDs(const QSet<QString>& ids)
{
    m_selectedIDs = ids;
    viewport()->update();
}

void RowList::setCurrentID(const QString& id)
{
    // Naming the row that is already current keeps the focus on its control. An unknown id gives
    // an invalid index, which leaves the list without a current row.
    if (const QModelIndex index = indexOf(id); index != currentIndex()) {
        m_focusedControl = Target::none;
        setCurrentIndex(index);
    }
}

QRect RowList::rowRect(const QString& id) const
{
    return visualRect(indexOf(id));
}

QRect RowList::controlRect(const QString& id, const QString& controlName) const
{
    const QModelIndex index = indexOf(id);
    if (!index.isValid())
        return {};
    // Laid out just as when painted, so a control in the pinned header is found where it is seen.
    // Only the rectangle is handed out, as the cells end with this call.
    const PlacedRow placed(rows()[index.row()], frameOf(index.row()));
    const PlacedCell* const found =
        findFirst(placed.cells(), [&](const PlacedCell& each) { return each.cell->name == controlName; });
    return found ? found->rect : QRect();
}

void RowList::fitToSheet(int maximumHeight)
{
    setMaximumHeight(maximumHeight);
    setViewportMargins({});
}

QSize RowList::sizeHint() const
{
    // This is Qt's default for a widget without a maximum height. Once a limit of 400 is set,
    // contents of 300 ask for 302 and contents of 900 for 400.
    if (maximumHeight() == QWIDGETSIZE_MAX)
        return QListView::sizeHint();
    return {QListView::sizeHint().width(), std::min(maximumHeight(), contentsSize().height() + 2)};
}

void RowList::doItemsLayout()
{
    endTextSelection();
    // The view wraps an item that would touch its last pixel.
    m_sizes.measure(rows(), std::max(1, viewport()->width() - 2));
    // The base class asks the delegate for the rows' sizes here, so the measuring has to come
    // first.
    QListView::doItemsLayout();
    updateGeometry();
}

void RowList::updateGeometries()
{
    const OwnMove move(*this);
    QListView::updateGeometries();
    // The base class sets the range anew each time, so the extra room does not add up. A list that
    // fits without scrolling gets none and stays unscrollable.
    if (QScrollBar& bar = *verticalScrollBar(); bar.maximum() > bar.minimum())
        bar.setMaximum(bar.maximum() + roomBelowEnd());
}

void RowList::resizeEvent(QResizeEvent* event)
{
    {
        const OwnMove move(*this);
        QListView::resizeEvent(event);
        // Rows are measured by width, so a change of height alone needs no new layout.
        if (event->size().width() != event->oldSize().width())
            doItemsLayout();
    }
    restorePlace();
}

void RowList::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (const int header = pinnedHeader(); header != Target::none) {
        QPainter painter(viewport());
        // Covers the rows that have scrolled beneath the header, which would otherwise show
        // through it.
        painter.fillRect(frameOf(header), color(Tint::canvas));
        paintRow(painter, header, frameOf(header));
    }
}

void RowList::scrollContentsBy(int dx, int dy)
{
    endTextSelection();
    m_hovered = {};
    QListView::scrollContentsBy(dx, dy);
    // The pinned header does not move along with the rows, so shifting the pixels already drawn is
    // not enough.
    viewport()->update();
    // A count and not a flag, because these moves nest: `resizeEvent` holds one while the layout
    // it starts runs `updateGeometries`, which adds another.
    if (m_ownMoves > 0)
        return;
    // The user scrolls: their place is wherever the list comes to rest.
    m_place.reset();
    // Scrolling down moves the contents up, which is a negative `dy`.
    if (dy != 0)
        m_wasScrollingDown = dy < 0;
    // Once the scrolling has come to rest: a trackpad sends many small steps, and each must not move on
    // by a row. A dragged slider settles when it is let go.
    if (!verticalScrollBar()->isSliderDown())
        m_settling.start();
}

QModelIndex RowList::indexOf(const QString& id) const
{
    const std::optional<int> found = m_model->rows().rowsByID.find(id);
    return found ? m_model->index(*found) : QModelIndex();
}

// The last header whose own place lies above the viewport's top edge: with tops at -120, -10 and
// 240 it is the second. A header exactly at 0 stands where it belongs and needs no pinning.
int RowList::pinnedHeader() const
{
    const auto below = std::ranges::partition_point(
        m_headers, [&](int row) { return visualRect(m_model->index(row)).top() < 0; });
    return below == m_headers.begin() ? Target::none : *(below - 1);
}

QRect RowList::frameOf(int row) const
{
    QRect frame = visualRect(m_model->index(row));
    if (row == pinnedHeader()) {
        // With a header 32 tall and the next one at 20, the top moves to 20 - 32 = -12. With the
        // next one at 50 it stays at 0.
        const auto next = std::ranges::upper_bound(m_headers, row);
        // The next header pushes this one out.
        frame.moveTop(next == m_headers.end()
                          ? 0
                          : std::min(0, visualRect(m_model->index(*next)).top() - frame.height()));
    }
    return frame;
}

void RowList::paintRow(QPainter& painter, int row, const QRect& frame) const
{
    const ListRow& item = rows()[row];
    const bool hasKeyboard = ControlState::of(*this).focused && row == currentIndex().row();
    const auto stateOf = [&](int control) {
        const Target target{row, control};
        // A pressed control looks pressed only while the pointer is still on it.
        return ControlState{.hovered = m_hovered == target,
                            .pressed = m_pressed == target && m_hovered == target,
                            .focused = hasKeyboard && m_focusedControl == control};
    };

    const PainterScope scope(painter, isEnabled());
    ControlState face = stateOf(Target::none);
    // The face is highlighted wherever in the row the pointer is, also over a control.
    face.hovered = m_hovered.row == row;
    const PlacedRow placed(item, frame);
    placed.paintFace(painter, m_selectedIDs.contains(item.id), face);

    int control = 0;
    for (const PlacedCell& each : placed.cells()) {
        // Counts only cells that are controls, in the order of `PlacedRow::controls`, so that the
        // numbers match those in a `Target`. In a row of text, button, disabled button and check
        // box, the button is 0 and the check box 1.
        const ControlState state =
            PlacedRow::isControl(each) ? stateOf(control++) : ControlState{.enabled = each.cell->enabled};
        // The overlay shows this cell's text itself, so painting the cell too would draw the text
        // twice. The two are matched by their rectangle.
        const bool isOverlaid =
            m_textSelection && m_textSelection->isVisible() && m_textSelection->geometry() == each.rect;
        if (each.cell->paint && !isOverlaid)
            each.cell->paint(painter, each.rect, state);
    }
}

} // namespace wexla
