/*
 * Indexes installed plug-ins by simplified name and then by vendor, so that lookups by foreign
 * spellings are plain hash lookups. Names and vendors pass through the same helpers when they are
 * stored and when they are looked up, which is what makes them match.
 */
#include "PluginScanCore/Updates/ProductIndex.h"

#include "PluginScanCore/Inventory/VendorCatalog.h"
#include "Support/Text.h"

#include <QRegularExpression>

namespace wexla {
namespace {

/// The same for every spelling that the directory knows.
QString vendorKey(const std::optional<QString>& vendor)
{
    const VendorEntry* const entry = VendorCatalog::entry(vendor);
    return VendorCatalog::normalize(entry ? entry->canonical : vendor);
}

QStringList vendorSpellings(const std::optional<QString>& vendor)
{
    const VendorEntry* const entry = VendorCatalog::entry(vendor);
    return entry ? entry->aliases : QStringList{VendorCatalog::normalize(vendor)};
}

QString spelling(const QString& name)
{
    // Joining the words drops all separators: "Foo-Verb 2" and "FooVerb2" both become "fooverb2".
    return ProductIndex::words(name).join(QString());
}

} // namespace

ProductIndex::ProductIndex(const std::vector<Plugin>& plugins)
{
    for (const Plugin& plugin : plugins) {
        const QString name = spelling(plugin.productName());
        // A name of punctuation alone would leave an empty key, which every other such name would
        // match.
        if (name.isEmpty())
            continue;

        const QString vendor = vendorKey(plugin.manufacturer);
        const QString productKey = plugin.productKey();
        m_vendors.insert(vendor);
        m_bySpelling[name][vendor].insert(productKey);
        // Each known spelling of the vendor is put in front as well, so a full title matches
        // without being taken apart.
        for (const QString& prefix : vendorSpellings(plugin.manufacturer))
            m_bySpelling[prefix + name][vendor].insert(productKey);
    }
}

QStringList ProductIndex::words(const QString& name)
{
    static const QRegularExpression separators(R"([^\p{L}\p{M}\p{N}+]+)");
    return Text::composed(Text::lowercased(name)).split(separators, Qt::SkipEmptyParts);
}

bool ProductIndex::hasVendor(const QString& vendor) const
{
    return m_vendors.contains(vendorKey(vendor));
}

QStringList ProductIndex::productKeys(const QString& name, const std::optional<QString>& vendor) const
{
    const KeysByVendor matches = m_bySpelling.value(spelling(name));
    // Given a vendor, only its own products are returned, in no particular order.
    if (vendor)
        return matches.value(vendorKey(vendor)).values();
    return matches.size() == 1 ? matches.begin()->values() : QStringList();
}

} // namespace wexla
