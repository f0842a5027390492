#pragma once

#include <QWidget>

class QTabWidget;

namespace wexla {

class LanguageSelection;
class WexlaThemeManager;

/// The General and Appearance pages. A change takes effect at once.
class SettingsWindow : public QWidget {
    Q_OBJECT

public:
    SettingsWindow(LanguageSelection& languageSelection, WexlaThemeManager& themeManager);

private:
    /// As tall as the tab that is shown needs.
    void fitTo(QTabWidget& tabs);
};

} // namespace wexla
