#pragma once

#include "PluginScanCore/Inventory/Atmos.h"
#include "PluginScanCore/Inventory/Plugin.h"
#include "PluginScanCore/Inventory/PluginCategory.h"

#include <QMap>

#include <vector>

namespace wexla {

/// One bundle name installed in several places in one format.
struct DuplicateGroup {
    QString format;
    QString name;
    /// One per plug-in, so a bundle with several components appears several times.
    QStringList paths;

    static DuplicateGroup fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const DuplicateGroup&) const = default;
};

struct ScanResult {
    ScanResult() = default;
    /// Sorts the plug-ins by the text of their format and then by name, and counts them.
    explicit ScanResult(std::vector<Plugin> unsorted);

    qsizetype total = 0;
    /// Keyed by the raw values of the formats that occur.
    QMap<QString, qsizetype> countsByFormat;
    std::vector<Plugin> plugins;

    std::vector<DuplicateGroup> duplicates() const;
    /// Only the classes that occur.
    QMap<ArchClass, qsizetype> archBreakdown() const;
    std::vector<Plugin> intelOnly() const;

    /// The category of each of `plugins`, in their order.
    std::vector<PluginCategory> classify(const CategoryOverrides& overrides) const;
    std::vector<Plugin> unclassifiedPlugins(const CategoryOverrides& overrides) const;
    /// Only the categories that occur.
    QMap<PluginCategory, qsizetype> categoryBreakdown(const CategoryOverrides& overrides) const;

    /// The plug-ins with an immersive role, by the text of their first role and then by name.
    std::vector<AtmosTag> atmosTags() const;

    static ScanResult fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const ScanResult&) const = default;
};

} // namespace wexla
