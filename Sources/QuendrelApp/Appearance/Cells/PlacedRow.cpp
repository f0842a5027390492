/*
 * Turns a `ListRow` into cells with positions inside a frame, and paints what lies behind them.
 * Measuring and placing share `contentInsets`, so a frame of the measured height leaves the
 * content just the height it asked for.
 */
#include "QuendrelApp/Appearance/Cells/PlacedRow.h"

#include "Support/Collections.h"

namespace wexla {

namespace {

using Kind = ListRow::Kind;

constexpr int cardInset = PlacedRow::cardInset;

QMargins faceInsets(Kind kind)
{
    return kind == Kind::card ? QMargins() + cardInset : QMargins();
}

// A card has 5 + 10 = 15 on each side, so at a width of 210 its cells get 180.
QMargins contentInsets(Kind kind)
{
    switch (kind) {
    case Kind::card:
        return faceInsets(kind) + PlacedRow::cardPadding;
    case Kind::header:
        return {cardInset, 12, cardInset, 6};
    case Kind::row:
        break;
    }
    return {cardInset, 9, cardInset, 9};
}

} // namespace

// `m_cells` is laid out from `m_cell` and refers to cells by pointer, so `m_cell` must stay
// declared before it.
PlacedRow::PlacedRow(const ListRow& row, const QRect& frame)
    : m_kind(row.kind), m_frame(frame), m_cell(row.content()),
      m_cells(place(m_cell, frame - contentInsets(row.kind)))
{}

int PlacedRow::heightForWidth(const ListRow& row, int width)
{
    const QMargins insets = contentInsets(row.kind);
    return row.content().heightForWidth(width - insets.left() - insets.right()) + insets.top()
           + insets.bottom();
}

std::vector<PlacedCell> PlacedRow::controls() const
{
    return filtered(m_cells, isControl);
}

void PlacedRow::paintFace(QPainter& painter, bool selected, const ControlState& state) const
{
    // A header gets no face at all, not even a focus ring.
    if (m_kind == Kind::header)
        return;
    const QRect face = m_frame - faceInsets(m_kind);
    // For a plain row, selection wins over hovering, and the hairline shows only without either.
    if (m_kind == Kind::card)
        paintCard(painter, face, selected);
    else if (selected || state.hovered)
        fillRounded(painter, face, Metrics::controlRadius,
                    selected ? color(Tint::selection) : color(Tint::hover, 0.7));
    else
        painter.fillRect(QRect(face.left() + cardInset, face.bottom(), face.width() - 2 * cardInset, 1),
                         color(Tint::hairline));
    if (state.focused)
        paintFocusRing(painter, face, m_kind == Kind::card ? Metrics::cardRadius : Metrics::controlRadius);
}

} // namespace wexla
