#pragma once

#include "PluginScanCore/Inventory/Plugin.h"

#include <vector>

namespace wexla {

/// A plug-in as another machine learns of it. Format and class are texts, so that a profile from a
/// later version still loads.
struct ProfileEntry {
    QString name;
    std::optional<QString> manufacturer;
    QString format;
    std::optional<QString> version;
    QString archClass;
    std::optional<QString> bundleIdentifier;
    QString productKey;

    static ProfileEntry of(const Plugin& plugin);

    static ProfileEntry fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const ProfileEntry&) const = default;
};

/// A portable list of one machine's plug-ins.
struct SystemProfile {
    int schemaVersion = 1;
    QString hostName;
    QString osVersion;
    Date createdAt;
    std::vector<ProfileEntry> entries;

    /// This machine's profile as of now.
    static SystemProfile capture(const std::vector<Plugin>& plugins);

    static SystemProfile load(const QString& path);
    /// A failure throws and leaves an existing file whole.
    void write(const QString& path) const;

    static SystemProfile fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const SystemProfile&) const = default;
};

} // namespace wexla
