/*
 * Declares the tint for a plugin format and the `Cells` functions that build badges for plugins
 * and the catalog.
 */
#pragma once

#include "PluginScanCore/Inventory/Plugin.h"
#include "PluginScanCore/Updates/CatalogHealth.h"
#include "QuendrelApp/Appearance/Cells/Cell.h"

namespace wexla {

Tint formatTint(PluginFormat format);

namespace Cells {

Cell formatBadge(PluginFormat format);
Cell archBadge(const Plugin& plugin);
Cell demoBadge();
Cell catalogFreshnessBadge(const CatalogHealth& health);

} // namespace Cells

} // namespace wexla
