/*
 * Paints a vendor's logo as a rounded picture in a cell, or a coloured capsule with an initial
 * while the store has no logo. The cell asks the store each time it is painted, and a question
 * without an answer can start a search there. It holds the store by reference, so the store must
 * outlive it. Scaled logos go through Qt's global pixmap cache, which ties this to the GUI thread.
 */
#include "QuendrelApp/Appearance/Logos/VendorLogo.h"

#include "PluginScanCore/Inventory/VendorCatalog.h"
#include "QuendrelApp/Appearance/Cells/Cells.h"
#include "Support/Text.h"

#include <QPixmapCache>

namespace wexla {

namespace {

QPixmap roundedLogo(const QImage& logo, int pixels)
{
    // The image's cache key changes with its contents, so a replaced logo never meets an old
    // pixmap.
    const QString key = QString("logo|%1|%2").arg(logo.cacheKey()).arg(pixels);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    const QImage scaled = logo.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Centres the picture in the square: a 200 by 100 logo at 40 pixels becomes 40 by 20 and
    // starts at (0, 10).
    const QRect area(QPoint(pixels - scaled.width(), pixels - scaled.height()) / 2, scaled.size());
    pixmap = QPixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(scaled);
    // A textured brush tiles from the painter's origin; without this the picture would be shifted
    // inside its rounded shape.
    painter.setBrushOrigin(area.topLeft());
    painter.drawRoundedRect(area, 0.22 * pixels, 0.22 * pixels);
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void paintMonogram(QPainter& painter, const QRect& rect, const std::optional<QString>& vendor)
{
    const bool isNamed = !Text::trimmedSpaces(vendor.value_or(QString())).isEmpty();
    const QString name = VendorCatalog::canonicalName(vendor);
    fillCapsule(painter, rect, isNamed ? monogramColor(name) : color(Tint::gray, 0.55));

    QFont font = textFont(TextRole::body);
    font.setPixelSize(std::max(1, rect.height() / 2));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(color(Tint::onAccent));
    painter.drawText(rect, Qt::AlignCenter, isNamed ? Text::uppercased(Text::prefix(name, 1)) : "?");
}

} // namespace

QColor monogramColor(const QString& name)
{
    // There is no random seed, so a colour outlasts a restart, and unsigned overflow simply wraps.
    // For "a" the hash is 5381 * 33 + 97 = 177670, whose last digit gives hue 0.
    quint64 hash = 5381;
    for (const char32_t scalar : Text::lowercased(name).toUcs4())
        hash = hash * 33 + scalar;
    return QColor::fromHsvF(float(hash % 10) / 10, 0.45F, 0.72F);
}

Cell Cells::vendorLogo(VendorLogoStore& store, const std::optional<QString>& vendor, int size, double opacity)
{
    return custom(
        {size, size}, [&store, vendor, opacity](QPainter& painter, const QRect& rect, const ControlState&) {
            if (auto* widget = dynamic_cast<QWidget*>(painter.device()))
                store.repaintOnChange(widget);

            const PainterScope scope(painter);
            painter.setOpacity(painter.opacity() * opacity);
            // The pixmap is made in device pixels: a cell 20 high at a ratio of 2 gets one of 40,
            // which stays sharp.
            if (const auto logo = store.logo(vendor))
                painter.drawPixmap(
                    rect, roundedLogo(*logo, qRound(rect.height() * painter.device()->devicePixelRatio())));
            else
                paintMonogram(painter, rect, vendor);
        });
}

} // namespace wexla
