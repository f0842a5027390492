#pragma once

#include <QString>

#include <optional>

namespace wexla {

class JsonReader;
class JsonWriter;

/// One bundle in the Unused folder.
struct QuarantineRecord {
    QString id;
    QString name;
    /// The raw value of a `PluginFormat`.
    QString format;
    std::optional<QString> manufacturer;
    QString originalPath;
    QString quarantinePath;
    /// ISO-8601 text.
    QString movedAt;

    static QuarantineRecord fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const QuarantineRecord&) const = default;
};

} // namespace wexla
