#pragma once

#include "QuendrelApp/Appearance/Controls/ButtonSpec.h"

namespace wexla {

/// What the menus and the manual's toolbar can ask of the application as a whole.
struct AppCommands {
    Action showMainWindow;
    Action showUpdates;
    Action showSettings;
    Action showManual;
    Action showTour;
    Action showAbout;
    Action showLicences;
    Action reportProblem;
    Action quit;
};

} // namespace wexla
