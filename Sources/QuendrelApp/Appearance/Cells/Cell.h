#pragma once

#include "QuendrelApp/Appearance/Controls/ButtonSpec.h"
#include "QuendrelApp/Appearance/Theme/Typography.h"

#include <vector>

namespace wexla {

/// Something to show, as a value: a text, a badge, a button, or a row or column of further cells. It
/// costs no widget, so a list can describe each row while painting it. `Cells` makes them; `CellView`,
/// `RowList` and `paintCell` show them. A default cell is nothing, and takes no room.
struct Cell {
    using Paint = std::function<void(QPainter&, const QRect&, const ControlState&)>;
    enum class Axis { horizontal, vertical };

    /// What it would like to have, margins included.
    int width = 0;
    bool grows = false;
    bool shrinks = false;

    /// Of a cell without children, for a given width.
    std::function<int(int width)> height;
    /// Runs before that of the children.
    Paint paint;

    std::vector<Cell> children;
    Axis axis = Axis::horizontal;
    int spacing = 0;
    QMargins margins;
    /// Of a row's children.
    Qt::Alignment alignment = Qt::AlignVCenter;

    /// What is read out.
    QString text;
    QString help;
    /// Only for a text that the user can select in a `RowList`.
    std::optional<TextStyle> selectableStyle;
    /// A cell with an action is a control: it can be clicked, and reached with Tab.
    Action action;
    QString name;
    bool enabled = true;

    bool isNothing() const { return !height && children.empty(); }
    int heightForWidth(int available) const;
    /// The texts of the cell and all within it.
    QString accessibleText() const;

    Cell withHelp(const QString& tooltip) &&;
    /// In place of the texts within it.
    Cell readAs(const QString& label) &&;
    /// Takes its share of the width that is left.
    Cell growing() &&;
    Cell withWidth(int fixed) &&;
    Cell padded(QMargins padding) &&;
    Cell behind(Paint background) &&;
    /// Makes any cell a control.
    Cell onClick(const QString& controlName, Action clicked) &&;
};

struct PlacedCell {
    const Cell* cell;
    QRect rect;
};

/// The cell and all within it, in painting order. It fills the rectangle and must outlive the result.
std::vector<PlacedCell> place(const Cell& cell, const QRect& rect);

/// For an item delegate: draws the cell at its own size, centred vertically.
void paintCell(QPainter& painter, const QRect& rect, const Cell& cell,
               Qt::Alignment alignment = Qt::AlignLeft);

} // namespace wexla
