/*
 * Classifies the plugins of a session against the installed ones, and names and sorts the
 * resulting rows. The table statusWords serves two purposes: its words are the labels, and its
 * order is the rank by which the status column sorts.
 */
#include "QuendrelApp/Insights/SessionRow.h"

#include "Support/Collation.h"
#include "Support/Collections.h"
#include "WexlaLocalizationKit/Localized.h"

namespace wexla {
namespace {

using Column = SessionRow::Column;
using SessionCompare::Status;

struct StatusWord {
    Status status;
    const char* word;
};

/// In the order of their rank.
constexpr auto statusWords = std::to_array<StatusWord>({
    {Status::missing, localizationKey("Missing")},
    {Status::needsReview, localizationKey("Needs Review")},
    {Status::installed, localizationKey("Installed")},
});

// A strict "comes before", as sorting requires: equal values give false both ways.
bool precedes(const SessionRow& a, const SessionRow& b, Column column, const QCollator& less)
{
    switch (column) {
    case Column::plugin:
        return less(a.name, b.name);
    case Column::vendor:
        return less(a.vendor, b.vendor);
    case Column::instances:
        return a.count < b.count;
    case Column::status:
        return a.statusRank() < b.statusRank();
    case Column::why:
        break;
    }
    return less(a.verdict.reason, b.verdict.reason);
}

} // namespace

// The position in statusWords: missing is 0, needs review 1, installed 2. Moving an entry changes
// the sort order.
int SessionRow::statusRank() const
{
    return int(std::ranges::find(statusWords, verdict.status, &StatusWord::status) - statusWords.begin());
}

SessionRows sessionRows(const SessionParsedSession& session, const QString& ext,
                        const SessionCompare::Index& installed)
{
    return mapped<SessionRows>(session.plugins, [&](const SessionParsedPlugin& plugin) {
        return SessionRow{
            .vendor = plugin.vendor,
            .name = plugin.name,
            .count = plugin.count,
            .verdict = SessionCompare::classify(plugin.vendor, plugin.name, plugin.bundleID, ext, installed),
        };
    });
}

// The status must have an entry in statusWords, because the search result is dereferenced at once.
// A new status needs one there too.
QString statusWord(Status status)
{
    return std::ranges::find(statusWords, status, &StatusWord::status)->word;
}

// A column occurs at most once, and the latest choice goes to the end, where it has the most
// weight in sort.
void SessionSortOrder::prefer(Column column, Qt::SortOrder direction)
{
    std::erase_if(m_criteria, [column](const Criterion& criterion) { return criterion.column == column; });
    m_criteria.push_back({column, direction});
}

void SessionSortOrder::sort(SessionRows& rows) const
{
    // As a file manager orders names: "Ozone 9" before "Ozone 10".
    QCollator collator(displayLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);

    // Each pass is stable, so the last criterion decides and earlier ones settle its ties.
    // Choosing plugin and then status lists the missing ones first, by name among themselves.
    // Descending swaps the arguments instead of negating the result, so that equal rows still
    // compare as equal.
    for (const Criterion& criterion : m_criteria) {
        std::ranges::stable_sort(rows, [&](const SessionRow& a, const SessionRow& b) {
            return criterion.direction == Qt::AscendingOrder ? precedes(a, b, criterion.column, collator)
                                                             : precedes(b, a, criterion.column, collator);
        });
    }
}

} // namespace wexla
