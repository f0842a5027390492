#pragma once

#include "PluginScanCore/Inventory/Plugin.h"

#include <memory>
#include <vector>

namespace wexla {

/// A plug-in of the inventory with all that a list asks about it, worked out once.
struct PluginRow {
    Plugin plugin;
    QString id;
    QString productKey;
    /// What vendors are hidden and grouped by.
    QString vendorKey;
    /// The vendor as shown: `VendorDisplayStore::name`.
    QString vendorName;

    ArchClass archClass = ArchClass::unknown;
    /// The product is copy-protected in some format other than AAX.
    bool isILokCandidate = false;
    bool isDuplicate = false;
    bool isImmersive = false;
};

/// A row never changes, and stays valid for as long as it is held, whatever is scanned meanwhile.
using PluginRowPtr = std::shared_ptr<const PluginRow>;
using PluginRows = std::vector<PluginRowPtr>;

std::vector<Plugin> pluginsOf(const PluginRows& rows);

/// The key of the plug-in's canonical vendor; "unknown" when it has none.
QString vendorKeyOf(const Plugin& plugin);

/// A row with the plug-in and its three keys alone, which is all that the user's marks need.
PluginRow keyedRow(const Plugin& plugin);

} // namespace wexla
