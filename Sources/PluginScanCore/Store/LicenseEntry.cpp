/*
 * Maps a licence entry to and from JSON unevenly: six fields are read but four are written, so
 * serial and iLokAccount are lost in a round trip unless the caller carries them separately.
 */
#include "PluginScanCore/Store/LicenseEntry.h"

#include "Support/Json.h"

namespace wexla {

LicenseEntry LicenseEntry::fromJson(const JsonReader& json)
{
    return {
        .pluginKey = json["pluginKey"].as<QString>(),
        .licenseType = json["licenseType"].valueOr<QString>("unknown"),
        .serial = json["serial"].optional<QString>(),
        .iLokAccount = json["iLokAccount"].optional<QString>(),
        .expiry = json["expiry"].optional<QString>(),
        .notes = json["notes"].optional<QString>(),
    };
}

void LicenseEntry::toJson(JsonWriter& json) const
{
    json.set("pluginKey", pluginKey);
    json.set("licenseType", licenseType);
    json.set("expiry", expiry);
    json.set("notes", notes);
}

} // namespace wexla
