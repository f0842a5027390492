/*
 * Reduces the scanned plug-ins to the product rows of the updates screen, then filters, counts and
 * groups them. Selection happens first on row sets, which hold a flag per inventory position and
 * are combined with set operators. sortedProducts() gathers the flagged positions into products
 * and makeRow() flattens a product into an UpdateRow; the pending and the set-aside lists both
 * take this path. The later steps work on those rows alone and return new collections.
 */
#include "QuendrelApp/Updates/UpdateRows.h"

#include "PluginScanCore/Inventory/VendorCatalog.h"
#include "Support/Collation.h"
#include "Support/Collections.h"
#include "Support/Text.h"
#include "WexlaLocalizationKit/Localized.h"

namespace wexla {
namespace {

/// The groups stand in the order in which their keys are first met.
template <class Element, class KeyOf>
std::vector<std::vector<Element>> groupedBy(const std::vector<Element>& elements, KeyOf keyOf)
{
    std::vector<std::vector<Element>> groups;
    // Holds indexes and not references, because adding a group may move the others in memory. Keys
    // a, b, a give two groups: the first and third elements, then the second.
    QHash<QString, std::size_t> positions;
    for (const Element& element : elements) {
        const QString key = std::invoke(keyOf, element);
        if (!positions.contains(key)) {
            // The size is read before the group is added, so it equals the index that the new
            // group is about to get.
            positions.insert(key, groups.size());
            groups.emplace_back();
        }
        groups[positions.value(key)].push_back(element);
    }
    return groups;
}

/// The plug-ins of each product among the rows, with the products in the order of the screen.
std::vector<PluginRows> sortedProducts(const Inventory& inventory, const RowSet& rows)
{
    const RowIndex& index = inventory.index();
    // Maps a product's number to its place in the products vector, with -1 for a product not met
    // yet.
    std::vector<int> productAt(index.productCount(), -1);
    std::vector<PluginRows> products;
    for (int position = 0; position < rows.size(); ++position) {
        if (!rows[position])
            continue;
        // Taken by reference, so that the assignment below is remembered for the product's next
        // plug-in.
        int& product = productAt[index.productNumber(position)];
        if (product < 0) {
            product = int(products.size());
            products.emplace_back();
        }
        // Positions are walked upwards, so a product's plug-ins stay in inventory order and
        // front() is the earliest flagged one. A product is created just before its first plug-in
        // is added, hence it is never empty.
        products[product].push_back(inventory.rows()[position]);
    }

    // The vendor is compared first, and the name decides between equal vendors. Both are
    // lowercased and composed, so differences in case do not part a vendor's products. A missing
    // vendor counts as empty text.
    const auto vendorAndName = [](const PluginRows& product) {
        const Plugin& first = product.front()->plugin;
        return std::array{Text::composed(Text::lowercased(first.manufacturer.value_or(""))),
                          Text::composed(Text::lowercased(first.name))};
    };
    sortByKey(products, vendorAndName, [](const auto& a, const auto& b) {
        return std::ranges::lexicographical_compare(a, b, Text::lessComposed);
    });
    return products;
}

std::vector<PluginFormat> formatsOf(const PluginRows& product)
{
    constexpr auto formats = allCases<PluginFormat>();
    // Walks the formats in their declared order, not the plug-ins. Plug-ins with formats B, A, B
    // thus give A, B, without repeats.
    return filtered(std::vector(formats.begin(), formats.end()), [&](PluginFormat format) {
        return std::ranges::any_of(product,
                                   [&](const PluginRowPtr& row) { return row->plugin.format == format; });
    });
}

UpdateRow makeRow(const Library& library, const PluginRows& product)
{
    const PluginRow& first = *product.front();
    const UpdateInfo update = library.updates.value(first.id);
    return {
        .id = first.productKey,
        .name = first.plugin.name,
        .vendor = first.plugin.manufacturer,
        .installedVersion = update.installedVersion,
        .latestVersion = update.latestVersion,
        .isPaidUpgrade = update.isPaidUpgrade,
        .source = update.source,
        .formats = formatsOf(product),
        .firstPluginID = first.id,
    };
}

bool hasFormat(const UpdateRow& row, std::optional<PluginFormat> format)
{
    return !format || contains(row.formats, *format);
}

RowSet visiblePending(const MarkedRows& marked)
{
    // Shared by pendingUpdates() and computeRows(), so what "Update All" covers and what the rows
    // show start from the same set.
    return marked.pendingUpdate() & marked.visible();
}

QString vendorKey(const UpdateRow& row)
{
    // The canonical name is taken first, so that different scanned spellings with one canonical
    // name end in the same key and group.
    return VendorCatalog::normalize(VendorCatalog::canonicalName(row.vendor));
}

} // namespace

QString SuppressedRow::reasonText() const
{
    QStringList reasons;
    if (snoozed)
        reasons << localized("Snoozed");
    if (marked)
        reasons << localized("Marked up to date by you");
    return reasons.join(" · ");
}

PluginRows pendingUpdates(const Library& library, const MarkedRows& marked)
{
    const RowSet pending = visiblePending(marked);
    PluginRows rows;
    for (int position = 0; position < pending.size(); ++position) {
        if (pending[position])
            rows.push_back(library.inventory.rows()[position]);
    }
    return rows;
}

std::vector<UpdateRow> computeRows(const Library& library, const MarkedRows& marked)
{
    return mapped<std::vector<UpdateRow>>(
        sortedProducts(library.inventory, visiblePending(marked)),
        [&](const PluginRows& product) { return makeRow(library, product); });
}

std::vector<SuppressedRow> computeSuppressedRows(const Library& library, const MarkedRows& marked)
{
    // Offered but no longer pending means set aside. If positions 0, 1 and 2 are offered, 1 is
    // pending, and 0 and 1 are visible, just 0 remains.
    const RowSet setAside = marked.offeredUpdate() & ~marked.pendingUpdate() & marked.visible();
    return mapped<std::vector<SuppressedRow>>(
        sortedProducts(library.inventory, setAside), [&](const PluginRows& product) {
            // The product holds its set-aside plug-ins alone, so the formats shown are theirs, and
            // both flags are read from the first of them.
            const PluginRow& first = *product.front();
            return SuppressedRow{makeRow(library, product), library.isSnoozed(first),
                                 library.isManuallyUpToDate(first)};
        });
}

std::vector<UpdateRow> withFormat(const std::vector<UpdateRow>& rows, std::optional<PluginFormat> format)
{
    return filtered(rows, [&](const UpdateRow& row) { return hasFormat(row, format); });
}

std::vector<SuppressedRow> withFormat(const std::vector<SuppressedRow>& rows,
                                      std::optional<PluginFormat> format)
{
    return filtered(rows, [&](const SuppressedRow& item) { return hasFormat(item.row, format); });
}

QMap<PluginFormat, qsizetype> formatCounts(const std::vector<UpdateRow>& rows)
{
    QMap<PluginFormat, qsizetype> counts;
    for (const UpdateRow& row : rows) {
        // A new key starts at 0, so formats that do not occur get no entry, and setChips() hides
        // their chips by that. A product in two formats counts under both, so the counts can add
        // up to more than the number of rows.
        for (const PluginFormat format : row.formats)
            ++counts[format];
    }
    return counts;
}

std::vector<UpdateVendorGroup> groupedByVendor(const std::vector<UpdateRow>& rows)
{
    std::vector<UpdateVendorGroup> groups;
    for (const std::vector<UpdateRow>& group : groupedBy(rows, vendorKey))
        groups.push_back(
            {vendorKey(group.front()), VendorCatalog::canonicalName(group.front().vendor), group});
    // The incoming rows are ordered by the scanned vendor, which may differ from the canonical
    // name shown. Sorting moves whole groups and leaves the rows inside them in order.
    sortByKey(groups, &UpdateVendorGroup::vendor, Collation::less);
    return groups;
}

QString suppressedSummary(const std::vector<SuppressedRow>& rows)
{
    // A row with both flags is counted twice. One snoozed row, one marked row and one with both
    // read as 2 snoozed and 2 marked.
    return localized("%lld snoozed · %lld marked up to date",
                     std::ranges::count_if(rows, &SuppressedRow::snoozed),
                     std::ranges::count_if(rows, &SuppressedRow::marked));
}

} // namespace wexla
