#pragma once

#include "Support/Date.h"

#include <QMap>
#include <QString>

namespace wexla {

class JsonReader;
class JsonWriter;

/// What one vendor page said. It covers every product named there, so it also answers for plug-ins
/// that are installed later.
struct CachedPage {
    Date fetchedAt;
    /// See `VersionMentions`.
    QMap<QString, QString> versions;

    static CachedPage fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const CachedPage&) const = default;
};

/// "RemoteVersions.json".
struct RemoteVersionCache {
    /// Keyed by address.
    QMap<QString, CachedPage> pages;

    static QString path();
    /// Empty when the file is missing or damaged.
    static RemoteVersionCache read();
    /// A failure is logged; it only costs a download.
    static void save(const RemoteVersionCache& cache);

    static RemoteVersionCache fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const RemoteVersionCache&) const = default;
};

} // namespace wexla
