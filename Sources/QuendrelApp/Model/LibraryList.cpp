#include "QuendrelApp/Model/LibraryList.h"

#include "Support/Collections.h"
#include "Support/Text.h"

namespace wexla {
namespace {

RowSet visibleRows(const Library& library)
{
    const RowIndex& index = library.inventory.index();
    return ~(index.ofProducts(library.hiddenProducts) | index.ofVendors(library.hiddenVendors));
}

RowSet withPendingUpdate(const Library& library)
{
    const RowIndex& index = library.inventory.index();
    RowSet rows = index.none();
    for (const auto& [id, update] : library.updates.asKeyValueRange()) {
        if (update.status != UpdateStatus::updateAvailable)
            continue;
        if (const std::optional<int> position = index.position(id))
            rows.setBit(*position, library.isPending(update, *library.inventory.rows()[*position]));
    }
    return rows;
}

RowSet selectedRows(const Library& library, const Filter& filter, Date now)
{
    const RowIndex& index = library.inventory.index();
    switch (filter.kind()) {
    case Filter::starred:
        return index.ofProducts(library.starred);
    case Filter::namedList:
        return index.ofProducts(library.namedList(filter.listID()).value_or(NamedList()).productKeys);
    case Filter::updateAvailable:
        return withPendingUpdate(library);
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
    std::vector<Inventory::Order> members(index.vendorCount());
    std::vector<int> vendorsAsMet;
    for (const int position : order) {
        const int vendor = index.vendorNumber(position);
        if (members[vendor].empty())
            vendorsAsMet.push_back(vendor);
        members[vendor].push_back(position);
    }

    auto groups = mapped<std::vector<VendorGroup>>(vendorsAsMet, [&](int vendor) {
        const PluginRow& first = *inventory.rows()[members[vendor].front()];
        return VendorGroup{first.vendorKey, first.vendorName, rowsAt(inventory, members[vendor])};
    });
    sortByKey(
        groups, [](const VendorGroup& each) { return Text::lowercased(each.vendor); }, Text::less);
    return groups;
}

} // namespace

LibraryList LibraryList::make(const Library& library, const ListQuery& query, Date now)
{
    const Inventory& inventory = library.inventory;
    const RowSet listed = selectedRows(library, query.filter, now) & inventory.index().matching(query.search);
    const RowSet pinned = inventory.index().ofProducts(library.pinned);
    const RowSet visible = visibleRows(library);

    Inventory::Order exported = inventory.order(query.sortKey, query.ascending);
    std::erase_if(exported, [&](int position) { return !listed[position]; });
    std::ranges::stable_partition(exported, [&](int position) { return pinned[position]; });
    const Inventory::Order displayed = filtered(exported, [&](int position) { return visible[position]; });

    return {rowsAt(inventory, displayed), group(inventory, displayed), rowsAt(inventory, exported)};
}

qsizetype LibraryList::visibleCount(const Library& library, const Filter& filter, Date now)
{
    return (selectedRows(library, filter, now) & visibleRows(library)).count(true);
}

Date LibraryList::longAgo(Date now)
{
    return Date::fromDateTime(now.dateTime().addYears(-2));
}

qsizetype LibraryList::starredCount(const Library& library)
{
    const RowSet visible = visibleRows(library);
    return std::ranges::count_if(library.starred, [&](const QString& key) {
        const QList<int> positions = library.inventory.index().positionsOfProduct(key);
        return positions.isEmpty() || std::ranges::any_of(positions, [&](int each) { return visible[each]; });
    });
}

} // namespace wexla
