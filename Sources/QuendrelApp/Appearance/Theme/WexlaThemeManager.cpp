/*
 * Loads the saved theme at startup, installs the style and fonts, and pushes the theme's colours
 * to the whole application. A change runs in a fixed order: store the choice, set the current
 * colours, derive the Qt palette from them, repaint, then tell listeners.
 */
#include "QuendrelApp/Appearance/Theme/WexlaThemeManager.h"

#include "QuendrelApp/Appearance/Theme/Tint.h"
#include "QuendrelApp/Appearance/Theme/Typography.h"
#include "QuendrelApp/Appearance/Theme/WexlaStyle.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

namespace wexla {

namespace {

/// Qt tells the desktop's scheme only through the palette that the application starts with.
ColorScheme desktopColorScheme()
{
    // Read once, on the first call, because apply() afterwards replaces the application's palette
    // and a later reading would return the theme's own colours. The first call therefore has to
    // come before any setPalette.
    static const bool isDark = QApplication::palette().color(QPalette::Window).lightness() < 128;
    return isDark ? ColorScheme::dark : ColorScheme::light;
}

QPalette currentPalette()
{
    const QColor panel = color(Tint::panel);
    // Flattens a tint onto the panel colour, so the palette gets the mixed result.
    const auto onPanel = [&](Tint tint) { return blended(color(tint), panel); };

    // This constructor derives the remaining roles from a button and a window colour; the calls
    // below then replace the ones that matter.
    QPalette palette(onPanel(Tint::control), color(Tint::canvas));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
                            QPalette::HighlightedText}) {
        palette.setColor(role, color(Tint::primary));
        // setColor without a group writes all groups, so the disabled colour has to follow it.
        palette.setColor(QPalette::Disabled, role, color(Tint::tertiary));
    }
    palette.setColor(QPalette::Base, panel);
    palette.setColor(QPalette::AlternateBase, onPanel(Tint::stripe));
    palette.setColor(QPalette::ToolTipBase, panel);
    palette.setColor(QPalette::Mid, onPanel(Tint::border));
    palette.setColor(QPalette::Highlight, blended(color(Tint::accent, 0.35), panel));
    palette.setColor(QPalette::PlaceholderText, color(Tint::tertiary));
    palette.setColor(QPalette::Link, color(Tint::accentText));
    palette.setColor(QPalette::LinkVisited, color(Tint::accentText));
    return palette;
}

} // namespace

// A missing or unknown stored value falls back to the system theme. The defaults are kept by
// reference and must outlive the manager.
WexlaThemeManager::WexlaThemeManager(UserDefaults& defaults)
    : m_defaults(defaults),
      m_theme(fromRawValue<WexlaTheme>(defaults.text(selectedKey).value_or("")).value_or(WexlaTheme::system))
{
    apply();
    // QApplication takes ownership of the style; the check keeps a second manager from installing
    // another.
    if (!qobject_cast<WexlaStyle*>(QApplication::style()))
        QApplication::setStyle(new WexlaStyle);
    QApplication::setFont(textFont(TextRole::body));
    QToolTip::setFont(textFont(TextRole::callout));
}

void WexlaThemeManager::setTheme(WexlaTheme theme)
{
    m_theme = theme;
    m_defaults.set(selectedKey, rawValue(theme));
    apply();
    // Sent last, so listeners already see the new theme and colours.
    Q_EMIT changed();
}

void WexlaThemeManager::apply() const
{
    const ColorScheme desktop = desktopColorScheme();
    // Must precede currentPalette(), which reads these colours through color().
    setCurrentColors(tokens(m_theme, desktop), colorScheme(m_theme, desktop));

    const QPalette palette = currentPalette();
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
    // Widgets that paint directly with color() need a repaint even where their palette stays the
    // same.
    for (QWidget* widget : QApplication::allWidgets())
        widget->update();
}

} // namespace wexla
