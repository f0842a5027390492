#pragma once

#include "QuendrelApp/Appearance/Cells/ListRow.h"

#include <QHash>

#include <optional>
#include <vector>

namespace wexla {

/// What a change of a list's rows replaced: the run between what the lists have in common at their start
/// and at their end.
struct RowsChange {
    std::size_t at = 0;
    std::size_t removed = 0;
    std::size_t inserted = 0;

    static RowsChange between(const std::vector<ListRow>& before, const std::vector<ListRow>& after);
};

/// Where each id stands among the rows of a list. Most changes of a long list leave the ids as they were
/// or insert or remove one run of rows, so the table is carried over such a change at the cost of the
/// run, and made anew only now and then. A copy shares the table, and neither changes afterwards.
class RowsByID {
public:
    RowsByID() = default;
    explicit RowsByID(const std::vector<ListRow>& rows);

    /// The table for `rows`, which replace by `change` the rows that this one is for.
    RowsByID carriedOver(const RowsChange& change, const std::vector<ListRow>& rows) const;

    std::optional<int> find(const QString& id) const;
    bool contains(const QString& id) const { return find(id).has_value(); }

private:
    /// A run of rows that stood from `at` on and were replaced by the `inserted`, by their place in the run.
    struct Run {
        int at = 0;
        int removed = 0;
        QHash<QString, int> inserted;
    };

    /// The rows as the table was made for them.
    QHash<QString, int> m_made;
    /// The changes since then, oldest first.
    std::vector<Run> m_runs;
};

} // namespace wexla
