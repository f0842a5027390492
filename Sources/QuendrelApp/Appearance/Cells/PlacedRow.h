#pragma once

#include "QuendrelApp/Appearance/Cells/ListRow.h"

namespace wexla {

/// A row of a `RowList` with its cells laid out in a frame, for as long as it is drawn or clicked.
class PlacedRow {
public:
    /// Half the distance between two cards.
    static constexpr int cardInset = 5;
    /// The narrowest face of a card, and the room between its edges and its cells.
    static constexpr int narrowestCard = 190;
    static constexpr int cardPadding = 10;
    /// The width that a card's cells have at least.
    static constexpr int narrowestCardContent = narrowestCard - 2 * cardPadding;

    PlacedRow(const ListRow& row, const QRect& frame);
    PlacedRow(const PlacedRow&) = delete;
    PlacedRow& operator=(const PlacedRow&) = delete;

    /// Of the frame that the row needs.
    static int heightForWidth(const ListRow& row, int width);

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

} // namespace wexla
