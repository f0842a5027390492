#pragma once

#include "PluginScanCore/Inventory/PluginCategory.h"
#include "QuendrelApp/Model/PluginRow.h"

namespace wexla {

/// What the dashboard says about the inventory.
struct InventoryInsights {
    /// All formats of one product, named after the first of them.
    struct Product {
        QString productKey;
        QString name;
        QString manufacturer;
        /// "AAX · VST3"
        QString formatsLabel;
        PluginCategory category = PluginCategory::unknown;

        bool operator==(const Product&) const = default;
    };

    /// Only what occurs, the most frequent first.
    template <class Kind>
    using Counts = std::vector<std::pair<Kind, qsizetype>>;

    Counts<PluginCategory> categoryCounts;
    Counts<PluginFormat> formatCounts;
    qsizetype intelOnlyCount = 0;
    /// Nothing for an empty inventory.
    std::optional<double> classifiedPercent;
    /// Both by name.
    std::vector<Product> unknownPlugins;
    std::vector<Product> overriddenPlugins;

    static InventoryInsights of(const PluginRows& rows, const CategoryOverrides& overrides);
};

} // namespace wexla
