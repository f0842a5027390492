/*
 * Takes a picture of a widget in each theme, and destroys a test's window when the test ends.
 */
#include "Helpers/Screens/ScreenTest.h"

namespace wexla::test {

void ScreenHarness::saveScreenshots(QWidget& widget, const QString& prefix)
{
    const WexlaTheme before = themeManager.theme();
    for (const WexlaTheme theme : allCases<WexlaTheme>()) {
        themeManager.setTheme(theme);
        saveScreenshot(widget, prefix + '-' + rawValue(theme) + ".png");
    }
    // Otherwise the test would go on in the last theme.
    themeManager.setTheme(before);
}

void ScreenTest::TearDown()
{
    m_window.reset();
    drainEvents();
}

} // namespace wexla::test
