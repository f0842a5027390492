/*
 * Stores vendor pages as JSON through `SourceCache`, which supplies the path, the decoding and the
 * atomic write. Each record converts itself, with a nested record for every page.
 */
#include "PluginScanCore/Updates/RemoteVersionCache.h"

#include "PluginScanCore/Updates/SourceCache.h"
#include "Support/Json.h"

namespace wexla {

CachedPage CachedPage::fromJson(const JsonReader& json)
{
    return {.fetchedAt = json["fetchedAt"].as<Date>(),
            .versions = json["versions"].as<QMap<QString, QString>>()};
}

void CachedPage::toJson(JsonWriter& json) const
{
    json.set("fetchedAt", fetchedAt);
    json.set("versions", versions);
}

QString RemoteVersionCache::path()
{
    return SourceCache::path("QUENDREL_REMOTE_CACHE", "RemoteVersions.json");
}

RemoteVersionCache RemoteVersionCache::read()
{
    // A file that does not decode counts as no cache at all, so every wanted page is then due for
    // download again.
    return SourceCache::read<RemoteVersionCache>(path()).value_or(RemoteVersionCache());
}

void RemoteVersionCache::save(const RemoteVersionCache& cache)
{
    SourceCache::save(path(), cache);
}

RemoteVersionCache RemoteVersionCache::fromJson(const JsonReader& json)
{
    return {.pages = json["pages"].valueOr<QMap<QString, CachedPage>>()};
}

void RemoteVersionCache::toJson(JsonWriter& json) const
{
    json.set("pages", pages);
}

} // namespace wexla
