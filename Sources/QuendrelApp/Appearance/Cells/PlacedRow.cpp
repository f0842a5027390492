#include "QuendrelApp/Appearance/Cells/PlacedRow.h"

#include "Support/Collections.h"

#include <map>

namespace wexla {

namespace {

using Kind = ListRow::Kind;

constexpr int narrowestCard = 190;
constexpr int widestCard = 280;
/// Half the distance between two cards.
constexpr int cardInset = 5;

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

} // namespace

PlacedRow::PlacedRow(const ListRow& row, const QRect& frame)
    : m_kind(row.kind), m_frame(frame), m_cell(row.content()),
      m_cells(place(m_cell, frame - contentInsets(row.kind)))
{}

std::vector<PlacedCell> PlacedRow::controls() const
{
    return filtered(m_cells, isControl);
}

void PlacedRow::paintFace(QPainter& painter, bool selected, const ControlState& state) const
{
    if (m_kind == Kind::header)
        return;
    const QRect face = m_frame - faceInsets(m_kind);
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

QList<QSize> frameSizes(const std::vector<ListRow>& rows, int listWidth)
{
    const int columns = std::max(1, listWidth / (narrowestCard + 2 * cardInset));
    const int cardWidth = std::min(listWidth / columns, widestCard + 2 * cardInset);

    std::map<std::pair<Kind, int>, int> classHeights;
    auto sizes = mapped<QList<QSize>>(rows, [&](const ListRow& row) {
        const int width = row.kind == Kind::card ? cardWidth : listWidth;
        if (!row.heightClass)
            return QSize(width, heightOf(row, width));
        const auto [entry, isNew] = classHeights.try_emplace({row.kind, *row.heightClass});
        if (isNew)
            entry->second = heightOf(row, width);
        return QSize(width, entry->second);
    });
    levelLines(sizes, listWidth);
    return sizes;
}

} // namespace wexla
