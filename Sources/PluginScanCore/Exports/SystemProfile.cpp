/*
 * Turns plug-ins into entries of plain values and carries them through JSON files. A profile
 * starts in capture or load, and write stores it. Both directions must agree on the key names and
 * on ISO 8601 dates, so a change to toJson or write needs its match in fromJson or load.
 */
#include "PluginScanCore/Exports/SystemProfile.h"

#include "Platform/Host.h"
#include "Support/Collections.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "Support/Paths.h"

namespace wexla {

// The product key is worked out here and stored, so a loaded entry carries the key as it was at
// capture.
ProfileEntry ProfileEntry::of(const Plugin& plugin)
{
    return {
        .name = plugin.name,
        .manufacturer = plugin.manufacturer,
        .format = rawValue(plugin.format),
        .version = plugin.version,
        .archClass = rawValue(plugin.archClass()),
        .bundleIdentifier = plugin.bundleIdentifier,
        .productKey = plugin.productKey(),
    };
}

// The three fields read as optional are those that a plug-in may lack; the others are read as
// required.
ProfileEntry ProfileEntry::fromJson(const JsonReader& json)
{
    return {
        .name = json["name"].as<QString>(),
        .manufacturer = json["manufacturer"].optional<QString>(),
        .format = json["format"].as<QString>(),
        .version = json["version"].optional<QString>(),
        .archClass = json["archClass"].as<QString>(),
        .bundleIdentifier = json["bundleIdentifier"].optional<QString>(),
        .productKey = json["productKey"].as<QString>(),
    };
}

void ProfileEntry::toJson(JsonWriter& json) const
{
    json.set("name", name);
    json.set("manufacturer", manufacturer);
    json.set("format", format);
    json.set("version", version);
    json.set("archClass", archClass);
    json.set("bundleIdentifier", bundleIdentifier);
    json.set("productKey", productKey);
}

// The schema version is not set here and so takes its default of 1. A host without a name is
// recorded as "unknown".
SystemProfile SystemProfile::capture(const std::vector<Plugin>& plugins)
{
    return {
        .hostName = Host::name().value_or("unknown"),
        .osVersion = Host::operatingSystem(),
        .createdAt = Date::now(),
        .entries = mapped<std::vector<ProfileEntry>>(plugins, ProfileEntry::of),
    };
}

SystemProfile SystemProfile::load(const QString& path)
{
    return Json::decode<SystemProfile>(Files::read(path), JsonDates::iso8601);
}

void SystemProfile::write(const QString& path) const
{
    // A bare file name has no folder part, so there is nothing to create.
    if (const QString folder = Paths::parent(path); !folder.isEmpty())
        Files::createDirectories(folder, Files::Access::ordinary);
    Files::writeAtomically(path, Json::encode(*this, JsonLayout::pretty, JsonDates::iso8601),
                           Files::Access::ordinary);
}

// The schema version is taken over as the file states it, so writing the profile again keeps that
// number.
SystemProfile SystemProfile::fromJson(const JsonReader& json)
{
    return {
        .schemaVersion = json["schemaVersion"].as<int>(),
        .hostName = json["hostName"].as<QString>(),
        .osVersion = json["osVersion"].as<QString>(),
        .createdAt = json["createdAt"].as<Date>(),
        .entries = json["entries"].as<std::vector<ProfileEntry>>(),
    };
}

void SystemProfile::toJson(JsonWriter& json) const
{
    json.set("schemaVersion", schemaVersion);
    json.set("hostName", hostName);
    json.set("osVersion", osVersion);
    json.set("createdAt", createdAt);
    json.set("entries", entries);
}

} // namespace wexla
