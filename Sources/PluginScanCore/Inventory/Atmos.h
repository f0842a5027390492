#pragma once

#include "PluginScanCore/Inventory/Plugin.h"

#include <vector>

namespace wexla {

/// A role in immersive production.
enum class AtmosCategory { renderer, objectPanner, ambisonic, binauralMonitor, upmix, spatialReverb };

constexpr auto enumCases(AtmosCategory)
{
    using enum AtmosCategory;
    return std::to_array<EnumCase<AtmosCategory>>({
        {renderer, "renderer"},
        {objectPanner, "objectPanner"},
        {ambisonic, "ambisonic"},
        {binauralMonitor, "binauralMonitor"},
        {upmix, "upmix"},
        {spatialReverb, "spatialReverb"},
    });
}

/// The roles that the plug-in's name and vendor suggest, in the order of their declaration.
std::vector<AtmosCategory> atmosCategories(const Plugin& plugin);

struct AtmosTag {
    QString name;
    std::optional<QString> manufacturer;
    QString format;
    QStringList categories;

    static AtmosTag fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const AtmosTag&) const = default;
};

} // namespace wexla
