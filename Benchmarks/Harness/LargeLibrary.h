#pragma once

#include "PluginScanCore/Inventory/Plugin.h"

#include <vector>

namespace wexla::bench {

enum class Vendors {
    /// About forty plug-ins each, at every size.
    even,
    /// As even, but for three vendors that have a seventh of the products between them.
    someGrowing,
};

/// Products in two or three formats each, with every fact that a filter or a count looks at.
std::vector<Plugin> makeLibrary(int size, Vendors vendors = Vendors::even);

/// Whether its vendor is one of those that grow with the library.
bool hasGrowingVendor(const Plugin& plugin);

} // namespace wexla::bench
