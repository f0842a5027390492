#pragma once

#include <QString>

#include <optional>

namespace wexla {

class JsonReader;
class JsonWriter;

/// One installer, found in a scan folder or kept in the downloads quarantine.
struct DownloadsItem {
    /// New with every scan.
    QString id;
    QString fileName;
    /// Where it was found, also while it is in the quarantine.
    QString path;
    qint64 size = 0;
    /// The name of the installed plug-in that it seems to belong to.
    std::optional<QString> matchedPlugin;
    std::optional<QString> extractedVersion;

    static DownloadsItem fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const DownloadsItem&) const = default;
};

} // namespace wexla
