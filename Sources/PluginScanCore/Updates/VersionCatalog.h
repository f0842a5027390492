#pragma once

#include "Support/BuildSettings.h"
#include "Support/Date.h"
#include "Support/Files.h"

#include <QByteArray>

#include <optional>
#include <vector>

// The curated list of latest versions; docs/CATALOG.md describes the document.

namespace wexla {

class JsonReader;

namespace CatalogAuthenticity {

/// The SHA-256 of the published document; empty in a build that has no catalog.
inline constexpr auto expectedSHA256 = BuildSettings::catalogSHA256;

} // namespace CatalogAuthenticity

struct CatalogProduct {
    QString name;
    QString version;

    static CatalogProduct fromJson(const JsonReader& json);

    bool operator==(const CatalogProduct&) const = default;
};

struct CatalogVendor {
    QString key;
    Date checkedAt;
    std::vector<CatalogProduct> products;

    static CatalogVendor fromJson(const JsonReader& json);

    bool operator==(const CatalogVendor&) const = default;
};

struct CatalogDocument {
    static constexpr int schemaVersion = 1;
    static constexpr qint64 maximumBytes = 5 * Files::mebibyte;

    Date generatedAt;
    std::vector<CatalogVendor> vendors;

    /// Throws unless the size, the digest and the schema are right.
    static CatalogDocument verified(const QByteArray& bytes, const QString& expectedSHA256);

    bool operator==(const CatalogDocument&) const = default;
};

/// "Catalog.json". It keeps the document's own bytes, so that every read can check the digest again.
struct CatalogCache {
    CatalogDocument document;
    Date downloadedAt;

    static QString path();
    /// Nothing when the file is missing or damaged, or holds another document than the expected one.
    static std::optional<CatalogCache> read(const QString& expectedSHA256);
    /// A failure is logged; it only costs a download.
    static void save(const QByteArray& documentBytes, Date downloadedAt);

    bool operator==(const CatalogCache&) const = default;
};

} // namespace wexla
