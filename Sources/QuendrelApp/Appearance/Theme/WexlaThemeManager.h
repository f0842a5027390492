#pragma once

#include "Platform/UserDefaults.h"
#include "QuendrelApp/Appearance/Theme/WexlaTheme.h"

#include <QObject>

namespace wexla {

/// Holds the user's choice of theme and dresses the whole application in it: style, font and colours.
/// Construct it before the first window.
class WexlaThemeManager : public QObject {
    Q_OBJECT

public:
    static constexpr auto selectedKey = "wexlaThemeSelected";

    explicit WexlaThemeManager(UserDefaults& defaults = UserDefaults::standard());

    WexlaTheme theme() const { return m_theme; }
    void setTheme(WexlaTheme theme);

Q_SIGNALS:
    void changed();

private:
    void apply() const;

    UserDefaults& m_defaults;
    WexlaTheme m_theme;
};

} // namespace wexla
