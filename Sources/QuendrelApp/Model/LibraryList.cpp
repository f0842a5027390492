#include "QuendrelApp/Model/LibraryList.h"

#include "Support/Collections.h"
#include "Support/Text.h"

namespace wexla {
namespace {

/// A filter, made ready to be asked about many rows.
class Selection {
public:
    Selection(const Library& library, const Filter& filter, Date now) : m_library(library), m_filter(filter)
    {
        if (filter.kind() == Filter::installedLongAgo)
            m_longAgo = Date::fromDateTime(now.dateTime().addYears(-2));
        if (const auto list = library.namedList(filter.listID()))
            m_listMembers = {list->productKeys.begin(), list->productKeys.end()};
    }

    bool contains(const PluginRow& row) const
    {
        switch (m_filter.kind()) {
        case Filter::all:
            return true;
        case Filter::starred:
            return m_library.starred.contains(row.productKey);
        case Filter::format:
            return row.plugin.format == m_filter.pluginFormat();
        case Filter::intelOnly:
            return row.archClass == ArchClass::intelOnly;
        case Filter::iLok:
            return row.isILokCandidate;
        case Filter::duplicates:
            return row.isDuplicate;
        case Filter::updateAvailable:
            return m_library.hasPendingUpdate(row);
        case Filter::immersive:
            return row.isImmersive;
        case Filter::demosTrials:
            return row.plugin.isDemo;
        case Filter::installedLongAgo:
            return row.plugin.installedAt && *row.plugin.installedAt < m_longAgo;
        case Filter::namedList:
            return m_listMembers.contains(row.productKey);
        default:
            return false;
        }
    }

private:
    const Library& m_library;
    const Filter& m_filter;
    Date m_longAgo;
    QSet<QString> m_listMembers;
};

struct Placement {
    bool isListed = false;
    bool isHidden = false;
    bool isPinned = false;
};

/// One for each row. They are asked in the order in which they lie in memory, not in that of the list.
std::vector<Placement> placements(const Library& library, const ListQuery& query, Date now)
{
    const Selection selection(library, query.filter, now);
    const QString needle = searchForm(Text::trimmedSpaces(query.search));
    const auto isFound = [&](const PluginRow& row) {
        return needle.isEmpty() || row.searchName.contains(needle) || row.searchVendor.contains(needle);
    };

    return mapped<std::vector<Placement>>(library.inventory.rows(), [&](const PluginRowPtr& row) {
        if (!selection.contains(*row) || !isFound(*row))
            return Placement{};
        return Placement{true, library.isHidden(*row), library.pinned.contains(row->productKey)};
    });
}

std::vector<VendorGroup> group(const PluginRows& rows)
{
    std::vector<VendorGroup> groups;
    QHash<QString, std::size_t> positions;
    for (const PluginRowPtr& row : rows) {
        const std::size_t position = positions.value(row->vendorKey, groups.size());
        if (position == groups.size()) {
            positions.insert(row->vendorKey, position);
            groups.push_back({row->vendorKey, row->vendorName, {}});
        }
        groups[position].plugins.push_back(row);
    }
    sortByKey(
        groups, [](const VendorGroup& each) { return Text::lowercased(each.vendor); }, Text::less);
    return groups;
}

} // namespace

LibraryList LibraryList::make(const Library& library, const ListQuery& query, Date now)
{
    const std::vector<Placement> placed = placements(library, query, now);
    Inventory::Order order = library.inventory.order(query.sortKey, query.ascending);
    std::erase_if(order, [&](int position) { return !placed[position].isListed; });
    std::ranges::stable_partition(order, [&](int position) { return placed[position].isPinned; });

    LibraryList list;
    list.exportRows.reserve(order.size());
    list.displayedRows.reserve(order.size());
    for (const int position : order) {
        const PluginRowPtr& row = library.inventory.rows()[position];
        list.exportRows.push_back(row);
        if (!placed[position].isHidden)
            list.displayedRows.push_back(row);
    }
    list.vendorGroups = group(list.displayedRows);
    return list;
}

qsizetype LibraryList::visibleCount(const Library& library, const Filter& filter, Date now)
{
    const Selection selection(library, filter, now);
    return std::ranges::count_if(library.inventory.rows(), [&](const PluginRowPtr& row) {
        return selection.contains(*row) && !library.isHidden(*row);
    });
}

qsizetype LibraryList::starredCount(const Library& library)
{
    QSet<QString> withVisiblePlugin;
    for (const PluginRowPtr& row : library.inventory.rows()) {
        if (library.starred.contains(row->productKey) && !library.isHidden(*row))
            withVisiblePlugin.insert(row->productKey);
    }
    return std::ranges::count_if(library.starred, [&](const QString& key) {
        return withVisiblePlugin.contains(key) || !library.inventory.productKeyIndex().contains(key);
    });
}

} // namespace wexla
