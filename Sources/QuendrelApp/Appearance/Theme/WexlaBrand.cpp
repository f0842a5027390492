/*
 * Loads the brand's lettering and marks from a resource bundle and turns them into fonts and
 * icons. An SVG is rendered at a row of fixed sizes into one icon, and the display font is
 * registered with Qt when it is first needed. Results that were found are kept, but failures
 * differ: a missing mark is looked for again at the next request, a missing font is not.
 */
#include "QuendrelApp/Appearance/Theme/WexlaBrand.h"

#include "QuendrelApp/Appearance/Theme/Typography.h"

#include <QFontDatabase>
#include <QSvgRenderer>

namespace wexla {

namespace {

constexpr auto displayFontFile = "WEXLADisplay-Regular.otf";

// No value means that nobody has looked yet; an empty list means that the search found no usable
// font.
std::optional<QStringList> displayFamilies;

std::optional<QIcon> render(const QByteArray& picture)
{
    QSvgRenderer renderer(picture);
    if (!renderer.isValid())
        return std::nullopt;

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

} // namespace

std::optional<QIcon> BrandMarks::mark(ColorScheme scheme)
{
    const QString name = scheme == ColorScheme::dark ? "wexla-manager-mark-dark" : "wexla-manager-mark-light";
    if (const auto found = m_markCache.constFind(name); found != m_markCache.cend())
        return *found;

    std::optional<QByteArray> picture = m_bundle.contents("brand/" + name + ".svg");
    // The root is tried only when the folder has no such file, not when its file fails to render.
    if (!picture)
        picture = m_bundle.contents(name + ".svg");
    const std::optional<QIcon> icon = picture ? render(*picture) : std::nullopt;
    if (icon)
        m_markCache.insert(name, *icon);
    return icon;
}

namespace WexlaBrand {

QColor accent(ColorScheme scheme)
{
    return QColor(scheme == ColorScheme::dark ? accentDark : accentLight);
}

void registerFontsIfNeeded()
{
    if (displayFamilies)
        return;
    displayFamilies.emplace();
    // For data that Qt rejects, the id is -1 and the list of families stays empty, so the
    // interface font steps in.
    if (const auto file = ResourceBundle::main().contents(displayFontFile))
        *displayFamilies =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(*file));
}

QFont display(int size)
{
    registerFontsIfNeeded();
    // The title role is the semibold interface font.
    QFont font = displayFamilies->isEmpty() ? textFont(TextRole::title) : QFont(*displayFamilies);
    // Replaces the title role's own pixel size too.
    font.setPixelSize(size);
    return font;
}

std::optional<QIcon> mark(ColorScheme scheme)
{
    static BrandMarks marks(ResourceBundle::main());
    return marks.mark(scheme);
}

QIcon applicationIcon()
{
    static const QIcon icon =
        render(ResourceBundle::main().contents("brand/wexla-manager-icon.svg").value_or(""))
            .value_or(QIcon());
    return icon;
}

} // namespace WexlaBrand
} // namespace wexla
