#include "QuendrelApp/Appearance/Theme/WexlaBrand.h"

#include "QuendrelApp/Appearance/Theme/Typography.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QSvgRenderer>

namespace wexla::WexlaBrand {

namespace {

QStringList registerFonts()
{
    const QString path = ":/WEXLADisplay-Regular.otf";
    return QFile::exists(path)
               ? QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path))
               : QStringList();
}

QIcon render(const QString& name)
{
    QSvgRenderer renderer(":/brand/" + name + ".svg");
    QIcon icon;
    for (const int side : {16, 24, 32, 40, 48, 64, 80, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon cached(const QString& name)
{
    static QHash<QString, QIcon> icons;
    if (!icons.contains(name))
        icons.insert(name, render(name));
    return icons.value(name);
}

} // namespace

QColor accent(ColorScheme scheme)
{
    return QColor(scheme == ColorScheme::dark ? 0xAF52DE : 0x7E2CB8);
}

QFont display(int size)
{
    static const QStringList families = registerFonts();
    QFont font = families.isEmpty() ? textFont(TextRole::title) : QFont(families);
    font.setPixelSize(size);
    return font;
}

QIcon mark(ColorScheme scheme)
{
    return cached(scheme == ColorScheme::dark ? "wexla-manager-mark-dark" : "wexla-manager-mark-light");
}

QIcon applicationIcon()
{
    return cached("wexla-manager-icon");
}

} // namespace wexla::WexlaBrand
