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

std::vector<VendorGroup> group(const Inventory& inventory, const Inventory::Order& order)
{
    const RowIndex& index = inventory.index();
    // The groups stand in the order in which their vendors are met, until they are sorted by the name
    // of each one's first row. Each is made at its size, as a list of many vendors has many small groups.
    std::vector<int> groupOfVendor(index.vendorCount(), -1);
    std::vector<int> firstPositions;
    std::vector<qsizetype> sizes;
    for (const int position : order) {
        int& group = groupOfVendor[index.vendorNumber(position)];
        if (group < 0) {
            group = int(firstPositions.size());
            firstPositions.push_back(position);
            sizes.push_back(0);
        }
        ++sizes[group];
    }

    std::vector<VendorGroup> groups;
    groups.reserve(firstPositions.size());
    for (std::size_t group = 0; group < firstPositions.size(); ++group) {
        const int first = firstPositions[group];
        const RowIndex::Vendor& vendor = index.vendor(index.vendorNumber(first));
        groups.push_back({vendor.key, vendor.sharedName.value_or(inventory.rows()[first]->vendorName), {}});
        groups.back().plugins.reserve(sizes[group]);
    }
    for (const int position : order)
        groups[groupOfVendor[index.vendorNumber(position)]].plugins.push_back(inventory.rows()[position]);

    // Each group's rank is read once: sorting by a projection would read the index at every comparison,
    // and a large index does not fit the cache. Groups of one rank keep the order in which they are met.
    std::vector<std::pair<int, std::size_t>> sorted;
    sorted.reserve(groups.size());
    for (std::size_t group = 0; group < groups.size(); ++group)
        sorted.emplace_back(index.vendorNameRank(firstPositions[group]), group);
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

    return {rowsAt(inventory, displayed), group(inventory, displayed), rowsAt(inventory, exported)};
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
