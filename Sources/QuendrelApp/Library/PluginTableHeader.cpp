/*
 * Paints the column titles and the sort arrow, turns clicks into sort requests and shares out the
 * table's width among the columns. Every lookup in PluginColumns::all() uses the logical column,
 * so a column keeps its spec when the user moves it. fitColumns() follows each resize and each
 * column hidden or shown, until a drag on an edge sets m_areWidthsChosen; from then on the user's
 * widths stand.
 */
#include "QuendrelApp/Library/PluginTableHeader.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Library/PluginColumns.h"

#include <QContextMenuEvent>

namespace wexla {

using PluginColumns::nameColumn;

namespace {

constexpr int cellPadding = 6;

Cell sortArrow(bool ascending)
{
    return Cells::custom({8, 8}, [ascending](QPainter& painter, const QRect& rect, const ControlState&) {
        paintChevron(painter, QRectF(rect).center(), ascending ? Qt::UpArrow : Qt::DownArrow);
    });
}

} // namespace

PluginTableHeader::PluginTableHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), m_sortColumn(nameColumn)
{
    setObjectName("pluginTableHeader");
    setSectionsClickable(true);
    setSectionsMovable(true);
    connect(this, &QHeaderView::sectionClicked, this, &PluginTableHeader::sortBy);
}

void PluginTableHeader::setUpColumns()
{
    const QSet<QString> hidden = PluginColumns::storedHiddenColumns();
    for (int column = 0; column < count(); ++column) {
        const ColumnSpec& spec = PluginColumns::all()[column];
        resizeSection(column, spec.width);
        setSectionHidden(column, hidden.contains(spec.id));
    }
}

QRect PluginTableHeader::contentRect(int column, const QRect& section) const
{
    // Positions count from the start of the header and not from the viewport, so scrolling does
    // not shift the inset to another column. The first column in view order starts its content at
    // 10 + 6 = 16, the others at 6.
    const int leading = sectionPosition(column) == 0 ? inset : 0;
    return section.adjusted(leading + cellPadding, 0, -cellPadding, 0);
}

void PluginTableHeader::paintSection(QPainter* painter, const QRect& rect, int column) const
{
    QStyleOptionHeader option;
    option.rect = rect;
    // The last column is the one that ends where the header ends, which holds in whatever order
    // the user has put them.
    const bool isLast = sectionPosition(column) + sectionSize(column) == length();
    style()->drawControl(isLast ? QStyle::CE_HeaderEmptyArea : QStyle::CE_HeaderSection, &option, painter,
                         this);

    const ColumnSpec& spec = PluginColumns::all()[column];
    const bool isSorted = column == m_sortColumn;
    const TextStyle titleStyle{TextRole::captionStrong, isSorted ? Tint::primary : Tint::secondary};
    const Cell title = spec.headerSymbol ? Cells::symbol(spec.headerSymbol, Tint::secondary,
                                                         textFont(titleStyle.role).pixelSize())
                                         : Cells::text(localized(spec.title), titleStyle);
    paintCell(
        *painter, contentRect(column, rect),
        Cells::row({title, Cells::when(isSorted, sortArrow(m_isAscending))}, {.spacing = Metrics::tight}),
        spec.alignment());
}

QSize PluginTableHeader::sectionSizeFromContents(int column) const
{
    return {PluginColumns::all()[column].width, Metrics::controlHeight};
}

void PluginTableHeader::resizeEvent(QResizeEvent* event)
{
    QHeaderView::resizeEvent(event);
    fitColumns();
}

void PluginTableHeader::mouseMoveEvent(QMouseEvent* event)
{
    // The total length tells a dragged edge from other mouse moves: moving a section or hovering
    // leaves it as it was.
    const int lengthBefore = length();
    QHeaderView::mouseMoveEvent(event);
    if (length() == lengthBefore)
        return;

    m_areWidthsChosen = true;
    for (int column = 0; column < count(); ++column) {
        // Runs during the drag, so a column pushed below its minimum springs back at once. Hidden
        // columns are left out, as their size is zero.
        if (!isSectionHidden(column))
            resizeSection(column, std::max(sectionSize(column), PluginColumns::all()[column].minWidth));
    }
}

void PluginTableHeader::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu& menu = contextMenu(this, event->globalPos());
    for (int column = 0; column < count(); ++column) {
        const ColumnSpec& spec = PluginColumns::all()[column];
        addMenuItem(menu,
                    {.name = spec.id,
                     .title = localized(spec.title),
                     .enabled = spec.canHide(),
                     .checked = !isSectionHidden(column)},
                    [this, column] { toggleColumn(column); });
    }
}

void PluginTableHeader::sortBy(int column)
{
    const std::optional<SortKey> key = PluginColumns::all()[column].sortKey;
    if (!key)
        return;
    // Must come before m_sortColumn changes. A click on a new column starts ascending, and a click
    // on the sorted one flips it: the name column starts out ascending, so its first click asks
    // for descending.
    m_isAscending = column != m_sortColumn || !m_isAscending;
    m_sortColumn = column;
    viewport()->update();
    Q_EMIT sortRequested(*key, m_isAscending);
}

void PluginTableHeader::toggleColumn(int column)
{
    setSectionHidden(column, !isSectionHidden(column));
    // Reads the state back after the change above, so what is stored is the new state.
    PluginColumns::storeHidden(PluginColumns::all()[column].id, isSectionHidden(column));
    fitColumns();
}

void PluginTableHeader::fitColumns()
{
    if (m_areWidthsChosen || count() == 0)
        return;
    // The name takes what the other columns leave. Where that is too little for it, they give way
    // before it does, each as far as it can spare, so that nothing needs scrolling sideways.
    std::vector<int> others;
    int natural = 0;
    int spare = 0;
    for (int column = 0; column < count(); ++column) {
        if (column == nameColumn || isSectionHidden(column))
            continue;
        const ColumnSpec& spec = PluginColumns::all()[column];
        others.push_back(column);
        natural += spec.width;
        spare += spec.width - spec.minWidth;
    }
    const int nameWidth = PluginColumns::all()[nameColumn].minWidth;
    // Say the name needs 200, the others want 100 and 200 with minimums of 80 and 160, and the
    // width is 490. Then 200 + 300 - 480 leaves a shortfall of 20, out of 60 to spare. The upper
    // bound keeps the others from being asked for more than they have, the lower one from growing
    // when there is room.
    const int shortfall = std::clamp(nameWidth + natural - (width() - inset), 0, spare);
    int given = 0;
    int spareLeft = spare;
    for (const int column : others) {
        const ColumnSpec& spec = PluginColumns::all()[column];
        // Each share is taken from what is still owed and still spare, so rounding does not add
        // up: in the example the first column gives 20 * 20 / 60 = 6, and the second 14 * 40 / 40
        // = 14, which makes exactly 20. No column falls below its minimum, and the test for zero
        // avoids a division by zero once nothing is left to spare.
        const int share = spareLeft == 0 ? 0 : (shortfall - given) * (spec.width - spec.minWidth) / spareLeft;
        spareLeft -= spec.width - spec.minWidth;
        given += share;
        resizeSection(column, spec.width - share);
    }
    // Has to follow the loop, as length() must already hold the new widths of the others. In the
    // example that is 480 - 280 = 200. If even the minimums do not fit, the name keeps its own and
    // the header grows wider than the table.
    const int room = width() - inset - (length() - sectionSize(nameColumn));
    resizeSection(nameColumn, std::max(room, nameWidth));
}

} // namespace wexla
