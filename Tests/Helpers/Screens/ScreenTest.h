#pragma once

#include "Helpers/FakeDesktop.h"
#include "Helpers/FakeHttpsClient.h"
#include "Helpers/Screens/Driving.h"
#include "Helpers/Testing.h"
#include "QuendrelApp/Appearance/ScreenServices.h"

namespace wexla::test {

/// The services of a screen: fakes for the desktop and the web, and the application's own for the rest.
struct ScreenHarness {
    FakeFilePanels panels;
    FakeClipboard clipboard;
    FakeWorkspace workspace;
    FakeOwnerAuthentication authentication;
    FakeHttpsClient logoSites;
    WexlaThemeManager themeManager;
    VendorLogoStore logos{logoSites, workspace};
    TutorialState tutorial;

    ScreenServices screenServices{panels,       clipboard, workspace, authentication,
                                  themeManager, logos,     tutorial};

    /// Writes "<prefix>-<theme>.png" for each of the four themes.
    void saveScreenshots(QWidget& widget, const QString& prefix);
};

/// A fixture with those services and a window to show a screen in.
class ScreenTest : public testing::Test, public ScreenHarness {
protected:
    /// Takes the widget over and shows it as the active window, in place of an earlier one.
    template <class Screen>
    Screen& show(Screen* screen, QSize size = {900, 600})
    {
        m_window.reset(screen);
        showWindow(*screen, size);
        return *screen;
    }

    /// The window goes here, before the members of a derived fixture that it refers to.
    void TearDown() override;

private:
    std::unique_ptr<QWidget> m_window;
};

} // namespace wexla::test
