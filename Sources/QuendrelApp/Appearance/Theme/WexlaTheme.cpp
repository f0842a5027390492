/*
 * Turns a theme into a display name, a light or dark scheme and a set of surface colours. Fixed
 * colours come from a constant table indexed by the enumeration, while the system theme is first
 * resolved against the desktop's scheme that the caller passes in.
 */
#include "QuendrelApp/Appearance/Theme/WexlaTheme.h"

#include "WexlaLocalizationKit/Localized.h"

namespace wexla {

namespace {

// The rows below are filled by position, so the order of these members decides which colour goes
// where.
struct ThemeRow {
    const char* name;
    QRgb panel, border, muted, canvas, card, hairline, text, secondary;
};

// In the order of the enumeration; colours are 0xAARRGGBB.
// clang-format off
constexpr auto themes = std::to_array<ThemeRow>({
    {localizationKey("System"),          0xFFFFFFFF, 0x2E8E8E93, 0x1F8E8E93, 0xFFF7F6F3, 0xFFFFFFFF, 0x12000000, 0xFF1D1D1F, 0xFF6E6E73},
    {localizationKey("WEXLA Light"),     0xFFFFFFFF, 0xFFD3D6D7, 0xFFE9EBEC, 0xFFF7F6F3, 0xFFFFFFFF, 0x12000000, 0xFF1D1D1F, 0xFF6E6E73},
    {localizationKey("WEXLA Dark"),      0xFF1E1F21, 0xFF3C3E41, 0xFF2B2C2E, 0xFF141518, 0xFF1E1F23, 0x14FFFFFF, 0xFFF2F2F4, 0xFF9A9AA2},
    {localizationKey("Studio Graphite"), 0xFF252526, 0xFF3A3A3B, 0xFF303031, 0xFF141518, 0xFF252526, 0x14FFFFFF, 0xFFF2F2F4, 0xFF9A9AA2},
});
// clang-format on

const ThemeRow& rowOf(WexlaTheme theme)
{
    // The enumerator's value is the index and isn't checked, so a new theme needs its row at the
    // same position.
    return themes[std::size_t(theme)];
}

} // namespace

QString displayName(WexlaTheme theme)
{
    return localized(rowOf(theme).name);
}

ColorScheme colorScheme(WexlaTheme theme, ColorScheme desktop)
{
    if (theme == WexlaTheme::system)
        return desktop;
    // Whatever is neither system nor wexlaLight counts as dark, which includes a theme added
    // later.
    return theme == WexlaTheme::wexlaLight ? ColorScheme::light : ColorScheme::dark;
}

WexlaThemeTokens tokens(WexlaTheme theme, ColorScheme desktop)
{
    const bool isDark = colorScheme(theme, desktop) == ColorScheme::dark;
    // The system row holds dark text, which could not be read on a dark desktop's panels.
    const ThemeRow& row = rowOf(theme == WexlaTheme::system && isDark ? WexlaTheme::wexlaDark : theme);
    // fromRgba keeps the alpha byte, which the QColor constructor for a QRgb ignores: the hairline
    // 0x12000000 would become solid black. The two glass colours depend on the scheme alone, so
    // both dark themes share them.
    return {
        .surfacePanel = QColor::fromRgba(row.panel),
        .surfaceBorder = QColor::fromRgba(row.border),
        .surfaceMuted = QColor::fromRgba(row.muted),
        .canvas = QColor::fromRgba(row.canvas),
        .card = QColor::fromRgba(row.card),
        .hairline = QColor::fromRgba(row.hairline),
        .text = QColor::fromRgba(row.text),
        .secondaryText = QColor::fromRgba(row.secondary),
        .glassFill = QColor::fromRgba(isDark ? 0x852C2E34 : 0x8FFFFFFF),
        .glassEdge = QColor::fromRgba(isDark ? 0x1FFFFFFF : 0xBFFFFFFF),
    };
}

} // namespace wexla
