/*
 * Derives a plug-in's identities and display values from its stored fields, and converts it to and
 * from JSON. `id` tells installations apart, while `productKey` joins the formats of one product
 * by combining the compacted vendor with `productName`. Nothing is cached, so each call reflects
 * the current fields.
 */
#include "PluginScanCore/Inventory/Plugin.h"

#include "Support/Formatting.h"
#include "Support/Json.h"
#include "Support/Text.h"

namespace wexla {
namespace {

// The leading blank makes each entry a separate word, so "Chorus AU" is shortened but "Plateau" is
// not.
constexpr auto formatSuffixes =
    std::to_array<QStringView>({u" vst3", u" vst2", u" vst", u" au", u" aax", u" clap"});

// Composing gives an accented letter one encoding, so names that look the same also compare equal.
QString lowercased(const QString& name)
{
    return Text::composed(Text::lowercased(name));
}

QString withoutFormatSuffix(const QString& lowercasedName)
{
    for (const QStringView suffix : formatSuffixes) {
        if (lowercasedName.endsWith(suffix))
            return lowercasedName.chopped(suffix.size());
    }
    return lowercasedName;
}

} // namespace

QString Plugin::id() const
{
    // One bundle may hold several components, so the path alone would not be unique.
    return rawValue(format) + '|' + bundleIdentifier.value_or("?") + '|' + name + '|' + path;
}

QString Plugin::productName() const
{
    // Lowercasing comes first because the suffixes are matched in lower case: "Chorus VST3"
    // becomes "chorus".
    return Text::splitAtBlanks(withoutFormatSuffix(lowercased(name))).join(u' ');
}

QString Plugin::productKey() const
{
    // A vendor that is present but empty is treated like a missing one.
    const QString vendor = Text::compact(manufacturer.value_or(QString()));

    // Without a vendor, two plug-ins of one name may be anybody's: their formats do not merge.
    if (vendor.isEmpty())
        return rawValue(format) + '|' + bundleIdentifier.value_or(lowercased(name));
    return vendor + '|' + productName();
}

ArchClass Plugin::archClass() const
{
    const bool hasIntel = architectures.contains(u"x86_64");
    if (architectures.contains(u"arm64"))
        return hasIntel ? ArchClass::universal : ArchClass::arm64;
    if (hasIntel)
        return ArchClass::intelOnly;
    // `i386` counts only when neither 64-bit architecture is present.
    return architectures.contains(u"i386") ? ArchClass::dead32Bit : ArchClass::unknown;
}

QString Plugin::formattedSize() const
{
    // Only a missing size shows the dash; a size of zero is still formatted.
    return sizeBytes ? Formatting::byteCount(*sizeBytes) : "—";
}

Plugin Plugin::fromJson(const JsonReader& json)
{
    return {
        .name = json["name"].as<QString>(),
        .format = json["format"].as<PluginFormat>(),
        .manufacturer = json["manufacturer"].optional<QString>(),
        .version = json["version"].optional<QString>(),
        .bundleIdentifier = json["bundleIdentifier"].optional<QString>(),
        .path = json["path"].as<QString>(),
        .isProtected = json["isProtected"].valueOr(false),
        .architectures = json["architectures"].valueOr<QStringList>(),
        .sizeBytes = json["sizeBytes"].optional<qint64>(),
        .isDemo = json["isDemo"].valueOr(false),
        .installedAt = json["installedAt"].optional<Date>(),
    };
}

void Plugin::toJson(JsonWriter& json) const
{
    json.set("name", name);
    json.set("format", format);
    json.set("manufacturer", manufacturer);
    json.set("version", version);
    json.set("bundleIdentifier", bundleIdentifier);
    json.set("path", path);
    json.set("isProtected", isProtected);
    json.set("architectures", architectures);
    json.set("sizeBytes", sizeBytes);
    json.set("isDemo", isDemo);
    json.set("installedAt", installedAt);
}

} // namespace wexla
