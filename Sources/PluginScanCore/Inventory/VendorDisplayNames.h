#pragma once

#include "PluginScanCore/Inventory/Plugin.h"

#include <QHash>

#include <vector>

/// Chooses one spelling per vendor, so that the whole interface shows each under one name.
namespace wexla::VendorDisplayNames {

/// From vendor key to the directory's name or, for a vendor it lacks, the best of the spellings.
QHash<QString, QString> map(const std::vector<std::optional<QString>>& vendors);
QHash<QString, QString> map(const std::vector<Plugin>& plugins);

} // namespace wexla::VendorDisplayNames
