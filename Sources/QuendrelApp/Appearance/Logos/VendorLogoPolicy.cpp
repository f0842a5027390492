/*
 * Decides which addresses a logo may come from, and turns the bytes of a picture into a small
 * bitmap. The address rule looks at nothing but its two arguments, so it can be put to a redirect
 * as well as to a first request. The decoder checks format, frame count and stated size before it
 * decodes the pixels.
 */
#include "QuendrelApp/Appearance/Logos/VendorLogoPolicy.h"

#include <QBuffer>
#include <QImageReader>

namespace wexla {

bool VendorLogoPolicy::allows(const QUrl& url, const QString& vendorHost)
{
    constexpr int httpsPort = 443;
    if (url.scheme() != "https" || url.authority().contains('@') || url.port(httpsPort) != httpsPort)
        return false;

    const QString lowercased = vendorHost.toLower();
    const QString domain = lowercased.startsWith("www.") ? lowercased.mid(4) : lowercased;
    const QString host = url.host().toLower();
    return !domain.isEmpty() && (host == domain || host.endsWith('.' + domain));
}

std::optional<QImage> VendorLogoDecoder::thumbnail(const QByteArray& data)
{
    constexpr int mostFrames = 32;
    constexpr QSize largestSource(4096, 4096);
    constexpr QSize largestResult(256, 256);
    // Bitmaps only: a vector image could refer to local files, or take any time to draw.
    static const QByteArrayList formats{"png", "ico", "jpeg", "gif", "bmp"};

    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!formats.contains(reader.format()) || reader.imageCount() > mostFrames)
        return std::nullopt;

    // A size that the reader cannot tell is empty too, so such a picture is refused before it is
    // decoded.
    const QSize size = reader.size();
    if (size.isEmpty() || size.boundedTo(largestSource) != size)
        return std::nullopt;

    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // Small pictures are never enlarged; one of 512 by 128 becomes 256 by 64.
    if (image.size().boundedTo(largestResult) == image.size())
        return image;
    return image.scaled(largestResult, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace wexla
