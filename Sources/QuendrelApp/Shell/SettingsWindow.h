#pragma once

#include <QWidget>

namespace wexla {

class LanguageSelection;
class WexlaThemeManager;

/// The General and Appearance pages. A change takes effect at once.
class SettingsWindow : public QWidget {
    Q_OBJECT

public:
    SettingsWindow(LanguageSelection& languageSelection, WexlaThemeManager& themeManager);
};

} // namespace wexla
