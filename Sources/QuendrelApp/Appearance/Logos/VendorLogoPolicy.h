#pragma once

#include <QImage>
#include <QUrl>

#include <optional>

namespace wexla {

namespace VendorLogoPolicy {

/// Only plain HTTPS to the vendor's own domain or one below it.
bool allows(const QUrl& url, const QString& vendorHost);

} // namespace VendorLogoPolicy

namespace VendorLogoDecoder {

/// The first picture in a stranger's bytes, at most 256 pixels a side; nothing if it is outsized or damaged.
std::optional<QImage> thumbnail(const QByteArray& data);

} // namespace VendorLogoDecoder

} // namespace wexla
