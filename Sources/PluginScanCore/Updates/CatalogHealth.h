#pragma once

#include "PluginScanCore/Updates/VersionCatalog.h"
#include "Support/RawValue.h"

#include <QSet>

namespace wexla {

enum class CatalogFreshness { current, delayed, stale, unavailable };

constexpr auto enumCases(CatalogFreshness)
{
    return std::to_array<EnumCase<CatalogFreshness>>({
        {CatalogFreshness::current, "current"},
        {CatalogFreshness::delayed, "delayed"},
        {CatalogFreshness::stale, "stale"},
        {CatalogFreshness::unavailable, "unavailable"},
    });
}

/// The state of the saved catalog. It is graded by when it was generated, not when it was downloaded.
struct CatalogHealth {
    CatalogFreshness freshness = CatalogFreshness::unavailable;
    std::optional<Date> generatedAt;
    std::optional<Date> downloadedAt;
    qsizetype vendorCount = 0;
    /// The earliest time at which one of its vendors was checked.
    std::optional<Date> oldestFactAt;

    static CatalogHealth evaluate(const std::optional<CatalogCache>& cache, Date now);
    CatalogHealth reevaluated(Date now) const;

    bool operator==(const CatalogHealth&) const = default;
};

struct CatalogRuntimeSnapshot {
    QSet<QString> vendorKeys;
    CatalogHealth health;

    /// Reads the cache; fetches nothing.
    static CatalogRuntimeSnapshot load(Date now,
                                       const QString& expectedSHA256 = CatalogAuthenticity::expectedSHA256);

    bool operator==(const CatalogRuntimeSnapshot&) const = default;
};

} // namespace wexla
