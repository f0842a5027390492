/*
 * Builds the cells that rows are made of: values that carry a width, a height for a given width, a
 * paint function and a text, and an action where they can be clicked. Leaf functions such as
 * `text` and `custom` fill these in, while `row`, `column` and `flow` combine finished cells.
 * Building a cell draws nothing: the stored functions run later, when a row is measured or
 * painted, so they capture what they need by value.
 */
#include "QuendrelApp/Appearance/Cells/Cells.h"

#include "QuendrelApp/Appearance/Theme/Symbols.h"
#include "Support/Collections.h"
#include "Support/Formatting.h"

namespace wexla::Cells {

namespace {

// Sums up its children for whoever lays it out: with a spacing of 6, cells 40 and 60 wide make a
// row of 40 + 6 + 60 = 106, but a column of 60. One child that grows or shrinks makes the whole
// container do so.
Cell container(Cell::Axis axis, std::vector<Cell> cells, int spacing)
{
    // Must come before the loop: a cell that is nothing would otherwise take up a gap, and the
    // first cell left could not be told by its address.
    std::erase_if(cells, [](const Cell& cell) { return cell.isNothing(); });
    Cell result{.axis = axis, .spacing = spacing};
    for (const Cell& cell : cells) {
        const int gap = &cell == &cells.front() ? 0 : spacing;
        result.width = axis == Cell::Axis::horizontal ? result.width + gap + cell.width
                                                      : std::max(result.width, cell.width);
        result.grows |= cell.grows;
        result.shrinks |= cell.shrinks;
    }
    // Only now may the cells be moved, as the loop above still reads them.
    result.children = std::move(cells);
    return result;
}

Cell capsule(Cell content, Tint fill, double opacity)
{
    return std::move(content)
        .padded({7, 2, 6, 2})
        .behind([fill, opacity](QPainter& painter, const QRect& rect, const ControlState&) {
            fillCapsule(painter, rect, color(fill, opacity));
        });
}

// Fills lines greedily from left to right. With a width of 100 and a spacing of 4, cells 40, 50
// and 30 wide give two lines: 44 + 50 = 94 still fits, but 98 + 30 = 128 does not.
Cell brokenIntoLines(const std::vector<Cell>& cells, int spacing, int width)
{
    std::vector<std::vector<Cell>> lines;
    int used = 0;
    for (const Cell& cell : cells) {
        // A cell wider than the whole width still gets a line, which it then has to itself, so no
        // cell is lost and no line stays empty.
        if (lines.empty() || used + cell.width > width) {
            lines.emplace_back();
            used = 0;
        }
        lines.back().push_back(cell);
        used += cell.width + spacing;
    }
    const auto asRow = [&](const std::vector<Cell>& line) { return row(line, {.spacing = spacing}); };
    return column(mapped<std::vector<Cell>>(lines, asRow), spacing);
}

} // namespace

Cell row(std::vector<Cell> cells, const Options& options)
{
    Cell result = container(Cell::Axis::horizontal, std::move(cells), options.spacing);
    result.alignment = options.alignment;
    return result;
}

Cell column(std::vector<Cell> cells, int spacing)
{
    return container(Cell::Axis::vertical, std::move(cells), spacing);
}

Cell flow(std::vector<Cell> cells, int spacing)
{
    // Laid out as one row first, which drops cells that are nothing and gives the width and text
    // of the unwrapped line.
    const Cell line = row(std::move(cells), {.spacing = spacing});
    // The lines are broken anew for each width asked about. Height and paint both go through here,
    // so they agree as long as the cell is painted at the width it was measured for.
    const auto lines = [cells = line.children, spacing](int width) {
        return brokenIntoLines(cells, spacing, width);
    };
    return {
        .width = line.width,
        .shrinks = true,
        .height = [lines](int width) { return lines(width).heightForWidth(width); },
        .paint = [lines](QPainter& painter, const QRect& rect,
                         const ControlState&) { paintCell(painter, rect, lines(rect.width())); },
        .text = line.accessibleText(),
    };
}

Cell stretch()
{
    // Has an empty paint function, which a caller must test for before calling, as
    // `RowList::paintRow` does.
    return custom({0, 0}, {}).growing();
}

// The argument is built before the condition is looked at, so the condition does not guard it: a
// cell that reads an optional value must check that value itself.
Cell when(bool condition, Cell cell)
{
    return condition ? std::move(cell) : Cell();
}

Cell text(const std::optional<QString>& text, const TextStyle& style)
{
    if (!text || text->isEmpty())
        return {};
    return {
        .width = textWidth(*text, style),
        .shrinks = true,
        .height = [text = *text, style](int width) { return textHeight(text, style, width); },
        .paint = [text = *text, style](QPainter& painter, const QRect& rect,
                                       const ControlState&) { paintText(painter, rect, text, style); },
        .text = *text,
    };
}

// Takes its height and accessible text from `text`, and replaces width and paint together, since
// digits painted at one width and measured at another would not fit their cell.
Cell figures(const QString& number, const TextStyle& style)
{
    Cell cell = text(number, style);
    if (cell.isNothing())
        return cell;
    cell.width = figuresWidth(number, style);
    cell.paint = [number, style](QPainter& painter, const QRect& rect, const ControlState&) {
        paintFigures(painter, rect, number, style);
    };
    return cell;
}

Cell selectableText(const QString& content, const TextStyle& style)
{
    Cell cell = text(content, style).growing();
    cell.selectableStyle = style;
    return cell;
}

Cell symbol(const QString& name, Tint tint, int side)
{
    return custom({side, side}, [name, tint](QPainter& painter, const QRect& rect, const ControlState&) {
        paintSymbol(painter, rect, name, tint);
    });
}

Cell labelled(const QString& symbolName, const QString& title, const TextStyle& style)
{
    // The symbol is a square one pixel larger than the font, so 13 by 13 beside a font of 12
    // pixels.
    return row({symbol(symbolName, style.tint, textFont(style.role).pixelSize() + 1), text(title, style)},
               {.spacing = 5});
}

Cell custom(QSize size, Cell::Paint paint)
{
    return {
        .width = size.width(), .height = [size](int) { return size.height(); }, .paint = std::move(paint)};
}

Cell button(const ButtonSpec& spec, Action action)
{
    Cell cell =
        custom(buttonSize(spec), [spec](QPainter& painter, const QRect& rect, const ControlState& state) {
            paintButton(painter, rect, spec, state);
        });
    // A button that shows only a symbol has no title, so its help stands in as the text.
    cell.text = spec.title.isEmpty() ? spec.help : spec.title;
    cell.help = spec.help;
    cell.action = std::move(action);
    cell.name = spec.name;
    cell.enabled = spec.enabled;
    return cell;
}

Cell checkBox(const QString& name, bool checked, Action toggle, bool enabled)
{
    // The state is captured when the cell is built, so a click alone does not change the box: the
    // owner's `toggle` has to lead to a cell built with the new value.
    Cell cell = custom({16, 16}, [checked](QPainter& painter, const QRect& rect, const ControlState& state) {
        paintCheckBox(painter, rect, checked ? Qt::Checked : Qt::Unchecked, state);
    });
    cell.text = checked ? "☑" : "☐";
    cell.action = std::move(toggle);
    cell.name = name;
    cell.enabled = enabled;
    return cell;
}

Cell badge(const QString& title, Tint tint)
{
    constexpr int widest = 220;
    Cell cell = capsule(text(title, {TextRole::caption2Strong, tint}), tint, 0.13);
    // The limit holds for the capsule with its padding: one 300 wide is cut to 220, one 80 wide
    // stays as it is. The width is read before the cell is moved from.
    const int width = std::min(cell.width, widest);
    return std::move(cell).withWidth(width);
}

Cell count(qsizetype number)
{
    return badge(Formatting::number(number), Tint::secondary);
}

Cell meter(double fraction, Tint tint)
{
    const auto paint = [filled = std::clamp(fraction, 0.0, 1.0), tint](QPainter& painter, const QRect& rect,
                                                                       const ControlState&) {
        fillCapsule(painter, rect, color(Tint::primary, 0.08));
        // The filled part is at least as wide as it is tall, so that it keeps round ends: in a bar
        // of 200 by 6, a fraction of 0.01 gives 6 and not 2, while 0.5 gives 100. Zero draws no
        // fill, so it differs from a very small value.
        if (filled > 0)
            fillCapsule(painter,
                        QRectF(rect.topLeft(),
                               QSizeF(std::max<double>(rect.height(), rect.width() * filled), rect.height())),
                        color(tint));
    };
    return custom({40, 6}, paint).growing();
}

} // namespace wexla::Cells
