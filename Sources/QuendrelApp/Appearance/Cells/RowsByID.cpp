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

RowsByID RowsByID::carriedOver(const std::vector<ListRow>& before, const std::vector<ListRow>& rows) const
{
    // What the lists have in common at their start and at their end leaves the one run between them.
    const std::size_t shorter = std::min(before.size(), rows.size());
    std::size_t head = 0;
    while (head < shorter && before[head].id == rows[head].id)
        ++head;
    std::size_t tail = 0;
    while (head + tail < shorter && before[before.size() - 1 - tail].id == rows[rows.size() - 1 - tail].id)
        ++tail;

    const std::size_t inserted = rows.size() - head - tail;
    const std::size_t removed = before.size() - head - tail;
    if (inserted == 0 && removed == 0)
        return *this;
    // A run of a good part of the list costs about as much as the whole table.
    if (rows.empty() || m_runs.size() == maximumRuns || inserted > rows.size() / 4)
        return RowsByID(rows);

    Run run{.at = int(head), .removed = int(removed), .inserted = {}};
    run.inserted.reserve(qsizetype(inserted));
    for (std::size_t row = 0; row < inserted; ++row)
        run.inserted.insert(rows[head + row].id, int(row));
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
