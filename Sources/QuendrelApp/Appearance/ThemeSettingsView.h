/*
 * A settings page for the theme; the manager passed in must outlive it.
 */
#pragma once

#include "QuendrelApp/Appearance/Theme/WexlaThemeManager.h"

#include <QWidget>

namespace wexla {

class ThemeSettingsView : public QWidget {
    Q_OBJECT

public:
    explicit ThemeSettingsView(WexlaThemeManager& themeManager);
};

} // namespace wexla
