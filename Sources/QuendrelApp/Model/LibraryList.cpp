#include "QuendrelApp/Model/LibraryList.h"

#include "Support/Collections.h"

#include <algorithm>

namespace wexla {
namespace {

RowSet selectedRows(const Library& library, const MarkedRows& marked, const Filter& filter, Date now)
{
    const RowIndex& index = library.inventory.index();
    switch (filter.kind()) {
    case Filter::starred:
        return marked.starred();
    case Filter::namedList:
        return marked.ofList(filter.listID());
    case Filter::updateAvailable:
        return marked.pendingUpdate();
    case Filter::installedLongAgo:
        return index.installedBefore(LibraryList::longAgo(now));
    default:
        return index.ofFixedFilter(filter);
    }
}

PluginRows rowsAt(const Inventory& inventory, const Inventory::Order& order)
{
    PluginRows rows;
    rows.reserve(order.size());
    for (const int position : order)
        rows.push_back(inventory.rows()[position]);
    return rows;
}

/// The rows are those at the positions of `order`. In a large library the index's tables do not fit the
/// processor's cache, so each is read once for each row, and once for each group.
std::vector<VendorGroup> group(const Inventory& inventory, const Inventory::Order& order,
                               const PluginRows& rows)
{
    const RowIndex& index = inventory.index();
    // The groups stand in the order in which their vendors are met, until they are sorted by the name
    // of each one's first row. Each is made at its size, as a list of many vendors has many small groups.
    std::vector<int> groupOfVendor(index.vendorCount(), -1);
    std::vector<int> groupOfRow;
    groupOfRow.reserve(order.size());
    struct Met {
        int vendor;
        std::size_t firstRow;
        qsizetype size = 0;
    };
    std::vector<Met> met;
    for (std::size_t row = 0; row < order.size(); ++row) {
        const int vendor = index.vendorNumber(order[row]);
        int& group = groupOfVendor[vendor];
        if (group < 0) {
            group = int(met.size());
            met.push_back({vendor, row});
        }
        ++met[group].size;
        groupOfRow.push_back(group);
    }

    std::vector<VendorGroup> groups;
    groups.reserve(met.size());
    // Groups of one rank keep the order in which they are met.
    std::vector<std::pair<int, std::size_t>> sorted;
    sorted.reserve(met.size());
    for (const Met& each : met) {
        sorted.emplace_back(index.vendorNameRank(order[each.firstRow]), groups.size());
        const RowIndex::Vendor& vendor = index.vendor(each.vendor);
        groups.push_back({vendor.key, vendor.sharedName.value_or(rows[each.firstRow]->vendorName), {}});
        groups.back().plugins.reserve(each.size);
    }
    for (std::size_t row = 0; row < rows.size(); ++row)
        groups[groupOfRow[row]].plugins.push_back(rows[row]);

    std::ranges::sort(sorted);
    return mapped<std::vector<VendorGroup>>(sorted,
                                            [&](const auto& each) { return std::move(groups[each.second]); });
}

} // namespace

LibraryList LibraryList::make(const Library& library, const MarkedRows& marked, const ListQuery& query,
                              Date now)
{
    const Inventory& inventory = library.inventory;
    const RowSet listed =
        selectedRows(library, marked, query.filter, now) & inventory.index().matching(query.search);
    const RowSet& pinned = marked.pinned();
    const RowSet& visible = marked.visible();

    Inventory::Order exported = inventory.order(query.sortKey, query.ascending, listed);
    std::ranges::stable_partition(exported, [&](int position) { return pinned[position]; });
    const Inventory::Order displayed = filtered(exported, [&](int position) { return visible[position]; });

    PluginRows displayedRows = rowsAt(inventory, displayed);
    std::vector<VendorGroup> groups = group(inventory, displayed, displayedRows);
    // Most often nothing listed is hidden, and the rows are those just read.
    PluginRows exportedRows =
        exported.size() == displayed.size() ? displayedRows : rowsAt(inventory, exported);
    return {std::move(displayedRows), std::move(groups), std::move(exportedRows)};
}

qsizetype LibraryList::visibleCount(const Library& library, const MarkedRows& marked, const Filter& filter,
                                    Date now)
{
    return (selectedRows(library, marked, filter, now) & marked.visible()).count(true);
}

Date LibraryList::longAgo(Date now)
{
    return Date::fromDateTime(now.dateTime().addYears(-2));
}

} // namespace wexla
