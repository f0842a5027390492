#include "QuendrelApp/Shell/SettingsWindow.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Appearance/ThemeSettingsView.h"
#include "QuendrelApp/Shell/LanguageSettingsView.h"
#include "WexlaLocalizationKit/Localized.h"

#include <QTabWidget>

namespace wexla {

SettingsWindow::SettingsWindow(LanguageSelection& languageSelection, WexlaThemeManager& themeManager)
{
    setObjectName("settings");
    setWindowTitle(localized("Settings"));

    auto* tabs = new QTabWidget;
    tabs->setObjectName("settingsTabs");
    tabs->setAccessibleName(localized("Settings"));
    tabs->addTab(new LanguageSettingsView(languageSelection), symbolIcon("gearshape"),
                 withoutMnemonic(localized("General")));
    tabs->addTab(new ThemeSettingsView(themeManager), symbolIcon("paintpalette"),
                 withoutMnemonic(localized("Appearance")));
    setLayout(Layout::column({tabs}, {.margins = {0, Metrics::roomy, 0, 0}}));

    constexpr int width = 560;
    setFixedSize(width, layout()->totalHeightForWidth(width));
}

} // namespace wexla
