/*
 * Turns scanned plug-ins into rows with their derived facts, and sorts them once for each sort
 * key. Construction analyses every plug-in first, then sets the rows and their indexes, then
 * sorts, and each step reads what the one before left behind. Orders are lists of positions into
 * the rows, so asking for a sorted, filtered view only walks a finished order. Removing plug-ins
 * makes a new inventory and renumbers those orders instead of sorting again.
 */
#include "QuendrelApp/Model/Inventory.h"

#include "PluginScanCore/Inventory/Atmos.h"
#include "PluginScanCore/Inventory/ScanResult.h"
#include "PluginScanCore/Inventory/VendorDisplayNames.h"
#include "PluginScanCore/Updates/VersionCompare.h"
#include "Support/Collation.h"
#include "Support/Collections.h"

#include <numeric>

namespace wexla {
namespace {

QSet<QString> duplicatePaths(const std::vector<Plugin>& plugins)
{
    ScanResult result;
    result.plugins = plugins;
    QSet<QString> paths;
    for (const DuplicateGroup& group : result.duplicates())
        paths.unite({group.paths.begin(), group.paths.end()});
    return paths;
}

// Sorts positions and leaves the rows where they are; the order passed in decides how ties fall.
template <class KeyOf, class Less = std::less<>>
Inventory::Order sorted(Inventory::Order order, const PluginRows& rows, KeyOf keyOf, Less less = {})
{
    sortByKey(
        order, [&](int position) { return keyOf(*rows[position]); }, less);
    return order;
}

} // namespace

Inventory::Inventory(const std::vector<Plugin>& plugins) : m_displayVendor(VendorDisplayNames::map(plugins))
{
    // All plug-ins are analysed before setRows runs, since it needs the complete set of candidate
    // keys. The vendor names that analyse reads are ready by then, set in the initialiser.
    setRows(
        mapped<std::vector<PluginRow>>(plugins, [this](const Plugin& plugin) { return analyse(plugin); }));
    sortRows();
}

Inventory Inventory::without(const QSet<QString>& paths) const
{
    if (idsAt(paths).isEmpty())
        return *this;

    std::vector<PluginRow> keptRows;
    // Maps each old position to its new one, or to nothing if the row goes. Removing B from A, B,
    // C, D gives 0, none, 1, 2, so the order 3, 1, 0, 2 becomes 2, 0, 1.
    std::vector<std::optional<int>> newPositions;
    for (const PluginRowPtr& row : m_rows) {
        const bool stays = !paths.contains(row->plugin.path);
        newPositions.push_back(stays ? std::optional<int>(keptRows.size()) : std::nullopt);
        if (stays)
            keptRows.push_back(*row);
    }

    Inventory rest = *this;
    rest.setRows(std::move(keptRows));
    for (Order& order : rest.m_ascendingOrders) {
        // Erasing must come before renumbering, as both look positions up by their old numbers.
        std::erase_if(order, [&](int position) { return !newPositions[position]; });
        for (int& position : order)
            position = *newPositions[position];
    }
    return rest;
}

PluginRowPtr Inventory::row(const QString& id) const
{
    // An unknown id gives a null row, which callers must expect.
    const std::optional<int> position = m_index.position(id);
    return position ? m_rows[*position] : nullptr;
}

QSet<QString> Inventory::idsAt(const QSet<QString>& paths) const
{
    const auto isAtPath = [&](const PluginRowPtr& row) { return paths.contains(row->plugin.path); };
    return mapped<QSet<QString>>(filtered(m_rows, isAtPath), &PluginRow::id);
}

Inventory::Order Inventory::order(SortKey key, bool ascending, const RowSet& rows) const
{
    const Order& all = m_ascendingOrders[static_cast<std::size_t>(key)];
    Order order;
    // The set is indexed by position, as the orders are, so its count of set entries is the length
    // of the result.
    order.reserve(rows.count(true));
    const auto take = [&](auto first, auto last) {
        std::copy_if(first, last, std::back_inserter(order), [&](int position) { return rows[position]; });
    };
    if (ascending) {
        take(all.begin(), all.end());
        return order;
    }
    // Descending order is the ascending one reversed, except that unknown sizes stay at the end.
    // Sizes 5, 9 and unknown come out as 9, 5, unknown. For other keys everything turns round, and
    // the second take below adds nothing.
    const auto turnsAround = [&](int position) {
        return key != SortKey::size || m_plugins[position].sizeBytes.has_value();
    };
    const auto unknownSizes = std::ranges::partition_point(all, turnsAround);
    take(std::make_reverse_iterator(unknownSizes), all.rend());
    take(unknownSizes, all.end());
    return order;
}

PluginRow Inventory::analyse(const Plugin& plugin)
{
    PluginRow row = keyedRow(plugin);
    row.isImmersive = !atmosCategories(plugin).empty();
    row.archClass = plugin.archClass();
    row.vendorName = displayName(m_displayVendor, plugin.manufacturer);

    if (row.isImmersive)
        m_immersiveIDs.insert(row.id);
    // One protected plug-in in a format other than AAX makes its whole product a candidate.
    // setRows then flags every row with that key, AAX included.
    if (plugin.isProtected && plugin.format != PluginFormat::aax)
        m_candidateKeys.insert(row.productKey);
    return row;
}

void Inventory::setRows(std::vector<PluginRow> rows)
{
    // Copied out before the rows are moved into the shared storage.
    m_plugins = mapped<std::vector<Plugin>>(rows, &PluginRow::plugin);
    m_rows.clear();
    m_productKeyIndex.clear();
    m_duplicateKeys.clear();

    // The rows share one count of references, so copying a list of them touches none.
    const auto storage = std::make_shared<std::vector<PluginRow>>(std::move(rows));
    // Worked out afresh for the rows at hand, since a removal can leave a former duplicate on its
    // own.
    const QSet<QString> duplicates = duplicatePaths(m_plugins);
    for (PluginRow& row : *storage) {
        row.isILokCandidate = m_candidateKeys.contains(row.productKey);
        row.isDuplicate = duplicates.contains(row.plugin.path);
        if (row.isDuplicate)
            m_duplicateKeys.insert(row.id);
        // Points at the element while sharing ownership of the whole vector, which must therefore
        // not grow or shrink afterwards.
        m_rows.emplace_back(storage, &row);
        // The first row scanned stands for its product.
        if (!m_productKeyIndex.contains(row.productKey))
            m_productKeyIndex.insert(row.productKey, m_rows.back());
    }
    m_index = RowIndex(m_rows);
}

void Inventory::sortRows()
{
    Order asScanned(m_rows.size());
    std::iota(asScanned.begin(), asScanned.end(), 0);

    // The sorts are stable: one that starts from the order of names breaks its ties by name.
    const Order byName =
        sorted(asScanned, m_rows, [](const PluginRow& row) { return Collation::key(row.plugin.name); });
    const Order byVendor =
        sorted(byName, m_rows, [](const PluginRow& row) { return Collation::key(row.vendorName); });
    const Order byVersion = sorted(
        asScanned, m_rows, [](const PluginRow& row) { return row.plugin.version.value_or(QString()); },
        [](const QString& a, const QString& b) { return VersionCompare::isNewer(b, a); });
    const Order byFormat =
        sorted(byName, m_rows, [](const PluginRow& row) { return rawValue(row.plugin.format); });
    const Order bySize = sorted(byName, m_rows, [](const PluginRow& row) {
        // False sorts before true, so rows with a known size come first, by size, and the unknown
        // ones last. The partition in order() depends on this.
        return std::pair(!row.plugin.sizeBytes, row.plugin.sizeBytes);
    });
    const Order byArch = sorted(byName, m_rows, [](const PluginRow& row) { return rawValue(row.archClass); });

    // The sequence must match the values of SortKey, which order() uses as the index.
    m_ascendingOrders = {byName, byVendor, byVersion, byFormat, bySize, byArch};
}

} // namespace wexla
