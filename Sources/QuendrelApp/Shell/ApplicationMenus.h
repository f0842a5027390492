#pragma once

#include "QuendrelApp/Shell/AppCommands.h"
#include "QuendrelApp/Shell/EditMenu.h"

#include <QMenu>

namespace wexla {

class AppUpdater;

/// The File, Edit and Help menus. The main window shows them; their shortcuts work in every window.
class ApplicationMenus {
public:
    ApplicationMenus(ScanModel& model, AppUpdater& updater, const AppCommands& commands);

    QList<QMenu*> menus() { return {&m_file, &m_edit, &m_help}; }
    void addShortcuts(QWidget& window);

private:
    void fillFileMenu(const AppCommands& commands);
    void fillHelpMenu(const AppCommands& commands);
    void addUpdateItem(AppUpdater& updater);

    QMenu m_file;
    EditMenu m_edit;
    QMenu m_help;
};

} // namespace wexla
