#pragma once

#include "QuendrelApp/Model/Filter.h"
#include "QuendrelApp/Model/Library.h"

namespace wexla {

/// One vendor's section of the list.
struct VendorGroup {
    /// The vendor key.
    QString id;
    QString vendor;
    /// In the order of the list.
    PluginRows plugins;

    bool operator==(const VendorGroup&) const = default;
};

struct ListQuery {
    Filter filter;
    /// Looked for in the name and in the vendor as the bundle spells it.
    QString search;
    SortKey sortKey = SortKey::name;
    bool ascending = true;
};

/// What the library window shows for a query.
struct LibraryList {
    /// Pinned products come first.
    PluginRows displayedRows;
    /// In order of vendor name.
    std::vector<VendorGroup> vendorGroups;
    /// With the hidden plug-ins in their places.
    PluginRows exportRows;

    static LibraryList make(const Library& library, const MarkedRows& marked, const ListQuery& query,
                            Date now);

    /// How many rows the filter would show without a search.
    static qsizetype visibleCount(const Library& library, const MarkedRows& marked, const Filter& filter,
                                  Date now);

    /// What was installed before this moment counts as installed long ago.
    static Date longAgo(Date now);

    bool operator==(const LibraryList&) const = default;
};

} // namespace wexla
