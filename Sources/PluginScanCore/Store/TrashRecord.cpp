/*
 * Converts a record of a trashed plug-in to and from JSON, field by field. Both directions use the
 * same literal keys, so a key changed in one has to change in the other.
 */
#include "PluginScanCore/Store/TrashRecord.h"

#include "Support/Json.h"

namespace wexla {

TrashRecord TrashRecord::fromJson(const JsonReader& json)
{
    // Only the manufacturer and finderMediated are read in a form that provides for a missing
    // value. The initializers have to stay in the order in which the struct declares its fields.
    return {
        .id = json["id"].as<QString>(),
        .productKey = json["productKey"].as<QString>(),
        .name = json["name"].as<QString>(),
        .format = json["format"].as<QString>(),
        .manufacturer = json["manufacturer"].optional<QString>(),
        .originalPath = json["originalPath"].as<QString>(),
        .trashPath = json["trashPath"].as<QString>(),
        .trashedAt = json["trashedAt"].as<QString>(),
        .finderMediated = json["finderMediated"].valueOr(false),
    };
}

void TrashRecord::toJson(JsonWriter& json) const
{
    json.set("id", id);
    json.set("productKey", productKey);
    json.set("name", name);
    json.set("format", format);
    json.set("manufacturer", manufacturer);
    json.set("originalPath", originalPath);
    json.set("trashPath", trashPath);
    json.set("trashedAt", trashedAt);
    json.set("finderMediated", finderMediated);
}

} // namespace wexla
