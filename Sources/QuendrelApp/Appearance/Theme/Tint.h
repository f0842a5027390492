#pragma once

#include "QuendrelApp/Appearance/Theme/WexlaTheme.h"

#include <QColor>

namespace wexla {

/// A colour by its meaning. Keep the tint and ask for its `color` while painting: then a change of
/// theme needs nothing but a repaint.
enum class Tint {
    // Text.
    primary,
    secondary,
    tertiary,
    onAccent,
    /// The accent where it has to be read, as in a link.
    accentText,
    // The same in every theme.
    accent,
    ok,
    warn,
    fail,
    // Badges and charts.
    purple,
    blue,
    teal,
    green,
    yellow,
    orange,
    red,
    pink,
    gray,
    // Surfaces.
    canvas,
    panel,
    card,
    muted,
    border,
    hairline,
    control,
    controlBorder,
    hover,
    stripe,
    selection,
};

QColor color(Tint tint);
QColor color(Tint tint, double opacity);

/// The opaque colour that results from painting `top` on `bottom`.
QColor blended(const QColor& top, const QColor& bottom);

ColorScheme currentColorScheme();

/// For `WexlaThemeManager`, which also repaints the windows.
void setCurrentColors(const WexlaThemeTokens& tokens, ColorScheme scheme);

} // namespace wexla
