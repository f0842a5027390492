/*
 * Lays out and paints trees of cells without widgets. Widths go down the tree and heights come
 * back up: `childWidths` divides a cell's width, `heightForWidth` measures the children at those
 * widths, and `placeInto` uses both to give each cell a rectangle. The builder methods consume the
 * cell they are called on; some change it in place, while others wrap it in an outer cell.
 */
#include "QuendrelApp/Appearance/Cells/Cell.h"

#include "Support/Collections.h"

#include <QStyle>

namespace wexla {

namespace {

/// Narrows the widest of the children that can shrink, so that a long name gives way before a short one.
void shrink(const Cell& row, std::vector<int>& widths, int excess)
{
    std::vector<int*> flexible;
    int room = -excess;
    for (std::size_t index = 0; index < widths.size(); ++index) {
        if (row.children[index].shrinks) {
            flexible.push_back(&widths[index]);
            room += widths[index];
        }
    }
    // Going from narrow to wide, each cell takes at most an equal share of the room left, and what
    // it does not need passes to the wider ones. Widths 50, 200 and 300 with an excess of 150
    // leave 400, and become 50, 175 and 175.
    sortByKey(flexible, [](const int* width) { return *width; });
    int remaining = int(flexible.size());
    for (int* width : flexible) {
        *width = std::min(*width, std::max(0, room) / remaining--);
        room -= *width;
    }
}

void expand(const Cell& row, std::vector<int>& widths, int spare)
{
    int remaining = int(std::ranges::count_if(row.children, &Cell::grows));
    for (std::size_t index = 0; index < widths.size(); ++index) {
        if (row.children[index].grows) {
            // Dividing the rest anew each time loses no pixel to rounding: 10 over three cells
            // gives 3, 3 and 4.
            const int share = spare / remaining--;
            widths[index] += share;
            spare -= share;
        }
    }
}

std::vector<int> childWidths(const Cell& cell, int width)
{
    const int inner = std::max(0, width - cell.margins.left() - cell.margins.right());
    if (cell.axis == Cell::Axis::vertical)
        return mapped<std::vector<int>>(cell.children, [&](const Cell& child) {
            return child.grows ? inner : std::min(child.width, inner);
        });

    auto widths = mapped<std::vector<int>>(cell.children, &Cell::width);
    // Room of 300 for children of 100 and 120 with a spacing of 8 leaves 72 to hand out; a
    // negative result is the excess to take away.
    const int spare =
        inner - std::reduce(widths.begin(), widths.end()) - cell.spacing * (int(widths.size()) - 1);
    if (spare < 0)
        shrink(cell, widths, -spare);
    else
        expand(cell, widths, spare);
    return widths;
}

void placeInto(std::vector<PlacedCell>& result, const Cell& cell, const QRect& rect)
{
    // A parent goes before its children, so it is painted beneath them, and a search from the end
    // meets the innermost cell first.
    result.push_back({&cell, rect});
    const QRect inner = rect - cell.margins;
    // Takes the full width, since `childWidths` subtracts the margins itself.
    const std::vector<int> widths = childWidths(cell, rect.width());
    QPoint next = inner.topLeft();
    for (std::size_t index = 0; index < widths.size(); ++index) {
        const Cell& child = cell.children[index];
        QRect frame(next, QSize(widths[index], child.heightForWidth(widths[index])));
        if (cell.axis == Cell::Axis::vertical) {
            next.ry() += frame.height() + cell.spacing;
        } else {
            next.rx() += frame.width() + cell.spacing;
            // `next` has already moved on, so centring this child does not shift the following
            // one.
            if (cell.alignment.testFlag(Qt::AlignVCenter))
                frame.translate(0, (inner.height() - frame.height()) / 2);
        }
        placeInto(result, child, frame);
    }
}

// The outer cell copies the width and flexibility, so a parent row treats it like the inner one.
// Wrapping nothing gives a cell that is still nothing.
Cell wrapped(Cell inner)
{
    Cell outer{.width = inner.width, .grows = inner.grows, .shrinks = inner.shrinks};
    if (!inner.isNothing())
        outer.children.push_back(std::move(inner));
    return outer;
}

} // namespace

int Cell::heightForWidth(int available) const
{
    if (children.empty())
        return height ? height(available) : 0;

    const std::vector<int> widths = childWidths(*this, available);
    // Starting at minus one spacing leaves gaps only between children: heights 20 and 30 with a
    // spacing of 4 give 54.
    int total = axis == Axis::vertical ? -spacing : 0;
    for (std::size_t index = 0; index < widths.size(); ++index) {
        const int each = children[index].heightForWidth(widths[index]);
        total = axis == Axis::vertical ? total + spacing + each : std::max(total, each);
    }
    return total + margins.top() + margins.bottom();
}

QString Cell::accessibleText() const
{
    if (!text.isEmpty())
        return text;
    QStringList parts = mapped<QStringList>(children, &Cell::accessibleText);
    // Children without a text would otherwise leave stray commas.
    parts.removeAll(QString());
    return parts.join(", ");
}

Cell Cell::withHelp(const QString& tooltip) &&
{
    help = tooltip;
    return std::move(*this);
}

Cell Cell::readAs(const QString& label) &&
{
    text = label;
    return std::move(*this);
}

Cell Cell::growing() &&
{
    grows = true;
    return std::move(*this);
}

Cell Cell::withWidth(int fixed) &&
{
    width = fixed;
    // Both flags are cleared so that a row neither widens nor narrows the cell.
    grows = shrinks = false;
    return std::move(*this);
}

Cell Cell::padded(QMargins padding) &&
{
    // The padding belongs to the outer cell. A background added afterwards covers it; one added
    // before does not.
    Cell outer = wrapped(std::move(*this));
    outer.margins = padding;
    outer.width += padding.left() + padding.right();
    return outer;
}

Cell Cell::behind(Paint background) &&
{
    Cell outer = wrapped(std::move(*this));
    outer.paint = std::move(background);
    return outer;
}

Cell Cell::onClick(const QString& controlName, Action clicked) &&
{
    Cell outer = std::move(*this).behind([](QPainter& painter, const QRect& rect, const ControlState& state) {
        if (state.focused)
            paintFocusRing(painter, rect);
    });
    outer.name = controlName;
    outer.action = std::move(clicked);
    return outer;
}

std::vector<PlacedCell> place(const Cell& cell, const QRect& rect)
{
    std::vector<PlacedCell> result;
    placeInto(result, cell, rect);
    return result;
}

void paintCell(QPainter& painter, const QRect& rect, const Cell& cell, Qt::Alignment alignment)
{
    // A growing cell fills the rectangle; any other keeps its own width unless the rectangle is
    // narrower.
    const int width = cell.grows ? rect.width() : std::min(cell.width, rect.width());
    const QRect frame = QStyle::alignedRect(Qt::LeftToRight, alignment | Qt::AlignVCenter,
                                            {width, cell.heightForWidth(width)}, rect);
    const PainterScope scope(painter);
    for (const PlacedCell& each : place(cell, frame)) {
        if (each.cell->paint)
            each.cell->paint(painter, each.rect, {.enabled = each.cell->enabled});
    }
}

} // namespace wexla
