#pragma once

#include "Platform/HttpsClient.h"
#include "PluginScanCore/Inventory/Plugin.h"
#include "PluginScanCore/Updates/UpdateCandidate.h"
#include "PluginScanCore/Updates/VersionCatalog.h"

namespace wexla {

/// Versions from the catalog, which count only where no other source knows the product. The cache
/// answers while it is younger than a day, and whenever a download fails.
struct CatalogSource {
    QString name = "WEXLA catalog";
    bool cacheOnly = false;
    std::reference_wrapper<const HttpsClient> networkFetch;
    /// While it is empty, nothing is fetched.
    QString expectedSHA256 = CatalogAuthenticity::expectedSHA256;
    std::function<Date()> now = Date::now;
    std::chrono::milliseconds fetchTimeout = std::chrono::seconds(12);

    std::vector<UpdateCandidate> candidates(const std::vector<Plugin>& plugins, std::stop_token stop) const;
};

} // namespace wexla
