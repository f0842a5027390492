#include "QuendrelApp/Appearance/Cells/RowsByID.h"

#include <algorithm>

namespace wexla {

namespace {

/// Each run carried makes every lookup look at it too, so after these many the table is made anew.
constexpr std::size_t maximumRuns = 32;

} // namespace

RowsByID::RowsByID(const std::vector<ListRow>& rows)
{
    m_made.reserve(qsizetype(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row)
        m_made.insert(rows[std::size_t(row)].id, row);
}

RowsChange RowsChange::between(const std::vector<ListRow>& before, const std::vector<ListRow>& after)
{
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head].id == after[head].id)
        ++head;
    std::size_t tail = 0;
    while (head + tail < shorter && before[before.size() - 1 - tail].id == after[after.size() - 1 - tail].id)
        ++tail;
    return {.at = head, .removed = before.size() - head - tail, .inserted = after.size() - head - tail};
}

RowsByID RowsByID::carriedOver(const RowsChange& change, const std::vector<ListRow>& rows) const
{
    if (change.inserted == 0 && change.removed == 0)
        return *this;
    // A run of a good part of the list costs about as much as the whole table.
    if (rows.empty() || m_runs.size() == maximumRuns || change.inserted > rows.size() / 4)
        return RowsByID(rows);

    Run run{.at = int(change.at), .removed = int(change.removed), .inserted = {}};
    run.inserted.reserve(qsizetype(change.inserted));
    for (std::size_t row = 0; row < change.inserted; ++row)
        run.inserted.insert(rows[change.at + row].id, int(row));
    RowsByID carried = *this;
    carried.m_runs.push_back(std::move(run));
    return carried;
}

std::optional<int> RowsByID::find(const QString& id) const
{
    // From the newest run that brought the row in, or else from the rows that the table was made for, on
    // through the runs that came after.
    std::optional<int> position;
    std::size_t next = m_runs.size();
    while (!position && next > 0) {
        const Run& run = m_runs[--next];
        if (const auto found = run.inserted.constFind(id); found != run.inserted.cend())
            position = run.at + *found;
    }
    if (position) {
        ++next;
    } else if (const auto found = m_made.constFind(id); found != m_made.cend()) {
        position = *found;
    } else {
        return std::nullopt;
    }

    for (; next < m_runs.size(); ++next) {
        const Run& run = m_runs[next];
        if (*position < run.at)
            continue;
        if (*position < run.at + run.removed)
            return std::nullopt;
        *position += int(run.inserted.size()) - run.removed;
    }
    return position;
}

} // namespace wexla
