/*
 * Turns the vendor catalog into update candidates for installed products. The catalog comes from
 * the cache or from a download that is checked against the expected digest before it is saved. Its
 * vendors and products are then matched with the plug-ins through an index, and each match carries
 * the lowest-ranking label of a fallback. Without a catalog there are no candidates.
 */
#include "PluginScanCore/Updates/CatalogSource.h"

#include "PluginScanCore/Updates/CatalogHealth.h"
#include "PluginScanCore/Updates/ManagerNetworkIdentity.h"
#include "PluginScanCore/Updates/ProductIndex.h"
#include "PluginScanCore/Updates/SourceCache.h"
#include "PluginScanCore/Updates/UpdateSourceLabel.h"
#include "Support/Environment.h"
#include "Support/Log.h"
#include "Support/Text.h"

namespace wexla {
namespace {

// A non-empty environment variable takes precedence over the address from the build settings.
QUrl catalogURL()
{
    return QUrl(
        Text::nonEmpty(environmentValue("DUVEZIRIDI_CATALOG_URL")).value_or(BuildSettings::catalogURL));
}

std::optional<CatalogCache> download(const CatalogSource& source, std::stop_token stop)
{
    const HttpsRequest request{
        .url = catalogURL(),
        .headers = {{"User-Agent", ManagerNetworkIdentity::userAgent()}, {"Accept", "application/json"}},
        .timeout = source.fetchTimeout,
        .maximumBodyBytes = CatalogDocument::maximumBytes,
        // The digest vouches for the document, whoever serves it.
        .allowRedirect = [](const QUrl&) { return true; },
    };
    const auto bytes = source.networkFetch.get().data(request, stop);
    if (!bytes)
        return std::nullopt;

    try {
        // A document that fails the check throws here, before the save, so it never replaces the
        // cached one. The saved file and the returned value share one download time.
        const CatalogCache cache{CatalogDocument::verified(*bytes, source.expectedSHA256), source.now()};
        CatalogCache::save(*bytes, cache.downloadedAt);
        return cache;
    } catch (const Error& error) {
        logLine(source.name + ": " + errorDescription(error));
        return std::nullopt;
    }
}

std::optional<CatalogCache> currentCatalog(const CatalogSource& source, std::stop_token stop)
{
    // Without a digest neither the cache nor the network is used.
    if (source.expectedSHA256.isEmpty())
        return std::nullopt;

    const auto cached = CatalogCache::read(source.expectedSHA256);
    // In cache-only mode the cached catalog is returned at any age, and nothing if there is none.
    if (source.cacheOnly || (cached && SourceCache::isFresh(cached->downloadedAt, source.now())))
        return cached;
    // A failed download falls back to the cached catalog, even though it is no longer fresh.
    const auto downloaded = download(source, stop);
    return downloaded ? downloaded : cached;
}

} // namespace

std::vector<UpdateCandidate> CatalogSource::candidates(const std::vector<Plugin>& plugins,
                                                       std::stop_token stop) const
{
    const auto catalog = currentCatalog(*this, stop);
    if (!catalog)
        return {};

    const ProductIndex installed(plugins);
    // The grade applies to the whole catalog, while the label also takes the time at which the
    // single vendor was checked.
    const CatalogFreshness grade = CatalogHealth::evaluate(catalog, now()).freshness;
    std::vector<UpdateCandidate> found;
    for (const CatalogVendor& vendor : catalog->document.vendors) {
        if (vendor.key.isEmpty() || !installed.hasVendor(vendor.key))
            continue;
        const QString label = UpdateSourceLabel::catalog(grade, vendor.checkedAt);
        for (const CatalogProduct& product : vendor.products) {
            // One catalog product can match several product keys, and each gets a candidate of its
            // own.
            for (const QString& productKey : installed.productKeys(product.name, vendor.key))
                found.push_back({productKey, product.version, label, UpdatePriority::fallback});
        }
    }
    return found;
}

} // namespace wexla
