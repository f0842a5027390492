/*
 * Finds where to send the user for an update and decides whether an address belongs to a vendor's
 * site. The vendor directory is consulted first, and a missing or malformed entry counts as no
 * page.
 */
#include "PluginScanCore/Updates/VendorLinks.h"

#include "PluginScanCore/Inventory/VendorCatalog.h"
#include "Support/Text.h"
#include "Support/WebSearch.h"

namespace wexla::VendorLinks {
namespace {

std::optional<QUrl> downloadsPage(const std::optional<QString>& vendor)
{
    const VendorEntry* const entry = VendorCatalog::entry(vendor);
    if (!entry || !entry->downloadsURL)
        return std::nullopt;
    const QUrl url(*entry->downloadsURL, QUrl::StrictMode);
    return url.isValid() ? std::optional(url) : std::nullopt;
}

} // namespace

QUrl updateURL(const std::optional<QString>& vendor, const QString& product)
{
    if (const auto page = downloadsPage(vendor))
        return *page;

    QStringList terms{product, "update download"};
    // The vendor goes first when known, as in "Soundtoys Decapitator update download".
    if (vendor)
        terms.prepend(*vendor);
    return QUrl(webSearchAddress(terms.join(u' ')));
}

std::optional<QString> curatedHost(const std::optional<QString>& vendor)
{
    const auto page = downloadsPage(vendor);
    return page ? Text::nonEmpty(page->host()) : std::nullopt;
}

bool isOnSite(const QUrl& url, const QString& vendorHost)
{
    QString domain = vendorHost.toLower();
    if (domain.startsWith(u"www."))
        domain.remove(0, 4);
    // The added dot keeps lookalikes out: for fabfilter.com, "cdn.fabfilter.com" matches and
    // "notfabfilter.com" does not. An empty host matches nothing.
    return !domain.isEmpty() && (url.host() == domain || url.host().endsWith('.' + domain));
}

} // namespace wexla::VendorLinks
