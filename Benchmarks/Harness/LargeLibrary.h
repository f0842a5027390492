#pragma once

#include "PluginScanCore/Inventory/Plugin.h"

#include <vector>

namespace wexla::bench {

/// Products in two or three formats each, with every fact that a filter or a count looks at.
std::vector<Plugin> makeLibrary(int size);

} // namespace wexla::bench
