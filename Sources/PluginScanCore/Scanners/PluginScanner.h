#pragma once

#include "PluginScanCore/Inventory/ScanResult.h"

/// Finds the installed plug-ins. A scan never fails as a whole, and may run on any thread.
namespace wexla::PluginScanner {

/// Every format; or, when `QUENDREL_FIXTURE_PLUGINS` names a file, the records in that file.
ScanResult scanAll();

/// One format, in the order found.
std::vector<Plugin> scan(PluginFormat format);

/// The records of a fixture file: a JSON array with ISO 8601 dates.
std::optional<std::vector<Plugin>> fixturePlugins(const QByteArray& bytes);

} // namespace wexla::PluginScanner
