/*
 * Fills the File and Help menus and ties their items to the callbacks in the command set, to the
 * active window or to the updater. The Edit menu fills itself from the scan model. Shortcuts sit
 * on the actions, so a window answers to them once addShortcuts has put those actions on it. The
 * update item keeps a reference to the updater, which therefore has to outlive the menus.
 */
#include "QuendrelApp/Shell/ApplicationMenus.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/AppUpdater.h"
#include "WexlaLocalizationKit/Localized.h"

#include <QApplication>

namespace wexla {
namespace {

void closeActiveWindow()
{
    // Null while none of the application's windows is active, and then the command does nothing.
    // The window still gets a close event, which it may refuse.
    if (QWidget* const window = QApplication::activeWindow())
        window->close();
}

} // namespace

ApplicationMenus::ApplicationMenus(ScanModel& model, AppUpdater& updater, const AppCommands& commands)
    : m_file(localized("File")), m_edit(model), m_help(localized("Help"))
{
    m_file.setObjectName("fileMenu");
    m_edit.setObjectName("editMenu");
    m_help.setObjectName("helpMenu");
    fillFileMenu(commands);
    fillHelpMenu(commands);
    addUpdateItem(updater);
}

void ApplicationMenus::addShortcuts(QWidget& window)
{
    // The Help menu is left out because none of its items is given a shortcut.
    window.addActions(m_file.actions() + m_edit.actions());
}

void ApplicationMenus::fillFileMenu(const AppCommands& commands)
{
    // Spelled out, as Qt's standard keys for these are missing or different on some desktops.
    addMenuItem(m_file, {.name = "settings", .title = localized("Settings…")}, commands.showSettings)
        ->setShortcut(Qt::CTRL | Qt::Key_Comma);
    m_file.addSeparator();
    addMenuItem(m_file, {.name = "close", .title = localized("Close Window")}, closeActiveWindow)
        ->setShortcut(Qt::CTRL | Qt::Key_W);
    addMenuItem(m_file, {.name = "quit", .title = localized("Quit WEXLA Manager")}, commands.quit)
        ->setShortcut(Qt::CTRL | Qt::Key_Q);
}

void ApplicationMenus::fillHelpMenu(const AppCommands& commands)
{
    addMenuItem(m_help, {.name = "manual", .title = localized("User Manual")}, commands.showManual);
    addMenuItem(m_help, {.name = "licences", .title = localized("Open Source Licences…")},
                commands.showLicences);
    addMenuItem(m_help, {.name = "reportProblem", .title = localized("bug_report.title")},
                commands.reportProblem);
    addMenuItem(m_help, {.name = "tour", .title = localized("tutorial.menu.show")}, commands.showTour);
    m_help.addSeparator();
    addMenuItem(m_help, {.name = "about", .title = localized("About WEXLA Manager")}, commands.showAbout);
}

void ApplicationMenus::addUpdateItem(AppUpdater& updater)
{
    // The title is chosen once, when the menus are built. Only the enabled state follows the
    // updater later.
    const QString title = updater.automaticUpdatesEnabled() ? localized("Check for WEXLA Manager Updates…")
                                                            : localized("Download WEXLA Manager Updates…");
    QAction* const item =
        addMenuItem(m_help, {.name = "appUpdates", .title = title, .enabled = updater.canCheckForUpdates()},
                    [&updater] { updater.checkForDuvEziridiUpdates(); });
    // With the item as context, the connection ends when the item is destroyed, so the lambda
    // never touches a deleted action.
    QObject::connect(&updater, &AppUpdater::canCheckForUpdatesChanged, item,
                     [item, &updater] { item->setEnabled(updater.canCheckForUpdates()); });
}

} // namespace wexla
