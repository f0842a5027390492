#pragma once

#include "Platform/Clipboard.h"
#include "Platform/FilePanels.h"
#include "Platform/OwnerAuthentication.h"
#include "Platform/Workspace.h"
#include "QuendrelApp/Appearance/Logos/VendorLogoStore.h"
#include "QuendrelApp/Appearance/Theme/WexlaThemeManager.h"
#include "QuendrelApp/Model/TutorialState.h"

namespace wexla {

/// What every screen is handed beside the model. It is cheap to copy, and all of it outlives the windows.
struct ScreenServices {
    FilePanels& panels;
    Clipboard& clipboard;
    Workspace& workspace;
    OwnerAuthentication& authentication;
    WexlaThemeManager& themeManager;
    VendorLogoStore& logos;
    TutorialState& tutorial;
};

} // namespace wexla
