/*
 * Grades the saved catalog by its age and collects the vendors it covers. Loading reads the cache
 * once and takes both the health and the vendor keys from that one copy.
 */
#include "PluginScanCore/Updates/CatalogHealth.h"

#include <algorithm>

namespace wexla {
namespace {

constexpr double hour = 60 * 60;

// Both limits belong to the better grade: exactly 36 hours is still current, 48 hours is delayed,
// and anything over 72 hours is stale. A time in the future gives a negative age, which counts as
// current.
CatalogFreshness freshnessAtAge(double seconds)
{
    if (seconds <= 36 * hour)
        return CatalogFreshness::current;
    return seconds <= 72 * hour ? CatalogFreshness::delayed : CatalogFreshness::stale;
}

} // namespace

CatalogHealth CatalogHealth::evaluate(const std::optional<CatalogCache>& cache, Date now)
{
    if (!cache)
        return {};

    const std::vector<CatalogVendor>& vendors = cache->document.vendors;
    CatalogHealth health{.generatedAt = cache->document.generatedAt,
                         .downloadedAt = cache->downloadedAt,
                         .vendorCount = std::ssize(vendors)};
    // An empty range has no smallest element to read.
    if (!vendors.empty())
        health.oldestFactAt = std::ranges::min_element(vendors, {}, &CatalogVendor::checkedAt)->checkedAt;
    return health.reevaluated(now);
}

// Only the grade depends on the clock, so a kept health can be graded again without the catalog.
// Without a generation time the grade stays as it was.
CatalogHealth CatalogHealth::reevaluated(Date now) const
{
    CatalogHealth health = *this;
    if (generatedAt)
        health.freshness = freshnessAtAge(now.secondsSince(*generatedAt));
    return health;
}

CatalogRuntimeSnapshot CatalogRuntimeSnapshot::load(Date now, const QString& expectedSHA256)
{
    const auto cache = CatalogCache::read(expectedSHA256);
    CatalogRuntimeSnapshot snapshot{.health = CatalogHealth::evaluate(cache, now)};
    if (cache) {
        for (const CatalogVendor& vendor : cache->document.vendors) {
            if (!vendor.key.isEmpty())
                snapshot.vendorKeys.insert(vendor.key);
        }
    }
    return snapshot;
}

} // namespace wexla
