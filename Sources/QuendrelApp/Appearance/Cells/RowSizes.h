#pragma once

#include "QuendrelApp/Appearance/Cells/ListRow.h"

#include <QHash>
#include <QSize>

namespace wexla {

/// The sizes of the frames in a `RowList`. Measuring a row lays out its texts, so as few as possible are.
class RowSizes {
public:
    void measure(const std::vector<ListRow>& rows, int listWidth);
    QSize at(int row) const { return m_sizes.value(row); }

private:
    struct Measurement {
        std::optional<std::size_t> revision;
        int width = 0;
        int height = 0;
    };

    int heightOf(const ListRow& row, int width);

    QList<QSize> m_sizes;
    /// By id, also of rows that a search has taken out of the list for now.
    QHash<QString, Measurement> m_measurements;
};

} // namespace wexla
