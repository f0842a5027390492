/*
 * Decides from fixed lists and vendor names whether a plug-in comes with a DAW. Lists, names and
 * vendors are compared as compact keys, and the set of keys for a list is built on first use and
 * then kept. One function starts from a session's extension and raw names, the other from a
 * product key made beforehand.
 */
#include "PluginCore/DawStock.h"

#include "PluginCore/StockLists.h"
#include "Support/Collections.h"
#include "Support/Text.h"

#include <QSet>

#include <algorithm>

namespace wexla::DawStock {
namespace {

constexpr qsizetype shortestLogicVariant = 4;

// The list itself is the template argument, so each list gets a static set of its own.
template <const auto& names>
const QSet<QString>& keysOf()
{
    static const auto keys = mapped<QSet<QString>>(names, Text::compact);
    return keys;
}

// A name may also be a stock key with more text after it. The minimum length applies to the name
// asked about, so one of three characters has to match exactly.
bool isLogicStock(const QString& nameKey)
{
    const QSet<QString>& stock = keysOf<StockLists::logic>();
    return stock.contains(nameKey)
           || (Text::characterCount(nameKey) >= shortestLogicVariant
               && std::ranges::any_of(stock, [&](const QString& key) { return nameKey.startsWith(key); }));
}

} // namespace

std::optional<QString> builtIn(const QString& ext, const QString& vendor, const QString& name)
{
    const QString format = Text::lowercased(ext);
    const QString vendorKey = Text::compact(vendor);
    const QString nameKey = Text::compact(name);

    // This list works the other way round: an Avid plug-in counts as built in unless its name is
    // on it.
    if (format == "ptx" && (vendorKey == "avid" || vendorKey == "digidesign")
        && !keysOf<StockLists::avidPaid>().contains(nameKey))
        return "Pro Tools";
    // The name alone decides here, whatever the vendor.
    if ((format == "cpr" || format == "npr") && keysOf<StockLists::steinberg>().contains(nameKey))
        return format == "cpr" ? "Cubase" : "Nuendo";
    if (format == "rpp" && vendorKey == "cockos")
        return "REAPER";
    if (format == "logicx" && (vendorKey == "apple" || vendorKey == "emagic") && isLogicStock(nameKey))
        return "Logic Pro";
    return std::nullopt;
}

bool isProToolsStockProduct(const QString& productKey)
{
    return std::ranges::any_of(keysOf<StockLists::avid>(), [&](const QString& key) {
        // What follows the key must be a number: for a key "echo", "echo3" matches and "echopro"
        // does not.
        return productKey == key
               || (productKey.startsWith(key) && Text::isNumber(QStringView(productKey).sliced(key.size())));
    });
}

} // namespace wexla::DawStock
