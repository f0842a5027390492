#pragma once

#include "QuendrelApp/Appearance/ScreenServices.h"
#include "QuendrelApp/Model/AppUpdater.h"
#include "QuendrelApp/Model/Language/AppRelauncher.h"
#include "QuendrelApp/Model/Language/LanguageSelection.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "QuendrelApp/Shell/ApplicationMenus.h"
#include "QuendrelApp/Shell/MenuBarMenu.h"
#include "QuendrelApp/Shell/SystemServices.h"

#include <QPointer>

namespace wexla {

class MainWindow;

/// Owns all that lives as long as the process, and opens the windows. A window that is closed is
/// destroyed, so nothing stays unlocked in it.
class QuendrelApp : public QObject {
public:
    QuendrelApp(const SystemServices& system, Action quit);
    ~QuendrelApp() override;

    /// Opens the main window and, after a change of language, lets the old instance know.
    void launch();

    ScanModel& model() { return m_model; }

private:
    AppCommands commands();

    void showMainWindow();
    void showUpdates();
    void showSettings();
    void showManual();
    void showTour();

    /// The window in front, where a menu item or a button was chosen; else the main window.
    QWidget& commandWindow();
    QList<QWidget*> openWindows() const;
    void adopt(QWidget* window);
    void quitIfOutOfReach();
    void showUpdateCount();

    const SystemServices m_system;
    const Action m_quit;

    WexlaThemeManager m_themeManager;
    ScanModel m_model;
    VendorLogoStore m_logos;
    TutorialState m_tutorial;
    const ScreenServices m_screenServices;
    AppUpdater m_appUpdater;
    AppRelauncher m_relauncher;
    LanguageSelection m_languageSelection;
    /// Outlasts the main window.
    Filter m_filter;

    ApplicationMenus m_menus;
    MenuBarMenu m_menuBarMenu;
    QPointer<MainWindow> m_mainWindow;
    QPointer<QWidget> m_manualWindow;
    QPointer<QWidget> m_settingsWindow;
};

} // namespace wexla
