#include "QuendrelApp/Shell/CountedIcons.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Appearance/Theme/WexlaBrand.h"

#include <QPainter>

#include <algorithm>

namespace wexla::CountedIcons {
namespace {

using Picture = void (*)(QPainter& painter, const QRect& rect);

void paintApplicationIcon(QPainter& painter, const QRect& rect)
{
    WexlaBrand::applicationIcon().paint(&painter, rect);
}

/// On a tile, as nobody can tell whether the tray is light or dark.
void paintMenuBarSymbol(QPainter& painter, const QRect& rect)
{
    const int side = rect.width();
    fillRounded(painter, rect, side * 0.22, color(Tint::accent));
    paintSymbol(painter, rect - (QMargins() + side / 7), "puzzlepiece.extension", Tint::onAccent);
}

void paintCount(QPainter& painter, int side, const QString& count)
{
    // The badge keeps to the top right corner, so that the icon stays recognisable beside it. A small
    // icon gives it more of its height, or the number could not be read, and a long number a smaller
    // face instead of more of the icon.
    const double height = side * (side < 48 ? 0.5 : 0.4);
    const double widest = side * (side < 48 ? 0.72 : 0.6);
    const double padding = height * 0.3;

    QFont font = textFont(TextRole::captionStrong);
    font.setPixelSize(qRound(height * 0.8));
    const auto width = [&] { return QFontMetricsF(font).horizontalAdvance(count) + padding; };
    while (width() > widest && font.pixelSize() > 1)
        font.setPixelSize(font.pixelSize() - 1);

    QRectF badge(0, 0, std::max(height, width()), height);
    badge.moveRight(side);
    fillCapsule(painter, badge, color(Tint::fail));
    painter.setFont(font);
    painter.setPen(color(Tint::onAccent));
    painter.drawText(badge, Qt::AlignCenter | Qt::TextDontClip, count);
}

QIcon counted(Picture paintPicture, const std::optional<QString>& count)
{
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        paintPicture(painter, pixmap.rect());
        if (count)
            paintCount(painter, side, *count);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon application(const std::optional<QString>& count)
{
    return counted(paintApplicationIcon, count);
}

QIcon menuBar(const std::optional<QString>& count)
{
    return counted(paintMenuBarSymbol, count);
}

} // namespace wexla::CountedIcons
