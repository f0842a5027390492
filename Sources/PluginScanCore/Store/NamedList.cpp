/*
 * Reads and writes a product list under the same four JSON keys; reading gives none of them a
 * fallback, and the key order of productKeys is kept as a list.
 */
#include "PluginScanCore/Store/NamedList.h"

#include "Support/Json.h"

namespace wexla {

NamedList NamedList::fromJson(const JsonReader& json)
{
    return {
        .id = json["id"].as<QString>(),
        .name = json["name"].as<QString>(),
        .productKeys = json["productKeys"].as<QStringList>(),
        .createdAt = json["createdAt"].as<Date>(),
    };
}

void NamedList::toJson(JsonWriter& json) const
{
    json.set("id", id);
    json.set("name", name);
    json.set("productKeys", productKeys);
    json.set("createdAt", createdAt);
}

} // namespace wexla
