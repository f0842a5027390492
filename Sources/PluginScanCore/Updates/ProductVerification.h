#pragma once

#include "PluginScanCore/Inventory/Plugin.h"
#include "PluginScanCore/Updates/UpdateInfo.h"

#include <vector>

namespace wexla {

enum class ManualCheckReason {
    installedVersionUnavailable,
    onlineCheckingDisabled,
    noVerifiedLatestVersionSource
};

/// One installed product with all its formats.
struct ProductVerificationItem {
    /// The product key.
    QString id;
    QString name;
    std::optional<QString> vendor;
    std::optional<QString> installedVersion;
    std::optional<QString> latestVersion;
    std::vector<PluginFormat> formats;
    /// Absent until a check has covered the product.
    std::optional<UpdateStatus> status;
    /// Present exactly when the product needs a manual check.
    std::optional<ManualCheckReason> reason;

    bool operator==(const ProductVerificationItem&) const = default;
};

/// Both lists are sorted for display, by vendor and then by name.
struct ProductVerificationSummary {
    std::vector<ProductVerificationItem> verified;
    std::vector<ProductVerificationItem> manualCheck;

    static ProductVerificationSummary empty() { return {}; }

    bool operator==(const ProductVerificationSummary&) const = default;
};

namespace ProductVerification {

/// A product is verified when one of its formats has an update, or all of them are up to date.
ProductVerificationSummary summarize(const std::vector<Plugin>& plugins, const UpdateResults& updates,
                                     bool onlineCheckingEnabled);

} // namespace ProductVerification
} // namespace wexla
