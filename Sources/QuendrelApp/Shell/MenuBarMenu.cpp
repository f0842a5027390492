/*
 * Fills the menu once with a status line and the commands to open, check and quit, then renews
 * just the status text as the scan model changes.
 */
#include "QuendrelApp/Shell/MenuBarMenu.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/ScanModel.h"
#include "WexlaLocalizationKit/Localized.h"

namespace wexla {

MenuBarMenu::MenuBarMenu(ScanModel& model, const AppCommands& commands)
{
    QAction* const status =
        addMenuItem(*this, {.name = "status", .title = model.updateStatusText()}, commands.showUpdates);
    addMenuItem(*this, {.name = "open", .title = localized("Open WEXLA Manager")}, commands.showMainWindow);
    addMenuItem(*this, {.name = "checkUpdates", .title = localized("Check Plugin Updates")},
                [&model] { model.checkUpdates(); });
    addSeparator();
    addMenuItem(*this, {.name = "quit", .title = localized("Quit WEXLA Manager")}, commands.quit);

    // QAction reads "&" as the mark of a shortcut key, so a text with "A & B" would lose its
    // ampersand without withoutMnemonic().
    model.observe(Change::dockBadge | Change::updateCheck | Change::productVerification, this,
                  [status, &model] { status->setText(withoutMnemonic(model.updateStatusText())); });
}

} // namespace wexla
