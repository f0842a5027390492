/*
 * Loads, edits and saves the user's category choices, stored as a JSON object from product key to
 * category name. Loading passes each row through `set`, so the rule that keeps `unknown` out of
 * the map also holds for what the file contains.
 */
#include "PluginScanCore/Inventory/ClassificationOverrides.h"

#include "Platform/Locations.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "Support/Paths.h"

namespace wexla {
namespace {

using StoredOverrides = QHash<QString, QString>;

std::optional<StoredOverrides> readStored(const QString& path)
{
    return attempt([&] { return Json::decode<StoredOverrides>(Files::read(path)); });
}

} // namespace

QString ClassificationOverrides::defaultURL()
{
    return Locations::inSupportFolder("classification-overrides.json");
}

ClassificationOverrides ClassificationOverrides::load(const QString& url)
{
    const StoredOverrides stored = readStored(url).value_or(StoredOverrides());

    ClassificationOverrides overrides;
    // Categories are decoded as plain text first, so each name is converted on its own; `set`
    // stores nothing for a row without a usable category.
    for (const auto& [productKey, category] : stored.asKeyValueRange()) {
        if (!productKey.isEmpty())
            overrides.set(fromRawValue<PluginCategory>(category), productKey);
    }
    return overrides;
}

void ClassificationOverrides::set(std::optional<PluginCategory> category, const QString& productKey)
{
    if (category && category != PluginCategory::unknown)
        map.insert(productKey, *category);
    else
        map.remove(productKey);
}

bool ClassificationOverrides::save(const QString& url) const
{
    return attempt([&] {
        Files::createDirectories(Paths::parent(url));
        // This must come before the write, which would otherwise replace a damaged file and lose
        // its contents.
        if (Files::status(url) && !readStored(url))
            Files::moveAside(url);
        Files::writeAtomically(url, Json::encode(map, JsonLayout::compact));
    });
}

} // namespace wexla
