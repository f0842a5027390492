#pragma once

#include "QuendrelApp/Shell/AppCommands.h"

#include <QMenu>

namespace wexla {

class ScanModel;

/// The menu of the application's icon in the menu bar or tray.
class MenuBarMenu : public QMenu {
    Q_OBJECT

public:
    MenuBarMenu(ScanModel& model, const AppCommands& commands);
};

} // namespace wexla
