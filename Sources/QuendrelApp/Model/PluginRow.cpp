/*
 * Derives the keys that rows are looked up and grouped by, and unwraps rows into plain plug-ins.
 */
#include "QuendrelApp/Model/PluginRow.h"

#include "PluginScanCore/Inventory/VendorCatalog.h"
#include "Support/Collections.h"

namespace wexla {

std::vector<Plugin> pluginsOf(const PluginRows& rows)
{
    return mapped<std::vector<Plugin>>(rows, &PluginRow::plugin);
}

QString vendorKeyOf(const Plugin& plugin)
{
    return VendorCatalog::normalize(VendorCatalog::canonicalName(plugin.manufacturer));
}

PluginRow keyedRow(const Plugin& plugin)
{
    // The fields left out keep their defaults, so `vendorName` is empty here.
    return {.plugin = plugin,
            .id = plugin.id(),
            .productKey = plugin.productKey(),
            .vendorKey = vendorKeyOf(plugin)};
}

} // namespace wexla
