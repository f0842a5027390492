/*
 * Ties the long-lived model, services and menus to three windows that come and go. Each window is
 * made on first demand, handed to adopt() and destroyed when closed; the QPointer to it then turns
 * null, and the next command makes a new one. Commands reach the menus and the manual as closures
 * over this object. When the last window has gone, the process quits unless the menu bar still
 * offers a way back in.
 */
#include "QuendrelApp/Shell/QuendrelApp.h"

#include "Platform/MenuBarExtra.h"
#include "PluginScanCore/Updates/UpdatePreferences.h"
#include "QuendrelApp/Library/ContentView.h"
#include "QuendrelApp/Model/Language/LanguageRelaunchAcknowledgement.h"
#include "QuendrelApp/Shell/About.h"
#include "QuendrelApp/Shell/BugReportReporter.h"
#include "QuendrelApp/Shell/CountedIcons.h"
#include "QuendrelApp/Shell/MainWindow.h"
#include "QuendrelApp/Shell/ManualView.h"
#include "QuendrelApp/Shell/MenuBarPreferences.h"
#include "QuendrelApp/Shell/SettingsWindow.h"
#include "WexlaLocalizationKit/Localized.h"

#include <QApplication>

namespace wexla {
namespace {

void bringToFront(QWidget& window)
{
    // Clearing this one bit restores a minimised window and leaves a maximised one maximised.
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

void centreOver(const QWidget* mainWindow, QWidget& window)
{
    // Without a main window the system chooses the place. With its frame centred at (700, 500), a
    // window of 800 by 600 has its own centre at (399, 299) and moves to (301, 201).
    if (mainWindow)
        window.move(mainWindow->frameGeometry().center() - window.rect().center());
}

} // namespace

// Members are initialised in the order of their declaration, so commands() runs here before the
// window pointers exist. That works because its closures hold `this` and read those pointers when
// they run. The quit action is copied at once, so it must stay declared before the menus.
QuendrelApp::QuendrelApp(const SystemServices& system, Action quit)
    : m_system(system), m_quit(std::move(quit)), m_model(system.model),
      m_logos(*system.model.https, system.workspace),
      m_screenServices{system.panels,  system.clipboard, system.workspace, system.authentication,
                       m_themeManager, m_logos,          m_tutorial},
      m_appUpdater(system.workspace), m_relauncher(system.launcher, system.notifications),
      m_languageSelection(m_relauncher, QApplication::applicationFilePath(), m_quit),
      m_menus(m_model, m_appUpdater, commands()), m_menuBarMenu(m_model, commands())
{
    MenuBarPreferences::registerDefaults();
    UpdatePreferences::registerDefaults();

    showUpdateCount();
    m_model.observe(Change::dockBadge, this, [this] { showUpdateCount(); });
    m_system.menuBarExtra.setMenu(&m_menuBarMenu);

    connect(&m_languageSelection, &LanguageSelection::changed, this, [this] {
        // The new instance opens its window where this one is, before this one quits.
        if (m_languageSelection.isRelaunching() && m_mainWindow)
            m_mainWindow->saveFrame();
        // Settings tells of the failure, and may have been closed during the wait.
        if (m_languageSelection.relaunchError() && !m_settingsWindow)
            showSettings();
    });
}

QuendrelApp::~QuendrelApp()
{
    // The menu bar extra outlives this object and must let go of the menu before that member is
    // destroyed. The windows have no parent and are deleted here, while the model and services
    // that they refer to still exist. The checks that their deletion queues are dropped along with
    // this receiver.
    m_system.menuBarExtra.setMenu(nullptr);
    qDeleteAll(openWindows());
}

void QuendrelApp::launch()
{
    showMainWindow();
    LanguageRelaunchAcknowledgement::postWhenMainWindowIsReady(m_system.notifications, [this] {
        if (m_mainWindow)
            bringToFront(*m_mainWindow);
        // The window may have been closed before this runs; the answer is then false.
        return !m_mainWindow.isNull();
    });
}

AppCommands QuendrelApp::commands()
{
    return {
        .showMainWindow = [this] { showMainWindow(); },
        .showUpdates = [this] { showUpdates(); },
        .showSettings = [this] { showSettings(); },
        .showManual = [this] { showManual(); },
        .showTour = [this] { showTour(); },
        .showAbout = [this] { About::showPanel(m_mainWindow); },
        .showLicences = [this] { About::showLicences(m_system.workspace, m_mainWindow); },
        .reportProblem =
            [this] { BugReportReporter::present(processLanguage(), m_screenServices, commandWindow()); },
        .quit = m_quit,
    };
}

void QuendrelApp::showMainWindow()
{
    if (!m_mainWindow) {
        m_mainWindow = new MainWindow(m_model, m_screenServices, m_menus.menus());
        // The new window takes over the filter that the last one left. Connecting afterwards keeps
        // this step from reporting back as a change by the user.
        m_mainWindow->content().setFilter(m_filter);
        connect(&m_mainWindow->content(), &ContentView::filterChanged, this,
                [this](const Filter& filter) { m_filter = filter; });
        adopt(m_mainWindow);
    }
    bringToFront(*m_mainWindow);
}

void QuendrelApp::showUpdates()
{
    // Serves a window that has yet to be made, which reads it in showMainWindow(). One that is
    // already open has to be told directly.
    m_filter = Filter::updateAvailable;
    if (m_mainWindow)
        m_mainWindow->content().setFilter(Filter::updateAvailable);
    showMainWindow();
}

void QuendrelApp::showSettings()
{
    if (!m_settingsWindow) {
        m_settingsWindow = new SettingsWindow(m_languageSelection, m_themeManager);
        centreOver(m_mainWindow, *m_settingsWindow);
        adopt(m_settingsWindow);
    }
    bringToFront(*m_settingsWindow);
}

void QuendrelApp::showManual()
{
    if (!m_manualWindow) {
        m_manualWindow = new ManualView(m_system.workspace, commands());
        centreOver(m_mainWindow, *m_manualWindow);
        adopt(m_manualWindow);
    }
    bringToFront(*m_manualWindow);
}

void QuendrelApp::showTour()
{
    showMainWindow();
    m_tutorial.start();
}

QWidget& QuendrelApp::commandWindow()
{
    QWidget* const active = QApplication::activeWindow();
    // An active dialog is not among the open windows, so the main window is brought up for it as
    // well. After showMainWindow() the pointer is set, which makes the dereference valid.
    if (active && openWindows().contains(active))
        return *active;
    showMainWindow();
    return *m_mainWindow;
}

QList<QWidget*> QuendrelApp::openWindows() const
{
    QList<QWidget*> windows{m_mainWindow, m_manualWindow, m_settingsWindow};
    // Closed windows leave null entries: with just Settings open, one of the three remains.
    windows.removeAll(nullptr);
    return windows;
}

void QuendrelApp::adopt(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_menus.addShortcuts(*window);
    // Queued, so that the check runs from the event loop once the window is wholly gone, and not
    // inside its destructor.
    connect(window, &QObject::destroyed, this, &QuendrelApp::quitIfOutOfReach, Qt::QueuedConnection);
}

void QuendrelApp::quitIfOutOfReach()
{
    // The preference alone does not count: where the menu bar extra is unavailable, a process
    // without windows could not be reached again.
    const bool staysInMenuBar = MenuBarPreferences::keepRunning() && m_system.menuBarExtra.isAvailable();
    if (openWindows().isEmpty() && !staysInMenuBar)
        m_quit();
}

void QuendrelApp::showUpdateCount()
{
    const auto& count = m_model.dockBadge();
    QApplication::setWindowIcon(CountedIcons::application(count));
    m_system.menuBarExtra.setLabel(CountedIcons::menuBar(count),
                                   count ? m_model.updateStatusText() : localized("WEXLA Manager"));
}

} // namespace wexla
