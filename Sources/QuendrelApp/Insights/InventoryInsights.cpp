#include "QuendrelApp/Insights/InventoryInsights.h"

#include "PluginScanCore/Inventory/Classification.h"
#include "Support/Collections.h"
#include "Support/Parallel.h"
#include "Support/Text.h"

#include <QSet>

namespace wexla {
namespace {

using Product = InventoryInsights::Product;
using FormatsByProduct = QHash<QString, QSet<QString>>;

template <class Kind>
InventoryInsights::Counts<Kind> countsOf(const std::vector<Kind>& values)
{
    InventoryInsights::Counts<Kind> counts;
    for (const Kind kind : allCases<Kind>()) {
        if (const qsizetype count = std::ranges::count(values, kind); count > 0)
            counts.emplace_back(kind, count);
    }
    std::ranges::stable_sort(counts, std::greater(), &std::pair<Kind, qsizetype>::second);
    return counts;
}

std::vector<Product> productsOf(PluginRows rows, const FormatsByProduct& formats,
                                const CategoryOverrides& overrides)
{
    sortByKey(
        rows, [](const PluginRowPtr& row) { return Text::lowercased(row->plugin.name); }, Text::less);

    std::vector<Product> products;
    QSet<QString> listed;
    for (const PluginRowPtr& row : rows) {
        if (listed.contains(row->productKey))
            continue;
        listed.insert(row->productKey);
        products.push_back({
            .productKey = row->productKey,
            .name = row->plugin.name,
            .manufacturer = row->plugin.manufacturer.value_or(QString()),
            .formatsLabel = Text::sorted(formats.value(row->productKey).values()).join(" · "),
            .category = overrides.value(row->productKey, PluginCategory::unknown),
        });
    }
    return products;
}

} // namespace

InventoryInsights InventoryInsights::of(const PluginRows& rows, const CategoryOverrides& overrides)
{
    const std::vector<PluginCategory> assigned =
        mappedInParallel(rows, [&](const PluginRowPtr& row) { return classify(row->plugin, overrides); });

    FormatsByProduct formats;
    PluginRows unknown;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        formats[rows[index]->productKey].insert(rawValue(rows[index]->plugin.format));
        if (assigned[index] == PluginCategory::unknown)
            unknown.push_back(rows[index]);
    }

    const auto formatOf = [](const PluginRowPtr& row) { return row->plugin.format; };
    const auto isOverridden = [&](const PluginRowPtr& row) { return overrides.contains(row->productKey); };
    const auto total = double(rows.size());
    return {
        .categoryCounts = countsOf(assigned),
        .formatCounts = countsOf(mapped<std::vector<PluginFormat>>(rows, formatOf)),
        .intelOnlyCount = std::ranges::count(rows, ArchClass::intelOnly, &PluginRow::archClass),
        .classifiedPercent =
            rows.empty() ? std::nullopt : std::optional((total - double(unknown.size())) / total * 100),
        .unknownPlugins = productsOf(unknown, formats, overrides),
        .overriddenPlugins = productsOf(filtered(rows, isOverridden), formats, overrides),
    };
}

} // namespace wexla
