/*
 * Maps an installer item to JSON and back under the same key names.
 */
#include "PluginScanCore/FileOperations/DownloadsItem.h"

#include "Support/Json.h"

namespace wexla {

// The id and the path are required, since a holder is found by the one and its payload named after
// the other. The file name and the size may be missing.
DownloadsItem DownloadsItem::fromJson(const JsonReader& json)
{
    return {
        .id = json["id"].as<QString>(),
        .fileName = json["fileName"].valueOr<QString>(),
        .path = json["path"].as<QString>(),
        .size = json["size"].valueOr<qint64>(),
        .matchedPlugin = json["matchedPlugin"].optional<QString>(),
        .extractedVersion = json["extractedVersion"].optional<QString>(),
    };
}

void DownloadsItem::toJson(JsonWriter& json) const
{
    json.set("id", id);
    json.set("fileName", fileName);
    json.set("path", path);
    json.set("size", size);
    json.set("matchedPlugin", matchedPlugin);
    json.set("extractedVersion", extractedVersion);
}

} // namespace wexla
