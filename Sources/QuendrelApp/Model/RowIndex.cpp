/*
 * Builds, in one pass over the rows, tables that answer later questions by position instead of by
 * row. Keys lead to positions, positions lead to numbers, ranks and dates, and filters lead to bit
 * sets of one bit per row. Everything is filled in the constructor and only read afterwards, so an
 * index describes exactly the rows, in the order, that it was made from.
 */
#include "QuendrelApp/Model/RowIndex.h"

#include "Support/Collections.h"
#include "Support/Text.h"

#include <tuple>

namespace wexla {
namespace {

// Rows and searches both pass through this form, so case and the way an accented letter is encoded
// make no difference to a match.
QString searchForm(const QString& text)
{
    return Text::composed(Text::lowercased(text));
}

/// Nobody can type the separator, so no search runs from the name into the vendor.
QString searchText(const PluginRowPtr& row)
{
    return searchForm(row->plugin.name + QChar::Null + row->plugin.manufacturer.value_or(QString()));
}

/// Each row's search text, one after the other in the order of the rows. Texts of their own would lie
/// all over the heap, and a search in a large library would wait on memory for each one.
std::pair<QString, std::vector<qsizetype>> searchTexts(const PluginRows& rows)
{
    std::pair<QString, std::vector<qsizetype>> texts;
    auto& [all, starts] = texts;
    starts.reserve(rows.size() + 1);
    for (const PluginRowPtr& row : rows) {
        starts.push_back(all.size());
        all += searchText(row);
    }
    // One more start than there are rows, so that the last text has an end too. Texts of 5 and 7
    // characters give 0, 5, 12, and row 1 runs from 5 up to 12.
    starts.push_back(all.size());
    all.squeeze();
    return texts;
}

// Sets the bit of each position whose value passes the test. `std::invoke` lets the test be a
// member pointer, which it applies through the row's shared pointer.
template <class Values, class Test>
RowSet where(const Values& values, Test test)
{
    RowSet rows(values.size());
    for (qsizetype position = 0; position < rows.size(); ++position)
        rows.setBit(position, std::invoke(test, values[position]));
    return rows;
}

QHash<Filter, RowSet> fixedSets(const PluginRows& rows)
{
    QHash<Filter, RowSet> sets{
        {Filter::all, RowSet(rows.size(), true)},
        {Filter::intelOnly,
         where(rows, [](const auto& row) { return row->archClass == ArchClass::intelOnly; })},
        {Filter::iLok, where(rows, &PluginRow::isILokCandidate)},
        {Filter::duplicates, where(rows, &PluginRow::isDuplicate)},
        {Filter::immersive, where(rows, &PluginRow::isImmersive)},
        {Filter::demosTrials, where(rows, [](const auto& row) { return row->plugin.isDemo; })},
    };
    // Every format gets an entry, even if no row has it.
    for (const PluginFormat format : allCases<PluginFormat>())
        sets[Filter::ofFormat(format)] =
            where(rows, [&](const auto& row) { return row->plugin.format == format; });
    return sets;
}

/// A copy that shares no memory with the original, so that those of the vendors lie together.
QString copied(const QString& text)
{
    // Plain copying of a `QString` only shares its buffer; building from pointer and length
    // allocates a new one.
    return QString(text.constData(), text.size());
}

/// Equal for names that are equal but for case, and in the order of `Text::less` for the others.
std::vector<int> vendorNameRanks(const PluginRows& rows)
{
    // Only distinct names are sorted, then each row looks its rank up.
    QHash<QString, int> ranks;
    for (const PluginRowPtr& row : rows)
        ranks.insert(row->vendorName, 0);
    auto names = mapped<std::vector<std::pair<QString, QString>>>(
        ranks.keys(), [](const QString& name) { return std::pair(Text::lowercased(name), name); });
    std::ranges::sort(names, Text::less, &std::pair<QString, QString>::first);
    int rank = 0;
    for (std::size_t at = 0; at < names.size(); ++at) {
        // The rank rises only where a name is truly greater than the one before: "Acme", "acme",
        // "Beta" get 0, 0, 1.
        if (at > 0 && Text::less(names[at - 1].first, names[at].first))
            ++rank;
        ranks[names[at].second] = rank;
    }
    return mapped<std::vector<int>>(rows,
                                    [&](const PluginRowPtr& row) { return ranks.value(row->vendorName); });
}

} // namespace

RowIndex::RowIndex(const PluginRows& rows)
    : m_fixedSets(fixedSets(rows)), m_vendorNameRanks(vendorNameRanks(rows))
{
    std::tie(m_searchTexts, m_searchTextStarts) = searchTexts(rows);
    QHash<QString, int> numbersByVendor;
    QHash<QString, int> numbersByProduct;
    for (int position = 0; position < std::ssize(rows); ++position) {
        const PluginRow& row = *rows[position];
        // If an id occurs twice, the first row keeps it.
        if (!m_positionsByID.contains(row.id))
            m_positionsByID.insert(row.id, position);
        if (!numbersByVendor.contains(row.vendorKey)) {
            // The size is read before the insertion, so the first key gets 0 and the number is
            // also the vendor's place in `m_vendors`.
            numbersByVendor.insert(row.vendorKey, numbersByVendor.size());
            m_vendors.push_back({copied(row.vendorKey), copied(row.vendorName)});
        }
        // Starts as the first row's name and is cleared at the first different spelling. An empty
        // optional equals no name, so it stays cleared.
        if (Vendor& vendor = m_vendors[numbersByVendor[row.vendorKey]]; vendor.sharedName != row.vendorName)
            vendor.sharedName.reset();
        if (!numbersByProduct.contains(row.productKey))
            numbersByProduct.insert(row.productKey, numbersByProduct.size());
        m_positionsByProduct[row.productKey].append(position);
        m_positionsByVendor[row.vendorKey].append(position);
        m_installDates.push_back(row.plugin.installedAt);
        m_vendorNumbers.push_back(numbersByVendor[row.vendorKey]);
        m_productNumbers.push_back(numbersByProduct[row.productKey]);
    }
}

std::optional<int> RowIndex::position(const QString& id) const
{
    return lookUp(m_positionsByID, id);
}

RowSet RowIndex::installedBefore(Date date) const
{
    // A row without an install date never counts, and neither does one installed at exactly
    // `date`.
    return where(m_installDates, [&](const auto& installed) { return installed && *installed < date; });
}

RowSet RowIndex::matching(const QString& search) const
{
    const QString needle = searchForm(Text::trimmedSpaces(search));
    if (needle.isEmpty())
        return ~none();
    const QStringView texts(m_searchTexts);
    RowSet rows = none();
    for (qsizetype position = 0; position < rows.size(); ++position) {
        const qsizetype start = m_searchTextStarts[position];
        // The search is confined to the row's own slice, so no match can run over into the next
        // row's text.
        rows.setBit(position, texts.sliced(start, m_searchTextStarts[position + 1] - start).contains(needle));
    }
    return rows;
}

} // namespace wexla
