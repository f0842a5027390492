#pragma once

#include <QString>

#include <optional>

namespace wexla {

class JsonReader;
class JsonWriter;

/// A plug-in that was uninstalled to the Trash, and what it takes to put it back.
struct TrashRecord {
    QString id;
    QString productKey;
    QString name;
    /// The raw value of a `PluginFormat`.
    QString format;
    std::optional<QString> manufacturer;
    QString originalPath;
    QString trashPath;
    /// As `Date::iso8601` writes it.
    QString trashedAt;
    bool finderMediated = false;

    static TrashRecord fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const TrashRecord&) const = default;
};

} // namespace wexla
