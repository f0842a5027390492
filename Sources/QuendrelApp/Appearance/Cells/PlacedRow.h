#pragma once

#include "QuendrelApp/Appearance/Cells/RowList.h"

namespace wexla {

/// A row of a `RowList` with its cells laid out in a frame, for as long as it is drawn or clicked.
class PlacedRow {
public:
    PlacedRow(const ListRow& row, const QRect& frame);
    PlacedRow(const PlacedRow&) = delete;
    PlacedRow& operator=(const PlacedRow&) = delete;

    const std::vector<PlacedCell>& cells() const { return m_cells; }
    /// In the order in which Tab reaches them.
    std::vector<PlacedCell> controls() const;
    static bool isControl(const PlacedCell& each) { return each.cell->action && each.cell->enabled; }

    /// What lies behind the cells: a card, a highlight or a hairline.
    void paintFace(QPainter& painter, bool selected, const ControlState& state) const;

private:
    ListRow::Kind m_kind;
    QRect m_frame;
    Cell m_cell;
    std::vector<PlacedCell> m_cells;
};

/// The size of each row's frame, in a list that has this width for them.
QList<QSize> frameSizes(const std::vector<ListRow>& rows, int listWidth);

} // namespace wexla
