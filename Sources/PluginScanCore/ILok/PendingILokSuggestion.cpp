/*
 * Converts a suggestion to and from JSON, field by field, with the licence row nested as a record
 * of its own.
 */
#include "PluginScanCore/ILok/PendingILokSuggestion.h"

#include "Support/Json.h"

namespace wexla {

PendingILokSuggestion PendingILokSuggestion::fromJson(const JsonReader& json)
{
    return {
        .id = json["id"].as<QString>(),
        .licenseProductName = json["licenseProductName"].as<QString>(),
        .publisher = json["publisher"].as<QString>(),
        .candidateProductKey = json["candidateProductKey"].as<QString>(),
        .candidateName = json["candidateName"].as<QString>(),
        .reason = json["reason"].as<QString>(),
        .license = json["license"].as<ILokLicenseRecord>(),
    };
}

// The names written here must stay the same as those `fromJson` reads. A field added to the struct
// has to go into both methods, or it is lost between saving and loading.
void PendingILokSuggestion::toJson(JsonWriter& json) const
{
    json.set("id", id);
    json.set("licenseProductName", licenseProductName);
    json.set("publisher", publisher);
    json.set("candidateProductKey", candidateProductKey);
    json.set("candidateName", candidateName);
    json.set("reason", reason);
    json.set("license", license);
}

} // namespace wexla
