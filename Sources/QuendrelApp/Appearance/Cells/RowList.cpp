#include "QuendrelApp/Appearance/Cells/RowList.h"

#include "QuendrelApp/Appearance/Cells/CellView.h"
#include "QuendrelApp/Appearance/Cells/SelectionOverlay.h"
#include "Support/Collections.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QScrollBar>

#include <map>

namespace wexla {

namespace {

using Kind = ListRow::Kind;

constexpr int narrowestCard = 190;
constexpr int widestCard = 280;
/// Half the distance between two cards.
constexpr int cardInset = 5;
/// With the scroll bar's width on the other side, this lines the content up with a bar above the list.
constexpr int leadingMargin = 11;

QMargins faceInsets(Kind kind)
{
    return kind == Kind::card ? QMargins() + cardInset : QMargins();
}

QMargins contentInsets(Kind kind)
{
    switch (kind) {
    case Kind::card:
        return faceInsets(kind) + 10;
    case Kind::header:
        return {cardInset, 12, cardInset, 6};
    case Kind::row:
        break;
    }
    return {cardInset, 9, cardInset, 9};
}

int heightOf(const ListRow& row, int width)
{
    const QMargins insets = contentInsets(row.kind);
    return row.content().heightForWidth(width - insets.left() - insets.right()) + insets.top()
           + insets.bottom();
}

/// Makes the items that stand side by side as tall as the tallest of them.
void levelLines(QList<QSize>& sizes, int lineWidth)
{
    for (auto first = sizes.begin(); first != sizes.end();) {
        auto end = first + 1;
        for (int used = first->width(); end != sizes.end() && used + end->width() <= lineWidth; ++end)
            used += end->width();
        const int tallest = std::ranges::max_element(first, end, {}, &QSize::height)->height();
        for (; first != end; ++first)
            first->setHeight(tallest);
    }
}

/// A row's cell, laid out in its frame.
class PlacedRow {
public:
    PlacedRow(const ListRow& row, const QRect& frame)
        : m_cell(row.content()), m_cells(place(m_cell, frame - contentInsets(row.kind)))
    {}
    PlacedRow(const PlacedRow&) = delete;
    PlacedRow& operator=(const PlacedRow&) = delete;

    const std::vector<PlacedCell>& cells() const { return m_cells; }
    std::vector<PlacedCell> controls() const { return filtered(m_cells, isControl); }

    static bool isControl(const PlacedCell& each) { return each.cell->action && each.cell->enabled; }

private:
    Cell m_cell;
    std::vector<PlacedCell> m_cells;
};

void paintFace(QPainter& painter, const QRect& face, Kind kind, bool selected, const ControlState& state)
{
    if (kind == Kind::header)
        return;
    if (kind == Kind::card)
        paintCard(painter, face, selected);
    else if (selected || state.hovered)
        fillRounded(painter, face, Metrics::controlRadius,
                    selected ? color(Tint::selection) : color(Tint::hover, 0.7));
    else
        painter.fillRect(QRect(face.left() + cardInset, face.bottom(), face.width() - 2 * cardInset, 1),
                         color(Tint::hairline));
    if (state.focused)
        paintFocusRing(painter, face, kind == Kind::card ? Metrics::cardRadius : Metrics::controlRadius);
}

} // namespace

class RowList::Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const std::vector<ListRow>& rows() const { return m_rows; }

    void reset(std::vector<ListRow> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() && m_rows[index.row()].kind != Kind::header ? Qt::ItemIsEnabled
                                                                           : Qt::NoItemFlags;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const bool wantsText = role == Qt::DisplayRole || role == Qt::AccessibleTextRole;
        return wantsText && index.isValid() ? m_rows[index.row()].content().accessibleText() : QVariant();
    }

private:
    std::vector<ListRow> m_rows;
};

class RowList::Delegate : public QAbstractItemDelegate {
public:
    explicit Delegate(RowList* list) : QAbstractItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return m_list->m_sizes.value(index.row());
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
}

const std::vector<ListRow>& RowList::rows() const
{
    return m_model->rows();
}

void RowList::setRows(std::vector<ListRow> newRows)
{
    const std::optional<QString> current =
        currentIndex().isValid() ? std::optional(rows()[currentIndex().row()].id) : std::nullopt;
    const int position = verticalScrollBar()->value();
    // A press counts only if the same row is still there when it ends.
    const auto pressed = std::size_t(m_pressed.row);
    if (m_pressed.row != Target::none
        && (pressed >= newRows.size() || newRows[pressed].id != rows()[pressed].id))
        m_pressed = {};

    m_model->reset(std::move(newRows));
    m_headers.clear();
    for (int row = 0; row < int(rows().size()); ++row) {
        if (rows()[row].kind == Kind::header)
            m_headers.push_back(row);
    }
    executeDelayedItemsLayout();

    const QModelIndex kept = current ? indexOf(*current) : QModelIndex();
    selectionModel()->setCurrentIndex(kept, QItemSelectionModel::NoUpdate);
    if (!kept.isValid())
        m_focusedControl = Target::none;
    verticalScrollBar()->setValue(position);
}

void RowList::setSelectedIDs(const QSet<QString>& ids)
{
    m_selectedIDs = ids;
    viewport()->update();
}

void RowList::setCurrentID(const QString& id)
{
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
    if (maximumHeight() == QWIDGETSIZE_MAX)
        return QListView::sizeHint();
    return {QListView::sizeHint().width(), std::min(maximumHeight(), contentsSize().height() + 2)};
}

void RowList::doItemsLayout()
{
    endTextSelection();
    measureRows();
    QListView::doItemsLayout();
    updateGeometry();
}

void RowList::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        doItemsLayout();
}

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

void RowList::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (const int header = pinnedHeader(); header != Target::none) {
        QPainter painter(viewport());
        painter.fillRect(frameOf(header), color(Tint::canvas));
        paintRow(painter, header, frameOf(header));
    }
}

void RowList::scrollContentsBy(int dx, int dy)
{
    endTextSelection();
    QListView::scrollContentsBy(dx, dy);
    viewport()->update();
}

void RowList::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton ? targetAt(event->pos()) : Target();
    m_pressPosition = event->pos();
    m_focusedControl = Target::none;
    window()->setAttribute(Qt::WA_KeyboardFocusChange, false);
    viewport()->update();
    if (m_pressed.row != Target::none && event->spontaneous())
        beginTextSelection(m_pressed.row, *event);
}

void RowList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click may have removed its row, and moved another's button under the pointer.
    if (const int row = targetAt(event->pos()).row; row != Target::none && rows()[row].id == m_clickedID)
        mousePressEvent(event);
}

void RowList::mouseMoveEvent(QMouseEvent* event)
{
    setHovered(targetAt(event->pos()));
    const bool holdsRow = m_pressed.row != Target::none && m_pressed.control == Target::none
                          && rows()[m_pressed.row].kind != Kind::header;
    const bool hasMoved =
        (event->pos() - m_pressPosition).manhattanLength() >= QApplication::startDragDistance();
    if (holdsRow && hasMoved && isSignalConnected(QMetaMethod::fromSignal(&RowList::dragged)))
        Q_EMIT dragged(QString(rows()[std::exchange(m_pressed, {}).row].id));
}

void RowList::mouseReleaseEvent(QMouseEvent* event)
{
    const Target target = std::exchange(m_pressed, {});
    viewport()->update();
    if (target.row == Target::none || target != targetAt(event->pos()))
        return;

    const QString id = rows()[target.row].id;
    m_clickedID = id;
    if (target.control != Target::none)
        return trigger(target);
    if (rows()[target.row].kind == Kind::header)
        return;
    setCurrentID(id);
    Q_EMIT chosen(id, event->modifiers());
    Q_EMIT opened(id);
}

void RowList::contextMenuEvent(QContextMenuEvent* event)
{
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
    if (before.isValid() && event->key() == Qt::Key_Space && m_focusedControl != Target::none)
        return trigger({before.row(), m_focusedControl});
    if (before.isValid() && (isReturn || event->key() == Qt::Key_Space)
        && isSignalConnected(QMetaMethod::fromSignal(&RowList::opened)))
        return Q_EMIT opened(QString(rows()[before.row()].id));

    QListView::keyPressEvent(event);
    if (currentIndex().isValid() && currentIndex() != before) {
        m_focusedControl = Target::none;
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        Q_EMIT chosen(QString(rows()[currentIndex().row()].id), event->modifiers() & Qt::ShiftModifier);
    }
}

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
    m_focusedControl = Target::none;
    return QListView::focusNextPrevChild(next);
}

QModelIndex RowList::indexOf(const QString& id) const
{
    return m_model->index(int(std::ranges::find(rows(), id, &ListRow::id) - rows().begin()));
}

void RowList::measureRows()
{
    // The view wraps an item that would touch its last pixel.
    const int available = std::max(1, viewport()->width() - 2);
    const int columns = std::max(1, available / (narrowestCard + 2 * cardInset));
    const int cardWidth = std::min(available / columns, widestCard + 2 * cardInset);

    std::map<std::pair<Kind, int>, int> classHeights;
    m_sizes = mapped<QList<QSize>>(rows(), [&](const ListRow& row) {
        const int width = row.kind == Kind::card ? cardWidth : available;
        if (!row.heightClass)
            return QSize(width, heightOf(row, width));
        const auto [entry, isNew] = classHeights.try_emplace({row.kind, *row.heightClass});
        if (isNew)
            entry->second = heightOf(row, width);
        return QSize(width, entry->second);
    });
    levelLines(m_sizes, available);
}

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
        const auto next = std::ranges::upper_bound(m_headers, row);
        // The next header pushes this one out.
        frame.moveTop(next == m_headers.end()
                          ? 0
                          : std::min(0, visualRect(m_model->index(*next)).top() - frame.height()));
    }
    return frame;
}

RowList::Target RowList::targetAt(QPoint position) const
{
    const int header = pinnedHeader();
    Target target{header != Target::none && frameOf(header).contains(position) ? header
                                                                               : indexAt(position).row()};
    if (target.row == Target::none)
        return target;

    const PlacedRow placed(rows()[target.row], frameOf(target.row));
    int control = 0;
    for (const PlacedCell& each : placed.controls()) {
        if (each.rect.contains(position))
            target.control = control;
        ++control;
    }
    return target;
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

void RowList::paintRow(QPainter& painter, int row, const QRect& frame) const
{
    const ListRow& item = rows()[row];
    const bool hasKeyboard = ControlState::of(*this).focused && row == currentIndex().row();
    const auto stateOf = [&](int control) {
        const Target target{row, control};
        return ControlState{.hovered = m_hovered == target,
                            .pressed = m_pressed == target && m_hovered == target,
                            .focused = hasKeyboard && m_focusedControl == control};
    };

    const PainterScope scope(painter, isEnabled());
    ControlState face = stateOf(Target::none);
    face.hovered = m_hovered.row == row;
    paintFace(painter, frame - faceInsets(item.kind), item.kind, m_selectedIDs.contains(item.id), face);

    const PlacedRow placed(item, frame);
    int control = 0;
    for (const PlacedCell& each : placed.cells()) {
        const ControlState state =
            PlacedRow::isControl(each) ? stateOf(control++) : ControlState{.enabled = each.cell->enabled};
        const bool isOverlaid =
            m_textSelection && m_textSelection->isVisible() && m_textSelection->geometry() == each.rect;
        if (each.cell->paint && !isOverlaid)
            each.cell->paint(painter, each.rect, state);
    }
}

} // namespace wexla
