/*
 * Builds the settings page with a theme picker and an explanatory note. Choices go from the picker
 * to the manager, and the manager's signal brings the picker back in line, so it also follows
 * changes made elsewhere.
 */
#include "QuendrelApp/Appearance/ThemeSettingsView.h"

#include "QuendrelApp/Appearance/Controls/Containers.h"
#include "WexlaLocalizationKit/Localized.h"

#include <QComboBox>

namespace wexla {

ThemeSettingsView::ThemeSettingsView(WexlaThemeManager& themeManager)
{
    // Static, so the lambdas can use it without a capture after the constructor has returned. Its
    // order gives the picker's indices.
    static constexpr auto themes = allCases<WexlaTheme>();

    auto* picker = new QComboBox;
    picker->setObjectName("theme");
    picker->setAccessibleName(localized("Theme"));
    for (const WexlaTheme theme : themes)
        picker->addItem(displayName(theme));

    const auto showTheme = [picker, &themeManager] {
        picker->setCurrentIndex(int(std::ranges::find(themes, themeManager.theme()) - themes.begin()));
    };
    showTheme();
    connect(&themeManager, &WexlaThemeManager::changed, this, showTheme);
    // activated fires only for a choice by the user, not for setCurrentIndex, so showTheme can't
    // set off another setTheme.
    connect(picker, &QComboBox::activated, this,
            [&themeManager](int index) { themeManager.setTheme(themes[index]); });

    auto* note = new Label(
        localized(
            "WEXLA Manager's four themes only change window surfaces. Status colours (ok / warn / fail) and the macOS selection colour always stay the same."),
        Styles::note);
    setWindowTitle(localized("Appearance"));
    setLayout(Layout::column(
        {Layout::row({new Label(localized("Theme")), Layout::stretch, picker}), note, Layout::stretch},
        {.spacing = Metrics::roomy, .margins = Metrics::sheetMargins}));
}

} // namespace wexla
