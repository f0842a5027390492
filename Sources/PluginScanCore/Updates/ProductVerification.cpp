/*
 * Sums up update results per product and splits the products into verified ones and ones to check
 * by hand. Plug-ins are grouped by product key, one installation of each group decides the status,
 * and a status that leaves the question open becomes a reason for a manual check. The items are
 * sorted before the split, so both lists keep that order.
 */
#include "PluginScanCore/Updates/ProductVerification.h"

#include "PluginScanCore/Inventory/VendorCatalog.h"
#include "PluginScanCore/Updates/VersionCompare.h"
#include "Support/Collation.h"
#include "Support/Collections.h"

#include <array>
#include <map>

namespace wexla::ProductVerification {
namespace {

/// The first of these that one of a product's formats has stands for the product.
constexpr std::array precedence{UpdateStatus::updateAvailable, UpdateStatus::unchecked,
                                UpdateStatus::unavailable, UpdateStatus::upToDate};

struct Installation {
    // Points into the caller's plug-ins, so installations must not outlive the call to summarize.
    const Plugin* plugin;
    // Empty if the results have no entry for this plug-in's id.
    std::optional<UpdateInfo> update;

    /// A plug-in that no check has covered yet counts as one that no source knows.
    UpdateStatus status() const
    {
        if (update)
            return update->status;
        const bool hasVersion = VersionCompare::isVersion(plugin->version.value_or(QString()));
        return hasVersion ? UpdateStatus::unchecked : UpdateStatus::unavailable;
    }

    // The position in the precedence list, so the lowest rank decides. An available update has
    // rank 0 and a status that is not listed would come last.
    auto rank() const { return std::ranges::find(precedence, status()) - precedence.begin(); }
};

using Product = std::vector<Installation>;

/// In the order of their first plug-ins.
std::vector<Product> products(const std::vector<Plugin>& plugins, const UpdateResults& updates)
{
    std::vector<Product> result;
    std::map<QString, std::size_t> positions;
    for (const Plugin& plugin : plugins) {
        // The size is the index that a new group is about to get, and a known key keeps its old
        // one. Keys A, B, A give positions 0, 1 and 0, so the third plug-in joins the first group.
        const auto [position, isNew] = positions.try_emplace(plugin.productKey(), result.size());
        if (isNew)
            result.emplace_back();
        result[position->second].push_back({&plugin, lookUp(updates, plugin.id())});
    }
    return result;
}

std::vector<PluginFormat> formatsOf(const Product& product)
{
    std::vector<PluginFormat> formats;
    // Going through the formats instead of the installations lists each one once and in a fixed
    // order.
    for (const PluginFormat format : allCases<PluginFormat>()) {
        if (findFirst(product, [&](const Installation& each) { return each.plugin->format == format; }))
            formats.push_back(format);
    }
    return formats;
}

std::optional<ManualCheckReason> reasonFor(UpdateStatus status, bool onlineCheckingEnabled)
{
    // A missing installed version is reported whether or not online checking is on, as the setting
    // matters only for unchecked products. An available update needs no reason and so counts as
    // verified.
    if (status == UpdateStatus::unavailable)
        return ManualCheckReason::installedVersionUnavailable;
    if (status != UpdateStatus::unchecked)
        return std::nullopt;
    return onlineCheckingEnabled ? ManualCheckReason::noVerifiedLatestVersionSource
                                 : ManualCheckReason::onlineCheckingDisabled;
}

ProductVerificationItem itemFor(const Product& product, bool onlineCheckingEnabled)
{
    // A group is created together with its first plug-in, so there is always an element to take.
    // If one format is up to date (3) and another unchecked (1), the unchecked one decides. Among
    // equals the first plug-in wins, and it also supplies the name and version shown.
    const Installation& deciding = *std::ranges::min_element(product, {}, &Installation::rank);
    const Plugin& plugin = *deciding.plugin;

    ProductVerificationItem item{
        .id = plugin.productKey(),
        .name = plugin.name,
        .installedVersion = plugin.version,
        .formats = formatsOf(product),
        .reason = reasonFor(deciding.status(), onlineCheckingEnabled),
    };
    if (!VendorCatalog::normalize(plugin.manufacturer).isEmpty())
        item.vendor = VendorCatalog::canonicalName(plugin.manufacturer);
    // Without a result the item keeps its default status and latest version, and only the reason
    // tells what is missing.
    if (deciding.update) {
        item.latestVersion = deciding.update->latestVersion;
        item.status = deciding.update->status;
    }
    return item;
}

} // namespace

ProductVerificationSummary summarize(const std::vector<Plugin>& plugins, const UpdateResults& updates,
                                     bool onlineCheckingEnabled)
{
    auto items =
        mapped<std::vector<ProductVerificationItem>>(products(plugins, updates), [&](const Product& product) {
            return itemFor(product, onlineCheckingEnabled);
        });
    // Sorted by vendor and then by name. A product without a vendor sorts as if its vendor were an
    // empty string.
    sortByKey(items, [](const ProductVerificationItem& item) {
        return std::pair(Collation::key(item.vendor.value_or(QString())), Collation::key(item.name));
    });

    ProductVerificationSummary summary;
    for (ProductVerificationItem& item : items)
        (item.reason ? summary.manualCheck : summary.verified).push_back(std::move(item));
    return summary;
}

} // namespace wexla::ProductVerification
