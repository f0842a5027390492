/*
 * Decodes the version catalog and keeps a downloaded copy on disk. A document is parsed only after
 * its size and digest match, and the cache goes through the same `verified` step on each read, so
 * a saved copy has no advantage over a new download.
 */
#include "PluginScanCore/Updates/VersionCatalog.h"

#include "PluginScanCore/Updates/SourceCache.h"
#include "Support/Base64.h"
#include "Support/Crypto.h"
#include "Support/Json.h"

namespace wexla {
namespace {

// Holds the document as downloaded, not as parsed, because the digest covers the exact bytes;
// encoding the parsed form again could change them. Base64 lets those bytes travel in a JSON
// string.
struct StoredCatalog {
    QByteArray documentBytes;
    Date downloadedAt;

    static StoredCatalog fromJson(const JsonReader& json)
    {
        const auto bytes = Base64::decode(json["document"].as<QString>());
        if (!bytes)
            throw JsonError("The saved catalog is not Base64.");
        return {.documentBytes = *bytes, .downloadedAt = json["downloadedAt"].as<Date>()};
    }

    void toJson(JsonWriter& json) const
    {
        json.set("document", Base64::encode(documentBytes));
        json.set("downloadedAt", downloadedAt);
    }
};

} // namespace

CatalogProduct CatalogProduct::fromJson(const JsonReader& json)
{
    return {.name = json["name"].as<QString>(), .version = json["version"].as<QString>()};
}

CatalogVendor CatalogVendor::fromJson(const JsonReader& json)
{
    return {
        .key = json["key"].as<QString>(),
        .checkedAt = json["checkedAt"].as<Date>(),
        .products = json["products"].valueOr<std::vector<CatalogProduct>>(),
    };
}

CatalogDocument CatalogDocument::verified(const QByteArray& bytes, const QString& expectedSHA256)
{
    if (bytes.size() > maximumBytes)
        throw Error("The catalog is too large.");
    // The digests are compared as text, so the expected one must use the same letter case as
    // `sha256Hex`.
    if (Crypto::sha256Hex(bytes) != expectedSHA256)
        throw Error("The catalog does not have the expected digest.");

    const JsonReader json = Json::parse(bytes, JsonDates::iso8601);
    if (json["schemaVersion"].as<int>() != schemaVersion)
        throw Error("The catalog has an unknown schema version.");
    return {.generatedAt = json["generatedAt"].as<Date>(),
            .vendors = json["vendors"].as<std::vector<CatalogVendor>>()};
}

QString CatalogCache::path()
{
    return SourceCache::path("DUVEZIRIDI_CATALOG_CACHE", "Catalog.json");
}

std::optional<CatalogCache> CatalogCache::read(const QString& expectedSHA256)
{
    const auto stored = SourceCache::read<StoredCatalog>(path());
    if (!stored)
        return std::nullopt;
    // A copy that fails the check counts as no cache. This also happens when the expected digest
    // changes, which retires the old catalog without deleting its file.
    return attempt([&] {
        return CatalogCache{CatalogDocument::verified(stored->documentBytes, expectedSHA256),
                            stored->downloadedAt};
    });
}

void CatalogCache::save(const QByteArray& documentBytes, Date downloadedAt)
{
    // Nothing is verified here; `read` does that.
    SourceCache::save(path(), StoredCatalog{documentBytes, downloadedAt});
}

} // namespace wexla
