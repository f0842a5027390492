#include "Platform/LicenseVault.h"
#include "Platform/Linux/BoundedNetworkFetch.h"
#include "Platform/Linux/DetachedProcessLauncher.h"
#include "Platform/Linux/FreedesktopTrash.h"
#include "Platform/Linux/LocalSocketNotifications.h"
#include "Platform/Linux/PkexecMove.h"
#include "Platform/LinuxDesktop/DesktopAlerts.h"
#include "Platform/LinuxDesktop/DesktopClipboard.h"
#include "Platform/LinuxDesktop/DesktopFilePanels.h"
#include "Platform/LinuxDesktop/DesktopWorkspace.h"
#include "Platform/LinuxDesktop/PasswordAuthentication.h"
#include "Platform/LinuxDesktop/SystemTray.h"
#include "Platform/SystemLog.h"
#include "PluginScanCore/Store/PluginStore.h"
#include "QuendrelApp/Shell/Bootstrap.h"
#include "QuendrelApp/Shell/ManagerSessionParserProbe.h"

#include <QApplication>

int main(int argc, char** argv)
{
    using namespace wexla;

    // Before the application object, which would need a display.
    ManagerSessionParserProbe::runIfRequested(argc, argv);

    const QApplication application(argc, argv);
    connectSystemLog();

    DesktopFilePanels panels;
    DesktopAlerts alerts;
    DesktopClipboard clipboard;
    DesktopWorkspace workspace;
    PasswordAuthentication authentication;
    SystemTray tray;
    DetachedProcessLauncher launcher;
    LocalSocketNotifications notifications;

    return Bootstrap::main({
        .model = {.keychain = std::make_shared<SystemKeychainBackend>(PluginStore().keychainService()),
                  .https = std::make_shared<BoundedNetworkFetch>(),
                  .trash = std::make_shared<FreedesktopTrash>(),
                  .authorisedMove = std::make_shared<PkexecMove>()},
        .panels = panels,
        .alerts = alerts,
        .clipboard = clipboard,
        .workspace = workspace,
        .authentication = authentication,
        .menuBarExtra = tray,
        .launcher = launcher,
        .notifications = notifications,
    });
}
