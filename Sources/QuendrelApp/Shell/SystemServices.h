#pragma once

#include "QuendrelApp/Model/ModelServices.h"

namespace wexla {

class Alerts;
class Clipboard;
class FilePanels;
class InstanceLauncher;
class InstanceNotifications;
class MenuBarExtra;
class OwnerAuthentication;
class Workspace;

/// All that the application needs of the system that it runs on. All of it outlives the application.
struct SystemServices {
    ModelServices model;
    FilePanels& panels;
    Alerts& alerts;
    Clipboard& clipboard;
    Workspace& workspace;
    OwnerAuthentication& authentication;
    MenuBarExtra& menuBarExtra;
    InstanceLauncher& launcher;
    InstanceNotifications& notifications;
};

} // namespace wexla
