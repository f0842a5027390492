/*
 * Reduces company and product names to forms that can be compared for equality. Licence rows and
 * installed products must both pass through the same functions, or equal names would no longer
 * meet.
 */
#include "PluginScanCore/ILok/ILokKey.h"

#include "PluginScanCore/Inventory/Plugin.h"
#include "Support/Text.h"

#include <array>

namespace wexla::ILokKey {
namespace {

// A longer suffix must come before one that it ends with: with "technologies" first, "acme audio
// technologies" would keep its "audio".
constexpr auto companySuffixes = std::to_array<QStringView>({
    u"audio technologies",
    u"technologies",
    u"gmbh",
    u"corporation",
    u"corp",
    u"llc",
    u"ltd",
    u"inc",
    u"co",
});

/// The length of the full stop, comma or suffix word that ends the name; 0 if none does.
qsizetype endingLength(QStringView name)
{
    if (name.endsWith(u'.') || name.endsWith(u','))
        return 1;
    for (const QStringView suffix : companySuffixes) {
        // The blank before the suffix keeps whole words intact, so "zinc" does not lose its "inc".
        if (name == suffix || (name.endsWith(suffix) && name.chopped(suffix.size()).endsWith(u' ')))
            return suffix.size();
    }
    return 0;
}

} // namespace

QString normalizeCompany(const QString& company)
{
    QString name = Text::trimmedSpaces(Text::lowercased(company));
    // Each pass removes at least one character, so this ends, at the latest with an empty name.
    while (const qsizetype length = endingLength(name)) {
        name.chop(length);
        name = Text::trimmedSpaces(name);
    }
    return Text::compact(name);
}

QString normalizeProductName(const QString& name)
{
    return Plugin{.name = name}.productName();
}

QString looseCollapse(const QString& normalizedName)
{
    return Text::compact(normalizedName);
}

} // namespace wexla::ILokKey
