/*
 * Defines the selectable themes, the two schemes they resolve to and the colour set that results.
 * A stored or chosen WexlaTheme goes through tokens together with the desktop's scheme to give the
 * colours.
 */
#pragma once

#include "Support/RawValue.h"

#include <QColor>

namespace wexla {

// The order is tied to the colour table, which is indexed by these values.
enum class WexlaTheme { system, wexlaLight, wexlaDark, studioGraphite };

// The unnamed parameter only selects the overload by type.
constexpr auto enumCases(WexlaTheme)
{
    return std::to_array<EnumCase<WexlaTheme>>({
        {WexlaTheme::system, "system"},
        {WexlaTheme::wexlaLight, "wexlaLight"},
        {WexlaTheme::wexlaDark, "wexlaDark"},
        {WexlaTheme::studioGraphite, "studioGraphite"},
    });
}

enum class ColorScheme { light, dark };

/// The colours of window surfaces: all that a theme changes.
struct WexlaThemeTokens {
    QColor surfacePanel;
    QColor surfaceBorder;
    QColor surfaceMuted;
    QColor canvas;
    QColor card;
    QColor hairline;
    QColor text;
    QColor secondaryText;
    QColor glassFill;
    QColor glassEdge;

    // Two sets are equal only if every colour matches.
    bool operator==(const WexlaThemeTokens&) const = default;
};

QString displayName(WexlaTheme theme);
ColorScheme colorScheme(WexlaTheme theme, ColorScheme desktop);
WexlaThemeTokens tokens(WexlaTheme theme, ColorScheme desktop);

} // namespace wexla
