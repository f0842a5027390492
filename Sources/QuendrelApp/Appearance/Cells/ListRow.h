#pragma once

#include "QuendrelApp/Appearance/Cells/Cell.h"

namespace wexla {

/// One entry of a `RowList`.
struct ListRow {
    enum class Kind {
        /// As wide as the list, above a hairline.
        row,
        /// Neighbouring cards form a grid with as many columns as fit.
        card,
        /// Cannot be chosen, and stays at the top while its section scrolls.
        header,
    };

    /// Unique in the list, and the same from one `setRows` to the next.
    QString id;
    /// Called whenever the row is drawn or measured, so what it refers to must outlive the row.
    std::function<Cell()> content;
    Kind kind = Kind::row;
    /// Rows with the same class are equally tall, so only the first is measured: give long lists one.
    std::optional<int> heightClass;
    /// For a row without a class: while this and the list's width stay the same, it is measured only once.
    std::optional<std::size_t> revision;
};

} // namespace wexla
