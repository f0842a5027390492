/*
 * Turns a record into JSON and back, for the manifest and the journals alike. Only `id` and
 * `originalPath` are demanded when reading, since the holder is worked out from those two; a blank
 * `quarantinePath` is filled in afterwards by `complete`.
 */
#include "PluginScanCore/FileOperations/QuarantineRecord.h"

#include "Support/Json.h"

namespace wexla {

QuarantineRecord QuarantineRecord::fromJson(const JsonReader& json)
{
    return {
        .id = json["id"].as<QString>(),
        .name = json["name"].valueOr<QString>(),
        .format = json["format"].valueOr<QString>(),
        .manufacturer = json["manufacturer"].optional<QString>(),
        .originalPath = json["originalPath"].as<QString>(),
        .quarantinePath = json["quarantinePath"].valueOr<QString>(),
        .movedAt = json["movedAt"].valueOr<QString>(),
    };
}

void QuarantineRecord::toJson(JsonWriter& json) const
{
    json.set("id", id);
    json.set("name", name);
    json.set("format", format);
    json.set("manufacturer", manufacturer);
    json.set("originalPath", originalPath);
    json.set("quarantinePath", quarantinePath);
    json.set("movedAt", movedAt);
}

} // namespace wexla
