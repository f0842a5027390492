/*
 * Works out the frame size of each row for a given list width. Cards share the width in columns
 * and other rows take all of it; heights are measured or reused, and levelLines then evens out
 * each line.
 */
#include "QuendrelApp/Appearance/Cells/RowSizes.h"

#include "QuendrelApp/Appearance/Cells/PlacedRow.h"
#include "Support/Collections.h"

#include <map>

namespace wexla {

namespace {

constexpr int narrowestCardFrame = PlacedRow::narrowestCard + 2 * PlacedRow::cardInset;
constexpr int widestCardFrame = 280 + 2 * PlacedRow::cardInset;

/// Makes the items that stand side by side as tall as the tallest of them.
void levelLines(QList<QSize>& sizes, int lineWidth)
{
    // A line takes at least one item, even one wider than lineWidth. At 600, items 200 wide go
    // three to a line.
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

void RowSizes::measure(const std::vector<ListRow>& rows, int listWidth)
{
    const int columns = std::max(1, listWidth / narrowestCardFrame);
    const int cardWidth = std::min(listWidth / columns, widestCardFrame);

    // The first row of a kind and height class is measured for all the others, within this call
    // only.
    std::map<std::pair<ListRow::Kind, int>, int> classHeights;
    m_sizes = mapped<QList<QSize>>(rows, [&](const ListRow& row) {
        const int width = row.kind == ListRow::Kind::card ? cardWidth : listWidth;
        if (!row.heightClass)
            return QSize(width, heightOf(row, width));
        const auto [entry, isNew] = classHeights.try_emplace({row.kind, *row.heightClass});
        if (isNew)
            entry->second = heightOf(row, width);
        return QSize(width, entry->second);
    });
    levelLines(m_sizes, listWidth);
}

int RowSizes::heightOf(const ListRow& row, int width)
{
    if (!row.revision)
        return PlacedRow::heightForWidth(row, width);
    // Laid out again only when the revision or the width differs; rows without a revision never
    // get here.
    Measurement& last = m_measurements[row.id];
    if (last.revision != row.revision || last.width != width)
        last = {row.revision, width, PlacedRow::heightForWidth(row, width)};
    return last.height;
}

} // namespace wexla
