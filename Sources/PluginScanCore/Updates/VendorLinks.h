#pragma once

#include <QUrl>

#include <optional>

namespace wexla::VendorLinks {

/// The vendor's downloads page if the directory has one, else a web search for the update.
QUrl updateURL(const std::optional<QString>& vendor, const QString& product);

/// The host of the vendor's downloads page in the directory.
std::optional<QString> curatedHost(const std::optional<QString>& vendor);

/// Whether the address is on that host, less any "www.", or on one of its subdomains.
bool isOnSite(const QUrl& url, const QString& vendorHost);

} // namespace wexla::VendorLinks
