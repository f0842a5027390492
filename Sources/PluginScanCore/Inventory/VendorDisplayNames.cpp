/*
 * Reduces the spellings of many vendors to one display name per vendor key. Each candidate comes
 * from the catalog and competes with the best name held so far for its key; vendors without a key
 * are left out.
 */
#include "PluginScanCore/Inventory/VendorDisplayNames.h"

#include "PluginScanCore/Inventory/VendorCatalog.h"
#include "Support/Collections.h"
#include "Support/Text.h"

namespace wexla::VendorDisplayNames {
namespace {

/// A name written for people ("Tone Works") beats one taken from an identifier ("toneworks").
auto merit(const QString& spelling)
{
    const QStringList characters = Text::characters(spelling);
    const auto has = [&](auto test) { return std::ranges::any_of(characters, test); };
    const bool isSpacedAndCased = has(Text::isWhitespace) && spelling != Text::lowercased(spelling);
    const bool isMixedCase = has(Text::isUppercase) && has(Text::isLowercase);
    // Compared from left to right, so length matters only when both flags agree: "Tone Works"
    // gives (true, true, 10) and beats "toneworks" with (false, false, 9).
    return std::tuple(isSpacedAndCased, isMixedCase, characters.size());
}

bool isPreferred(const QString& a, const QString& b)
{
    const auto order = merit(a) <=> merit(b);
    return std::is_eq(order) ? Text::less(a, b) : std::is_gt(order);
}

} // namespace

QHash<QString, QString> map(const std::vector<std::optional<QString>>& vendors)
{
    QHash<QString, QString> names;
    for (const std::optional<QString>& vendor : vendors) {
        const QString key = VendorCatalog::normalize(vendor);
        if (key.isEmpty())
            continue;

        const QString candidate = VendorCatalog::canonicalName(vendor);
        // A new key starts with an empty string, which loses to any candidate because its length
        // is 0.
        QString& best = names[key];
        if (best != candidate && isPreferred(candidate, best))
            best = candidate;
    }
    return names;
}

QHash<QString, QString> map(const std::vector<Plugin>& plugins)
{
    return map(mapped<std::vector<std::optional<QString>>>(plugins, &Plugin::manufacturer));
}

} // namespace wexla::VendorDisplayNames
