#pragma once

#include "Platform/HttpsClient.h"
#include "PluginScanCore/Inventory/Plugin.h"
#include "PluginScanCore/Updates/RemoteVersionCache.h"
#include "PluginScanCore/Updates/UpdateCandidate.h"

#include <vector>

namespace wexla {

/// A download or release-notes page.
struct VendorPage {
    QString vendor;
    QString url;
};

std::vector<VendorPage> knownVendorPages();

/// Versions from the vendors' own pages. Only vendors with an installed plug-in are asked. The cache
/// answers for a page while it is younger than a day, and whenever the page cannot be read.
struct RemoteVersionSource {
    QString name = "Vendor websites";
    bool cacheOnly = false;
    std::reference_wrapper<const HttpsClient> fetch;
    std::function<RemoteVersionCache()> readCache = RemoteVersionCache::read;
    std::function<void(const RemoteVersionCache&)> saveCache = RemoteVersionCache::save;
    std::function<Date()> now = Date::now;
    /// For all pages together.
    std::chrono::milliseconds fetchTimeout = std::chrono::seconds(12);
    std::vector<VendorPage> pages = knownVendorPages();

    std::vector<UpdateCandidate> candidates(const std::vector<Plugin>& plugins, std::stop_token stop) const;
};

} // namespace wexla
