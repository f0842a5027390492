/*
 * Condenses the inventory rows and the category overrides into the numbers and product lists of
 * the dashboard. Counts go by row, so a product present in three formats counts three times, while
 * the lists go by product key and merge those formats into one entry. Nothing is kept between
 * calls.
 */
#include "QuendrelApp/Insights/InventoryInsights.h"

#include "PluginScanCore/Inventory/ScanResult.h"
#include "Support/Collections.h"
#include "Support/Text.h"

#include <QSet>

namespace wexla {
namespace {

using Product = InventoryInsights::Product;
using FormatsByProduct = QHash<QString, QSet<QString>>;

/// The most frequent first; equal counts in the order of the kinds.
template <class Kind>
InventoryInsights::Counts<Kind> byFrequency(const QMap<Kind, qsizetype>& counts)
{
    // QMap hands out its entries in key order and the sort is stable, which settles ties: counts
    // of 2, 5 and 2 become 5, then the two 2s as they stood.
    InventoryInsights::Counts<Kind> ordered(counts.keyValueBegin(), counts.keyValueEnd());
    std::ranges::stable_sort(ordered, std::greater(), &std::pair<Kind, qsizetype>::second);
    return ordered;
}

std::vector<Product> productsOf(std::vector<Plugin> plugins, const FormatsByProduct& formats,
                                const CategoryOverrides& overrides)
{
    sortByKey(
        plugins, [](const Plugin& plugin) { return Text::lowercased(plugin.name); }, Text::less);

    std::vector<Product> products;
    QSet<QString> listed;
    for (const Plugin& plugin : plugins) {
        const QString productKey = plugin.productKey();
        // The first plug-in in name order supplies its product's name and manufacturer; later ones
        // with the same key are skipped.
        if (listed.contains(productKey))
            continue;
        listed.insert(productKey);
        products.push_back({
            .productKey = productKey,
            .name = plugin.name,
            .manufacturer = plugin.manufacturer.value_or(QString()),
            .formatsLabel = Text::sorted(formats.value(productKey).values()).join(" · "),
            .category = overrides.value(productKey, PluginCategory::unknown),
        });
    }
    return products;
}

} // namespace

InventoryInsights InventoryInsights::of(const PluginRows& rows, const CategoryOverrides& overrides)
{
    ScanResult scan;
    scan.plugins = pluginsOf(rows);
    const QMap<PluginCategory, qsizetype> categories = scan.categoryBreakdown(overrides);

    // Collected over all rows, so that an entry shows the formats of the whole product.
    FormatsByProduct formats;
    QMap<PluginFormat, qsizetype> formatCounts;
    for (const PluginRowPtr& row : rows) {
        formats[row->productKey].insert(rawValue(row->plugin.format));
        ++formatCounts[row->plugin.format];
    }

    const auto isOverridden = [&](const PluginRowPtr& row) { return overrides.contains(row->productKey); };
    const auto total = double(rows.size());
    // A missing unknown entry reads as 0. With 200 rows and 30 unknown, 170 / 200 * 100 gives 85;
    // an empty inventory gets no percentage, since it would divide by zero.
    const auto classified = total - double(categories.value(PluginCategory::unknown));
    return {
        .categoryCounts = byFrequency(categories),
        .formatCounts = byFrequency(formatCounts),
        .intelOnlyCount = std::ssize(scan.intelOnly()),
        .classifiedPercent = rows.empty() ? std::nullopt : std::optional(classified / total * 100),
        .unknownPlugins = productsOf(scan.unclassifiedPlugins(overrides), formats, overrides),
        .overriddenPlugins = productsOf(pluginsOf(filtered(rows, isOverridden)), formats, overrides),
    };
}

} // namespace wexla
