#pragma once

#include "PluginScanCore/Inventory/Plugin.h"

#include <vector>

/// One Audio Unit bundle may hold many plug-ins, and it only ever moves whole. Whoever asks the user about
/// a move must therefore show the others too.
namespace wexla::BundleMates {

/// The chosen plug-ins, and after them the installed ones that would leave with them.
std::vector<Plugin> including(const std::vector<Plugin>& chosen, const std::vector<Plugin>& installed);

/// A sentence that names those which would leave unasked, if there are any.
std::optional<QString> warning(const std::vector<Plugin>& chosen, const std::vector<Plugin>& installed);

/// The message, with the warning as its last paragraph.
QString withWarning(const QString& message, const std::vector<Plugin>& chosen,
                    const std::vector<Plugin>& installed);

} // namespace wexla::BundleMates
