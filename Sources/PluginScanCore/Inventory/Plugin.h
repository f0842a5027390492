#pragma once

#include "PluginScanCore/Inventory/PluginFormat.h"
#include "Support/Date.h"

#include <QStringList>

#include <optional>

namespace wexla {

class JsonReader;
class JsonWriter;

enum class ArchClass { universal, arm64, intelOnly, dead32Bit, unknown };

constexpr auto enumCases(ArchClass)
{
    return std::to_array<EnumCase<ArchClass>>({
        {ArchClass::universal, "universal"},
        {ArchClass::arm64, "arm64"},
        {ArchClass::intelOnly, "intel-only"},
        {ArchClass::dead32Bit, "dead-32bit"},
        {ArchClass::unknown, "unknown"},
    });
}

/// One installed bundle, or one component of an Audio Unit bundle.
struct Plugin {
    QString name;
    PluginFormat format = PluginFormat::vst3;
    /// As the bundle spells it; may be present and empty.
    std::optional<QString> manufacturer;
    std::optional<QString> version;
    std::optional<QString> bundleIdentifier;
    /// Empty for an Audio Unit that has no file.
    QString path;
    bool isProtected = false;
    QStringList architectures;
    std::optional<qint64> sizeBytes;
    bool isDemo = false;
    std::optional<Date> installedAt;

    /// Identifies this installation: the row, the selection, the thing dragged.
    QString id() const;

    /// The name as all formats share it: in lower case and without a trailing format word.
    QString productName() const;

    /// Identifies the product across its formats. The user's stars, lists and licences are stored
    /// under it, so any change to how it is made orphans their records.
    QString productKey() const;

    ArchClass archClass() const;
    QString formattedSize() const;

    static Plugin fromJson(const JsonReader& json);
    void toJson(JsonWriter& json) const;

    bool operator==(const Plugin&) const = default;
};

} // namespace wexla
