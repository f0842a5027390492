#include "QuendrelApp/Appearance/Cells/RowList.h"

#include "QuendrelApp/Appearance/Cells/PlacedRow.h"
#include "QuendrelApp/Appearance/Cells/SelectionOverlay.h"
#include "Support/Collections.h"

#include <QAbstractItemDelegate>
#include <QResizeEvent>
#include <QScrollBar>

#include <limits>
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
    connect(&m_settling, &QTimer::timeout, this, [this] { settleUnderPinnedHeader(m_wasScrollingDown); });
    // A wheel step just before must not move the list under the pointer.
    connect(verticalScrollBar(), &QScrollBar::sliderPressed, &m_settling, &QTimer::stop);
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this,
            [this] { settleUnderPinnedHeader(m_wasScrollingDown); });
}

const std::vector<ListRow>& RowList::rows() const
{
    return m_model->rows();
}

void RowList::setRows(std::vector<ListRow> newRows)
{
    const Seen before = seen();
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
    settleAfterChange(before);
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
    // The view wraps an item that would touch its last pixel.
    m_sizes.measure(rows(), std::max(1, viewport()->width() - 2));
    QListView::doItemsLayout();
    updateGeometry();
}

void RowList::resizeEvent(QResizeEvent* event)
{
    const Seen before = seen();
    QListView::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        doItemsLayout();
    settleAfterChange(before);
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
    m_hovered = {};
    QListView::scrollContentsBy(dx, dy);
    viewport()->update();
    if (dy != 0)
        m_wasScrollingDown = dy < 0;
    // Once the scrolling has come to rest: a trackpad sends many small steps, and each must not move on
    // by a row. A dragged slider settles when it is let go.
    if (!verticalScrollBar()->isSliderDown())
        m_settling.start();
}

void RowList::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QListView::scrollTo(index, hint);
    const int header = pinnedHeader();
    if (!index.isValid() || header == Target::none || index.row() == header)
        return;
    const int covered = frameOf(header).bottom() + 1 - visualRect(index).top();
    if (covered > 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - covered);
}

std::optional<int> RowList::wayOutFromUnderPinnedHeader(int position, bool isGoingDown) const
{
    // Frames in the content, so that a position can be weighed without scrolling there.
    const auto frame = [&](int row) { return rectForIndex(m_model->index(row)); };
    const auto next =
        std::ranges::partition_point(m_headers, [&](int row) { return frame(row).top() < position; });
    if (next == m_headers.begin())
        return std::nullopt;
    const int header = *(next - 1);
    const int sectionEnd = next == m_headers.end() ? int(rows().size()) : *next;
    // The next header pushes this one out, and once it is out of sight it covers nothing.
    const int edge = std::min(position + frame(header).height(),
                              next == m_headers.end() ? std::numeric_limits<int>::max() : frame(*next).top());
    if (edge <= position)
        return std::nullopt;

    for (int row = header + 1; row < sectionEnd && frame(row).top() < edge; ++row) {
        if (const QRect under = frame(row); under.bottom() >= edge)
            return isGoingDown ? position + under.bottom() + 1 - edge : position - (edge - under.top());
    }
    const int last = sectionEnd - 1;
    if (last > header && frame(last).bottom() >= edge)
        return std::nullopt;
    // Over nothing of its own: on to the next header, or back until its last line shows whole below it.
    if (isGoingDown)
        return next == m_headers.end() ? verticalScrollBar()->maximum() : frame(*next).top();
    return last > header ? frame(last).top() - frame(header).height() : frame(header).top();
}

void RowList::settleUnderPinnedHeader(bool isGoingDown)
{
    // The pinned header takes its own room at the top: below it a row is seen whole or not at all, and
    // something of its own section is seen. At the end of the list the end stays in view instead, with
    // the last row whole.
    QScrollBar& bar = *verticalScrollBar();
    int position = bar.value();
    while (position > bar.minimum() && position < bar.maximum()) {
        const std::optional<int> further = wayOutFromUnderPinnedHeader(position, isGoingDown);
        if (!further)
            break;
        position = *further;
    }
    bar.setValue(position);
    // Its own move is no scrolling to settle after.
    m_settling.stop();
}

RowList::Seen RowList::seen() const
{
    const int header = pinnedHeader();
    const int edge = header == Target::none ? 0 : frameOf(header).bottom() + 1;
    // The rows stand in the order of their tops.
    const auto all = std::views::iota(0, int(rows().size()));
    const int first = int(std::ranges::partition_point(
                              all, [&](int row) { return visualRect(m_model->index(row)).top() < edge; })
                          - all.begin());
    // Of the cards side by side in that line, the one that stood for the place before goes on doing so,
    // as a window dragged narrower and wider again would otherwise walk the place from card to card.
    const QModelIndex placed = indexOf(m_placeID);
    const bool isStillPlaced = placed.isValid() && placed.row() > first
                               && visualRect(placed).top() == visualRect(m_model->index(first)).top();
    const QScrollBar& bar = *verticalScrollBar();
    Seen seen{.isAtTop = bar.value() == bar.minimum(),
              .isScrolling = m_settling.isActive() || bar.isSliderDown()};
    for (const int row : {isStillPlaced ? placed.row() : first, first - 1}) {
        if (row >= 0 && row < int(rows().size()))
            seen.marks.push_back({rows()[row].id, visualRect(m_model->index(row)).top()});
    }
    return seen;
}

void RowList::settleAfterChange(const Seen& before)
{
    // A user who is scrolling or holds the slider has the settle that follows, the way they go.
    if (before.isScrolling)
        return;
    // The user's place is the row they saw first: it stands where it stood, however the rows above it
    // changed or wrapped anew. If it has gone, the row before it keeps its place, so that those after it
    // move up into the gap. A list at its top stays at its top, to show what came in above.
    const auto kept =
        before.isAtTop ? before.marks.end() : std::ranges::find_if(before.marks, [&](const Mark& mark) {
            return indexOf(mark.id).isValid();
        });
    if (kept != before.marks.end()) {
        QScrollBar& bar = *verticalScrollBar();
        bar.setValue(bar.value() + visualRect(indexOf(kept->id)).top() - kept->top);
        m_placeID = kept->id;
    }
    // Then on, never back: the row stays whole below the pinned header, and whatever the change left
    // partly under the header goes out of sight, so that no row seen whole is lost at the bottom.
    settleUnderPinnedHeader(true);
}

QModelIndex RowList::indexOf(const QString& id) const
{
    return m_model->index(int(std::ranges::find(rows(), id, &ListRow::id) - rows().begin()));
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
    const PlacedRow placed(item, frame);
    placed.paintFace(painter, m_selectedIDs.contains(item.id), face);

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
